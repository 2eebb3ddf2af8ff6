// SPDX-License-Identifier: MIT

// The time from starting the process to the end of the window's first
// painted frame, and the memory at start, as the median of several starts.
//
//   fenster_start [MAL]   (default 11; needs an X server, e.g. under xvfb-run)

#include "Unit1.h"
#include "messen.h"
#include "zufall.h"

#include <QApplication>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

namespace {

// Marks the child process that shows the window, with the time the parent
// took before starting it.
constexpr const char* kindZeichen = "--beginn";

// In the child: the window as the program shows it; prints the time from
// `beginnNs` to the end of the first painted frame, then quits.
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
                    std::printf("%.3f\n", static_cast<double>(messen::monotonNs() - beginn) / 1e6);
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

}  // namespace

int main(int argc, char** argv)
{
    messen::wieDasProgramm();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("Wuerfel");
    if (argc > 2 && std::string(argv[1]) == kindZeichen) {
        return erstesBild(std::atoll(argv[2]));
    }
    const auto mal = static_cast<int>(messen::zahl(argc, argv, 1, 11));
    std::vector<double> zeiten;
    std::vector<double> speicher;
    for (int i = 0; i < mal; ++i) {
        int rohr[2];
        if (pipe(rohr) != 0) return 1;
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        const std::string beginn = std::to_string(messen::monotonNs());
        const char* kindArgv[] = {argv[0], kindZeichen, beginn.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &aktionen, nullptr, const_cast<char**>(kindArgv), environ) != 0) return 1;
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
                messen::median(zeiten), mal, *std::min_element(zeiten.begin(), zeiten.end()));
    std::printf("Speicherspitze beim Start: Median %.1f MiB\n", messen::median(speicher));
    return 0;
}
