// SPDX-License-Identifier: MIT

// The lab's window, driven through its real widgets: runs checked against
// wuerfel-sim, drawn while they run, pause and reset, the goal, single steps
// and single trials, the lesson remembered between starts (and read from an
// older version's settings), the presentation on screens of every size, the
// keyboard, and each view shown whole at 1024 × 768.

#include "labor_hilfen.h"

#include <QCategoryAxis>
#include <QContextMenuEvent>

#include <algorithm>

class LaborfensterTest : public Laborpruefung {
    Q_OBJECT

private slots:
    // In English, every text the lab asked for while the tests ran had its
    // translation; the check sees one missing.
    void initTestCase()
    {
        if (!sprache().englisch()) return;
        QCOMPARE(QCoreApplication::translate("Laborfenster", "Würfellabor"), QStringLiteral("Dice lab"));
        QCOMPARE(QCoreApplication::translate("Laborfenster", "kein Text des Labors"),
                 QStringLiteral("kein Text des Labors"));
        QCOMPARE(luecken().nimm(), QStringList{QStringLiteral("Laborfenster: kein Text des Labors")});
    }
    void cleanupTestCase()
    {
        const QStringList fehlend = luecken().nimm();
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(u'\n')));
    }

    void reihenWieWuerfelSim_data()
    {
        QTest::addColumn<bool>("gleich");
        QTest::newRow("unabhängig") << false;
        QTest::newRow("gleiche Zufallsfolge") << true;
    }

    // The series the window starts, and the figures beside the chart, are wuerfel-sim's.
    void reihenWieWuerfelSim()
    {
        if (ohneKindprozesse) QSKIP("starts wuerfel-sim");
        QFETCH(bool, gleich);
        Laborfenster fenster;
        fenster.show();
        teil<QCheckBox>(fenster, QStringLiteral("gleicheFolge"))->setChecked(gleich);
        laufeBisMindestens(fenster, 300'000);
        const auto reihen = fenster.stand().reihen;

        QCOMPARE(reihen.size(), std::size_t{2});
        QCOMPARE(reihen[0].wuerfe(), 24);
        QCOMPARE(reihen[1].wuerfe(), 25);
        QCOMPARE(reihen[0].start(), 0u);
        QCOMPARE(reihen[1].start(), gleich ? 0u : Anfangsstart(1));
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            QCOMPARE(trefferVonWuerfelSim(reihen[i].wuerfe(), reihen[i].start(), stand.versuche), stand.treffer);
            // The window draws the last state within a frame.
            const auto* ergebnis = teil<QLabel>(fenster, QStringLiteral("ergebnis%1").arg(i + 1));
            QTRY_VERIFY2_WITH_TIMEOUT(
                ergebnis->text().contains(Ganzzahl(stand.versuche) + QStringLiteral(" Versuche<br>") +
                                          Ganzzahl(stand.treffer) + QStringLiteral(" Treffer, Anteil\u00a0")),
                qPrintable(ergebnis->text()), 10'000);
            QVERIFY(ergebnis->text().contains(QStringLiteral(" σ")));
        }
    }

    // While a run goes on, the window keeps drawing what the run brings, not only its first state.
    // The run has no goal, so that it goes on for as many frames as the test
    // waits: at full speed it reaches the period's end within a few frames.
    void zeichnetImLauf()
    {
        Laborfenster fenster;
        fenster.show();
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findData(qlonglong{0}));
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
        const auto* ergebnis = teil<QLabel>(fenster, QStringLiteral("ergebnis1"));
        std::set<QString> gezeigt;
        const auto neueBilder = [&] {
            gezeigt.insert(ergebnis->text());
            return gezeigt.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(neueBilder() >= 5, 60'000);
        QVERIFY(fenster.stand().laeuft);
    }

    void weiterUndPause()
    {
        Laborfenster fenster;
        fenster.show();
        laufeBisMindestens(fenster, 1000);
        const std::int64_t vorher = wenigsteVersuche(fenster);
        auto* pause = teil<QPushButton>(fenster, QStringLiteral("pause"));
        QCOMPARE(pause->text(), QStringLiteral("&Weiter"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("&Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) > vorher, 60'000);
    }

    // The chart keeps the series' own few hundred points, not one per portion,
    // and a band this narrow narrows the y-axis around the theory by itself.
    void diagrammNachDemLauf()
    {
        Laborfenster fenster;
        fenster.show();
        laufeBisMindestens(fenster, 300'000);
        fenster.zeichne();
        const auto reihen = fenster.stand().reihen;
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            QCOMPARE(verlauf(fenster).diagramm().kurve(i)->count(), static_cast<int>(reihen[i].punkte().size()));
            QVERIFY(reihen[i].punkte().size() < 400);
        }
        QVERIFY(verlauf(fenster).diagramm().istEng());
        QCOMPARE(verlauf(fenster).diagramm().yAchse()->min(), 45.0);
        QCOMPARE(verlauf(fenster).diagramm().yAchse()->max(), 55.0);
    }

    void zuruecksetzenImFenster()
    {
        Laborfenster fenster;
        fenster.show();
        laufeBisMindestens(fenster, 300'000);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("zuruecksetzen")), Qt::LeftButton);
        QVERIFY(fenster.stand().reihen.empty());
        QVERIFY(teil<QPushButton>(fenster, QStringLiteral("start"))->isEnabled());
        QVERIFY(!teil<QPushButton>(fenster, QStringLiteral("pause"))->isEnabled());
        QVERIFY(teil<QLineEdit>(fenster, QStringLiteral("start1"))->isEnabled());
        QVERIFY(!verlauf(fenster).diagramm().istEng());
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("ergebnis1"))
                    ->text()
                    .endsWith(QStringLiteral("</span> Theorie 49,14 %")));
    }

    // F11 and the bar's button make the view in front fill the screen, Esc or
    // F11 give the window back as it was, and a presentation is not
    // remembered. Within it the space bar starts, pauses and goes on, F10
    // steps, Ctrl+Tab turns to the next view, F9 throws there and the space
    // bar starts the many runs; each series' share stands large beneath.
    void praesentation()
    {
        auto fenster = std::make_unique<Laborfenster>();
        if (fenster->minimumSizeHint().width() > fenster->screen()->availableGeometry().width()) {
            QSKIP("ein Bildschirm schmaler als das Fenster");
        }
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        const QSize vorher = fenster->size();
        QWidget* spalte = fenster->findChild<Reihenspalte*>();
        const auto imVollbild = [&] {
            return fenster->istPraesentation() && fenster->windowState().testFlag(Qt::WindowFullScreen) &&
                   !spalte->isVisible() && fenster->size() == fenster->screen()->geometry().size();
        };
        const auto imFenster = [&] {
            return !fenster->istPraesentation() && !fenster->windowState().testFlag(Qt::WindowFullScreen) &&
                   spalte->isVisible() && fenster->size() == vorher;
        };
        for (const Qt::Key schluss : {Qt::Key_Escape, Qt::Key_F11}) {
            QTest::keyClick(fenster.get(), Qt::Key_F11);
            QTRY_VERIFY(imVollbild());
            QTest::keyClick(fenster.get(), schluss);
            QTRY_VERIFY(imFenster());
        }
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("praesentation")), Qt::LeftButton);
        QTRY_VERIFY(imVollbild());
        // Ctrl+T hides the theory before the class, and shows it again.
        auto* verborgen = teil<QCheckBox>(*fenster, QStringLiteral("theorieVerborgen"));
        for (const bool an : {true, false}) {
            QTest::keyClick(fenster.get(), Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(verborgen->isChecked(), an);
        }

        const QSignalSpy angehalten(&fenster->lauf(), &Laborlauf::angehalten);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(fenster->stand().laeuft, 10'000);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        const std::int64_t versuche = wenigsteVersuche(*fenster);
        QTest::keyClick(fenster.get(), Qt::Key_F10);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 2, 60'000);
        QCOMPARE(wenigsteVersuche(*fenster), versuche + 1);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(fenster->stand().laeuft, 10'000);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 3, 60'000);
        fenster->zeichne();
        const std::vector<Anteilsverlauf> reihen = fenster->stand().reihen;
        const std::vector<Reihenanzeige*> anzeigen = fenster->praesentation().anzeigen();
        QCOMPARE(anzeigen.size(), reihen.size());
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            QCOMPARE(anzeigen[i]->accessibleName(),
                     QStringLiteral("Reihe %1 · %2 Würfe: ").arg(i + 1).arg(reihen[i].wuerfe()) +
                         TrefferVonVersuchen(stand.treffer, stand.versuche) + QStringLiteral(", ") +
                         Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche)));
        }
        Anteilsverlauf eine(24, 0);
        wuerfel::Rechenfaeden einFaden(1);
        eine.rechne(1, einFaden);
        QCOMPARE(Anzeigetext(0, 24, &eine), QStringLiteral("Reihe 1 · 24 Würfe: %1 von 1 Versuch, %2")
                                                .arg(eine.stand().treffer)
                                                .arg(Prozent(static_cast<double>(eine.stand().treffer))));
        QCOMPARE(Anzeigetext(2, 1, nullptr), QStringLiteral("Reihe 3 · 1 Wurf: –"));
        QCOMPARE(Anzeigetext(2, 1, nullptr, true), QStringLiteral("Reihe 3 · 1 Wurf: noch kein Versuch"));

        QTest::keyClick(fenster.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(fenster->vorn(), QStringLiteral("versuche"));
        QTest::keyClick(fenster.get(), Qt::Key_F9);
        QCOMPARE(fenster->findChild<Versuchsansicht*>()->wuerfelbild().gezeigt(), 1);
        QTest::keyClick(fenster.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(fenster->vorn(), QStringLiteral("laeufe"));
        Laeuferechner& laeufe = fenster->findChild<Laeufeansicht*>()->rechner();
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QVERIFY(laeufe.laeuft());
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QVERIFY(!laeufe.laeuft());
        QVERIFY(!fenster->stand().laeuft);

        // Closed in a presentation, the lab opens again as its window was.
        QVERIFY(fenster->close());
        fenster = std::make_unique<Laborfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        spalte = fenster->findChild<Reihenspalte*>();
        QTRY_VERIFY(imFenster());
        fenster.reset();
        vergiss();
    }

    void praesentationsmasse_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::addColumn<bool>("zweiWetten");
        const QList<QScreen*> bildschirme = QGuiApplication::screens();
        for (int i = 0; i < bildschirme.size(); ++i) {
            QTest::addRow("%s, vier Reihen", qPrintable(bildschirme[i]->name())) << i << false;
            QTest::addRow("%s, Zwei Wetten", qPrintable(bildschirme[i]->name())) << i << true;
        }
    }

    // On every screen from 1024 × 768 to 3840 × 2160, at any scale, each view
    // of a presentation of four series, or of the two bets, is read from the
    // back of a classroom, before the first trial and after the run, the many
    // runs' figures and the right-click menu too: large readouts, labels,
    // legend and lines, a wide plot, nothing cut or covered.
    void praesentationsmasse()
    {
        QFETCH(int, bildschirm);
        QFETCH(bool, zweiWetten);
        QScreen* schirm = QGuiApplication::screens().at(bildschirm);
        const QSize punkte = schirm->geometry().size() * schirm->devicePixelRatio();
        if (punkte.width() < 1024 || punkte.height() < 768 || punkte.width() > 3840 || punkte.height() > 2160) {
            QSKIP("kein Bildschirm von 1024 × 768 bis 3840 × 2160");
        }
        Laborfenster fenster;
        if (zweiWetten) {
            QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("zweiWetten")), Qt::LeftButton);
        } else {
            for (int reihe = 2; reihe <= Reihenspalte::hoechstensReihen; ++reihe)
                teil<QGroupBox>(fenster, QStringLiteral("reihe%1").arg(reihe))->setChecked(true);
        }
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findData(qlonglong{10'000}));
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        fenster.setScreen(schirm);
        fenster.move(schirm->availableGeometry().topLeft());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.setzePraesentation(true);
        QCOMPARE(fenster.screen(), schirm);
        const double hoehe = schirm->geometry().height();
        // The theory's plot half the screen's height, the running shares' 40 %, at the scale and letters of the screen
        // as it comes; with larger letters or a scale it is not (yet).
        const bool halbHoch = schirm->devicePixelRatio() == 1 && qEnvironmentVariableIsEmpty("QT_FONT_DPI");
        // The smallest text's digits of each view, as a share of the screen's height.
        std::map<QString, double> kleinste;
        const auto pruefeJedeAnsicht = [&](const QString& wann) {
            for (const Ansichtsart& art : Ansichten()) {
                fenster.zeigeAnsicht(art.name);
                Laboransicht* ansicht = fenster.ansicht(art.name);
                QTRY_VERIFY2_WITH_TIMEOUT(
                    praesentationsmaengel(fenster, *ansicht, schirm->geometry().size(), halbHoch).isEmpty(),
                    qPrintable(wann + u' ' + art.titel + u'\n' +
                               praesentationsmaengel(fenster, *ansicht, schirm->geometry().size(), halbHoch)),
                    10'000);
                kleinste[wann + u' ' + art.titel] = kleinsteZiffern(fenster, *ansicht) / hoehe;
            }
        };
        pruefeJedeAnsicht(QStringLiteral("vor dem ersten Versuch:"));
        if (QTest::currentTestFailed()) return;

        // The right-click menu in the presentation's letters, whole on the screen.
        QFont menueschrift;
        QRect menuerahmen;
        QTimer::singleShot(0, &fenster, [&] {
            if (QWidget* menue = QApplication::activePopupWidget()) {
                menueschrift = menue->font();
                menuerahmen = menue->geometry();
                menue->close();
            }
        });
        const QPoint mitte = fenster.rect().center();
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, mitte, fenster.mapToGlobal(mitte));
        QApplication::sendEvent(&fenster, &rechtsklick);
        QVERIFY2(Ziffernhoehe(menueschrift) >= 0.03 * hoehe, qPrintable(QString::number(Ziffernhoehe(menueschrift))));
        QVERIFY(schirm->geometry().contains(menuerahmen));
        kleinste[QStringLiteral("Kontextmenü")] = Ziffernhoehe(menueschrift) / hoehe;

        fenster.setzePraesentation(false);
        fenster.zeigeAnsicht(QStringLiteral("verlauf"));
        const QSignalSpy erreicht(&fenster.lauf(), &Laborlauf::zielErreicht);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 60'000);
        fenster.setzePraesentation(true);
        // The many runs with their figures: "29 von 30 Läufen …", mean and spread.
        fenster.zeigeAnsicht(QStringLiteral("laeufe"));
        Laeuferechner& laeufe = fenster.findChild<Laeufeansicht*>()->rechner();
        teil<QPushButton>(fenster, QStringLiteral("wuerfeln"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!laeufe.laeuft() && laeufe.bild()->laeufe == laeufe.bild()->geplant, 60'000);
        QTRY_VERIFY(fenster.findChild<Laeufediagramm*>()->chart()->title().contains(QStringLiteral("σ")));
        pruefeJedeAnsicht(QStringLiteral("nach dem Lauf:"));
        if (QTest::currentTestFailed()) return;
        // Short runs: their shares' axis has labels enough, and none of them in the figures above.
        teil<QSpinBox>(fenster, QStringLiteral("versucheJeLauf"))->setValue(25);
        teil<QPushButton>(fenster, QStringLiteral("wuerfeln"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!laeufe.laeuft() && laeufe.bild()->versucheJeLauf == 25 &&
                                     laeufe.bild()->laeufe == laeufe.bild()->geplant,
                                 60'000);
        QTRY_VERIFY(fenster.findChild<Laeufediagramm*>()->chart()->title().contains(QStringLiteral("σ")));
        QTRY_VERIFY2(
            praesentationsmaengel(fenster, *fenster.ansicht(QStringLiteral("laeufe")), schirm->geometry().size())
                .isEmpty(),
            qPrintable(
                praesentationsmaengel(fenster, *fenster.ansicht(QStringLiteral("laeufe")), schirm->geometry().size())));
        auto* anteile =
            qobject_cast<QCategoryAxis*>(fenster.findChild<Laeufediagramm*>()->chart()->axes(Qt::Horizontal).front());
        QVERIFY2(anteile->count() >= 3, qPrintable(anteile->categoriesLabels().join(u' ')));

        // What a teacher reads off: the readouts' digits, the smallest text's, the plot's share of the screen.
        fenster.zeigeAnsicht(QStringLiteral("verlauf"));
        fenster.zeichne();
        qInfo("%d × %d: Ziffern der Anzeigen %.0f px (%.1f %%), der Achsen %.0f px (%.1f %%), Diagramm %.0f %% der "
              "Breite",
              punkte.width(), punkte.height(), Ziffernhoehe(fenster.praesentation().anzeigen().front()->font()),
              100 * Ziffernhoehe(fenster.praesentation().anzeigen().front()->font()) / hoehe,
              Ziffernhoehe(verlauf(fenster).diagramm().xAchse()->labelsFont()),
              100 * Ziffernhoehe(verlauf(fenster).diagramm().xAchse()->labelsFont()) / hoehe,
              100 * verlauf(fenster).diagramm().chart()->plotArea().width() / schirm->geometry().width());
        for (const auto& [wo, anteil] : kleinste) qInfo("  kleinste Ziffern %s: %.2f %%", qPrintable(wo), 100 * anteil);
        fenster.zeigeAnsicht(QStringLiteral("theorie"));
        QTRY_VERIFY(praesentationsmaengel(fenster, *fenster.ansicht(QStringLiteral("theorie")),
                                          schirm->geometry().size(), halbHoch)
                        .isEmpty());
        qInfo("  Theorie: Diagramm %.0f %% der Höhe",
              100 * fenster.findChild<Theorieansicht*>()->diagramm().chart()->plotArea().height() / hoehe);
        fenster.zeigeAnsicht(QStringLiteral("verlauf"));
        QTRY_VERIFY(praesentationsmaengel(fenster, verlauf(fenster), schirm->geometry().size(), halbHoch).isEmpty());
        // Each readout draws its series' line: the legend names only the theory and the band.
        QCOMPARE(verlauf(fenster).legende()->texte().size(), 2);
        qInfo("  Verlauf: Diagramm %.0f %% der Höhe",
              100 * verlauf(fenster).diagramm().chart()->plotArea().height() / hoehe);
        fenster.setzePraesentation(false);
        QTRY_VERIFY(!fenster.windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(fenster.findChild<Reihenspalte*>()->isVisible());
        QCOMPARE(verlauf(fenster).diagramm().kurve(0)->pen().widthF(), 3.0);
        vergiss();
    }

    void anhaltenBei_data()
    {
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<std::int64_t>("ziel");
        QTest::newRow("10") << QStringLiteral("10 Versuchen") << std::int64_t{10};
        QTest::newRow("10.000") << QStringLiteral("10.000 Versuchen") << std::int64_t{10'000};
    }

    // A goal chosen in the bar stops every series at exactly that many trials,
    // even as fast as the machine goes; only a further goal lets it go on.
    void anhaltenBei()
    {
        QFETCH(QString, wahl);
        QFETCH(std::int64_t, ziel);
        Laborfenster fenster;
        fenster.show();
        auto* ziele = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        // At first the lesson stops before the generator's period ends.
        QCOMPARE(ziele->currentText(), QStringLiteral("Ende der Periode"));
        QStringList texte;
        for (int i = 0; i < ziele->count(); ++i) texte << ziele->itemText(i);
        QCOMPARE(texte.join(u'|'), QStringLiteral("10 Versuchen|100 Versuchen|1.000 Versuchen|10.000 Versuchen|"
                                                  "1 Mio. Versuchen|100 Mio. Versuchen|Ende der Periode|"
                                                  "1 Mrd. Versuchen|offen"));
        ziele->setCurrentIndex(ziele->findText(wahl));
        const QSignalSpy erreicht(&fenster.lauf(), &Laborlauf::zielErreicht);
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 60'000);
        for (const Anteilsverlauf& reihe : fenster.stand().reihen) {
            QCOMPARE(reihe.stand().versuche, ziel);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("ergebnis1"))
                    ->text()
                    .contains(Ganzzahl(ziel) + QStringLiteral(" Versuche<br>")));
        QCOMPARE(teil<QLabel>(fenster, QStringLiteral("hinweis"))->text(),
                 QStringLiteral("Angehalten bei ") + wahl + QStringLiteral(" je Reihe."));
        auto* weiter = teil<QPushButton>(fenster, QStringLiteral("pause"));
        QVERIFY(!weiter->isEnabled());
        QVERIFY(!teil<QPushButton>(fenster, QStringLiteral("einzelschritt"))->isEnabled());

        ziele->setCurrentIndex(ziele->findText(QStringLiteral("offen")));
        QVERIFY(weiter->isEnabled());
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("hinweis"))->text().isEmpty());
        QTest::mouseClick(weiter, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) > ziel, 60'000);
    }

    void wuerfelspalten_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("vortrag");
        QTest::newRow("Präsentation") << 0 << true;
        for (const int breite : {1024, 1200, 1600}) QTest::addRow("Fenster %d", breite) << breite << false;
    }

    // A trial shown throw by throw keeps its dice's columns from its first
    // throw to its last, in a presentation and in a window of any width,
    // whatever the line beneath says meanwhile.
    void wuerfelspalten()
    {
        QFETCH(int, breite);
        QFETCH(bool, vortrag);
        Laborfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        if (breite > 0) fenster.resize(breite, fenster.height());
        fenster.setzePraesentation(vortrag);
        fenster.zeigeAnsicht(QStringLiteral("versuche"));
        Wuerfelbild& bild = fenster.findChild<Versuchsansicht*>()->wuerfelbild();
        std::map<std::int64_t, std::set<int>> spalten;
        // Up to trial 6, the first hit of series 1: its 13th throw.
        while (bild.versuch().nummer < 6 || bild.gezeigt() < static_cast<int>(bild.versuch().wuerfe.size())) {
            QTest::keyClick(&fenster, Qt::Key_F9);
            QApplication::processEvents();
            bild.grab();
            spalten[bild.versuch().nummer].insert(bild.spalten());
        }
        for (const auto& [versuch, zahlen] : spalten) {
            QVERIFY2(zahlen.size() == 1,
                     qPrintable(
                         QStringLiteral("Versuch %1: %2 verschiedene Spaltenzahlen").arg(versuch).arg(zahlen.size())));
        }
        fenster.setzePraesentation(false);
        vergiss();
    }

    // "Einzelschritt" runs exactly one trial of each series, by its button and
    // by F10, before a run as within one; "Nächster Wurf" (F9) shows the
    // next trial throw by throw, and its last throw counts it, that trial and
    // no other. The view shows each series' last trials as the core throws
    // them, throw by throw, from the series' start.
    void einzelneVersuche()
    {
        Laborfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        fenster.zeigeAnsicht(QStringLiteral("versuche"));
        auto* ansicht = fenster.findChild<Versuchsansicht*>();
        QVERIFY(ansicht->isVisible());
        const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
        const auto jedeReiheBei = [&](std::int64_t versuche) {
            const Laborstand& stand = fenster.stand();
            return !stand.laeuft && stand.reihen.size() == 2 &&
                   std::all_of(stand.reihen.begin(), stand.reihen.end(),
                               [&](const Anteilsverlauf& reihe) { return reihe.stand().versuche == versuche; });
        };

        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        QVERIFY(jedeReiheBei(1));
        QTest::keyClick(&fenster, Qt::Key_F10);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 2, 60'000);
        QVERIFY(jedeReiheBei(2));

        // The sixth trial of 24 throws from the start is the first hit, at its 13th throw.
        Wuerfelbild& bild = ansicht->wuerfelbild();
        const auto* ergebnis = teil<QLabel>(fenster, QStringLiteral("versuchsergebnis"));
        for (int versuch = 3; versuch <= 6; ++versuch) {
            int wuerfe = 0;
            do {
                QTest::keyClick(&fenster, Qt::Key_F9);
                ++wuerfe;
                QCOMPARE(bild.gezeigt(), wuerfe);
                QCOMPARE(bild.versuch().nummer, versuch);
                // Until its last throw the line says how far the trial has come, of the 24 it may take.
                if (wuerfe < static_cast<int>(bild.versuch().wuerfe.size())) {
                    QCOMPARE(ergebnis->text(),
                             QStringLiteral("Versuch %1: Wurf %2 von höchstens 24").arg(versuch).arg(wuerfe));
                }
            } while (wuerfe < static_cast<int>(bild.versuch().wuerfe.size()));
            QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), versuch, 60'000);
            QVERIFY(jedeReiheBei(versuch));
            QCOMPARE(wuerfe, versuch < 6 ? 24 : 13);
        }
        QVERIFY(bild.versuch().treffer);
        QCOMPARE(ergebnis->text(), QStringLiteral("Versuch 6: Treffer nach 13 Würfen"));

        // Then further on, and every series' last trials against the core's.
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) >= 50, 60'000);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 7, 60'000);
        auto* reihen = teil<QComboBox>(fenster, QStringLiteral("gezeigteReihe"));
        auto* tabelle = teil<QTableWidget>(fenster, QStringLiteral("letzteVersuche"));
        const std::vector<Anteilsverlauf> stand = fenster.stand().reihen;
        for (std::size_t i = 0; i < stand.size(); ++i) {
            reihen->setCurrentIndex(static_cast<int>(i));
            emit reihen->activated(static_cast<int>(i));
            const std::int64_t versuche = stand[i].stand().versuche;
            std::vector<wuerfel::Einzelversuch> vomKern;
            wuerfel::Zufallsquelle quelle{stand[i].start()};
            for (std::int64_t n = 1; n <= versuche; ++n) {
                vomKern.push_back(wuerfel::VersuchMitWuerfen(quelle, stand[i].wuerfe()));
                vomKern.back().nummer = n;
            }
            QCOMPARE(tabelle->rowCount(), 20);
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                const wuerfel::Einzelversuch& erwartet = vomKern[vomKern.size() - 1 - static_cast<std::size_t>(zeile)];
                QCOMPARE(tabelle->item(zeile, 0)->text(), Ganzzahl(erwartet.nummer));
                QCOMPARE(tabelle->item(zeile, 1)->text(), QString::number(erwartet.wuerfe.size()));
                QCOMPARE(tabelle->item(zeile, 2)->text(),
                         erwartet.treffer ? QStringLiteral("ja") : QStringLiteral("nein"));
                tabelle->selectRow(zeile);
                QCOMPARE(bild.versuch().nummer, erwartet.nummer);
                QCOMPARE(bild.versuch().wuerfe, erwartet.wuerfe);
                QCOMPARE(bild.accessibleDescription(), QString::fromStdString(wuerfel::Wurftext(erwartet)));
            }
        }
    }

    // The lesson a teacher prepared comes back at the next start, and a reset keeps it.
    void lektionGemerkt()
    {
        auto fenster = std::make_unique<Laborfenster>();
        fenster->show();
        teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->setChecked(true);
        teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->findChild<QSpinBox*>()->setValue(30);
        teil<QLineEdit>(*fenster, QStringLiteral("start1"))->setText(QStringLiteral("17"));
        teil<QLineEdit>(*fenster, QStringLiteral("start2"))->setText(QStringLiteral("777"));
        // Shared and unshared again, a series has its own start value back.
        auto* gleich = teil<QCheckBox>(*fenster, QStringLiteral("gleicheFolge"));
        gleich->setChecked(true);
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("17"));
        gleich->setChecked(false);
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("777"));
        gleich->setChecked(true);
        teil<QSlider>(*fenster, QStringLiteral("tempo"))->setValue(5);
        auto* ziel = teil<QComboBox>(*fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("1.000 Versuchen")));
        fenster->zeigeAnsicht(QStringLiteral("laeufe"));
        teil<QSpinBox>(*fenster, QStringLiteral("laeufe"))->setValue(12);
        teil<QSpinBox>(*fenster, QStringLiteral("versucheJeLauf"))->setValue(250);
        auto* laeufeReihe = teil<QComboBox>(*fenster, QStringLiteral("laeufeReihe"));
        laeufeReihe->setCurrentIndex(laeufeReihe->findData(1));
        // The two bets, the theory hidden, one die's curve in the theory view.
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("zweiWetten")), Qt::LeftButton);
        QCOMPARE(fenster->findChild<Reihenspalte*>()->wahl().front(),
                 (Reihenwahl{4, 17, wuerfel::Versuchsart::EinWuerfel}));
        // The two bets switch series 3 off; on again, it has its 30 throws.
        teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->setChecked(true);
        teil<QCheckBox>(*fenster, QStringLiteral("theorieVerborgen"))->setChecked(true);
        fenster->findChild<QAction*>(QStringLiteral("einWuerfelZeigen"))->setChecked(true);
        // A size of its own, within the screen, which keeps a window on it.
        fenster->resize(fenster->screen()->availableGeometry().size() * 0.9);
        const QSize groesse = fenster->size();
        QVERIFY(fenster->close());

        fenster = std::make_unique<Laborfenster>();
        fenster->show();
        const auto pruefe = [&] {
            QVERIFY(teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->isChecked());
            QVERIFY(!teil<QGroupBox>(*fenster, QStringLiteral("reihe4"))->isChecked());
            QCOMPARE(teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->findChild<QSpinBox*>()->value(), 30);
            QVERIFY(teil<QCheckBox>(*fenster, QStringLiteral("gleicheFolge"))->isChecked());
            QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("17"));
            QCOMPARE(teil<QSlider>(*fenster, QStringLiteral("tempo"))->value(), 5);
            QCOMPARE(teil<QComboBox>(*fenster, QStringLiteral("ziel"))->currentText(),
                     QStringLiteral("1.000 Versuchen"));
            QCOMPARE(fenster->stand().ziel, 1000);
            QCOMPARE(fenster->vorn(), QStringLiteral("laeufe"));
            QCOMPARE(teil<QSpinBox>(*fenster, QStringLiteral("laeufe"))->value(), 12);
            QCOMPARE(teil<QSpinBox>(*fenster, QStringLiteral("versucheJeLauf"))->value(), 250);
            QCOMPARE(teil<QComboBox>(*fenster, QStringLiteral("laeufeReihe"))->currentData().toInt(), 1);
            const std::vector<Reihenwahl> wahl = fenster->findChild<Reihenspalte*>()->wahl();
            QCOMPARE(wahl.at(0).art, wuerfel::Versuchsart::EinWuerfel);
            QCOMPARE(wahl.at(0).wuerfe, 4);
            QCOMPARE(wahl.at(1), (Reihenwahl{24, 17, wuerfel::Versuchsart::Wuerfelpaar}));
            QVERIFY(teil<QCheckBox>(*fenster, QStringLiteral("theorieVerborgen"))->isChecked());
            QVERIFY(fenster->findChild<QAction*>(QStringLiteral("einWuerfelZeigen"))->isChecked());
        };
        pruefe();
        QCOMPARE(fenster->size(), groesse);
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(*fenster) == 1, 60'000);
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("zuruecksetzen")), Qt::LeftButton);
        pruefe();
        // The series' own start values outlive the shared sequence and the restart.
        teil<QCheckBox>(*fenster, QStringLiteral("gleicheFolge"))->setChecked(false);
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("777"));
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start3"))->text(), QString::number(Anfangsstart(2)));
        fenster.reset();
        vergiss();
    }

    void aeltereEinstellungen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("vorn");
        QTest::addColumn<std::int64_t>("ziel");
        QTest::addColumn<int>("wuerfe");
        QTest::addColumn<bool>("einWuerfel");  // series 1's kind; a file without one has a pair
        // An older version kept the view in front by its tab's place.
        QTest::newRow("Ansicht als Platz")
            << QByteArray("[ansicht]\nseite=2\n") << "laeufe" << Laborstand::periodenende << 24 << false;
        QTest::newRow("Platz außerhalb") << QByteArray("[ansicht]\nseite=9\n") << "verlauf" << Laborstand::periodenende
                                         << 24 << false;
        QTest::newRow("Ansicht als Name") << QByteArray("[ansicht]\nseite=theorie\n[lauf]\nziel=1000\n") << "theorie"
                                          << std::int64_t{1000} << 24 << false;
        // Values of a form this version cannot read stand for the first ones.
        QTest::newRow("unlesbar") << QByteArray("[ansicht]\nseite=x\n[lauf]\nziel=viel\ntempo=@Invalid()\n"
                                                "[reihe1]\nwuerfe=zwei\n[laeufe]\nanzahl=-5\n")
                                  << "verlauf" << Laborstand::periodenende << 24 << false;
        QTest::newRow("Würfe gelesen") << QByteArray("[reihe1]\nwuerfe=7\n") << "verlauf" << Laborstand::periodenende
                                       << 7 << false;
        QTest::newRow("Art gelesen") << QByteArray("[reihe1]\nwuerfe=4\nart=einWuerfel\n[reihe2]\nart=Dreieck\n")
                                     << "verlauf" << Laborstand::periodenende << 4 << true;
        // "offen" as an older version kept it stays open.
        QTest::newRow("offen") << QByteArray("[lauf]\nziel=0\n") << "verlauf" << std::int64_t{0} << 24 << false;
    }

    // A settings file of an older version, or one edited by hand, opens the
    // lab with what it can read and the first values for the rest.
    void aeltereEinstellungen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, vorn);
        QFETCH(std::int64_t, ziel);
        QFETCH(int, wuerfe);
        QFETCH(bool, einWuerfel);
        QDir(einstellungsordner.path()).mkpath(QStringLiteral("wuerfel"));
        schreibeDatei(einstellungsordner.filePath(QStringLiteral("wuerfel/wuerfellabor.conf")), datei);
        const auto danach = qScopeGuard([] { vergiss(); });
        Laborfenster fenster;
        QCOMPARE(fenster.vorn(), vorn);
        QCOMPARE(fenster.stand().ziel, ziel);
        QCOMPARE(teil<QSpinBox>(fenster, QStringLiteral("wuerfe1"))->value(), wuerfe);
        const std::vector<Reihenwahl> wahl = fenster.findChild<Reihenspalte*>()->wahl();
        QCOMPARE(wahl.at(0).art, einWuerfel ? wuerfel::Versuchsart::EinWuerfel : wuerfel::Versuchsart::Wuerfelpaar);
        QCOMPARE(wahl.at(1).art, wuerfel::Versuchsart::Wuerfelpaar);
        QCOMPARE(teil<QSlider>(fenster, QStringLiteral("tempo"))->value(), 3);
        QCOMPARE(teil<QSpinBox>(fenster, QStringLiteral("laeufe"))->value(), 30);
    }

    void anfangsrahmen_data()
    {
        QTest::addColumn<QRect>("verfuegbar");
        // The room left by a panel, in the logical pixels the window sees: a scale
        // factor of 2 on 1280 × 1024 leaves 640 × 512 of them.
        QTest::newRow("1024 × 768") << QRect(0, 0, 1024, 740);
        QTest::newRow("1280 × 1024, Faktor 2") << QRect(0, 0, 640, 498);
        QTest::newRow("1920 × 1080") << QRect(0, 27, 1920, 1053);
        QTest::newRow("3840 × 2160, Faktor 1,5") << QRect(0, 0, 2560, 1440);
        QTest::newRow("zweiter Bildschirm") << QRect(1920, 0, 1280, 1024);
    }

    // Where nothing is remembered, the window opens centred and whole, frame
    // included, on any screen; and as large as it likes where there is room.
    void anfangsrahmen()
    {
        QFETCH(QRect, verfuegbar);
        const QSize gewuenscht(1000, 700);
        const QRect rahmen = Anfangsrahmen(gewuenscht, verfuegbar);
        QVERIFY(verfuegbar.contains(rahmen.marginsAdded(QMargins(8, 40, 8, 8))));
        QVERIFY(std::abs(rahmen.center().x() - verfuegbar.center().x()) <= 1);
        QVERIFY(rahmen.width() >= std::min(gewuenscht.width(), verfuegbar.width() - 16));
        QVERIFY(rahmen.height() >= std::min(gewuenscht.height(), verfuegbar.height() - 48));
        QVERIFY(rahmen.width() >= verfuegbar.width() * 0.8 - 16);
    }

    // The theory view with both bets and both rules at 1024 × 768, as a run's
    // first trial reaches it: the chart drawn anew as its legend grows, and no
    // text cut.
    void theorieMitAllenKurvenBei1024()
    {
        Laborfenster fenster;
        fenster.setGeometry(Anfangsrahmen(QSize(1000, 700), QRect(0, 0, 1024, 740)));
        fenster.zeigeAnsicht(QStringLiteral("theorie"));
        Laboransicht* theorie = fenster.ansicht(QStringLiteral("theorie"));
        for (QAction* kurve : theorie->findChildren<QAction*>()) kurve->setChecked(true);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("zweiWetten")), Qt::LeftButton);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) == 1, 60'000);
        QTRY_COMPARE(qobject_cast<Theorieansicht*>(theorie)->beobachtung(1)->count(), 1);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        const QStringList maengel = abgeschnitten(fenster, *theorie);
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(u'\n')));
        fenster.close();
        vergiss();
    }

    void normaleAnsichtBei1024_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<int>("reihen");
        QTest::newRow("Stil der Tests") << QString() << Reihenspalte::hoechstensReihen;
        // A style with larger fields, as a desktop may set it: the lesson's
        // two series (four make the column scroll by two lines there).
        QTest::newRow("Adwaita-Dark") << QStringLiteral("Adwaita-Dark") << 2;
    }

    // At 1024 × 768 the normal view fits as it opens: no series' column that
    // scrolls, no control beyond the screen.
    void normaleAnsichtBei1024()
    {
        QFETCH(QString, stil);
        QFETCH(int, reihen);
        const QString vorher = QApplication::style()->name();
        if (!stil.isEmpty()) {
            if (!QStyleFactory::keys().contains(stil, Qt::CaseInsensitive)) QSKIP("Stil nicht installiert");
            QApplication::setStyle(stil);
        }
        const auto zurueck = qScopeGuard([&] { QApplication::setStyle(vorher); });
        Laborfenster fenster;
        for (int reihe = 2; reihe <= Reihenspalte::hoechstensReihen; ++reihe)
            teil<QGroupBox>(fenster, QStringLiteral("reihe%1").arg(reihe))->setChecked(reihe <= reihen);
        const QRect bildschirm(0, 0, 1024, 740);
        fenster.setGeometry(Anfangsrahmen(QSize(1000, 700), bildschirm));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Qt widens a window to its minimum size, past the screen if need be.
        const QSize noetig = fenster.minimumSizeHint();
        QVERIFY2(noetig.width() <= fenster.width() && noetig.height() <= fenster.height() &&
                     bildschirm.contains(fenster.geometry()),
                 qPrintable(QStringLiteral("%1 × %2").arg(noetig.width()).arg(noetig.height())));
        QTRY_COMPARE(fenster.findChild<Reihenspalte*>()->verticalScrollBar()->maximum(), 0);

        // Every view shows its texts whole, the charts' legends beneath them
        // with the mark of the generator's period.
        const Laborlage lage = LageMit(vierReihenEineUeberDiePeriode());
        for (const Ansichtsart& art : Ansichten()) {
            fenster.zeigeAnsicht(art.name);
            Laboransicht* ansicht = fenster.ansicht(art.name);
            ansicht->zeige(lage);
            // The legend's new entries are shown, and laid out, by posted events; the
            // lab's own frames, which would draw its empty run, wait for timers.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            const QStringList maengel = abgeschnitten(fenster, *ansicht);
            QVERIFY2(maengel.isEmpty(), qPrintable(art.titel + u'\n' + maengel.join(u'\n')));
            if (ansicht->legende()) QVERIFY(ansicht->legende()->height() > 0);
        }
        QVERIFY(verlauf(fenster).legende()->texte().contains(
            QString::fromStdString(wuerfel::Wortlaut("ab hier wiederholt sich die Zufallsfolge"))));
        // The check sees an entry of the legend cut short.
        fenster.zeigeAnsicht(QStringLiteral("verlauf"));
        verlauf(fenster).zeige(lage);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        // The entries it had before go later, hidden.
        const QList<QLabel*> eintraege = verlauf(fenster).legende()->findChildren<QLabel*>();
        const auto sichtbar =
            std::find_if(eintraege.begin(), eintraege.end(), [](QLabel* text) { return text->isVisible(); });
        QVERIFY(sichtbar != eintraege.end());
        QLabel* eintrag = *sichtbar;
        eintrag->resize(eintrag->width() / 2, eintrag->height());
        QVERIFY(abgeschnitten(fenster, verlauf(fenster)).contains(QStringLiteral("abgeschnitten: ") + eintrag->text()));
        // The check sees a column that scrolls.
        fenster.resize(fenster.width(), noetig.height());
        QTRY_VERIFY(fenster.findChild<Reihenspalte*>()->verticalScrollBar()->maximum() > 0);
    }

    // The charts stay white under any scheme, their title in their black as their other letters.
    void diagrammtitelInSchwarz()
    {
        Laborfenster fenster;
        for (const Laboransicht* ansicht : fenster.findChildren<Laboransicht*>()) {
            if (const QChart* diagramm = ansicht->legendenquelle()) {
                QCOMPARE(diagramm->titleBrush().color(), Farbe(wuerfel::schwarz));
                QCOMPARE(diagramm->axes().front()->labelsColor(), Farbe(wuerfel::schwarz));
            }
        }
    }

    // The chart names and colours a series as its column does, also where one before it is off.
    void legendeNachSpalte()
    {
        Laborfenster fenster;
        fenster.show();
        teil<QGroupBox>(fenster, QStringLiteral("reihe2"))->setChecked(false);
        teil<QGroupBox>(fenster, QStringLiteral("reihe3"))->setChecked(true);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) == 1, 60'000);
        fenster.zeichne();
        const Anteilsdiagramm& diagramm = verlauf(fenster).diagramm();
        QCOMPARE(diagramm.kurve(1)->name(), QStringLiteral("Reihe 3: 12 Würfe"));
        QCOMPARE(diagramm.kurve(1)->pen().color(), Reihenfarbe(2));
        QCOMPARE(diagramm.kurve(0)->pen().color(), Reihenfarbe(0));
    }

    // A goal of 1.000 trials or fewer draws the trials on a linear axis by
    // itself; the box shows it, and a choice by hand stays.
    void achseZumZiel()
    {
        Laborfenster fenster;
        fenster.show();
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        auto* linear = teil<QCheckBox>(fenster, QStringLiteral("linear"));
        const Anteilsdiagramm& diagramm = verlauf(fenster).diagramm();
        QVERIFY(!diagramm.istLinear() && !linear->isChecked());
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("1.000 Versuchen")));
        QVERIFY(diagramm.istLinear() && linear->isChecked());
        linear->setChecked(false);
        QVERIFY(!diagramm.istLinear());
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("100 Versuchen")));
        QVERIFY(!diagramm.istLinear() && !linear->isChecked());
    }

    // No two controls in sight share a mnemonic, whichever view is in front
    // and however the run stands ("Zwei Wetten" among them), and a presentation shows none; the letter
    // of Weiter goes on after a pause, Ctrl+Q ends the lab.
    void tastenEindeutig()
    {
        Laborfenster fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        for (int reihe = 2; reihe <= Reihenspalte::hoechstensReihen; ++reihe)
            teil<QGroupBox>(fenster, QStringLiteral("reihe%1").arg(reihe))->setChecked(true);
        const auto pruefeJedeAnsicht = [&](const char* lage) {
            for (const Ansichtsart& art : Ansichten()) {
                fenster.zeigeAnsicht(art.name);
                const auto tasten = tastenImFenster(fenster);
                // The check would see a clash: the run's bar alone has a handful of keys.
                // A presentation shows no control, whose letter would be the class's to see.
                if (fenster.istPraesentation()) {
                    QStringList gezeigt;
                    for (const auto& [taste, wo] : tasten) gezeigt << wo;
                    QVERIFY2(tasten.empty(), qPrintable(gezeigt.join(QStringLiteral(", "))));
                } else {
                    QVERIFY(tasten.size() >= 8);
                }
                for (auto erste = tasten.begin(); erste != tasten.end(); erste = tasten.upper_bound(erste->first)) {
                    const auto [von, bis] = tasten.equal_range(erste->first);
                    QStringList woher;
                    for (auto t = von; t != bis; ++t) woher << t->second;
                    QVERIFY2(woher.size() == 1, qPrintable(QStringLiteral("%1, %2: Alt+%3 bei %4")
                                                               .arg(QLatin1String(lage), art.titel)
                                                               .arg(erste->first)
                                                               .arg(woher.join(QStringLiteral(", ")))));
                }
            }
            fenster.zeigeAnsicht(QStringLiteral("verlauf"));
        };
        // The ready choice of the two bets too has its letter.
        QVERIFY(!taste(teil<QPushButton>(fenster, QStringLiteral("zweiWetten"))->text()).isNull());
        pruefeJedeAnsicht("vor dem Lauf");
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        // A button's mnemonic clicks it a moment later, as it shows itself pressed.
        QTest::keyClick(&fenster, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(fenster.stand().laeuft, 10'000);
        pruefeJedeAnsicht("im Lauf");
        const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
        QTest::keyClick(&fenster, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        pruefeJedeAnsicht("in der Pause");
        auto* weiter = teil<QPushButton>(fenster, QStringLiteral("pause"));
        QTest::keySequence(&fenster, QKeySequence::mnemonic(weiter->text()));
        QTRY_VERIFY_WITH_TIMEOUT(fenster.stand().laeuft, 10'000);
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findData(qlonglong{10}));
        QTRY_VERIFY_WITH_TIMEOUT(!weiter->isEnabled(), 60'000);
        pruefeJedeAnsicht("am Ziel");
        fenster.setzePraesentation(true);
        pruefeJedeAnsicht("in der Präsentation");
        fenster.setzePraesentation(false);

        QTest::keyClick(&fenster, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!fenster.isVisible());
        vergiss();
    }

    // Ctrl+Tab and Ctrl+Shift+Tab (which X sends as Ctrl+Shift+Backtab) change
    // the view wherever the focus is, in the window and in a presentation, and
    // the presentation's menu names the keys as they are pressed.
    void ansichtVonUeberall()
    {
        Laborfenster fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        const auto platz = [&] {
            const auto& alle = Ansichten();
            return static_cast<int>(std::find_if(alle.begin(), alle.end(),
                                                 [&](const Ansichtsart& art) { return art.name == fenster.vorn(); }) -
                                    alle.begin());
        };
        const int seiten = static_cast<int>(Ansichten().size());
        const auto blaettere = [&](const QString& wo) {
            QWidget* fokus = QApplication::focusWidget();
            QVERIFY2(fokus != nullptr, qPrintable(wo));
            const int vorher = platz();
            QTest::keyClick(fokus, Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY2(platz() == (vorher + 1) % seiten, qPrintable(wo + u' ' + fokus->objectName()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(platz() == vorher, qPrintable(wo + u' ' + fokus->objectName()));
        };
        // After Alt+S the focus is on Pause.
        QTest::keyClick(&fenster, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), teil<QPushButton>(fenster, QStringLiteral("pause")));
        blaettere(QStringLiteral("Pause"));
        for (const QString& name : {QStringLiteral("wuerfe1"), QStringLiteral("start1"), QStringLiteral("ziel")}) {
            teil<QWidget>(fenster, name)->setFocus();
            blaettere(name);
        }
        fenster.findChild<QTabWidget*>()->tabBar()->setFocus();
        blaettere(QStringLiteral("Reiter"));
        fenster.setzePraesentation(true);
        blaettere(QStringLiteral("Präsentation"));
        // The right-click menu in the presentation's letters.
        QFont menueschrift;
        QTimer::singleShot(0, &fenster, [&] {
            if (QWidget* menue = QApplication::activePopupWidget()) {
                menueschrift = menue->font();
                menue->close();
            }
        });
        QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, QPoint(10, 10), fenster.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&fenster, &rechtsklick);
        QVERIFY2(Ziffernhoehe(menueschrift) >= 0.03 * fenster.screen()->geometry().height(),
                 qPrintable(QString::number(Ziffernhoehe(menueschrift))));
        // "Strg+Umschalt+Tab" in German, never Qt's name of the key X sends, "Rück-Tab".
        QStringList tasten;
        for (const QAction* aktion : fenster.actions()) {
            if (aktion->isEnabled()) tasten << aktion->shortcut().toString(QKeySequence::NativeText);
        }
        QVERIFY2(tasten.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab).toString(QKeySequence::NativeText)),
                 qPrintable(tasten.join(u' ')));
        QVERIFY2(
            !tasten.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab).toString(QKeySequence::NativeText)),
            qPrintable(tasten.join(u' ')));
        fenster.setzePraesentation(false);
        QTest::keyClick(&fenster, Qt::Key_Z, Qt::AltModifier);
        vergiss();
    }

    // F1 opens the handbook from anywhere in the window and in a presentation,
    // in the lab's language, with every key and what it does as the window's
    // actions have them; "Über Würfellabor" in the button's menu shows the
    // version, the home page, the bug tracker and the licence.
    void hilfeUndUeber()
    {
        Laborfenster fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QDialog* handbuch = nullptr;
        for (const bool vortrag : {false, true}) {
            fenster.setzePraesentation(vortrag);
            QVERIFY(QApplication::focusWidget() != nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            handbuch = fenster.findChild<QDialog*>(QStringLiteral("handbuch"));
            QVERIFY(handbuch != nullptr);
            QTRY_VERIFY(handbuch->isVisible());
            handbuch->close();
        }
        fenster.setzePraesentation(false);
        const QString text = teil<QTextBrowser>(*handbuch, QStringLiteral("handbuchtext"))->toPlainText();
        QVERIFY(
            text.startsWith(sprache().englisch() ? QStringLiteral("The dice lab") : QStringLiteral("Das Würfellabor")));
        int tasten = 0;
        for (const QAction* aktion : fenster.actions()) {
            for (const QKeySequence& folge : aktion->shortcuts()) {
                QVERIFY2(text.contains(folge.toString(QKeySequence::NativeText)) && text.contains(aktion->text()),
                         qPrintable(aktion->text()));
                ++tasten;
            }
        }
        QVERIFY(tasten >= 8);
        // Both languages' handbooks say the same: their sections and paragraphs, lists and marks match.
        const auto gliederung = [](const QString& html) {
            QStringList teile;
            for (const char* marke : {"<h2>", "<h3>", "<p>", "<li>", "<b>", "<sup>", "<table"})
                teile << QStringLiteral("%1 %2").arg(QLatin1String(marke)).arg(html.count(QLatin1String(marke)));
            return teile;
        };
        QCOMPARE(gliederung(Handbuchtext(wuerfel::Sprache::Englisch)),
                 gliederung(Handbuchtext(wuerfel::Sprache::Deutsch)));

        QMenu* menue = teil<QPushButton>(fenster, QStringLiteral("hilfe"))->menu();
        QVERIFY(menue != nullptr);
        menue->actions().constLast()->trigger();
        auto* ueber = fenster.findChild<QDialog*>(QStringLiteral("ueber"));
        QVERIFY(ueber != nullptr);
        QTRY_VERIFY(ueber->isVisible());
        const QString kopf = teil<QLabel>(*ueber, QStringLiteral("ueberkopf"))->text();
        for (const char* angabe : {WUERFEL_VERSION, WUERFEL_HEIMAT, WUERFEL_FEHLERMELDUNG, WUERFEL_URHEBER}) {
            QVERIFY2(kopf.contains(QString::fromUtf8(angabe)), angabe);
        }
        QFile lizenz(QStringLiteral(WUERFEL_QUELLEN "/LICENSE"));
        QVERIFY(lizenz.open(QIODevice::ReadOnly));
        QCOMPARE(teil<QPlainTextEdit>(*ueber, QStringLiteral("lizenz"))->toPlainText(),
                 QString::fromUtf8(lizenz.readAll()));
        ueber->close();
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
            // A tab widget hands the keyboard on to its tab bar.
            if (!teilstueck->isVisibleTo(&fenster) || !teilstueck->isEnabled() ||
                !(teilstueck->focusPolicy() & Qt::TabFocus) || teilstueck->focusProxy() != nullptr) {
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
        QAccessibleInterface* diagramm = QAccessible::queryAccessibleInterface(&verlauf(fenster).diagramm());
        QCOMPARE(diagramm->text(QAccessible::Name), QStringLiteral("Diagramm: Anteil der Treffer"));
        QVERIFY2(diagramm->text(QAccessible::Description).contains(QStringLiteral("Reihe 3, 12 Würfe: ")),
                 qPrintable(diagramm->text(QAccessible::Description)));
    }
};

QTEST_MAIN(LaborfensterTest)
#include "labor_test.moc"
