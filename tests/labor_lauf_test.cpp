// SPDX-License-Identifier: MIT

// The lab's run on its own: its states while it runs, a pause and a reset
// answered only once a portion held under way has landed, single steps, the
// goal at a slow and the top speed, the pace by a clock of the test's own, no
// thread to start, and the series' start values far apart; each figure the core's.

#include "beobachtung.h"
#include "labor_hilfen.h"
#include "theorie.h"

class LaborlaufTest : public Laborpruefung {
    Q_OBJECT

private slots:
    void takt_data()
    {
        QTest::addColumn<std::int64_t>("tempo");
        QTest::addColumn<std::int64_t>("beginn");
        QTest::addColumn<int>("millisekunden");
        QTest::addColumn<std::int64_t>("faellig");
        QTest::addColumn<int>("warten");  // ms until the next trial is due, at least a frame
        QTest::newRow("am Anfang") << std::int64_t{10} << std::int64_t{0} << 0 << std::int64_t{0} << 100;
        QTest::newRow("nach 1,55 s") << std::int64_t{10} << std::int64_t{0} << 1550 << std::int64_t{15} << 50;
        QTest::newRow("ab 1.000 Versuchen")
            << std::int64_t{10} << std::int64_t{1000} << 2000 << std::int64_t{1020} << 100;
        QTest::newRow("schneller als ein Bild")
            << std::int64_t{1000} << std::int64_t{0} << 10 << std::int64_t{10} << 33;
        QTest::newRow("eine Sekunde je Versuch") << std::int64_t{1} << std::int64_t{5} << 400 << std::int64_t{5} << 600;
    }

    // Both runners' pace: the trials due by a clock, counted from the moment
    // it began, and the wait for the next, never below a frame.
    void takt()
    {
        QFETCH(std::int64_t, tempo);
        QFETCH(std::int64_t, beginn);
        QFETCH(int, millisekunden);
        QFETCH(std::int64_t, faellig);
        QFETCH(int, warten);
        Stelluhr uhr;
        Takt takt(uhr.ablesen());
        takt.setzeTempo(tempo);
        takt.beginne(beginn);
        uhr.stelleVor(std::chrono::milliseconds(millisekunden));
        QCOMPARE(takt.faellig(), faellig);
        QCOMPARE(std::chrono::round<std::chrono::milliseconds>(takt.bisZumNaechsten()).count(), warten);
        // Without a speed, everything is due at once.
        takt.setzeTempo(0);
        QCOMPARE(takt.faellig(), std::numeric_limits<std::int64_t>::max());
    }

    // The series start far apart in the generator's cycle: in its first 40 million trials
    // of 24 throws no series draws a number that another series draws in its own.
    void anfangszustaende()
    {
        constexpr std::int64_t versuche = 40'000'000;
        std::uint32_t anfang[Reihenspalte::hoechstensReihen];
        std::uint32_t ziehungen[Reihenspalte::hoechstensReihen];
        for (int reihe = 0; reihe < Reihenspalte::hoechstensReihen; ++reihe) {
            wuerfel::Zufallsquelle quelle{Anfangsstart(reihe)};
            wuerfel::Versuchsstapel(versuche, quelle);
            anfang[reihe] = wuerfel::StelleInDerPeriode(Anfangsstart(reihe));
            ziehungen[reihe] = wuerfel::StelleInDerPeriode(quelle.zustand) - anfang[reihe];
            QVERIFY(ziehungen[reihe] > versuche);  // the places do count draws
        }
        for (int a = 0; a < Reihenspalte::hoechstensReihen; ++a) {
            for (int b = 0; b < Reihenspalte::hoechstensReihen; ++b) {
                // Unsigned: the distance forward from a's start to b's, around the cycle.
                if (a != b)
                    QVERIFY2(anfang[b] - anfang[a] >= ziehungen[a],
                             qPrintable(QStringLiteral("Reihen %1 und %2").arg(a + 1).arg(b + 1)));
            }
        }
    }

