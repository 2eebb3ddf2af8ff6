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
// in a 32-bit lane that takes half a word (32 draws) a step. A half word's
// sixes are its hits. Misses lie only where K throws pass without a six:
// before its lowest six (with the throws under way), after its highest, and
// between two sixes, ⌊n / K⌋ for the n draws between them. Those between
// are counted by the spans of free draws before each six (zaehleZwischen),
// by their length (LaengeEinesWuerfels). Proven equal to zaehleWort for one
// die by WortAvx512.einWuerfelWieZaehleWort in tests/einwuerfel_test.cpp.

namespace wuerfel::stapel {

inline constexpr std::size_t einWuerfelSechzehnFolgenAb = 16384;  // words, as for the pair

// How the misses between two sixes are counted, by K:
// - `kurz` (K < 16): for each c with cK ≤ 30, the sixes with cK free draws
//   before them, in every step;
// - `mittel` (16 ≤ K < 31): at most one miss between two sixes (31 draws are
//   fewer than 2K), counted only in the lanes where a six lies more than K
//   above the lowest, rarely;
// - `lang` (K ≥ 31): none, and each division is a comparison (from 32 on).
enum class LaengeEinesWuerfels { kurz, mittel, lang };
inline constexpr int einWuerfelMittelAb = 16;
inline constexpr int einWuerfelLangAb = 32;

inline LaengeEinesWuerfels LaengeDerWuerfe(const WurfzahlEinesWuerfels& wurfzahl)
{
    if (wurfzahl.anzahl >= einWuerfelLangAb) return LaengeEinesWuerfels::lang;
    return wurfzahl.anzahl >= einWuerfelMittelAb ? LaengeEinesWuerfels::mittel : LaengeEinesWuerfels::kurz;
}

template <LaengeEinesWuerfels Laenge, Bitzaehlung Zaehlung>
class SechzehnfolgenzaehlerEinesWuerfels {
    static constexpr bool Lang = Laenge == LaengeEinesWuerfels::lang;

public:
    // Steps between two calls of legeAb: a lane ends at most 32 trials a step.
    static constexpr std::size_t schritteJeAblage = std::size_t{1} << 26;

    WUERFEL_MIT_AVX512 SechzehnfolgenzaehlerEinesWuerfels(const std::array<Folgenstand, folgenAvx512>& folgen,
                                                          const WurfzahlEinesWuerfels& wurfzahl)
        : wuerfe_(_mm512_set1_epi32(wurfzahl.anzahl)), anzahl_(wurfzahl.anzahl)
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            unterwegs[l] = static_cast<std::uint32_t>(folgen[l].wuerfeOhneDoppelsechs);
        }
        unterwegs_ = _mm512_load_si512(unterwegs.data());
        if constexpr (!Lang) teilung_ = TeilungstabellenAvx512(wurfzahl.anzahl);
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
        if constexpr (Laenge == LaengeEinesWuerfels::kurz) {
            zaehleZwischen(sechsen, vorDerErsten, mitSechs);
        } else if constexpr (Laenge == LaengeEinesWuerfels::mittel) {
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
            unterwegs_ = NachTabelleAvx512(danach, teilung_.rest);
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

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i summeDerBytes(__m512i v) { return SummeDerBytesAvx512(v); }
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsJeByte(__m512i v) { return BitsJeByteAvx512(v); }
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsGezaehlt(__m512i v)
    {
        return BitsGezaehltAvx512<Zaehlung>(v);
    }

    // The misses between two sixes in the lanes `weit`: a six other than the
    // lowest with n draws before it since the six before holds ⌊n / K⌋, one
    // for each c with at least cK free draws below it. Where cK free draws
    // begin (`frei`, for K by doubling the span up to the largest power of 2
    // within K and once more by the rest; for cK by adding K at a time),
    // moved up by cK, lies such a six.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleZwischen(const __m512i& sechsen, const __m512i& vorDerErsten,
                                                                  __mmask16 weit)
    {
        SechzehnHalbwoerter frei = ~(SechzehnHalbwoerter)sechsen;
        int spanne = 1;
        for (; 2 * spanne <= anzahl_; spanne *= 2) frei &= frei >> spanne;
        if (spanne < anzahl_) frei &= frei >> (anzahl_ - spanne);
        const auto ohneNiedrigste = (SechzehnHalbwoerter)_mm512_and_si512(sechsen, vorDerErsten);
        SechzehnHalbwoerter weiter = frei;  // where cK free draws begin
        __m512i jeByte = _mm512_setzero_si512();
        __m512i zwischen = _mm512_setzero_si512();
        // Summed in bytes for the table: the draws before the sixes of one
        // byte, back to the six before each, add up to at most 31, so a byte
        // gains at most 31 / K.
        for (int weite = anzahl_; weite <= 30; weite += anzahl_) {
            const auto nachLuecke = (__m512i)(ohneNiedrigste & (weiter << weite));
            if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
                zwischen = _mm512_add_epi32(zwischen, bitsGezaehlt(nachLuecke));
            } else {
                jeByte = _mm512_add_epi8(jeByte, bitsJeByte(nachLuecke));
            }
            weiter &= frei >> weite;
        }
        if constexpr (Zaehlung != Bitzaehlung::vpopcnt) zwischen = summeDerBytes(jeByte);
        versuche_ = _mm512_mask_add_epi32(versuche_, weit, versuche_, zwischen);
    }

    // ⌊x / K⌋ for the x of a step (below 64 for K < 32, below 2K from 32 on).
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i quotientVon(__m512i x) const
    {
        if constexpr (Lang) {
            return _mm512_maskz_mov_epi32(_mm512_cmpge_epu32_mask(x, wuerfe_), _mm512_set1_epi32(1));
        } else {
            return NachTabelleAvx512(x, teilung_.quotient);
        }
    }

    __m512i wuerfe_;
    int anzahl_;                                 // K
    __m512i unterwegs_;                          // the throws of each lane's trial under way
    __m512i versuche_ = _mm512_setzero_si512();  // the misses since legeAb; the hits are added there
    __m512i treffer_ = _mm512_setzero_si512();
    __m512i trefferJeByte_ = _mm512_setzero_si512();  // with the table: the hits since summiereTreffer
    unsigned schritteOhneSumme_ = 0;
    QuotientUndRestAvx512 teilung_{_mm512_setzero_si512(), _mm512_setzero_si512()};  // below 32 throws
};

