// SPDX-License-Identifier: MIT

#include "periode.h"
#include "sprung.h"
#include "theorie.h"
#include "versuchsstapel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

namespace wuerfel {
namespace {

// The summary of the period against the batch, at counts around one and two
// periods (208,100,008 trials from the start) and at random counts, all
// walked in one run of the batch from the start.
TEST(Periode, wieDerVersuchsstapel)
{
    std::vector<std::int64_t> anzahlen = {1,         2,         5,         6,         4096,      1000000,
                                          208100007, 208100008, 208100009, 416200015, 416200016, 416200017};
    std::mt19937_64 zufall(1654);
    for (int i = 0; i < 4; ++i) anzahlen.push_back(std::uniform_int_distribution<std::int64_t>(1, 450000000)(zufall));
    std::sort(anzahlen.begin(), anzahlen.end());

    const unsigned faeden = std::max(1u, std::thread::hardware_concurrency());
    Zufallsquelle quelle;
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
    for (const std::int64_t anzahl : anzahlen) {
        treffer += VersuchsstapelInAbschnitten(anzahl - versuche, quelle, wuerfeProVersuch, faeden);
        versuche = anzahl;
        EXPECT_EQ(TrefferAusDerPeriode(anzahl), treffer) << anzahl << " trials";
    }
}

// Beyond many periods the answer comes at once; its share stays at the period's.
TEST(Periode, riesigeAnzahlen)
{
    const std::int64_t groesste = INT64_MAX;
    const std::int64_t treffer = TrefferAusDerPeriode(groesste);
    EXPECT_GT(treffer, 0);
    EXPECT_NEAR(static_cast<double>(treffer) / static_cast<double>(groesste), 0.4914, 0.001);
    EXPECT_LE(TrefferAusDerPeriode(groesste - 1), treffer);
    EXPECT_GE(TrefferAusDerPeriode(groesste - 1), treffer - 1);
}

// The mean draws of a trial against those the batch takes, and the trials to
// the end of the period against the 208,100,008 after which the window's
// sequence meets its first state again.
TEST(Periode, ziehungenJeVersuchWieDieVersuchsstapel)
{
    constexpr std::int64_t versuche = 2'000'000;
    for (const int wuerfe : {1, 2, 24, 25, 100, 1000}) {
        Zufallsquelle quelle;
        VersuchsstapelInAbschnitten(versuche, quelle, wuerfe, 1);
        const double gezogen = static_cast<double>(StelleInDerPeriode(quelle.zustand)) / versuche;
        EXPECT_NEAR(gezogen / ZiehungenJeVersuch(wuerfe), 1.0, 0.005) << wuerfe << " throws";
    }
    EXPECT_NEAR(VersucheJePeriode(wuerfeProVersuch) / 208100008.0, 1.0, 0.001);
}

}  // namespace
}  // namespace wuerfel
