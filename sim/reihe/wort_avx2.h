// SPDX-License-Identifier: MIT

#pragma once

#include "avx2.h"
#include "versuch.h"
#include "wort.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

// The word kernel of wort.h with AVX2: the trials of four runs at once, each
// in a 64-bit lane. Mirrors zaehleWort step by step; the second dice come from
// the same code (findeZweiteWuerfel), the bit counts from a table lookup
// within the vector, the divisions as in teile. Proven equal to
// four calls of zaehleWort by the test table WortAvx2.wieVierLaeufeMitZaehleWort
// in tests/versuchsreihe_test.cpp.

namespace wuerfel::reihe {

// Four runs between two words, one for each lane.
struct VierLaeufe {
    std::array<std::uint64_t, 4> zweiterWuerfel{};  // 1 when the next draw is a second die
    std::array<std::uint64_t, 4> wuerfeOhneDoppelsechs{};
    std::array<std::uint64_t, 4> versuche{};
    std::array<std::uint64_t, 4> treffer{};
};

namespace detail {

WUERFEL_MIT_AVX2 inline __m256i bitsGezaehlt(__m256i v)
{
    const __m256i proHalbbyte = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,  //
                                                 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i halbbyte = _mm256_set1_epi8(0x0f);
    const __m256i unten = _mm256_shuffle_epi8(proHalbbyte, _mm256_and_si256(v, halbbyte));
    const __m256i oben = _mm256_shuffle_epi8(proHalbbyte, _mm256_and_si256(_mm256_srli_epi16(v, 4), halbbyte));
    return _mm256_sad_epu8(_mm256_add_epi8(unten, oben), _mm256_setzero_si256());
}

// ⌊x / wuerfe⌋ in each lane, as teile does it; `kehrwert` holds
// Wurfzahl::kehrwert in every lane.
WUERFEL_MIT_AVX2 inline __m256i geteilt(__m256i x, __m256i kehrwert)
{
    return _mm256_srli_epi64(_mm256_mul_epu32(x, kehrwert), kehrwertStellen);
}

WUERFEL_MIT_AVX2 inline __m256i lade(const std::array<std::uint64_t, 4>& werte)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(werte.data()));
}

WUERFEL_MIT_AVX2 inline void speichere(std::array<std::uint64_t, 4>& werte, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(werte.data()), v);
}

}  // namespace detail

