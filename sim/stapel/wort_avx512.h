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
// from registers. The second dice are found as in zaehleWort, with one
// subtraction less, the bit counts by the processor's VPOPCNTD where it
// has one, else from a table lookup within the vector (Bitzaehlung); how the
// trials up to the double sixes are counted depends on their length
// (Versuchslaenge). Proven equal to zaehleWort by the test table
// WortAvx512.wieSechzehnFolgenMitZaehleWort in tests/versuchsstapel_test.cpp.

namespace wuerfel::stapel {

// Every byte and every lane of a vector, as masks (GCC 12 warns of the
// unmasked byte permutation's and variable shift's undefined start value).
inline constexpr __mmask64 alleBytes = ~__mmask64{0};
inline constexpr __mmask16 alleSpuren = 0xFFFF;

// Sixteen half words as the compiler's generic vector.
using SechzehnHalbwoerter = std::uint32_t __attribute__((vector_size(64)));

// How a step counts the trials of a half word, by their length K. Every
// double six ends a trial; between two, and before the first and after the
// last, a trial ends after each K throws without one.
// - `kurz` (K < 20): one double six after another, ⌊n / K⌋ misses for the n
//   throws before each since the one before, four rounds in every lane
//   and the throws after the last without a branch, enough for four double
//   sixes (a fifth comes in one half word of about 1600, in one step of 100).
// - `mittel` (20 ≤ K < 32) and `lang` (K ≥ 32): before the first and after
//   the last double six; between them a trial ends by its K throws only
//   where K throws without a double six lie there, so more than K throws lie
//   from the first to the last: impossible for K ≥ 32 (a half word has 32
//   draws), and for `mittel` counted without a branch where there are two
//   and one after another in the rare lanes with more. Below 20 throws
//   those lanes would come in every tenth step.
// Every division of `kurz` and `mittel` meets a number below 64 (at most the
// throws of a trial under way and of a half word), which a table in one
// register answers; `lang` divides by comparing.
enum class Versuchslaenge { kurz, mittel, lang };
inline constexpr int mittlereVersucheAb = 20;
inline constexpr int langeVersucheAb = 32;
static_assert(32 + langeVersucheAb - 1 < 64, "the tables cover every x of kurz and mittel");

inline Versuchslaenge LaengeDerVersuche(const Wurfzahl& wurfzahl)
{
    if (wurfzahl.anzahl >= langeVersucheAb) return Versuchslaenge::lang;
    return wurfzahl.anzahl >= mittlereVersucheAb ? Versuchslaenge::mittel : Versuchslaenge::kurz;
}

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
        // In assembly (avx512.h); only Befehlssatz::Avx512Vpopcnt, which
        // asks the processor for the extension, runs this.
        __m512i bits;
        __asm__("vpopcntd %1, %0" : "=v"(bits) : "v"(v));
        return bits;
    } else {
        return SummeDerBytesAvx512(BitsJeByteAvx512(v));
    }
}

// A table for VPERMB: byte x (below 64) is eintrag(x). A lane's lowest byte
// then picks its entry, the others entry 0, which every table here has 0.
template <typename Eintrag>
WUERFEL_MIT_AVX512 inline __m512i ByteTabelleAvx512(Eintrag eintrag)
{
    alignas(64) std::array<std::uint8_t, sizeof(__m512i)> tabelle{};
    for (std::size_t x = 0; x < tabelle.size(); ++x) tabelle[x] = static_cast<std::uint8_t>(eintrag(x));
    return _mm512_load_si512(tabelle.data());
}

// ⌊x / K⌋ and x mod K for x below 64, for both kinds of trial.
struct QuotientUndRestAvx512 {
    __m512i quotient;
    __m512i rest;
};

WUERFEL_MIT_AVX512 inline QuotientUndRestAvx512 TeilungstabellenAvx512(int wuerfe)
{
    const auto k = static_cast<std::size_t>(wuerfe);
    return {ByteTabelleAvx512([k](std::size_t x) { return x / k; }),
            ByteTabelleAvx512([k](std::size_t x) { return x % k; })};
}

