// SPDX-License-Identifier: MIT

#pragma once

#include "avx512.h"
#include "laufstand.h"
#include "wort.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

// The word kernel of wort.h with AVX-512: the trials of sixteen runs at once,
// each in a 32-bit lane that takes half a word (32 draws) a step, counted
// from registers. Mirrors zaehleWort step by step; the second dice come from
// the same code (findeZweiteWuerfel), the bit counts from the processor's own
// (VPOPCNTD). A double six past the third in a lane's half word (one in 135)
// takes another round for all lanes, so that a step costs the same whatever
// the words hold. Proven equal to zaehleWort by the test table
// WortAvx512.wieSechzehnLaeufeMitZaehleWort in tests/versuchsstapel_test.cpp.

namespace wuerfel::stapel {

inline constexpr std::size_t laeufeAvx512 = 16;

// Sixteen half words as the compiler's generic vector, for findeZweiteWuerfel.
using SechzehnHalbwoerter = std::uint32_t __attribute__((vector_size(64)));

// Trials of at least this many throws are counted without a loop over the
// double sixes: a half word holds at most 32 throws, so after its first
// double six no trial ends but at a double six, and before the first and
// after the last at most one by itself. Shorter trials meet numbers below 128
// in the divisions, which a table of quotients answers.
inline constexpr int langeVersucheAb = 32;
static_assert(32 + 2 * (langeVersucheAb - 1) < 128, "the table of quotients covers every x of short trials");

// Sixteen runs between two half words, in registers. The trials and hits are
// counted in 32 bits since the last `legeAb`, at most 32 trials a step.
// `LangeVersuche`: whether the trials have at least langeVersucheAb throws.
template <bool LangeVersuche>
class SechzehnLaeufe {
public:
    // Steps that may pass between two calls of legeAb.
    static constexpr std::size_t schritteJeAblage = std::size_t{1} << 26;

    WUERFEL_MIT_AVX512 SechzehnLaeufe(const std::array<Laufstand, laeufeAvx512>& laeufe, const Wurfzahl& wurfzahl)
        : wuerfe_(_mm512_set1_epi32(wurfzahl.anzahl)), rundung_(_mm512_set1_epi32(wurfzahl.anzahl - 1))
    {
        alignas(64) std::array<std::uint32_t, laeufeAvx512> zweiter{};
        alignas(64) std::array<std::uint32_t, laeufeAvx512> unterwegs{};
        for (std::size_t l = 0; l < laeufeAvx512; ++l) {
            zweiter[l] = laeufe[l].zweiterWuerfel ? 1 : 0;
            unterwegs[l] = static_cast<std::uint32_t>(laeufe[l].wuerfeOhneDoppelsechs);
        }
        zweiter_ = _mm512_load_si512(zweiter.data());
        unterwegs_ = _mm512_load_si512(unterwegs.data());
        if constexpr (!LangeVersuche) {
            alignas(64) std::array<std::uint8_t, 2 * sizeof(__m512i)> quotient{};
            for (std::size_t x = 0; x < quotient.size(); ++x) {
                quotient[x] = static_cast<std::uint8_t>(x / static_cast<std::size_t>(wurfzahl.anzahl));
            }
            quotientUnten_ = _mm512_load_si512(quotient.data());
            quotientOben_ = _mm512_load_si512(quotient.data() + sizeof(__m512i));
        }
    }

