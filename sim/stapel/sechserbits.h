// SPDX-License-Identifier: MIT

#pragma once

#include "sprung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#ifndef WUERFEL_PORTABEL
#include <immintrin.h>
#endif

// Draws made many at a time, as bits that say which draws show a six, in the
// vectors of the SSE2 set (sechserbits_avx2.h and sechserbits_avx512.h have
// the wider sets'). Included only where an instruction set is chosen for it
// (einstiege_*.cpp).

namespace wuerfel::stapel::sechserbits {

// Zufall(6) shows a six exactly when the new state is at least this value:
// ⌊s × 6 / 2^32⌋ = 5  ⇔  s ≥ ⌈5 × 2^32 / 6⌉.
inline constexpr std::uint32_t sechsAb = static_cast<std::uint32_t>(((std::uint64_t{5} << 32) + 5) / 6);
static_assert((std::uint64_t{sechsAb - 1} * 6) >> 32 == 4 && (std::uint64_t{sechsAb} * 6) >> 32 == 5);

// Jumps from the state before a word to each of its 64 draws.
inline constexpr std::array<Sprung, 64> sprungZurZiehung = [] {
    std::array<Sprung, 64> spruenge{};
    for (std::size_t i = 0; i < spruenge.size(); ++i) {
        spruenge[i] = SprungUm(i + 1);
    }
    return spruenge;
}();

inline constexpr Sprung sprungUmEinWort = SprungUm(64);

// The signs of 32-bit lanes, two registers packed into one and then again,
// come out as one bit a lane (pack and movemask). So a set of vectors of
// comparison results becomes a word of bits in a few instructions, if each
// lane follows the draw whose bit it lands on (`stelle`).

// Vectors of 32-bit lanes as wide as an instruction set's registers.
template <int ZustaendeJeVektor>
struct Vektor;
template <>
struct Vektor<4> {
    using Spur = std::uint32_t __attribute__((vector_size(16)));
    using SpurMitVorzeichen = std::int32_t __attribute__((vector_size(16)));

    // Each group of four vectors gives 16 bits in lane order.
    static constexpr int stelle(int vektor, int spur) { return 4 * vektor + spur; }

    // The bits of the group of four vectors of (flipped) states from `zustaende`.
    [[gnu::always_inline]] static std::uint64_t bits(const Spur* zustaende, const SpurMitVorzeichen& schwelle)
    {
#ifdef WUERFEL_PORTABEL
        // Lane by lane, for any processor: a comparison sets all bits of a lane.
        std::uint64_t wort = 0;
        for (int i = 0; i < 4; ++i) {
            const SpurMitVorzeichen sechs = (SpurMitVorzeichen)zustaende[i] > schwelle;
            for (int l = 0; l < 4; ++l) wort |= std::uint64_t{sechs[l] != 0} << stelle(i, l);
        }
        return wort;
#else
        __m128i v[4];
        for (int i = 0; i < 4; ++i) v[i] = (__m128i)((SpurMitVorzeichen)zustaende[i] > schwelle);
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(v[0], v[1]), _mm_packs_epi32(v[2], v[3]));
        return static_cast<std::uint16_t>(_mm_movemask_epi8(bytes));
#endif
    }
};
// Jumps from the state before a word to the draw each lane follows, with the
// sign bit of the state flipped: then "at least" on unsigned states is a
// signed comparison. Flipped states follow the same recurrence, because
// a(s + 2^31) + c = as + c + 2^31 + (a − 1)2^31 and a − 1 is even.
template <int ZustaendeJeVektor>
inline constexpr auto spurStart = [] {
    constexpr int vektoren = 64 / ZustaendeJeVektor;
    std::array<std::array<std::array<std::uint32_t, ZustaendeJeVektor>, vektoren>, 2> faktorUndSummand{};
    for (int k = 0; k < vektoren; ++k) {
        for (int l = 0; l < ZustaendeJeVektor; ++l) {
            const Sprung sprung = sprungZurZiehung[static_cast<std::size_t>(Vektor<ZustaendeJeVektor>::stelle(k, l))];
            faktorUndSummand[0][k][l] = sprung.faktor;
            faktorUndSummand[1][k][l] = sprung.summand + 0x80000000u;
        }
    }
    return faktorUndSummand;
}();

