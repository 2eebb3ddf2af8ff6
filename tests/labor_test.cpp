// SPDX-License-Identifier: MIT

// The lab's window, driven through its real widgets: runs checked against
// wuerfel-sim, pause and reset, the three exports and the clipboard, the large
// view remembered between starts, and the keyboard.

#include "anteilsdiagramm.h"
#include "anteilsverlauf.h"
#include "deutsch.h"
#include "laborfenster.h"
#include "laeufeansicht.h"
#include "laeufediagramm.h"
#include "laeufelauf.h"
#include "sprung.h"
#include "theorie.h"
#include "theorieansicht.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScatterSeries>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <set>

using wuerfel::Anteilsverlauf;

namespace {

template <typename T>
T* teil(QWidget& fenster, const QString& name)
{
    T* gefunden = fenster.findChild<T*>(name);
    if (gefunden == nullptr) qFatal("no %s in the window", qPrintable(name));
    return gefunden;
}

std::int64_t wenigste(const std::vector<Anteilsverlauf>& reihen)
{
    std::int64_t zahl = reihen.empty() ? 0 : INT64_MAX;
    for (const Anteilsverlauf& reihe : reihen) zahl = std::min(zahl, reihe.stand().versuche);
    return zahl;
}

std::int64_t wenigsteVersuche(Laborfenster& fenster)
{
    return wenigste(fenster.lauf().reihen());
}

// Starts a run as fast as the machine goes and pauses it once every series has
// at least `versuche` trials.
void laufeBisMindestens(Laborfenster& fenster, std::int64_t versuche)
{
    auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
    tempo->setValue(tempo->maximum());
    QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) >= versuche, 120'000);
    QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
    QVERIFY(!fenster.lauf().laeuft());
}

