// SPDX-License-Identifier: MIT

// Measures the lab's window with its two first series (24 and 25 throws):
// its CPU share while it waits, and at the top speed the trials a second,
// its CPU share, the longest the window's event loop was kept from a 10 ms
// timer, its memory, and what the series show every ten seconds; and the time
// it takes until every series has a given number of trials.
//
//   labor_messung leer SEKUNDEN   (any platform, e.g. QT_QPA_PLATFORM=offscreen)
//   labor_messung voll SEKUNDEN
//   labor_messung bis VERSUCHE
//   labor_messung halt MAL        how long the window's calls to pause and reset
//                                 its run hold the event loop at the top speed, MAL times each

#include "anteilsverlauf.h"
#include "deutsch.h"
#include "laborfenster.h"
#include "reihenspalte.h"
#include "theorie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace {

double prozessorsekunden()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    const auto sekunden = [](const timeval& zeit) { return zeit.tv_sec + zeit.tv_usec / 1e6; };
    return sekunden(nutzung.ru_utime) + sekunden(nutzung.ru_stime);
}

// The resident memory now, in MB.
double speicher()
{
    long seiten = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &seiten, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::int64_t wenigste(const std::vector<wuerfel::Anteilsverlauf>& reihen)
{
    std::int64_t zahl = std::numeric_limits<std::int64_t>::max();
    for (const auto& reihe : reihen) zahl = std::min(zahl, reihe.stand().versuche);
    return zahl;
}

void starteVoll(Laborfenster& fenster)
{
    auto* tempo = fenster.findChild<QSlider*>(QStringLiteral("tempo"));
    tempo->setValue(tempo->maximum());
    fenster.findChild<QPushButton*>(QStringLiteral("start"))->click();
}

void zeigeReihen(const std::vector<wuerfel::Anteilsverlauf>& reihen)
{
    for (const auto& reihe : reihen) {
        const wuerfel::Verlaufspunkt stand = reihe.stand();
        std::printf("    %d Würfe: %s Versuche, %s (Theorie %s), Abweichung %s σ, %zu Punkte im Diagramm\n",
                    reihe.wuerfe(), qPrintable(Ganzzahl(stand.versuche)),
                    qPrintable(Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche))),
                    qPrintable(Prozent(reihe.theorie())),
                    qPrintable(Kommazahl(wuerfel::Abweichung(stand.treffer, stand.versuche, reihe.theorie()), 2)),
                    reihe.punkte().size());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: labor_messung leer|voll SEKUNDEN | labor_messung bis VERSUCHE | "
                             "labor_messung halt MAL\n");
        return 2;
    }
    QApplication anwendung(argc, argv);
    Laborfenster fenster;
    fenster.resize(1000, 700);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) return 1;

    const std::string art = argv[1];
    const double zahl = std::atof(argv[2]);
    QElapsedTimer uhr;
    const double cpuVorher = prozessorsekunden();
    uhr.start();
    const auto anteil = [&] { return 100.0 * (prozessorsekunden() - cpuVorher) / (uhr.nsecsElapsed() / 1e9); };

    // How fluid the window stays: the longest gap between two ticks of a 10 ms timer.
    QTimer puls;
    puls.setInterval(10);
    QElapsedTimer seitPuls;
    qint64 laengsteLuecke = 0;
    QObject::connect(&puls, &QTimer::timeout, [&] { laengsteLuecke = std::max(laengsteLuecke, seitPuls.restart()); });
    seitPuls.start();
    puls.start();

    QTimer blick;
    blick.setInterval(50);
    int naechsteMarke = 10;
    if (art == "leer") {
        QObject::connect(&blick, &QTimer::timeout, [&] {
            if (uhr.elapsed() < zahl * 1000) return;
            std::printf("  wartend: %.1f %% eines Kerns über %.0f s\n", anteil(), zahl);
            anwendung.quit();
        });
    } else if (art == "voll") {
        starteVoll(fenster);
        QObject::connect(&blick, &QTimer::timeout, [&] {
            if (uhr.elapsed() >= naechsteMarke * 1000) {
                std::printf("  nach %d s (%.1f MB im Speicher):\n", naechsteMarke, speicher());
                zeigeReihen(fenster.lauf().stand().reihen);
                naechsteMarke += 10;
            }
            if (uhr.elapsed() < zahl * 1000) return;
            const auto reihen = fenster.lauf().stand().reihen;
            std::int64_t alle = 0;
            for (const auto& reihe : reihen) alle += reihe.stand().versuche;
            std::printf("  so schnell wie möglich: %.1f Mio. Versuche je Sekunde in allen Reihen, %.1f %% eines Kerns "
                        "(%u Kerne)\n",
                        alle / (uhr.nsecsElapsed() / 1e9) / 1e6, anteil(), std::thread::hardware_concurrency());
            std::printf("  längste Lücke eines 10-ms-Timers: %lld ms\n", static_cast<long long>(laengsteLuecke));
            anwendung.quit();
        });
    } else if (art == "bis") {
        starteVoll(fenster);
        QObject::connect(&blick, &QTimer::timeout, [&] {
            if (wenigste(fenster.lauf().stand().reihen) < zahl) return;
            std::printf("  %s Versuche in jeder Reihe nach %.2f s, %.1f %% eines Kerns\n",
                        qPrintable(Ganzzahl(static_cast<std::int64_t>(zahl))), uhr.nsecsElapsed() / 1e9, anteil());
            anwendung.quit();
        });
    } else if (art == "halt") {
        // Every 200 ms the next call of the window to its run: Pause, Weiter,
        // Zurücksetzen, Start, each timed; the first two of each kind only warm up.
        starteVoll(fenster);
        Laborlauf& lauf = fenster.lauf();
        std::vector<double> pausen;
        std::vector<double> zuruecksetzen;
        int schritt = 0;
        const auto dauer = [](const auto& aufruf) {
            QElapsedTimer messung;
            messung.start();
            aufruf();
            return static_cast<double>(messung.nsecsElapsed()) / 1e6;
        };
        const auto zeige = [](const char* was, std::vector<double> werte) {
            werte.erase(werte.begin(), werte.begin() + 2);
            double summe = 0;
            for (const double wert : werte) summe += wert;
            std::printf("  %s: im Mittel %.2f ms, höchstens %.2f ms (%zu Mal)\n", was,
                        summe / static_cast<double>(werte.size()), *std::max_element(werte.begin(), werte.end()),
                        werte.size());
        };
        blick.setInterval(200);
        QObject::connect(&blick, &QTimer::timeout, [&] {
            switch (schritt++ % 4) {
            case 0: pausen.push_back(dauer([&] { lauf.pausiere(); })); break;
            case 1: lauf.setzeFort(); break;
            case 2: zuruecksetzen.push_back(dauer([&] { lauf.setzeZurueck(); })); break;
            default: lauf.starte({{24, 0}, {25, Anfangsstart(1)}}); break;
            }
            if (zuruecksetzen.size() < static_cast<std::size_t>(zahl) + 2 || schritt % 4 != 3) return;
            zeige("Laborlauf::pausiere hält die Ereignisschleife", pausen);
            zeige("Laborlauf::setzeZurueck hält die Ereignisschleife", zuruecksetzen);
            anwendung.quit();
        });
    } else {
        std::fprintf(stderr, "labor_messung: unbekannte Art „%s“\n", argv[1]);
        return 2;
    }
    blick.start();
    anwendung.exec();
    fenster.lauf().pausiere();
    return 0;
}
