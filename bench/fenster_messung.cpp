// SPDX-License-Identifier: MIT

// Measures the real window: ticks, trials and CPU time at the top speed, the
// mean period at 512 ms, the time from start to the first frame, and memory.
// Beside it, what the same timer costs under a bare window, ticking empty
// and with only the batch: the part of the window's share that no drawing
// of texts can remove.
//
//   fenster_messung takt [SEKUNDEN [RUNDEN]]   (any platform, e.g. QT_QPA_PLATFORM=offscreen)
//   fenster_messung boden [SEKUNDEN [RUNDEN]]  (any platform)
//   fenster_messung start [MAL]       (needs an X server, e.g. under xvfb-run)
//   fenster_messung dauerlauf [MINUTEN] (any platform; script/soak runs it under Xvfb)

#include "Unit1.h"
#include "ereignisschleife.h"
#include "laufsteuerung.h"
#include "systemzeitgeber.h"
#include "versuchsreihe.h"
#include "zeichenweg.h"
#include "zufall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::int64_t monotonNs()
{
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    return std::int64_t{jetzt.tv_sec} * 1'000'000'000 + jetzt.tv_nsec;
}

double cpuSekunden()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    const auto sekunden = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return sekunden(nutzung.ru_utime) + sekunden(nutzung.ru_stime);
}

