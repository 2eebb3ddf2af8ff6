// SPDX-License-Identifier: MIT

#include "stapel.h"
#include "texte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

TEST(Texte, prozentbildFuerWerte)
{
    struct Fall {
        long double wert;
        std::string komma;
    };
    const std::vector<Fall> faelle = {
        {100.0L, "100"},
        {50.0L, "50"},
        {49.1357L, "49,1357"},
        {12.34565L, "12,3457"},  // ties at the fifth place go up
        {12.34564L, "12,3456"},
        {99.99996L, "100"},  // carry into a new integer digit
        {99.99994L, "99,9999"},
        {0.5L, ",5"},    // no leading zero
        {0.01L, ",01"},  // zeros after the separator stay
        {0.00005L, ",0001"},
        {0.00004L, ",0000"},  // rounds to zero but is not below 0.00001
        {0.00001L, ",0000"},
        {0.0000099L, ""},  // below 0.00001: nothing at all
        {0.0L, ""},
        {1234.5L, "1234,5"},  // more integer digits than the picture shows
        {-12.5L, "-12,5"},
        {-0.00004L, ",0000"},  // no sign when the rounded magnitude is zero
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(formatiereProzentbild(fall.wert, ","), fall.komma) << static_cast<double>(fall.wert);
        std::string punkt = fall.komma;
        for (char& zeichen : punkt) {
            if (zeichen == ',') zeichen = '.';
        }
        EXPECT_EQ(formatiereProzentbild(fall.wert, "."), punkt) << static_cast<double>(fall.wert);
    }
}

TEST(Texte, prozenttextFuerTrefferUndVersuche)
{
    struct Fall {
        std::int64_t treffer;
        std::int64_t anzahl;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {1, 3, "33,3333%"},
        {2, 3, "66,6667%"},
        {1, 6, "16,6667%"},
        {1, 7, "14,2857%"},
        {1, 8, "12,5%"},
        {1, 10, "10%"},
        {1, 200, ",5%"},
        {1, 10000, ",01%"},
        {1, 128, ",7813%"},   // exactly 0.78125: half up, not to even
        {1, 3200, ",0313%"},  // 0.03125 is inexact in binary; 18 digits restore the tie
        {3, 1, "300%"},
        {1, 20000000, "%"},  // 0.000005: the picture gives nothing
        {1073741823, 2147483647, "50%"},
        {4907, 10000, "49,07%"},
        {49008, 100000, "49,008%"},
        {3000000001, 6000000000, "50%"},           // beyond 32 bits
        {329427436173, 3294274361730000001, "%"},  // v below 0.00001, though its 18 digits round to it
        {329427436173, 3294274361730000000, ",0000%"},
    };
    for (const Fall& fall : faelle) {
        const auto text = Prozenttext(fall.treffer, fall.anzahl, ",");
        ASSERT_TRUE(text.has_value()) << fall.treffer << "/" << fall.anzahl;
        EXPECT_EQ(*text, fall.text) << fall.treffer << "/" << fall.anzahl;
    }
    EXPECT_FALSE(Prozenttext(0, 10, ",").has_value()) << "no hits, no percent text";
    EXPECT_EQ(Prozenttext(1, 8, "."), "12.5%");
    EXPECT_EQ(Prozenttext(1, 3, "٫"), "33٫3333%");
}

TEST(Texte, prozentwertRundetQuotientUndProduktEinzeln)
{
    // 1 ÷ 3 rounded to 64 bits, times 100 rounded again; 100 ÷ 3 rounded once ends in …555.
    EXPECT_EQ(Prozentwert(1, 3), 0x8.555555555555556p+2L);
    EXPECT_NE(Prozentwert(1, 3), 0x8.555555555555555p+2L) << "the product of the rounded quotient differs here";
}

TEST(Texte, stapelUndRateJePeriode)
{
    struct Fall {
        std::uint32_t periode;
        std::uint32_t stapel;
        const char* rate;
    };
    const std::vector<Fall> faelle = {
        // clang-format off
        {512, 1, "maximal:2"},   {256, 1, "maximal:4"},    {128, 1, "maximal:8"},
        {64, 8, "maximal:128"},  {32, 8, "maximal:256"},   {16, 8, "maximal:512"},
        {8, 64, "maximal:8192"}, {4, 64, "maximal:16384"}, {2, 64, "maximal:32768"},
        {500, 1, "maximal:2"},   {250, 1, "maximal:4"},    {125, 1, "maximal:8"},
        {62, 8, "maximal:132"},  {31, 8, "maximal:264"},   {15, 8, "maximal:546"},
        {7, 64, "maximal:9362"}, {3, 64, "maximal:21845"}, {1, 4096, "Maximum"},
        {65, 1, "maximal:15"},   {9, 8, "maximal:910"},    {4294967295u, 1, "maximal:0"},
        // clang-format on
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Stapelgroesse(fall.periode), fall.stapel) << fall.periode;
        EXPECT_EQ(Ratentext(fall.stapel, fall.periode), fall.rate) << fall.periode;
    }
}

TEST(Texte, dezimaltrennerIstGenauEinZeichen)
{
    EXPECT_EQ(Dezimaltrenner(","), ",");
    EXPECT_EQ(Dezimaltrenner("."), ".");
    EXPECT_EQ(Dezimaltrenner("٫"), "٫");
    EXPECT_EQ(Dezimaltrenner(""), ".");
    EXPECT_EQ(Dezimaltrenner(",,"), ".");
    EXPECT_EQ(Dezimaltrenner("\xC3"), ".") << "a broken UTF-8 sequence";
}

}  // namespace
}  // namespace wuerfel