// Counts `schritte` half words for each lane, half word s of lane l at
// halbwoerter[16s + l] (for the tests).
template <LaengeEinesWuerfels Laenge, Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnFolgenEinesWuerfelsAvx512(const std::uint32_t* halbwoerter,
                                                                       std::size_t schritte,
                                                                       std::array<Folgenstand, folgenAvx512>& folgen,
                                                                       const WurfzahlEinesWuerfels& wurfzahl)
{
    SechzehnfolgenzaehlerEinesWuerfels<Laenge, Zaehlung> imTakt(folgen, wurfzahl);
    for (std::size_t s = 0; s < schritte; ++s) imTakt.zaehle(_mm512_loadu_si512(halbwoerter + folgenAvx512 * s));
    imTakt.legeAb(folgen);
}

// Sixteen runs in step, their draws made and counted half a word at a time.
template <LaengeEinesWuerfels Laenge, Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void
zaehleSechzehnFolgenImTaktEinesWuerfels(const std::array<std::uint32_t, folgenAvx512>& anfang, std::size_t woerter,
                                        std::array<Folgenstand, folgenAvx512>& folgen,
                                        const WurfzahlEinesWuerfels& wuerfe)
{
    using Zaehler = SechzehnfolgenzaehlerEinesWuerfels<Laenge, Zaehlung>;
    typename sechserbits::SechzehnFolgen<Zaehlung>::Ring ring;
    sechserbits::SechzehnFolgen<Zaehlung> ziehungen(anfang, ring);
    Zaehler imTakt(folgen, wuerfe);
    const std::size_t schritte = 2 * woerter;
    for (std::size_t s = 0; s < schritte;) {
        const std::size_t bis = std::min(schritte, s + Zaehler::schritteJeAblage);
        for (; s < bis; ++s) imTakt.zaehle(ziehungen.naechstesHalbwort());
        imTakt.legeAb(folgen);
    }
}

// A chunk summary for one die with AVX-512, the chunk in sixteenths where it
// is large enough; else in one sequence.
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline std::vector<Folgenstand>
fasseZusammenEinesWuerfelsAvx512(std::uint32_t zustand, std::size_t woerter, const WurfzahlEinesWuerfels& wuerfe)
{
    if (woerter < einWuerfelSechzehnFolgenAb) return fasseInEinerFolgeZusammen<16>(zustand, woerter, wuerfe);
    switch (LaengeDerWuerfe(wuerfe)) {
    case LaengeEinesWuerfels::kurz:
        return fasseNebeneinanderZusammen<16, folgenAvx512>(
            zustand, woerter, wuerfe, &zaehleSechzehnFolgenImTaktEinesWuerfels<LaengeEinesWuerfels::kurz, Zaehlung>);
    case LaengeEinesWuerfels::mittel:
        return fasseNebeneinanderZusammen<16, folgenAvx512>(
            zustand, woerter, wuerfe, &zaehleSechzehnFolgenImTaktEinesWuerfels<LaengeEinesWuerfels::mittel, Zaehlung>);
    case LaengeEinesWuerfels::lang: break;
    }
    return fasseNebeneinanderZusammen<16, folgenAvx512>(
        zustand, woerter, wuerfe, &zaehleSechzehnFolgenImTaktEinesWuerfels<LaengeEinesWuerfels::lang, Zaehlung>);
}

}  // namespace wuerfel::stapel
