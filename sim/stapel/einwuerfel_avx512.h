// SPDX-License-Identifier: MIT

#pragma once

#include "abschnitt.h"
#include "avx512.h"
#include "einwuerfel.h"
#include "folgenstand.h"
#include "sechserbits_avx512.h"
#include "wort_avx512.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>
#include <vector>

// The one-die kernel of einwuerfel.h with AVX-512: sixteen runs at once, each
// in a 32-bit lane that takes half a word (32 draws) a step, for trials of 16
// throws and more. A half word's sixes are its hits. Misses lie only where K
// throws pass without a six: before its lowest six (with the throws under
// way), after its highest, and between two sixes more than K apart, which
// from 16 throws on holds at most one miss (32 draws are fewer than 2K + 2)
// and from 31 on none. Proven equal to zaehleWort for one die by
// WortAvx512.einWuerfelWieZaehleWort in tests/versuchsstapel_test.cpp.

namespace wuerfel::stapel {

inline constexpr int einWuerfelImTaktAb = 16;                     // throws; fewer go through the scalar kernel
inline constexpr int einWuerfelLangAb = 32;                       // from here each division is a comparison
inline constexpr std::size_t einWuerfelSechzehnFolgenAb = 16384;  // words, as for the pair

template <bool Lang, Bitzaehlung Zaehlung>
class SechzehnfolgenzaehlerEinesWuerfels {
public:
    // Steps between two calls of legeAb: a lane ends at most 32 trials a step.
    static constexpr std::size_t schritteJeAblage = std::size_t{1} << 26;

    WUERFEL_MIT_AVX512 SechzehnfolgenzaehlerEinesWuerfels(const std::array<Folgenstand, folgenAvx512>& folgen,
                                                          const WurfzahlEinesWuerfels& wurfzahl)
        : wuerfe_(_mm512_set1_epi32(wurfzahl.anzahl))
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            unterwegs[l] = static_cast<std::uint32_t>(folgen[l].wuerfeOhneDoppelsechs);
        }
        unterwegs_ = _mm512_load_si512(unterwegs.data());
        if constexpr (!Lang) {
            alignas(64) std::array<std::uint8_t, sizeof(__m512i)> quotient{};
            alignas(64) std::array<std::uint8_t, sizeof(__m512i)> rest{};
            for (std::size_t x = 0; x < quotient.size(); ++x) {
                quotient[x] = static_cast<std::uint8_t>(x / static_cast<std::size_t>(wurfzahl.anzahl));
                rest[x] = static_cast<std::uint8_t>(x % static_cast<std::size_t>(wurfzahl.anzahl));
            }
            quotient_ = _mm512_load_si512(quotient.data());
            rest_ = _mm512_load_si512(rest.data());
        }
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehle(__m512i sechsen)
    {
        const __m512i eins = _mm512_set1_epi32(1);
        const __mmask16 mitSechs = _mm512_test_epi32_mask(sechsen, sechsen);
        zaehleTreffer(sechsen);
        // Before the lowest six: its place (31 − the leading zeros of its
        // bit alone) and the throws under way.
        const __m512i vorDerErsten = _mm512_sub_epi32(sechsen, eins);
        const __m512i niedrigste = _mm512_ternarylogic_epi32(vorDerErsten, sechsen, sechsen, 0x0C);  // ~a & b
        const __m512i davor =
            _mm512_add_epi32(unterwegs_, _mm512_sub_epi32(_mm512_set1_epi32(31), _mm512_lzcnt_epi32(niedrigste)));
        versuche_ = _mm512_mask_add_epi32(versuche_, mitSechs, versuche_, quotientVon(davor));
        if constexpr (!Lang) {
            // A six more than K places above the lowest: then two sixes may lie more than K apart.
            const auto verschoben = (__m512i)((SechzehnHalbwoerter)sechsen >> (SechzehnHalbwoerter)wuerfe_);
            const __mmask16 weit =
                _mm512_mask_cmpgt_epu32_mask(mitSechs, verschoben, _mm512_xor_si512(sechsen, vorDerErsten));
            if (__builtin_expect(weit != 0, 0)) zaehleZwischen(sechsen, vorDerErsten, weit);
        }
        // After the highest six its leading zeros; without a six the throws
        // under way and all 32.
        const __m512i danach = _mm512_mask_blend_epi32(mitSechs, _mm512_add_epi32(unterwegs_, _mm512_set1_epi32(32)),
                                                       _mm512_lzcnt_epi32(sechsen));
        if constexpr (Lang) {
            const __mmask16 mitFehlschlag = _mm512_cmpge_epu32_mask(danach, wuerfe_);
            versuche_ = _mm512_mask_add_epi32(versuche_, mitFehlschlag, versuche_, eins);
            unterwegs_ = _mm512_mask_sub_epi32(danach, mitFehlschlag, danach, wuerfe_);
        } else {
            versuche_ = _mm512_add_epi32(versuche_, quotientVon(danach));
            unterwegs_ = _mm512_maskz_permutexvar_epi8(alleBytes, danach, rest_);
        }
    }

