// SPDX-License-Identifier: MIT

#include "sprung.h"
#include "stapel/befehlssatz.h"
#include "stapel/sechserbits.h"
#include "stapel/strecke.h"
#include "stapel/wort.h"
#ifndef WUERFEL_PORTABEL
#include "stapel/wort_avx2.h"
#include "stapel/wort_avx512.h"
#endif
#include "versuch.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace wuerfel {
namespace {

struct Ergebnis {
    std::int64_t treffer;
    std::uint32_t zustandDanach;
};

Ergebnis einzeln(std::uint32_t start, std::int64_t anzahl, int wuerfe = wuerfeProVersuch)
{
    Zufallsquelle quelle{start};
    std::int64_t treffer = 0;
    for (std::int64_t i = 0; i < anzahl; ++i) {
        treffer += Versuch(quelle, wuerfe);
    }
    return {treffer, quelle.zustand};
}

// The numbers of throws the tables run through: the window's 24 and its
// neighbours, the smallest, each side of the AVX-512 kernel's bounds (19 and
// 20: up to 19 it follows every double six of half a word, from 20 only the
// first and the last; 31 and 32: from 32 it divides by comparing), a
// hundred and the largest.
constexpr int wurfzahlen[] = {1, 2, 19, 20, 23, 24, 25, 31, 32, 100, 1000};

// Why a set's test is skipped: the build has no code for it, or the
// processor lacks it; empty where it runs.
std::string ohne(Befehlssatz satz)
{
    if (!gebaut(satz)) return "the portable build (WUERFEL_PORTABEL) has no code for this instruction set";
    if (!verfuegbar(satz)) return "the processor lacks this instruction set";
    return {};
}

// Every instruction set in turn, forced whatever the processor's best is.
class JeBefehlssatz : public ::testing::TestWithParam<Befehlssatz> {
protected:
    void SetUp() override
    {
        if (const std::string warum = ohne(GetParam()); !warum.empty()) GTEST_SKIP() << warum;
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

class VersuchsstapelTest : public JeBefehlssatz {
protected:
    static Ergebnis alsReihe(std::uint32_t start, std::int64_t anzahl, int wuerfe = wuerfeProVersuch)
    {
        Zufallsquelle quelle{start};
        const std::int64_t treffer = Versuchsstapel(GetParam(), anzahl, quelle, wuerfe);
        return {treffer, quelle.zustand};
    }
};

TEST(Sprung, gleichVielenEinzelschritten)
{
    for (const std::uint64_t schritte : {0u, 1u, 2u, 63u, 64u, 1000u, 123457u}) {
        Zufallsquelle quelle{0xDEADBEEFu};
        for (std::uint64_t i = 0; i < schritte; ++i) Zufall(6, quelle);
        EXPECT_EQ(SprungUm(schritte)(0xDEADBEEFu), quelle.zustand) << schritte;
    }
    EXPECT_EQ(SprungUm(std::uint64_t{1} << 32)(12345u), 12345u) << "the full period";
}

TEST(Sprung, stelleInDerPeriodeFindetDieSchritteWieder)
{
    for (const std::uint32_t schritte : {0u, 1u, 2u, 3491u, 0x80000000u, 0x9E3779B9u, 0xFFFFFFFFu}) {
        EXPECT_EQ(StelleInDerPeriode(SprungUm(schritte)(0)), schritte);
    }
}

TEST_P(VersuchsstapelTest, zehnMillionenVomAnfangszustandWieEinzeln)
{
    const Ergebnis erwartet = einzeln(0, 10'000'000);
    const Ergebnis ergebnis = alsReihe(0, 10'000'000);
    EXPECT_EQ(ergebnis.treffer, erwartet.treffer);
    EXPECT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach);
}

TEST_P(VersuchsstapelTest, andereWurfzahlenWieEinzeln)
{
    std::mt19937 zufall(1654);
    for (const int wuerfe : wurfzahlen) {
        for (int durchlauf = 0; durchlauf < 20; ++durchlauf) {
            const auto start = static_cast<std::uint32_t>(zufall());
            for (const std::int64_t anzahl : {1, 4, 5, 100, 4096, 50000}) {
                const Ergebnis erwartet = einzeln(start, anzahl, wuerfe);
                const Ergebnis ergebnis = alsReihe(start, anzahl, wuerfe);
                ASSERT_EQ(ergebnis.treffer, erwartet.treffer) << wuerfe << " throws, start " << start << ", " << anzahl;
                ASSERT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach) << wuerfe << " throws, start " << start;
            }
        }
    }
}

TEST_P(VersuchsstapelTest, beliebigeStartzustaendeUndGroessen)
{
    const std::vector<std::int64_t> groessen = {0,  1,  2,  3,   4,   5,    8,    15,   16,   17,   63,
                                                64, 65, 97, 100, 191, 1000, 4095, 4096, 4097, 12345};
    std::mt19937 zufall(2024);
    for (int durchlauf = 0; durchlauf < 300; ++durchlauf) {
        const auto start = static_cast<std::uint32_t>(zufall());
        for (const std::int64_t anzahl : groessen) {
            const Ergebnis erwartet = einzeln(start, anzahl);
            const Ergebnis ergebnis = alsReihe(start, anzahl);
            ASSERT_EQ(ergebnis.treffer, erwartet.treffer) << "start " << start << ", " << anzahl << " trials";
            ASSERT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach) << "start " << start << ", " << anzahl;
        }
    }
}

