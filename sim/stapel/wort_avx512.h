// SPDX-License-Identifier: MIT

#pragma once

#include "avx512.h"
#include "folgenstand.h"
#include "wort.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

// The word kernel of wort.h with AVX-512: the trials of sixteen sequences at once,
// each in a 32-bit lane that takes half a word (32 draws) a step, counted
// from registers. The second dice come from the same code as in zaehleWort
// (findeZweiteWuerfel), the bit counts by the processor's VPOPCNTD where it
// has one, else from a table lookup within the vector (Bitzaehlung); how the
// trials up to the double sixes are counted depends on their length
// (Versuchslaenge). Proven equal to zaehleWort by the test table
// WortAvx512.wieSechzehnFolgenMitZaehleWort in tests/versuchsstapel_test.cpp.

namespace wuerfel::stapel {

// Every byte of a vector, as a mask (GCC 12 warns of the unmasked byte
// permutation's undefined start value).
inline constexpr __mmask64 alleBytes = ~__mmask64{0};

// Sixteen half words as the compiler's generic vector, for findeZweiteWuerfel.
using SechzehnHalbwoerter = std::uint32_t __attribute__((vector_size(64)));

// How a step counts the trials up to each double six, by the trials' length K:
// - `mittel` (16 ≤ K < 32) and `lang` (K ≥ 32): only the first and the last
//   double six of a half word are found. Between two double sixes a trial
//   ends by its K throws only where K draws without a double six lie between
//   them, so more than K draws from the first to the last: impossible for
//   K ≥ 32 (a half word has 32 draws), rare from 16 on, where those lanes
//   count the double sixes between one after another.
// - `kurz` (K < 16), where that is common: one double six after another,
//   ⌈n / K⌉ trials for the n throws since the last end, three in every lane
//   without a branch.
// Every division of `kurz` and `mittel` meets a number below 64 (at most the
// throws of a trial under way and of a half word, or 2K − 2 + 32 for `kurz`),
// which a table of quotients in one register answers (for `kurz`'s ⌈n / K⌉ a
// second table, rounded up, which saves an addition a double six); `lang`
// divides by comparing.
enum class Versuchslaenge { kurz, mittel, lang };
inline constexpr int mittlereVersucheAb = 16;
inline constexpr int langeVersucheAb = 32;
static_assert(32 + 2 * (mittlereVersucheAb - 1) < 64 && 32 + langeVersucheAb - 1 < 64,
              "the table of quotients covers every x of kurz and mittel");

inline Versuchslaenge LaengeDerVersuche(const Wurfzahl& wurfzahl)
{
    if (wurfzahl.anzahl >= langeVersucheAb) return Versuchslaenge::lang;
    return wurfzahl.anzahl >= mittlereVersucheAb ? Versuchslaenge::mittel : Versuchslaenge::kurz;
}

// How the set bits of a lane are counted: from a table within the vector
// (VBMI, which every processor of these paths has), or by VPOPCNTD of
// AVX-512 VPOPCNTDQ, an extension that many processors with AVX-512 lack. It
// saves a fifth of a step's time.
enum class Bitzaehlung { tabelle, vpopcnt };

// The set bits of each byte and of each 32-bit lane, for both kinds of
// trial. A byte's low seven bits are counted by a table of 128 entries in two
// registers (VPERMT2B of VBMI), the eighth bit added where the byte's sign is
// set, and the four bytes' sums added by two multiply-adds
// (Bitzaehlung::tabelle).
[[gnu::always_inline]] WUERFEL_MIT_AVX512 inline __m512i BitsJeByteAvx512(__m512i v)
{
    alignas(64) static constexpr std::array<std::uint8_t, 128> proSiebenBits = [] {
        std::array<std::uint8_t, 128> bits{};
        for (std::size_t x = 0; x < bits.size(); ++x) bits[x] = static_cast<std::uint8_t>(std::popcount(x));
        return bits;
    }();
    // The sign bits first, so that the lookup may overwrite `v` rather
    // than a copy of the table.
    const __mmask64 achtesBit = _mm512_movepi8_mask(v);
    const __m512i unten = _mm512_permutex2var_epi8(_mm512_load_si512(proSiebenBits.data()), v,
                                                   _mm512_load_si512(proSiebenBits.data() + 64));
    return _mm512_mask_add_epi8(unten, achtesBit, unten, _mm512_set1_epi8(1));
}

// The sums of each lane's four bytes.
[[gnu::always_inline]] WUERFEL_MIT_AVX512 inline __m512i SummeDerBytesAvx512(__m512i v)
{
    return _mm512_madd_epi16(_mm512_maddubs_epi16(v, _mm512_set1_epi8(1)), _mm512_set1_epi16(1));
}

template <Bitzaehlung Zaehlung>
[[gnu::always_inline]] WUERFEL_MIT_AVX512 inline __m512i BitsGezaehltAvx512(__m512i v)
{
    if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
        // In assembly: the kernels are compiled for the features of every
        // AVX-512 path, and a function's target cannot follow Zaehlung. Only
        // Befehlssatz::Avx512Vpopcnt, which asks the processor for the
        // extension, runs this.
        __m512i bits;
        __asm__("vpopcntd %1, %0" : "=v"(bits) : "v"(v));
        return bits;
    } else {
        return SummeDerBytesAvx512(BitsJeByteAvx512(v));
    }
}

