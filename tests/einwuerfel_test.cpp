// SPDX-License-Identifier: MIT

// Trials of one die: the plain definition, and every path of the batch held
// against it in every instruction set.

#include "sprung.h"
#include "stapel/befehlssatz.h"
#include "stapel/einwuerfel.h"
#include "stapel/einwuerfel_avx512.h"
#include "stapel/sechserbits.h"
#include "theorie.h"
#include "versuch.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

constexpr Versuchsart einWuerfel = Versuchsart::EinWuerfel;
using stapel::Folgenstand;

struct Ergebnis {
    std::int64_t treffer;
    std::uint32_t zustandDanach;
    bool operator==(const Ergebnis&) const = default;
};

Ergebnis einzeln(std::uint32_t start, std::int64_t anzahl, int wuerfe)
{
    Zufallsquelle quelle{start};
    std::int64_t treffer = 0;
    for (std::int64_t i = 0; i < anzahl; ++i) treffer += VersuchEinesWuerfels(quelle, wuerfe);
    return {treffer, quelle.zustand};
}

// From the first twenty draws 0, 0, 5, 1, 1, 4, 1, 0, 2, 2, 0, 2, 0, 5, …:
// with four throws a six on the third, then two trials without, then a six
// on the fourth throw of the third trial.
TEST(VersuchEinesWuerfels, ausDenErstenZiehungen)
{
    const struct {
        int wuerfe;
        std::vector<int> ergebnisse;
        std::uint32_t ziehungen;  // draws the trials took
    } faelle[] = {
        {4, {1, 0, 0, 1}, 14},
        {3, {1, 0, 0, 0, 1}, 14},  // the six on the last throw, then none in three trials
        {1, {0, 0, 1, 0}, 4},      // one throw a trial: a hit where a draw is a six
        {13, {1, 1}, 14},
    };
    for (const auto& fall : faelle) {
        Zufallsquelle quelle;
        for (std::size_t i = 0; i < fall.ergebnisse.size(); ++i) {
            EXPECT_EQ(VersuchEinesWuerfels(quelle, fall.wuerfe), fall.ergebnisse[i])
                << fall.wuerfe << " throws, trial " << i + 1;
        }
        EXPECT_EQ(quelle.zustand, SprungUm(fall.ziehungen)(0)) << fall.wuerfe << " throws";
    }
    Zufallsquelle quelle;
    EXPECT_EQ(Versuch(einWuerfel, quelle, 4), 1);
    EXPECT_EQ(quelle.zustand, SprungUm(3)(0));
}

// The trial that starts at the n-th draw from state 0, whose first six comes
// at a chosen throw: the first, the last, or none of them.
std::uint32_t startMitSechsBeimWurf(int wurf, int wuerfe)
{
    Zufallsquelle quelle;
    for (;;) {
        const std::uint32_t start = quelle.zustand;
        Zufallsquelle probe{start};
        int ersteSechs = 0;
        for (int i = 1; i <= wuerfe && ersteSechs == 0; ++i) {
            if (Zufall(6, probe) == wertDerSechs) ersteSechs = i;
        }
        if (ersteSechs == wurf) return start;
        Zufall(6, quelle);
    }
}

class JeBefehlssatz : public ::testing::TestWithParam<Befehlssatz> {
protected:
    void SetUp() override
    {
        if (!verfuegbar(GetParam())) GTEST_SKIP() << "the processor lacks this instruction set";
    }
};

const auto alleBefehlssaetze =
    ::testing::Values(Befehlssatz::Grund, Befehlssatz::Avx2, Befehlssatz::Avx512, Befehlssatz::Avx512Vpopcnt);
std::string nameDesBefehlssatzes(const ::testing::TestParamInfo<Befehlssatz>& fall)
{
    switch (fall.param) {
    case Befehlssatz::Avx512Vpopcnt: return "Avx512Vpopcnt";
    case Befehlssatz::Avx512: return "Avx512";
    case Befehlssatz::Avx2: return "Avx2";
    case Befehlssatz::Grund: break;
    }
    return "Grund";
}

