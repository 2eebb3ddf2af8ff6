// SPDX-License-Identifier: MIT

#pragma once

#include "avx512.h"
#include "sechserbits.h"
#include "sprung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

// Draws as bits with AVX-512, in two layouts: a word of one sequence from
// four vectors of sixteen states (for erzeugeIn in sechserbits.h), and half
// words of sixteen sequences side by side, one in each 32-bit lane, made in
// registers for the kernel of wort_avx512.h.

namespace wuerfel::stapel::sechserbits {

// AVX-512 compares into mask registers, a bit a lane: four vectors give a
// word in lane order.
template <>
struct Vektor<16> {
    using Spur = std::uint32_t __attribute__((vector_size(64)));
    using SpurMitVorzeichen = std::int32_t __attribute__((vector_size(64)));

    static constexpr int stelle(int vektor, int spur) { return 16 * vektor + spur; }

    // Not always_inline, as Vektor<8>::bits (sechserbits_avx2.h).
    WUERFEL_MIT_AVX512 static std::uint64_t bits(const Spur* zustaende, const SpurMitVorzeichen& schwelle)
    {
        __m512i v[4];
        for (int i = 0; i < 4; ++i) v[i] = (__m512i)zustaende[i];
        const auto s = (__m512i)schwelle;
        const __mmask32 unten = _mm512_kunpackw(_mm512_cmpgt_epi32_mask(v[1], s), _mm512_cmpgt_epi32_mask(v[0], s));
        const __mmask32 oben = _mm512_kunpackw(_mm512_cmpgt_epi32_mask(v[3], s), _mm512_cmpgt_epi32_mask(v[2], s));
        return _cvtmask64_u64(_mm512_kunpackd(oben, unten));
    }
};

// Sixteen sequences of draws, each in its own 32-bit lane: every step gives
// the next 32 draws of each as half a word (bit j for its draw j). Eight
// vectors of states, each eight draws ahead of the one before, so that eight
// multiplications are under way at once; the bits go into place by masked
// ORs, eight draws into each of four vectors apart, which are then shifted
// together.
class SechzehnFolgen {
public:
    static constexpr int staffel = 8;

    // `zustaende[l]`: the state before lane l's next draw.
    WUERFEL_MIT_AVX512 explicit SechzehnFolgen(const std::array<std::uint32_t, folgenAvx512>& zustaende)
    {
        const __m512i anfang = _mm512_loadu_si512(zustaende.data());
        for (int g = 0; g < staffel; ++g) {
            const Sprung& sprung = sprungZurZiehung[static_cast<std::size_t>(g)];
            naechste_[g] =
                _mm512_add_epi32(_mm512_mullo_epi32(anfang, _mm512_set1_epi32(static_cast<int>(sprung.faktor))),
                                 _mm512_set1_epi32(static_cast<int>(sprung.summand)));
        }
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i naechstesHalbwort()
    {
        constexpr Sprung weiter = SprungUm(staffel);
        const __m512i faktor = _mm512_set1_epi32(static_cast<int>(weiter.faktor));
        const __m512i summand = _mm512_set1_epi32(static_cast<int>(weiter.summand));
        const __m512i schwelle = _mm512_set1_epi32(static_cast<int>(sechsAb));
        // A half word from four groups of eight draws, each gathered on its
        // own, so that no chain of dependent ORs runs through all 32.
        __m512i gruppen[32 / staffel];
#pragma GCC unroll 4
        for (int gruppe = 0; gruppe < 32 / staffel; ++gruppe) {
            gruppen[gruppe] = _mm512_setzero_si512();
#pragma GCC unroll 8
            for (int g = 0; g < staffel; ++g) {
                const __mmask16 sechs = _mm512_cmpge_epu32_mask(naechste_[g], schwelle);
                const __m512i bit = _mm512_set1_epi32(static_cast<int>(1u << (32 - staffel + g)));
                gruppen[gruppe] = _mm512_mask_ternarylogic_epi32(gruppen[gruppe], sechs, bit, bit, 0xFE);  // | bit
                naechste_[g] = _mm512_add_epi32(_mm512_mullo_epi32(naechste_[g], faktor), summand);
            }
        }
        // Each group's bits stand in the top `staffel` bits; group i goes
        // down to bit staffel × i. Shifts of the generic vector: GCC 12 warns
        // of the intrinsic's undefined start value.
        using Spur = Vektor<16>::Spur;
        auto halbwort = (Spur)gruppen[32 / staffel - 1];
#pragma GCC unroll 4
        for (int gruppe = 0; gruppe < 32 / staffel - 1; ++gruppe) {
            halbwort |= (Spur)gruppen[gruppe] >> (32 - staffel * (gruppe + 1));
        }
        return (__m512i)halbwort;
    }

private:
    __m512i naechste_[staffel];  // lane l of vector g: the state that gives lane l's draw g of the next eight
};

}  // namespace wuerfel::stapel::sechserbits
