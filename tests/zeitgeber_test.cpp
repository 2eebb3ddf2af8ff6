// SPDX-License-Identifier: MIT

// The window's timer on a clock the test sets: its period rules, which ticks
// a wake-up brings, and how it treats a stall.

#include "ereignisschleife.h"
#include "systemzeitgeber.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

class ZeitgeberTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { waehleSchlankeEreignisschleife(); }  // as the program does

private:
    wuerfel::Tickplan::Zeit jetzt = 1000s;

    // A timer on the test's clock, with a spy on its ticks.
    struct Pruefling {
        SystemZeitgeber timer;
        QSignalSpy ticks{&timer, &SystemZeitgeber::OnTimer};
        wuerfel::Zeitgeber& zeitgeber() { return timer; }
        // The ticks of each signal since the last call.
        QList<std::uint32_t> neue()
        {
            QList<std::uint32_t> anzahlen;
            for (const QList<QVariant>& signal : std::as_const(ticks)) anzahlen << signal.at(0).toUInt();
            ticks.clear();
            return anzahlen;
        }
    };

    void uhrFuer(Pruefling& pruefling)
    {
        pruefling.timer.setzeUhr([this] { return jetzt; });
    }

private slots:
    void timerHaeltSeineRegeln()
    {
        Pruefling p;
        uhrFuer(p);
        p.zeitgeber().setInterval(1000);
        jetzt += 1500ms;
        p.timer.holeNach();
        QCOMPARE(p.neue(), QList<std::uint32_t>{1});

        p.zeitgeber().setInterval(1000);  // the same value: the next tick stays due at 2000 ms
        jetzt += 500ms;
        p.timer.holeNach();
        QCOMPARE(p.neue(), QList<std::uint32_t>{1});

        jetzt += 500ms;
        p.zeitgeber().setInterval(1001);  // another value: the period starts again from now
        jetzt += 1000ms;
        p.timer.holeNach();
        QCOMPARE(p.neue(), QList<std::uint32_t>{});
        jetzt += 1ms;
        p.timer.holeNach();
        QCOMPARE(p.neue(), QList<std::uint32_t>{1});

        jetzt += 1000ms;  // a tick is due ...
        p.zeitgeber().setInterval(0);
        jetzt += 10s;
        p.timer.holeNach();
        QCOMPARE(p.neue(), QList<std::uint32_t>{});  // ... and stopping drops it, with all later ones
    }

    // The system's timer wakes the process; the clock says what is due.
    void einWeckrufBringtAlleFaelligenTicks_data()
    {
        QTest::addColumn<uint>("periode");
        QTest::addColumn<int>("vorrueckenMs");
        QTest::addColumn<uint>("ticks");
        // Without a screen a frame is taken as 1/60 s: 16 ticks of 1 ms to a wake-up.
        QTest::newRow("1 ms, a wake-up of 5 ticks") << 1u << 5 << 5u;
        QTest::newRow("1 ms, a stall: one wake-up's ticks") << 1u << 10'000 << 16u;
        QTest::newRow("50 ms, ten periods without the event loop: one tick") << 50u << 500 << 1u;
    }

    void einWeckrufBringtAlleFaelligenTicks()
    {
        QFETCH(uint, periode);
        QFETCH(int, vorrueckenMs);
        QFETCH(uint, ticks);
        Pruefling p;
        uhrFuer(p);
        p.zeitgeber().setInterval(periode);
        jetzt += std::chrono::milliseconds(vorrueckenMs);
        QTRY_VERIFY_WITH_TIMEOUT(!p.ticks.isEmpty(), 10'000);
        QCOMPARE(p.neue(), QList<std::uint32_t>{ticks});
        // The clock stands, so later wake-ups find nothing due; a moment more
        // on it brings the next tick again.
        jetzt += std::chrono::milliseconds(periode);
        QTRY_VERIFY_WITH_TIMEOUT(!p.ticks.isEmpty(), 10'000);
        QCOMPARE(p.neue(), QList<std::uint32_t>{1});
    }
};

QTEST_GUILESS_MAIN(ZeitgeberTest)
#include "zeitgeber_test.moc"