    // The run's own signals: the states it brings keep coming while it runs,
    // each newer than the one before.
    void neueStaendeImLauf()
    {
        Laborlauf lauf;
        std::vector<std::int64_t> gebracht;
        connect(&lauf, &Laborlauf::neuerStand, &lauf,
                [&](const std::shared_ptr<const Laborstand>& stand) { gebracht.push_back(wenigste(stand->reihen)); });
        lauf.starte(zweiReihen);
        QTRY_VERIFY_WITH_TIMEOUT(std::set<std::int64_t>(gebracht.begin(), gebracht.end()).size() >= 5, 60'000);
        QVERIFY(std::is_sorted(gebracht.begin(), gebracht.end()));
    }

    // A pause is answered once the series stand still, not while a portion is
    // under way: a single step after it adds exactly one trial to where
    // `angehalten` found them, with the core's hits.
    void pauseWartetAufDieReihen()
    {
        Schranke schranke;
        Laborlauf lauf(nullptr, Laborlauf::Uhr::now, schranke.faeden());
        // A failed check leaves the gate open, so that the run can end.
        const auto offen = qScopeGuard([&] { schranke.oeffne(); });
        QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        bool stillGebracht = false;
        connect(&lauf, &Laborlauf::neuerStand, &lauf,
                [&](const std::shared_ptr<const Laborstand>& stand) { stillGebracht = !stand->laeuft; });
        lauf.starte(zweiReihen);
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.stand()->reihen) >= 100'000, 60'000);
        schranke.schliesse();
        QTRY_VERIFY_WITH_TIMEOUT(schranke.haeltAuf(), 60'000);
        lauf.pausiere();
        QVERIFY(!lauf.stand()->laeuft);
        // What the run posted arrives here: the state standing still, but no answer yet.
        QCoreApplication::processEvents();
        QVERIFY(stillGebracht);
        QCOMPARE(angehalten.count(), 0);
        schranke.oeffne();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        const Laborstand still = *lauf.stand();
        for (const Anteilsverlauf& reihe : still.reihen) QCOMPARE(reihe.stand(), wieDerKern(reihe));

        lauf.einzelschritt();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 2, 60'000);
        const Laborstand danach = *lauf.stand();
        for (std::size_t i = 0; i < danach.reihen.size(); ++i) {
            QCOMPARE(danach.reihen[i].stand().versuche, still.reihen[i].stand().versuche + 1);
            QCOMPARE(danach.reihen[i].stand(), wieDerKern(danach.reihen[i]));
        }
    }

