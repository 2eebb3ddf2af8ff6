// SPDX-License-Identifier: MIT

// The lab's exports: PNG, SVG and CSV of the chart and the series as they
// are shown, every refusal of a path that cannot take them, the buttons and
// their dialogs, a descriptor limit lowered while the lab runs, the series
// named by their place in the column, and the clipboard.

#include "arbeitsblatt.h"
#include "ausfuhr.h"
#include "klassenansicht.h"
#include "labor_hilfen.h"

#include <regex>

namespace {

QByteArray dateiinhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace

class LaborausfuhrTest : public Laborpruefung {
    Q_OBJECT

private slots:
    void ausfuhr()
    {
        if (ohneKindprozesse) QSKIP("starts xmllint");
        Laborfenster fenster;
        fenster.resize(1000, 700);
        fenster.show();
        laufeBisMindestens(fenster, 10'000);
        const auto reihen = fenster.stand().reihen;
        QTemporaryDir ordner;

        const QString png = ordner.filePath(QStringLiteral("bild.png"));
        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Png, png), QString());
        const QImage bild(png);
        // The chart's width, its whole legend and the caption beneath it.
        const qreal verhaeltnis = verlauf(fenster).diagramm().devicePixelRatio();
        QCOMPARE(bild.width(), verlauf(fenster).diagramm().width() * verhaeltnis);
        const int legende = Legendenhoehe(verlauf(fenster).diagramm());
        QVERIFY2(legende > 0 && bild.height() > (verlauf(fenster).diagramm().height() + legende) * verhaeltnis,
                 qPrintable(QString::number(bild.height())));