class EinWuerfelStapelTest : public JeBefehlssatz {};
class EinWuerfelInAbschnittenTest : public JeBefehlssatz {};
class EinWuerfelLaeufeTest : public JeBefehlssatz {};

// The first trial's six on its first throw, on its last, or none, for
// several numbers of throws, and counts from one trial to many words.
TEST_P(EinWuerfelStapelTest, wieDerSchlichteVersuch)
{
    for (const int wuerfe : {1, 2, 4, 15, 16, 24, 31, 32, 33, 100, 1000}) {
        for (const int wurf : {1, wuerfe, 0}) {
            if (wurf != 1 && wuerfe > 40) continue;  // so long a wait for a six lies far off in the sequence
            const std::uint32_t start = startMitSechsBeimWurf(wurf, wuerfe);
            for (const std::int64_t anzahl : {1, 4, 11, 300, 100000}) {
                Zufallsquelle quelle{start};
                const std::int64_t treffer = Versuchsstapel(GetParam(), einWuerfel, anzahl, quelle, wuerfe);
                ASSERT_EQ((Ergebnis{treffer, quelle.zustand}), einzeln(start, anzahl, wuerfe))
                    << wuerfe << " throws, six at throw " << wurf << ", " << anzahl << " trials";
            }
        }
    }
}

// Every number of throws the batch counts, 1 to 1000.
TEST_P(EinWuerfelStapelTest, jedeWurfzahl)
{
    for (int wuerfe = 1; wuerfe <= stapel::hoechstensWuerfe; ++wuerfe) {
        const auto start = static_cast<std::uint32_t>(wuerfe) * 0x9E3779B9u;
        Zufallsquelle quelle{start};
        const std::int64_t treffer = Versuchsstapel(GetParam(), einWuerfel, 3000, quelle, wuerfe);
        ASSERT_EQ((Ergebnis{treffer, quelle.zustand}), einzeln(start, 3000, wuerfe)) << wuerfe << " throws";
    }
}

// A run of one die entered with some throws made, followed draw by draw.
Folgenstand folgeDenZiehungen(std::uint32_t start, std::uint64_t ziehungen, Folgenstand stand, int wuerfe)
{
    Zufallsquelle quelle{start};
    for (std::uint64_t i = 0; i < ziehungen; ++i) {
        const bool sechs = Zufall(6, quelle) == wertDerSechs;
        if (sechs || ++stand.wuerfeOhneDoppelsechs == wuerfe) {
            stand.treffer += sechs ? 1 : 0;
            stand.versuche += 1;
            stand.wuerfeOhneDoppelsechs = 0;
        }
    }
    return stand;
}

// Chunk summaries for the phases a run of one die enters in (even ones:
// never before a second die), small chunks in one run, large ones (16384
// words on) in sixteen lanes with AVX-512, with words left to the last lane.
TEST_P(EinWuerfelStapelTest, zusammenfassungFuerJedePhase)
{
    std::mt19937 zufall(5);
    for (const std::size_t woerter : {std::size_t{100}, std::size_t{16384}, std::size_t{16401}}) {
        for (const int wuerfe : {1, 4, 16, 24, 31, 32, 33, 1000}) {
            const auto start = static_cast<std::uint32_t>(zufall());
            const std::vector<Folgenstand> staende =
                fasseAbschnittZusammen(GetParam(), einWuerfel, start, woerter, wuerfe);
            ASSERT_EQ(staende.size(), static_cast<std::size_t>(2 * wuerfe));
            for (int gemacht = 0; gemacht < wuerfe; gemacht += wuerfe / 8 + 1) {
                const Folgenstand erwartet = folgeDenZiehungen(start, 64 * woerter, {false, gemacht, 0, 0}, wuerfe);
                const Folgenstand& stand = staende[static_cast<std::size_t>(2 * gemacht)];
                const auto wie = [&] {
                    return std::to_string(woerter) + " words, " + std::to_string(gemacht) + " of " +
                           std::to_string(wuerfe) + " throws made";
                };
                ASSERT_EQ(Phase(stand), Phase(erwartet)) << wie();
                ASSERT_EQ(stand.versuche, erwartet.versuche) << wie();
                ASSERT_EQ(stand.treffer, erwartet.treffer) << wie();
            }
        }
    }
}

