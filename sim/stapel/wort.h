// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "versuch.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The word kernel: the trials that a word of 64 draws ends, read off the bits
// that say which draws show a six (see sechserbits.h), for one sequence.
//
// - Draws pair up into throws independently of where trials begin: a throw
//   starts with a first die, and only a six as first die makes the next draw
//   a second die. So within a streak of sixes the draws alternate first, second,
//   first, …, and the draw after a streak is a second die when the streak has odd
//   length.
// - A trial ends at a double six (a hit) or after K throws without one (the
//   window's K is 24). So between two double sixes lie ⌊n / K⌋ misses for
//   the n plain throws, and the rest of them belongs to the hit.
//
// wort_avx2.h counts eight sequences at once in the same steps, half a word at a
// time.

namespace wuerfel::stapel {

template <typename Woerter>
struct ZweiteWuerfel {
    Woerter stellen;                    // the draws that are second dice
    Woerter naechstesWortBeginntDamit;  // 1 where the next word's first draw is a second die
};

// Which draws of a word are second dice, for one word (std::uint64_t) or
// eight half words at once (AchtHalbwoerter, wort_avx2.h) from the same code;
// `ersterIstZweiter` is 1 where the word's first draw is a second die. Each
// streak of sixes starts with a first die; adding its lowest bit carries across
// the streak and marks it and the draw after it. Of that span, the draws at an odd distance from the streak's
// start are second dice. Taken and given by reference: a vector passed by
// value would need AVX2 of this function, which every instruction set uses.
template <typename Woerter>
[[gnu::always_inline]] inline void findeZweiteWuerfel(const Woerter& sechsen, const Woerter& ersterIstZweiter,
                                                      ZweiteWuerfel<Woerter>& zweite)
{
    const Woerter geradeStellen = ~Woerter{} / 3;  // 0101…01 in the width of a word
    const Woerter ungeradeStellen = ~geradeStellen;
    const Woerter frei = sechsen & ~ersterIstZweiter;
    const Woerter anfaenge = frei & ~(frei << 1);
    const Woerter spanneGerade = (frei + (anfaenge & geradeStellen)) ^ frei;
    const Woerter summe = frei + (anfaenge & ungeradeStellen);
    const Woerter spanneUngerade = summe ^ frei;
    zweite.stellen = (spanneGerade & ungeradeStellen) | (spanneUngerade & geradeStellen) | ersterIstZweiter;
    // The sum carried out of the word where it is below a summand.
    zweite.naechstesWortBeginntDamit = (Woerter)(summe < frei) & 1;
}

// The throws of a trial, with the divisions by them made as a multiplication
// and a shift. Within a word they only meet numbers below 64 + 2 × wuerfe: a
// word has 64 draws, the trial under way fewer than `wuerfe` throws, and
// rounding up adds wuerfe − 1. For x that small and up to 1000 throws,
// ⌊x × ⌈2^31 / wuerfe⌉ / 2^31⌋ is ⌊x / wuerfe⌋: the multiplier exceeds
// 2^31 / wuerfe by less than 1, so the product exceeds x × 2^31 / wuerfe by
// less than 2^12, far below the 2^31 / wuerfe that would carry it past the
// next multiple.
inline constexpr int hoechstensWuerfe = 1000;
inline constexpr int kehrwertStellen = 31;

struct Wurfzahl {
    static constexpr Versuchsart art = Versuchsart::Wuerfelpaar;
    int anzahl;
    std::uint32_t kehrwert;  // ⌈2^31 / anzahl⌉

