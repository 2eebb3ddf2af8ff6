// SPDX-License-Identifier: MIT

#include "sprung.h"
#include "versuch.h"
#include "versuchsreihe.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace wuerfel {
namespace {

// Holds the fast ways of counting trials to a plain loop that makes one trial after the other. The
// fast ways are the series for each instruction set, the series split over threads, and the
// summaries of chunks for every phase they can be entered in. Both sides start from the same
// generator state, and both the hits and the state afterwards are compared: an equal state shows
// that as many draws were used, which equal hits alone would not. Jumps over many draws, checked
// on their own first, help to build the starts of the harder cases.
struct Ergebnis {
    std::int64_t treffer;
    std::uint32_t zustandDanach;
};

// The reference: trials made in turn on one generator, the hits summed from what Versuch returns.
// With anzahl 0 the state returned is the start itself.
Ergebnis einzeln(std::uint32_t start, std::int64_t anzahl, int wuerfe = wuerfeProVersuch)
{
    Zufallsquelle quelle{start};
    std::int64_t treffer = 0;
    for (std::int64_t i = 0; i < anzahl; ++i) {
        treffer += Versuch(quelle, wuerfe);
    }
    return {treffer, quelle.zustand};
}

// Runs its tests once for each instruction set in the list further down, given as the parameter.
class VersuchsreiheTest : public ::testing::TestWithParam<Befehlssatz> {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test's body from running, so a processor without the set
        // reports a skipped test and not a failed one.
        if (!verfuegbar(GetParam())) GTEST_SKIP() << "the processor lacks this instruction set";
    }

    static Ergebnis alsReihe(std::uint32_t start, std::int64_t anzahl, int wuerfe = wuerfeProVersuch)
    {
        Zufallsquelle quelle{start};
        const std::int64_t treffer = Versuchsreihe(GetParam(), anzahl, quelle, wuerfe);
        return {treffer, quelle.zustand};
    }
};

TEST(Sprung, gleichVielenEinzelschritten)
{
    // Includes both sides of 64, the number of draws in a word, and 0, which has to leave the
    // state alone.
    for (const std::uint64_t schritte : {0u, 1u, 2u, 63u, 64u, 1000u, 123457u}) {
        Zufallsquelle quelle{0xDEADBEEFu};
        for (std::uint64_t i = 0; i < schritte; ++i) Zufall(6, quelle);
        EXPECT_EQ(sprungUm(schritte)(0xDEADBEEFu), quelle.zustand) << schritte;
    }
    // The state has 32 bits and comes round after 2^32 draws; the count itself needs 64 bits.
    EXPECT_EQ(sprungUm(std::uint64_t{1} << 32)(12345u), 12345u) << "the full period";
}

TEST_P(VersuchsreiheTest, zehnMillionenVomAnfangszustandWieEinzeln)
{
    const Ergebnis erwartet = einzeln(0, 10'000'000);
    const Ergebnis ergebnis = alsReihe(0, 10'000'000);
    EXPECT_EQ(ergebnis.treffer, erwartet.treffer);
    EXPECT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach);
}

