// SPDX-License-Identifier: MIT

// The floor beneath the window's share: a bare window of the program's size
// under the program's timer at one period, each wake-up running the trials
// of the ticks it brings and nothing else. Prints one line a round, in the
// columns of fenster_takt.
//
//   fenster_boden [PERIODE [SEKUNDEN [RUNDEN]]]   (default 1 ms, 5 s, 5 rounds; any platform)

#include "laufsteuerung.h"
#include "messen.h"
#include "systemzeitgeber.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    messen::wieDasProgramm();
    QApplication anwendung(argc, argv);
    const auto periode = static_cast<std::uint32_t>(messen::zahl(argc, argv, 1, 1));
    const double sekunden = messen::zahl(argc, argv, 2, 5);
    const auto runden = static_cast<int>(messen::zahl(argc, argv, 3, 5));
    if (periode == 0) {
        std::fprintf(stderr, "Aufruf: %s [PERIODE (ms) [SEKUNDEN [RUNDEN]]]\n", argv[0]);
        return 2;
    }

    constexpr QSize flaecheDesProgramms{526, 300};  // its client area under openbox
    QWidget fenster;
    fenster.resize(flaecheDesProgramms);
    fenster.show();
    SystemZeitgeber timer;
    wuerfel::Zufallsquelle zufall;
    const std::int64_t stapel = wuerfel::Stapelgroesse(periode);
    std::int64_t ticks = 0;
    std::int64_t weckrufe = 0;
    QObject::connect(&timer, &SystemZeitgeber::OnTimer, [&](std::uint32_t faellig) {
        ++weckrufe;
        ticks += faellig;
        wuerfel::Versuchsstapel(stapel * faellig, zufall);
    });
    timer.setInterval(periode);
    messen::warte(1.0);

    std::printf("Periode %u ms, Runden zu %.0f s\nRunde\tCPU %%\tVersuche/s\tTicks/s\tWeckrufe/s\tBilder/s\n", periode,
                sekunden);
    for (int runde = 1; runde <= runden; ++runde) {
        ticks = 0;
        weckrufe = 0;
        const messen::Runde gemessen = messen::messeRunde(sekunden);
        const double tickrate = static_cast<double>(ticks) / gemessen.sekunden;
        std::printf("%d\t%.2f\t%.0f\t%.1f\t%.1f\t-\n", runde, gemessen.cpuProzent,
                    tickrate * static_cast<double>(stapel), tickrate,
                    static_cast<double>(weckrufe) / gemessen.sekunden);
        std::fflush(stdout);
    }
    return 0;
}