// Starts just before a long run of sixes, where draws pair up across words.
TEST_P(VersuchsstapelTest, langeSechserfolgenUndWortgrenzen)
{
    int gefunden = 0;
    Zufallsquelle suche;
    for (std::uint32_t i = 0; i < 50'000'000 && gefunden < 40; ++i) {
        const std::uint32_t start = suche.zustand;
        Zufallsquelle probe{start};
        int sechsen = 0;
        while (Zufall(6, probe) == wertDerSechs) ++sechsen;
        if (sechsen >= 6) {
            ++gefunden;
            for (const std::int64_t anzahl : {4, 5, 17, 40, 500}) {
                const Ergebnis erwartet = einzeln(start, anzahl);
                const Ergebnis ergebnis = alsReihe(start, anzahl);
                EXPECT_EQ(ergebnis.treffer, erwartet.treffer) << "start " << start;
                EXPECT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach) << "start " << start;
            }
            // The same run of sixes met at every offset within a word.
            for (std::uint32_t vorlauf = 1; vorlauf < 64; ++vorlauf) {
                const std::uint32_t frueher = SprungUm((std::uint64_t{1} << 32) - vorlauf)(start);
                const Ergebnis erwartet = einzeln(frueher, 30);
                const Ergebnis ergebnis = alsReihe(frueher, 30);
                EXPECT_EQ(ergebnis.treffer, erwartet.treffer) << "start " << frueher;
                EXPECT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach) << "start " << frueher;
            }
        }
        Zufall(6, suche);
    }
    EXPECT_EQ(gefunden, 40);
}

INSTANTIATE_TEST_SUITE_P(Befehlssaetze, VersuchsstapelTest, alleBefehlssaetze, nameDesBefehlssatzes);

TEST(Versuchsstapel, derBesteBefehlssatzGleichEinzeln)
{
    Zufallsquelle einzelnQuelle{99};
    Zufallsquelle reiheQuelle{99};
    std::int64_t treffer = 0;
    for (int i = 0; i < 4096; ++i) treffer += Versuch(einzelnQuelle);
    EXPECT_EQ(Versuchsstapel(4096, reiheQuelle), treffer);
    EXPECT_EQ(reiheQuelle.zustand, einzelnQuelle.zustand);
}

// Threads against one thread and the plain loop, also where the last trial
// ends exactly at the boundary of two chunks.
class InAbschnittenTest : public JeBefehlssatz {};

