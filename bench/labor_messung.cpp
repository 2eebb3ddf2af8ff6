// SPDX-License-Identifier: MIT

// Measures the lab's window with its two first series (24 and 25 throws):
// its CPU share while it waits, and at the top speed the trials a second,
// its CPU share, the longest the window's event loop was kept from a 10 ms
// timer, its memory, and what the series show every ten seconds; and the time
// it takes until every series has a given number of trials.
//
//   labor_messung leer SEKUNDEN   (any platform, e.g. QT_QPA_PLATFORM=offscreen)
//   labor_messung voll SEKUNDEN
//   labor_messung bis VERSUCHE [REIHEN]   from Start to VERSUCHE trials a series, one of the
//                                 window's goals, with REIHEN series of the four (default: as set)
//   labor_messung halt MAL        how long the window's calls to pause and reset
//                                 its run hold the event loop at the top speed, MAL times each
//   labor_messung ansichten SEKUNDEN
//                                 the longest the event loop spends in one handler with
//                                 each view in front at the top speed (the runs of
//                                 "Viele Läufe" made again as soon as they are done),
//                                 SEKUNDEN each, in three rounds, the views taking turns

#include "anteilsverlauf.h"
#include "deutsch.h"
#include "laboreinstellungen.h"
#include "laborfenster.h"
#include "theorie.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// The longest the main thread's event loop spent handing out one event, from
// the outermost notify to its end (the handlers it set off included), and
// what it was and to whom.
class Messanwendung : public QApplication {
public:
    using QApplication::QApplication;

    struct Handler {
        qint64 nanosekunden = 0;
        qint64 prozessor = 0;  // the main thread's processor time in it: what others on the machine do not add
        QEvent::Type art = QEvent::None;
        const char* klasse = "";
        QString name;

        QString beschreibung() const
        {
            const char* ereignis = QMetaEnum::fromType<QEvent::Type>().valueToKey(art);
            return QStringLiteral("%1 an %2%3")
                .arg(QString::fromLatin1(ereignis != nullptr ? ereignis : "?"), QString::fromLatin1(klasse),
                     name.isEmpty() ? QString() : QStringLiteral(" „%1“").arg(name));
        }
    };

    bool notify(QObject* empfaenger, QEvent* ereignis) override
    {
        if (tiefe_ > 0 || QThread::currentThread() != thread()) {
            ++tiefe_;
            const bool erledigt = QApplication::notify(empfaenger, ereignis);
            --tiefe_;
            return erledigt;
        }
        // Taken before: the handler may delete both.
        const QEvent::Type art = ereignis->type();
        const char* klasse = empfaenger->metaObject()->className();
        const QPointer<QObject> noch(empfaenger);
        const qint64 prozessorVorher = prozessorDesFadens();
        QElapsedTimer dauer;
        dauer.start();
        ++tiefe_;
        const bool erledigt = QApplication::notify(empfaenger, ereignis);
        --tiefe_;
        if (const qint64 ns = dauer.nsecsElapsed(); ns > laengster_.nanosekunden) {
            laengster_ = {ns, prozessorDesFadens() - prozessorVorher, art, klasse,
                          noch ? noch->objectName() : QString()};
        }
        return erledigt;
    }

