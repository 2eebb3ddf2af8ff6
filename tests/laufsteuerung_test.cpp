// SPDX-License-Identifier: MIT

#include "laufsteuerung.h"
#include "zeitgeber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

// Records every start of the underlying timer and can refuse to start.
class Attrappe : public Zeitgeber {
public:
    // The periods in milliseconds, in the order of the starts that succeeded; a refused start
    // leaves no entry.
    std::vector<std::uint32_t> starts;
    bool laeuft = false;
    bool verweigert = false;

protected:
    void starte(std::uint32_t millisekunden) override
    {
        // Throws before anything is recorded, so laeuft can only turn false through halte().
        if (verweigert) throw KeinTimerVerfuegbar();
        starts.push_back(millisekunden);
        laeuft = true;
    }
    void halte() override { laeuft = false; }
};

class LaufsteuerungTest : public ::testing::Test {
protected:
    Attrappe timer;
    Zufallsquelle quelle;
    // Must stay below timer and quelle: members are initialised in the order of their declaration,
    // and this one is built from both.
    Laufsteuerung lauf{timer, quelle};
};

TEST_F(LaufsteuerungTest, tickTexteNachStartBeiPeriode512)
{
    // The sixth trial is the first hit from the default source, so there is no percent text up to
    // a count of 5; then follow 1/6, 1/7, 1/8, 1/9 and 1/10.
    const std::vector<std::optional<std::string>> prozent = {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                             std::nullopt, std::nullopt, "16,6667%",   "14,2857%",
                                                             "12,5%",      "11,1111%",   "10%"};
    lauf.Start();
    for (std::size_t tick = 0; tick < prozent.size(); ++tick) {
        const Anzeige anzeige = lauf.Tick(",");
        // A tick shows the count from before its own trial: the first shows 0, and the eleventh
        // shows 10 although Anzahl() is 11 afterwards.
        EXPECT_EQ(anzeige.anzahl, std::to_string(tick)) << "Tick " << tick + 1;
        EXPECT_EQ(anzeige.prozent, prozent[tick]) << "Tick " << tick + 1;
        EXPECT_EQ(anzeige.geschwindigkeit, "maximal:2");
    }
    EXPECT_EQ(lauf.Anzahl(), 11);
}

TEST_F(LaufsteuerungTest, weiterVorDemErstenStartZaehltVonNull)
{
    lauf.Weiter();
    // Weiter sets a period of 500, unlike Start with its 512.
    EXPECT_EQ(timer.Interval(), 500u);
    const Anzeige anzeige = lauf.Tick(",");
    EXPECT_EQ(anzeige.anzahl, "0");
    EXPECT_EQ(anzeige.geschwindigkeit, "maximal:2");
    EXPECT_EQ(lauf.Anzahl(), 1);
}

TEST_F(LaufsteuerungTest, stopUndWeiterBehaltenDieZaehler)
{
    lauf.Start();
    // Seven ticks take in the hit of the sixth trial, so that both counters have something to
    // lose.
    for (int i = 0; i < 7; ++i) lauf.Tick(",");
    lauf.Stop();
    EXPECT_EQ(timer.Interval(), 0u);
    EXPECT_FALSE(timer.laeuft);
    lauf.Weiter();
    EXPECT_TRUE(timer.laeuft);
    EXPECT_EQ(lauf.Anzahl(), 7);
    EXPECT_EQ(lauf.Treffer(), 1);
    // 1/7 is the state before this tick, which shows that the stop dropped neither the trials nor
    // the hit.
    EXPECT_EQ(lauf.Tick(",").prozent, "14,2857%");
}

TEST_F(LaufsteuerungTest, startImLaufNullstelltOhneDiePhaseBei512ZuVerlieren)
{
    lauf.Start();
    for (int i = 0; i < 8; ++i) lauf.Tick(",");
    lauf.Start();
    // The extra parentheses keep the macro from splitting its arguments at commas inside the
    // braces.
    EXPECT_EQ(timer.starts, (std::vector<std::uint32_t>{512})) << "same period: no restart";
    const Anzeige anzeige = lauf.Tick(",");
    EXPECT_EQ(anzeige.anzahl, "0");
    EXPECT_FALSE(anzeige.prozent.has_value());

    lauf.Schneller();
    lauf.Start();
    EXPECT_EQ(timer.starts, (std::vector<std::uint32_t>{512, 256, 512})) << "other period: restart";
}

TEST_F(LaufsteuerungTest, schnellerHalbiertBisEins)
{
    const std::vector<std::uint32_t> nachStart = {256, 128, 64, 32, 16, 8, 4, 2, 1, 1};
    // Halving drops the remainder, as in 125 to 62 and 31 to 15, and ends at 1, which stays 1 when
    // halved again.
    const std::vector<std::uint32_t> nachWeiter = {250, 125, 62, 31, 15, 7, 3, 1, 1};
    lauf.Start();
    for (const std::uint32_t periode : nachStart) {
        lauf.Schneller();
        EXPECT_EQ(timer.Interval(), periode);
    }
    lauf.Weiter();
    for (const std::uint32_t periode : nachWeiter) {
        lauf.Schneller();
        EXPECT_EQ(timer.Interval(), periode);
    }
    EXPECT_EQ(lauf.Tick(",").geschwindigkeit, "Maximum");
    // No tick came before this one, so the 4096 trials are the batch of a single tick at period 1.
    EXPECT_EQ(lauf.Anzahl(), 4096);
}