    // Counts the next half word of each lane, as zaehleWort counts a word.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehle(__m512i sechsen)
    {
        ZweiteWuerfel<SechzehnHalbwoerter> zweiteWuerfel;
        findeZweiteWuerfel((SechzehnHalbwoerter)sechsen, (SechzehnHalbwoerter)zweiter_, zweiteWuerfel);
        const auto zweite = (__m512i)zweiteWuerfel.stellen;
        // Bitwise functions of three operands by their truth tables, the
        // operands' own being 0xF0, 0xCC and 0xAA.
        const __m512i wurfenden = _mm512_ternarylogic_epi32(zweite, sechsen, sechsen, 0xF3);  // zweite | ~sechsen
        const __m512i doppelsechsen = _mm512_and_si512(zweite, sechsen);
        const __m512i wuerfeImHalbwort = bitsGezaehlt(wurfenden);
        const __m512i treffer = bitsGezaehlt(doppelsechsen);
        treffer_ = _mm512_add_epi32(treffer_, treffer);
        const __mmask16 mitTreffer = _mm512_test_epi32_mask(doppelsechsen, doppelsechsen);
        const __m512i vorDerErsten = _mm512_sub_epi32(doppelsechsen, _mm512_set1_epi32(1));

        // `ende`: the throws up to where the last counted trial ended, before
        // the half word minus those under way.
        __m512i ende = _mm512_sub_epi32(_mm512_setzero_si512(), unterwegs_);
        if constexpr (LangeVersuche) {
            // Every double six ends a trial; the first, a miss before it too
            // where the throws up to it exceed K.
            versuche_ = _mm512_add_epi32(versuche_, treffer);
            const __m512i bisZurErsten = bisZurNiedrigsten(wurfenden, doppelsechsen, vorDerErsten);
            const __mmask16 mitFehlschlag =
                _mm512_mask_cmpgt_epu32_mask(mitTreffer, _mm512_sub_epi32(bisZurErsten, ende), wuerfe_);
            versuche_ = _mm512_mask_add_epi32(versuche_, mitFehlschlag, versuche_, _mm512_set1_epi32(1));
            // The throws up to the last double six: wurfenden at and below
            // its bit, in the lanes that have one.
            const __m512i bisZurLetzten =
                bitsGezaehlt(_mm512_and_si512(wurfenden, _mm512_maskz_srlv_epi32(mitTreffer, _mm512_set1_epi32(-1),
                                                                                 _mm512_lzcnt_epi32(doppelsechsen))));
            ende = _mm512_mask_mov_epi32(ende, mitTreffer, bisZurLetzten);
        } else {
            // Up to each double six, the trials since the last end: ⌈n / K⌉
            // for its n throws. Three in every lane without a branch; a
            // fourth comes in one half word of 135.
            __m512i offen = doppelsechsen;
            __m512i vorher = vorDerErsten;
            __mmask16 mitDoppelsechs = mitTreffer;
#pragma GCC unroll 3
            for (int i = 0; i < 3; ++i) zaehleBisZurNiedrigsten(wurfenden, offen, vorher, mitDoppelsechs, ende);
            while (mitDoppelsechs != 0) zaehleBisZurNiedrigsten(wurfenden, offen, vorher, mitDoppelsechs, ende);
        }

        // The misses after the last double six (or all of them), and the
        // throws left for the trial still under way.
        const __m512i offenerVersuch = _mm512_sub_epi32(wuerfeImHalbwort, ende);
        if constexpr (LangeVersuche) {
            const __mmask16 mitFehlschlag = _mm512_cmpge_epu32_mask(offenerVersuch, wuerfe_);
            versuche_ = _mm512_mask_add_epi32(versuche_, mitFehlschlag, versuche_, _mm512_set1_epi32(1));
            unterwegs_ = _mm512_mask_sub_epi32(offenerVersuch, mitFehlschlag, offenerVersuch, wuerfe_);
        } else {
            const __m512i fehlschlaege = geteilt(offenerVersuch);
            versuche_ = _mm512_add_epi32(versuche_, fehlschlaege);
            // The product is below 2^16, so the 16-bit multiplication serves.
            unterwegs_ = _mm512_sub_epi32(offenerVersuch, _mm512_mullo_epi16(fehlschlaege, wuerfe_));
        }
        zweiter_ = (__m512i)zweiteWuerfel.naechstesWortBeginntDamit;
    }

    // Adds the counts since the last call to `laeufe` and sets where each run stands.
    WUERFEL_MIT_AVX512 void legeAb(std::array<Laufstand, laeufeAvx512>& laeufe)
    {
        alignas(64) std::array<std::uint32_t, laeufeAvx512> zweiter{};
        alignas(64) std::array<std::uint32_t, laeufeAvx512> unterwegs{};
        alignas(64) std::array<std::uint32_t, laeufeAvx512> versuche{};
        alignas(64) std::array<std::uint32_t, laeufeAvx512> treffer{};
        _mm512_store_si512(zweiter.data(), zweiter_);
        _mm512_store_si512(unterwegs.data(), unterwegs_);
        _mm512_store_si512(versuche.data(), versuche_);
        _mm512_store_si512(treffer.data(), treffer_);
        for (std::size_t l = 0; l < laeufeAvx512; ++l) {
            laeufe[l] = {zweiter[l] != 0, static_cast<int>(unterwegs[l]), laeufe[l].versuche + versuche[l],
                         laeufe[l].treffer + treffer[l]};
        }
        versuche_ = _mm512_setzero_si512();
        treffer_ = _mm512_setzero_si512();
    }

private:
    // The set bits of each 32-bit lane: each half byte's count from a table
    // (VPSHUFB), the four bytes' sums added by two multiply-adds. AVX-512's
    // own count (VPOPCNTD) is an extension of its own that many processors
    // with AVX-512 lack.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsGezaehlt(__m512i v)
    {
        // The bits of 0 to 15, four bytes an int, the lowest first, in each 128-bit lane.
        const __m512i proHalbbyte = _mm512_set4_epi32(0x04030302, 0x03020201, 0x03020201, 0x02010100);
        const __m512i halbbyte = _mm512_set1_epi8(0x0f);
        const __m512i unten = _mm512_shuffle_epi8(proHalbbyte, _mm512_and_si512(v, halbbyte));
        const __m512i oben = _mm512_shuffle_epi8(proHalbbyte, _mm512_and_si512(_mm512_srli_epi16(v, 4), halbbyte));
        const __m512i jeByte = _mm512_add_epi8(unten, oben);
        return _mm512_madd_epi16(_mm512_maddubs_epi16(jeByte, _mm512_set1_epi8(1)), _mm512_set1_epi16(1));
    }

