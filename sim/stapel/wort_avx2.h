// SPDX-License-Identifier: MIT

#pragma once

#include "avx2.h"
#include "wort.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

// The word kernel of wort.h with AVX2: the trials of eight sequences at once, each
// in a 32-bit lane that takes half a word (32 draws) a step. Mirrors
// zaehleWort step by step; the second dice come from the same code
// (findeZweiteWuerfel), the bit counts from a table lookup within the vector.
// Half words rather than words: a 64-bit lane takes as many instructions a
// step as a 32-bit one, and half a word holds few enough double sixes that
// three are counted without a branch where a word needs four. Proven equal
// to zaehleWort by the test table WortAvx2.wieAchtFolgenMitZaehleWort in
// tests/versuchsstapel_test.cpp.

namespace wuerfel::stapel {

// Eight sequences between two half words, one for each lane.
struct AchtFolgen {
    std::array<std::uint32_t, folgenAvx2> zweiterWuerfel{};  // 1 when the next draw is a second die
    std::array<std::uint32_t, folgenAvx2> wuerfeOhneDoppelsechs{};
    std::array<std::int64_t, folgenAvx2> versuche{};
    std::array<std::int64_t, folgenAvx2> treffer{};
};

// Eight half words as the compiler's generic vector, for findeZweiteWuerfel.
using AchtHalbwoerter = std::uint32_t __attribute__((vector_size(32)));

namespace detail {

WUERFEL_MIT_AVX2 inline __m256i bitsGezaehlt(__m256i v)
{
    const __m256i proHalbbyte = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,  //
                                                 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i halbbyte = _mm256_set1_epi8(0x0f);
    const __m256i unten = _mm256_shuffle_epi8(proHalbbyte, _mm256_and_si256(v, halbbyte));
    const __m256i oben = _mm256_shuffle_epi8(proHalbbyte, _mm256_and_si256(_mm256_srli_epi16(v, 4), halbbyte));
    const __m256i jeByte = _mm256_add_epi8(unten, oben);
    return _mm256_madd_epi16(_mm256_maddubs_epi16(jeByte, _mm256_set1_epi8(1)), _mm256_set1_epi16(1));
}

WUERFEL_MIT_AVX2 inline __m256i geteilt(__m256i x, __m256i kehrwert)
{
    return _mm256_srli_epi32(_mm256_mullo_epi32(x, kehrwert), kehrwertStellenHalbwort);
}

WUERFEL_MIT_AVX2 inline __m256i lade(const std::array<std::uint32_t, folgenAvx2>& werte)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(werte.data()));
}

WUERFEL_MIT_AVX2 inline void speichere(std::array<std::uint32_t, folgenAvx2>& werte, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(werte.data()), v);
}

}  // namespace detail