// Sixteen sequences between two half words, in registers. The trials and hits are
// counted in 32 bits since the last `legeAb`, at most 32 trials a step.
template <Versuchslaenge Laenge, Bitzaehlung Zaehlung>
class Sechzehnfolgenzaehler {
public:
    // Steps that may pass between two calls of legeAb.
    static constexpr std::size_t schritteJeAblage = std::size_t{1} << 26;

    WUERFEL_MIT_AVX512 Sechzehnfolgenzaehler(const std::array<Folgenstand, folgenAvx512>& folgen,
                                             const Wurfzahl& wurfzahl)
        : wuerfe_(_mm512_set1_epi32(wurfzahl.anzahl)), wurfzahl_(wurfzahl)
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> zweiter{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            zweiter[l] = folgen[l].zweiterWuerfel ? 1 : 0;
            unterwegs[l] = static_cast<std::uint32_t>(folgen[l].wuerfeOhneDoppelsechs);
        }
        zweiter_ = _mm512_load_si512(zweiter.data());
        unterwegs_ = _mm512_load_si512(unterwegs.data());
        if constexpr (Laenge != Versuchslaenge::lang) {
            alignas(64) std::array<std::uint8_t, sizeof(__m512i)> quotient{};
            alignas(64) std::array<std::uint8_t, sizeof(__m512i)> rest{};
            for (std::size_t x = 0; x < quotient.size(); ++x) {
                quotient[x] = static_cast<std::uint8_t>(x / static_cast<std::size_t>(wurfzahl.anzahl));
                rest[x] = static_cast<std::uint8_t>(x % static_cast<std::size_t>(wurfzahl.anzahl));
            }
            quotient_ = _mm512_load_si512(quotient.data());
            rest_ = _mm512_load_si512(rest.data());
        }
        if constexpr (Laenge == Versuchslaenge::kurz) {
            alignas(64) std::array<std::uint8_t, sizeof(__m512i)> aufgerundet{};
            for (std::size_t x = 0; x < aufgerundet.size(); ++x) {
                aufgerundet[x] = static_cast<std::uint8_t>((x + static_cast<std::size_t>(wurfzahl.anzahl) - 1) /
                                                           static_cast<std::size_t>(wurfzahl.anzahl));
            }
            aufgerundet_ = _mm512_load_si512(aufgerundet.data());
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
        const __mmask16 mitTreffer = _mm512_test_epi32_mask(doppelsechsen, doppelsechsen);
        const __m512i vorDerErsten = _mm512_sub_epi32(doppelsechsen, _mm512_set1_epi32(1));
        if constexpr (Laenge == Versuchslaenge::kurz) {
            zaehleJedeDoppelsechs(wurfenden, doppelsechsen, vorDerErsten, mitTreffer);
        } else {
            zaehleErsteUndLetzte(wurfenden, doppelsechsen, vorDerErsten, mitTreffer);
        }
        zweiter_ = (__m512i)zweiteWuerfel.naechstesWortBeginntDamit;
    }

