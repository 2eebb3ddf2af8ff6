// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "nacheinander.h"
#include "sechserbits.h"
#include "sprung.h"
#include "versuch.h"
#include "wort.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Stretches: the draws cut where every sequence, whatever it did before, stands
// between two trials. Each stretch is counted on its own from its start, so
// that stretches can be counted side by side without knowing how many trials
// came before them; waymarks inside it let the trial with a given number be
// found again later, a few words from the nearest one (laufgrenzen.cpp).

namespace wuerfel::stapel {

// The draw after one without a six is a first die in every sequence, so from there
// on all sequences pair the draws into throws alike, and the first double six then
// ends whatever trial is under way, a hit. Returns the draws from `zustand` up
// to and including that double six's second die: a few dozen as a rule.
inline std::uint64_t ZiehungenBisZurGemeinsamenGrenze(std::uint32_t zustand)
{
    Zufallsquelle quelle{zustand};
    std::uint64_t ziehungen = 1;
    while (Zufall(6, quelle) == wertDerSechs) ++ziehungen;
    for (;;) {
        ziehungen += 2;
        if (Zufall(6, quelle) != wertDerSechs) {
            --ziehungen;  // a throw of one die
        } else if (Zufall(6, quelle) == wertDerSechs) {
            return ziehungen;
        }
    }
}

// Words between two waymarks: a trial is found again from the waymark before
// it with at most that many words made and counted again.
inline constexpr std::size_t woerterJeMarke = 8;
static_assert(woerterJeBlock % woerterJeMarke == 0);

// The draws from one common boundary to the next, and the sequence through them,
// entered between two trials.
struct Strecke {
    std::uint32_t zustand = 0;  // before its first draw
    std::uint64_t ziehungen = 0;
    Folgenstand summe;  // its trials and hits; it ends between two trials
    // The sequence after every woerterJeMarke words: marken[i] after 64 × woerterJeMarke × i draws.
    std::vector<Folgenstand> marken;
};

// Counts a stretch from word `ab` on (a multiple of woerterJeMarke, the
// waymarks up to it set), where the sequence stands at `stand`: whole words with the
// word kernel, then the draws of a last part word trial by trial, up to the
// trial the stretch ends with.
template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline void zaehleStreckeAb(Strecke& strecke, std::size_t ab, Folgenstand stand,
                                                   const Wuerfe& wuerfe)
{
    const std::size_t woerter = strecke.ziehungen / 64;
    std::uint32_t zustand = SprungUm(64 * ab)(strecke.zustand);
    std::array<std::uint64_t, woerterJeBlock> block{};
    for (std::size_t w = ab; w < woerter;) {
        const std::size_t anzahl = std::min(woerterJeBlock, woerter - w);
        sechserbits::erzeuge<ZustaendeJeVektor>(zustand, block.data(), anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) {
            zaehleWort(block[i], stand, wuerfe);
            if ((w + i + 1) % woerterJeMarke == 0) strecke.marken.push_back(stand);
        }
        w += anzahl;
        zustand = sprungUmWoerter(anzahl)(zustand);
    }
    const auto rest = static_cast<int>(strecke.ziehungen % 64);
    if (rest != 0) {
        std::uint64_t wort = 0;
        sechserbits::erzeuge<ZustaendeJeVektor>(zustand, &wort, 1);
        for (int letzte = -1; letzte < rest - 1;) {
            letzte += 1 + beendeImWort(wort >> (letzte + 1), stand, 1, wuerfe);
        }
    }
    strecke.summe = stand;
}

// Counts stretches one at a time.
template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline void zaehleStreckenEinzeln(Strecke* strecken, std::size_t anzahl, const Wuerfe& wuerfe)
{
    for (std::size_t s = 0; s < anzahl; ++s) {
        strecken[s].marken.assign(1, Folgenstand{});
        zaehleStreckeAb<ZustaendeJeVektor>(strecken[s], 0, Folgenstand{}, wuerfe);
    }
}

}  // namespace wuerfel::stapel