// Counts `schritte` half words for each lane: half word s of lane l is
// halbwoerter[8s + l].
WUERFEL_MIT_AVX2 inline void zaehleAchtFolgenAvx2(const std::uint32_t* halbwoerter, std::size_t schritte,
                                                  AchtFolgen& folgen, const Wurfzahl& wurfzahl)
{
    using namespace detail;
    const __m256i eins = _mm256_set1_epi32(1);
    const __m256i alle = _mm256_set1_epi32(-1);
    // Double sixes counted without a branch; a lane with more goes on alone.
    constexpr int ohneVerzweigung = 3;
    const __m256i wuerfe = _mm256_set1_epi32(wurfzahl.anzahl);
    const __m256i kehrwert = _mm256_set1_epi32(static_cast<int>(kehrwertHalbwort(wurfzahl.anzahl)));
    const __m256i rundung = _mm256_set1_epi32(wurfzahl.anzahl - 1);

    __m256i zweiter = lade(folgen.zweiterWuerfel);
    __m256i unterwegs = lade(folgen.wuerfeOhneDoppelsechs);
    // Counted in 32 bits within one call: at most 32 trials a half word.
    __m256i versuche = _mm256_setzero_si256();
    // Hits less three a step: each slot without a double six adds -1.
    __m256i trefferUnterDrei = _mm256_setzero_si256();

    for (std::size_t s = 0; s < schritte; ++s) {
        const __m256i sechsen = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(halbwoerter + folgenAvx2 * s));

        // Second dice, from the same code as in zaehleWort.
        ZweiteWuerfel<AchtHalbwoerter> zweiteWuerfel;
        findeZweiteWuerfel((AchtHalbwoerter)sechsen, (AchtHalbwoerter)zweiter, zweiteWuerfel);
        const auto zweite = (__m256i)zweiteWuerfel.stellen;

        const __m256i wurfenden = _mm256_or_si256(zweite, _mm256_xor_si256(sechsen, alle));
        const __m256i wuerfeImHalbwort = bitsGezaehlt(wurfenden);

        // The first double sixes, as in zaehleWort. `letzte` keeps the
        // throws up to the last of them, for the trial still under way; it
        // is read only where the half word has a double six. `leer` marks
        // the lanes whose slot had none: in the first slot, those without a
        // hit; in the last, those with fewer than three.
        __m256i ende = _mm256_sub_epi32(_mm256_setzero_si256(), unterwegs);
        __m256i letzte = _mm256_setzero_si256();
        __m256i offen = _mm256_and_si256(zweite, sechsen);
        __m256i ohneTreffer;
        __m256i leer;
        for (int i = 0; i < ohneVerzweigung; ++i) {
            const __m256i bisHier = _mm256_xor_si256(offen, _mm256_sub_epi32(offen, eins));
            const __m256i bis = bitsGezaehlt(_mm256_and_si256(wurfenden, bisHier));
            versuche =
                _mm256_add_epi32(versuche, geteilt(_mm256_add_epi32(_mm256_sub_epi32(bis, ende), rundung), kehrwert));
            leer = _mm256_cmpeq_epi32(offen, _mm256_setzero_si256());
            if (i == 0) ohneTreffer = leer;
            trefferUnterDrei = _mm256_add_epi32(trefferUnterDrei, leer);
            letzte = _mm256_blendv_epi8(bis, letzte, leer);
            ende = bis;
            offen = _mm256_and_si256(offen, _mm256_sub_epi32(offen, eins));
        }
        if (!_mm256_testz_si256(offen, offen)) {
            // A fourth double six or more, in one half word of 150: lane by lane.
            std::array<std::uint32_t, folgenAvx2> offenJeSpur;
            std::array<std::uint32_t, folgenAvx2> endenJeSpur;
            std::array<std::uint32_t, folgenAvx2> wurfendenJeSpur;
            std::array<std::uint32_t, folgenAvx2> versucheJeSpur;
            std::array<std::uint32_t, folgenAvx2> trefferJeSpur;
            speichere(offenJeSpur, offen);
            speichere(endenJeSpur, ende);
            speichere(wurfendenJeSpur, wurfenden);
            speichere(versucheJeSpur, versuche);
            speichere(trefferJeSpur, trefferUnterDrei);
            for (std::size_t l = 0; l < folgenAvx2; ++l) {
                for (std::uint32_t rest = offenJeSpur[l]; rest != 0; rest &= rest - 1) {
                    const auto bis =
                        static_cast<std::uint32_t>(std::popcount(wurfendenJeSpur[l] & (rest ^ (rest - 1))));
                    const auto seitDemEnde = static_cast<int>(bis - endenJeSpur[l]);
                    versucheJeSpur[l] +=
                        static_cast<std::uint32_t>(teile(seitDemEnde + wurfzahl.anzahl - 1, wurfzahl).quotient);
                    endenJeSpur[l] = bis;
                    ++trefferJeSpur[l];
                }
            }
            letzte = _mm256_blendv_epi8(lade(endenJeSpur), letzte, _mm256_cmpeq_epi32(offen, _mm256_setzero_si256()));
            ende = lade(endenJeSpur);
            versuche = lade(versucheJeSpur);
            trefferUnterDrei = lade(trefferJeSpur);
        }
        versuche = _mm256_add_epi32(versuche, geteilt(_mm256_sub_epi32(wuerfeImHalbwort, ende), kehrwert));

        // Throws of the trial still under way: after the last double six, or
        // all of the half word's after those that came into it.
        const __m256i nachDerLetzten = _mm256_sub_epi32(wuerfeImHalbwort, letzte);
        const __m256i offenerVersuch =
            _mm256_blendv_epi8(nachDerLetzten, _mm256_add_epi32(unterwegs, wuerfeImHalbwort), ohneTreffer);
        const __m256i uebrig =
            _mm256_sub_epi32(offenerVersuch, _mm256_mullo_epi32(geteilt(offenerVersuch, kehrwert), wuerfe));
        // One trial too many was counted up to the half word's end where a
        // slot had no double six and a trial is under way (adding -1 takes it
        // back).
        versuche =
            _mm256_add_epi32(versuche, _mm256_andnot_si256(_mm256_cmpeq_epi32(uebrig, _mm256_setzero_si256()), leer));
        unterwegs = uebrig;
        zweiter = (__m256i)zweiteWuerfel.naechstesWortBeginntDamit;
    }

    speichere(folgen.zweiterWuerfel, zweiter);
    speichere(folgen.wuerfeOhneDoppelsechs, unterwegs);
    std::array<std::uint32_t, folgenAvx2> versucheJeSpur;
    std::array<std::uint32_t, folgenAvx2> trefferJeSpur;
    speichere(versucheJeSpur, versuche);
    speichere(trefferJeSpur, trefferUnterDrei);
    for (std::size_t l = 0; l < folgenAvx2; ++l) {
        folgen.versuche[l] += versucheJeSpur[l];
        folgen.treffer[l] +=
            static_cast<std::int32_t>(trefferJeSpur[l]) + ohneVerzweigung * static_cast<std::int64_t>(schritte);
    }
}

}  // namespace wuerfel::stapel
