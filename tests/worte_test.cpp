// SPDX-License-Identifier: MIT

#include "worte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wuerfel {
namespace {

// Checks the German wording that the program shows for series of throws, for lists that mix kinds
// of trial, and for threads that fail to start. Each case calls a function with fixed arguments
// and compares the whole result, so punctuation and the trailing space of a prefix count too. The
// tests share no state and can run in any order.
TEST(Worte, reihennamenInJederForm)
{
    struct Fall {
        std::string text;
        std::string erwartet;
    };
    // The series index counts from 0 and its label from 1, so index 3 reads "Reihe 4". A count of
    // 1 takes the singular "Wurf", and 1000 is grouped as "1.000".
    const std::vector<Fall> faelle = {
        {Reihenname(0), "Reihe 1"},
        {Reihenanfang(3), "Reihe 4: "},
        {ReihenanfangMitWuerfen(1, 24), "Reihe 2, 24 Würfe: "},
        {ReihenanfangMitWuerfen(0, 1), "Reihe 1, 1 Wurf: "},
        {Reihenanzeigeanfang(2, 1000), "Reihe 3 · 1.000 Würfe: "},
        {ReiheMitWuerfen(0, 25), "Reihe 1: 25 Würfe"},
        {ReiheMitWuerfen(2, Versuchsart::EinWuerfel, 4), "Reihe 3: 1 Würfel, 4 Würfe"},
        {ReiheMitWuerfen(1, Versuchsart::Wuerfelpaar, 24), "Reihe 2: 24 Würfe"},
        {ReihenanfangMitWuerfen(0, Versuchsart::EinWuerfel, 1), "Reihe 1, 1 Würfel, 1 Wurf: "},
        {Reihenanzeigeanfang(3, Versuchsart::EinWuerfel, 4), "Reihe 4 · 1 Würfel, 4 Würfe: "},
        // Beside one die's series a pair's names its kind; one die's is named so either way.
        {Wuerfeanzahl(Versuchsart::Wuerfelpaar, 24, true), "Würfelpaar, 24 Würfe"},
        {Wuerfeanzahl(Versuchsart::EinWuerfel, 4, true), "1 Würfel, 4 Würfe"},
        {ReiheMitWuerfen(1, Versuchsart::Wuerfelpaar, 24, true), "Reihe 2: Würfelpaar, 24 Würfe"},
        {ReihenanfangMitWuerfen(1, Versuchsart::Wuerfelpaar, 1, true), "Reihe 2, Würfelpaar, 1 Wurf: "},
        {Reihenanzeigeanfang(0, Versuchsart::Wuerfelpaar, 25, true), "Reihe 1 · Würfelpaar, 25 Würfe: "},
        {Reihenanzeigeanfang(0, Versuchsart::EinWuerfel, 4, true), "Reihe 1 · 1 Würfel, 4 Würfe: "},
        {VersuchsartMitTreffer(Versuchsart::EinWuerfel), "ein Würfel (Sechs)"},
        {VersuchsartMitTreffer(Versuchsart::Wuerfelpaar), "Würfelpaar (Doppelsechs)"},
        {Versuchsartname(Versuchsart::EinWuerfel), "ein Würfel"},
    };
    // EXPECT_EQ goes on after a mismatch, so one run reports every wrong row.
    for (const Fall& fall : faelle) EXPECT_EQ(fall.text, fall.erwartet);
}

// Both kinds must occur; order and repeats do not matter, and an empty list is not mixed.
TEST(Worte, artenGemischtNurMitBeidenArten)
{
    using enum Versuchsart;
    EXPECT_TRUE(ArtenGemischt({EinWuerfel, Wuerfelpaar}));
    EXPECT_TRUE(ArtenGemischt({Wuerfelpaar, Wuerfelpaar, EinWuerfel}));
    EXPECT_FALSE(ArtenGemischt({Wuerfelpaar, Wuerfelpaar}));
    EXPECT_FALSE(ArtenGemischt({EinWuerfel}));
    EXPECT_FALSE(ArtenGemischt({}));
}

TEST(Worte, wenigerFaeden)
{
    // The first number failed to start, the second carries on; 0 left means the main thread.
    EXPECT_EQ(WenigerFaeden(1, 0), "kein Thread lässt sich starten; es geht im Hauptthread weiter");
    EXPECT_EQ(WenigerFaeden(8, 4), "8 Threads lassen sich nicht starten; es geht mit 4 weiter");
    // Here 0 left reads as "einem Thread", without naming the main thread.
    EXPECT_EQ(WenigerFaedenImLabor(1, 0), "Kein zusätzlicher Thread lässt sich starten; das Labor rechnet mit "
                                          "einem Thread weiter.");
    EXPECT_EQ(WenigerFaedenImLabor(16, 8),
              "16 Threads lassen sich nicht starten; das Labor rechnet mit 8 Threads weiter.");
}

}  // namespace
}  // namespace wuerfel