// On threads, in chunks: forced small ones that end in the middle of the
// count, and as the trials call for them.
TEST_P(EinWuerfelInAbschnittenTest, wieEinzeln)
{
    const struct {
        int wuerfe;
        std::uint32_t start;
        std::int64_t anzahl;
        unsigned faeden;
        std::size_t woerterJeAbschnitt;
    } faelle[] = {
        {4, 0, 5000, 2, 64},       {24, 3491, 600000, 3, 0}, {24, 0x9E3779B9u, 3000000, 1, 0},
        {1, 7, 100000, 2, 17},     {16, 99, 2000000, 2, 0},  {33, 4294967295u, 2000000, 3, 16384},
        {1000, 42, 1000000, 2, 0},
    };
    for (const auto& fall : faelle) {
        Zufallsquelle quelle{fall.start};
        const std::int64_t treffer = VersuchsstapelInAbschnitten(GetParam(), einWuerfel, fall.anzahl, quelle,
                                                                 fall.wuerfe, fall.faeden, fall.woerterJeAbschnitt);
        ASSERT_EQ((Ergebnis{treffer, quelle.zustand}), einzeln(fall.start, fall.anzahl, fall.wuerfe))
            << fall.wuerfe << " throws, " << fall.anzahl << " trials, " << fall.faeden << " threads";
    }
}

// Many runs: the histogram and the state after them against runs of the
// plain trial, with stretches forced short and as the runs call for them.
TEST_P(EinWuerfelLaeufeTest, wieLaufFuerLauf)
{
    const struct {
        int wuerfe;
        std::int64_t versucheJeLauf;
        std::int64_t laeufe;
        std::uint32_t start;
        std::size_t woerterJeStrecke;
        unsigned faeden;
    } faelle[] = {
        {4, 1, 3000, 0, 1, 2}, {4, 250, 40, 3491, 3, 3}, {24, 7, 2000, 0x9E3779B9u, 9, 2},
        {1, 5, 5000, 7, 1, 2}, {1000, 3, 500, 42, 8, 3}, {4, 100000, 6, 1, 0, 3},
    };
    for (const auto& fall : faelle) {
        Zufallsquelle einzelne{fall.start};
        std::vector<std::int64_t> erwartet(static_cast<std::size_t>(fall.versucheJeLauf + 1), 0);
        for (std::int64_t lauf = 0; lauf < fall.laeufe; ++lauf) {
            std::int64_t treffer = 0;
            for (std::int64_t i = 0; i < fall.versucheJeLauf; ++i)
                treffer += VersuchEinesWuerfels(einzelne, fall.wuerfe);
            ++erwartet[static_cast<std::size_t>(treffer)];
        }
        Zufallsquelle quelle{fall.start};
        std::vector<std::int64_t> verteilung(erwartet.size(), 0);
        zaehleLaeufe(GetParam(), einWuerfel, fall.laeufe, fall.versucheJeLauf, quelle, fall.wuerfe, fall.faeden,
                     verteilung, fall.woerterJeStrecke);
        const std::string wie = std::to_string(fall.laeufe) + " runs of " + std::to_string(fall.versucheJeLauf) + ", " +
                                std::to_string(fall.wuerfe) + " throws";
        ASSERT_EQ(verteilung, erwartet) << wie;
        ASSERT_EQ(quelle.zustand, einzelne.zustand) << wie;
    }
}

