// SPDX-License-Identifier: MIT

#include "versuch.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace wuerfel {
namespace {

// Pins the draws and the trials built on them to fixed numbers, so that a change in the sequence
// shows at once. Each test sets up its own sources and checks states besides the results, because
// equal results may come from different numbers of draws. The checks run from single draws over
// throws and trials to the batch, which has to match the same trials run one by one.
TEST(Zufall, ersteZiehungenVomAnfangszustand)
{
    const std::vector<std::uint32_t> erwartet = {0, 0, 5, 1, 1, 4, 1, 0, 2, 2, 0, 2, 0, 5, 0, 1, 5, 2, 4, 1};
    Zufallsquelle quelle;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(Zufall(6, quelle), erwartet[i]) << "Ziehung " << i + 1;
    }
    EXPECT_EQ(quelle.zustand, 0x53F2ED8Cu) << "state after 20 steps of x*134775813+1";
}

TEST(Zufall, nimmtDieHohenBitsUndLaeuftModulo2hoch32Ueber)
{
    Zufallsquelle quelle{0xFFFFFFFFu};
    // 0xFFFFFFFF * 134775813 + 1 wraps to 0xF7F77BFC; its high word times 6 is 5.
    EXPECT_EQ(Zufall(6, quelle), 5u);
    EXPECT_EQ(quelle.zustand, 0xF7F77BFCu);
}

// Draws made by each of the first trials from the starting state.
TEST(Versuch, ersteVersucheVerbrauchenDieRichtigeZahlVonZiehungen)
{
    struct Fall {
        int ergebnis;
        int ziehungen;
    };
    // A miss takes 24 first dice and one more draw for each six among them, so 28 draws mean four
    // sixes. A hit ends early, here after 15.
    const std::vector<Fall> erwartet = {{0, 28}, {0, 28}, {0, 31}, {0, 25}, {0, 26}, {1, 15}};

    Zufallsquelle quelle;
    Zufallsquelle gezaehlt;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const int ergebnis = Versuch(quelle);
        int ziehungen = 0;
        // gezaehlt starts where quelle did and follows the same sequence until it has caught up,
        // so its steps are the draws of this trial. It then stands ready for the next one and must
        // not be reset.
        while (gezaehlt.zustand != quelle.zustand) {
            Zufall(6, gezaehlt);
            ++ziehungen;
        }
        EXPECT_EQ(ergebnis, erwartet[i].ergebnis) << "Versuch " << i + 1;
        EXPECT_EQ(ziehungen, erwartet[i].ziehungen) << "Versuch " << i + 1;
    }
}

TEST(Versuch, zweiterWuerfelNurNachEinerSechs)
{
    Zufallsquelle quelle;
    EXPECT_FALSE(Doppelsechs(quelle));  // die 0: one draw
    EXPECT_EQ(quelle.zustand, 1u);
    EXPECT_FALSE(Doppelsechs(quelle));  // die 0
    EXPECT_FALSE(Doppelsechs(quelle));  // dice 5 then 1: two draws
    Zufallsquelle vierZiehungen;
    for (int i = 0; i < 4; ++i) Zufall(6, vierZiehungen);
    EXPECT_EQ(quelle.zustand, vierZiehungen.zustand);
}

TEST(Versuch, doppelsechsImErstenWurfEndetNachZweiZiehungen)
{
    // Look for a state whose next two draws are both sixes.
    Zufallsquelle suche;
    Zufallsquelle start;
    for (;;) {
        start = suche;
        // The copy looks ahead while start stays before the two draws; suche moves on by one draw,
        // so a pair is found wherever it begins.
        Zufallsquelle probe = start;
        if (Zufall(6, probe) == wertDerSechs && Zufall(6, probe) == wertDerSechs) break;
        Zufall(6, suche);
    }
    Zufallsquelle quelle = start;
    EXPECT_EQ(Versuch(quelle), 1);
    Zufall(6, start);
    Zufall(6, start);
    EXPECT_EQ(quelle.zustand, start.zustand);
}

TEST(Versuchsstapel, laufendeTrefferzahlVomAnfangszustand)
{
    struct Stand {
        std::int64_t versuche;
        std::int64_t treffer;
    };
    const std::vector<Stand> staende = {{10, 1}, {100, 36}, {1000, 482}, {10000, 4907}, {100000, 49008}};

    Zufallsquelle einzeln;
    Zufallsquelle reihe;
    std::int64_t versuche = 0;
    std::int64_t trefferEinzeln = 0;
    std::int64_t trefferReihe = 0;
    for (const Stand& stand : staende) {
        // The marks are running totals, so the batch gets the difference: 10, then 90, then 900
        // trials, with reihe carrying its state on.
        trefferReihe += Versuchsstapel(stand.versuche - versuche, reihe);
        for (; versuche < stand.versuche; ++versuche) {
            trefferEinzeln += Versuch(einzeln);
        }
        EXPECT_EQ(trefferEinzeln, stand.treffer) << stand.versuche << " Versuche";
        EXPECT_EQ(trefferReihe, stand.treffer) << stand.versuche << " Versuche";
        EXPECT_EQ(reihe.zustand, einzeln.zustand);
    }
}

}  // namespace
}  // namespace wuerfel