    // Adds the counts since the last call to `folgen` and sets where each run stands.
    WUERFEL_MIT_AVX512 void legeAb(std::array<Folgenstand, folgenAvx512>& folgen)
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> fehlschlaege{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> treffer{};
        _mm512_store_si512(unterwegs.data(), unterwegs_);
        _mm512_store_si512(fehlschlaege.data(), versuche_);
        if constexpr (Zaehlung != Bitzaehlung::vpopcnt) summiereTreffer();
        _mm512_store_si512(treffer.data(), treffer_);
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            folgen[l] = {false, static_cast<int>(unterwegs[l]),
                         folgen[l].versuche + std::int64_t{fehlschlaege[l]} + std::int64_t{treffer[l]},
                         folgen[l].treffer + treffer[l]};
        }
        versuche_ = _mm512_setzero_si512();
        treffer_ = _mm512_setzero_si512();
    }

private:
    // The hits, a six each: by VPOPCNTD, or counted in bytes from a table of
    // the sixteen nibbles (VPSHUFB) and summed into lanes in legeAb.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleTreffer(__m512i sechsen)
    {
        if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
            treffer_ = _mm512_add_epi32(treffer_, bitsGezaehlt(sechsen));
        } else {
            // A byte gains at most 8 a step, so it holds 31 steps.
            trefferJeByte_ = _mm512_add_epi8(trefferJeByte_, bitsJeByte(sechsen));
            if (++schritteOhneSumme_ == 31) summiereTreffer();
        }
    }

    WUERFEL_MIT_AVX512 void summiereTreffer()
    {
        treffer_ = _mm512_add_epi32(treffer_, summeDerBytes(trefferJeByte_));
        trefferJeByte_ = _mm512_setzero_si512();
        schritteOhneSumme_ = 0;
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i summeDerBytes(__m512i v)
    {
        return _mm512_madd_epi16(_mm512_maddubs_epi16(v, _mm512_set1_epi8(1)), _mm512_set1_epi16(1));
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsJeByte(__m512i v)
    {
        alignas(64) static constexpr std::array<std::uint8_t, 64> jeNibble = [] {
            std::array<std::uint8_t, 64> bits{};
            for (std::size_t x = 0; x < bits.size(); ++x) bits[x] = static_cast<std::uint8_t>(std::popcount(x % 16));
            return bits;
        }();
        const __m512i nibbles = _mm512_load_si512(jeNibble.data());
        const __m512i vier = _mm512_set1_epi8(0x0F);
        const __m512i unten = _mm512_shuffle_epi8(nibbles, _mm512_and_si512(v, vier));
        const __m512i oben =
            _mm512_shuffle_epi8(nibbles, _mm512_and_si512((__m512i)((SechzehnHalbwoerter)v >> 4), vier));
        return _mm512_add_epi8(unten, oben);
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsGezaehlt(__m512i v)
    {
        if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
            // In assembly, as in wort_avx512.h: only Befehlssatz::Avx512Vpopcnt runs this.
            __m512i bits;
            __asm__("vpopcntd %1, %0" : "=v"(bits) : "v"(v));
            return bits;
        } else {
            return summeDerBytes(bitsJeByte(v));
        }
    }

    // The misses between two sixes of the lanes `weit`: a six other than the
    // lowest with K draws without a six below it. Those K draws are the
    // places where a run of K free draws begins (frei, by doubling the span
    // 1, 2, 4, 8, 16 and then K − 16 on), moved up by K.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleZwischen(const __m512i& sechsen, const __m512i& vorDerErsten,
                                                                  __mmask16 weit)
    {
        const auto wuerfe = (SechzehnHalbwoerter)wuerfe_;
        SechzehnHalbwoerter frei = ~(SechzehnHalbwoerter)sechsen;
        for (const unsigned spanne : {1u, 2u, 4u, 8u}) frei &= frei >> spanne;
        frei &= frei >> (wuerfe - 16);
        const __m512i ohneNiedrigste = _mm512_and_si512(sechsen, vorDerErsten);
        const __m512i nachLuecke = _mm512_and_si512(ohneNiedrigste, (__m512i)(frei << wuerfe));
        versuche_ = _mm512_mask_add_epi32(versuche_, weit, versuche_, bitsGezaehlt(nachLuecke));
    }

    // ⌊x / K⌋ for the x of a step (below 64 for K < 32, below 2K from 32 on).
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i quotientVon(__m512i x) const
    {
        if constexpr (Lang) {
            return _mm512_maskz_mov_epi32(_mm512_cmpge_epu32_mask(x, wuerfe_), _mm512_set1_epi32(1));
        } else {
            return _mm512_maskz_permutexvar_epi8(alleBytes, x, quotient_);
        }
    }

    __m512i wuerfe_;
    __m512i unterwegs_;                          // the throws of each lane's trial under way
    __m512i versuche_ = _mm512_setzero_si512();  // the misses since legeAb; the hits are added there
    __m512i treffer_ = _mm512_setzero_si512();
    __m512i trefferJeByte_ = _mm512_setzero_si512();  // with the table: the hits since summiereTreffer
    unsigned schritteOhneSumme_ = 0;
    __m512i quotient_ = _mm512_setzero_si512();  // ⌊x / K⌋ and x mod K for x below 64, below 32 throws
    __m512i rest_ = _mm512_setzero_si512();
};

