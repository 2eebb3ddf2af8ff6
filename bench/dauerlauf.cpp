// SPDX-License-Identifier: MIT

// A long run of the real window at the top speed: every 30 s the resident
// memory, the CPU share of the last interval and what the window shows;
// last, the shown count and percent for a comparison with wuerfel-sim.
// script/soak runs it under Xvfb.
//
//   dauerlauf [MINUTEN]   (default 60; any platform)

#include "Unit1.h"
#include "messen.h"
#include "zufall.h"

#include <QApplication>
#include <QLineEdit>

#include <unistd.h>

#include <cstdio>

namespace {

double rssMiB()
{
    long seiten = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &seiten, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
    messen::wieDasProgramm();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("Wuerfel");
    const double minuten = messen::zahl(argc, argv, 1, 60);

    wuerfel::Zufallsquelle zufall;
    TForm1 fenster(zufall);
    fenster.show();
    auto* anzahl = fenster.findChild<QLineEdit*>("EAnzahl");
    auto* prozent = fenster.findChild<QLineEdit*>("ETreffer");
    messen::klicke(fenster, "Button1");
    messen::klicke(fenster, "Button5", 9);  // 512 ms halved nine times: 1 ms, "Maximum"
    std::printf("Minute\tRSS (MiB)\tCPU (%% eines Kerns)\tangezeigte Anzahl\tProzent\n");
    const auto runden = static_cast<int>(minuten * 2);
    for (int runde = 1; runde <= runden; ++runde) {
        const messen::Runde gemessen = messen::messeRunde(30.0);
        std::printf("%.1f\t%.1f\t%.1f\t%s\t%s\n", runde / 2.0, rssMiB(), gemessen.cpuProzent,
                    qPrintable(anzahl->text()), qPrintable(prozent->text()));
        std::fflush(stdout);
    }
    messen::klicke(fenster, "Button2");
    std::printf("Ende\t%s\t%s\n", qPrintable(anzahl->text()), qPrintable(prozent->text()));
    return 0;
}