// Counts `schritte` words for each lane: word w of lane l is woerter[4w + l].
WUERFEL_MIT_AVX2 inline void zaehleVierLaeufeAvx2(const std::uint64_t* woerter, std::size_t schritte,
                                                  VierLaeufe& laeufe, const Wurfzahl& wurfzahl)
{
    using namespace detail;
    const __m256i eins = _mm256_set1_epi64x(1);
    const __m256i alle = _mm256_set1_epi64x(-1);
    // Double sixes counted without a branch; a lane with more goes on alone.
    constexpr int ohneVerzweigung = 4;
    const __m256i wuerfe = _mm256_set1_epi64x(wurfzahl.anzahl);
    const __m256i kehrwert = _mm256_set1_epi64x(wurfzahl.kehrwert);
    const __m256i rundung = _mm256_set1_epi64x(wurfzahl.anzahl - 1);
    const __m256i ohneVerzweigungJeSpur = _mm256_set1_epi64x(ohneVerzweigung);

    __m256i zweiter = lade(laeufe.zweiterWuerfel);
    __m256i unterwegs = lade(laeufe.wuerfeOhneDoppelsechs);
    __m256i versuche = lade(laeufe.versuche);
    __m256i treffer = lade(laeufe.treffer);

    for (std::size_t w = 0; w < schritte; ++w) {
        const __m256i sechsen = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(woerter + 4 * w));

        // Second dice, from the same code as in zaehleWort.
        ZweiteWuerfel<VierWoerter> zweiteWuerfel;
        findeZweiteWuerfel((VierWoerter)sechsen, (VierWoerter)zweiter, zweiteWuerfel);
        const auto zweite = (__m256i)zweiteWuerfel.stellen;

        const __m256i wurfenden = _mm256_or_si256(zweite, _mm256_xor_si256(sechsen, alle));
        const __m256i doppelsechsen = _mm256_and_si256(zweite, sechsen);
        const __m256i wuerfeImWort = bitsGezaehlt(wurfenden);
        const __m256i trefferImWort = bitsGezaehlt(doppelsechsen);

        // The first double sixes, as in zaehleWort. `letzte` keeps the
        // throws up to the last of them, for the trial still under way; it
        // is read only where the word has a double six.
        __m256i ende = _mm256_sub_epi64(_mm256_setzero_si256(), unterwegs);
        __m256i letzte = _mm256_setzero_si256();
        __m256i offen = doppelsechsen;
        for (int i = 0; i < ohneVerzweigung; ++i) {
            const __m256i bisHier = _mm256_xor_si256(offen, _mm256_sub_epi64(offen, eins));
            const __m256i bis = bitsGezaehlt(_mm256_and_si256(wurfenden, bisHier));
            versuche =
                _mm256_add_epi64(versuche, geteilt(_mm256_add_epi64(_mm256_sub_epi64(bis, ende), rundung), kehrwert));
            letzte = _mm256_blendv_epi8(bis, letzte, _mm256_cmpeq_epi64(offen, _mm256_setzero_si256()));
            ende = bis;
            offen = _mm256_and_si256(offen, _mm256_sub_epi64(offen, eins));
        }
        if (!_mm256_testz_si256(offen, offen)) {
            // A fifth double six or more, in one word of fifty: lane by lane.
            std::array<std::uint64_t, 4> offenJeSpur;
            std::array<std::uint64_t, 4> endenJeSpur;
            std::array<std::uint64_t, 4> wurfendenJeSpur;
            std::array<std::uint64_t, 4> versucheJeSpur;
            speichere(offenJeSpur, offen);
            speichere(endenJeSpur, ende);
            speichere(wurfendenJeSpur, wurfenden);
            speichere(versucheJeSpur, versuche);
            for (std::size_t l = 0; l < 4; ++l) {
                for (std::uint64_t rest = offenJeSpur[l]; rest != 0; rest &= rest - 1) {
                    const auto bis =
                        static_cast<std::uint64_t>(std::popcount(wurfendenJeSpur[l] & (rest ^ (rest - 1))));
                    const auto seitDemEnde = static_cast<int>(bis - endenJeSpur[l]);
                    versucheJeSpur[l] +=
                        static_cast<std::uint64_t>(teile(seitDemEnde + wurfzahl.anzahl - 1, wurfzahl).quotient);
                    endenJeSpur[l] = bis;
                }
            }
            letzte = _mm256_blendv_epi8(lade(endenJeSpur), letzte, _mm256_cmpeq_epi64(offen, _mm256_setzero_si256()));
            ende = lade(endenJeSpur);
            versuche = lade(versucheJeSpur);
        }
        versuche = _mm256_add_epi64(versuche, geteilt(_mm256_sub_epi64(wuerfeImWort, ende), kehrwert));

        // Throws of the trial still under way: after the last double six, or
        // all of the word's after those that came into it.
        const __m256i nachDerLetzten = _mm256_sub_epi64(wuerfeImWort, letzte);
        const __m256i ohneTreffer = _mm256_cmpeq_epi64(doppelsechsen, _mm256_setzero_si256());
        const __m256i offenerVersuch =
            _mm256_blendv_epi8(nachDerLetzten, _mm256_add_epi64(unterwegs, wuerfeImWort), ohneTreffer);
        const __m256i uebrig =
            _mm256_sub_epi64(offenerVersuch, _mm256_mul_epu32(geteilt(offenerVersuch, kehrwert), wuerfe));
        // One trial too many was counted up to the word's end where a slot had
        // no double six and a trial is under way (adding -1 takes it back).
        const __m256i zuViel = _mm256_andnot_si256(_mm256_cmpeq_epi64(uebrig, _mm256_setzero_si256()),
                                                   _mm256_cmpgt_epi64(ohneVerzweigungJeSpur, trefferImWort));
        versuche = _mm256_add_epi64(versuche, zuViel);
        treffer = _mm256_add_epi64(treffer, trefferImWort);
        unterwegs = uebrig;
        zweiter = (__m256i)zweiteWuerfel.naechstesWortBeginntDamit;
    }

    speichere(laeufe.zweiterWuerfel, zweiter);
    speichere(laeufe.wuerfeOhneDoppelsechs, unterwegs);
    speichere(laeufe.versuche, versuche);
    speichere(laeufe.treffer, treffer);
}

}  // namespace wuerfel::reihe
