// SPDX-License-Identifier: MIT

#include "einzelversuch.h"
#include "versuch.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace wuerfel {
namespace {

// A trial's throws are the plain trial's draws: the same result, the same
// state afterwards, a second die only after a first six, a double six only at
// the end.
void pruefeGegenVersuch(std::uint32_t start, int wuerfe, const Einzelversuch& versuch, std::uint32_t danach)
{
    Zufallsquelle schlicht{start};
    EXPECT_EQ(versuch.treffer, Versuch(schlicht, wuerfe) == 1);
    EXPECT_EQ(danach, schlicht.zustand);
    ASSERT_FALSE(versuch.wuerfe.empty());
    EXPECT_LE(versuch.wuerfe.size(), static_cast<std::size_t>(wuerfe));
    for (std::size_t i = 0; i < versuch.wuerfe.size(); ++i) {
        const Wurf wurf = versuch.wuerfe[i];
        EXPECT_TRUE(wurf.erster >= 1 && wurf.erster <= 6) << i;
        EXPECT_EQ(wurf.zweiter != 0, wurf.erster == 6) << i;
        EXPECT_LE(wurf.zweiter, 6) << i;
        EXPECT_EQ(wurf == (Wurf{6, 6}), versuch.treffer && i + 1 == versuch.wuerfe.size()) << i;
    }
    if (!versuch.treffer) {
        EXPECT_EQ(versuch.wuerfe.size(), static_cast<std::size_t>(wuerfe));
    }
}

TEST(Einzelversuch, wuerfeWieDerSchlichteVersuch)
{
    const struct {
        int wuerfe;
        std::uint32_t start;
        bool treffer;
        std::size_t wuerfeGemacht;
        const char* text;
    } faelle[] = {
        // From state 0: the draws 0, 0, 5, 1, 1 … and no double six in 24 throws.
        {24, 0, false, 24, "1 1 6-2 2 5 2 1 3 3 1 3 1 6-1 2 6-3 5 2 5 6-5 2 1 2 3 2"},
        {24, 30, true, 1, "6-6"},     // a hit on the first throw
        {24, 41, true, 24, nullptr},  // a hit on the last throw
        {25, 18, true, 25, nullptr},
        {1, 27, false, 1, nullptr},  // a first six, then no second
        {1, 30, true, 1, "6-6"},
        {3, 0, false, 3, "1 1 6-2"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.wuerfe << " Würfe ab " << fall.start);
        Zufallsquelle quelle{fall.start};
        const Einzelversuch versuch = VersuchMitWuerfen(quelle, fall.wuerfe);
        pruefeGegenVersuch(fall.start, fall.wuerfe, versuch, quelle.zustand);
        EXPECT_EQ(versuch.treffer, fall.treffer);
        EXPECT_EQ(versuch.wuerfe.size(), fall.wuerfeGemacht);
        if (fall.text != nullptr) {
            EXPECT_EQ(Wurftext(versuch), fall.text);
        }
    }
    Zufallsquelle quelle{27};
    EXPECT_EQ(VersuchMitWuerfen(quelle, 1).wuerfe.front().erster, 6);
}

// Long sequences of trials, each continuing where the one before ended.
TEST(Einzelversuch, folgenVonVersuchen)
{
    for (const int wuerfe : {1, 2, 24, 25, 100}) {
        for (const std::uint32_t start : {0u, 12345u, 4294967295u}) {
            Zufallsquelle quelle{start};
            for (int i = 0; i < 5000; ++i) {
                const std::uint32_t vorher = quelle.zustand;
                const Einzelversuch versuch = VersuchMitWuerfen(quelle, wuerfe);
                pruefeGegenVersuch(vorher, wuerfe, versuch, quelle.zustand);
                if (testing::Test::HasFailure()) FAIL() << wuerfe << " Würfe ab " << start << ", Versuch " << i + 1;
            }
        }
    }
}

}  // namespace
}  // namespace wuerfel
