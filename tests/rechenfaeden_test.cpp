// SPDX-License-Identifier: MIT

#include "rechenfaeden.h"
#include "versuchsstapel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

namespace wuerfel {
namespace {

// Where the system starts fewer threads than asked, the run steps down by
// halves to a count it starts, or to the calling thread, tells of it once,
// and counts what the batch counts.
TEST(Rechenfaeden, wenigerWoDasSystemWenigerStartet)
{
    const struct {
        unsigned gewuenscht;
        unsigned startbar;  // the most threads the system starts; 0: none
        unsigned danach;
    } faelle[] = {{8, 8, 8}, {8, 3, 2}, {8, 1, 0}, {2, 0, 0}, {1, 0, 0}};
    for (const auto& fall : faelle) {
        std::vector<unsigned> versucht;
        Rechenfaeden faeden(
            fall.gewuenscht,
            [&](Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned zahl) {
                versucht.push_back(zahl);
                if (zahl > fall.startbar || fall.startbar == 0) {
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                }
                return Versuchsstapel(art, anzahl, quelle, wuerfe);
            },
            1);
        std::vector<std::pair<unsigned, unsigned>> gesagt;
        const auto sage = [&](unsigned vorher, unsigned nachher) { gesagt.emplace_back(vorher, nachher); };
        Zufallsquelle quelle{77};
        Zufallsquelle einzeln{77};
        for (int runde = 0; runde < 2; ++runde) {
            EXPECT_EQ(faeden.versuchsstapel(100'000, quelle, 24, sage), Versuchsstapel(100'000, einzeln, 24));
            EXPECT_EQ(quelle.zustand, einzeln.zustand);
        }
        EXPECT_EQ(faeden.faeden(), fall.danach) << fall.gewuenscht << " " << fall.startbar;
        // Told once, in the first run; the second starts with what the first ended with.
        const std::vector<std::pair<unsigned, unsigned>> erwartet =
            fall.danach == fall.gewuenscht ? std::vector<std::pair<unsigned, unsigned>>{}
                                           : std::vector<std::pair<unsigned, unsigned>>{{fall.gewuenscht, fall.danach}};
        EXPECT_EQ(gesagt, erwartet) << fall.gewuenscht << " " << fall.startbar;
    }
}

// A count takes a thread for each share of draws, at least the calling one
// and at most those asked for; the batch is handed that many.
TEST(Rechenfaeden, nurFaedenDieSichLohnen)
{
    const struct {
        Versuchsart art;
        std::int64_t anzahl;
        int wuerfe;
        unsigned gewuenscht;
        unsigned lohnend;
    } faelle[] = {
        // 20.7 million draws a million trials: two shares only from 3.25 million on.
        {Versuchsart::Wuerfelpaar, 1, 24, 15, 1},
        {Versuchsart::Wuerfelpaar, 1'000'000, 24, 15, 1},
        {Versuchsart::Wuerfelpaar, 3'200'000, 24, 15, 1},
        {Versuchsart::Wuerfelpaar, 3'300'000, 24, 15, 2},
        {Versuchsart::Wuerfelpaar, 10'000'000, 24, 15, 6},
        {Versuchsart::Wuerfelpaar, 10'000'000, 24, 2, 2},
        // 42 draws a trial.
        {Versuchsart::Wuerfelpaar, 1'000'000, 1000, 15, 1},
        {Versuchsart::Wuerfelpaar, 2'000'000, 1000, 15, 2},
        {Versuchsart::Wuerfelpaar, 1'000'000'000, 1, 15, 15},
        // One die: a draw a throw, up to 6 a trial for its 4 throws.
        {Versuchsart::EinWuerfel, 10'000'000, 4, 15, 1},
        {Versuchsart::EinWuerfel, 100'000'000, 4, 15, 9},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(LohnendeFaeden(fall.art, fall.anzahl, fall.wuerfe, fall.gewuenscht), fall.lohnend) << fall.anzahl;
        std::vector<unsigned> gegeben;
        Rechenfaeden faeden(fall.gewuenscht, [&](Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                                                 int wuerfe, unsigned zahl) {
            gegeben.push_back(zahl);
            return Versuchsstapel(art, anzahl, quelle, wuerfe);
        });
        Zufallsquelle quelle{5};
        faeden.versuchsstapel(fall.art, fall.anzahl, quelle, fall.wuerfe);
        EXPECT_EQ(gegeben, std::vector<unsigned>{fall.lohnend}) << fall.anzahl;
    }
}

TEST(Portionsgroesse, waechstUndSchrumpftNachDerDauer)
{
    using std::chrono::milliseconds;
    Portionsgroesse portion(4, 16, milliseconds(10));
    portion.gemessen(4, milliseconds(5));
    EXPECT_EQ(portion.groesse(), 8);
    portion.gemessen(3, milliseconds(5));  // cut short: says nothing of a whole one
    EXPECT_EQ(portion.groesse(), 8);
    portion.gemessen(8, milliseconds(5));
    portion.gemessen(16, milliseconds(5));
    EXPECT_EQ(portion.groesse(), 16);  // no larger than the largest
    portion.gemessen(16, milliseconds(30));
    EXPECT_EQ(portion.groesse(), 16);  // up to four times as long is fine
    portion.gemessen(16, milliseconds(41));
    EXPECT_EQ(portion.groesse(), 8);
}

}  // namespace
}  // namespace wuerfel