INSTANTIATE_TEST_SUITE_P(Befehlssaetze, EinWuerfelStapelTest, alleBefehlssaetze, nameDesBefehlssatzes);
INSTANTIATE_TEST_SUITE_P(Befehlssaetze, EinWuerfelInAbschnittenTest, alleBefehlssaetze, nameDesBefehlssatzes);
INSTANTIATE_TEST_SUITE_P(Befehlssaetze, EinWuerfelLaeufeTest, alleBefehlssaetze, nameDesBefehlssatzes);

// Where the draws are cut for the runs of one die, every run stands between
// two trials, whatever throws it had made.
TEST(EinWuerfelGrenze, jederLaufStehtDortZwischenZweiVersuchen)
{
    std::mt19937 zufall(23);
    for (const int wuerfe : {1, 4, 24, 1000}) {
        for (int durchlauf = 0; durchlauf < 100; ++durchlauf) {
            const auto start = static_cast<std::uint32_t>(zufall());
            const std::uint64_t ziehungen = stapel::ZiehungenBisZurGemeinsamenGrenzeEinesWuerfels(start);
            for (int gemacht = 0; gemacht < wuerfe; gemacht += wuerfe / 6 + 1) {
                const Folgenstand stand = folgeDenZiehungen(start, ziehungen, {false, gemacht, 0, 0}, wuerfe);
                ASSERT_EQ(stand.wuerfeOhneDoppelsechs, 0) << "start " << start << ", " << wuerfe << " throws";
            }
        }
    }
}