    // Adds the counts since the last call to `folgen` and sets where each sequence stands.
    WUERFEL_MIT_AVX512 void legeAb(std::array<Folgenstand, folgenAvx512>& folgen)
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> zweiter{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> versuche{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> treffer{};
        if constexpr (Laenge != Versuchslaenge::kurz) summiereTreffer();
        _mm512_store_si512(zweiter.data(), zweiter_);
        _mm512_store_si512(unterwegs.data(), unterwegs_);
        _mm512_store_si512(versuche.data(), versuche_);
        _mm512_store_si512(treffer.data(), treffer_);
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            // `kurz` counts the hits among the trials as it goes, the others here.
            const std::int64_t versucheMitTreffern =
                std::int64_t{versuche[l]} + (Laenge == Versuchslaenge::kurz ? 0 : std::int64_t{treffer[l]});
            folgen[l] = {zweiter[l] != 0, static_cast<int>(unterwegs[l]), folgen[l].versuche + versucheMitTreffern,
                         folgen[l].treffer + treffer[l]};
        }
        versuche_ = _mm512_setzero_si512();
        treffer_ = _mm512_setzero_si512();
    }

private:
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleJedeDoppelsechs(const __m512i& wurfenden,
                                                                         const __m512i& doppelsechsen,
                                                                         const __m512i& vorDerErsten,
                                                                         __mmask16 mitTreffer)
    {
        const __m512i wuerfeImHalbwort = bitsGezaehlt(wurfenden);
        treffer_ = _mm512_add_epi32(treffer_, bitsGezaehlt(doppelsechsen));
        // `ende`: the throws up to where the last counted trial ended, before
        // the half word minus those under way. Three double sixes in every
        // lane without a branch; a fourth comes in one half word of 135.
        __m512i ende = _mm512_sub_epi32(_mm512_setzero_si512(), unterwegs_);
        __m512i offen = doppelsechsen;
        __m512i vorher = vorDerErsten;
        __mmask16 mitDoppelsechs = mitTreffer;
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i) zaehleBisZurNiedrigsten(wurfenden, offen, vorher, mitDoppelsechs, ende);
        while (mitDoppelsechs != 0) zaehleBisZurNiedrigsten(wurfenden, offen, vorher, mitDoppelsechs, ende);
        setzeDenOffenenVersuch(_mm512_sub_epi32(wuerfeImHalbwort, ende));
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleErsteUndLetzte(const __m512i& wurfenden,
                                                                        const __m512i& doppelsechsen,
                                                                        const __m512i& vorDerErsten,
                                                                        __mmask16 mitTreffer)
    {
        // Every double six ends a trial (added to the trials in legeAb). From
        // the table a byte holds at most four (two are never next to each
        // other), so the bytes' counts are added up only every 63 steps.
        if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
            treffer_ = _mm512_add_epi32(treffer_, bitsGezaehlt(doppelsechsen));
        } else {
            trefferJeByte_ = _mm512_add_epi8(trefferJeByte_, bitsJeByte(doppelsechsen));
            if (++schritteOhneSumme_ == 63) summiereTreffer();
        }
        // Before the first, the misses of the trial under way: ⌊n / K⌋ for
        // its n throws without a double six, those of the half word below the
        // first's bit (all of them where it has none) and those under way.
        const __m512i vorDerErstenGeworfen = _mm512_add_epi32(
            unterwegs_, bitsGezaehlt(_mm512_ternarylogic_epi32(wurfenden, doppelsechsen, vorDerErsten, 0x20)));
        if constexpr (Laenge == Versuchslaenge::lang) {
            const __mmask16 mitFehlschlag = _mm512_mask_cmpge_epu32_mask(mitTreffer, vorDerErstenGeworfen, wuerfe_);
            versuche_ = _mm512_mask_add_epi32(versuche_, mitFehlschlag, versuche_, _mm512_set1_epi32(1));
        } else {
            versuche_ = _mm512_mask_add_epi32(versuche_, mitTreffer, versuche_, geteilt(vorDerErstenGeworfen));
        }
        // Shifting by the leading zeros of the double sixes keeps the bits
        // up to and with the last.
        const __m512i bisZurLetzten =
            _mm512_maskz_srlv_epi32(mitTreffer, _mm512_set1_epi32(-1), _mm512_lzcnt_epi32(doppelsechsen));
        if constexpr (Laenge == Versuchslaenge::mittel) {
            zaehleZwischenErsterUndLetzter(wurfenden, doppelsechsen, vorDerErsten, bisZurLetzten, mitTreffer);
        }
        // After the last (or in all of the half word): the throws above its
        // bit (wurfenden & ~bisZurLetzten), with those under way where the
        // half word has none.
        const __m512i danach = bitsGezaehlt(_mm512_ternarylogic_epi32(wurfenden, bisZurLetzten, bisZurLetzten, 0x30));
        setzeDenOffenenVersuch(_mm512_mask_add_epi32(danach, static_cast<__mmask16>(~mitTreffer), danach, unterwegs_));
    }

    // The misses between the first and the last double six, for `mittel`:
    // with K ≥ 16 at most one in a half word, as two would take 2K ≥ 32
    // throws. It lies where K throws come between two neighbouring double
    // sixes. Where there are two, the throws after the first up to and with
    // the last tell it, one more than those between; below `dreiOhneSchleifeBis`
    // throws, where three are often far enough apart, the throws up to and
    // with the second as well. Where there are more, it can only be where
    // more than K throws lie between the first and the last (the double
    // sixes between are throws too), which at 24 throws happens in one step
    // of 140, at 16 in one of 6 for three and more, one of 300 for four and
    // more; then the loop finds it. `bisZurLetzten`: the bits up to and with
    // the last.
    static constexpr int dreiOhneSchleifeBis = 20;

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void
    zaehleZwischenErsterUndLetzter(const __m512i& wurfenden, const __m512i& doppelsechsen, const __m512i& vorDerErsten,
                                   const __m512i& bisZurLetzten, __mmask16 mitTreffer)
    {
        static_assert(2 * mittlereVersucheAb >= 32);
        const __m512i eins = _mm512_set1_epi32(1);
        const __m512i bisZurErsten = _mm512_xor_si512(doppelsechsen, vorDerErsten);
        const __m512i ohneErste = _mm512_and_si512(doppelsechsen, vorDerErsten);
        const __m512i vorDerZweiten = _mm512_sub_epi32(ohneErste, eins);
        const __m512i bisZurLetztenGeworfen =
            bitsGezaehlt(_mm512_ternarylogic_epi32(wurfenden, bisZurLetzten, bisZurErsten, 0x40));  // a & b & ~c
        __mmask16 mehr = 0;  // the lanes left to the loop
        __mmask16 fehlschlag = 0;
        if (wurfzahl_.anzahl < dreiOhneSchleifeBis) {
            const __m512i ohneZweite = _mm512_and_si512(ohneErste, vorDerZweiten);
            mehr = _mm512_test_epi32_mask(ohneZweite, _mm512_sub_epi32(ohneZweite, eins));
            const __m512i bisZurZweitenGeworfen = bitsGezaehlt(
                _mm512_ternarylogic_epi32(wurfenden, _mm512_xor_si512(ohneErste, vorDerZweiten), bisZurErsten, 0x40));
            const __mmask16 zweiOderDrei =
                _mm512_mask_test_epi32_mask(static_cast<__mmask16>(mitTreffer & ~mehr), ohneErste, ohneErste);
            fehlschlag = _mm512_mask_cmpgt_epu32_mask(zweiOderDrei, bisZurZweitenGeworfen, wuerfe_) |
                         _mm512_mask_cmpgt_epu32_mask(
                             zweiOderDrei, _mm512_sub_epi32(bisZurLetztenGeworfen, bisZurZweitenGeworfen), wuerfe_);
        } else {
            mehr = _mm512_test_epi32_mask(ohneErste, vorDerZweiten);
            fehlschlag = _mm512_mask_cmpgt_epu32_mask(static_cast<__mmask16>(mitTreffer & ~mehr), bisZurLetztenGeworfen,
                                                      wuerfe_);
        }
        versuche_ = _mm512_mask_add_epi32(versuche_, fehlschlag, versuche_, eins);
        const __mmask16 vielleicht =
            _mm512_mask_cmpgt_epu32_mask(mehr, bisZurLetztenGeworfen, _mm512_add_epi32(wuerfe_, eins));
        if (__builtin_expect(vielleicht != 0, 0)) zaehleZwischen(wurfenden, doppelsechsen, vorDerErsten, vielleicht);
    }

    // The misses between consecutive double sixes of the lanes `weit`.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void
    zaehleZwischen(const __m512i& wurfenden, const __m512i& doppelsechsen, const __m512i& vorDerErsten, __mmask16 weit)
    {
        __m512i bis = bisZurNiedrigsten(wurfenden, doppelsechsen, vorDerErsten);
        __m512i offen = _mm512_and_si512(doppelsechsen, vorDerErsten);
        for (__mmask16 mit = _mm512_mask_test_epi32_mask(weit, offen, offen); mit != 0;
             mit = _mm512_mask_test_epi32_mask(mit, offen, offen)) {
            const __m512i vorher = _mm512_sub_epi32(offen, _mm512_set1_epi32(1));
            const __m512i naechste = bisZurNiedrigsten(wurfenden, offen, vorher);
            const __m512i dazwischen = _mm512_sub_epi32(_mm512_sub_epi32(naechste, bis), _mm512_set1_epi32(1));
            versuche_ = _mm512_mask_add_epi32(versuche_, mit, versuche_, geteilt(dazwischen));
            bis = naechste;
            offen = _mm512_and_si512(offen, vorher);
        }
    }

    // The misses among the `offen` throws of the trial under way after the
    // last double six, and the throws left of it.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void setzeDenOffenenVersuch(const __m512i& offen)
    {
        if constexpr (Laenge == Versuchslaenge::lang) {
            const __mmask16 mitFehlschlag = _mm512_cmpge_epu32_mask(offen, wuerfe_);
            versuche_ = _mm512_mask_add_epi32(versuche_, mitFehlschlag, versuche_, _mm512_set1_epi32(1));
            unterwegs_ = _mm512_mask_sub_epi32(offen, mitFehlschlag, offen, wuerfe_);
        } else {
            versuche_ = _mm512_add_epi32(versuche_, geteilt(offen));
            unterwegs_ = _mm512_maskz_permutexvar_epi8(alleBytes, offen, rest_);
        }
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsJeByte(__m512i v)
    {
        return BitsJeByteAvx512(v);
    }
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i summeDerBytes(__m512i v)
    {
        return SummeDerBytesAvx512(v);
    }
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsGezaehlt(__m512i v)
    {
        return BitsGezaehltAvx512<Zaehlung>(v);
    }

    WUERFEL_MIT_AVX512 void summiereTreffer()
    {
        treffer_ = _mm512_add_epi32(treffer_, summeDerBytes(trefferJeByte_));
        trefferJeByte_ = _mm512_setzero_si512();
        schritteOhneSumme_ = 0;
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
        const __m512i aufgerundet = _mm512_maskz_permutexvar_epi8(alleBytes, _mm512_sub_epi32(bis, ende), aufgerundet_);
        versuche_ = _mm512_mask_add_epi32(versuche_, mitDoppelsechs, versuche_, aufgerundet);
        ende = _mm512_mask_mov_epi32(ende, mitDoppelsechs, bis);
        offen = _mm512_and_si512(offen, vorher);
        vorher = _mm512_sub_epi32(offen, _mm512_set1_epi32(1));
        mitDoppelsechs = _mm512_test_epi32_mask(offen, offen);
    }

    // ⌊x / K⌋ for 0 ≤ x < 64, from the table (VPERMB of VBMI): the lowest
    // byte of each lane picks its entry, the others pick entry 0, which is 0.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i geteilt(__m512i x) const
    {
        return _mm512_maskz_permutexvar_epi8(alleBytes, x, quotient_);
    }

    __m512i wuerfe_;
    Wurfzahl wurfzahl_;
    __m512i zweiter_;  // 1 where the next draw is a second die
    __m512i unterwegs_;
    __m512i versuche_ = _mm512_setzero_si512();
    __m512i treffer_ = _mm512_setzero_si512();
    __m512i trefferJeByte_ = _mm512_setzero_si512();  // mittel and lang: the hits since summiereTreffer
    unsigned schritteOhneSumme_ = 0;
    __m512i quotient_ = _mm512_setzero_si512();     // ⌊x / K⌋ for x below 64, for kurz and mittel
    __m512i rest_ = _mm512_setzero_si512();         // and x mod K
    __m512i aufgerundet_ = _mm512_setzero_si512();  // ⌈x / K⌉ for x below 64, for kurz
};

