// SPDX-License-Identifier: MIT

#include "texte.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

// 2147483648 is one more than a 32-bit signed int can hold, so this case fails if the value is
// narrowed on its way into the text.
TEST(Zahlen, zahltextNurZiffern)
{
    EXPECT_EQ(Zahltext(0), "0");
    EXPECT_EQ(Zahltext(2147483648), "2147483648");
    EXPECT_EQ(Zahltext(-42), "-42");
}

// The sign is decided after rounding: -0.004 to two places is zero and loses its minus, while
// -0.79 keeps it.
TEST(Zahlen, dezimaltextOhneMinusVorNull)
{
    struct Fall {
        double wert;
        int nachkommastellen;
        // A string rather than a char, because a separator such as "٫" takes more than one byte in
        // UTF-8.
        const char* trenner;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {-0.79, 2, ",", "-0,79"},
        {-0.004, 2, ",", "0,00"},
        {3.14159, 4, ".", "3.1416"},
        {2.0, 1, "٫", "2٫0"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Dezimaltext(fall.wert, fall.nachkommastellen, fall.trenner), fall.text) << fall.wert;
    }
}

// The separator is the one asked for, whatever the C library's numeric locale,
// which a window program sets to the user's: ps_AF's is "٫".
TEST(Zahlen, dezimaltextUnabhaengigVomGebietsschema)
{
    // Copied into a string because a later setlocale call may overwrite the storage the returned
    // pointer refers to.
    const std::string bisher = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "ps_AF.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale ps_AF.UTF-8 (the test set-up compiles one into LOCPATH)";
    }
    const std::string prozent = Dezimaltext(49.5, 4, ",");
    const std::string abweichung = Dezimaltext(-0.79, 2, ",");
    // Both texts are made while ps_AF is in force, and the old locale is back before anything is
    // checked.
    std::setlocale(LC_NUMERIC, bisher.c_str());
    EXPECT_EQ(prozent, "49,5000");
    EXPECT_EQ(abweichung, "-0,79");
}

TEST(Zahlen, wieEinDeutscherLeserSieErwartet)
{
    const struct {
        std::function<std::string()> text;
        std::string erwartet;
    } faelle[] = {
        {[] { return Ganzzahl(0); }, "0"},
        {[] { return Ganzzahl(999); }, "999"},
        {[] { return Ganzzahl(1'234'567); }, "1.234.567"},
        {[] { return Ganzzahl(-1234); }, "\u22121.234"},
        {[] { return Ganzzahl(INT64_MIN); }, "\u22129.223.372.036.854.775.808"},
        {[] { return Gruppiert(-427'487'370, "\u202F"); }, "-427\u202F487\u202F370"},
        {[] { return Kommazahl(1234.5, 2); }, "1.234,50"},
        {[] { return Kommazahl(-0.45, 2); }, "\u22120,45"},
        {[] { return Kommazahl(-0.004, 2); }, "0,00"},
        {[] { return Kommazahl(12.5, 0); }, "12"},
        {[] { return Prozent(0.4914038761309034); }, "49,14 %"},
        {[] { return Prozent(1.0, 0); }, "100 %"},
        {[] { return Zehnerpotenz(0); }, "1"},
        {[] { return Zehnerpotenz(3); }, "1.000"},
        {[] { return Zehnerpotenz(6); }, "1 Mio."},
        {[] { return Zehnerpotenz(10); }, "10 Mrd."},
        {[] { return Zehnerpotenz(16); }, "10.000 Bio."},
        {[] { return Gerundet(4321.4); }, "4.321"},
        {[] { return Gerundet(208'100'008.0); }, "208 Mio."},
        {[] { return Gerundet(1.54e9); }, "1,5 Mrd."},
        {[] { return Gerundet(999.6e6); }, "1,0 Mrd."},
        {[] { return Gerundet(999'999.7); }, "1 Mio."},
    };
    for (const auto& fall : faelle) EXPECT_EQ(fall.text(), fall.erwartet);
}

// Qt sets the user's locale in the C library, whose decimal point may be any
// character; the texts keep the separator they are asked for.
TEST(Zahlen, unabhaengigVomGebietsschemaDerCBibliothek)
{
    // A failed setlocale changes nothing, so the skip has no locale to put back.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "kein deutsches Gebietsschema";
    EXPECT_EQ(Dezimaltext(1.5, 2, "."), "1.50");
    EXPECT_EQ(Dezimaltext(-1.5, 1, ","), "-1,5");
    EXPECT_EQ(Kommazahl(1234.5, 1), "1.234,5");
    // The EXPECT checks above do not end the test when they fail, so this reset still runs and
    // later tests start from "C".
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace wuerfel