TEST_P(InAbschnittenTest, wieEinFadenUndWieEinzeln)
{
    const std::vector<std::int64_t> anzahlen = {10, 100, 1000, 10000, 100000, 1000000, 10000000};
    for (const std::int64_t anzahl : anzahlen) {
        const Ergebnis erwartet = einzeln(0, anzahl);
        for (const unsigned faeden : {1u, 2u, 3u}) {
            Zufallsquelle quelle;
            const std::int64_t treffer =
                VersuchsstapelInAbschnitten(GetParam(), anzahl, quelle, wuerfeProVersuch, faeden);
            ASSERT_EQ(treffer, erwartet.treffer) << anzahl << " trials, " << faeden << " threads";
            ASSERT_EQ(quelle.zustand, erwartet.zustandDanach) << anzahl << " trials, " << faeden << " threads";
        }
    }
}

// Every number of throws from several starts; on one thread the chunks are
// large enough for the eight lanes of AVX2 even at one throw a trial.
TEST_P(InAbschnittenTest, jedeWurfzahlVonMehrerenStarts)
{
    for (const int wuerfe : wurfzahlen) {
        for (const std::uint32_t start : {0u, 3491u, 0x9E3779B9u}) {
            for (const std::int64_t anzahl : {5000, 600000}) {
                const Ergebnis erwartet = einzeln(start, anzahl, wuerfe);
                for (const unsigned faeden : {1u, 2u}) {
                    Zufallsquelle quelle{start};
                    const std::int64_t treffer =
                        VersuchsstapelInAbschnitten(GetParam(), anzahl, quelle, wuerfe, faeden);
                    const auto wie = [&] {
                        return std::to_string(wuerfe) + " throws, start " + std::to_string(start) + ", " +
                               std::to_string(anzahl) + " trials, " + std::to_string(faeden) + " threads";
                    };
                    ASSERT_EQ(treffer, erwartet.treffer) << wie();
                    ASSERT_EQ(quelle.zustand, erwartet.zustandDanach) << wie();
                }
            }
        }
    }
}

TEST_P(InAbschnittenTest, letzterVersuchEndetAnDerAbschnittsgrenze)
{
    constexpr std::size_t woerter = 1024;           // per chunk
    constexpr std::uint64_t grenze = 64 * woerter;  // draws up to the first boundary
    for (const int wuerfe : {24, 25}) {
        // From state 0, the trial that crosses the boundary ends `ueber` draws past it; starting that
        // many draws later puts its end on the boundary, as trials realign within a few dozen draws.
        Zufallsquelle quelle;
        Zufallsquelle gezaehlt;
        std::uint64_t ziehungen = 0;
        while (ziehungen < grenze) {
            Versuch(quelle, wuerfe);
            while (gezaehlt.zustand != quelle.zustand) {
                Zufall(6, gezaehlt);
                ++ziehungen;
            }
        }
        const std::uint32_t start = SprungUm(ziehungen - grenze)(0);
        Zufallsquelle probe{start};
        std::int64_t bisGrenze = 0;
        for (std::uint32_t ziel = SprungUm(grenze)(start); probe.zustand != ziel; ++bisGrenze) {
            Versuch(probe, wuerfe);
        }
        ASSERT_EQ(probe.zustand, SprungUm(grenze)(start)) << "no trial ends on the boundary";

        for (const unsigned faeden : {2u, 3u}) {
            for (const std::int64_t anzahl : {bisGrenze - 1, bisGrenze, bisGrenze + 1, 3 * bisGrenze}) {
                Zufallsquelle parallel{start};
                const std::int64_t treffer =
                    VersuchsstapelInAbschnitten(GetParam(), anzahl, parallel, wuerfe, faeden, woerter);
                const Ergebnis erwartet = einzeln(start, anzahl, wuerfe);
                ASSERT_EQ(treffer, erwartet.treffer) << anzahl << " trials, " << faeden << " threads, " << wuerfe;
                ASSERT_EQ(parallel.zustand, erwartet.zustandDanach) << anzahl << " trials, " << faeden << " threads";
            }
        }
    }
}