        // The SVG generator does not clip: while it draws, the lines keep within the axes.
        const QList<QPointF> gezeigt = verlauf(fenster).diagramm().kurve(0)->points();
        const QCategoryAxis* y = verlauf(fenster).diagramm().yAchse();
        QVERIFY(std::any_of(gezeigt.begin(), gezeigt.end(),
                            [y](QPointF p) { return p.y() < y->min() || p.y() > y->max(); }));
        verlauf(fenster).diagramm().ohneUeberstand([&] {
            const QList<QPointF> innen = verlauf(fenster).diagramm().kurve(0)->points();
            QVERIFY(std::all_of(innen.begin(), innen.end(),
                                [y](QPointF p) { return p.y() >= y->min() && p.y() <= y->max(); }));
        });
        QCOMPARE(verlauf(fenster).diagramm().kurve(0)->points(), gezeigt);

        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Svg, svg), QString());
        const Programmlauf geprueft =
            fuehreAus({"xmllint", {"--noout", QFile::encodeName(svg).toStdString()}, eigeneUmgebung()});
        QVERIFY2(geprueft.status == 0, geprueft.fehler.c_str());
        QFile svgDatei(svg);
        QVERIFY(svgDatei.open(QIODevice::ReadOnly));
        QVERIFY(svgDatei.readAll().contains("<title>Würfellabor</title>"));

        const QString csv = ordner.filePath(QStringLiteral("reihen.csv"));
        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Csv, csv), QString());
        QFile csvDatei(csv);
        QVERIFY(csvDatei.open(QIODevice::ReadOnly));
        QByteArray inhalt = csvDatei.readAll();
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"));
        // The table, then after an empty line the moment it was made.
        const QStringList csvTeile = QString::fromUtf8(inhalt.mid(3)).split(QStringLiteral("\n\n"));
        QCOMPARE(csvTeile.size(), 2);
        QVERIFY(csvTeile[1].startsWith(QStringLiteral("Stand;")));
        const QStringList zeilen = csvTeile[0].split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.first() + u'\n', QString::fromStdString(wuerfel::CsvKopf()));
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        QStringList letzteZeilen{zeilen.first()};
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            // The series' last line: its count and hits, its share as a German number.
            QString letzte;
            for (const QString& zeile : zeilen) {
                if (zeile.startsWith(QString::number(i + 1) + u';')) letzte = zeile;
            }
            letzteZeilen << letzte;
            const QStringList felder = letzte.split(u';');
            QCOMPARE(felder.size(), 11);
            QCOMPARE(felder[10], QStringLiteral("Würfelpaar"));
            QCOMPARE(felder[3].toLongLong(), reihen[i].stand().versuche);
            QCOMPARE(felder[4].toLongLong(), reihen[i].stand().treffer);
            bool zahl = false;
            const double prozent = deutsch.toDouble(felder[5], &zahl);
            QVERIFY(zahl);
            QVERIFY(std::abs(prozent - 100.0 * static_cast<double>(reihen[i].stand().treffer) /
                                           static_cast<double>(reihen[i].stand().versuche)) < 1e-4);
        }
        QCOMPARE(zeilen.size(), 1 + static_cast<int>(reihen[0].punkte().size() + reihen[1].punkte().size()));

        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Png, QStringLiteral("/nicht/da/bild.png")),
                 QStringLiteral("„/nicht/da/bild.png“ kann nicht angelegt werden: Ordner nicht gefunden"));
        // A name without an extension gets the format's; another one is refused.
        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Png, ordner.filePath(QStringLiteral("ohne"))), QString());
        QVERIFY(QImage(ordner.filePath(QStringLiteral("ohne.png"))).size() == bild.size());
        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Png, ordner.filePath(QStringLiteral("b.jpg"))),
                 QStringLiteral("„%1“ endet nicht auf .png").arg(ordner.filePath(QStringLiteral("b.jpg"))));
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("b.jpg"))));

        QApplication::clipboard()->clear();
        verlauf(fenster).kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr);
        // For a worksheet, a row a series as it stands; the picture beside it.
        QCOMPARE(ablage->text(), QString(letzteZeilen.join(u'\n') + u'\n').replace(u';', u'\t'));
        QVERIFY(ablage->hasImage());
    }

    // The worksheet of every view, written as a PDF: one A4 page whose text
    // (read back by pdftotext) holds the lesson's question, the view's
    // caption with its date, the view's own table, and the class's empty
    // tally; and the PNG for print 2480 pixels wide at 300 dpi.
    void arbeitsblatt()
    {
        if (ohneKindprozesse) QSKIP("starts pdftotext and pdfinfo");
        qputenv("SOURCE_DATE_EPOCH", "1798790400");
        const auto zurueck = qScopeGuard([] { qunsetenv("SOURCE_DATE_EPOCH"); });
        Laborfenster fenster;
        // Wide as on a large screen: the sheet's chart is lower than the screen's.
        fenster.resize(1600, 700);
        fenster.show();
        laufeBisMindestens(fenster, 30);
        const std::vector<Anteilsverlauf> reihen = fenster.stand().reihen;
        const QString frage =
            QStringLiteral("Wie wahrscheinlich ist mindestens eine Doppelsechs, wenn man zwei Würfel 24-mal wirft?");
        const wuerfel::Einzelversuch& erster = reihen[0].letzteVersuche().front();
        // The sheet shows the first trials while the series keeps them, else the newest.
        const wuerfel::Einzelversuch& neuester = reihen[0].letzteVersuche().back();
        const QString neuesterVersuch =
            Ganzzahl(neuester.nummer) + u' ' + QString::fromStdString(wuerfel::Wurftext(neuester));
        const QString versuchstitel = erster.nummer == 1 ? QStringLiteral("Die ersten Versuche Wurf für Wurf")
                                                         : QStringLiteral("Die letzten Versuche Wurf für Wurf");
        const std::map<QString, QStringList> erwartet = {
            {QStringLiteral("verlauf"), {QStringLiteral("Reihe 2: 25 Würfe, Startwert 3491")}},
            {QStringLiteral("versuche"), {versuchstitel, neuesterVersuch}},
            {QStringLiteral("laeufe"),
             {QStringLiteral("Läufe (M) Versuche je Lauf (n) Würfe je Versuch (K) Startwert"),
              QStringLiteral("30 100 24 0")}},
            {QStringLiteral("theorie"),
             {QStringLiteral("P(mindestens eine Doppelsechs in K Würfen)"),
              QStringLiteral("Reihe 1: 24 Würfe, Startwert 0")}},
        };
        QTemporaryDir ordner;
        for (const Ansichtsart& art : Ansichten()) {
            const QString name = art.name;
            fenster.zeigeAnsicht(name);
            Laboransicht& ansicht = *fenster.ansicht(name);
            if (!ansicht.ausfuhrnamen() || ansicht.ausfuhrnamen()->bild.isEmpty()) continue;  // no picture, no sheet
            // Each view's sheet a file of its own, the series' chart the lab's plain name as its exports.
            QCOMPARE(Arbeitsblattdatei(ansicht), name == QStringLiteral("verlauf")
                                                     ? QStringLiteral("wuerfellabor-arbeitsblatt.pdf")
                                                     : QStringLiteral("wuerfellabor-arbeitsblatt-%1.pdf").arg(name));
            const QString pdf = ordner.filePath(name + QStringLiteral(".pdf"));
            QCOMPARE(SpeichereArbeitsblatt(ansicht, pdf), QString());
            const Programmlauf info =
                fuehreAus({"pdfinfo", {"-isodates", QFile::encodeName(pdf).toStdString()}, eigeneUmgebung()});
            QVERIFY2(info.status == 0, info.fehler.c_str());
            // Dated by SOURCE_DATE_EPOCH, not by the clock: made again, the same bytes.
            QVERIFY2(std::regex_search(info.ausgabe, std::regex("CreationDate: +2027-01-01T08:00:00Z\n")),
                     info.ausgabe.c_str());
            const QString nochmal = ordner.filePath(name + QStringLiteral("-nochmal.pdf"));
            QCOMPARE(SpeichereArbeitsblatt(ansicht, nochmal), QString());
            QCOMPARE(dateiinhalt(nochmal), dateiinhalt(pdf));
            QVERIFY2(std::regex_search(info.ausgabe, std::regex("Pages: +1\n")), info.ausgabe.c_str());
            QVERIFY2(std::regex_search(info.ausgabe,
                                       std::regex("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
                     info.ausgabe.c_str());
            const Programmlauf text =
                fuehreAus({"pdftotext", {"-layout", QFile::encodeName(pdf).toStdString(), "-"}, eigeneUmgebung()});
            QVERIFY2(text.status == 0, text.fehler.c_str());
            // Words as they stand, whatever lines pdftotext breaks them into, and "ff" for its ligature.
            const QString woerter =
                QString::fromStdString(text.ausgabe).normalized(QString::NormalizationForm_KC).simplified();
            QStringList gesucht{frage, QStringLiteral("Stand: 01.01.2027"), QStringLiteral("Gruppe Versuche Treffer"),
                                QStringLiteral("Gruppe 6"), QStringLiteral("Zusammen")};
            gesucht << erwartet.at(name);
            for (const QString& teil : gesucht)
                QVERIFY2(woerter.contains(teil), qPrintable(name + u':' + teil + u'\n' + woerter));
            // An axis' labels whole: an axis short of room elides each of them to "…".
            QVERIFY2(!woerter.contains(u'…'), qPrintable(name + u'\n' + woerter));
            if (name == QStringLiteral("theorie"))
                QVERIFY2(woerter.contains(QStringLiteral("50 %")), qPrintable(woerter));

            if (name == QStringLiteral("versuche")) {
                // The single trials' CSV: a line a throw of every trial kept, the second die empty where not thrown.
                const QString csv = ordner.filePath(QStringLiteral("versuche.csv"));
                QCOMPARE(ansicht.speichere(Ausfuhrformat::Csv, csv), QString());
                QFile datei(csv);
                QVERIFY(datei.open(QIODevice::ReadOnly));
                // The throws, then after an empty line the series' settings and the moment.
                const QStringList teile = QString::fromUtf8(datei.readAll().mid(3)).split(QStringLiteral("\n\n"));
                QCOMPARE(teile.size(), 2);
                QCOMPARE(teile[1], QStringLiteral("Versuchsart;Würfelpaar\nWürfe je Versuch;24\nStartwert;0\n"
                                                  "Stand;01.01.2027, 08:00 Uhr\n"));
                const QStringList zeilen = teile[0].split(u'\n', Qt::SkipEmptyParts);
                std::size_t wuerfe = 0;
                for (const wuerfel::Einzelversuch& versuch : reihen[0].letzteVersuche())
                    wuerfe += versuch.wuerfe.size();
                QCOMPARE(zeilen.size(), 1 + static_cast<qsizetype>(wuerfe));
                const wuerfel::Wurf wurf = erster.wuerfe.front();
                QCOMPARE(zeilen[1], QStringLiteral("1;%1;1;%2;%3;%4")
                                        .arg(erster.nummer)
                                        .arg(wurf.erster)
                                        .arg(wurf.zweiter == 0 ? QString() : QString::number(wurf.zweiter),
                                             wurf.erster == 6 && wurf.zweiter == 6 ? QStringLiteral("ja")
                                                                                   : QStringLiteral("nein")));
                const QString bild = ordner.filePath(QStringLiteral("wuerfel.png"));
                QCOMPARE(ansicht.speichere(Ausfuhrformat::Png, bild), QString());
                // As wide as on the screen, its caption beneath.
                const QSize wuerfel = ansicht.findChild<Wuerfelbild*>()->size() * ansicht.devicePixelRatio();
                QCOMPARE(QImage(bild).width(), wuerfel.width());
                QVERIFY(QImage(bild).height() > wuerfel.height());
            }
            // Every picture names the settings it was made with, and when.
            const QString svg = ordner.filePath(name + QStringLiteral(".svg"));
            QCOMPARE(ansicht.speichere(Ausfuhrformat::Svg, svg), QString());
            const QString zeichnung = QString::fromUtf8(dateiinhalt(svg));
            for (const QString& teil : {QStringLiteral("Startwert"), QStringLiteral("Stand: 01.01.2027")})
                QVERIFY2(zeichnung.contains(teil), qPrintable(name + u':' + teil));
            const QString png = ordner.filePath(name + QStringLiteral(".png"));
            QCOMPARE(SpeichereDruckPng(ansicht, png), QString());
            const QImage bild(png);
            QCOMPARE(bild.width(), 2480);
            QCOMPARE(std::lround(bild.dotsPerMeterX() * 0.0254), 300L);
        }
    }

    // One die's single trials in their CSV: a six is its hit, and the kind is named.
    void versucheEinesWuerfels()
    {
        Anteilsverlauf reihe(wuerfel::Versuchsart::EinWuerfel, 4, 7);
        reihe.behalteLetzteVersuche(50);
        wuerfel::Rechenfaeden faeden(1);
        reihe.rechne(50, faeden);
        Versuchsansicht ansicht;
        ansicht.resize(800, 600);
        ansicht.show();
        ansicht.zeige(LageMit({reihe}));
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("versuche.csv"));
        QCOMPARE(ansicht.speichere(Ausfuhrformat::Csv, csv), QString());
        const QStringList teile = QString::fromUtf8(dateiinhalt(csv).mid(3)).split(QStringLiteral("\n\n"));
        QCOMPARE(teile.size(), 2);
        QVERIFY2(teile[1].startsWith(QStringLiteral("Versuchsart;ein Würfel\nWürfe je Versuch;4\nStartwert;7\n")),
                 qPrintable(teile[1]));
        const QStringList zeilen = teile[0].split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(zeilen.first().endsWith(QStringLiteral(";Sechs")));
        int sechsen = 0;
        for (const QString& zeile : zeilen.mid(1)) {
            const QStringList felder = zeile.split(u';');
            QCOMPARE(felder[5], felder[3] == QStringLiteral("6") ? QStringLiteral("ja") : QStringLiteral("nein"));
            sechsen += felder[3] == QStringLiteral("6");
        }
        QVERIFY2(sechsen > 0, qPrintable(teile[0]));  // among 50 trials of 4 throws
    }

    // While the teacher hides the theory, no view's worksheet gives it away:
    // neither a series' theory, nor a formula, nor a table of chances.
    void arbeitsblattOhneTheorie()
    {
        Laborfenster fenster;
        // Wide as on a large screen: the sheet's chart is lower than the screen's.
        fenster.resize(1600, 700);
        fenster.show();
        laufeBisMindestens(fenster, 30);
        const QRegularExpression theorie(QStringLiteral("Theorie \\d|P\\("));
        for (const bool verborgen : {false, true}) {
            teil<QCheckBox>(fenster, QStringLiteral("theorieVerborgen"))->setChecked(verborgen);
            for (const Ansichtsart& art : Ansichten()) {
                fenster.zeigeAnsicht(art.name);
                Laboransicht& ansicht = *fenster.ansicht(art.name);
                if (!ansicht.ausfuhrnamen() || ansicht.ausfuhrnamen()->bild.isEmpty()) continue;
                const Blattinhalt inhalt = ansicht.blattinhalt();
                QStringList text = inhalt.beschriftung;
                for (const QStringList& zeile : inhalt.tabelle) text << zeile;
                // Shown, the theory is there: the check would see it.
                QVERIFY2(text.join(u'\n').contains(theorie) != verborgen,
                         qPrintable(art.name + u'\n' + text.join(u'\n')));
            }
        }
    }

    // The worksheet of "Echte Würfe", which has no picture: the question of
    // the kinds thrown, the caption and the table beneath it where a picture
    // would stand, a row for each group, for the calls and for the whole class
    // of each kind and throws, with its theory and 2σ range; the empty tally
    // once. While the theory is hidden, neither. "Kopieren" gives the rows
    // apart by tabs, and the table drawn.
    void arbeitsblattDerKlasse()
    {
        if (ohneKindprozesse) QSKIP("starts pdftotext");
        qputenv("SOURCE_DATE_EPOCH", "1798790400");
        const QString klassendatei = einstellungsordner.filePath(QStringLiteral("wuerfel/klasse.csv"));
        const auto zurueck = qScopeGuard([&] {
            qunsetenv("SOURCE_DATE_EPOCH");
            QFile::remove(klassendatei);  // the next window's class starts empty
        });
        Laborfenster fenster;
        fenster.resize(1000, 700);
        fenster.show();
        auto& klasse = *qobject_cast<Klassenansicht*>(fenster.ansicht(QStringLiteral("klasse")));
        const QString getippt = einstellungsordner.filePath(QStringLiteral("gruppen.csv"));
        schreibeDatei(getippt, "Gruppe;Versuchsart;Würfe;Versuche;Treffer\nAnna und Ben;Würfelpaar;24;100;47\n"
                               "Cem und Dora;Würfelpaar;24;120;61\nEmil und Frida;ein Würfel;4;80;41\n");
        QCOMPARE(klasse.lade(getippt), QString());
        for (const bool treffer : {true, false, false}) klasse.rufe(treffer);  // a pair's 24 throws
        fenster.zeigeAnsicht(QStringLiteral("klasse"));
        fenster.zeichne();

        const auto band = [](wuerfel::Versuchsart art, int wuerfe, std::int64_t versuche) {
            const wuerfel::Band b = wuerfel::ZweiSigmaBand(wuerfel::Trefferwahrscheinlichkeit(art, wuerfe), versuche);
            return Prozent(b.unten) + QStringLiteral(" bis ") + Prozent(b.oben);
        };
        const QStringList zeilen{
            QStringLiteral("Worauf wettet man besser"),
            QStringLiteral("Klasse: Würfelpaar, 24 Würfe, 223 Versuche, 109 Treffer, Anteil 48,88 %, Theorie 49,14 %"),
            QStringLiteral("Klasse: 1 Würfel, 4 Würfe, 80 Versuche, 41 Treffer, Anteil 51,25 %, Theorie 51,77 %"),
            QStringLiteral("Gruppe Versuchsart Würfe Versuche Treffer Anteil Theorie 2σ-Bereich"),
            QStringLiteral("Anna und Ben Würfelpaar 24 100 47 47,00 % Cem und Dora Würfelpaar 24 120 61 50,83 % "
                           "Emil und Frida ein Würfel 4 80 41 51,25 % Zurufe Würfelpaar 24 3 1 33,33 %"),
            QStringLiteral("Ganze Klasse Würfelpaar 24 223 109 48,88 % 49,14 % ") +
                band(wuerfel::Versuchsart::Wuerfelpaar, 24, 223),
            QStringLiteral("Ganze Klasse ein Würfel 4 80 41 51,25 % 51,77 % ") +
                band(wuerfel::Versuchsart::EinWuerfel, 4, 80),
        };
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("klasse.pdf"));
        QCOMPARE(SpeichereArbeitsblatt(klasse, pdf), QString());
        const Programmlauf text =
            fuehreAus({"pdftotext", {"-layout", QFile::encodeName(pdf).toStdString(), "-"}, eigeneUmgebung()});
        QVERIFY2(text.status == 0, text.fehler.c_str());
        const QString woerter =
            QString::fromStdString(text.ausgabe).normalized(QString::NormalizationForm_KC).simplified();
        for (const QString& zeile : zeilen) QVERIFY2(woerter.contains(zeile), qPrintable(zeile + u'\n' + woerter));
        QCOMPARE(woerter.count(QStringLiteral("Unsere eigenen Würfe")), 1);
        // The table right beneath the caption, where a picture would have taken the page.
        const QStringList blattzeilen = QString::fromStdString(text.ausgabe).split(u'\n', Qt::SkipEmptyParts);
        const auto zeileMit = [&](const QString& teil) {
            return blattzeilen.indexOf(QRegularExpression(QRegularExpression::escape(teil)));
        };
        QVERIFY2(zeileMit(QStringLiteral("Anna und Ben")) - zeileMit(QStringLiteral("Worauf wettet")) < 10,
                 qPrintable(blattzeilen.join(u'\n')));

        QApplication::clipboard()->clear();
        klasse.kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr);
        const QStringList kopiert = ablage->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(kopiert.size(), 1 + 3 + 1 + 2);
        QCOMPARE(kopiert[0],
                 QStringLiteral("Gruppe\tVersuchsart\tWürfe\tVersuche\tTreffer\tAnteil\tTheorie\t2σ-Bereich"));
        QCOMPARE(kopiert[1], QStringLiteral("Anna und Ben\tWürfelpaar\t24\t100\t47\t47,00 %\t\t"));
        QCOMPARE(kopiert[6], QStringLiteral("Ganze Klasse\tein Würfel\t4\t80\t41\t51,25 %\t51,77 %\t") +
                                 band(wuerfel::Versuchsart::EinWuerfel, 4, 80));
        const QImage bild = qvariant_cast<QImage>(ablage->imageData());
        QCOMPARE(bild.width(), std::lround(klasse.width() * klasse.devicePixelRatioF()));
        // Drawn: its letters and lines dark on white.
        const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
        qsizetype dunkel = 0;
        for (int y = 0; y < grau.height(); ++y) {
            const uchar* zeile = grau.constScanLine(y);
            dunkel += std::count_if(zeile, zeile + grau.width(), [](uchar wert) { return wert < 128; });
        }
        QVERIFY2(bild.height() > 100 && dunkel > 1000, qPrintable(QString::number(dunkel)));

        // Hidden, the theory is nowhere on the sheet, neither in its caption nor in its table.
        teil<QCheckBox>(fenster, QStringLiteral("theorieVerborgen"))->setChecked(true);
        fenster.zeichne();
        const Blattinhalt verborgen = klasse.blattinhalt();
        QStringList alles = verborgen.beschriftung;
        for (const QStringList& zeile : verborgen.tabelle) alles << zeile.join(u' ');
        const QString ohneTheorie = alles.join(u'\n');
        QVERIFY2(ohneTheorie.contains(QStringLiteral("Ganze Klasse ein Würfel 4 80 41 51,25 %")),
                 qPrintable(ohneTheorie));
        for (const char* theorie : {"Theorie", "2σ", "49,14", "51,77"})
            QVERIFY2(!ohneTheorie.contains(QString::fromUtf8(theorie)), qPrintable(ohneTheorie));
    }

    // Qt's creation date, in UTC or with the local zone's offset, gives way
    // to the moment given, the PDF's length and every offset kept.
    void erstellungsdatum()
    {
        const QByteArray vorn = "%PDF-1.4\n1 0 obj\n<<\n/Producer (Qt)\n/CreationDate (D:";
        const QByteArray hinten = ")\n>>\nendobj\nxref\n";
        for (const QByteArray& zone : {QByteArray("Z"), QByteArray("+01'00'"), QByteArray("-09'30'")}) {
            const QByteArray pdf = vorn + "20270104214850" + zone + hinten;
            const QByteArray fest = MitErstellungsdatum(pdf, 1798790400);
            QCOMPARE(fest.size(), pdf.size());
            QCOMPARE(fest, vorn + "20270101080000Z)" + QByteArray(zone.size() - 1, ' ') + hinten.mid(1));
        }
        const QByteArray ohneDatum = "%PDF-1.4\n<< /Producer (Qt) >>\n";
        QCOMPARE(MitErstellungsdatum(ohneDatum, 1798790400), ohneDatum);
    }

    // Each export over a path that must not or cannot take it: the message
    // names the file and the cause in German, and every file, in the folder
    // named and where a link points, stays as it was, with nothing left beside.
    void ausfuhrFehler()
    {
        Laborfenster fenster;
        fenster.resize(600, 400);
        fenster.show();
        QTemporaryDir ordner;
        QTemporaryDir anderswo;
        const QString draussen = anderswo.filePath(QStringLiteral("fremd"));
        const struct {
            const char* name;
            std::function<void(const QString&)> vorher;
            const char* meldung;  // % for the path
            rlim_t groessteDatei = RLIM_INFINITY;
        } faelle[] = {
            {"voll", [](const QString& pfad) { schreibeDatei(pfad, "bisher"); }, "Schreibfehler in „%“: Datei zu groß",
             100},
            {"verknuepft",
             [&](const QString& pfad) {
                 schreibeDatei(draussen, "fremd");
                 QVERIFY(QFile::link(draussen, pfad));
             },
             "„%“ ist eine symbolische Verknüpfung"},
            {"ins_leere", [&](const QString& pfad) { QVERIFY(QFile::link(draussen + QStringLiteral(".neu"), pfad)); },
             "„%“ ist eine symbolische Verknüpfung"},
            {"rohr", [](const QString& pfad) { QCOMPARE(mkfifo(QFile::encodeName(pfad).constData(), 0666), 0); },
             "„%“ ist keine gewöhnliche Datei"},
        };
        const struct {
            const char* endung;
            Ausfuhrformat format;
        } formate[] = {
            {"png", Ausfuhrformat::Png},
            {"svg", Ausfuhrformat::Svg},
            {"csv", Ausfuhrformat::Csv},
        };
        for (const auto& format : formate) {
            for (const auto& fall : faelle) {
                const QString pfad = ordner.filePath(QString::fromLatin1(fall.name) + u'.' + format.endung);
                fall.vorher(pfad);
                const QStringList bisher = inhalt(ordner.path()) + inhalt(anderswo.path());
                rlimit grenze{};
                getrlimit(RLIMIT_FSIZE, &grenze);
                const rlimit klein{fall.groessteDatei, grenze.rlim_max};
                setrlimit(RLIMIT_FSIZE, &klein);
                const QString meldung = verlauf(fenster).speichere(format.format, pfad);
                setrlimit(RLIMIT_FSIZE, &grenze);
                QCOMPARE(meldung, QString::fromUtf8(fall.meldung).replace(u'%', pfad));
                QCOMPARE(inhalt(ordner.path()) + inhalt(anderswo.path()), bisher);
            }
        }
    }

    // The export buttons of both views ask for the file in the format's
    // dialog, which names what the view saves and offers its file name in the
    // home folder.
    void speicherknoepfe()
    {
        Verlaufsansicht verlauf;
        Laeufeansicht laeufe;
        const struct {
            QWidget* ansicht;
            const char* knopf;
            const char* titel;
            const char* datei;
        } faelle[] = {
            {&verlauf, "png", "Diagramm als PNG speichern", "wuerfellabor.png"},
            {&verlauf, "svg", "Diagramm als SVG speichern", "wuerfellabor.svg"},
            {&verlauf, "csv", "Reihen als CSV speichern", "wuerfellabor.csv"},
            {&laeufe, "png", "Läufe als PNG speichern", "wuerfellabor-laeufe.png"},
            {&laeufe, "csv", "Läufe als CSV speichern", "wuerfellabor-laeufe.csv"},
        };
        for (const auto& fall : faelle) {
            fall.ansicht->show();
            QString titel;
            QString datei;
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    titel = dialog->windowTitle();
                    datei = dialog->selectedFiles().value(0);
                    dialog->reject();
                }
            });
            teil<QPushButton>(*fall.ansicht, QString::fromLatin1(fall.knopf))->click();
            QCOMPARE(titel, QString::fromUtf8(fall.titel));
            QCOMPARE(datei, QDir::home().filePath(QString::fromLatin1(fall.datei)));
        }
    }

    // Every view with exports has "Kopieren" and the worksheet, and each with
    // a picture a PNG for print, by the same keys in each, also in Theorie,
    // whose buttons are hidden in its menu: Ctrl+P and the worksheet's letter
    // open Qt's print dialog, the PNG's and SVG's letters their dialog (the
    // PNG's offers the screen's size and 300 dpi), the CSV's its own, and the
    // letter of "Kopieren" puts the view's picture (in "Echte Würfe", which
    // has none, its table drawn) and its caption or table on the clipboard.
    void tastenJederAnsicht()
    {
        Laborfenster fenster;
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QString gedruckt;
        QString dateidialog;
        QStringList filter;
        const auto schliesse = [&] {
            QWidget* oben = QApplication::activeModalWidget();
            if (auto* druck = qobject_cast<QDialog*>(oben); druck && druck->inherits("QPrintDialog")) {
                gedruckt = druck->windowTitle();
                druck->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(oben)) {
                dateidialog = dialog->windowTitle();
                filter = dialog->nameFilters();
                dialog->reject();
            }
        };
        // A key as the user presses it, the dialog it opens closed at once.
        // (Keys reach the window once it is active again after the dialog before.)
        const auto aktiv = [&] {
            QApplication::setActiveWindow(&fenster);
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
        };
        const auto druecke = [&](const QKeySequence& folge) {
            aktiv();
            gedruckt.clear();
            dateidialog.clear();
            QTimer::singleShot(0, schliesse);
            QTest::keySequence(&fenster, folge);
        };
        int mitAusfuhr = 0;
        for (const Ansichtsart& art : Ansichten()) {
            fenster.zeigeAnsicht(art.name);
            Laboransicht& ansicht = *fenster.ansicht(art.name);
            if (!ansicht.ausfuhrnamen()) continue;
            ++mitAusfuhr;
            ansicht.zeige(LageMit(vierReihenEineUeberDiePeriode()));
            const auto buchstabe = [&](const char* knopf) {
                return QKeySequence::mnemonic(teil<QPushButton>(ansicht, QString::fromLatin1(knopf))->text());
            };
            for (const QKeySequence& folge : {QKeySequence(QKeySequence::Print), buchstabe("arbeitsblatt")}) {
                druecke(folge);
                QVERIFY2(gedruckt == QStringLiteral("Arbeitsblatt drucken"), qPrintable(art.name + folge.toString()));
            }
            const bool mitBild = !ansicht.ausfuhrnamen()->bild.isEmpty();
            QCOMPARE(ansicht.findChild<QPushButton*>(QStringLiteral("png")) != nullptr, mitBild);
            if (mitBild) {
                druecke(buchstabe("png"));
                QVERIFY2(dateidialog.endsWith(QStringLiteral("als PNG speichern")), qPrintable(art.name));
                QCOMPARE(filter, (QStringList{QStringLiteral("PNG-Bild wie auf dem Bildschirm (*.png)"),
                                              QStringLiteral("PNG-Bild für den Druck, 300 dpi (*.png)")}));
                druecke(buchstabe("svg"));
                QVERIFY2(dateidialog.endsWith(QStringLiteral("als SVG speichern")), qPrintable(art.name));
            }
            druecke(buchstabe("csv"));
            QVERIFY2(dateidialog.endsWith(QStringLiteral("als CSV speichern")), qPrintable(art.name));

            QApplication::clipboard()->clear();
            aktiv();
            QTest::keySequence(&fenster, buchstabe("kopieren"));
            const QMimeData* ablage = QApplication::clipboard()->mimeData();
            QVERIFY2(ablage != nullptr && ablage->hasImage() && !ablage->text().isEmpty(), qPrintable(art.name));
            QVERIFY2(!qvariant_cast<QImage>(ablage->imageData()).isNull(), qPrintable(art.name));
        }
        QCOMPARE(mitAusfuhr, 5);
    }

    // With too few descriptors left for the dialog's thread and the writer
    // (the limit lowered while the lab runs, where Qt would end the program),
    // an export button says so in a box over the view and opens no dialog;
    // with enough, the dialog opens. The view stays as it was.
    void speichernOhneFreieDeskriptoren()
    {
        Verlaufsansicht ansicht;
        ansicht.show();
        rlimit vorher{};
        getrlimit(RLIMIT_NOFILE, &vorher);
        const auto zurueck = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &vorher); });
        for (const long frei : {0L, 2L, 3L}) {
            // The lowest limit that leaves `frei` descriptors: from the lowest free one up.
            const int niedrigster = open("/dev/null", O_RDONLY | O_CLOEXEC);
            close(niedrigster);
            rlimit knapp = vorher;
            knapp.rlim_cur = static_cast<rlim_t>(niedrigster);
            setrlimit(RLIMIT_NOFILE, &knapp);
            while (FreieDeskriptoren() < frei) {
                ++knapp.rlim_cur;
                setrlimit(RLIMIT_NOFILE, &knapp);
            }
            QString gefragt;
            QString gemeldet;
            QTimer::singleShot(0, [&] {
                QWidget* oben = QApplication::activeModalWidget();
                setrlimit(RLIMIT_NOFILE, &vorher);
                if (auto* dialog = qobject_cast<QFileDialog*>(oben)) {
                    gefragt = dialog->windowTitle();
                    dialog->reject();
                } else if (auto* box = qobject_cast<QMessageBox*>(oben)) {
                    gemeldet = box->text();
                    box->accept();
                }
            });
            teil<QPushButton>(ansicht, QStringLiteral("png"))->click();
            if (frei < 3) {
                QCOMPARE(
                    gemeldet,
                    QStringLiteral("Zum Speichern braucht das Labor 3 freie Dateideskriptoren und hat %1 (ulimit -n).")
                        .arg(frei));
                QCOMPARE(gefragt, QString());
            } else {
                QCOMPARE(gefragt, QStringLiteral("Diagramm als PNG speichern"));
                QCOMPARE(gemeldet, QString());
            }
            QVERIFY(ansicht.isVisible());
        }
    }

    // Series 3 running without series 2 is "Reihe 3" in the exports, as it is
    // in the chart: in the CSV, in the pictures' caption, which names each
    // series and the moment, and in the table that "Kopieren" gives as text
    // and as HTML.
    void ausfuhrNachSpalte()
    {
        if (ohneKindprozesse) QSKIP("starts xmllint");
        Laborlauf lauf;
        const QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        const std::vector<Reihenwahl> wahl = {{24, 0}, {12, 9861}};
        lauf.starte(wahl, false);
        lauf.einzelschritt(1000);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        const auto reihen = lauf.stand()->reihen;
        Verlaufsansicht ansicht(nullptr, [] { return wuerfel::Zeitpunkt{2025, 3, 14, 9, 5}; });
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige(Lage({0, 2}, wahl, reihen));

        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("reihen.csv"));
        QCOMPARE(ansicht.speichere(Ausfuhrformat::Csv, csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        std::map<QString, int> zeilenJeReihe;
        const QString tabelle = QString::fromUtf8(datei.readAll().mid(3)).section(QStringLiteral("\n\n"), 0, 0);
        for (const QString& zeile : tabelle.split(u'\n', Qt::SkipEmptyParts).mid(1))
            ++zeilenJeReihe[zeile.section(u';', 0, 0)];
        QCOMPARE(zeilenJeReihe,
                 (std::map<QString, int>{{QStringLiteral("1"), static_cast<int>(reihen[0].punkte().size())},
                                         {QStringLiteral("3"), static_cast<int>(reihen[1].punkte().size())}}));

        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QCOMPARE(ansicht.speichere(Ausfuhrformat::Svg, svg), QString());
        QCOMPARE(fuehreAus({"xmllint", {"--noout", QFile::encodeName(svg).toStdString()}, eigeneUmgebung()}).status, 0);
        QFile svgDatei(svg);
        QVERIFY(svgDatei.open(QIODevice::ReadOnly));
        const QString zeichnung = QString::fromUtf8(svgDatei.readAll());
        const auto anteil = [](const Anteilsverlauf& reihe) {
            return Prozent(static_cast<double>(reihe.stand().treffer) / static_cast<double>(reihe.stand().versuche));
        };
        for (const QString& zeile :
             {QStringLiteral("Reihe 1: 24 Würfe, Startwert 0, 1.000 Versuche, %1 Treffer, Anteil %2, Theorie 49,14 %")
                  .arg(Ganzzahl(reihen[0].stand().treffer), anteil(reihen[0])),
              QStringLiteral(
                  "Reihe 3: 12 Würfe, Startwert 9861, 1.000 Versuche, %1 Treffer, Anteil %2, Theorie 28,68 %")
                  .arg(Ganzzahl(reihen[1].stand().treffer), anteil(reihen[1])),
              QStringLiteral("Stand: 14.03.2025, 09:05 Uhr")}) {
            // Each share kept with its percent sign by a no-break space.
            const QString gebunden = QString(zeile).replace(QStringLiteral(" %"), QStringLiteral("\u00a0%"));
            QVERIFY2(zeichnung.contains(u'>' + gebunden + QStringLiteral("</text>")), qPrintable(zeile));
        }

        QApplication::clipboard()->clear();
        ansicht.kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr && ablage->hasImage());
        const QStringList zeilen = ablage->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen[0] + u'\n', QString::fromStdString(wuerfel::CsvKopf()).replace(u';', u'\t'));
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const QString nummer = i == 0 ? QStringLiteral("1") : QStringLiteral("3");
            QCOMPARE(zeilen[static_cast<qsizetype>(i) + 1] + u'\n',
                     QString::fromStdString(wuerfel::CsvZeile(nummer.toInt(), reihen[i], reihen[i].stand()))
                         .replace(u';', u'\t'));
        }
        // The same table in HTML, its header as such, which a word processor pastes as a table.
        const QString html = ablage->html();
        QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
        QVERIFY(html.contains(QStringLiteral("<table")) && html.contains(QStringLiteral("<th>Würfe</th>")));
        QVERIFY2(html.contains(QStringLiteral("<tr><td>3</td><td>12</td><td>9861</td><td>1000</td>")),
                 qPrintable(html));
    }
};

QTEST_MAIN(LaborausfuhrTest)
#include "labor_ausfuhr_test.moc"