[[gnu::always_inline]] WUERFEL_MIT_AVX512 inline __m512i NachTabelleAvx512(__m512i x, __m512i tabelle)
{
    return _mm512_maskz_permutexvar_epi8(alleBytes, x, tabelle);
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
        : wuerfe_(_mm512_set1_epi32(wurfzahl.anzahl))
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> zweiter{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            zweiter[l] = folgen[l].zweiterWuerfel ? 1 : 0;
            unterwegs[l] = static_cast<std::uint32_t>(folgen[l].wuerfeOhneDoppelsechs);
        }
        zweiter_ = _mm512_load_si512(zweiter.data());
        unterwegs_ = _mm512_load_si512(unterwegs.data());
        const auto k = static_cast<std::size_t>(wurfzahl.anzahl);
        if constexpr (Laenge != Versuchslaenge::lang) {
            teilung_ = TeilungstabellenAvx512(wurfzahl.anzahl);
            nebentabelle_ = ByteTabelleAvx512([k](std::size_t x) { return x == 0 ? 0 : (x - 1) / k; });
        }
    }

    // Counts the next half word of each lane, as zaehleWort counts a word.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehle(__m512i sechsen)
    {
        // The sixes on a first die, found as zaehleWort's findeZweiteWuerfel
        // finds the second dice, with one subtraction: a streak of sixes
        // from an even draw on, less its start moved up and with every odd
        // bit, leaves its odd draws; from an odd draw on, its even ones.
        // Every other draw ends a throw (`~ersteSechsen`), a six among them
        // with a double six.
        const __m512i ungerade = _mm512_set1_epi32(static_cast<int>(0xAAAAAAAAu));
        // Bitwise functions of three operands by their truth tables, the
        // operands' own being 0xF0, 0xCC and 0xAA; shifts of the generic
        // vector (GCC 12 warns of the intrinsics' undefined start value).
        // The first operand is one that is not needed afterwards, as the
        // result takes its register.
        const __m512i frei = _mm512_ternarylogic_epi32(zweiter_, sechsen, sechsen, 0x0C);  // ~a & b
        const __m512i streifen =
            _mm512_sub_epi32(_mm512_or_si512((__m512i)((SechzehnHalbwoerter)frei << 1), ungerade), frei);
        const __m512i ersteSechsen = _mm512_ternarylogic_epi32(streifen, sechsen, ungerade, 0x48);  // b & (a ^ c)
        const __m512i doppelsechsen = _mm512_ternarylogic_epi32(sechsen, ersteSechsen, ersteSechsen, 0x30);  // a & ~b
        zweiter_ = (__m512i)((SechzehnHalbwoerter)ersteSechsen >> 31);
        const __m512i treffer = zaehleTreffer(doppelsechsen);
        if constexpr (Laenge == Versuchslaenge::kurz) {
            zaehleJedeDoppelsechs(ersteSechsen, doppelsechsen);
        } else {
            zaehleErsteUndLetzte(ersteSechsen, doppelsechsen, treffer);
        }
    }

    // Adds the counts since the last call to `folgen` and sets where each sequence stands.
    WUERFEL_MIT_AVX512 void legeAb(std::array<Folgenstand, folgenAvx512>& folgen)
    {
        alignas(64) std::array<std::uint32_t, folgenAvx512> zweiter{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> unterwegs{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> versuche{};
        alignas(64) std::array<std::uint32_t, folgenAvx512> treffer{};
        if constexpr (Zaehlung != Bitzaehlung::vpopcnt) summiereTreffer();
        _mm512_store_si512(zweiter.data(), zweiter_);
        _mm512_store_si512(unterwegs.data(), unterwegs_);
        _mm512_store_si512(versuche.data(), versuche_);
        _mm512_store_si512(treffer.data(), treffer_);
        for (std::size_t l = 0; l < folgenAvx512; ++l) {
            // Every hit ends a trial, counted here rather than in each step.
            const std::int64_t versucheMitTreffern = std::int64_t{versuche[l]} + std::int64_t{treffer[l]};
            folgen[l] = {zweiter[l] != 0, static_cast<int>(unterwegs[l]), folgen[l].versuche + versucheMitTreffern,
                         folgen[l].treffer + treffer[l]};
        }
        versuche_ = _mm512_setzero_si512();
        treffer_ = _mm512_setzero_si512();
    }

private:
    // The hits, by VPOPCNTD, which returns each lane's, or counted in bytes
    // and summed into lanes every 63 steps (a byte holds at most four, as two
    // are never next to each other).
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i zaehleTreffer(const __m512i& doppelsechsen)
    {
        if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
            const __m512i treffer = bitsGezaehlt(doppelsechsen);
            treffer_ = _mm512_add_epi32(treffer_, treffer);
            return treffer;
        } else {
            trefferJeByte_ = _mm512_add_epi8(trefferJeByte_, BitsJeByteAvx512(doppelsechsen));
            if (++schritteOhneSumme_ == 63) summiereTreffer();
            return _mm512_setzero_si512();
        }
    }

    WUERFEL_MIT_AVX512 void summiereTreffer()
    {
        treffer_ = _mm512_add_epi32(treffer_, SummeDerBytesAvx512(trefferJeByte_));
        trefferJeByte_ = _mm512_setzero_si512();
        schritteOhneSumme_ = 0;
    }

    // `kurz`: the misses before each double six, one double six a round, by
    // the throws before it since the one before (those under way before the
    // first): ⌊n / K⌋ for n of them. The round after the last counts the
    // throws after it, as its throws before "all of the half word's"
    // (`offen` = 0) less those through the last; later rounds count none.
    // Each round's difference is n + 1 (the double six before, or a place
    // before the first), so that 0 says "nothing" (`nebentabelle_`).
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleJedeDoppelsechs(const __m512i& ersteSechsen,
                                                                         const __m512i& doppelsechsen)
    {
        __m512i ende = _mm512_sub_epi32(_mm512_set1_epi32(-1), unterwegs_);  // −1 − the throws under way
        __m512i offen = doppelsechsen;
        // The rounds' misses summed in pairs, so that no chain of additions
        // runs through all of them.
        __m512i runden[4];
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i) runden[i] = versucheBisZurNiedrigsten(ersteSechsen, offen, ende);
        const __mmask16 mitVierter = _mm512_test_epi32_mask(offen, offen);
        runden[3] = versucheBisZurNiedrigsten(ersteSechsen, offen, ende);
        __mmask16 weiter = _mm512_test_epi32_mask(offen, offen);  // a fifth double six
        versuche_ = _mm512_add_epi32(versuche_, _mm512_add_epi32(_mm512_add_epi32(runden[0], runden[1]),
                                                                 _mm512_add_epi32(runden[2], runden[3])));
        const __m512i nachDerLetzten = danach(ersteSechsen, doppelsechsen);
        if (__builtin_expect(weiter != 0, 0)) {
            // Rounds until every lane's throws after its last are counted.
            do {
                weiter = _mm512_test_epi32_mask(offen, offen);
                versuche_ = _mm512_add_epi32(versuche_, versucheBisZurNiedrigsten(ersteSechsen, offen, ende));
            } while (weiter != 0);
        } else {
            // No lane has a fifth, so the four rounds counted the throws
            // after the last everywhere but where the fourth was the last,
            // and there a fifth round would find the throws after it.
            versuche_ = _mm512_mask_add_epi32(versuche_, mitVierter, versuche_,
                                              NachTabelleAvx512(nachDerLetzten, teilung_.quotient));
        }
        unterwegs_ = NachTabelleAvx512(nachDerLetzten, teilung_.rest);
    }

    // One round of `kurz`: the misses before the lowest double six of `offen`
    // since `ende`, which then moves there.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i versucheBisZurNiedrigsten(const __m512i& ersteSechsen,
                                                                                __m512i& offen, __m512i& ende) const
    {
        const __m512i vorher = _mm512_sub_epi32(offen, _mm512_set1_epi32(1));
        const __m512i weiter = _mm512_and_si512(offen, vorher);
        const __m512i bis = bitsGezaehlt(_mm512_ternarylogic_epi32(vorher, ersteSechsen, offen, 0x10));  // a & ~b & ~c
        const __m512i versuche = NachTabelleAvx512(_mm512_sub_epi32(bis, ende), nebentabelle_);
        ende = bis;
        offen = weiter;
        return versuche;
    }

    // The throws after the last double six, where there is one; else those
    // under way and all of the half word's.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 __m512i danach(const __m512i& ersteSechsen,
                                                             const __m512i& doppelsechsen) const
    {
        // Shifting by the leading zeros of the double sixes keeps the bits
        // up to and with the last (none where there is none).
        const __m512i bisZurLetzten =
            _mm512_maskz_srlv_epi32(alleSpuren, _mm512_set1_epi32(-1), _mm512_lzcnt_epi32(doppelsechsen));
        const __m512i nachDerLetzten =
            bitsGezaehlt(_mm512_ternarylogic_epi32(bisZurLetzten, ersteSechsen, ersteSechsen, 0x03));  // ~a & ~b
        return _mm512_mask_add_epi32(nachDerLetzten, _mm512_testn_epi32_mask(doppelsechsen, doppelsechsen),
                                     nachDerLetzten, unterwegs_);
    }

    // `mittel` and `lang`; `treffer`: each lane's hits with VPOPCNTD.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void
    zaehleErsteUndLetzte(const __m512i& ersteSechsen, const __m512i& doppelsechsen, const __m512i& treffer)
    {
        const __m512i vorDerErsten = _mm512_sub_epi32(doppelsechsen, _mm512_set1_epi32(1));
        const __mmask16 mitTreffer = _mm512_test_epi32_mask(doppelsechsen, doppelsechsen);
        // Shifting by the leading zeros of the double sixes keeps the bits
        // up to and with the last (none where there is none).
        __m512i bisZurLetzten =
            _mm512_maskz_srlv_epi32(alleSpuren, _mm512_set1_epi32(-1), _mm512_lzcnt_epi32(doppelsechsen));
        if constexpr (Laenge == Versuchslaenge::mittel) {
            zaehleZwischenErsterUndLetzter(ersteSechsen, doppelsechsen, vorDerErsten, bisZurLetzten, treffer);
        }
        // Before the first, the misses of the trial under way: ⌊n / K⌋ for
        // its n throws, those of the half word below the first's bit (all of
        // them where it has none) and those under way.
        const __m512i davor = _mm512_add_epi32(
            unterwegs_, bitsGezaehlt(_mm512_ternarylogic_epi32(vorDerErsten, ersteSechsen, doppelsechsen,
                                                               0x10)));  // a & ~b & ~c
        // After the last: the throws above its bit; where there is none, the
        // trial under way is `davor`.
        const __m512i nachDerLetzten =
            bitsGezaehlt(_mm512_ternarylogic_epi32(bisZurLetzten, ersteSechsen, ersteSechsen, 0x03));  // ~a & ~b
        if constexpr (Laenge == Versuchslaenge::lang) {
            // Fewer than 2K throws each: a miss at most.
            const __m512i eins = _mm512_set1_epi32(1);
            versuche_ = _mm512_mask_add_epi32(versuche_, _mm512_mask_cmpge_epu32_mask(mitTreffer, davor, wuerfe_),
                                              versuche_, eins);
            const __m512i offen = _mm512_mask_mov_epi32(davor, mitTreffer, nachDerLetzten);
            const __mmask16 nachher = _mm512_cmpge_epu32_mask(offen, wuerfe_);
            versuche_ = _mm512_mask_add_epi32(versuche_, nachher, versuche_, eins);
            unterwegs_ = _mm512_mask_sub_epi32(offen, nachher, offen, wuerfe_);
        } else {
            versuche_ =
                _mm512_mask_add_epi32(versuche_, mitTreffer, versuche_, NachTabelleAvx512(davor, teilung_.quotient));
            const __m512i offen = _mm512_mask_mov_epi32(davor, mitTreffer, nachDerLetzten);
            versuche_ = _mm512_add_epi32(versuche_, NachTabelleAvx512(offen, teilung_.quotient));
            unterwegs_ = NachTabelleAvx512(offen, teilung_.rest);
        }
    }

    // The misses between the first and the last double six, for `mittel`:
    // at most one between two (2K ≥ 32 throws). The throws after
    // the first up to and with the last are one more than those between
    // where there are two (`nebentabelle_`: ⌊(x − 1) / K⌋); where there are
    // more, such a miss needs more than K of them (the double sixes between
    // are throws too), which at 24 throws happens in about one step of 70 (at
    // 20 in one of 11): there zaehleZwischen counts one double six after
    // another instead.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void
    zaehleZwischenErsterUndLetzter(const __m512i& ersteSechsen, const __m512i& doppelsechsen,
                                   const __m512i& vorDerErsten, const __m512i& bisZurLetzten, const __m512i& treffer)
    {
        static_assert(2 * mittlereVersucheAb >= 32);
        __mmask16 mehr = 0;  // three double sixes or more
        if constexpr (Zaehlung == Bitzaehlung::vpopcnt) {
            mehr = _mm512_cmpgt_epu32_mask(treffer, _mm512_set1_epi32(2));
        } else {
            const __m512i ohneErste = _mm512_and_si512(doppelsechsen, vorDerErsten);
            mehr = _mm512_test_epi32_mask(ohneErste, _mm512_sub_epi32(ohneErste, _mm512_set1_epi32(1)));
        }
        const __m512i bisZurErsten = _mm512_xor_si512(doppelsechsen, vorDerErsten);
        const __m512i dazwischen =
            bitsGezaehlt(_mm512_ternarylogic_epi32(bisZurErsten, ersteSechsen, bisZurLetzten, 0x02));  // ~a & ~b & c
        const __m512i zwischenZwei = NachTabelleAvx512(dazwischen, nebentabelle_);
        versuche_ = _mm512_add_epi32(versuche_, zwischenZwei);
        const __mmask16 weit = _mm512_mask_cmpgt_epu32_mask(mehr, dazwischen, wuerfe_);
        if (__builtin_expect(weit != 0, 0)) {
            versuche_ = _mm512_mask_sub_epi32(versuche_, weit, versuche_, zwischenZwei);
            zaehleZwischen(ersteSechsen, doppelsechsen, weit);
        }
    }

    // The misses between consecutive double sixes of the lanes `weit`.
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 void zaehleZwischen(const __m512i& ersteSechsen,
                                                                  const __m512i& doppelsechsen, __mmask16 weit)
    {
        const __m512i vorDerErsten = _mm512_sub_epi32(doppelsechsen, _mm512_set1_epi32(1));
        __m512i bis = bisZurNiedrigsten(ersteSechsen, doppelsechsen, vorDerErsten);
        __m512i offen = _mm512_and_si512(doppelsechsen, vorDerErsten);
        for (__mmask16 mit = _mm512_mask_test_epi32_mask(weit, offen, offen); mit != 0;
             mit = _mm512_mask_test_epi32_mask(mit, offen, offen)) {
            const __m512i vorher = _mm512_sub_epi32(offen, _mm512_set1_epi32(1));
            const __m512i naechste = bisZurNiedrigsten(ersteSechsen, offen, vorher);
            const __m512i zwischen = _mm512_sub_epi32(_mm512_sub_epi32(naechste, bis), _mm512_set1_epi32(1));
            versuche_ =
                _mm512_mask_add_epi32(versuche_, mit, versuche_, NachTabelleAvx512(zwischen, teilung_.quotient));
            bis = naechste;
            offen = _mm512_and_si512(offen, vorher);
        }
    }

    // The throws up to and including the lowest double six of `offen`
    // (`vorher` = offen − 1), all of them where `offen` is 0:
    // ~ersteSechsen & (offen ^ vorher).
    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i
    bisZurNiedrigsten(const __m512i& ersteSechsen, const __m512i& offen, const __m512i& vorher)
    {
        return bitsGezaehlt(_mm512_ternarylogic_epi32(ersteSechsen, offen, vorher, 0x06));
    }

    [[gnu::always_inline]] WUERFEL_MIT_AVX512 static __m512i bitsGezaehlt(__m512i v)
    {
        return BitsGezaehltAvx512<Zaehlung>(v);
    }

    __m512i wuerfe_;
    __m512i zweiter_;  // 1 where the next draw is a second die
    __m512i unterwegs_;
    __m512i versuche_ = _mm512_setzero_si512();
    __m512i treffer_ = _mm512_setzero_si512();
    __m512i trefferJeByte_ = _mm512_setzero_si512();  // with the table: the hits since summiereTreffer
    unsigned schritteOhneSumme_ = 0;
    QuotientUndRestAvx512 teilung_{_mm512_setzero_si512(), _mm512_setzero_si512()};  // kurz and mittel
    __m512i nebentabelle_ = _mm512_setzero_si512();  // kurz and mittel: ⌊(x − 1) / K⌋, 0 for 0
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
