// SPDX-License-Identifier: MIT

// The window's timer against the clock: its period rules and how it treats
// late ticks. Real time, so the bounds leave room for a busy machine.

#include "ereignisschleife.h"
#include "systemzeitgeber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

class ZeitgeberTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { waehleSchlankeEreignisschleife(); }  // as the program does

private slots:
    void timerHaeltSeineRegeln()
    {
        SystemZeitgeber timer;
        QElapsedTimer uhr;
        uhr.start();
        QList<qint64> ticks;  // when each tick came, in ms
        connect(&timer, &SystemZeitgeber::OnTimer, [&] { ticks << uhr.elapsed(); });
        const auto naechsterTick = [&](int hoechstens) {
            const qsizetype bisher = ticks.size();
            QTRY_VERIFY_WITH_TIMEOUT(ticks.size() > bisher, hoechstens);
        };

        // Each check waits half a period after a tick, then sets the period.
        // Delays on a busy machine only make ticks later, so the bounds below
        // hold with a quarter period to spare.
        timer.setInterval(1000);
        naechsterTick(2000);
        QTest::qWait(500);
        timer.setInterval(1000);  // the same value: the tick stays due 1000 ms after the last
        naechsterTick(2000);
        QVERIFY2(ticks[1] - ticks[0] < 1250, "setting the same period restarted it");

        QTest::qWait(500);
        timer.setInterval(1001);  // another value: the period starts again from now
        naechsterTick(3000);
        QVERIFY2(ticks[2] - ticks[1] > 1250, "a new period did not restart the timer");

        timer.setInterval(0);
        const qsizetype angehalten = ticks.size();
        QTest::qWait(1500);
        QCOMPARE(ticks.size(), angehalten);
    }

    void tickKommenNichtGestaut()
    {
        SystemZeitgeber timer;
        QSignalSpy ticks(&timer, &SystemZeitgeber::OnTimer);
        timer.setInterval(50);
        usleep(500 * 1000);  // ten periods pass without the event loop
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), 1);
    }
};

QTEST_GUILESS_MAIN(ZeitgeberTest)
#include "zeitgeber_test.moc"