// Hands `anzahl` words to `ablage(w, wort)`, in order: bit j of word w is
// set when draw 64w + j + 1 from `zustand` on shows a six. Each lane of a
// vector follows its own draw, 64 draws ahead at every step. Written with the compiler's generic vectors,
// so that the same code compiles to either instruction set; only the
// gathering of bits is written for each. `ZustaendeJeVektor` is the number of
// generator states, one per 32-bit lane, in that set's vectors: 4 with SSE2, 8
// with AVX2.
template <int ZustaendeJeVektor, typename Ablage>
[[gnu::always_inline]] inline void erzeugeIn(std::uint32_t zustand, std::size_t anzahl, Ablage&& ablage)
{
    using Spur = typename Vektor<ZustaendeJeVektor>::Spur;
    using SpurMitVorzeichen = typename Vektor<ZustaendeJeVektor>::SpurMitVorzeichen;
    constexpr int vektoren = 64 / ZustaendeJeVektor;

    Spur spur[vektoren];
    for (int k = 0; k < vektoren; ++k) {
        Spur faktor;
        Spur summand;
        std::memcpy(&faktor, spurStart<ZustaendeJeVektor>[0][static_cast<std::size_t>(k)].data(), sizeof faktor);
        std::memcpy(&summand, spurStart<ZustaendeJeVektor>[1][static_cast<std::size_t>(k)].data(), sizeof summand);
        spur[k] = faktor * zustand + summand;
    }
    const Spur faktor = Spur{} + sprungUmEinWort.faktor;
    const Spur summand = Spur{} + sprungUmEinWort.summand;
    const SpurMitVorzeichen schwelle = SpurMitVorzeichen{} + static_cast<std::int32_t>((sechsAb - 1) ^ 0x80000000u);

    for (std::size_t w = 0; w < anzahl; ++w) {
        std::uint64_t wort = 0;
        // Unrolled, so that the states stay in registers; a group at a time,
        // so that few comparisons wait for their packing.
#pragma GCC unroll 4
        for (int gruppe = 0; gruppe < vektoren / 4; ++gruppe) {
            Spur* vier = &spur[4 * gruppe];
            wort |= Vektor<ZustaendeJeVektor>::bits(vier, schwelle) << (4 * ZustaendeJeVektor * gruppe);
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) vier[i] = vier[i] * faktor + summand;
        }
        ablage(w, wort);
    }
}

// Fills woerter[0], woerter[abstand], … with `anzahl` words.
template <int ZustaendeJeVektor>
[[gnu::always_inline]] inline void erzeuge(std::uint32_t zustand, std::uint64_t* woerter, std::size_t anzahl,
                                           std::size_t abstand = 1)
{
    erzeugeIn<ZustaendeJeVektor>(zustand, anzahl,
                                 [&](std::size_t w, std::uint64_t wort) { woerter[w * abstand] = wort; });
}

// The same words cut in halves of 32 draws, the lower first: half h of word w
// goes to halbwoerter[(2w + h) × abstand].
template <int ZustaendeJeVektor>
[[gnu::always_inline]] inline void erzeugeHalbwoerter(std::uint32_t zustand, std::uint32_t* halbwoerter,
                                                      std::size_t anzahl, std::size_t abstand)
{
    erzeugeIn<ZustaendeJeVektor>(zustand, anzahl, [&](std::size_t w, std::uint64_t wort) {
        halbwoerter[2 * w * abstand] = static_cast<std::uint32_t>(wort);
        halbwoerter[(2 * w + 1) * abstand] = static_cast<std::uint32_t>(wort >> 32);
    });
}

}  // namespace wuerfel::stapel::sechserbits