// One draw as Versuch takes it; true where it ends a trial.
bool zieheEinmal(stapel::Folgenstand& stand, bool zeigtSechs, int wuerfe)
{
    if (!stand.zweiterWuerfel && zeigtSechs) {
        stand.zweiterWuerfel = true;
        return false;
    }
    const bool doppelsechs = stand.zweiterWuerfel && zeigtSechs;
    stand.zweiterWuerfel = false;
    if (!doppelsechs && ++stand.wuerfeOhneDoppelsechs != wuerfe) return false;
    stand.treffer += doppelsechs ? 1 : 0;
    stand.versuche += 1;
    stand.wuerfeOhneDoppelsechs = 0;
    return true;
}

// A run entered in a phase, followed draw by draw as Versuch makes them.
stapel::Folgenstand folgeDenZiehungen(std::uint32_t start, std::uint64_t ziehungen, stapel::Folgenstand stand,
                                      int wuerfe)
{
    Zufallsquelle quelle{start};
    for (std::uint64_t i = 0; i < ziehungen; ++i) zieheEinmal(stand, Zufall(6, quelle) == wertDerSechs, wuerfe);
    return stand;
}

// Every phase for up to 25 throws; beyond, a dozen spread over them and the
// last (a second die after all throws but one).
std::vector<int> phasenZumPruefen(int wuerfe)
{
    const int schritt = wuerfe <= 25 ? 1 : 2 * wuerfe / 12 + 1;
    std::vector<int> phasen;
    for (int phase = 0; phase < 2 * wuerfe; phase += schritt) phasen.push_back(phase);
    if (phasen.back() != 2 * wuerfe - 1) phasen.push_back(2 * wuerfe - 1);
    return phasen;
}

// The end of the k-th trial a word ends, for every k, against following its
// draws one by one: where the batch stops within a word and where a run's end
// is found again from a waymark. Words of patterns at the edges (sixes
// throughout, double sixes at the word's end, throws across it, misses only)
// and of uniform and drawn bits, entered in each phase.
TEST(BeendeImWort, jedesEndeWieZugUmZug)
{
    std::mt19937_64 zufall(11);
    std::vector<std::uint64_t> woerter = {0,
                                          ~std::uint64_t{0},
                                          std::uint64_t{3} << 62,
                                          std::uint64_t{1} << 63,
                                          0x5555555555555555u,
                                          0x30000000000000C3u,
                                          std::uint64_t{0xF} << 30};
    for (int i = 0; i < 40; ++i) woerter.push_back(zufall());
    std::vector<std::uint64_t> gezogen(40);
    stapel::sechserbits::erzeuge<4>(4711u, gezogen.data(), gezogen.size());
    woerter.insert(woerter.end(), gezogen.begin(), gezogen.end());
    for (const int wuerfe : wurfzahlen) {
        const stapel::Wurfzahl wurfzahl(wuerfe);
        for (const int phase : phasenZumPruefen(wuerfe)) {
            for (const std::uint64_t wort : woerter) {
                // Each trial's end draw by draw: its position and the sequence after it.
                std::vector<std::pair<int, stapel::Folgenstand>> enden;
                stapel::Folgenstand stand = stapel::StandInPhase(phase);
                for (int stelle = 0; stelle < 64; ++stelle) {
                    if (zieheEinmal(stand, (wort >> stelle) & 1, wuerfe)) enden.emplace_back(stelle, stand);
                }
                for (std::size_t k = 1; k <= enden.size(); ++k) {
                    stapel::Folgenstand beendet = stapel::StandInPhase(phase);
                    const int stelle = stapel::beendeImWort(wort, beendet, static_cast<std::int64_t>(k), wurfzahl);
                    const auto& [erwartetBei, erwartet] = enden[k - 1];
                    const auto wie = [&] {
                        return "word " + std::to_string(wort) + ", phase " + std::to_string(phase) + ", trial " +
                               std::to_string(k) + ", " + std::to_string(wuerfe) + " throws";
                    };
                    ASSERT_EQ(stelle, erwartetBei) << wie();
                    ASSERT_EQ(beendet.versuche, erwartet.versuche) << wie();
                    ASSERT_EQ(beendet.treffer, erwartet.treffer) << wie();
                    ASSERT_EQ(beendet.wuerfeOhneDoppelsechs, 0) << wie();
                    ASSERT_FALSE(beendet.zweiterWuerfel) << wie();
                }
            }
        }
    }
}