    explicit constexpr Wurfzahl(int wuerfe)
        : anzahl(wuerfe),
          kehrwert(static_cast<std::uint32_t>(
              ((std::uint64_t{1} << kehrwertStellen) + static_cast<std::uint64_t>(wuerfe) - 1) /
              static_cast<std::uint64_t>(wuerfe)))
    {
    }
};

// Whether the batch counts trials of `wuerfe` throws; beyond, they run one by one.
inline bool zaehlbar(int wuerfe)
{
    return wuerfe >= 1 && wuerfe <= hoechstensWuerfe;
}

// ⌊x / wuerfe⌋ for 0 ≤ x < 32 + 2 × wuerfe in the vector kernels' 32-bit
// lanes, which count half a word a step: as in teile, with a shift small
// enough that x times the multiplier stays below 2^32.
inline constexpr int kehrwertStellenHalbwort = 21;
static_assert((32 + 2 * hoechstensWuerfe) * (hoechstensWuerfe - 1) < (1 << kehrwertStellenHalbwort) &&
                  2048u << kehrwertStellenHalbwort == 0,
              "the multiplier exceeds 2^21 / wuerfe by less than 1, and x × multiplier fits 32 bits");

inline std::uint32_t kehrwertHalbwort(int wuerfe)
{
    const auto k = static_cast<std::uint32_t>(wuerfe);
    return ((1u << kehrwertStellenHalbwort) + k - 1) / k;
}

struct Teilung {
    int quotient;
    int rest;
};

// x from 0 to below 64 + 2 × wuerfe.
[[gnu::always_inline]] inline Teilung teile(int x, const Wurfzahl& wuerfe)
{
    const auto quotient = static_cast<int>((static_cast<std::uint64_t>(x) * wuerfe.kehrwert) >> kehrwertStellen);
    return {quotient, x - quotient * wuerfe.anzahl};
}

// Double sixes counted without a branch each: a word holds 1.5 on average,
// and at most four in 98 % of words. A loop takes any more.
inline constexpr int doppelsechsenOhneVerzweigung = 4;

// Counts the trials a word ends. Throws are counted by their ends; `ende` is
// the throw after which the last counted trial ended, before the word a
// negative number for the throws of the trial under way. A double six ends its
// trial and, before it, a miss for every K throws since `ende`: ⌈n / K⌉
// trials for the n throws up to and including it.
[[gnu::always_inline]] inline void zaehleWort(std::uint64_t sechsen, Folgenstand& stand, const Wurfzahl& wuerfe)
{
    ZweiteWuerfel<std::uint64_t> zweiteWuerfel;
    findeZweiteWuerfel(sechsen, std::uint64_t{stand.zweiterWuerfel}, zweiteWuerfel);
    const std::uint64_t zweite = zweiteWuerfel.stellen;
    const std::uint64_t wurfenden = zweite | ~sechsen;  // a first die without a six ends its throw too
    const std::uint64_t doppelsechsen = zweite & sechsen;
    const int wuerfeImWort = std::popcount(wurfenden);
    const int treffer = std::popcount(doppelsechsen);

    // Counts the trials up to and including the lowest double six of
    // `offen`; with none left, up to the word's end, rounded up: one too many
    // where the last is unfinished, which is taken back below.
    int ende = -stand.wuerfeOhneDoppelsechs;
    int versuche = 0;
    const auto zaehleBisZurErsten = [&](std::uint64_t offen) {
        const int bis = std::popcount(wurfenden & (offen ^ (offen - 1)));
        versuche += teile(bis - ende + wuerfe.anzahl - 1, wuerfe).quotient;
        ende = bis;
    };
    std::uint64_t offen = doppelsechsen;
    for (int i = 0; i < doppelsechsenOhneVerzweigung; ++i) {
        zaehleBisZurErsten(offen);
        offen &= offen - 1;
    }
    for (; offen != 0; offen &= offen - 1) {
        zaehleBisZurErsten(offen);
    }
    versuche += teile(wuerfeImWort - ende, wuerfe).quotient;  // past the fourth double six

    // Throws of the trial still under way at the word's end.
    const int nachDerLetzten =
        wuerfeImWort - std::popcount(wurfenden & (~std::uint64_t{0} >> std::countl_zero(doppelsechsen | 1)));
    // Chosen by a mask: a branch here would go wrong in a fifth of all words.
    const int ohneTreffer = -static_cast<int>(treffer == 0);
    const int unterwegs =
        (nachDerLetzten & ~ohneTreffer) | ((stand.wuerfeOhneDoppelsechs + wuerfeImWort) & ohneTreffer);
    const int uebrig = teile(unterwegs, wuerfe).rest;
    stand.versuche += versuche - ((treffer < doppelsechsenOhneVerzweigung) & (uebrig != 0));
    stand.treffer += treffer;
    stand.wuerfeOhneDoppelsechs = uebrig;
    stand.zweiterWuerfel = zweiteWuerfel.naechstesWortBeginntDamit != 0;
}

// The position of bit `rang` (counted from 0) among the set bits of `bits`,
// which has more: halving the range six times, without a branch.
[[gnu::always_inline]] inline int stelleDesBits(std::uint64_t bits, int rang)
{
    int stelle = 0;
    for (int breite = 32; breite > 0; breite /= 2) {
        const int unten = std::popcount(bits & ((std::uint64_t{1} << breite) - 1));
        const int weiter = rang >= unten ? breite : 0;
        rang -= weiter != 0 ? unten : 0;
        bits >>= weiter;
        stelle += weiter;
    }
    return stelle;
}

// Counts the trials of a word until `fehlend` more have ended (they do within
// it) and returns the position of the last draw of the last of them. As in
// zaehleWort, from one double six to the next; the trial sought is either a
// double six or the end of a multiple of K throws, found among the throws'
// ends by its rank.
[[gnu::always_inline]] inline int beendeImWort(std::uint64_t sechsen, Folgenstand& stand, std::int64_t fehlend,
                                               const Wurfzahl& wuerfe)
{
    ZweiteWuerfel<std::uint64_t> zweiteWuerfel;
    findeZweiteWuerfel(sechsen, std::uint64_t{stand.zweiterWuerfel}, zweiteWuerfel);
    const std::uint64_t wurfenden = zweiteWuerfel.stellen | ~sechsen;
    std::uint64_t offen = zweiteWuerfel.stellen & sechsen;
    auto uebrig = static_cast<int>(fehlend);
    int ende = -stand.wuerfeOhneDoppelsechs;
    stand.versuche += uebrig;
    stand.wuerfeOhneDoppelsechs = 0;
    stand.zweiterWuerfel = false;
    for (;; offen &= offen - 1) {
        const int bis = std::popcount(wurfenden & (offen ^ (offen - 1)));
        const int versuche = teile(bis - ende + wuerfe.anzahl - 1, wuerfe).quotient;
        if (uebrig == versuche && offen != 0) {
            ++stand.treffer;
            // Its place by counting bits: the portable build has no instruction for trailing zeros.
            return std::popcount(offen ^ (offen - 1)) - 1;
        }
        if (uebrig <= versuche) return stelleDesBits(wurfenden, ende + uebrig * wuerfe.anzahl - 1);
        uebrig -= versuche;
        ++stand.treffer;
        ende = bis;
    }
}

}  // namespace wuerfel::stapel
