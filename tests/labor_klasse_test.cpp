// SPDX-License-Identifier: MIT

// The view "Echte Würfe": the calls by their keys, the groups' rows, and the
// sheet in the user's data folder, there at the next start and after the
// process was killed right after an entry.

#include "klassenansicht.h"
#include "labor_hilfen.h"
#include "laeufediagramm.h"

#include <csignal>

class LaborKlasseTest : public Laborpruefung {
    Q_OBJECT

    // The line of an export's caption for the class's calls T, N, N, T of a pair's 24 throws.
    const QString klassenstand =
        QStringLiteral("Klasse: 24 Würfe, 4 Versuche, 2 Treffer, Anteil 50,00 %, Theorie 49,14 %");

    QString klassendatei() const { return einstellungsordner.filePath(QStringLiteral("wuerfel/klasse.csv")); }

    static wuerfel::Klassenergebnis paar24(const Klassenansicht& ansicht)
    {
        return ansicht.bogen().ergebnis(wuerfel::Versuchsart::Wuerfelpaar, 24);
    }

private slots:
    void init() { QFile::remove(klassendatei()); }

    // T, N and the undo keys change the class's result, wherever the focus is
    // in the window but in the table, which keeps its letters for its cells.
    void tastenAendernDasKlassenergebnis()
    {
        Klassenansicht ansicht;
        ansicht.resize(900, 700);
        ansicht.show();
        ansicht.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ansicht));
        teil<QPushButton>(ansicht, QStringLiteral("treffer"))->setFocus();
        struct Fall {
            QKeyCombination taste;
            std::int64_t versuche;
            std::int64_t treffer;
        };
        const Fall faelle[] = {
            {Qt::Key_T, 1, 1},
            {Qt::Key_N, 2, 1},
            {Qt::Key_T, 3, 2},
            {Qt::Key_Backspace, 2, 1},
            {Qt::ControlModifier | Qt::Key_Z, 1, 1},
            {Qt::Key_N, 2, 1},
        };
        for (const Fall& fall : faelle) {
            QTest::keyClick(&ansicht, fall.taste.key(), fall.taste.keyboardModifiers());
            QCOMPARE(paar24(ansicht).versuche, fall.versuche);
            QCOMPARE(paar24(ansicht).treffer, fall.treffer);
        }
        const QString ergebnis = teil<QLabel>(ansicht, QStringLiteral("klassenergebnis"))->text();
        QVERIFY2(ergebnis.contains(QStringLiteral("Klasse · 24 Würfe: 50,00 %</b> (2 Versuche, 1 "
                                                  "Treffer)<br>Theorie 49,14 %. Bei 2 Versuchen liegt der Anteil in "
                                                  "etwa 95 von 100 Klassen zwischen 0,00\u00a0% und 100,00\u00a0%")),
                 qPrintable(ergebnis));

        // One die's calls are its own, at its own throws.
        auto* art = teil<QComboBox>(ansicht, QStringLiteral("zurufart"));
        art->setCurrentIndex(1);
        QCOMPARE(teil<QSpinBox>(ansicht, QStringLiteral("zurufwuerfe"))->value(), 4);
        QTest::keyClick(&ansicht, Qt::Key_T);
        QCOMPARE(ansicht.bogen().ergebnis(wuerfel::Versuchsart::EinWuerfel, 4).treffer, 1);
        QCOMPARE(paar24(ansicht).versuche, 2);

        // In the table a letter is the cell's: it starts editing, with the letter.
        teil<QPushButton>(ansicht, QStringLiteral("neueGruppe"))->click();
        auto* tabelle = teil<QTableWidget>(ansicht, QStringLiteral("gruppen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), tabelle);
        QTest::keyClick(tabelle, Qt::Key_T);
        QCOMPARE(ansicht.bogen().zurufe().size(), 3u);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->text(), QStringLiteral("t"));
    }

    // A group's row refused with its line and kept as it was; one half typed
    // kept in the file but not yet in the class's result; the sheet written
    // after each entry, read at the next start, and a file that cannot be read
    // left as it is.
    void gruppenUndDatei()
    {
        const auto gruppenzeile = [this] {
            QFile datei(klassendatei());
            return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()).section(u'\n', 1, 1)
                                                   : QString();
        };
        {
            Klassenansicht ansicht;
            ansicht.rufe(true);
            teil<QPushButton>(ansicht, QStringLiteral("neueGruppe"))->click();
            auto* tabelle = teil<QTableWidget>(ansicht, QStringLiteral("gruppen"));
            tabelle->item(0, 0)->setText(QStringLiteral("Anna und Ben"));
            tabelle->item(0, 3)->setData(Qt::EditRole, 10);
            // Its trials typed, its hits not yet: the class's share stays as it was.
            QCOMPARE(paar24(ansicht).versuche, 1);
            QCOMPARE(paar24(ansicht).treffer, 1);
            QCOMPARE(gruppenzeile(), QStringLiteral("Anna und Ben;Würfelpaar;24;10;;;"));
            QCOMPARE(tabelle->item(0, 5)->text(), QStringLiteral("–"));
            tabelle->item(0, 4)->setData(Qt::EditRole, QStringLiteral("vier"));
            QCOMPARE(ansicht.hinweis(), QStringLiteral("Zeile 1 („Anna und Ben“): „vier“ ist keine ganze Zahl"));
            tabelle->item(0, 4)->setData(Qt::EditRole, 12);
            QCOMPARE(ansicht.hinweis(), QStringLiteral("Zeile 1 („Anna und Ben“): 12 Treffer bei nur 10 Versuchen"));
            QVERIFY(!tabelle->item(0, 4)->data(Qt::EditRole).isValid());
            QCOMPARE(paar24(ansicht).versuche, 1);
            tabelle->item(0, 4)->setData(Qt::EditRole, 4);
            QCOMPARE(paar24(ansicht).versuche, 11);
            ansicht.nimmZurueck();
            QCOMPARE(ansicht.hinweis(), QString());
            QCOMPARE(tabelle->item(0, 5)->text(), QStringLiteral("40,00 %"));
            ansicht.rufe(true);
        }
        QFile datei(klassendatei());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(datei.readAll()).section(u'\n', 1),
                 QStringLiteral("Anna und Ben;Würfelpaar;24;10;4;40,0000;\nZurufe;Würfelpaar;24;1;1;100,0000;T\n"));
        {
            Klassenansicht wieder;
            QCOMPARE(paar24(wieder).versuche, 11);
            QCOMPARE(paar24(wieder).treffer, 5);
            QCOMPARE(teil<QTableWidget>(wieder, QStringLiteral("gruppen"))->rowCount(), 1);
        }

        schreibeDatei(klassendatei(), "Gruppe;Versuchsart;Würfe;Versuche;Treffer\nA;Würfelpaar;24;3;9\n");
        Klassenansicht kaputt;
        QVERIFY2(kaputt.hinweis().contains(QStringLiteral("Zeile 2 („A“): 9 Treffer bei nur 3 Versuchen")),
                 qPrintable(kaputt.hinweis()));
        kaputt.rufe(false);
        QCOMPARE(paar24(kaputt).versuche, 1);
        const QStringList danach = inhalt(einstellungsordner.filePath(QStringLiteral("wuerfel")));
        QCOMPARE(danach, QStringList{QStringLiteral("klasse.csv: Gruppe;Versuchsart;Würfe;Versuche;Treffer\n"
                                                    "A;Würfelpaar;24;3;9\n")});
    }

    // A sheet typed before the lesson is added to what is there; a cut one is
    // refused by its line, and nothing entered is lost.
    void ladenFuegtHinzuOderLehntAb()
    {
        Klassenansicht ansicht;
        ansicht.rufe(true);
        const QString getippt = einstellungsordner.filePath(QStringLiteral("getippt.csv"));
        schreibeDatei(getippt, "\xEF\xBB\xBFGruppe;Versuchsart;Würfe;Versuche;Treffer\nA;Würfelpaar;24;10;4\n"
                               "B;ein Würfel;4;8;5\nC;Würfelpaar;24;10");
        QCOMPARE(ansicht.lade(getippt),
                 QStringLiteral("„%1“ ist nicht geladen: Zeile 4 („C“): 4 Felder statt 5 bis 7.").arg(getippt));
        QCOMPARE(ansicht.hinweis(), ansicht.lade(getippt));
        QCOMPARE(ansicht.bogen().gruppen().size(), 0u);
        QCOMPARE(paar24(ansicht).versuche, 1);
        schreibeDatei(getippt, "Gruppe;Versuchsart;Würfe;Versuche;Treffer\nA;Würfelpaar;24;10;4\nB;ein Würfel;4;8;5\n");
        QCOMPARE(ansicht.lade(getippt), QString());
        QCOMPARE(ansicht.hinweis(), QStringLiteral("Aus „getippt.csv“ geladen: 2 Gruppen und 0 Zurufe."));
        QCOMPARE(paar24(ansicht).versuche, 11);
        QCOMPARE(paar24(ansicht).treffer, 5);
        QCOMPARE(teil<QTableWidget>(ansicht, QStringLiteral("gruppen"))->rowCount(), 2);
        QCOMPARE(Klassenansicht().bogen(), ansicht.bogen());
    }

    // "Neue Klasse" asks first: declined, everything stays; agreed, the sheet
    // and its file are empty.
    void neueKlasseNachFrage()
    {
        for (const auto antwort : {QMessageBox::No, QMessageBox::Yes}) {
            Klassenansicht ansicht;
            ansicht.rufe(true);
            bool gefragt = false;
            QTimer frage;
            connect(&frage, &QTimer::timeout, this, [&] {
                if (auto* kasten = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    gefragt = true;
                    kasten->button(antwort)->click();
                }
            });
            frage.start(10);
            teil<QPushButton>(ansicht, QStringLiteral("neueKlasse"))->click();
            QVERIFY(gefragt);
            QCOMPARE(Klassenansicht().bogen().zurufe().size(), antwort == QMessageBox::Yes ? 0u : 1u);
            QCOMPARE(ansicht.bogen().leer(), antwort == QMessageBox::Yes);
            QFile::remove(klassendatei());
        }
    }

    // The window hands the class's results to the other views: the theory
    // marks the class's share of a pair at its throws, with its 2σ bar.
    // "Theorie verbergen" hides the class's theory too: its sentence of theory
    // and 2σ range, its bar in "Theorie"; its share stays; shown again after.
    void klasseOhneTheorie()
    {
        Laborfenster fenster;
        auto* klasse = qobject_cast<Klassenansicht*>(fenster.ansicht(QStringLiteral("klasse")));
        for (const bool treffer : {true, false, false, true}) klasse->rufe(treffer);
        auto* theorie = qobject_cast<Theorieansicht*>(fenster.ansicht(QStringLiteral("theorie")));
        auto* verborgen = teil<QCheckBox>(fenster, QStringLiteral("theorieVerborgen"));
        const auto* ergebnis = teil<QLabel>(*klasse, QStringLiteral("klassenergebnis"));
        for (const bool verbergen : {false, true, false}) {
            verborgen->setChecked(verbergen);
            fenster.zeigeAnsicht(QStringLiteral("klasse"));
            fenster.zeichne();
            QVERIFY(ergebnis->text().contains(QStringLiteral("Klasse · 24 Würfe: 50,00 %")));
            QCOMPARE(ergebnis->text().contains(QStringLiteral("Theorie 49,14 %")), !verbergen);
            QCOMPARE(ergebnis->text().contains(QStringLiteral("2σ")), !verbergen);
            fenster.zeigeAnsicht(QStringLiteral("theorie"));
            fenster.zeichne();
            QCOMPARE(theorie->beobachtung(0)->points(), QList<QPointF>{QPointF(24, 50)});
            QCOMPARE(theorie->balken(0)->points().isEmpty(), verbergen);
        }
    }

    void theorieZeigtDieKlasse()
    {
        Laborfenster fenster;
        auto* klasse = qobject_cast<Klassenansicht*>(fenster.ansicht(QStringLiteral("klasse")));
        for (const bool treffer : {true, false, false, true}) klasse->rufe(treffer);
        fenster.zeigeAnsicht(QStringLiteral("theorie"));
        auto* theorie = qobject_cast<Theorieansicht*>(fenster.ansicht(QStringLiteral("theorie")));
        QCOMPARE(theorie->beobachtung(0)->points(), QList<QPointF>{QPointF(24, 50)});
        QCOMPARE(theorie->beobachtung(0)->name(), QStringLiteral("Klasse: 24 Würfe, Anteil 50,00 %"));
        const wuerfel::Band balken = wuerfel::ZweiSigmaBandUm(0.5, wuerfel::Trefferwahrscheinlichkeit(24), 4);
        QCOMPARE(theorie->balken(0)->points().at(2), QPointF(24, 100 * balken.unten));
        QCOMPARE(theorie->balken(0)->points().at(3), QPointF(24, 100 * balken.oben));
        // Its worksheet lists the class after the lab's series.
        const QStringList zeilen = theorie->blattinhalt().beschriftung;
        QVERIFY2(zeilen.contains(klassenstand), qPrintable(zeilen.join(u'\n')));
    }

    // Beside the lab's series, the running share shows the class's as a
    // series of its own: its share as each trial came in, against the theory
    // of its kind and throws; and names it "Klasse" in every export that
    // lists the series: the CSV, the table copied, the worksheet's lines.
    void verlaufZeigtDieKlasse()
    {
        Laborfenster fenster;
        auto* klasse = qobject_cast<Klassenansicht*>(fenster.ansicht(QStringLiteral("klasse")));
        for (const bool treffer : {true, false, false, true}) klasse->rufe(treffer);
        laufeBisMindestens(fenster, 100);
        fenster.zeigeAnsicht(QStringLiteral("verlauf"));
        const Anteilsdiagramm& diagramm = verlauf(fenster).diagramm();
        const std::size_t reihen = fenster.stand().reihen.size();
        QCOMPARE(diagramm.kurve(reihen)->name(), QStringLiteral("Klasse: 24 Würfe"));
        QCOMPARE(diagramm.kurve(reihen)->points().size(), 4);
        QCOMPARE(diagramm.kurve(reihen)->points().last().y(), 50.0);
        QCOMPARE(diagramm.theorie(reihen)->name(), QStringLiteral("Klasse: Theorie 49,14 %"));
        QCOMPARE(diagramm.kurve(0)->name(), QStringLiteral("Reihe 1: 24 Würfe"));

        const QString klassenzeile = QStringLiteral("Klasse;24;;4;2;50,0000;49,1404;0,0000;99,1330;0,03;Würfelpaar");
        const QString csv = einstellungsordner.filePath(QStringLiteral("verlauf.csv"));
        QCOMPARE(verlauf(fenster).speichere(Ausfuhrformat::Csv, csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.filter(QRegularExpression(QStringLiteral("^Klasse;"))).size(), 4);
        // The class's rows end the table, the moment beneath it.
        QCOMPARE(zeilen.at(zeilen.size() - 2), klassenzeile);
        QVERIFY(zeilen.last().startsWith(QStringLiteral("Stand;")));
        QVERIFY(zeilen.at(1).startsWith(QStringLiteral("1;24;0;")));
        verlauf(fenster).kopiere();
        const QStringList kopiert = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(kopiert.size(), static_cast<qsizetype>(reihen) + 2);
        QCOMPARE(kopiert.last(), QString(klassenzeile).replace(u';', u'\t'));
        QVERIFY2(verlauf(fenster).blattinhalt().beschriftung.contains(klassenstand),
                 qPrintable(verlauf(fenster).blattinhalt().beschriftung.join(u'\n')));
    }

    // A presentation shows the class's result beneath the chart as a series' readout.
    void praesentationZeigtDieKlasse()
    {
        Laborfenster fenster;
        fenster.show();
        auto* klasse = qobject_cast<Klassenansicht*>(fenster.ansicht(QStringLiteral("klasse")));
        for (const bool treffer : {true, false, false, true}) klasse->rufe(treffer);
        fenster.setzePraesentation(true);
        const std::vector<Reihenanzeige*> anzeigen = fenster.praesentation().anzeigen();
        QCOMPARE(anzeigen.size(), 3u);  // the two series switched on, then the class
        QCOMPARE(anzeigen.back()->accessibleName(), QStringLiteral("Klasse · 24 Würfe: 2 von 4 Versuchen, 50,00 %"));
        // In the series' letters, its counts as small as theirs.
        QCOMPARE(anzeigen.back()->zahlenschrift(), anzeigen.front()->zahlenschrift());
        QCOMPARE(anzeigen.back()->text().section(u'>', 0, 0), anzeigen.front()->text().section(u'>', 0, 0));
        fenster.setzePraesentation(false);
    }

    // Among many runs of a group's trials and throws, the group's share is marked on its bar.
    void laeufeZeigenDieGruppen()
    {
        Laborfenster fenster;
        const QString getippt = einstellungsordner.filePath(QStringLiteral("gruppen.csv"));
        schreibeDatei(getippt, "Gruppe;Versuchsart;Würfe;Versuche;Treffer\nA;Würfelpaar;24;100;47\n"
                               "B;Würfelpaar;24;50;20\nC;ein Würfel;24;100;60\n");
        QCOMPARE(qobject_cast<Klassenansicht*>(fenster.ansicht(QStringLiteral("klasse")))->lade(getippt), QString());
        fenster.zeigeAnsicht(QStringLiteral("laeufe"));
        auto& laeufe = *qobject_cast<Laeufeansicht*>(fenster.ansicht(QStringLiteral("laeufe")));
        teil<QPushButton>(laeufe, QStringLiteral("wuerfeln"))->click();
        const QScatterSeries* gruppen = laeufe.diagramm().gruppen();
        QTRY_VERIFY_WITH_TIMEOUT(gruppen->count() == 1, 60'000);
        QCOMPARE(gruppen->at(0).x(), 47.0);
        QCOMPARE(gruppen->name(), QStringLiteral("Gruppen der Klasse"));
    }

    // Killed right after an entry, the process has lost nothing of it.
    void absturzNachEinemEintrag()
    {
        if (ohneKindprozesse) QSKIP("ThreadSanitizer's runtime fails in a forked child");
        std::vector<std::string> umgebung = eigeneUmgebung();
        umgebung.emplace_back("QT_QPA_PLATFORM=offscreen");
        bool gesehen = false;
        const Programmlauf lauf = fuehreAufDemTerminalAus(
            {WUERFEL_KLASSENZURUF, {"TTNT"}, umgebung}, 80, [&](pid_t kind, const std::string& ausgabe) {
                if (!gesehen && ausgabe.find("gerufen") != std::string::npos) {
                    gesehen = true;
                    kill(kind, SIGKILL);
                }
            });
        QCOMPARE(lauf.signal, SIGKILL);
        const Klassenansicht danach;
        QCOMPARE(danach.bogen().zurufe().size(), 4u);
        QCOMPARE(paar24(danach).treffer, 3);
    }
};

QTEST_MAIN(LaborKlasseTest)
#include "labor_klasse_test.moc"