// Chunk summaries, for every phase (a spread of them beyond 25 throws),
// against following the draws; large chunks are counted in eight lanes (AVX2)
// or sixteen (AVX-512), and sizes that do not divide by those leave words to
// the last lane.
class AbschnittTest : public JeBefehlssatz {};

TEST_P(AbschnittTest, zusammenfassungFuerJedePhaseWieDieZiehungen)
{
    std::mt19937 zufall(11);
    for (const std::size_t woerter : {std::size_t{100}, std::size_t{8192}, std::size_t{8199}, std::size_t{12003},
                                      std::size_t{16384}, std::size_t{16401}}) {
        for (const int wuerfe : wurfzahlen) {
            const auto start = static_cast<std::uint32_t>(zufall());
            const std::vector<stapel::Folgenstand> staende = fasseAbschnittZusammen(GetParam(), start, woerter, wuerfe);
            ASSERT_EQ(staende.size(), static_cast<std::size_t>(2 * wuerfe));
            for (const int phase : phasenZumPruefen(wuerfe)) {
                const stapel::Folgenstand erwartet =
                    folgeDenZiehungen(start, 64 * woerter, stapel::StandInPhase(phase), wuerfe);
                const stapel::Folgenstand& stand = staende[static_cast<std::size_t>(phase)];
                ASSERT_EQ(stapel::Phase(stand), Phase(erwartet))
                    << woerter << " words, phase " << phase << ", " << wuerfe;
                ASSERT_EQ(stand.versuche, erwartet.versuche) << woerter << " words, phase " << phase;
                ASSERT_EQ(stand.treffer, erwartet.treffer) << woerter << " words, phase " << phase;
            }
        }
    }
}

// Where the draws are cut for the runs, every run stands between two trials,
// whatever phase it came in: entered in each phase from many starts, the
// draws followed one by one up to the common boundary leave it in phase 0.
TEST(GemeinsameGrenze, jederLaufStehtDortZwischenZweiVersuchen)
{
    std::mt19937 zufall(23);
    for (const int wuerfe : wurfzahlen) {
        for (int durchlauf = 0; durchlauf < 200; ++durchlauf) {
            const auto start = static_cast<std::uint32_t>(zufall());
            const std::uint64_t ziehungen = stapel::ZiehungenBisZurGemeinsamenGrenze(start);
            for (const int phase : phasenZumPruefen(wuerfe)) {
                const stapel::Folgenstand stand =
                    folgeDenZiehungen(start, ziehungen, stapel::StandInPhase(phase), wuerfe);
                ASSERT_EQ(stapel::Phase(stand), 0)
                    << "start " << start << ", phase " << phase << ", " << wuerfe << " throws";
            }
        }
    }
}

