// SPDX-License-Identifier: MIT

#include "laeufe.h"
#include "theorie.h"
#include "versuch.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace wuerfel {
namespace {

// The hits of each run, trial by trial with the plain trial.
std::vector<std::int64_t> trefferJeLauf(std::int64_t laeufe, std::int64_t versucheJeLauf, int wuerfe,
                                        Zufallsquelle& quelle)
{
    // The source comes in by reference and keeps its state, so a second call goes on where the
    // first stopped; the portions below rely on that to form one unbroken sequence.
    std::vector<std::int64_t> treffer;
    for (std::int64_t lauf = 0; lauf < laeufe; ++lauf) {
        std::int64_t imLauf = 0;
        for (std::int64_t i = 0; i < versucheJeLauf; ++i) imLauf += Versuch(quelle, wuerfe);
        treffer.push_back(imLauf);
    }
    return treffer;
}

// However the runs are asked for and on however many threads, the histogram
// and the state afterwards are those of the runs made trial by trial.
TEST(Laeufe, wieLaufFuerLaufMitDemSchlichtenVersuch)
{
    const struct {
        std::int64_t versucheJeLauf;
        int wuerfe;
        std::uint32_t start;
        std::vector<std::int64_t> portionen;
        unsigned faeden;
    } faelle[] = {
        {100, 24, 0, {30}, 1},
        {1, 24, 7, {50, 1, 49}, 2},
        {10, 1, 4294967295u, {1, 2, 3, 200}, 2},
        {1000, 25, 123456789u, {97, 1, 101}, 2},
        {1000, 24, 0, {100}, 3},
        {60'000, 24, 99u, {1, 2}, 2},  // long runs, each cut into chunks on the threads
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.versucheJeLauf << " Versuche, " << fall.wuerfe << " Würfe ab "
                                        << fall.start << ", " << fall.faeden << " Threads");
        Laeufe laeufe(fall.versucheJeLauf, fall.wuerfe, fall.start);
        Zufallsquelle quelle{fall.start};
        // A run of n trials has from 0 to n hits, so the histogram needs n + 1 entries: 101 for
        // 100 trials.
        std::vector<std::int64_t> erwartet(static_cast<std::size_t>(fall.versucheJeLauf + 1), 0);
        // The expected histogram and the source outlive each portion, so every check compares the
        // total so far and not just the latest portion.
        for (const std::int64_t portion : fall.portionen) {
            EXPECT_EQ(laeufe.rechne(portion, fall.faeden), portion);
            for (const std::int64_t treffer : trefferJeLauf(portion, fall.versucheJeLauf, fall.wuerfe, quelle)) {
                ++erwartet[static_cast<std::size_t>(treffer)];
            }
            EXPECT_EQ(laeufe.verteilung(), erwartet);
            EXPECT_EQ(laeufe.zustand(), quelle.zustand);
        }
        EXPECT_EQ(laeufe.laeufe(), std::accumulate(fall.portionen.begin(), fall.portionen.end(), std::int64_t{0}));
    }
}

// The shares' mean, spread and the runs inside the 2σ range, against the runs' own list.
TEST(Laeufe, kennzahlenDerAnteile)
{
    constexpr std::int64_t n = 100;
    Laeufe laeufe(n, 24, 0);
    // Before the first run there is nothing to divide by; both figures must be exactly 0, and a
    // NaN would fail the comparison.
    EXPECT_EQ(laeufe.mittelwert(), 0.0);
    EXPECT_EQ(laeufe.streuung(), 0.0);
    laeufe.rechne(300);
    // The comparison holds only if the default source begins in the same state as a start value of
    // 0.
    Zufallsquelle quelle;
    const std::vector<std::int64_t> treffer = trefferJeLauf(300, n, 24, quelle);
    double summe = 0.0;
    double quadrate = 0.0;
    std::int64_t drinnen = 0;
    const double p = Trefferwahrscheinlichkeit(24);
    // Spread of one run's share around p: with p about 0.4914 and n = 100 it is about 0.05, so the
    // 2σ range takes in 40 to 59 hits.
    const double sigma = std::sqrt(p * (1 - p) / n);
    for (const std::int64_t t : treffer) {
        const double anteil = static_cast<double>(t) / n;
        summe += anteil;
        quadrate += anteil * anteil;
        drinnen += std::abs(anteil - p) <= 2 * sigma ? 1 : 0;
    }
    const double mittel = summe / 300;
    EXPECT_NEAR(laeufe.mittelwert(), mittel, 1e-12);
    // Mean of the squares less the squared mean, over 300 and not 299. Subtracting two close
    // numbers costs digits, hence a wider tolerance than for the mean.
    EXPECT_NEAR(laeufe.streuung(), std::sqrt(quadrate / 300 - mittel * mittel), 1e-9);
    EXPECT_EQ(laeufe.imZweiSigmaBereich(), drinnen);
    EXPECT_GT(drinnen, 250);  // about 95 %
}

TEST(Theorie, binomialverteilung)
{
    // The small cases can be worked by hand: 252 is 10 over 5 and 1024 is 2^10, while four misses
    // at 1/6 give (5/6)^4 = 625/1296.
    const struct {
        std::int64_t n;
        double p;
        std::int64_t k;
        double erwartet;
    } faelle[] = {
        {0, 0.3, 0, 1.0},
        {1, 0.25, 0, 0.75},
        {1, 0.25, 1, 0.25},
        {10, 0.5, 5, 252.0 / 1024.0},
        {4, 1.0 / 6.0, 0, 625.0 / 1296.0},
        {4, 1.0 / 6.0, 4, 1.0 / 1296.0},
        {100, 1.0 / 6.0, 10, 0.021403272641837823},
        {7, 0.0, 0, 1.0},
        {7, 1.0, 7, 1.0},
        {7, 1.0, 6, 0.0},
        // Exact values from binomial coefficients of a million.
        {1'000'000, 0.5, 500'000, 0.0007978843613317501},
        {1'000'000, 0.5, 499'000, 0.00010798197801891516},
        {1'000'000, 0.5, 495'000, 1.5377142783537227e-25},
    };
    for (const auto& fall : faelle) {
        const std::vector<double> verteilung = Binomialverteilung(fall.n, fall.p);
        ASSERT_EQ(verteilung.size(), static_cast<std::size_t>(fall.n + 1));
        // The tolerance is relative, so 1.5e-25 is checked as strictly as 0.25; for an expected 0
        // it shrinks to 0 and demands an exact zero.
        EXPECT_NEAR(verteilung[static_cast<std::size_t>(fall.k)], fall.erwartet, fall.erwartet * 1e-10)
            << fall.n << ", " << fall.p << ", " << fall.k;
    }
    // A million trials of the window's chance: no value lost, the mean where it belongs.
    const double p = Trefferwahrscheinlichkeit(24);
    // The chance of no hit in a million trials is far below the smallest double, so a distribution
    // multiplied up from k = 0 would be lost to underflow, and the sum below would show it.
    const std::vector<double> verteilung = Binomialverteilung(1'000'000, p);
    double summe = 0.0;
    double mittel = 0.0;
    for (std::size_t k = 0; k < verteilung.size(); ++k) {
        ASSERT_TRUE(std::isfinite(verteilung[k]) && verteilung[k] >= 0.0) << k;
        summe += verteilung[k];
        mittel += static_cast<double>(k) * verteilung[k];
    }
    EXPECT_NEAR(summe, 1.0, 1e-12);
    EXPECT_NEAR(mittel, 1e6 * p, 1e-6);
}

TEST(Theorie, kleinsteGuenstigeWuerfezahl)
{
    // The neighbours 24 and 25 lie on either side of one half, at about 0.4914 and 0.5055.
    EXPECT_EQ(KleinsteGuenstigeWuerfezahl(), 25);
    EXPECT_LT(Trefferwahrscheinlichkeit(24), 0.5);
    EXPECT_GE(Trefferwahrscheinlichkeit(25), 0.5);
}

}  // namespace
}  // namespace wuerfel