// Counts `schritte` half words for each lane: half word s of lane l is
// halbwoerter[16s + l].
template <Versuchslaenge Laenge, Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnFolgenAvx512(const std::uint32_t* halbwoerter, std::size_t schritte,
                                                          std::array<Folgenstand, folgenAvx512>& folgen,
                                                          const Wurfzahl& wurfzahl)
{
    Sechzehnfolgenzaehler<Laenge, Zaehlung> imTakt(folgen, wurfzahl);
    for (std::size_t s = 0; s < schritte; ++s) {
        imTakt.zaehle(_mm512_loadu_si512(halbwoerter + folgenAvx512 * s));
        if ((s + 1) % Sechzehnfolgenzaehler<Laenge, Zaehlung>::schritteJeAblage == 0) imTakt.legeAb(folgen);
    }
    imTakt.legeAb(folgen);
}

template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnFolgenAvx512(const std::uint32_t* halbwoerter, std::size_t schritte,
                                                          std::array<Folgenstand, folgenAvx512>& folgen,
                                                          const Wurfzahl& wurfzahl)
{
    switch (LaengeDerVersuche(wurfzahl)) {
    case Versuchslaenge::kurz:
        return zaehleSechzehnFolgenAvx512<Versuchslaenge::kurz, Zaehlung>(halbwoerter, schritte, folgen, wurfzahl);
    case Versuchslaenge::mittel:
        return zaehleSechzehnFolgenAvx512<Versuchslaenge::mittel, Zaehlung>(halbwoerter, schritte, folgen, wurfzahl);
    case Versuchslaenge::lang: break;
    }
    zaehleSechzehnFolgenAvx512<Versuchslaenge::lang, Zaehlung>(halbwoerter, schritte, folgen, wurfzahl);
}

}  // namespace wuerfel::stapel
