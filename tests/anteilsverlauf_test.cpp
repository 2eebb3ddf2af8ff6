// SPDX-License-Identifier: MIT

#include "anteilsverlauf.h"
#include "einzelversuch.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wuerfel {
namespace {

std::int64_t trefferVonAnfang(int wuerfe, std::uint32_t start, std::int64_t anzahl)
{
    Zufallsquelle quelle{start};
    return Versuchsstapel(anzahl, quelle, wuerfe);
}

TEST(Anteilsverlauf, logarithmischeStellen)
{
    const struct {
        std::int64_t bis;
        int stellen;
        std::vector<std::int64_t> erwartet;
    } faelle[] = {
        {1, 400, {1}},
        {10, 400, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {1000, 4, {1, 10, 100, 1000}},
        {1000, 2, {1, 1000}},
        {5, 3, {1, 2, 5}},
        {1'000'000, 7, {1, 10, 100, 1000, 10'000, 100'000, 1'000'000}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(LogarithmischeStellen(fall.bis, fall.stellen), fall.erwartet) << fall.bis << ", " << fall.stellen;
    }
}

TEST(Anteilsverlauf, zweiSigmaBand)
{
    const struct {
        double p;
        std::int64_t anzahl;
        double unten, oben;
    } faelle[] = {
        {0.5, 100, 0.4, 0.6},
        {0.5, 1'000'000, 0.499, 0.501},
        {0.491404, 1, 0.0, 1.0},  // clipped to what a share can be
        {0.1, 4, 0.0, 0.4},
    };
    for (const auto& fall : faelle) {
        const Band band = ZweiSigmaBand(fall.p, fall.anzahl);
        EXPECT_NEAR(band.unten, fall.unten, 1e-12) << fall.p << ", " << fall.anzahl;
        EXPECT_NEAR(band.oben, fall.oben, 1e-12) << fall.p << ", " << fall.anzahl;
    }
}

TEST(Anteilsverlauf, csvZeilen)
{
    const struct {
        int reihe, wuerfe;
        std::uint32_t start;
        Verlaufspunkt punkt;
        const char* erwartet;
        Versuchsart art = Versuchsart::Wuerfelpaar;
    } faelle[] = {
        {1, 24, 0, {10, 1}, "1;24;0;10;1;10,0000;49,1404;17,5223;80,7585;-2,48;Würfelpaar\n"},
        {2,
         25,
         4294967295u,
         {1'000'000, 505'000},
         "2;25;4294967295;1000000;505000;50,5000;50,5532;50,4532;50,6531;-1,06;Würfelpaar\n"},
        {4, 1, 7, {36, 1}, "4;1;7;36;1;2,7778;2,7778;0,0000;8,2556;0,00;Würfelpaar\n"},  // no "-0,00"
        {3, 4, 0, {100, 52}, "3;4;0;100;52;52,0000;51,7747;41,7810;61,7684;0,05;ein Würfel\n", Versuchsart::EinWuerfel},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(CsvZeile(fall.reihe, Anteilsverlauf(fall.art, fall.wuerfe, fall.start), fall.punkt), fall.erwartet);
    }
    EXPECT_EQ(CsvKopf().substr(0, 13), "Reihe;Würfe;");
}

// However a series is cut into portions, and whether it keeps its last trials
// throw by throw or not, its counts and hits are those of one batch from its
// start, and it keeps a few hundred points, on the grid.
TEST(Anteilsverlauf, inPortionenWieEineReihe)
{
    const struct {
        int wuerfe;
        std::uint32_t start;
        std::int64_t portion;
        unsigned faeden;
        std::size_t behalten;
    } faelle[] = {
        {24, 0, 1, 1, 0},
        {24, 0, 1, 1, 20},
        {25, 0, 7777, 1, 0},
        {1, 123456789u, 100'000, 1, 3},
        {1000, 4294967295u, 1'000'000, 2, 0},
        {24, 1073741824u, 300'000, 2, 20},
    };
    constexpr std::int64_t ziel = 2'000'000;
    for (const auto& fall : faelle) {
        Anteilsverlauf verlauf(fall.wuerfe, fall.start);
        verlauf.behalteLetzteVersuche(fall.behalten);
        Rechenfaeden faeden(fall.faeden, {}, 1);  // threads for every portion
        // One trial at a time only where it is cheap.
        const std::int64_t bis = fall.portion == 1 ? 20'000 : ziel;
        while (verlauf.stand().versuche < bis) {
            verlauf.rechne(std::min(fall.portion, bis - verlauf.stand().versuche), faeden);
        }
        const auto& punkte = verlauf.punkte();
        EXPECT_EQ(verlauf.stand(), (Verlaufspunkt{bis, trefferVonAnfang(fall.wuerfe, fall.start, bis)}));
        EXPECT_EQ(punkte.back(), verlauf.stand());
        EXPECT_LT(punkte.size(), 300u);
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            ASSERT_LT(punkte[i - 1].versuche, punkte[i].versuche);
            // 50 counts a decade: neighbours at most 10^(1/50) apart, beyond the first trials.
            if (punkte[i - 1].versuche >= 100) {
                ASSERT_LE(punkte[i].versuche, std::ceil(static_cast<double>(punkte[i - 1].versuche) * 1.048));
            }
        }
        for (const std::size_t i : {std::size_t{0}, punkte.size() / 2, punkte.size() - 2}) {
            EXPECT_EQ(punkte[i].treffer, trefferVonAnfang(fall.wuerfe, fall.start, punkte[i].versuche)) << i;
        }

        // The trials kept are the last ones, as the plain trial throws them, and
        // the state is the one after them.
        const auto& letzte = verlauf.letzteVersuche();
        ASSERT_EQ(letzte.size(), fall.behalten);
        Zufallsquelle quelle{fall.start};
        Versuchsstapel(bis - static_cast<std::int64_t>(fall.behalten), quelle, fall.wuerfe);
        for (std::size_t i = 0; i < letzte.size(); ++i) {
            const Einzelversuch erwartet = VersuchMitWuerfen(quelle, fall.wuerfe);
            EXPECT_EQ(letzte[i].nummer, bis - static_cast<std::int64_t>(letzte.size() - i) + 1);
            EXPECT_EQ(letzte[i].wuerfe, erwartet.wuerfe);
            EXPECT_EQ(letzte[i].treffer, erwartet.treffer);
        }
        EXPECT_EQ(verlauf.zustand(), quelle.zustand);
    }
}

}  // namespace
}  // namespace wuerfel