TEST_F(LaufsteuerungTest, schnellerImStillstandStartetNichts)
{
    lauf.Schneller();
    EXPECT_EQ(timer.Interval(), 0u);
    EXPECT_TRUE(timer.starts.empty());
}

TEST_F(LaufsteuerungTest, stapelFolgtDerPeriodeZumZeitpunktDesTicks)
{
    // Each row halves three times more, taking the period from 512 to 64, 8 and 1. The batches are
    // then 8, 64 and 4096 trials, on top of the one trial made at 512.
    const std::vector<std::pair<int, std::int64_t>> schritte = {// halvings after "Start", trials after one more tick
                                                                {3, 1 + 8},
                                                                {3, 1 + 8 + 64},
                                                                {3, 1 + 8 + 64 + 4096}};
    lauf.Start();
    lauf.Tick(",");
    for (const auto& [halbierungen, anzahl] : schritte) {
        for (int i = 0; i < halbierungen; ++i) lauf.Schneller();
        lauf.Tick(",");
        EXPECT_EQ(lauf.Anzahl(), anzahl) << "period " << timer.Interval();
    }
}

TEST(LaufsteuerungTicksTest, mehrereTickeAufEinmalGebenWasEinzelneGeben)
{
    for (const std::uint32_t periode : {1u, 2u, 3u, 7u, 8u, 15u, 16u, 512u}) {
        for (const std::uint32_t ticks : {1u, 2u, 5u, 16u, 17u}) {
            Attrappe timerEinzeln;
            Attrappe timerZusammen;
            // Each side has its own source from the same default state; a shared one would let the
            // first side use up the draws of the second.
            Zufallsquelle quelleEinzeln;
            Zufallsquelle quelleZusammen;
            Laufsteuerung einzeln{timerEinzeln, quelleEinzeln};
            Laufsteuerung zusammen{timerZusammen, quelleZusammen};
            // A run under way, so that the texts have hits to show.
            for (Laufsteuerung* lauf : {&einzeln, &zusammen}) {
                lauf->Weiter();
                for (int i = 0; i < 40; ++i) lauf->Tick(",");
            }
            // Set on the timer itself, so the controller has to take the period from there at the
            // next tick.
            timerEinzeln.setInterval(periode);
            timerZusammen.setInterval(periode);
            Anzeige letzte;
            for (std::uint32_t i = 0; i < ticks; ++i) letzte = einzeln.Tick(",");
            // The joint call must give the text of the last tick. At period 512 with 5 ticks, the
            // single ones show 40 to 44, so this one shows 44 and the count ends at 45.
            const Anzeige aufEinmal = zusammen.Tick(",", ticks);
            const std::string fall = "period " + std::to_string(periode) + ", " + std::to_string(ticks) + " ticks";
            EXPECT_EQ(aufEinmal.anzahl, letzte.anzahl) << fall;
            EXPECT_EQ(aufEinmal.prozent, letzte.prozent) << fall;
            EXPECT_EQ(aufEinmal.geschwindigkeit, letzte.geschwindigkeit) << fall;
            EXPECT_EQ(zusammen.Anzahl(), einzeln.Anzahl()) << fall;
            EXPECT_EQ(zusammen.Treffer(), einzeln.Treffer()) << fall;
            EXPECT_EQ(quelleZusammen.zustand, quelleEinzeln.zustand) << fall << ": random source";
        }
    }
}

TEST_F(LaufsteuerungTest, verweigerterTimerBehaeltWertUndZaehler)
{
    lauf.Start();
    for (int i = 0; i < 7; ++i) lauf.Tick(",");
    timer.verweigert = true;
    EXPECT_THROW(lauf.Schneller(), KeinTimerVerfuegbar);
    EXPECT_EQ(timer.Interval(), 256u) << "the new value stays stored";
    // The start had set this flag, so the old timer was halted before the new one was refused.
    EXPECT_FALSE(timer.laeuft);
    EXPECT_THROW(lauf.Weiter(), KeinTimerVerfuegbar);
    EXPECT_EQ(lauf.Anzahl(), 7);
    EXPECT_EQ(lauf.Treffer(), 1);
    // Written out instead of EXPECT_THROW because the message is checked as well; FAIL leaves the
    // test if nothing is thrown.
    try {
        lauf.Start();
        FAIL() << "Start should fail too";
    } catch (const KeinTimerVerfuegbar& fehler) {
        EXPECT_STREQ(fehler.what(), "Nicht genügend Timer verfügbar");
    }
    EXPECT_EQ(lauf.Anzahl(), 0) << "Start had zeroed the counters before the timer failed";

    timer.verweigert = false;
    // The refused Start had stored 512, so one halving gives 256; the 500 from the refused Weiter
    // would have given 250.
    lauf.Schneller();
    EXPECT_TRUE(timer.laeuft) << "setting another period starts the timer again";
    EXPECT_EQ(timer.Interval(), 256u);
}

}  // namespace
}  // namespace wuerfel