// Counts `schritte` half words for each lane, half word s of lane l at
// halbwoerter[16s + l] (for the tests).
template <bool Lang, Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void
zaehleSechzehnfolgenzaehlerEinesWuerfelsAvx512(const std::uint32_t* halbwoerter, std::size_t schritte,
                                               std::array<Folgenstand, folgenAvx512>& folgen,
                                               const WurfzahlEinesWuerfels& wurfzahl)
{
    SechzehnfolgenzaehlerEinesWuerfels<Lang, Zaehlung> imTakt(folgen, wurfzahl);
    for (std::size_t s = 0; s < schritte; ++s) imTakt.zaehle(_mm512_loadu_si512(halbwoerter + folgenAvx512 * s));
    imTakt.legeAb(folgen);
}

// Sixteen runs in step, their draws made and counted half a word at a time.
template <bool Lang, Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void
zaehleSechzehnFolgenImTaktEinesWuerfels(const std::array<std::uint32_t, folgenAvx512>& anfang, std::size_t woerter,
                                        std::array<Folgenstand, folgenAvx512>& folgen,
                                        const WurfzahlEinesWuerfels& wuerfe)
{
    using Zaehler = SechzehnfolgenzaehlerEinesWuerfels<Lang, Zaehlung>;
    sechserbits::SechzehnFolgen ziehungen(anfang);
    Zaehler imTakt(folgen, wuerfe);
    const std::size_t schritte = 2 * woerter;
    for (std::size_t s = 0; s < schritte;) {
        const std::size_t bis = std::min(schritte, s + Zaehler::schritteJeAblage);
        for (; s < bis; ++s) imTakt.zaehle(ziehungen.naechstesHalbwort());
        imTakt.legeAb(folgen);
    }
}

// A chunk summary for one die with AVX-512, the chunk in sixteenths where it
// is large enough and the trials long enough; else in one run.
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline std::vector<Folgenstand>
fasseZusammenEinesWuerfelsAvx512(std::uint32_t zustand, std::size_t woerter, const WurfzahlEinesWuerfels& wuerfe)
{
    if (woerter < einWuerfelSechzehnFolgenAb || wuerfe.anzahl < einWuerfelImTaktAb) {
        return fasseInEinerFolgeZusammen<16>(zustand, woerter, wuerfe);
    }
    if (wuerfe.anzahl >= einWuerfelLangAb) {
        return fasseNebeneinanderZusammen<16, folgenAvx512>(zustand, woerter, wuerfe,
                                                            &zaehleSechzehnFolgenImTaktEinesWuerfels<true, Zaehlung>);
    }
    return fasseNebeneinanderZusammen<16, folgenAvx512>(zustand, woerter, wuerfe,
                                                        &zaehleSechzehnFolgenImTaktEinesWuerfels<false, Zaehlung>);
}

}  // namespace wuerfel::stapel