double spitzeMiB(int wer)
{
    rusage nutzung{};
    getrusage(wer, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024.0;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Runs the event loop for a while (QTest::qWait would sleep between events).
void warte(double sekunden)
{
    QEventLoop schleife;
    QTimer::singleShot(static_cast<int>(sekunden * 1000), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// Rounds of `sekunden` each, whose medians stand against the machine's
// noise; after each, `nachRunde` gets its length in seconds and the CPU share.
void inRunden(int runden, double sekunden, const std::function<void(double, double)>& nachRunde)
{
    for (int runde = 0; runde < runden; ++runde) {
        const double cpuVorher = cpuSekunden();
        QElapsedTimer uhr;
        uhr.start();
        warte(sekunden);
        const double vergangen = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
        nachRunde(vergangen, 100.0 * (cpuSekunden() - cpuVorher) / vergangen);
    }
}

void zeile(const char* was, const std::vector<double>& werte, const char* ziel)
{
    std::printf("  %-22s %10.1f  (%.1f bis %.1f)  %s\n", was, median(werte),
                *std::min_element(werte.begin(), werte.end()), *std::max_element(werte.begin(), werte.end()), ziel);
}

void klicke(TForm1& fenster, const char* knopf, int mal = 1)
{
    for (int i = 0; i < mal; ++i) {
        QTest::mouseClick(fenster.findChild<QPushButton*>(knopf), Qt::LeftButton);
    }
}

int takt(double sekunden, int runden)
{
    wuerfel::Zufallsquelle zufall;
    TForm1 fenster(zufall);
    fenster.show();
    auto* timer = fenster.findChild<SystemZeitgeber*>("Timer1");
    auto* anzahl = fenster.findChild<QLineEdit*>("EAnzahl");
    std::vector<std::int64_t> ticks;
    QObject::connect(timer, &SystemZeitgeber::OnTimer, [&] { ticks.push_back(monotonNs()); });
    // Paint events of the count's box: how often the changing texts are drawn.
    struct Malzaehler : QObject {
        int bilder = 0;
        bool eventFilter(QObject*, QEvent* ereignis) override
        {
            bilder += ereignis->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } malzaehler;
    anzahl->installEventFilter(&malzaehler);

    klicke(fenster, "Button1");
    klicke(fenster, "Button5", 9);  // 512 ms halved nine times: 1 ms, "Maximum"
    warte(0.5);
    std::vector<double> tickraten;
    std::vector<double> versuchsraten;
    std::vector<double> cpuAnteile;
    std::vector<double> bildraten;
    std::int64_t versucheVorher = anzahl->text().toLongLong();
    ticks.clear();
    malzaehler.bilder = 0;
    inRunden(runden, sekunden, [&](double vergangen, double cpuAnteil) {
        const std::int64_t versuche = anzahl->text().toLongLong();
        tickraten.push_back(static_cast<double>(ticks.size()) / vergangen);
        versuchsraten.push_back(static_cast<double>(versuche - versucheVorher) / vergangen);
        cpuAnteile.push_back(cpuAnteil);
        bildraten.push_back(static_cast<double>(malzaehler.bilder) / vergangen);
        ticks.clear();
        malzaehler.bilder = 0;
        versucheVorher = versuche;
    });
    std::printf("Periode 1 ms, %d Runden zu %.0f s, Median (kleinster bis größter Wert):\n", runden, sekunden);
    zeile("Ticks/s", tickraten, "Ziel: mindestens 990");
    zeile("Versuche/s", versuchsraten, "");
    zeile("Bilder/s (EAnzahl)", bildraten, "");
    zeile("CPU in % eines Kerns", cpuAnteile, "Ziel: höchstens 8 %");

    klicke(fenster, "Button1");  // back to 512 ms
    ticks.clear();
    warte(std::max(sekunden, 6.0));
    std::vector<double> abstaende;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        abstaende.push_back(static_cast<double>(ticks[i] - ticks[i - 1]) / 1e6);
    }
    if (abstaende.empty()) {
        std::printf("Periode 512 ms: keine zwei Ticks gemessen\n");
        return 1;
    }
    const double mittel =
        static_cast<double>(ticks.back() - ticks.front()) / 1e6 / static_cast<double>(abstaende.size());
    std::printf("Periode 512 ms: mittlerer Abstand %.2f ms über %zu Abstände (Median %.2f ms; Ziel: höchstens 1 %% "
                "neben 512 ms)\n",
                mittel, abstaende.size(), median(abstaende));
    std::printf("Speicherspitze dieses Laufs: %.1f MiB (Ziel: höchstens 40 MB)\n", spitzeMiB(RUSAGE_SELF));
    return 0;
}

// A bare window of the program's size under the program's timer at 1 ms:
// ticks that do nothing, then ticks that run only the batch of the top speed.
int boden(double sekunden, int runden)
{
    constexpr QSize flaecheDesProgramms{526, 300};  // its client area under openbox
    QWidget fenster;
    fenster.resize(flaecheDesProgramms);
    fenster.show();
    SystemZeitgeber timer;
    wuerfel::Zufallsquelle zufall;
    bool mitStapel = false;
    std::int64_t ticks = 0;
    QObject::connect(&timer, &SystemZeitgeber::OnTimer, [&] {
        ++ticks;
        if (mitStapel) wuerfel::Versuchsreihe(wuerfel::stapelBeiHoechstemTempo, zufall);
    });
    wuerfel::Zeitgeber& zeitgeber = timer;
    zeitgeber.setInterval(1);
    std::printf("Leeres Fenster, Periode 1 ms, %d Runden zu %.0f s, Median (kleinster bis größter Wert):\n", runden,
                sekunden);
    for (const bool stapel : {false, true}) {
        mitStapel = stapel;
        warte(0.5);
        ticks = 0;
        std::vector<double> tickraten;
        std::vector<double> cpuAnteile;
        inRunden(runden, sekunden, [&](double vergangen, double cpuAnteil) {
            tickraten.push_back(static_cast<double>(ticks) / vergangen);
            cpuAnteile.push_back(cpuAnteil);
            ticks = 0;
        });
        if (stapel) {
            std::printf(" jeder Tick rechnet %u Versuche:\n", wuerfel::stapelBeiHoechstemTempo);
        } else {
            std::printf(" Ticks ohne Arbeit:\n");
        }
        zeile("Ticks/s", tickraten, "");
        zeile("CPU in % eines Kerns", cpuAnteile, "");
    }
    return 0;
}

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

// A long run at the top speed: every 30 s the resident memory, the CPU share
// of the last interval and what the window shows; last, the shown count and
// percent for a comparison with wuerfel-sim.
int dauerlauf(double minuten)
{
    wuerfel::Zufallsquelle zufall;
    TForm1 fenster(zufall);
    fenster.show();
    auto* anzahl = fenster.findChild<QLineEdit*>("EAnzahl");
    auto* prozent = fenster.findChild<QLineEdit*>("ETreffer");
    klicke(fenster, "Button1");
    klicke(fenster, "Button5", 9);
    std::printf("Minute\tRSS (MiB)\tCPU (%% eines Kerns)\tangezeigte Anzahl\tProzent\n");
    const auto runden = static_cast<int>(minuten * 2);
    for (int runde = 1; runde <= runden; ++runde) {
        const double cpuVorher = cpuSekunden();
        QElapsedTimer uhr;
        uhr.start();
        warte(30.0);
        const double cpu = 100.0 * (cpuSekunden() - cpuVorher) / (static_cast<double>(uhr.nsecsElapsed()) / 1e9);
        std::printf("%.1f\t%.1f\t%.1f\t%s\t%s\n", runde / 2.0, rssMiB(), cpu, qPrintable(anzahl->text()),
                    qPrintable(prozent->text()));
        std::fflush(stdout);
    }
    klicke(fenster, "Button2");
    std::printf("Ende\t%s\t%s\n", qPrintable(anzahl->text()), qPrintable(prozent->text()));
    return 0;
}

// In a child process: the window as the program shows it; prints the time from
// `beginnNs` (taken by the parent before it started this process) to the end
// of the first painted frame, then quits.
int erstesBild(std::int64_t beginnNs)
{
    wuerfel::Zufallsquelle zufall;
    TForm1 fenster(zufall);
    struct Beobachter : QObject {
        std::int64_t beginn;
        bool gemalt = false;
        bool eventFilter(QObject*, QEvent* ereignis) override
        {
            if (ereignis->type() == QEvent::Paint && !gemalt) {
                gemalt = true;
                // Runs once the frame has been painted and flushed.
                QTimer::singleShot(0, [this] {
                    std::printf("%.3f\n", static_cast<double>(monotonNs() - beginn) / 1e6);
                    QApplication::quit();
                });
            }
            return false;
        }
    } beobachter;
    beobachter.beginn = beginnNs;
    QApplication::instance()->installEventFilter(&beobachter);  // the first widget painted
    fenster.show();
    QTimer::singleShot(10000, &QApplication::quit);  // no frame at all: the parent reports it
    return QApplication::exec();
}

int start(const char* selbst, int mal)
{
    std::vector<double> zeiten;
    std::vector<double> speicher;
    for (int i = 0; i < mal; ++i) {
        int rohr[2];
        if (pipe(rohr) != 0) return 1;
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        const std::string beginn = std::to_string(monotonNs());
        const char* argv[] = {selbst, "erstesBild", beginn.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, selbst, &aktionen, nullptr, const_cast<char**>(argv), environ) != 0) return 1;
        posix_spawn_file_actions_destroy(&aktionen);
        close(rohr[1]);
        char puffer[64] = {};
        const ssize_t gelesen = read(rohr[0], puffer, sizeof puffer - 1);
        close(rohr[0]);
        int status = 0;
        rusage nutzung{};
        wait4(pid, &status, 0, &nutzung);
        if (gelesen <= 0) {
            std::printf("Start: das Fenster zeigte kein Bild\n");
            return 1;
        }
        zeiten.push_back(std::atof(puffer));
        speicher.push_back(static_cast<double>(nutzung.ru_maxrss) / 1024.0);
    }
    std::printf("Start bis zum ersten Bild: Median %.1f ms aus %d Starts, kürzester %.1f ms (Ziel: höchstens 150 ms)\n",
                median(zeiten), mal, *std::min_element(zeiten.begin(), zeiten.end()));
    std::printf("Speicherspitze beim Start: Median %.1f MiB\n", median(speicher));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    waehleSchlankeEreignisschleife();  // as the program does
    zeichneOhneGeteiltenSpeicher();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("Wuerfel");
    const std::string art = argc > 1 ? argv[1] : "";
    if (art == "takt") return takt(argc > 2 ? std::atof(argv[2]) : 5.0, argc > 3 ? std::atoi(argv[3]) : 5);
    if (art == "boden") return boden(argc > 2 ? std::atof(argv[2]) : 5.0, argc > 3 ? std::atoi(argv[3]) : 5);
    if (art == "start") return start(argv[0], argc > 2 ? std::atoi(argv[2]) : 11);
    if (art == "erstesBild" && argc > 2) return erstesBild(std::atoll(argv[2]));
    if (art == "dauerlauf") return dauerlauf(argc > 2 ? std::atof(argv[2]) : 60.0);
    std::fprintf(
        stderr, "Aufruf: %s takt [SEKUNDEN [RUNDEN]] | boden [SEKUNDEN [RUNDEN]] | start [MAL] | dauerlauf [MINUTEN]\n",
        argv[0]);
    return 2;
}
