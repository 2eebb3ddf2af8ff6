// SPDX-License-Identifier: MIT

#include "texte.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

namespace wuerfel {
namespace {

// Pins the exact text that the number formatting yields: grouping by thousands, decimal comma,
// rounding, sign, percent and large powers of ten. A table of calls and expected texts drives the
// first test. The second switches the process to a German numeric locale and checks that the
// separator still comes from the caller.
TEST(Zahlen, wieEinDeutscherLeserSieErwartet)
{
    // Rounding has edge cases here: -0.004 at two places loses its minus sign along with its
    // digits, and the tie 12.5 goes to the even 12.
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
    };
    for (const auto& fall : faelle) EXPECT_EQ(fall.text(), fall.erwartet);
}

// Qt sets the user's locale in the C library, whose decimal point may be any
// character; the texts keep the separator they are asked for.
TEST(Zahlen, unabhaengigVomGebietsschemaDerCBibliothek)
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "kein deutsches Gebietsschema";
    EXPECT_EQ(Dezimaltext(1.5, 2, "."), "1.50");
    EXPECT_EQ(Dezimaltext(-1.5, 1, ","), "-1,5");
    EXPECT_EQ(Kommazahl(1234.5, 1), "1.234,5");
    // The locale belongs to the whole process, so it goes back to "C" for later tests; a failed
    // EXPECT_EQ does not leave the function before this.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace wuerfel
