// SPDX-License-Identifier: MIT

// Measures the real window at one period, driven only through its buttons
// and its timer's signal (so that it builds against earlier versions of the
// window too). Each round of SEKUNDEN prints one line: the process's CPU
// share, the trials and ticks a second by the count the window shows, the
// timer's wake-ups and the paints of the count's box a second; then the mean
// time between wake-ups and the peak memory.
//
//   fenster_takt [PERIODE [SEKUNDEN [RUNDEN]]]   (default 1 ms, 5 s, 5 rounds; any platform)
//
// The period is one on the way from "Start" by "Schneller": 512, 256, ... 1 ms.

#include "Unit1.h"
#include "laufsteuerung.h"
#include "messen.h"
#include "systemzeitgeber.h"
#include "zufall.h"

#include <QApplication>
#include <QLineEdit>

#include <bit>
#include <cstdio>

int main(int argc, char** argv)
{
    messen::wieDasProgramm();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("Wuerfel");
    const auto periode = static_cast<std::uint32_t>(messen::zahl(argc, argv, 1, 1));
    const double sekunden = messen::zahl(argc, argv, 2, 5);
    const auto runden = static_cast<int>(messen::zahl(argc, argv, 3, 5));
    if (periode == 0 || periode > 512 || !std::has_single_bit(periode)) {
        std::fprintf(stderr, "Aufruf: %s [PERIODE (1, 2, 4 … 512 ms) [SEKUNDEN [RUNDEN]]]\n", argv[0]);
        return 2;
    }

    wuerfel::Zufallsquelle zufall;
    TForm1 fenster(zufall);
    fenster.show();
    auto* anzahl = fenster.findChild<QLineEdit*>("EAnzahl");
    std::int64_t weckrufe = 0;
    std::int64_t ersterWeckruf = 0;
    std::int64_t letzterWeckruf = 0;
    std::int64_t weckrufeGesamt = 0;
    QObject::connect(fenster.findChild<SystemZeitgeber*>("Timer1"), &SystemZeitgeber::OnTimer, [&] {
        ++weckrufe;
        letzterWeckruf = messen::monotonNs();
        if (weckrufeGesamt++ == 0) ersterWeckruf = letzterWeckruf;
    });
    struct Malzaehler : QObject {
        int bilder = 0;
        bool eventFilter(QObject*, QEvent* ereignis) override
        {
            bilder += ereignis->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } malzaehler;
    anzahl->installEventFilter(&malzaehler);

    messen::klicke(fenster, "Button1");
    messen::klicke(fenster, "Button5", std::countr_zero(512u / periode));
    messen::warte(1.0);
    weckrufeGesamt = 0;

    std::printf("Periode %u ms, Runden zu %.0f s\nRunde\tCPU %%\tVersuche/s\tTicks/s\tWeckrufe/s\tBilder/s\n", periode,
                sekunden);
    const double stapel = wuerfel::Stapelgroesse(periode);
    for (int runde = 1; runde <= runden; ++runde) {
        const std::int64_t versucheVorher = anzahl->text().toLongLong();
        weckrufe = 0;
        malzaehler.bilder = 0;
        const messen::Runde gemessen = messen::messeRunde(sekunden);
        const double versuche = static_cast<double>(anzahl->text().toLongLong() - versucheVorher) / gemessen.sekunden;
        std::printf("%d\t%.2f\t%.0f\t%.1f\t%.1f\t%.1f\n", runde, gemessen.cpuProzent, versuche, versuche / stapel,
                    static_cast<double>(weckrufe) / gemessen.sekunden,
                    static_cast<double>(malzaehler.bilder) / gemessen.sekunden);
        std::fflush(stdout);
    }
    if (weckrufeGesamt > 1) {
        std::printf("Mittlerer Abstand der Weckrufe: %.2f ms\n", static_cast<double>(letzterWeckruf - ersterWeckruf) /
                                                                     1e6 / static_cast<double>(weckrufeGesamt - 1));
    }
    std::printf("Speicherspitze: %.1f MiB (Ziel: höchstens 40 MB)\n", messen::spitzeMiB());
    return 0;
}