    const Handler& laengster() const { return laengster_; }
    static qint64 prozessorDesFadens()
    {
        timespec zeit{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
        return qint64{zeit.tv_sec} * 1'000'000'000 + zeit.tv_nsec;
    }
    void vergiss() { laengster_ = {}; }

private:
    int tiefe_ = 0;  // touched on the main thread alone
    Handler laengster_;
};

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

// The views in front in turn, at the top speed: which, and what each showed.
struct Ansichtenrunde {
    struct Ansicht {
        const char* name;
        const char* seite;  // its name in Ansichten()
        int laeufe;         // for "Viele Läufe": the runs and their trials
        int versucheJeLauf;
        std::vector<Messanwendung::Handler> laengste;  // one a round
        std::vector<qint64> luecken;
    };
    std::vector<Ansicht> ansichten = {
        {"Verlauf (das Diagramm)", "verlauf", 0, 0, {}, {}},
        {"Einzelne Versuche", "versuche", 0, 0, {}, {}},
        {"Viele Läufe, 30 zu 100", "laeufe", 30, 100, {}, {}},
        {"Viele Läufe, 10^6 zu 1000", "laeufe", 1'000'000, 1000, {}, {}},
        {"Viele Läufe, 1000 zu 10^6", "laeufe", 1000, 1'000'000, {}, {}},
        {"Viele Läufe, 10^6 zu 10^6", "laeufe", 1'000'000, 1'000'000, {}, {}},
        {"Theorie", "theorie", 0, 0, {}, {}},
    };
    std::size_t jetzt = 0;
    int runde = 0;
    qint64 beginn = 0;  // when the view came to the front
    bool misst = false;
};

// At the top speed up to `versuche` trials a series, one of the goals the
// window offers; 0 past the generator's period too: the measure is the speed,
// not the lesson. False where the window offers no such goal.
bool starteVoll(Laborfenster& fenster, std::int64_t versuche = 0)
{
    auto* tempo = fenster.findChild<QSlider*>(QStringLiteral("tempo"));
    tempo->setValue(tempo->maximum());
    auto* ziel = fenster.findChild<QComboBox*>(QStringLiteral("ziel"));
    const int stelle = ziel->findData(QVariant::fromValue<qlonglong>(versuche));
    if (stelle < 0) return false;
    ziel->setCurrentIndex(stelle);
    fenster.findChild<QPushButton*>(QStringLiteral("start"))->click();
    return true;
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
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[1], "bis") == 0)) {
        std::fprintf(stderr,
                     "Aufruf: labor_messung leer|voll|ansichten SEKUNDEN | labor_messung bis VERSUCHE [REIHEN] | "
                     "labor_messung halt MAL\n");
        return 2;
    }
    Messanwendung anwendung(argc, argv);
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
    // What the modes keep between their handlers, which run in exec() below.
    int naechsteMarke = 10;
    std::vector<double> pausen;
    std::vector<double> zuruecksetzen;
    int schritt = 0;
    Ansichtenrunde ansichten;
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
                zeigeReihen(fenster.stand().reihen);
                naechsteMarke += 10;
            }
            if (uhr.elapsed() < zahl * 1000) return;
            const auto reihen = fenster.stand().reihen;
            std::int64_t alle = 0;
            for (const auto& reihe : reihen) alle += reihe.stand().versuche;
            std::printf("  so schnell wie möglich: %.1f Mio. Versuche je Sekunde in allen Reihen, %.1f %% eines Kerns "
                        "(%u Kerne)\n",
                        alle / (uhr.nsecsElapsed() / 1e9) / 1e6, anteil(), std::thread::hardware_concurrency());
            std::printf("  längste Lücke eines 10-ms-Timers: %lld ms\n", static_cast<long long>(laengsteLuecke));
            anwendung.quit();
        });
    } else if (art == "bis") {
        for (int reihe = 2; argc == 4 && reihe <= Laboreinstellungen::hoechstensReihen; ++reihe) {
            fenster.findChild<QGroupBox*>(QStringLiteral("reihe%1").arg(reihe))
                ->setChecked(reihe <= std::atoi(argv[3]));
        }
        // The run stops at the goal by itself, so that the time and the
        // processor time are taken at its last trial, not some time after.
        const auto versuche = static_cast<std::int64_t>(zahl);
        if (!starteVoll(fenster, versuche)) {
            std::fprintf(stderr, "labor_messung: %s Versuche sind kein Ziel des Fensters\n",
                         qPrintable(Ganzzahl(versuche)));
            return 2;
        }
        QObject::connect(&fenster.lauf(), &Laborlauf::zielErreicht, [&, versuche] {
            const double prozessor = prozessorsekunden() - cpuVorher;
            const double sekunden = uhr.nsecsElapsed() / 1e9;
            const auto reihen = fenster.stand().reihen;
            std::printf("  %s Versuche in jeder von %zu Reihen nach %.2f s, %.1f %% eines Kerns, %.1f Mio. Versuche "
                        "je Prozessorsekunde\n",
                        qPrintable(Ganzzahl(wenigste(reihen))), reihen.size(), sekunden, 100.0 * prozessor / sekunden,
                        static_cast<double>(reihen.size()) * static_cast<double>(versuche) / prozessor / 1e6);
            anwendung.quit();
        });
    } else if (art == "halt") {
        // Every 200 ms the next call of the window to its run: Pause, Weiter,
        // Zurücksetzen, Start, each timed; the first two of each kind only warm up.
        starteVoll(fenster);
        Laborlauf& lauf = fenster.lauf();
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
        QObject::connect(&blick, &QTimer::timeout, [&, dauer, zeige] {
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
    } else if (art == "ansichten") {
        // Each view in front in turn, the chart's first: half a second to settle
        // after the switch, then `zahl` seconds measured.
        constexpr int runden = 3;
        constexpr qint64 anlauf = 500;
        auto* wuerfeln = fenster.findChild<QPushButton*>(QStringLiteral("wuerfeln"));
        const auto laeufeLaufen = [wuerfeln] { return wuerfeln->accessibleName() == QStringLiteral("Anhalten"); };
        const auto zeigeAnsicht = [&fenster, &ansichten, &uhr] {
            const Ansichtenrunde::Ansicht& ansicht = ansichten.ansichten[ansichten.jetzt];
            fenster.zeigeAnsicht(QString::fromLatin1(ansicht.seite));
            if (ansicht.laeufe > 0) {
                fenster.findChild<QSpinBox*>(QStringLiteral("laeufe"))->setValue(ansicht.laeufe);
                fenster.findChild<QSpinBox*>(QStringLiteral("versucheJeLauf"))->setValue(ansicht.versucheJeLauf);
            }
            ansichten.beginn = uhr.elapsed();
            ansichten.misst = false;
        };
        starteVoll(fenster);
        zeigeAnsicht();
        QObject::connect(&blick, &QTimer::timeout, [&, wuerfeln, laeufeLaufen, zeigeAnsicht] {
            auto& [liste, jetzt, runde, beginn, misst] = ansichten;
            Ansichtenrunde::Ansicht& ansicht = liste[jetzt];
            // The runs again as soon as they are done, so that the view always has new ones to show.
            if (ansicht.laeufe > 0 && !laeufeLaufen()) wuerfeln->click();
            const qint64 seit = uhr.elapsed() - beginn;
            if (!misst && seit >= anlauf) {
                anwendung.vergiss();
                laengsteLuecke = 0;
                misst = true;
            }
            if (!misst || seit < anlauf + static_cast<qint64>(zahl * 1000)) return;
            ansicht.laengste.push_back(anwendung.laengster());
            ansicht.luecken.push_back(laengsteLuecke);
            if (laeufeLaufen()) wuerfeln->click();
            if (++jetzt == liste.size()) {
                jetzt = 0;
                ++runde;
            }
            if (runde < runden) {
                zeigeAnsicht();
                return;
            }
            std::printf(
                "  längster Handler der Ereignisschleife (mit der Prozessorzeit des Hauptthreads darin) und "
                "längste Lücke eines 10-ms-Timers,\n  mit jeder Ansicht vorn, so schnell wie möglich (Median, in "
                "Klammern kleinster bis größter Wert, aus %d Runden zu %.0f s):\n",
                runden, zahl);
            for (Ansichtenrunde::Ansicht& a : liste) {
                std::sort(a.laengste.begin(), a.laengste.end(),
                          [](const auto& x, const auto& y) { return x.nanosekunden < y.nanosekunden; });
                std::sort(a.luecken.begin(), a.luecken.end());
                const auto ms = [](const Messanwendung::Handler& h) {
                    return static_cast<double>(h.nanosekunden) / 1e6;
                };
                const Messanwendung::Handler& mitte = a.laengste[runden / 2];
                std::printf("    %-27s %6.1f ms (%.1f–%.1f), davon %.1f ms Prozessorzeit, Lücke %3lld ms (%lld–%lld); "
                            "am längsten: %s\n",
                            a.name, ms(mitte), ms(a.laengste.front()), ms(a.laengste.back()),
                            static_cast<double>(mitte.prozessor) / 1e6, static_cast<long long>(a.luecken[runden / 2]),
                            static_cast<long long>(a.luecken.front()), static_cast<long long>(a.luecken.back()),
                            qPrintable(a.laengste.back().beschreibung()));
            }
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