    // Single steps run exactly the trials asked for in each series, even at a
    // speed whose clock stands still, and then stand still themselves.
    void einzelschritt()
    {
        Stelluhr uhr;
        Laborlauf lauf(nullptr, uhr.ablesen());
        lauf.setzeTempo(1);
        QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        lauf.starte(zweiReihen, false);
        QVERIFY(!lauf.stand()->laeuft);
        std::int64_t erwartet = 0;
        for (const std::int64_t schritt : {1, 1, 12'345}) {
            lauf.einzelschritt(schritt);
            erwartet += schritt;
            QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
            angehalten.clear();
            const Laborstand stand = *lauf.stand();
            QVERIFY(!stand.laeuft);
            for (const Anteilsverlauf& reihe : stand.reihen) {
                QCOMPARE(reihe.stand().versuche, erwartet);
                QCOMPARE(reihe.stand(), wieDerKern(reihe));
            }
        }
    }

    void zielBeiJedemTempo_data()
    {
        QTest::addColumn<std::int64_t>("tempo");
        QTest::addColumn<std::int64_t>("ziel");
        // Goals off the grid of the chart's counts too, where a portion would not stop by itself.
        for (const std::int64_t ziel : {1, 10, 150}) {
            QTest::addRow("%lld je Sekunde bis %lld", 10LL, static_cast<long long>(ziel)) << std::int64_t{10} << ziel;
        }
        for (const std::int64_t ziel : {1000, 12'345, 1'234'567}) {
            QTest::addRow("so schnell wie möglich bis %lld", static_cast<long long>(ziel)) << std::int64_t{0} << ziel;
        }
    }

    // A run with a goal stops there by itself, every series at exactly that many trials.
    void zielBeiJedemTempo()
    {
        QFETCH(std::int64_t, tempo);
        QFETCH(std::int64_t, ziel);
        Stelluhr uhr;
        Laborlauf lauf(nullptr, uhr.ablesen());
        const QSignalSpy erreicht(&lauf, &Laborlauf::zielErreicht);
        lauf.setzeTempo(tempo);
        lauf.setzeZiel(ziel);
        lauf.starte(zweiReihen);
        // Time enough for ten times the goal: only the goal stops the series.
        uhr.stelleVor(std::chrono::seconds(tempo > 0 ? 10 * ziel / tempo : 0));
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 60'000);
        const Laborstand stand = *lauf.stand();
        QVERIFY(!stand.laeuft);
        QCOMPARE(stand.ziel, ziel);
        for (const Anteilsverlauf& reihe : stand.reihen) {
            QCOMPARE(reihe.stand().versuche, ziel);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
    }

    // The goal "Ende der Periode" stops each series at the last trial before
    // its generator's period ends, however many throws it has, never past it.
    void zielAmPeriodenende()
    {
        Laborlauf lauf;
        const QSignalSpy erreicht(&lauf, &Laborlauf::zielErreicht);
        lauf.setzeTempo(0);
        lauf.setzeZiel(Laborstand::periodenende);
        // Long trials, whose periods end at other counts than the lesson's.
        lauf.starte({{1000, 1}, {700, 2}});
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 120'000);
        const Laborstand stand = *lauf.stand();
        QVERIFY(!stand.laeuft && stand.amZiel());
        for (const Anteilsverlauf& reihe : stand.reihen) {
            const std::int64_t letzter = LetzterVersuchDerPeriode(reihe.art(), reihe.wuerfe());
            QCOMPARE(reihe.stand().versuche, letzter);
            QVERIFY(static_cast<double>(letzter + 1) >= wuerfel::VersucheJePeriode(reihe.art(), reihe.wuerfe()));
            QVERIFY(!wuerfel::BeobachtungAus(reihe)->periodeVerbraucht);
        }
    }

    // A reset empties the series at once; `zurueckgesetzt` comes once the
    // portion under way is dropped, and the next run starts from nothing.
    void zuruecksetzen()
    {
        Schranke schranke;
        Laborlauf lauf(nullptr, Laborlauf::Uhr::now, schranke.faeden());
        // A failed check leaves the gate open, so that the run can end.
        const auto offen = qScopeGuard([&] { schranke.oeffne(); });
        const QSignalSpy zurueck(&lauf, &Laborlauf::zurueckgesetzt);
        const QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        bool leerGebracht = false;
        connect(&lauf, &Laborlauf::neuerStand, &lauf,
                [&](const std::shared_ptr<const Laborstand>& stand) { leerGebracht = stand->reihen.empty(); });
        lauf.starte(zweiReihen);
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.stand()->reihen) >= 100'000, 60'000);
        schranke.schliesse();
        QTRY_VERIFY_WITH_TIMEOUT(schranke.haeltAuf(), 60'000);
        lauf.setzeZurueck();
        const Laborstand leer = *lauf.stand();
        QVERIFY(leer.reihen.empty());
        QVERIFY(!leer.laeuft);
        QCoreApplication::processEvents();
        QVERIFY(leerGebracht);
        QCOMPARE(zurueck.count(), 0);
        schranke.oeffne();
        QTRY_COMPARE_WITH_TIMEOUT(zurueck.count(), 1, 60'000);
        QVERIFY(lauf.stand()->reihen.empty());

        lauf.starte(zweiReihen, false);
        lauf.einzelschritt();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        for (const Anteilsverlauf& reihe : lauf.stand()->reihen) {
            QCOMPARE(reihe.stand().versuche, 1);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
    }

    void ohneThreads_data()
    {
        QTest::addColumn<bool>("ohneEigenenFaden");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("ohne Threads der Reihe")
            << false
            << QStringLiteral("4 Threads lassen sich nicht starten; das Labor rechnet mit einem Thread weiter.");
        QTest::newRow("ohne einen Thread des Laufs")
            << true
            << QStringLiteral("Kein Thread lässt sich starten; das Labor rechnet im Fenster weiter, das dabei "
                              "langsamer antwortet.");
    }

    // Where the system starts no thread, the run goes on with one and says so
    // in one line; its figures stay the core's.
    void ohneThreads()
    {
        QFETCH(bool, ohneEigenenFaden);
        QFETCH(QString, zeile);
        const auto ohneFaden = [](auto&&...) -> std::int64_t {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        };
        const Laborlauf::Fadenstart keinFaden = [](std::function<void()>) -> std::thread {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        };
        Laborlauf lauf(nullptr, Laborlauf::Uhr::now, wuerfel::Rechenfaeden(4, ohneFaden),
                       ohneEigenenFaden ? keinFaden : Laborlauf::Fadenstart());
        const QSignalSpy meldungen(&lauf, &Laborlauf::meldung);
        const QSignalSpy erreicht(&lauf, &Laborlauf::zielErreicht);
        lauf.setzeZiel(3'000'000);
        lauf.starte(zweiReihen);
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 120'000);
        for (const Anteilsverlauf& reihe : lauf.stand()->reihen) {
            QCOMPARE(reihe.stand().versuche, 3'000'000);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
        QCOMPARE(meldungen.count(), ohneEigenenFaden ? 2 : 1);
        QCOMPARE(meldungen.first().first().toString(), zeile);
    }

    // Where the system starts fewer threads for the many runs, they go on
    // with what it starts and say so in the run's own line; the runs stay the core's.
    void laeufeMitWenigerFaeden()
    {
        const Laeuferechner::Rechnen ohneFaeden = [](wuerfel::Laeufe& laeufe, std::int64_t anzahl, unsigned faeden) {
            if (faeden > 1) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            laeufe.rechne(anzahl, faeden);
        };
        Laeuferechner rechner(nullptr, Laeuferechner::Uhr::now, wuerfel::Rechenfaeden(4), ohneFaeden);
        const QSignalSpy meldungen(&rechner, &Laeuferechner::meldung);
        // Runs long enough that each portion goes to the threads.
        rechner.starte({24, 0, 2'000'000, 4});
        QTRY_VERIFY_WITH_TIMEOUT(!rechner.laeuft(), 120'000);
        QCOMPARE(meldungen.count(), 1);
        QCOMPARE(meldungen.first().first().toString(),
                 QStringLiteral("4 Threads lassen sich nicht starten; das Labor rechnet mit einem Thread weiter."));
        wuerfel::Laeufe kern(2'000'000, 24, 0);
        kern.rechne(4);
        QCOMPARE(rechner.bild()->laeufe, 4);
        QCOMPARE(rechner.bild()->mittelwert, kern.mittelwert());
        QCOMPARE(rechner.bild()->streuung, kern.streuung());
    }

    // At a slow speed the run keeps to its clock: after one second at 10 trials a second,
    // exactly 10 in each series, however long the machine takes over them.
    void tempoNachDerUhr()
    {
        Stelluhr uhr;
        Laborlauf lauf(nullptr, uhr.ablesen());
        lauf.setzeTempo(10);
        lauf.starte(zweiReihen);
        uhr.stelleVor(std::chrono::seconds(1));
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.stand()->reihen) >= 10, 60'000);
        const QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        lauf.pausiere();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        for (const Anteilsverlauf& reihe : lauf.stand()->reihen) QCOMPARE(reihe.stand().versuche, 10);
    }
};

QTEST_MAIN(LaborlaufTest)
#include "labor_lauf_test.moc"