// The runs' histogram and the state afterwards against the runs made trial by
// trial with the plain trial, for each instruction set, with the stretches
// forced short: a round then has many, some empty (no common boundary within
// a stretch of one word), most shorter than a waymark's span, and with one
// trial a run every stretch ends with the end of a run.
class LaeufeTest : public JeBefehlssatz {
protected:
    static void pruefe(int wuerfe, std::int64_t versucheJeLauf, std::int64_t laeufe, std::uint32_t start,
                       std::size_t woerterJeStrecke, unsigned faeden)
    {
        const std::string wie = std::to_string(laeufe) + " runs of " + std::to_string(versucheJeLauf) + ", " +
                                std::to_string(wuerfe) + " throws from " + std::to_string(start) + ", stretches of " +
                                std::to_string(woerterJeStrecke) + " words, " + std::to_string(faeden) + " threads";
        Zufallsquelle einzeln{start};
        std::vector<std::int64_t> erwartet(static_cast<std::size_t>(versucheJeLauf + 1), 0);
        for (std::int64_t lauf = 0; lauf < laeufe; ++lauf) {
            std::int64_t treffer = 0;
            for (std::int64_t i = 0; i < versucheJeLauf; ++i) treffer += Versuch(einzeln, wuerfe);
            ++erwartet[static_cast<std::size_t>(treffer)];
        }
        Zufallsquelle quelle{start};
        std::vector<std::int64_t> verteilung(erwartet.size(), 0);
        zaehleLaeufe(GetParam(), laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung, woerterJeStrecke);
        ASSERT_EQ(verteilung, erwartet) << wie;
        ASSERT_EQ(quelle.zustand, einzeln.zustand) << wie;
    }
};

TEST_P(LaeufeTest, wieLaufFuerLaufMitDemSchlichtenVersuch)
{
    const struct {
        int wuerfe;
        std::int64_t versucheJeLauf;
        std::int64_t laeufe;
        std::uint32_t start;
        std::size_t woerterJeStrecke;
        unsigned faeden;
    } faelle[] = {
        {24, 1, 3000, 0, 1, 1},  // one trial a run, stretches of one word
        {24, 1, 3000, 3491, 2, 3},
        {24, 2, 2000, 0x9E3779B9u, 3, 2},  // runs shorter than a word of draws
        {25, 3, 1500, 4294967295u, 9, 2},
        {1, 5, 5000, 7, 1, 2},  // a trial a draw or two
        {2, 17, 500, 12345, 17, 3},
        {23, 100, 60, 99, 8, 2},  // runs longer than a stretch
        {24, 1000, 12, 1, 64, 3},
        {100, 40, 100, 5, 100, 1},
        {1000, 7, 200, 0xDEADBEEFu, 200, 2},
        {1000, 1, 1000, 42, 1, 3},
        {24, 10000, 2, 0, 300, 2},
    };
    for (const auto& fall : faelle) {
        pruefe(fall.wuerfe, fall.versucheJeLauf, fall.laeufe, fall.start, fall.woerterJeStrecke, fall.faeden);
    }
}