// The hits wuerfel-sim counts in `versuche` trials of `wuerfe` throws from `start`.
std::int64_t trefferVonWuerfelSim(int wuerfe, std::uint32_t start, std::int64_t versuche)
{
    QProcess sim;
    sim.start(QStringLiteral(WUERFEL_SIM),
              {QStringLiteral("--wuerfe"), QString::number(wuerfe), QStringLiteral("--start"), QString::number(start),
               QString::number(versuche)});
    if (!sim.waitForFinished(120'000) || sim.exitCode() != 0) return -1;
    const QStringList zeilen = QString::fromUtf8(sim.readAllStandardOutput()).trimmed().split(u'\n');
    const QStringList felder = zeilen.last().split(u'\t');
    return felder.value(0).toLongLong() == versuche ? felder.value(1).toLongLong() : -1;
}

}  // namespace

class LaborTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The large view is remembered in the user's settings: here in a folder of the test's own.
        QVERIFY(einstellungsordner.isValid());
        qputenv("XDG_CONFIG_HOME", einstellungsordner.path().toUtf8());
    }

    void reihenWieWuerfelSim_data()
    {
        QTest::addColumn<bool>("gleich");
        QTest::newRow("unabhängig") << false;
        QTest::newRow("gleiche Zufallsfolge") << true;
    }

    void reihenWieWuerfelSim()
    {
        QFETCH(bool, gleich);
        Laborfenster fenster;
        fenster.show();
        teil<QCheckBox>(fenster, QStringLiteral("gleicheFolge"))->setChecked(gleich);
        laufeBisMindestens(fenster, 300'000);

        // Weiter moves the series on, and Pause stops them where the window reads them.
        const std::int64_t vorher = wenigsteVersuche(fenster);
        auto* pause = teil<QPushButton>(fenster, QStringLiteral("pause"));
        QCOMPARE(pause->text(), QStringLiteral("&Weiter"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) > vorher, 60'000);
        QTest::mouseClick(pause, Qt::LeftButton);
        const auto reihen = fenster.lauf().reihen();
        QCoreApplication::processEvents();
        fenster.zeichne();
        QCOMPARE(fenster.lauf().reihen().front().stand(), reihen.front().stand());

        QCOMPARE(reihen.size(), std::size_t{2});
        QCOMPARE(reihen[0].wuerfe(), 24);
        QCOMPARE(reihen[1].wuerfe(), 25);
        QCOMPARE(reihen[0].start(), 0u);
        QCOMPARE(reihen[1].start(), gleich ? 0u : Anfangsstart(1));
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            QCOMPARE(trefferVonWuerfelSim(reihen[i].wuerfe(), reihen[i].start(), stand.versuche), stand.treffer);
            const QString nummer = QString::number(i + 1);
            const QString ergebnis = teil<QLabel>(fenster, QStringLiteral("ergebnis") + nummer)->text();
            QVERIFY2(ergebnis.contains(Ganzzahl(stand.versuche) + QStringLiteral(" Versuche<br>") +
                                       Ganzzahl(stand.treffer) + QStringLiteral(" Treffer = ")),
                     qPrintable(ergebnis));
            QVERIFY(ergebnis.contains(QStringLiteral(" σ")));
            // The chart keeps the series' own few hundred points, not one per portion.
            QCOMPARE(fenster.diagramm().kurve(i)->count(), static_cast<int>(reihen[i].punkte().size()));
            QVERIFY(reihen[i].punkte().size() < 400);
        }
        // A band this narrow narrows the y-axis around the theory by itself.
        QVERIFY(fenster.diagramm().istEng());
        QCOMPARE(fenster.diagramm().yAchse()->min(), 45.0);
        QCOMPARE(fenster.diagramm().yAchse()->max(), 55.0);

        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("zuruecksetzen")), Qt::LeftButton);
        QVERIFY(fenster.lauf().reihen().empty());
        QVERIFY(teil<QPushButton>(fenster, QStringLiteral("start"))->isEnabled());
        QVERIFY(!teil<QPushButton>(fenster, QStringLiteral("pause"))->isEnabled());
        QVERIFY(teil<QLineEdit>(fenster, QStringLiteral("start1"))->isEnabled());
        QVERIFY(!fenster.diagramm().istEng());
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("ergebnis1"))
                    ->text()
                    .endsWith(QStringLiteral("</span> Theorie 49,14 %")));
    }

    // The series' first start states lie where they are said to in the generator's period.
    void anfangszustaende()
    {
        const std::uint64_t stellen[] = {0, 2147406799, 1073811693, 3221128162};
        for (int reihe = 0; reihe < Laborfenster::hoechstensReihen; ++reihe) {
            QCOMPARE(wuerfel::SprungUm(stellen[reihe])(0), Anfangsstart(reihe));
        }
    }

    // At a slow speed the run keeps to its clock: after one second at 10 trials a second,
    // exactly 10 in each series, however long the machine takes over them.
    void tempoNachDerUhr()
    {
        std::atomic<Laborlauf::Uhr::rep> ticks{0};
        Laborlauf lauf(nullptr, [&] { return Laborlauf::Uhr::time_point(Laborlauf::Uhr::duration(ticks.load())); });
        lauf.setzeTempo(10);
        lauf.starte({{24, 0}, {25, 3491}});
        ticks += std::chrono::duration_cast<Laborlauf::Uhr::duration>(std::chrono::seconds(1)).count();
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.reihen()) >= 10, 60'000);
        lauf.pausiere();
        for (const Anteilsverlauf& reihe : lauf.reihen()) QCOMPARE(reihe.stand().versuche, 10);
    }

    void ausfuhr()
    {
        Laborfenster fenster;
        fenster.resize(1000, 700);
        fenster.show();
        laufeBisMindestens(fenster, 10'000);
        const auto reihen = fenster.lauf().reihen();
        QTemporaryDir ordner;

        const QString png = ordner.filePath(QStringLiteral("bild.png"));
        QCOMPARE(fenster.speicherePngAls(png), QString());
        const QImage bild(png);
        QCOMPARE(bild.size(), fenster.diagramm().size() * fenster.diagramm().devicePixelRatio());

        // The SVG generator does not clip: while it draws, the lines keep within the axes.
        const QList<QPointF> gezeigt = fenster.diagramm().kurve(0)->points();
        const QCategoryAxis* y = fenster.diagramm().yAchse();
        QVERIFY(std::any_of(gezeigt.begin(), gezeigt.end(),
                            [y](QPointF p) { return p.y() < y->min() || p.y() > y->max(); }));
        fenster.diagramm().ohneUeberstand([&] {
            const QList<QPointF> innen = fenster.diagramm().kurve(0)->points();
            QVERIFY(std::all_of(innen.begin(), innen.end(),
                                [y](QPointF p) { return p.y() >= y->min() && p.y() <= y->max(); }));
        });
        QCOMPARE(fenster.diagramm().kurve(0)->points(), gezeigt);

        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QCOMPARE(fenster.speichereSvgAls(svg), QString());
        QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg}), 0);
        QFile svgDatei(svg);
        QVERIFY(svgDatei.open(QIODevice::ReadOnly));
        QVERIFY(svgDatei.readAll().contains("<title>Würfellabor</title>"));

        const QString csv = ordner.filePath(QStringLiteral("reihen.csv"));
        QCOMPARE(fenster.speichereCsvAls(csv), QString());
        QFile csvDatei(csv);
        QVERIFY(csvDatei.open(QIODevice::ReadOnly));
        QByteArray inhalt = csvDatei.readAll();
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"));
        const QStringList zeilen = QString::fromUtf8(inhalt.mid(3)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.first() + u'\n', QString::fromStdString(wuerfel::CsvKopf()));
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            // The series' last line: its count and hits, its share as a German number.
            QString letzte;
            for (const QString& zeile : zeilen) {
                if (zeile.startsWith(QString::number(i + 1) + u';')) letzte = zeile;
            }
            const QStringList felder = letzte.split(u';');
            QCOMPARE(felder.size(), 10);
            QCOMPARE(felder[3].toLongLong(), reihen[i].stand().versuche);
            QCOMPARE(felder[4].toLongLong(), reihen[i].stand().treffer);
            bool zahl = false;
            const double prozent = deutsch.toDouble(felder[5], &zahl);
            QVERIFY(zahl);
            QVERIFY(std::abs(prozent - 100.0 * static_cast<double>(reihen[i].stand().treffer) /
                                           static_cast<double>(reihen[i].stand().versuche)) < 1e-4);
        }
        QCOMPARE(zeilen.size(), 1 + static_cast<int>(reihen[0].punkte().size() + reihen[1].punkte().size()));

        QVERIFY(fenster.speicherePngAls(QStringLiteral("/nicht/da/bild.png"))
                    .contains(QStringLiteral("konnte nicht gespeichert werden")));

        QApplication::clipboard()->clear();
        fenster.kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr);
        QCOMPARE(ablage->text(), QString::fromUtf8(inhalt.mid(3)).replace(u';', u'\t'));
        QVERIFY(ablage->hasImage());
    }

    void grosseAnsicht()
    {
        auto fenster = std::make_unique<Laborfenster>();
        fenster->show();
        // Shortcuts reach only the active window; a window manager activates it later.
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QVERIFY(!fenster->istGross());
        laufeBisMindestens(*fenster, 1000);
        const qreal duenn = fenster->diagramm().kurve(0)->pen().widthF();
        const qreal klein = fenster->centralWidget()->font().pointSizeF();

        QTest::keyClick(fenster.get(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(fenster->istGross());
        QVERIFY(fenster->diagramm().kurve(0)->pen().widthF() >= 2 * duenn);
        QVERIFY(fenster->centralWidget()->font().pointSizeF() >= 1.4 * klein);
        // Readable at 1024 × 768: everything fits with room for a frame.
        const QSize noetig = fenster->minimumSizeHint();
        QVERIFY2(noetig.width() <= 1000 && noetig.height() <= 720,
                 qPrintable(QStringLiteral("%1 × %2").arg(noetig.width()).arg(noetig.height())));

        // The next start remembers it, until Ctrl+− takes it back.
        fenster = std::make_unique<Laborfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QVERIFY(fenster->istGross());
        QTest::keyClick(fenster.get(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(!fenster->istGross());
        QCOMPARE(QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor")).value("ansicht/gross"), false);
        QCOMPARE(fenster->centralWidget()->font().pointSizeF(), klein);
    }

    void tastaturUndNamen()
    {
        Laborfenster fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        teil<QGroupBox>(fenster, QStringLiteral("reihe3"))->setChecked(true);

        // Every control that takes the keyboard has a name, and Tab reaches it.
        std::set<QWidget*> bedienbar;
        for (QWidget* teilstueck : fenster.findChildren<QWidget*>()) {
            // A spin box speaks for the edit box inside it.
            if (auto* drehfeld = qobject_cast<QAbstractSpinBox*>(teilstueck->parentWidget())) teilstueck = drehfeld;
            if (!teilstueck->isVisibleTo(&fenster) || !teilstueck->isEnabled() ||
                !(teilstueck->focusPolicy() & Qt::TabFocus)) {
                continue;
            }
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(teilstueck);
            QVERIFY2(zugang && !zugang->text(QAccessible::Name).isEmpty(),
                     qPrintable(teilstueck->objectName() + u' ' + teilstueck->metaObject()->className() + u' ' +
                                teilstueck->parentWidget()->metaObject()->className()));
            bedienbar.insert(teilstueck);
        }
        QVERIFY(bedienbar.size() >= 15);
        teil<QPushButton>(fenster, QStringLiteral("start"))->setFocus();
        std::set<QWidget*> erreicht;
        for (std::size_t i = 0; i < 2 * bedienbar.size(); ++i) {
            erreicht.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* ziel : bedienbar) {
            QVERIFY2(erreicht.count(ziel) == 1, qPrintable(ziel->objectName() + u' ' + ziel->accessibleName()));
        }

        // The chart tells a screen reader its figures.
        laufeBisMindestens(fenster, 100);
        QAccessibleInterface* diagramm = QAccessible::queryAccessibleInterface(&fenster.diagramm());
        QCOMPARE(diagramm->text(QAccessible::Name), QStringLiteral("Diagramm: Anteil der Treffer"));
        QVERIFY2(diagramm->text(QAccessible::Description).contains(QStringLiteral("Reihe 3, 12 Würfe: ")),
                 qPrintable(diagramm->text(QAccessible::Description)));
    }

    // The histogram shows the runs the core counts for the same series, run
    // for run: each bar the runs with its hits, each point the binomial
    // expectation, the figures above it the core's; the CSV says the same.
    void laeufeWieDerKern_data()
    {
        QTest::addColumn<int>("laeufe");
        QTest::addColumn<int>("versucheJeLauf");
        QTest::addColumn<int>("stellen");  // decimals of the shares: σ to three digits
        QTest::newRow("eine Klasse: ein Balken je Trefferzahl") << 30 << 100 << 2;
        QTest::newRow("lange Läufe: Balken über mehrere Trefferzahlen") << 40 << 200'000 << 3;
    }

    void laeufeWieDerKern()
    {
        QFETCH(int, laeufe);
        QFETCH(int, versucheJeLauf);
        QFETCH(int, stellen);
        Laeufeansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige({{0, 1}, {{24, 0}, {25, 3491}}, {}, false, false});
        ansicht.setzeTempo(0);
        teil<QComboBox>(ansicht, QStringLiteral("laeufeReihe"))->setCurrentIndex(1);
        teil<QSpinBox>(ansicht, QStringLiteral("laeufe"))->setValue(laeufe);
        teil<QSpinBox>(ansicht, QStringLiteral("versucheJeLauf"))->setValue(versucheJeLauf);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!ansicht.lauf().laeuft(), 60'000);

        wuerfel::Laeufe kern(versucheJeLauf, 25, 3491);
        kern.rechne(laeufe);
        const std::vector<double> binomial = wuerfel::Binomialverteilung(versucheJeLauf, kern.theorie());
        const wuerfel::Laeufebild& bild = ansicht.lauf().bild();
        const QList<QPointF> balken = ansicht.diagramm().balken()->points();
        const QList<QPointF> erwartet = ansicht.diagramm().binomial()->points();
        QCOMPARE(balken.size(), 4 * static_cast<int>(bild.klassen.size()));
        QCOMPARE(erwartet.size(), static_cast<int>(bild.klassen.size()));
        QVERIFY(bild.klassen.size() <= 60);
        std::int64_t gezeigt = 0;
        for (std::size_t i = 0; i < bild.klassen.size(); ++i) {
            const wuerfel::Laeufeklasse& klasse = bild.klassen[i];
            std::int64_t imKern = 0;
            double chance = 0;
            for (std::int64_t k = klasse.von; k <= klasse.bis; ++k) {
                imKern += kern.verteilung()[static_cast<std::size_t>(k)];
                chance += binomial[static_cast<std::size_t>(k)];
            }
            const auto platz = static_cast<int>(4 * i);
            QCOMPARE(balken[platz + 1].y(), static_cast<double>(imKern));
            QCOMPARE(balken[platz + 2].y(), static_cast<double>(imKern));
            QCOMPARE(balken[platz + 1].x(), 100.0 * (static_cast<double>(klasse.von) - 0.5) / versucheJeLauf);
            QVERIFY(std::abs(erwartet[static_cast<int>(i)].y() - laeufe * chance) < 1e-9 * laeufe);
            gezeigt += imKern;
        }
        QCOMPARE(gezeigt, std::int64_t{laeufe});
        if (versucheJeLauf == 100) QCOMPARE(bild.klassen.front().bis, bild.klassen.front().von);
        const QString titel = ansicht.diagramm().chart()->title();
        QVERIFY2(titel.contains(QStringLiteral("%1 von %2 Läufen liegen im 2σ-Bereich")
                                    .arg(Ganzzahl(kern.imZweiSigmaBereich()), Ganzzahl(laeufe))),
                 qPrintable(titel));
        QVERIFY(titel.contains(QStringLiteral("Mittelwert der Anteile ") + Prozent(kern.mittelwert(), stellen)));
        QVERIFY(titel.contains(QStringLiteral("Streuung ") + Prozent(kern.streuung(), stellen)));

        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("laeufe.csv"));
        QCOMPARE(ansicht.speichereCsvAls(csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(datei.readAll().mid(3)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + static_cast<int>(bild.klassen.size()));
        std::int64_t inDerTabelle = 0;
        for (const QString& zeile : zeilen.mid(1)) inDerTabelle += zeile.split(u';').value(4).toLongLong();
        QCOMPARE(inDerTabelle, std::int64_t{laeufe});
        for (const QString& endung : {QStringLiteral("png"), QStringLiteral("svg")}) {
            const QString pfad = ordner.filePath(QStringLiteral("laeufe.") + endung);
            QCOMPARE(endung == u"png" ? ansicht.speicherePngAls(pfad) : ansicht.speichereSvgAls(pfad), QString());
            QVERIFY(QFileInfo(pfad).size() > 1000);
        }
    }

    // At a slow speed the runs appear one by one, by a clock of the test's own:
    // 100 trials a second make one run of 100 a second.
    void laeufeNachDerUhr()
    {
        std::atomic<Laeufelauf::Uhr::rep> ticks{0};
        Laeufeansicht ansicht(nullptr,
                              [&] { return Laeufelauf::Uhr::time_point(Laeufelauf::Uhr::duration(ticks.load())); });
        ansicht.zeige({{0}, {{24, 0}}, {}, false, false});
        ansicht.setzeTempo(100);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        const auto sekunde = std::chrono::duration_cast<Laeufelauf::Uhr::duration>(std::chrono::seconds(1)).count();
        for (const std::int64_t laeufe : {1, 3}) {
            ticks += sekunde * (laeufe == 1 ? 1 : 2);
            QTRY_COMPARE_WITH_TIMEOUT(ansicht.lauf().bild().laeufe, laeufe, 60'000);
            QVERIFY(ansicht.lauf().laeuft());
        }
        wuerfel::Laeufe kern(100, 24, 0);
        kern.rechne(3);
        QCOMPARE(ansicht.lauf().bild().mittelwert, kern.mittelwert());
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QVERIFY(!ansicht.lauf().laeuft());
    }

    // The theory view draws P(K) for 1 to 50 throws and each series' share
    // at its throws, with its 2σ bar; a series of more throws widens the axis.
    void theorieWieDerKern()
    {
        std::vector<Anteilsverlauf> reihen{{24, 0}, {25, 3491}, {60, 9861}};
        for (Anteilsverlauf& reihe : reihen) {
            while (reihe.stand().versuche < 1000) reihe.rechne(1000 - reihe.stand().versuche);
        }
        Theorieansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige({{0, 1}, {}, {reihen[0], reihen[1]}, true, false});
        const QList<QPointF> kurve = ansicht.kurve()->points();
        QCOMPARE(kurve.size(), 50);
        for (int k = 1; k <= 50; ++k) {
            QCOMPARE(kurve[k - 1], QPointF(k, 100 * wuerfel::Trefferwahrscheinlichkeit(k)));
        }
        QVERIFY(teil<QLabel>(ansicht, QStringLiteral("schluss"))
                    ->text()
                    .startsWith(QStringLiteral("Ab 25 Würfen ist mindestens eine Doppelsechs wahrscheinlicher")));
        QVERIFY(teil<QLabel>(ansicht, QStringLiteral("schluss"))
                    ->text()
                    .contains(QStringLiteral("24 Würfe: 49,14\u00a0%")));

        ansicht.zeige({{0, 1, 2}, {}, reihen, true, false});
        QCOMPARE(ansicht.kurve()->points().size(), 60);
        QTest::qWait(200);
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
            QCOMPARE(ansicht.beobachtung(i)->points(), QList<QPointF>{QPointF(reihen[i].wuerfe(), 100 * anteil)});
            QVERIFY(ansicht.beobachtung(i)->name().contains(Prozent(anteil)));
        }
    }

private:
    QTemporaryDir einstellungsordner;
};

QTEST_MAIN(LaborTest)
#include "labor_test.moc"
