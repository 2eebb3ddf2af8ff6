// SPDX-License-Identifier: MIT

#pragma once

#include "avx512.h"
#include "sechserbits.h"
#include "sprung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>
#include <type_traits>

// Draws as bits with AVX-512, in two layouts: a word of one sequence from
// four vectors of sixteen states (for erzeugeIn in sechserbits.h), and half
// words of sixteen sequences side by side, one in each 32-bit lane, made as
// the kernel of wort_avx512.h counts them.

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
// multiplications are under way at once (`Zustandsstaffel`). A comparison gives the
// bits of one draw of all sixteen sequences as a mask; how they reach their
// lanes is the set's (SechzehnFolgen below).
class Zustandsstaffel {
public:
    static constexpr int staffel = 8;

    // `zustaende[l]`: the state before lane l's next draw.
    WUERFEL_MIT_AVX512 explicit Zustandsstaffel(const std::array<std::uint32_t, folgenAvx512>& zustaende)
    {
        const __m512i anfang = _mm512_loadu_si512(zustaende.data());
        for (int g = 0; g < staffel; ++g) {
            const Sprung& sprung = sprungZurZiehung[static_cast<std::size_t>(g)];
            naechste_[g] =
                _mm512_add_epi32(_mm512_mullo_epi32(anfang, _mm512_set1_epi32(static_cast<int>(sprung.faktor))),
                                 _mm512_set1_epi32(static_cast<int>(sprung.summand)));
        }
    }

protected:
    __m512i naechste_[staffel];  // lane l of vector g: the state that gives lane l's draw g of the next eight
};

// The bits go into place by masked ORs, eight draws into each of four
// vectors apart, which are then shifted together (Bitzaehlung::tabelle).
class SechzehnFolgenMitMasken : public Zustandsstaffel {
public:
    struct Ring {};  // none

    WUERFEL_MIT_AVX512 SechzehnFolgenMitMasken(const std::array<std::uint32_t, folgenAvx512>& zustaende, Ring&)
        : Zustandsstaffel(zustaende)
    {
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
};

// The masks go to general registers, four to a word of 64 bits, and through
// a ring of a few steps in memory back into a vector, so that a step costs
// the vector units no more than the comparisons; there the 32 × 16 bits,
// draw by draw, are turned into 16 × 32, lane by lane, by one GF2P8AFFINEQB,
// which turns each 8 × 8 block of bits in a 64-bit lane over, between two
// byte permutations (Bitzaehlung::vpopcnt, whose processors have GFNI).
class SechzehnFolgenMitGfni : public Zustandsstaffel {
    // Places of the ring, one step made ahead: a load from several stores
    // waits until they have left the processor's queue, which a step's time
    // covers (more steps ahead measured slower, none far slower).
    static constexpr unsigned plaetze = 2;

public:
    // The ring, apart from the states, so that these stay in registers.
    struct Ring {
        alignas(64) std::array<std::array<std::uint64_t, 8>, plaetze> schritte;
    };

    WUERFEL_MIT_AVX512 SechzehnFolgenMitGfni(const std::array<std::uint32_t, folgenAvx512>& zustaende, Ring& ring)
        : Zustandsstaffel(zustaende), ring_(ring.schritte)
    {
        for (unsigned s = 0; s + 1 < plaetze; ++s) erzeuge(s);
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i naechstesHalbwort()
    {
        // The ring's bytes: byte 2j + h holds draw j of the sequences 8h to
        // 8h + 7, a bit each. First each 64-bit lane gathers the eight
        // draws of a block, the last first (GF2P8AFFINEQB's rows go from
        // the top); then the block's bytes are the sequences', and each
        // lane takes its four.
        alignas(64) static constexpr std::array<std::uint8_t, 64> inBloecke = [] {
            std::array<std::uint8_t, 64> index{};
            for (int block = 0; block < 4; ++block)
                for (int h = 0; h < 2; ++h)
                    for (int zeile = 0; zeile < 8; ++zeile)
                        index[static_cast<std::size_t>(8 * (2 * block + h) + zeile)] =
                            static_cast<std::uint8_t>(2 * (8 * block + 7 - zeile) + h);
            return index;
        }();
        alignas(64) static constexpr std::array<std::uint8_t, 64> inSpuren = [] {
            std::array<std::uint8_t, 64> index{};
            for (int spur = 0; spur < 16; ++spur)
                for (int block = 0; block < 4; ++block)
                    index[static_cast<std::size_t>(4 * spur + block)] =
                        static_cast<std::uint8_t>(8 * (2 * block + spur / 8) + spur % 8);
            return index;
        }();
        erzeuge((schritt_ + plaetze - 1) % plaetze);
        const __m512i bloecke = _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_load_si512(inBloecke.data()),
                                                              _mm512_load_si512(ring_[schritt_].data()));
        schritt_ = (schritt_ + 1) % plaetze;
        // Byte i of the result has bit r from bit i of byte 7 − r.
        const __m512i einheit = _mm512_set1_epi64(static_cast<long long>(0x8040201008040201ull));
        __m512i gedreht;
        __asm__("vgf2p8affineqb $0, %1, %2, %0" : "=v"(gedreht) : "v"(bloecke), "v"(einheit));
        return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_load_si512(inSpuren.data()), gedreht);
    }

private:
    // The next 32 draws of every sequence into `ring_[platz]`.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void erzeuge(unsigned platz)
    {
        constexpr Sprung weiter = SprungUm(staffel);
        const __m512i faktor = _mm512_set1_epi32(static_cast<int>(weiter.faktor));
        const __m512i summand = _mm512_set1_epi32(static_cast<int>(weiter.summand));
        const __m512i schwelle = _mm512_set1_epi32(static_cast<int>(sechsAb));
#pragma GCC unroll 8
        for (int viertel = 0; viertel < 8; ++viertel) {
            std::uint64_t wort = 0;
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) {
                const int g = (4 * viertel + i) % staffel;
                wort |= std::uint64_t{_cvtmask16_u32(_mm512_cmpge_epu32_mask(naechste_[g], schwelle))} << (16 * i);
                naechste_[g] = _mm512_add_epi32(_mm512_mullo_epi32(naechste_[g], faktor), summand);
            }
            ring_[platz][static_cast<std::size_t>(viertel)] = wort;
        }
    }

    std::array<std::array<std::uint64_t, 8>, plaetze>& ring_;
    unsigned schritt_ = 0;
};

template <Bitzaehlung Zaehlung>
using SechzehnFolgen =
    std::conditional_t<Zaehlung == Bitzaehlung::vpopcnt, SechzehnFolgenMitGfni, SechzehnFolgenMitMasken>;

}  // namespace wuerfel::stapel::sechserbits