TEST_P(VersuchsreiheTest, andereWurfzahlenWieEinzeln)
{
    // A fixed seed gives the same starts on every run, so a start named in a failure can be tried
    // again.
    std::mt19937 zufall(1654);
    for (const int wuerfe : {1, 2, 23, 24, 25, 64, 1000}) {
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

TEST_P(VersuchsreiheTest, beliebigeStartzustaendeUndGroessen)
{
    // Many sizes lie at or next to a power of two (15, 16, 17; 63, 64, 65; 4095, 4096, 4097),
    // where work done in blocks leaves no remainder, or one trial more or less. Size 0 must change
    // nothing.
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
TEST_P(VersuchsreiheTest, langeSechserfolgenUndWortgrenzen)
{
    int gefunden = 0;
    Zufallsquelle suche;
    for (std::uint32_t i = 0; i < 50'000'000 && gefunden < 40; ++i) {
        // Every state on the way is tried as a start. A run of eight sixes therefore counts three
        // times, with 8, 7 and 6 sixes still ahead.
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
                // Steps back by going forward almost a full period: with vorlauf 1, a jump of 2^32
                // - 1 draws lands one draw before start.
                const std::uint32_t frueher = sprungUm((std::uint64_t{1} << 32) - vorlauf)(start);
                const Ergebnis erwartet = einzeln(frueher, 30);
                const Ergebnis ergebnis = alsReihe(frueher, 30);
                EXPECT_EQ(ergebnis.treffer, erwartet.treffer) << "start " << frueher;
                EXPECT_EQ(ergebnis.zustandDanach, erwartet.zustandDanach) << "start " << frueher;
            }
        }
        Zufall(6, suche);
    }
    // The search also ends after 50 million states; this makes sure that it did not end with fewer
    // cases. About one state in 6^6 = 46,656 begins six sixes, so 40 are expected after some two
    // million.
    EXPECT_EQ(gefunden, 40);
}

// The lambda names the instances in the test report. A further instruction set needs a name of its
// own here: whatever is not Grund is called Avx2, and GoogleTest wants the names distinct.
INSTANTIATE_TEST_SUITE_P(Befehlssaetze, VersuchsreiheTest, ::testing::Values(Befehlssatz::Grund, Befehlssatz::Avx2),
                         [](const auto& fall) { return fall.param == Befehlssatz::Grund ? "Grund" : "Avx2"; });

TEST(Versuchsreihe, derBesteBefehlssatzGleichEinzeln)
{
    Zufallsquelle einzelnQuelle{99};
    Zufallsquelle reiheQuelle{99};
    std::int64_t treffer = 0;
    for (int i = 0; i < 4096; ++i) treffer += Versuch(einzelnQuelle);
    // The overload without an instruction set, which makes that choice itself.
    EXPECT_EQ(Versuchsreihe(4096, reiheQuelle), treffer);
    EXPECT_EQ(reiheQuelle.zustand, einzelnQuelle.zustand);
}

// Threads against one thread and the plain loop, also where the last trial
// ends exactly at the boundary of two chunks.
TEST(ParalleleVersuchsreihe, wieEinFadenUndWieEinzeln)
{
    const std::vector<std::int64_t> anzahlen = {10, 100, 1000, 10000, 100000, 1000000, 10000000};
    for (const unsigned faeden : {1u, 2u, 3u}) {
        for (const std::int64_t anzahl : anzahlen) {
            // Has to begin at state 0, as the reference below does.
            Zufallsquelle quelle;
            const std::int64_t treffer = ParalleleVersuchsreihe(anzahl, quelle, wuerfeProVersuch, faeden);
            const Ergebnis erwartet = einzeln(0, anzahl);
            ASSERT_EQ(treffer, erwartet.treffer) << anzahl << " trials, " << faeden << " threads";
            ASSERT_EQ(quelle.zustand, erwartet.zustandDanach) << anzahl << " trials, " << faeden << " threads";
        }
    }
}

TEST(ParalleleVersuchsreihe, letzterVersuchEndetAnDerAbschnittsgrenze)
{
    constexpr std::size_t woerter = 1024;           // per chunk
    // 64 draws to a word, so 65,536 draws for 1024 words.
    constexpr std::uint64_t grenze = 64 * woerter;  // draws up to the first boundary
    for (const int wuerfe : {24, 25}) {
        // From state 0, the trial that crosses the boundary ends `ueber` draws past it; starting that
        // many draws later puts its end on the boundary, as trials realign within a few dozen draws.
        Zufallsquelle quelle;
        Zufallsquelle gezaehlt;
        std::uint64_t ziehungen = 0;
        // Versuch does not tell how many draws it made, so a second generator follows one draw at
        // a time until its state is the same. The loop stops after the first trial that reaches or
        // crosses the boundary.
        while (ziehungen < grenze) {
            Versuch(quelle, wuerfe);
            while (gezaehlt.zustand != quelle.zustand) {
                Zufall(6, gezaehlt);
                ++ziehungen;
            }
        }
        // If that trial ends at draw 65,550, the start moves on by 14 draws, and the same end then
        // lies 65,536 draws after it.
        const std::uint32_t start = sprungUm(ziehungen - grenze)(0);
        Zufallsquelle probe{start};
        std::int64_t bisGrenze = 0;
        // Counts the whole trials from the new start up to the one whose end meets the boundary's
        // state.
        for (std::uint32_t ziel = sprungUm(grenze)(start); probe.zustand != ziel; ++bisGrenze) {
            Versuch(probe, wuerfe);
        }
        ASSERT_EQ(probe.zustand, sprungUm(grenze)(start)) << "no trial ends on the boundary";

        for (const unsigned faeden : {2u, 3u}) {
            // The last trial ends just before the boundary, on it, just after it, and some chunks
            // further on.
            for (const std::int64_t anzahl : {bisGrenze - 1, bisGrenze, bisGrenze + 1, 3 * bisGrenze}) {
                Zufallsquelle parallel{start};
                // The chunk size is passed on purpose: the boundary worked out above holds for
                // this one alone.
                const std::int64_t treffer = ParalleleVersuchsreihe(anzahl, parallel, wuerfe, faeden, woerter);
                const Ergebnis erwartet = einzeln(start, anzahl, wuerfe);
                ASSERT_EQ(treffer, erwartet.treffer) << anzahl << " trials, " << faeden << " threads, " << wuerfe;
                ASSERT_EQ(parallel.zustand, erwartet.zustandDanach) << anzahl << " trials, " << faeden << " threads";
            }
        }
    }
}

// A run entered in a phase, followed draw by draw as Versuch makes them.
Laufstand folgeDenZiehungen(std::uint32_t start, std::uint64_t ziehungen, Laufstand stand, int wuerfe)
{
    Zufallsquelle quelle{start};
    for (std::uint64_t i = 0; i < ziehungen; ++i) {
        const bool zeigtSechs = Zufall(6, quelle) == wertDerSechs;
        // A draw is one die. A first die without a six settles the throw at once, and the second
        // is never drawn; a six leaves the throw open until the next draw.
        if (!stand.zweiterWuerfel && zeigtSechs) {
            stand.zweiterWuerfel = true;
            continue;
        }
        const bool doppelsechs = stand.zweiterWuerfel && zeigtSechs;
        stand.zweiterWuerfel = false;
        // A double six ends the trial without being counted as a throw that missed. With 24 throws
        // and 23 misses so far, another miss raises the count to 24 and ends the trial without a
        // hit, while a double six ends it with one.
        if (doppelsechs || ++stand.wuerfeOhneDoppelsechs == wuerfe) {
            stand.treffer += doppelsechs ? 1 : 0;
            stand.versuche += 1;
            stand.wuerfeOhneDoppelsechs = 0;
        }
    }
    // A trial still open at the end stays in the throws counted and the waiting second die, which
    // together make up the phase.
    return stand;
}

// Chunk summaries, for every phase, against following the draws; large
// chunks are counted in four lanes, and sizes that do not divide by four
// leave words to the last lane.
TEST(Abschnitt, zusammenfassungFuerJedePhaseWieDieZiehungen)
{
    std::mt19937 zufall(11);
    // 4099 and 6003 each leave three words over when divided by four; 100 and 4096 leave none.
    for (const std::size_t woerter : {std::size_t{100}, std::size_t{4096}, std::size_t{4099}, std::size_t{6003}}) {
        for (const int wuerfe : {24, 25}) {
            const auto start = static_cast<std::uint32_t>(zufall());
            const std::vector<Laufstand> staende = FasseAbschnittZusammen(start, woerter, wuerfe);
            // One summary for each pair of throws already missed (0 to wuerfe - 1) and second die
            // waiting or not: 48 for 24 throws, 50 for 25.
            ASSERT_EQ(staende.size(), static_cast<std::size_t>(2 * wuerfe));
            for (int phase = 0; phase < 2 * wuerfe; ++phase) {
                const Laufstand erwartet = folgeDenZiehungen(start, 64 * woerter, StandInPhase(phase), wuerfe);
                const Laufstand& stand = staende[static_cast<std::size_t>(phase)];
                // The phase at the end matters as much as the counts, since it is the one in which
                // the next chunk is entered.
                ASSERT_EQ(Phase(stand), Phase(erwartet)) << woerter << " words, phase " << phase << ", " << wuerfe;
                ASSERT_EQ(stand.versuche, erwartet.versuche) << woerter << " words, phase " << phase;
                ASSERT_EQ(stand.treffer, erwartet.treffer) << woerter << " words, phase " << phase;
            }
        }
    }
}

}  // namespace
}  // namespace wuerfel
