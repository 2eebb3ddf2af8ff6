// SPDX-License-Identifier: MIT

#pragma once

// What the window's measurements share: clocks of the process, medians,
// running the event loop for a while, clicking the window's buttons, and
// reading the numbers of a command line.

#include "ereignisschleife.h"
#if __has_include("zeichenweg.h")
#include "zeichenweg.h"
#endif

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace messen {

// Sets up the event loop and the drawing as the program's main() does, before
// the application object; a window built from an earlier commit gets what
// that commit's main() did.
inline void wieDasProgramm()
{
    waehleSchlankeEreignisschleife();
#if __has_include("zeichenweg.h")
    zeichneOhneGeteiltenSpeicher();
#endif
}

inline std::int64_t monotonNs()
{
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    return std::int64_t{jetzt.tv_sec} * 1'000'000'000 + jetzt.tv_nsec;
}

// User and system time of this process, in seconds.
inline double cpuSekunden()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    const auto sekunden = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return sekunden(nutzung.ru_utime) + sekunden(nutzung.ru_stime);
}

// The peak resident memory of this process (RUSAGE_SELF) or of its children.
inline double spitzeMiB(int wer = RUSAGE_SELF)
{
    rusage nutzung{};
    getrusage(wer, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Runs the event loop for a while (QTest::qWait would sleep between events).
inline void warte(double sekunden)
{
    QEventLoop schleife;
    QTimer::singleShot(static_cast<int>(sekunden * 1000), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// The event loop for `sekunden`; gives the time that passed and the CPU share
// of the process meanwhile, in percent of a core.
struct Runde {
    double sekunden;
    double cpuProzent;
};
inline Runde messeRunde(double sekunden)
{
    const double cpuVorher = cpuSekunden();
    const std::int64_t vorher = monotonNs();
    warte(sekunden);
    const double vergangen = static_cast<double>(monotonNs() - vorher) / 1e9;
    return {vergangen, 100.0 * (cpuSekunden() - cpuVorher) / vergangen};
}

inline void klicke(QWidget& fenster, const char* knopf, int mal = 1)
{
    for (int i = 0; i < mal; ++i) {
        QTest::mouseClick(fenster.findChild<QPushButton*>(knopf), Qt::LeftButton);
    }
}

// The number at position `stelle` of the command line, or `sonst`.
inline double zahl(int argc, char** argv, int stelle, double sonst)
{
    return stelle < argc ? std::atof(argv[stelle]) : sonst;
}

}  // namespace messen
