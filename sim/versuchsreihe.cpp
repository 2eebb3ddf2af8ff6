// SPDX-License-Identifier: MIT

#include "versuchsreihe.h"

#include "sechserbits.h"
#include "sprung.h"
#include "versuch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

// Many trials at once. A trial only asks of each draw whether it shows a six,
// so the draws are made 64 at a time as bits (see sechserbits.h), and the
// trials are read off those bits word by word:
//
// - Draws pair up into throws independently of where trials begin: a throw
//   starts with a first die, and only a six as first die makes the next draw
//   a second die. So within a run of sixes the draws alternate first, second,
//   first, …, and the draw after a run is a second die when the run has odd
//   length.
// - A trial ends at a double six (a hit) or after 24 throws without one. So
//   between two double sixes lie ⌊n / 24⌋ misses for the n plain throws, and
//   the rest of them belongs to the hit.
//
// The trial that completes the batch is found draw by draw within its word,
// and the source is then jumped to just after that trial's last draw, as if
// the trials had been run one by one.
//
// The whole of it is compiled once for every instruction set, from the same
// code; which one runs is chosen when the program runs.

namespace wuerfel {
namespace {

// Below this the plain loop is faster than setting up a block of bits
// (measured: about even at 3 trials, the batch twice as fast at 8).
constexpr std::int64_t reiheAb = 4;
// Words of draws made in one go: enough that setting up the lanes (64 jumps)
// costs little per word, few enough (2048 draws, about 100 trials) that the
// block stays in the L1 cache and a small batch makes few draws it never uses.
constexpr std::size_t woerterJeBlock = 32;
constexpr std::int64_t versucheJeWort = 3;  // 64 draws, about 21 a trial

constexpr std::uint64_t geradeStellen = 0x5555555555555555u;
constexpr std::uint64_t ungeradeStellen = ~geradeStellen;

// The state of a run of trials between two draws.
struct Stand {
    bool zweiterWuerfel = false;    // the next draw is a throw's second die
    int wuerfeOhneDoppelsechs = 0;  // in the trial under way
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
};

struct ZweiteWuerfel {
    std::uint64_t stellen;
    bool naechstesWortBeginntDamit;
};

// Which draws of a word are second dice. Each run of sixes starts with a first
// die; adding its lowest bit carries across the run and marks the run and the
// draw after it. Of that span, the draws at an odd distance from the run's
// start are second dice.
[[gnu::always_inline]] inline ZweiteWuerfel zweiteWuerfel(std::uint64_t sechsen, bool ersterIstZweiter)
{
    const std::uint64_t ersterBit = ersterIstZweiter ? 1 : 0;
    const std::uint64_t frei = sechsen & ~ersterBit;
    const std::uint64_t anfaenge = frei & ~(frei << 1);
    const std::uint64_t spanneGerade = (frei + (anfaenge & geradeStellen)) ^ frei;
    std::uint64_t summe = 0;
    const bool uebertrag = __builtin_add_overflow(frei, anfaenge & ungeradeStellen, &summe);
    const std::uint64_t spanneUngerade = summe ^ frei;
    return {(spanneGerade & ungeradeStellen) | (spanneUngerade & geradeStellen) | ersterBit, uebertrag};
}

// `Wuerfe` is the number of throws in a trial: the window's 24 as a constant,
// so that the divisions by it stay cheap, or any other number as an int.
using FensterWuerfe = std::integral_constant<int, wuerfeProVersuch>;

template <typename Wuerfe>
[[gnu::always_inline]] inline void zaehleWort(std::uint64_t sechsen, Stand& stand, Wuerfe wuerfe)
{
    const auto [zweite, weiter] = zweiteWuerfel(sechsen, stand.zweiterWuerfel);
    const std::uint64_t wurfenden = zweite | ~sechsen;  // a first die without a six ends its throw too
    // Throw ends up to and including the last double six.
    int bisher = 0;
    for (std::uint64_t doppelsechsen = zweite & sechsen; doppelsechsen != 0; doppelsechsen &= doppelsechsen - 1) {
        const int stelle = std::countr_zero(doppelsechsen);
        const int davor = std::popcount(wurfenden & ((std::uint64_t{1} << stelle) - 1));
        const int nieten = stand.wuerfeOhneDoppelsechs + davor - bisher;
        stand.versuche += nieten / wuerfe + 1;
        stand.treffer += 1;
        stand.wuerfeOhneDoppelsechs = 0;
        bisher = davor + 1;
    }
    const int rest = stand.wuerfeOhneDoppelsechs + std::popcount(wurfenden) - bisher;
    stand.versuche += rest / wuerfe;
    stand.wuerfeOhneDoppelsechs = rest % wuerfe;
    stand.zweiterWuerfel = weiter;
}

// Goes draw by draw through a word until `fehlend` more trials have ended and
// returns the position of the last draw of the last of them.
template <typename Wuerfe>
[[gnu::always_inline]] inline int beendeImWort(std::uint64_t sechsen, Stand& stand, std::int64_t fehlend, Wuerfe wuerfe)
{
    for (int stelle = 0;; ++stelle) {
        const bool zeigtSechs = (sechsen >> stelle) & 1;
        if (!stand.zweiterWuerfel && zeigtSechs) {
            stand.zweiterWuerfel = true;
            continue;
        }
        const bool doppelsechs = stand.zweiterWuerfel && zeigtSechs;
        stand.zweiterWuerfel = false;
        bool versuchEndet = false;
        if (doppelsechs) {
            ++stand.treffer;
            stand.wuerfeOhneDoppelsechs = 0;
            versuchEndet = true;
        } else if (++stand.wuerfeOhneDoppelsechs == wuerfe) {
            stand.wuerfeOhneDoppelsechs = 0;
            versuchEndet = true;
        }
        if (versuchEndet) {
            ++stand.versuche;
            if (--fehlend == 0) {
                return stelle;
            }
        }
    }
}

template <int Spuren, typename Wuerfe>
[[gnu::always_inline]] inline std::int64_t reihe(std::int64_t anzahl, Zufallsquelle& quelle, Wuerfe wuerfe)
{
    Stand stand;
    std::array<std::uint64_t, woerterJeBlock> block{};
    std::uint32_t zustand = quelle.zustand;  // before the block's first draw
    for (;;) {
        const auto woerter = static_cast<std::size_t>(
            std::clamp<std::int64_t>((anzahl - stand.versuche) / versucheJeWort + 1, 1, woerterJeBlock));
        sechserbits::erzeuge<Spuren>(zustand, block.data(), woerter);
        for (std::size_t w = 0; w < woerter; ++w) {
            Stand danach = stand;
            zaehleWort(block[w], danach, wuerfe);
            if (danach.versuche >= anzahl) {
                const int letzte = beendeImWort(block[w], stand, anzahl - stand.versuche, wuerfe);
                quelle.zustand = sprungUm(64 * w + static_cast<std::uint64_t>(letzte) + 1)(zustand);
                return stand.treffer;
            }
            stand = danach;
        }
        zustand = sprungUm(64 * woerter)(zustand);
    }
}

std::int64_t reiheGrund(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    return wuerfe == wuerfeProVersuch ? reihe<4>(anzahl, quelle, FensterWuerfe{}) : reihe<4>(anzahl, quelle, wuerfe);
}

[[gnu::target("avx2,popcnt,bmi,bmi2")]] std::int64_t reiheAvx2(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    return wuerfe == wuerfeProVersuch ? reihe<8>(anzahl, quelle, FensterWuerfe{}) : reihe<8>(anzahl, quelle, wuerfe);
}

}  // namespace

bool verfuegbar(Befehlssatz befehlssatz)
{
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return befehlssatz == Befehlssatz::Grund || avx2;
}

std::int64_t Versuchsreihe(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    if (anzahl < reiheAb) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < anzahl; ++i) {
            treffer += Versuch(quelle, wuerfe);
        }
        return treffer;
    }
    return befehlssatz == Befehlssatz::Avx2 ? reiheAvx2(anzahl, quelle, wuerfe) : reiheGrund(anzahl, quelle, wuerfe);
}

std::int64_t Versuchsreihe(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    static const Befehlssatz bester = verfuegbar(Befehlssatz::Avx2) ? Befehlssatz::Avx2 : Befehlssatz::Grund;
    return Versuchsreihe(bester, anzahl, quelle, wuerfe);
}

}  // namespace wuerfel
