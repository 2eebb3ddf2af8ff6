// SPDX-License-Identifier: MIT

// The lab's views and charts on their own, each handed a frame as the window
// hands it: the chart against the table of cases wuerfel-sim is held against,
// its marks and caption, the single trials' table, the histogram against
// `Laeufe` and by a clock of the test's own, the theory against the core's
// chances, and a series of one throw named "1 Wurf" everywhere.

#include "labor_hilfen.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <utility>

class LaboransichtenTest : public Laborpruefung {
    Q_OBJECT

private slots:
    // The table of the last trials fits its columns to their texts as the trials' numbers
    // grow past the header's width and, after a reset, shrink again.
    void versuchstabelleSpalten()
    {
        Versuchsansicht ansicht;
        ansicht.show();
        QTableWidget& tabelle = ansicht.tabelle();
        const auto passt = [&tabelle] {
            QList<int> breiten;
            for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) breiten << tabelle.columnWidth(spalte);
            tabelle.resizeColumnsToContents();
            for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) {
                if (breiten[spalte] != tabelle.columnWidth(spalte)) return false;
            }
            return true;
        };
        Anteilsverlauf reihe(24, 0);
        wuerfel::Rechenfaeden faeden;
        QList<int> ersteBreiten;
        for (const std::int64_t versuche : {30, 10'000'000, 40}) {
            if (versuche < reihe.stand().versuche) reihe = Anteilsverlauf(24, 0);
            reihe.behalteLetzteVersuche(20);
            while (reihe.stand().versuche < versuche) reihe.rechne(versuche - reihe.stand().versuche, faeden);
            ansicht.zeige(Lage({0}, {{24, 0}}, {reihe}));
            QCOMPARE(tabelle.item(0, 0)->text(), Ganzzahl(versuche));
            QVERIFY(passt());
            if (ersteBreiten.isEmpty()) ersteBreiten << tabelle.columnWidth(0);
            // "10.000.000" is wider than the header "Versuch", which the first numbers are not.
            if (versuche == 10'000'000) QVERIFY(tabelle.columnWidth(0) > ersteBreiten[0]);
        }
    }

    // What the chart says in its legend, how far its axis runs, how its bands stand out and where
    // a series has used the generator's whole period.
    void diagrammZeichen()
    {
        Anteilsdiagramm diagramm;
        diagramm.resize(800, 500);
        std::vector<Anteilsverlauf> reihen{Anteilsverlauf(24, 0), Anteilsverlauf(1, 3491)};
        for (Anteilsverlauf& reihe : reihen) {
            wuerfel::Rechenfaeden faeden(1);
            while (reihe.stand().versuche < 12'345) reihe.rechne(12'345 - reihe.stand().versuche, faeden);
        }
        diagramm.zeige(reihen);
        const auto namen = [](QAbstractSeries* linie) { return linie->name(); };
        QCOMPARE(namen(diagramm.kurve(0)), QStringLiteral("Reihe 1: 24 Würfe"));
        QCOMPARE(namen(diagramm.kurve(1)), QStringLiteral("Reihe 2: 1 Wurf"));
        // The second line shown is series 3's: its name and colour are series 3's.
        diagramm.zeige(reihen, {0, 2});
        QCOMPARE(namen(diagramm.kurve(1)), QStringLiteral("Reihe 3: 1 Wurf"));
        QCOMPARE(diagramm.kurve(1)->pen().color(), Reihenfarbe(2));
        diagramm.zeige(reihen);
        QCOMPARE(namen(diagramm.theorie(0)), QStringLiteral("Reihe 1: Theorie ") + Prozent(reihen[0].theorie()));
        QCOMPARE(namen(diagramm.band(1)), QStringLiteral("Reihe 2: 2σ-Bereich"));

        // 12.345 trials: the logarithmic axis ends at 100.000, the decade above them.
        QVERIFY(!diagramm.istLinear());
        QCOMPARE(diagramm.xAchse()->max(), 5.0);
        // A run that stops at 1.000 or fewer goes on a linear axis to its end, unless chosen otherwise.
        diagramm.setzeZiel(100);
        QVERIFY(diagramm.istLinear());
        QCOMPARE(diagramm.xAchse()->max(), 100.0);
        QCOMPARE(diagramm.kurve(0)->points().last().x(), 12'345.0);
        diagramm.setzeLinear(false);
        QVERIFY(!diagramm.istLinear());
        QCOMPARE(diagramm.kurve(0)->points().last().x(), std::log10(12'345.0));

        // Every band stands 1.5:1 against the white chart, each in its own colour.
        QCOMPARE(bandmaengel(diagramm, reihen.size()), QString());

        // The mark of the period's end comes once a series gets there, not before.
        QVERIFY(diagramm.periodenende(0)->points().isEmpty());
        const auto ende = static_cast<std::int64_t>(wuerfel::VersucheJePeriode(24));
        wuerfel::Rechenfaeden alleKerne;
        while (reihen[0].stand().versuche <= ende) {
            reihen[0].rechne(ende + 1 - reihen[0].stand().versuche, alleKerne);
        }
        diagramm.zeige(reihen);
        QCOMPARE(diagramm.periodenende(0)->count(), 2);
        QCOMPARE(diagramm.periodenende(0)->at(0).x(), std::log10(static_cast<double>(ende)));
        QVERIFY(diagramm.periodenende(1)->points().isEmpty());
        // The legend beneath the chart, as every export draws it, names the mark in full.
        Legende legende;
        legende.folge(diagramm.chart());
        QVERIFY(legende.texte().contains(QStringLiteral("ab hier wiederholt sich die Zufallsfolge")));
        // Beside the chart, σ gives way to the reason it no longer counts.
        const QString danach = Ergebniszeilen(reihen[0]).join(u' ');
        QVERIFY2(!danach.contains(QStringLiteral("σ")) &&
                     danach.contains(QStringLiteral("wiederholt sich ab etwa 208 Mio. Versuchen")),
                 qPrintable(danach));
        QVERIFY(Ergebniszeilen(reihen[1]).join(u' ').contains(QStringLiteral("Abweichung ")));
    }

    // Showing a legend's entry lays out the views around it; where that changes a chart's plot
    // area, the chart's legend is made anew, while that entry is still being shown. The entry
    // lasts until its showing is over, and then only the new entries are there.
    void legendeNeuWaehrendIhrEintragErscheint()
    {
        QWidget fenster;
        auto* legende = new Legende(&fenster);
        QChart diagramm;
        auto* linie = new QLineSeries;
        linie->setName(QStringLiteral("vorher"));
        diagramm.addSeries(linie);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        legende->folge(&diagramm);
        QPointer<QWidget> eintrag = legende->findChild<QWidget*>(QStringLiteral("legendeneintrag"));
        QVERIFY(eintrag && !eintrag->isVisible());  // a visible parent's new child is shown by a posted event
        bool erschienen = false;
        bool blieb = false;
        struct BeimErscheinen : QObject {
            std::function<void()> tue;
            bool eventFilter(QObject*, QEvent* ereignis) override
            {
                if (ereignis->type() == QEvent::Show && tue) std::exchange(tue, nullptr)();
                return false;
            }
        } beimErscheinen;
        beimErscheinen.tue = [&] {
            erschienen = true;
            linie->setName(QStringLiteral("nachher"));
            legende->folge(&diagramm);
            blieb = !eintrag.isNull();
        };
        eintrag->installEventFilter(&beimErscheinen);
        QCoreApplication::processEvents();
        QVERIFY(erschienen);
        QVERIFY(blieb);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(eintrag.isNull());
        QCOMPARE(legende->texte(), QStringList{QStringLiteral("nachher")});
        const auto sichtbar = [&] {
            QStringList texte;
            for (const QLabel* text : legende->findChildren<QLabel*>()) {
                if (text->isVisible()) texte << text->text();
            }
            return texte;
        };
        QTRY_COMPARE(sichtbar(), QStringList{QStringLiteral("nachher")});
    }

    void diagrammWieDasModell_data()
    {
        QTest::addColumn<std::size_t>("fall");
        for (std::size_t i = 0; i < verlaufsfaelle.size(); ++i) QTest::newRow(verlaufsfaelle[i].name) << i;
    }

    // The chart against the table of cases wuerfel-sim's SVG is held against
    // too: the axes' ticks and labels, each band's edges, the theory lines,
    // the series' colours and names.
    void diagrammWieDasModell()
    {
        QFETCH(std::size_t, fall);
        const Verlaufsfall& wie = verlaufsfaelle[fall];
        Anteilsdiagramm diagramm;
        // A plot about as wide as wuerfel-sim's, which labels as many ticks.
        diagramm.resize(700, 600);
        diagramm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
        diagramm.setzeZiel(wie.ziel);
        if (wie.linear) diagramm.setzeLinear(*wie.linear);
        diagramm.setzeEng(wie.eng);
        diagramm.zeige(reihenDes(wie), nummernDes(wie));

        const auto pruefe = [](QCategoryAxis* achse, const Verlaufsfall::Achse& soll) {
            QStringList texte;
            for (const auto& [wert, text] : soll.marken) texte << QString::fromStdString(text);
            // The chart lays itself out after it is shown, and labels as many ticks as then fit.
            QTRY_COMPARE(achse->categoriesLabels(), texte);
            for (const auto& [wert, text] : soll.marken) QCOMPARE(achse->endValue(QString::fromStdString(text)), wert);
            QCOMPARE(achse->min(), soll.von);
            QCOMPARE(achse->max(), soll.bis);
            QCOMPARE(achse->isTitleVisible() ? achse->titleText() : QString(), QString::fromStdString(soll.titel));
        };
        pruefe(diagramm.xAchse(), wie.x);
        pruefe(diagramm.yAchse(), wie.y);
        const auto nahe = [](double a, double b) { return std::abs(a - b) < 1e-3; };
        for (std::size_t i = 0; i < wie.reihen.size(); ++i) {
            const Verlaufsfall::Reihe& reihe = wie.reihen[i];
            const QLineSeries* oben = diagramm.band(i)->upperSeries();
            const QLineSeries* unten = diagramm.band(i)->lowerSeries();
            QCOMPARE(oben->at(0).x(), wie.bandVonBis.first);
            QCOMPARE(oben->points().last().x(), wie.bandVonBis.second);
            QVERIFY(nahe(oben->at(0).y(), reihe.obenZuerst) && nahe(unten->at(0).y(), reihe.untenZuerst));
            QVERIFY(nahe(oben->points().last().y(), reihe.obenZuletzt));
            QVERIFY(nahe(unten->points().last().y(), reihe.untenZuletzt));
            QVERIFY(nahe(diagramm.theorie(i)->at(0).y(), reihe.theorie));
            QCOMPARE(diagramm.theorie(i)->pen().color().name(), QString::fromStdString(reihe.farbe));
            QCOMPARE(diagramm.kurve(i)->pen().color().name(), QString::fromStdString(reihe.farbe));
            QCOMPARE(diagramm.kurve(i)->name(), QString::fromStdString(reihe.kurvenname));
        }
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

    // A series of one throw is "1 Wurf" wherever a view names its throws:
    // in the views' choices of a series, the histogram's title, the charts'
    // descriptions for screen readers and a presentation's readout.
    void einWurf()
    {
        const std::vector<Reihenwahl> wahl = {{1, 0}};
        std::vector<Anteilsverlauf> reihen{Anteilsverlauf(1, 0)};
        wuerfel::Rechenfaeden faeden(1);
        reihen[0].rechne(100, faeden);
        const Laborlage lage = Lage({0}, wahl, reihen);
        Verlaufsansicht verlauf;
        Versuchsansicht versuche;
        Theorieansicht theorie;
        Laeufeansicht laeufe;
        for (Laboransicht* ansicht : std::initializer_list<Laboransicht*>{&verlauf, &versuche, &theorie, &laeufe}) {
            ansicht->zeige(lage);
        }
        laeufe.setzeTempo(0);
        QTest::mouseClick(teil<QPushButton>(laeufe, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!laeufe.rechner().laeuft(), 60'000);
        Reihenanzeige anzeige;
        anzeige.zeige(0, 1, &reihen[0]);
        const QStringList texte = {
            teil<QComboBox>(versuche, QStringLiteral("gezeigteReihe"))->itemText(0),
            teil<QComboBox>(laeufe, QStringLiteral("laeufeReihe"))->itemText(0),
            laeufe.diagramm().chart()->title(),
            verlauf.diagramm().accessibleDescription(),
            theorie.diagramm().accessibleDescription(),
            anzeige.accessibleName(),
        };
        for (const QString& text : texte) {
            QVERIFY2(text.contains(QStringLiteral("1 Wurf")) && !text.contains(QStringLiteral("1 Würfe")),
                     qPrintable(text));
        }
    }

    // A series of one die, 4 throws, in every view as the core computes it: its
    // running share, theory and band; its last trial one die a throw; its runs
    // against its binomial; its share on one die's curve; its name everywhere.
    void einWuerfelInJederAnsicht()
    {
        using wuerfel::Versuchsart;
        Anteilsverlauf reihe(Versuchsart::EinWuerfel, 4, 0);
        reihe.behalteLetzteVersuche(20);
        wuerfel::Rechenfaeden faeden(1);
        while (reihe.stand().versuche < 1000) reihe.rechne(1000 - reihe.stand().versuche, faeden);
        const Laborlage lage = Lage({2}, {{4, 0, Versuchsart::EinWuerfel}}, {reihe});
        const double p = wuerfel::Trefferwahrscheinlichkeit(Versuchsart::EinWuerfel, 4);
        const wuerfel::Verlaufspunkt stand = reihe.stand();
        const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
        const QString name = QStringLiteral("Reihe 3: 1 Würfel, 4 Würfe");

        Verlaufsansicht verlauf;
        verlauf.zeige(lage);
        Anteilsdiagramm& diagramm = verlauf.diagramm();
        QCOMPARE(diagramm.kurve(0)->name(), name);
        QCOMPARE(diagramm.kurve(0)->points().last().y(), 100 * anteil);
        QCOMPARE(diagramm.theorie(0)->at(0).y(), 100 * p);
        const QList<QPointF> oben = diagramm.band(0)->upperSeries()->points();
        const double bandZahl = std::pow(10.0, oben.last().x());
        QVERIFY(std::abs(oben.last().y() - 100 * wuerfel::ZweiSigmaBand(p, std::llround(bandZahl)).oben) < 1e-9);
        QVERIFY(verlauf.diagramm().accessibleDescription().contains(name.mid(9)));

        Versuchsansicht versuche;
        versuche.zeige(lage);
        QCOMPARE(teil<QComboBox>(versuche, QStringLiteral("gezeigteReihe"))->itemText(0), name);
        const wuerfel::Einzelversuch& letzter = reihe.letzteVersuche().back();
        QCOMPARE(versuche.wuerfelbild().art(), Versuchsart::EinWuerfel);
        QCOMPARE(versuche.wuerfelbild().versuch().wuerfe, letzter.wuerfe);
        for (const wuerfel::Wurf& wurf : letzter.wuerfe) QCOMPARE(wurf.zweiter, std::uint8_t{0});
        // The next trial looked at ahead is one die's, as the core throws it.
        wuerfel::Zufallsquelle quelle{reihe.zustand()};
        const wuerfel::Einzelversuch naechster = wuerfel::VersuchMitWuerfen(Versuchsart::EinWuerfel, quelle, 4);
        for (std::size_t i = 0; i < naechster.wuerfe.size(); ++i) {
            QTest::mouseClick(teil<QPushButton>(versuche, QStringLiteral("naechsterWurf")), Qt::LeftButton);
        }
        QCOMPARE(versuche.wuerfelbild().versuch().wuerfe, naechster.wuerfe);

        Laeufeansicht laeufe;
        laeufe.zeige(lage);
        laeufe.setzeTempo(0);
        QCOMPARE(teil<QComboBox>(laeufe, QStringLiteral("laeufeReihe"))->itemText(0), name);
        QTest::mouseClick(teil<QPushButton>(laeufe, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!laeufe.rechner().laeuft(), 60'000);
        wuerfel::Laeufe kern(Versuchsart::EinWuerfel, 100, 4, 0);
        kern.rechne(30);
        const wuerfel::Laeufebild& bild = *laeufe.rechner().bild();
        QCOMPARE(bild.laeufe, std::int64_t{30});
        QCOMPARE(bild.mittelwert, kern.mittelwert());
        QCOMPARE(bild.theorie, p);
        const std::vector<double> binomial = wuerfel::Binomialverteilung(100, p);
        const wuerfel::Laeufeklasse& erste = bild.klassen.front();
        QCOMPARE(erste.laeufe, kern.verteilung()[static_cast<std::size_t>(erste.von)]);
        QCOMPARE(laeufe.diagramm().binomial()->at(0).y(), 30 * binomial[static_cast<std::size_t>(erste.von)]);
        QVERIFY2(laeufe.diagramm().chart()->title().contains(QStringLiteral("4 Würfen eines Würfels")),
                 qPrintable(laeufe.diagramm().chart()->title()));

        Theorieansicht theorie;
        theorie.zeige(lage);
        QCOMPARE(theorie.beobachtung(0)->points(), QList<QPointF>{QPointF(4, 100 * anteil)});
        // The one die's curve comes with its series, and stays off once switched off.
        QCOMPARE(theorie.kurveEinWuerfel()->points().size(), 50);
        theorie.findChild<QAction*>(QStringLiteral("einWuerfelZeigen"))->setChecked(false);
        theorie.zeige(lage);
        QVERIFY(theorie.kurveEinWuerfel()->points().isEmpty());
        theorie.findChild<QAction*>(QStringLiteral("einWuerfelZeigen"))->setChecked(true);
        QCOMPARE(theorie.kurveEinWuerfel()->points().size(), 50);
        for (int k = 1; k <= 50; ++k) {
            QCOMPARE(theorie.kurveEinWuerfel()->at(k - 1),
                     QPointF(k, 100 * wuerfel::Trefferwahrscheinlichkeit(Versuchsart::EinWuerfel, k)));
        }
        QVERIFY(teil<QLabel>(theorie, QStringLiteral("schlussEinWuerfel"))
                    ->text()
                    .contains(QStringLiteral("ab 4 Würfen eher eine Sechs als keine (4 Würfe: 51,77\u00a0%)")));

        Reihenanzeige anzeige;
        anzeige.zeige(2, 4, &reihe, Versuchsart::EinWuerfel);
        QCOMPARE(anzeige.accessibleName(), QStringLiteral("Reihe 3 · 1 Würfel, 4 Würfe: ") +
                                               TrefferVonVersuchen(reihe.stand().treffer, reihe.stand().versuche) +
                                               QStringLiteral(", ") + Prozent(anteil));
    }

    // "Zwei Wetten" shows the two bets alone: series 3 and 4 switched off with
    // their throws kept; while a run holds the series, it changes none.
    void zweiWettenAllein()
    {
        Reihenspalte spalte;
        for (const int reihe : {3, 4}) {
            auto* kasten = teil<QGroupBox>(spalte, QStringLiteral("reihe%1").arg(reihe));
            kasten->setChecked(true);
            teil<QSpinBox>(spalte, QStringLiteral("wuerfe%1").arg(reihe))->setValue(30 + reihe);
        }
        spalte.setzeLauf(true);
        spalte.waehleZweiWetten();
        QCOMPARE(spalte.nummern(), (std::vector<int>{0, 1, 2, 3}));
        spalte.setzeLauf(false);
        QCOMPARE(spalte.nummern(), (std::vector<int>{0, 1, 2, 3}));
        QTest::mouseClick(teil<QPushButton>(spalte, QStringLiteral("zweiWetten")), Qt::LeftButton);
        QCOMPARE(spalte.nummern(), (std::vector<int>{0, 1}));
        QCOMPARE(spalte.wahl().front().art, wuerfel::Versuchsart::EinWuerfel);
        for (const int reihe : {3, 4}) {
            QVERIFY(!teil<QGroupBox>(spalte, QStringLiteral("reihe%1").arg(reihe))->isChecked());
            QCOMPARE(teil<QSpinBox>(spalte, QStringLiteral("wuerfe%1").arg(reihe))->value(), 30 + reihe);
        }
    }

    // "Zwei Wetten": beside one die's series the pair's says it is a pair, in
    // the legend, the readout, the caption and the series' lists; the lesson of
    // pairs alone keeps the short names, until the class enters one die's throws.
    void zweiWettenNennenDasPaar()
    {
        using wuerfel::Versuchsart;
        std::vector<Anteilsverlauf> reihen{Anteilsverlauf(Versuchsart::EinWuerfel, 4, 0),
                                           Anteilsverlauf(Versuchsart::Wuerfelpaar, 24, 17)};
        wuerfel::Rechenfaeden faeden(1);
        for (Anteilsverlauf& reihe : reihen) reihe.rechne(10, faeden);
        const Laborlage wetten = Lage({0, 1}, {{4, 0, Versuchsart::EinWuerfel}, {24, 17}}, reihen);
        const QString paar = QStringLiteral("Reihe 2: Würfelpaar, 24 Würfe");

        Verlaufsansicht verlauf;
        verlauf.zeige(wetten);
        QCOMPARE(verlauf.diagramm().kurve(0)->name(), QStringLiteral("Reihe 1: 1 Würfel, 4 Würfe"));
        QCOMPARE(verlauf.diagramm().kurve(1)->name(), paar);
        Legende legende;
        legende.folge(verlauf.diagramm().chart());
        QVERIFY2(legende.texte().contains(paar), qPrintable(legende.texte().join(u'\n')));
        const QStringList beschriftung = verlauf.blattinhalt().beschriftung;
        QVERIFY2(beschriftung.at(1).startsWith(paar + QStringLiteral(", Startwert 17")),
                 qPrintable(beschriftung.at(1)));
        Praesentation praesentation;
        praesentation.zeige(wetten, verlauf);
        QVERIFY2(praesentation.anzeigen().at(1)->accessibleName().startsWith(
                     QStringLiteral("Reihe 2 · Würfelpaar, 24 Würfe: ")),
                 qPrintable(praesentation.anzeigen().at(1)->accessibleName()));
        Laeufeansicht laeufe;
        laeufe.zeige(wetten);
        QCOMPARE(teil<QComboBox>(laeufe, QStringLiteral("laeufeReihe"))->itemText(1), paar);

        // Pairs alone: the short names; the class's one die beside them names the pair again.
        Laborlage paare = Lage({0, 1}, {{24, 17}, {25, 3491}}, {}, false);
        Versuchsansicht versuche;
        versuche.zeige(paare);
        auto* gezeigt = teil<QComboBox>(versuche, QStringLiteral("gezeigteReihe"));
        QCOMPARE(gezeigt->itemText(0), QStringLiteral("Reihe 1: 24 Würfe"));
        auto klasse = std::make_shared<wuerfel::Klassenbogen>();
        klasse->rufe({Versuchsart::EinWuerfel, 4, true});
        paare.klasse = klasse;
        versuche.zeige(paare);
        QCOMPARE(gezeigt->itemText(0), QStringLiteral("Reihe 1: Würfelpaar, 24 Würfe"));
    }

    // "Theorie verbergen": no theory value, line, band or curve in any view,
    // nor in the series' column; shown first, so that each would have been seen.
    void theorieVerborgen()
    {
        std::vector<Anteilsverlauf> reihen{{24, 0}};
        wuerfel::Rechenfaeden faeden(1);
        while (reihen[0].stand().versuche < 1000) reihen[0].rechne(1000 - reihen[0].stand().versuche, faeden);
        Laborlage lage = Lage({0}, {{24, 0}}, reihen);
        Verlaufsansicht verlauf;
        Theorieansicht theorie;
        theorie.show();
        Laeufeansicht laeufe;
        laeufe.zeige(lage);
        laeufe.setzeTempo(0);
        QTest::mouseClick(teil<QPushButton>(laeufe, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!laeufe.rechner().laeuft(), 60'000);
        Reihenspalte spalte;
        for (QAction* schalter : theorie.findChildren<QAction*>()) schalter->setChecked(true);
        const QString wert = Prozent(wuerfel::Trefferwahrscheinlichkeit(24));  // "49,14 %"
        const auto theorieZuSehen = [&] {
            QStringList zu;
            // The one sentence that says it is hidden names it.
            const QString verborgen = teil<QLabel>(theorie, QStringLiteral("verborgen"))->text();
            const auto text = [&](const QString& wo, QString was) {
                was.remove(verborgen);
                if (was.contains(QStringLiteral("Theorie")) || was.contains(u'σ') || was.contains(wert) ||
                    was.contains(QString(wert).replace(u' ', QChar::Nbsp))) {
                    zu << wo + QStringLiteral(": ") + was;
                }
            };
            const auto linie = [&](const QString& wo, const QXYSeries* punkte) {
                if (punkte->count() > 0) zu << wo;
            };
            linie(QStringLiteral("Verlauf Theorie"), verlauf.diagramm().theorie(0));
            linie(QStringLiteral("Verlauf Band"), verlauf.diagramm().band(0)->upperSeries());
            text(QStringLiteral("Verlauf"), verlauf.diagramm().accessibleDescription());
            linie(QStringLiteral("Läufe Binomial"), laeufe.diagramm().binomial());
            text(QStringLiteral("Läufe"), laeufe.diagramm().chart()->title());
            for (QLineSeries* kurve :
                 {theorie.kurve(), theorie.kurveEinWuerfel(), theorie.fuenfzig(), theorie.verhaeltnis(),
                  theorie.luecke(), theorie.balken(0), theorie.summe(wuerfel::Versuchsart::Wuerfelpaar)}) {
                linie(QStringLiteral("Theorie ") + kurve->name(), kurve);
            }
            text(QStringLiteral("Theorie"), theorie.diagramm().accessibleDescription());
            // Every sentence beneath the chart but the one that says the theory is hidden.
            for (const QLabel* satz : theorie.findChildren<QLabel*>()) {
                if (satz->isVisible() && !satz->text().isEmpty() && satz->objectName() != u"verborgen") {
                    zu << QStringLiteral("Theorie ") + satz->objectName();
                }
            }
            for (const QLabel* ergebnis : spalte.findChildren<QLabel*>())
                text(QStringLiteral("Spalte"), ergebnis->text());
            return zu;
        };
        const auto zeige = [&](bool sichtbar) {
            lage.theorie = sichtbar;
            for (Laboransicht* ansicht : std::initializer_list<Laboransicht*>{&verlauf, &theorie, &laeufe}) {
                ansicht->zeige(lage);
            }
            spalte.zeigeErgebnisse(lage);
        };
        const QStringList ueberall = {QStringLiteral("Verlauf Theorie"),
                                      QStringLiteral("Verlauf Band"),
                                      QStringLiteral("Verlauf: "),
                                      QStringLiteral("Läufe Binomial"),
                                      QStringLiteral("Läufe: "),
                                      QStringLiteral("Theorie Theorie Würfelpaar"),
                                      QStringLiteral("Theorie Theorie ein Würfel"),
                                      QStringLiteral("Theorie 50 %"),
                                      QStringLiteral("Theorie Verhältnisregel"),
                                      QStringLiteral("Theorie Summenregel"),
                                      QStringLiteral("Theorie: "),
                                      QStringLiteral("Theorie formel"),
                                      QStringLiteral("Theorie schluss"),
                                      QStringLiteral("Theorie schlussEinWuerfel"),
                                      QStringLiteral("Theorie verhaeltnisSatz"),
                                      QStringLiteral("Theorie summenSatz"),
                                      QStringLiteral("Spalte: ")};
        const auto alleZuSehen = [&] {
            const QStringList zu = theorieZuSehen();
            QStringList fehlt;
            for (const QString& wo : ueberall) {
                if (std::none_of(zu.begin(), zu.end(), [&](const QString& da) { return da.startsWith(wo); }))
                    fehlt << wo;
            }
            return fehlt;
        };
        zeige(true);
        QCOMPARE(alleZuSehen(), QStringList());
        zeige(false);
        QCOMPARE(theorieZuSehen(), QStringList());
        QVERIFY(teil<QLabel>(theorie, QStringLiteral("verborgen"))->isVisible());
        // The shares stay: only the theory goes.
        QCOMPARE(theorie.beobachtung(0)->count(), 1);
        QVERIFY(verlauf.diagramm().kurve(0)->count() > 0);
        QVERIFY(laeufe.diagramm().balken()->count() > 0);
        zeige(true);
        QCOMPARE(alleZuSehen(), QStringList());
    }

    void laeufeWieDerKern()
    {
        QFETCH(int, laeufe);
        QFETCH(int, versucheJeLauf);
        QFETCH(int, stellen);
        Laeufeansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige(Lage({0, 1}, {{24, 0}, {25, 3491}}, {}, false));
        ansicht.setzeTempo(0);
        teil<QComboBox>(ansicht, QStringLiteral("laeufeReihe"))->setCurrentIndex(1);
        teil<QSpinBox>(ansicht, QStringLiteral("laeufe"))->setValue(laeufe);
        teil<QSpinBox>(ansicht, QStringLiteral("versucheJeLauf"))->setValue(versucheJeLauf);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!ansicht.rechner().laeuft(), 60'000);

        wuerfel::Laeufe kern(versucheJeLauf, 25, 3491);
        kern.rechne(laeufe);
        const std::vector<double> binomial = wuerfel::Binomialverteilung(versucheJeLauf, kern.theorie());
        const wuerfel::Laeufebild& bild = *ansicht.rechner().bild();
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
        QCOMPARE(ansicht.speichere(Ausfuhrformat::Csv, csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The table, then after an empty line the settings it was made with.
        const QStringList teile = QString::fromUtf8(datei.readAll().mid(3)).split(QStringLiteral("\n\n"));
        QCOMPARE(teile.size(), 2);
        const QStringList zeilen = teile[0].split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + static_cast<int>(bild.klassen.size()));
        const QStringList angaben = teile[1].split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(angaben.mid(0, 5),
                 (QStringList{QStringLiteral("Versuchsart;Würfelpaar"), QStringLiteral("Würfe je Versuch;25"),
                              QStringLiteral("Startwert;3491"), QStringLiteral("Läufe;%1").arg(laeufe),
                              QStringLiteral("Versuche je Lauf;%1").arg(versucheJeLauf)}));
        QVERIFY(angaben.value(5).startsWith(QStringLiteral("Stand;")));
        std::int64_t inDerTabelle = 0;
        for (const QString& zeile : zeilen.mid(1)) inDerTabelle += zeile.split(u';').value(4).toLongLong();
        QCOMPARE(inDerTabelle, std::int64_t{laeufe});
        for (const QString& endung : {QStringLiteral("png"), QStringLiteral("svg")}) {
            const QString pfad = ordner.filePath(QStringLiteral("laeufe.") + endung);
            QCOMPARE(ansicht.speichere(endung == u"png" ? Ausfuhrformat::Png : Ausfuhrformat::Svg, pfad), QString());
            QVERIFY(QFileInfo(pfad).size() > 1000);
        }
        QFile svg(ordner.filePath(QStringLiteral("laeufe.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(svg.readAll()).contains(QStringLiteral("Startwert 3491")));
        QVERIFY(!ansicht.diagramm().chart()->title().contains(QStringLiteral("Startwert")));
    }

    void laeufeVeraltet_data()
    {
        QTest::addColumn<std::vector<Reihenwahl>>("danach");
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<bool>("bleibt");
        const std::vector<Reihenwahl> vorher{{24, 0}, {25, 3491}};
        QTest::newRow("unverändert") << vorher << 0 << true;
        QTest::newRow("Startwert 2024") << std::vector<Reihenwahl>{{24, 2024}, {25, 3491}} << 0 << false;
        QTest::newRow("12 Würfe") << std::vector<Reihenwahl>{{12, 0}, {25, 3491}} << 0 << false;
        QTest::newRow("ein Würfel") << std::vector<Reihenwahl>{{24, 0, wuerfel::Versuchsart::EinWuerfel}, {25, 3491}}
                                    << 0 << false;
        QTest::newRow("andere Reihe geändert") << std::vector<Reihenwahl>{{24, 0}, {12, 5}} << 0 << true;
        QTest::newRow("andere Reihe gewählt") << vorher << 1 << false;
    }

    // Runs made with settings the series no longer has go at once, the
    // running ones halted: the view never shows nor exports them as the series'.
    void laeufeVeraltet()
    {
        QFETCH(std::vector<Reihenwahl>, danach);
        QFETCH(int, gewaehlt);
        QFETCH(bool, bleibt);
        Laeufeansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.zeige(Lage({0, 1}, {{24, 0}, {25, 3491}}, {}, false));
        ansicht.setzeTempo(0);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!ansicht.rechner().laeuft(), 60'000);
        const QString mitLaeufen = ansicht.diagramm().chart()->title();
        QVERIFY(mitLaeufen.contains(QStringLiteral("mit 24 Würfen")));
        ansicht.zeige(Lage({0, 1}, danach, {}, false));
        teil<QComboBox>(ansicht, QStringLiteral("laeufeReihe"))->setCurrentIndex(gewaehlt);
        const QString titel = ansicht.diagramm().chart()->title();
        QCOMPARE(titel == mitLaeufen, bleibt);
        if (!bleibt) QVERIFY2(titel.contains(QStringLiteral("Noch keine Läufe")), qPrintable(titel));
    }

    // Runs of one die name their kind wherever they leave the view, and their
    // worksheet asks the one die's question with its theory.
    void laeufeEinesWuerfels()
    {
        Laeufeansicht ansicht;
        ansicht.zeige(Lage({0}, {{4, 0, wuerfel::Versuchsart::EinWuerfel}}, {}, false));
        ansicht.setzeTempo(0);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!ansicht.rechner().laeuft(), 60'000);
        const Blattinhalt inhalt = ansicht.blattinhalt();
        QVERIFY2(inhalt.frage.contains(QStringLiteral("mindestens eine Sechs")), qPrintable(inhalt.frage));
        QVERIFY2(inhalt.beschriftung.value(0).contains(QStringLiteral("4 Würfen, ein Würfel (Sechs), Startwert 0, "
                                                                      "Theorie 51,77 %")),
                 qPrintable(inhalt.beschriftung.join(u'\n')));
        QCOMPARE(inhalt.tabelle.value(1).value(4), QStringLiteral("ein Würfel"));
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("laeufe.csv"));
        QCOMPARE(ansicht.speichere(Ausfuhrformat::Csv, csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(datei.readAll()).contains(QStringLiteral("\nVersuchsart;ein Würfel\n")));
    }

    // At a slow speed the runs appear one by one, by a clock of the test's own:
    // 100 trials a second make one run of 100 a second.
    void laeufeNachDerUhr()
    {
        std::atomic<Laeuferechner::Uhr::rep> ticks{0};
        Laeufeansicht ansicht(
            nullptr, [&] { return Laeuferechner::Uhr::time_point(Laeuferechner::Uhr::duration(ticks.load())); });
        ansicht.zeige(Lage({0}, {{24, 0}}, {}, false));
        ansicht.setzeTempo(100);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        const auto sekunde = std::chrono::duration_cast<Laeuferechner::Uhr::duration>(std::chrono::seconds(1)).count();
        for (const std::int64_t laeufe : {1, 3}) {
            ticks += sekunde * (laeufe == 1 ? 1 : 2);
            QTRY_COMPARE_WITH_TIMEOUT(ansicht.rechner().bild()->laeufe, laeufe, 60'000);
            QVERIFY(ansicht.rechner().laeuft());
        }
        wuerfel::Laeufe kern(100, 24, 0);
        kern.rechne(3);
        QCOMPARE(ansicht.rechner().bild()->mittelwert, kern.mittelwert());
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QVERIFY(!ansicht.rechner().laeuft());
    }

    // The theory view draws P(K) for 1 to 50 throws and each series' share
    // at its throws, with its 2σ bar; a series of more throws widens the axis.
    void theorieWieDerKern()
    {
        std::vector<Anteilsverlauf> reihen{{24, 0}, {25, 3491}, {60, 9861}};
        wuerfel::Rechenfaeden faeden(1);
        for (Anteilsverlauf& reihe : reihen) {
            while (reihe.stand().versuche < 1000) reihe.rechne(1000 - reihe.stand().versuche, faeden);
        }
        Theorieansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige(Lage({0, 1}, {}, {reihen[0], reihen[1]}));
        // Both shares near 50 %: the window around the crossing by itself, the whole curve by hand.
        auto* eng = ansicht.findChild<QAction*>(QStringLiteral("eng"));
        QVERIFY(eng != nullptr &&
                teil<QToolButton>(ansicht, QStringLiteral("kurven"))->menu()->actions().contains(eng));
        QVERIFY(eng->isChecked());
        QCOMPARE(ansicht.kurve()->points().size(), 13);
        QCOMPARE(ansicht.kurve()->points().front(), QPointF(19, 100 * wuerfel::Trefferwahrscheinlichkeit(19)));
        eng->setChecked(false);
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

        ansicht.zeige(Lage({0, 1, 2}, {}, reihen));
        QCOMPARE(ansicht.kurve()->points().size(), 60);
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
            QCOMPARE(ansicht.beobachtung(i)->points(), QList<QPointF>{QPointF(reihen[i].wuerfe(), 100 * anteil)});
            QVERIFY(ansicht.beobachtung(i)->name().contains(Prozent(anteil)));
        }
    }

    // Past the generator's period a series' share in the theory view has no
    // 2σ bar and a hollow mark, and the series column's sentence says why.
    void theorieHinterDerPeriode()
    {
        const std::vector<Anteilsverlauf>& reihen = vierReihenEineUeberDiePeriode();
        Theorieansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        const auto* periode = teil<QLabel>(ansicht, QStringLiteral("periode"));
        ansicht.zeige(LageMit({reihen[1], reihen[2]}));
        QVERIFY(!ansicht.balken(0)->points().isEmpty());
        QCOMPARE(ansicht.beobachtung(0)->brush().style(), Qt::SolidPattern);
        QVERIFY(!periode->isVisible());

        ansicht.zeige(LageMit(reihen));
        QVERIFY(ansicht.balken(0)->points().isEmpty());
        QCOMPARE(ansicht.beobachtung(0)->count(), 1);
        QCOMPARE(ansicht.beobachtung(0)->brush().style(), Qt::NoBrush);
        for (std::size_t i = 1; i < reihen.size(); ++i) {
            QCOMPARE(ansicht.balken(i)->count(), 6);
            QCOMPARE(ansicht.beobachtung(i)->brush().style(), Qt::SolidPattern);
        }
        QVERIFY(periode->isVisible());
        QCOMPARE(periode->text(), QStringLiteral("Reihe 1: ") + Periodensatz(24));
        QVERIFY(Ergebniszeilen(reihen[0]).contains(Periodensatz(24)));
        QVERIFY(ansicht.diagramm().accessibleDescription().contains(QStringLiteral("ohne 2σ-Balken")));
    }
};

QTEST_MAIN(LaboransichtenTest)
#include "labor_ansichten_test.moc"