    // The throws up to and including the lowest double six of `offen`
    // (`vorher` = offen − 1): wurfenden & (offen ^ vorher).
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i
    bisZurNiedrigsten(const __m512i& wurfenden, const __m512i& offen, const __m512i& vorher)
    {
        return bitsGezaehlt(_mm512_ternarylogic_epi32(wurfenden, offen, vorher, 0x60));
    }

    // Counts the trials up to and including the lowest double six of `offen`
    // in the lanes that have one (`mitDoppelsechs`), and moves on to the next.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleBisZurNiedrigsten(const __m512i& wurfenden, __m512i& offen,
                                                                           __m512i& vorher, __mmask16& mitDoppelsechs,
                                                                           __m512i& ende)
    {
        const __m512i bis = bisZurNiedrigsten(wurfenden, offen, vorher);
        const __m512i aufgerundet = geteilt(_mm512_add_epi32(_mm512_sub_epi32(bis, ende), rundung_));
        versuche_ = _mm512_mask_add_epi32(versuche_, mitDoppelsechs, versuche_, aufgerundet);
        ende = _mm512_mask_mov_epi32(ende, mitDoppelsechs, bis);
        offen = _mm512_and_si512(offen, vorher);
        vorher = _mm512_sub_epi32(offen, _mm512_set1_epi32(1));
        mitDoppelsechs = _mm512_test_epi32_mask(offen, offen);
    }

    // ⌊x / K⌋ for 0 ≤ x < 128, from the table in two registers: the lowest
    // byte of each lane picks its entry, the others pick entry 0, which is 0.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i geteilt(__m512i x) const
    {
        return _mm512_permutex2var_epi8(quotientUnten_, x, quotientOben_);
    }

    __m512i wuerfe_;
    __m512i rundung_;  // wuerfe − 1, to round up
    __m512i zweiter_;  // 1 where the next draw is a second die
    __m512i unterwegs_;
    __m512i versuche_ = _mm512_setzero_si512();
    __m512i treffer_ = _mm512_setzero_si512();
    __m512i quotientUnten_ = _mm512_setzero_si512();  // ⌊x / K⌋ for x below 64, short trials only
    __m512i quotientOben_ = _mm512_setzero_si512();   // and for x from 64 to 127
};

// Counts `schritte` half words for each lane: half word s of lane l is
// halbwoerter[16s + l].
template <bool LangeVersuche>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnLaeufeAvx512(const std::uint32_t* halbwoerter, std::size_t schritte,
                                                          std::array<Laufstand, laeufeAvx512>& laeufe,
                                                          const Wurfzahl& wurfzahl)
{
    SechzehnLaeufe<LangeVersuche> imTakt(laeufe, wurfzahl);
    for (std::size_t s = 0; s < schritte; ++s) {
        imTakt.zaehle(_mm512_loadu_si512(halbwoerter + laeufeAvx512 * s));
        if ((s + 1) % SechzehnLaeufe<LangeVersuche>::schritteJeAblage == 0) imTakt.legeAb(laeufe);
    }
    imTakt.legeAb(laeufe);
}

WUERFEL_MIT_AVX512 inline void zaehleSechzehnLaeufeAvx512(const std::uint32_t* halbwoerter, std::size_t schritte,
                                                          std::array<Laufstand, laeufeAvx512>& laeufe,
                                                          const Wurfzahl& wurfzahl)
{
    if (wurfzahl.anzahl >= langeVersucheAb) {
        zaehleSechzehnLaeufeAvx512<true>(halbwoerter, schritte, laeufe, wurfzahl);
    } else {
        zaehleSechzehnLaeufeAvx512<false>(halbwoerter, schritte, laeufe, wurfzahl);
    }
}

}  // namespace wuerfel::stapel
