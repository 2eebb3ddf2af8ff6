// SPDX-License-Identifier: MIT

#include "laborlauf.h"

#include <algorithm>
#include <limits>

using wuerfel::Anteilsverlauf;

namespace {

// A portion runs on all cores once it is large enough to pay for starting them.
constexpr std::int64_t portionFuerAlleKerne = std::int64_t{1} << 20;
// Portions grow while they take less than this, and shrink above four times
// it, so that a pause or a reset is answered within a few screen frames.
constexpr auto portionsdauer = std::chrono::milliseconds(10);
// Between two looks at the clock at a slow speed: about one screen frame.
constexpr auto taktschritt = std::chrono::milliseconds(16);

}  // namespace

Laborlauf::Laborlauf(QObject* parent) : QObject(parent), faden_([this] { arbeite(); }) {}

Laborlauf::~Laborlauf()
{
    {
        const std::lock_guard sperre(mutex_);
        ende_ = true;
    }
    wecker_.notify_all();
    faden_.join();
}

void Laborlauf::starte(const std::vector<Reihenwahl>& wahl)
{
    {
        const std::lock_guard sperre(mutex_);
        reihen_.clear();
        for (const Reihenwahl& reihe : wahl) reihen_.emplace_back(reihe.wuerfe, reihe.start);
        ++generation_;
        laeuft_ = true;
        beginneTakt();
    }
    wecker_.notify_all();
}

void Laborlauf::pausiere()
{
    std::unique_lock sperre(mutex_);
    halteAn(sperre);
}

void Laborlauf::setzeZurueck()
{
    std::unique_lock sperre(mutex_);
    halteAn(sperre);
    reihen_.clear();
    ++generation_;
}

void Laborlauf::halteAn(std::unique_lock<std::mutex>& sperre)
{
    laeuft_ = false;
    wecker_.notify_all();
    wecker_.wait(sperre, [this] { return !rechnet_; });
}

void Laborlauf::setzeFort()
{
    {
        const std::lock_guard sperre(mutex_);
        if (reihen_.empty()) return;
        laeuft_ = true;
        beginneTakt();
    }
    wecker_.notify_all();
}

void Laborlauf::setzeTempo(std::int64_t versucheJeSekunde)
{
    {
        const std::lock_guard sperre(mutex_);
        tempo_ = versucheJeSekunde;
        beginneTakt();
    }
    wecker_.notify_all();
}

bool Laborlauf::laeuft() const
{
    const std::lock_guard sperre(mutex_);
    return laeuft_;
}

std::vector<Anteilsverlauf> Laborlauf::reihen() const
{
    gemeldet_ = false;
    const std::lock_guard sperre(mutex_);
    return reihen_;
}

void Laborlauf::beginneTakt()
{
    taktBeginn_ = Uhr::now();
    versucheBeiTaktBeginn_ = wenigsteVersuche();
}

std::int64_t Laborlauf::wenigsteVersuche() const
{
    std::int64_t wenigste = reihen_.empty() ? 0 : std::numeric_limits<std::int64_t>::max();
    for (const Anteilsverlauf& reihe : reihen_) wenigste = std::min(wenigste, reihe.stand().versuche);
    return wenigste;
}

void Laborlauf::arbeite()
{
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    std::int64_t portion = 1 << 12;
    std::unique_lock sperre(mutex_);
    while (!ende_) {
        if (!laeuft_ || reihen_.empty()) {
            rechnet_ = false;
            wecker_.notify_all();
            wecker_.wait(sperre);
            continue;
        }
        rechnet_ = true;

        // The series furthest behind goes next, so that all grow alike.
        const auto naechste = std::min_element(reihen_.begin(), reihen_.end(), [](const auto& a, const auto& b) {
            return a.stand().versuche < b.stand().versuche;
        });
        std::int64_t ziel = std::numeric_limits<std::int64_t>::max();
        if (tempo_ > 0) {
            const std::chrono::duration<double> seit = Uhr::now() - taktBeginn_;
            ziel = versucheBeiTaktBeginn_ + static_cast<std::int64_t>(seit.count() * static_cast<double>(tempo_));
            if (naechste->stand().versuche >= ziel) {
                // Up to speed: wait for the next trial's turn, or one frame.
                const auto faellig =
                    taktBeginn_ +
                    std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(
                        static_cast<double>(ziel + 1 - versucheBeiTaktBeginn_) / static_cast<double>(tempo_)));
                wecker_.wait_until(sperre, std::max(faellig, Uhr::now() + taktschritt));
                continue;
            }
        }
        Anteilsverlauf reihe = *naechste;
        const auto index = naechste - reihen_.begin();
        const std::uint64_t generation = generation_;
        const std::int64_t anzahl = std::min(portion, ziel - reihe.stand().versuche);

        sperre.unlock();
        const auto beginn = Uhr::now();
        const std::int64_t gerechnet = reihe.rechne(anzahl, anzahl >= portionFuerAlleKerne ? kerne : 1);
        const auto dauer = Uhr::now() - beginn;
        sperre.lock();

        // Only a whole portion says how long one takes; the grid's counts cut many short.
        if (gerechnet == portion && dauer < portionsdauer) portion *= 2;
        if (dauer > 4 * portionsdauer && portion > 1) portion /= 2;
        if (generation == generation_) {
            reihen_[static_cast<std::size_t>(index)] = std::move(reihe);
            if (!gemeldet_.exchange(true)) emit neuerStand();
        }
    }
    rechnet_ = false;
}