// The sixteen-lane kernel against the scalar one, for every number of throws
// from 1 to 1000, over words with sixes far apart, none, all, and as drawn;
// each lane starts at another word with other throws made.
TEST(WortAvx512, einWuerfelWieZaehleWort)
{
    if (!verfuegbar(Befehlssatz::Avx512)) GTEST_SKIP() << "the processor lacks AVX-512";
    constexpr std::size_t spuren = stapel::folgenAvx512;
    std::vector<std::uint64_t> gezogen(40);
    stapel::sechserbits::erzeuge<4>(12345u, gezogen.data(), gezogen.size());
    const auto weit = [](int von, int bis) { return (std::uint64_t{1} << von) | (std::uint64_t{1} << bis); };
    const struct {
        const char* name;
        std::vector<std::uint64_t> woerter;
    } faelle[] = {
        {"no six", {0, 0, 0, 0, 0}},
        {"only sixes", {~std::uint64_t{0}, ~std::uint64_t{0}}},
        {"sixes 16 to 30 draws apart within a half word",
         {weit(0, 17), weit(1, 31), weit(2, 27) | weit(33, 60), weit(0, 31) << 32, weit(5, 23) | 1u << 29, 0}},
        {"a six at the ends of a half word", {weit(0, 31), weit(31, 32), weit(32, 63), 0, 0}},
        {"drawn as the batch draws", gezogen},
    };
    const bool mitVpopcnt = verfuegbar(Befehlssatz::Avx512Vpopcnt);
    for (int wuerfe = 1; wuerfe <= stapel::hoechstensWuerfe; ++wuerfe) {
        const stapel::WurfzahlEinesWuerfels wurfzahl(wuerfe);
        for (const auto& fall : faelle) {
            const std::size_t n = fall.woerter.size();
            std::array<Folgenstand, spuren> erwartet;
            std::array<Folgenstand, spuren> anfang;
            std::vector<std::uint32_t> verschraenkt(2 * spuren * n);
            for (std::size_t l = 0; l < spuren; ++l) {
                anfang[l] = {false, static_cast<int>((l * 7) % static_cast<std::size_t>(wuerfe)), 0, 0};
                erwartet[l] = anfang[l];
                for (std::size_t w = 0; w < n; ++w) {
                    const std::uint64_t wort = fall.woerter[(w + l) % n];
                    verschraenkt[spuren * 2 * w + l] = static_cast<std::uint32_t>(wort);
                    verschraenkt[spuren * (2 * w + 1) + l] = static_cast<std::uint32_t>(wort >> 32);
                    stapel::zaehleWort(wort, erwartet[l], wurfzahl);
                }
            }
            using Kern = void (*)(const std::uint32_t*, std::size_t, std::array<Folgenstand, spuren>&,
                                  const stapel::WurfzahlEinesWuerfels&);
            const auto pruefe = [&](Kern kern, const char* zaehlung) {
                std::array<Folgenstand, spuren> staende = anfang;
                kern(verschraenkt.data(), 2 * n, staende, wurfzahl);
                for (std::size_t l = 0; l < spuren; ++l) {
                    const auto wie = [&] {
                        return std::string(fall.name) + ", lane " + std::to_string(l) + ", " + std::to_string(wuerfe) +
                               " throws, " + zaehlung;
                    };
                    ASSERT_EQ(staende[l].wuerfeOhneDoppelsechs, erwartet[l].wuerfeOhneDoppelsechs) << wie();
                    ASSERT_EQ(staende[l].versuche, erwartet[l].versuche) << wie();
                    ASSERT_EQ(staende[l].treffer, erwartet[l].treffer) << wie();
                }
            };
            using stapel::Bitzaehlung;
            using stapel::LaengeEinesWuerfels;
            const auto kern = [&]<Bitzaehlung Zaehlung>() -> Kern {
                switch (stapel::LaengeDerWuerfe(wurfzahl)) {
                case LaengeEinesWuerfels::kurz:
                    return &stapel::zaehleSechzehnFolgenEinesWuerfelsAvx512<LaengeEinesWuerfels::kurz, Zaehlung>;
                case LaengeEinesWuerfels::mittel:
                    return &stapel::zaehleSechzehnFolgenEinesWuerfelsAvx512<LaengeEinesWuerfels::mittel, Zaehlung>;
                case LaengeEinesWuerfels::lang: break;
                }
                return &stapel::zaehleSechzehnFolgenEinesWuerfelsAvx512<LaengeEinesWuerfels::lang, Zaehlung>;
            };
            pruefe(kern.template operator()<Bitzaehlung::tabelle>(), "table");
            if (mitVpopcnt) pruefe(kern.template operator()<Bitzaehlung::vpopcnt>(), "VPOPCNTD");
        }
    }
}

// The theory of one die: the old bet of four throws, and the draws a trial
// takes against those the batch takes.
TEST(TheorieEinesWuerfels, vierWuerfeUndZiehungenJeVersuch)
{
    EXPECT_NEAR(Trefferwahrscheinlichkeit(einWuerfel, 4), 0.517747, 1e-6);
    EXPECT_NEAR(Trefferwahrscheinlichkeit(einWuerfel, 3), 0.421296, 1e-6);
    EXPECT_EQ(KleinsteGuenstigeWuerfezahl(einWuerfel), 4);
    EXPECT_EQ(KleinsteGuenstigeWuerfezahl(Versuchsart::Wuerfelpaar), 25);
    for (const int wuerfe : {1, 4, 24, 1000}) {
        constexpr std::int64_t versuche = 1'000'000;
        Zufallsquelle quelle;
        Versuchsstapel(einWuerfel, versuche, quelle, wuerfe);
        const double gezogen = static_cast<double>(StelleInDerPeriode(quelle.zustand)) / versuche;
        EXPECT_NEAR(gezogen / ZiehungenJeVersuch(einWuerfel, wuerfe), 1.0, 0.005) << wuerfe << " throws";
    }
    EXPECT_NEAR(VersucheJePeriode(einWuerfel, 4), 4294967296.0 * 216.0 / 671.0, 1e-3);  // 6 · 671/1296 draws
}

}  // namespace
}  // namespace wuerfel