// The first run ends exactly where the first stretch does, and so, run by
// run, at the edges of later stretches wherever they meet.
TEST_P(LaeufeTest, laufendeAnDerGrenzeEinerStrecke)
{
    for (const int wuerfe : {1, 24, 25, 1000}) {
        for (const std::size_t woerter : {std::size_t{1}, std::size_t{8}, std::size_t{33}}) {
            const std::uint32_t start = 3491;
            const std::uint64_t bisGrenze =
                64 * woerter + stapel::ZiehungenBisZurGemeinsamenGrenze(SprungUm(64 * woerter)(start));
            Zufallsquelle quelle{start};
            std::int64_t versuche = 0;
            while (std::uint32_t(StelleInDerPeriode(quelle.zustand) - StelleInDerPeriode(start)) < bisGrenze) {
                Versuch(quelle, wuerfe);
                ++versuche;
            }
            ASSERT_EQ(quelle.zustand, SprungUm(bisGrenze)(start)) << "no trial ends at the boundary, " << wuerfe;
            for (const unsigned faeden : {1u, 2u}) pruefe(wuerfe, versuche, 20, start, woerter, faeden);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Befehlssaetze, InAbschnittenTest, alleBefehlssaetze, nameDesBefehlssatzes);
INSTANTIATE_TEST_SUITE_P(Befehlssaetze, AbschnittTest, alleBefehlssaetze, nameDesBefehlssatzes);
INSTANTIATE_TEST_SUITE_P(Befehlssaetze, LaeufeTest, alleBefehlssaetze, nameDesBefehlssatzes);

// The many-run kernels (AVX2: eight, AVX-512: sixteen) against the one-run
// kernel they mirror: each row's words go through all lanes, half a word a
// step, each lane starting at another word and entering in another phase;
// over a row's rounds the lanes enter in every phase, for each number of
// throws. `zaehle(halbwoerter, schritte, folgen, wurfzahl)` runs the kernel
// on half word s of lane l at halbwoerter[Spuren × s + l].
template <std::size_t Spuren, typename Kern>
void pruefeGegenZaehleWort(Kern zaehle)
{
    std::mt19937_64 zufall(7);
    std::vector<std::uint64_t> gleichverteilt(300);  // a third of the draws are double sixes
    for (std::uint64_t& wort : gleichverteilt) wort = zufall();
    std::vector<std::uint64_t> gezogen(300);
    stapel::sechserbits::erzeuge<4>(12345u, gezogen.data(), gezogen.size());
    // Double sixes where a first die comes in: three in half a word are counted
    // without a branch, a fourth and fifth otherwise.
    constexpr std::uint64_t drei = 0x030303u;
    constexpr std::uint64_t vier = 0x03030303u;
    constexpr std::uint64_t fuenf = 0x33030303u;
    // Two double sixes in a half word with 26 throws between them; three and
    // four with 26 throws between two of them.
    constexpr std::uint64_t weitAuseinander = 0x30000000u | 0x3u;
    constexpr std::uint64_t dreiWeitHinten = 0xC000000Fu;
    constexpr std::uint64_t dreiWeitVorn = 0xF0000003u;
    constexpr std::uint64_t vierWeit = 0xF000000Fu;
    const struct {
        const char* name;
        std::vector<std::uint64_t> woerter;
    } faelle[] = {
        {"no six", {0, 0, 0}},
        {"only sixes: 16 double sixes a half word", {~std::uint64_t{0}, ~std::uint64_t{0}}},
        {"three, four and five double sixes in half a word", {drei, vier, fuenf, vier << 32, drei << 32, 0}},
        {"a throw across the halves and across words",
         {std::uint64_t{1} << 31, std::uint64_t{1} << 63, 1, std::uint64_t{7} << 61, 3, std::uint64_t{3} << 31}},
        {"a double six at the end of a half and of a word", {std::uint64_t{3} << 30, std::uint64_t{3} << 62, 0, 0}},
        {"double sixes far apart within half a word", {weitAuseinander, weitAuseinander << 32, drei, 0}},
        {"three and four double sixes, two of them far apart",
         {dreiWeitHinten, dreiWeitVorn << 32, vierWeit, vierWeit << 32 | dreiWeitHinten, 0}},
        {"uniform bits", gleichverteilt},
        {"drawn as the batch draws", gezogen},
    };
    for (const int wuerfe : wurfzahlen) {
        const stapel::Wurfzahl wurfzahl(wuerfe);
        for (const auto& fall : faelle) {
            const std::size_t n = fall.woerter.size();
            for (int erstePhase = 0; erstePhase < 2 * wuerfe; erstePhase += static_cast<int>(Spuren)) {
                std::array<stapel::Folgenstand, Spuren> einzeln;
                std::array<stapel::Folgenstand, Spuren> nebeneinander;
                std::vector<std::uint32_t> verschraenkt(2 * Spuren * n);
                for (std::size_t l = 0; l < Spuren; ++l) {
                    einzeln[l] = stapel::StandInPhase((erstePhase + static_cast<int>(l)) % (2 * wuerfe));
                    nebeneinander[l] = einzeln[l];
                    for (std::size_t w = 0; w < n; ++w) {
                        const std::uint64_t wort = fall.woerter[(w + l) % n];
                        verschraenkt[Spuren * 2 * w + l] = static_cast<std::uint32_t>(wort);
                        verschraenkt[Spuren * (2 * w + 1) + l] = static_cast<std::uint32_t>(wort >> 32);
                        stapel::zaehleWort(wort, einzeln[l], wurfzahl);
                    }
                }
                zaehle(verschraenkt.data(), 2 * n, nebeneinander, wurfzahl);
                for (std::size_t l = 0; l < Spuren; ++l) {
                    const auto wie = [&] {
                        return std::string(fall.name) + ", lane " + std::to_string(l) + ", " + std::to_string(wuerfe) +
                               " throws";
                    };
                    ASSERT_EQ(nebeneinander[l].zweiterWuerfel, einzeln[l].zweiterWuerfel) << wie();
                    ASSERT_EQ(nebeneinander[l].wuerfeOhneDoppelsechs, einzeln[l].wuerfeOhneDoppelsechs) << wie();
                    ASSERT_EQ(nebeneinander[l].versuche, einzeln[l].versuche) << wie();
                    ASSERT_EQ(nebeneinander[l].treffer, einzeln[l].treffer) << wie();
                }
            }
        }
    }
}

TEST(WortAvx2, wieAchtFolgenMitZaehleWort)
{
    if (const std::string warum = ohne(Befehlssatz::Avx2); !warum.empty()) GTEST_SKIP() << warum;
#ifndef WUERFEL_PORTABEL
    constexpr std::size_t spuren = stapel::folgenAvx2;
    pruefeGegenZaehleWort<spuren>([](const std::uint32_t* halbwoerter, std::size_t schritte,
                                     std::array<stapel::Folgenstand, spuren>& folgen,
                                     const stapel::Wurfzahl& wurfzahl) {
        stapel::AchtFolgen acht;
        for (std::size_t l = 0; l < spuren; ++l) {
            acht.zweiterWuerfel[l] = folgen[l].zweiterWuerfel ? 1 : 0;
            acht.wuerfeOhneDoppelsechs[l] = static_cast<std::uint32_t>(folgen[l].wuerfeOhneDoppelsechs);
        }
        stapel::zaehleAchtFolgenAvx2(halbwoerter, schritte, acht, wurfzahl);
        for (std::size_t l = 0; l < spuren; ++l) {
            folgen[l] = {acht.zweiterWuerfel[l] != 0, static_cast<int>(acht.wuerfeOhneDoppelsechs[l]), acht.versuche[l],
                         acht.treffer[l]};
        }
    });
#endif
}

// Both ways of counting bits, each where the processor has it.
TEST(WortAvx512, wieSechzehnFolgenMitZaehleWort)
{
    if (const std::string warum = ohne(Befehlssatz::Avx512); !warum.empty()) GTEST_SKIP() << warum;
#ifndef WUERFEL_PORTABEL
    pruefeGegenZaehleWort<stapel::folgenAvx512>([](const std::uint32_t* halbwoerter, std::size_t schritte,
                                                   std::array<stapel::Folgenstand, stapel::folgenAvx512>& folgen,
                                                   const stapel::Wurfzahl& wurfzahl) {
        stapel::zaehleSechzehnFolgenAvx512<stapel::Bitzaehlung::tabelle>(halbwoerter, schritte, folgen, wurfzahl);
    });
    if (const std::string warum = ohne(Befehlssatz::Avx512Vpopcnt); !warum.empty()) GTEST_SKIP() << warum;
    pruefeGegenZaehleWort<stapel::folgenAvx512>([](const std::uint32_t* halbwoerter, std::size_t schritte,
                                                   std::array<stapel::Folgenstand, stapel::folgenAvx512>& folgen,
                                                   const stapel::Wurfzahl& wurfzahl) {
        stapel::zaehleSechzehnFolgenAvx512<stapel::Bitzaehlung::vpopcnt>(halbwoerter, schritte, folgen, wurfzahl);
    });
#endif
}

}  // namespace
}  // namespace wuerfel
