// SPDX-License-Identifier: MIT

#include "laeufelauf.h"

#include "theorie.h"

#include <QtConcurrent>

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>

namespace {

// A portion runs on all cores but one once it is large enough to pay for
// starting them: the core left over is the window's, which otherwise waits
// for one behind the runs' threads and the series' and shows each picture late.
constexpr std::int64_t portionFuerAlleKerne = std::int64_t{1} << 20;
// Portions begin at about this many trials, grow while they take less than
// `portionsdauer` and shrink above four times it: the picture moves on about
// as often as the lab's chart is drawn.
constexpr std::int64_t anfangsportion = 1 << 12;
constexpr auto portionsdauer = std::chrono::milliseconds(25);
// Between two looks at the clock at a slow speed: the lab's frame.
constexpr auto taktschritt = std::chrono::milliseconds(33);

}  // namespace

struct Laeufelauf::Rechnung {
    wuerfel::Laeufe laeufe;
    std::int64_t geplant;
    std::vector<double> binomial;  // made with the first portion, which may take a few milliseconds
};

Laeufelauf::Laeufelauf(QObject* parent, std::function<Uhr::time_point()> uhr)
    : QObject(parent), portion_(1, 1, portionsdauer), uhr_(std::move(uhr))
{
    takt_.setInterval(taktschritt);
    connect(&takt_, &QTimer::timeout, this, &Laeufelauf::weiter);
    connect(&wache_, &QFutureWatcher<Portion>::finished, this, &Laeufelauf::uebernimm);
}

Laeufelauf::~Laeufelauf()
{
    wache_.waitForFinished();
}

void Laeufelauf::starte(const Laeufeplan& plan)
{
    rechnung_ = std::make_shared<Rechnung>(
        Rechnung{wuerfel::Laeufe(plan.versucheJeLauf, plan.wuerfe, plan.start), plan.laeufe, {}});
    bild_ = {};
    angehalten_ = false;
    portion_ = wuerfel::Portionsgroesse(std::clamp<std::int64_t>(anfangsportion / plan.versucheJeLauf, 1, plan.laeufe),
                                        plan.laeufe, portionsdauer);
    beginneTakt();
    takt_.start();
    weiter();
}

void Laeufelauf::halteAn()
{
    angehalten_ = true;
    takt_.stop();
}

void Laeufelauf::setzeTempo(std::int64_t versucheJeSekunde)
{
    tempo_ = versucheJeSekunde;
    beginneTakt();
    weiter();
}

bool Laeufelauf::laeuft() const
{
    return rechnung_ && !angehalten_ && (bild_.geplant == 0 || bild_.laeufe < bild_.geplant);
}

void Laeufelauf::beginneTakt()
{
    taktBeginn_ = uhr_();
    laeufeBeiTaktBeginn_ = bild_.laeufe;
}

void Laeufelauf::weiter()
{
    if (!laeuft() || rechnet_) return;
    // The first portion makes the binomial distribution and the first picture, runs or none.
    const bool erstesBild = bild_.geplant == 0;
    const std::int64_t versucheJeLauf = rechnung_->laeufe.versucheJeLauf();
    std::int64_t ziel = rechnung_->geplant;
    if (tempo_ > 0) {
        const std::chrono::duration<double> seit = uhr_() - taktBeginn_;
        const double faellig = seit.count() * static_cast<double>(tempo_) / static_cast<double>(versucheJeLauf);
        ziel = std::min(ziel, laeufeBeiTaktBeginn_ + static_cast<std::int64_t>(faellig));
    }
    const std::int64_t anzahl = std::clamp<std::int64_t>(ziel - bild_.laeufe, 0, portion_.groesse());
    if (anzahl == 0 && !erstesBild) return;

    const unsigned faeden =
        anzahl * versucheJeLauf >= portionFuerAlleKerne ? std::max(2u, std::thread::hardware_concurrency()) - 1 : 1;
    rechnet_ = true;
    wache_.setFuture(QtConcurrent::run([rechnung = rechnung_, anzahl, faeden] {
        const auto beginn = Uhr::now();
        wuerfel::Laeufe& laeufe = rechnung->laeufe;
        if (rechnung->binomial.empty()) {
            rechnung->binomial = wuerfel::Binomialverteilung(laeufe.versucheJeLauf(), laeufe.theorie());
        }
        try {
            laeufe.rechne(anzahl, faeden);
        } catch (const std::system_error&) {
            // No thread to be had: the runs are left as they were, and go on one thread.
            laeufe.rechne(anzahl, 1);
        } catch (const std::bad_alloc&) {
            laeufe.rechne(anzahl, 1);  // no memory for the threads' own: as above
        }
        return Portion{rechnung, wuerfel::LaeufebildAus(laeufe, rechnung->binomial, rechnung->geplant), anzahl,
                       Uhr::now() - beginn};
    }));
}

void Laeufelauf::uebernimm()
{
    const Portion portion = wache_.result();
    rechnet_ = false;
    if (portion.rechnung == rechnung_) {
        portion_.gemessen(portion.laeufe, portion.dauer);
        bild_ = portion.bild;
        if (!laeuft()) takt_.stop();
        emit neuesBild();
    }
    weiter();
}
