// SPDX-License-Identifier: MIT

// The percent text against an exact oracle: integer arithmetic that rounds
// the quotient, the product and the scaling to 18 digits to a 64-bit
// significand (to nearest, ties to even) as the 80-bit unit does, and then
// applies the picture "###.####" on exact decimals. The empty text is for
// values below 0.00001 as the 80-bit unit holds it.

#include "texte.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace wuerfel {
namespace {

__extension__ using u128 = unsigned __int128;

// A positive binary value mantisse × 2^exponent with a 64-bit significand.
struct Binaer {
    std::uint64_t mantisse;  // 2^63 <= mantisse < 2^64
    int exponent;
};

int bitlaenge(u128 x)
{
    const auto hoch = static_cast<std::uint64_t>(x >> 64);
    return hoch != 0 ? 128 - std::countl_zero(hoch) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// x / 2^schritte rounded to nearest, ties to even.
u128 teileGerundet(u128 x, int schritte)
{
    if (schritte <= 0) return x << -schritte;
    if (schritte >= 128) return 0;
    const u128 quotient = x >> schritte;
    const u128 rest = x - (quotient << schritte);
    const u128 haelfte = u128{1} << (schritte - 1);
    return quotient + ((rest > haelfte || (rest == haelfte && (quotient & 1))) ? 1 : 0);
}

// An exact integer times 2^exponent, rounded to a 64-bit significand.
Binaer runde64(u128 ganz, int exponent)
{
    int schritte = bitlaenge(ganz) - 64;
    u128 m = teileGerundet(ganz, schritte);
    if (bitlaenge(m) > 64) {  // rounding carried into a new bit
        m >>= 1;
        ++schritte;
    }
    return {static_cast<std::uint64_t>(m), exponent + schritte};
}

// treffer / anzahl, rounded to a 64-bit significand: an integer quotient of
// 65 or 66 bits, with a last bit set when the division leaves a remainder, so
// that a dropped part is exactly one half only where the quotient is exact.
Binaer quotient(std::uint64_t treffer, std::uint64_t anzahl)
{
    const int schiebung = 65 + std::bit_width(anzahl) - std::bit_width(treffer);
    const u128 zaehler = u128{treffer} << schiebung;  // at most 65 + 63 bits
    const u128 q = zaehler / anzahl;
    const u128 mitRest = (q << 1) | (zaehler % anzahl != 0 ? 1 : 0);
    return runde64(mitRest, -schiebung - 1);
}

std::string orakel(std::uint64_t treffer, std::uint64_t anzahl)
{
    const Binaer q = quotient(treffer, anzahl);
    const Binaer v = runde64(u128{q.mantisse} * 100, q.exponent);  // v = mantisse × 2^exponent, exponent < 0

    // Below 0.00001, as the 80-bit value nearest to it: no text at all.
    const Binaer grenze = quotient(1, 100000);
    if (v.exponent < grenze.exponent || (v.exponent == grenze.exponent && v.mantisse < grenze.mantisse)) return "%";

    // Scale by 10^k = 5^k × 2^k to an 18-digit integer, in extended precision.
    constexpr std::uint64_t untergrenze = 100000000000000000ULL;  // 10^17
    constexpr std::uint64_t obergrenze = 1000000000000000000ULL;  // 10^18
    for (int k = 0; k <= 27; ++k) {
        u128 fuenfHochK = 1;
        for (int i = 0; i < k; ++i) fuenfHochK *= 5;
        const Binaer skaliert = runde64(u128{v.mantisse} * fuenfHochK, v.exponent + k);
        const u128 ganz = teileGerundet(skaliert.mantisse, -skaliert.exponent);
        const u128 ungerundet = u128{skaliert.mantisse} >> -skaliert.exponent;
        if (ungerundet < untergrenze || ungerundet >= obergrenze) continue;
        // ziffern × 10^-k: 18 significant digits (a carry to 10^18 is the same value).
        const u128 ziffern = ganz;
        // Half up at the fourth decimal: units of 10^-4.
        const int weg = k - 4;  // digits below the fourth decimal
        u128 zehnHoch = 1;
        for (int i = 0; i < weg; ++i) zehnHoch *= 10;
        u128 einheiten = ziffern / zehnHoch;
        if ((ziffern % zehnHoch) * 2 >= zehnHoch) ++einheiten;
        if (einheiten == 0) return ",0000%";
        const auto ganzteil = static_cast<std::uint64_t>(einheiten / 10000);
        auto bruchteil = static_cast<unsigned>(einheiten % 10000);
        std::string text = ganzteil != 0 ? std::to_string(ganzteil) : "";
        if (bruchteil != 0) {
            std::string stellen = std::to_string(bruchteil);
            stellen.insert(0, 4 - stellen.size(), '0');
            while (stellen.back() == '0') stellen.pop_back();
            text += "," + stellen;
        }
        return text + "%";
    }
    return "?";  // no scale fits: the oracle itself is wrong
}

class Vergleich {
public:
    void pruefe(std::uint64_t treffer, std::uint64_t anzahl)
    {
        ++gepruefte_;
        const std::string erwartet = orakel(treffer, anzahl);
        const std::string text =
            Prozenttext(static_cast<std::int64_t>(treffer), static_cast<std::int64_t>(anzahl), ",").value_or("");
        if (text != erwartet && ++abweichungen_ <= 20) {
            ADD_FAILURE() << treffer << " Treffer in " << anzahl << " Versuchen: " << text << ", das Orakel sagt "
                          << erwartet;
        }
    }
    ~Vergleich() { std::printf("%llu Paare verglichen\n", static_cast<unsigned long long>(gepruefte_)); }

private:
    std::uint64_t gepruefte_ = 0;
    std::uint64_t abweichungen_ = 0;
};

TEST(ProzentOrakel, orakelKenntDieBeispiele)
{
    EXPECT_EQ(orakel(1, 3), "33,3333%");
    EXPECT_EQ(orakel(1, 128), ",7813%");
    EXPECT_EQ(orakel(1, 3200), ",0313%");
    EXPECT_EQ(orakel(3, 1), "300%");
    EXPECT_EQ(orakel(1, 20000000), "%");
    EXPECT_EQ(orakel(999999, 1000000), "99,9999%");
    EXPECT_EQ(orakel(9999996, 10000000), "100%");
    EXPECT_EQ(orakel(329427436173, 3294274361730000001), "%");  // below 0.00001, yet 18 digits say 0.00001
}

TEST(ProzentOrakel, allePaareBis2000Versuche)
{
    Vergleich vergleich;
    vergleich.pruefe(329427436173, 3294274361730000001);
    vergleich.pruefe(329427436173, 3294274361730000000);
    for (std::uint64_t anzahl = 1; anzahl <= 2000; ++anzahl) {
        for (std::uint64_t treffer = 1; treffer <= anzahl; ++treffer) vergleich.pruefe(treffer, anzahl);
    }
}

TEST(ProzentOrakel, zufaelligeUndKnappePaare)
{
    std::mt19937_64 zufall(20261215);
    Vergleich vergleich;
    const auto bis = [&](std::uint64_t grenze) {
        return std::uniform_int_distribution<std::uint64_t>(1, grenze)(zufall);
    };
    for (int i = 0; i < 100000; ++i) {
        for (const std::uint64_t grenze : {std::uint64_t{1} << 31, std::uint64_t{1} << 62}) {
            const std::uint64_t anzahl = bis(grenze);
            vergleich.pruefe(bis(anzahl), anzahl);
        }
        // Near a tie at the fifth decimal: treffer/anzahl × 100 close to j.jjjj5.
        const std::uint64_t anzahl = bis(std::uint64_t{1} << 62);
        const auto ziel = (static_cast<long double>(bis(1000000)) - 0.5L) / 1000000.0L;
        const auto treffer = static_cast<std::uint64_t>(ziel / 100.0L * static_cast<long double>(anzahl));
        for (std::uint64_t t = treffer > 1 ? treffer - 1 : 1; t <= treffer + 1 && t <= anzahl; ++t) {
            vergleich.pruefe(t, anzahl);
        }
        // Just short of 100 % and around 0.00001 %.
        const std::uint64_t viele = bis(std::uint64_t{1} << 62);
        vergleich.pruefe(viele - bis(std::min<std::uint64_t>(viele - 1, 1000)), viele);
        const std::uint64_t wenige = bis(1000000000);
        const std::uint64_t rund = wenige * 10000000;
        for (const std::uint64_t n : {rund - 1, rund, rund + 1}) vergleich.pruefe(wenige, n);
    }
}

}  // namespace
}  // namespace wuerfel
