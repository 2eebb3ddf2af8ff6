// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "nacheinander.h"
#include "sechserbits.h"
#include "sprung.h"
#include "wort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Chunk summaries: what a chunk of words does to a sequence entering it in each of
// its phases (see Phase), so that chunks can be counted apart, on threads or
// when the program is built, and joined afterwards.

namespace wuerfel::stapel {

// Counts the words [von, bis) of the sequence from `zustand` (the state
// before word 0) into `stand`. Here and below `Wuerfe` is a Wurfzahl, or a
// WurfzahlEinesWuerfels for trials of one die (einwuerfel.h), whose kernel
// it then chooses.
template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline void zaehleWoerter(std::uint32_t zustand, std::size_t von, std::size_t bis,
                                                 Folgenstand& stand, const Wuerfe& wuerfe)
{
    std::array<std::uint64_t, woerterJeBlock> block{};
    zustand = SprungUm(64 * von)(zustand);
    for (std::size_t w = von; w < bis;) {
        const std::size_t anzahl = std::min(woerterJeBlock, bis - w);
        sechserbits::erzeuge<ZustaendeJeVektor>(zustand, block.data(), anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) {
            zaehleWort(block[i], stand, wuerfe);
        }
        w += anzahl;
        zustand = sprungUmWoerter(anzahl)(zustand);
    }
}

// Runs entered in every phase, followed through the words from `zustand`
// until they agree (after a few dozen draws) or `hoechstens` words are done.
struct Anlauf {
    std::vector<Folgenstand> staende;  // indexed by the phase entered in
    std::size_t woerter = 0;
    bool vereint = false;
};

template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline Anlauf laufeAn(std::uint32_t zustand, std::size_t hoechstens, const Wuerfe& wuerfe)
{
    Anlauf anlauf;
    for (int phase = 0; phase < 2 * wuerfe.anzahl; ++phase) {
        anlauf.staende.push_back(StandInPhase(phase));
    }
    std::array<std::uint64_t, woerterJeBlock> block{};
    while (anlauf.woerter < hoechstens) {
        const std::size_t anzahl = std::min(woerterJeBlock, hoechstens - anlauf.woerter);
        sechserbits::erzeuge<ZustaendeJeVektor>(zustand, block.data(), anzahl);
        for (std::size_t w = 0; w < anzahl; ++w) {
            for (Folgenstand& stand : anlauf.staende) zaehleWort(block[w], stand, wuerfe);
            ++anlauf.woerter;
            anlauf.vereint = std::all_of(anlauf.staende.begin(), anlauf.staende.end(),
                                         [&](const Folgenstand& s) { return Phase(s) == Phase(anlauf.staende[0]); });
            if (anlauf.vereint) return anlauf;
        }
        zustand = sprungUmWoerter(anzahl)(zustand);
    }
    return anlauf;
}

// What a chunk of words does for each phase it may be entered in: the trials
// ended and hits within it, and the phase it leaves. Runs from different
// phases agree after a few dozen draws, so all of them are followed only
// until then, and one sequence does the rest.
template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline std::vector<Folgenstand>
fasseInEinerFolgeZusammen(std::uint32_t zustand, std::size_t woerter, const Wuerfe& wuerfe)
{
    Anlauf anlauf = laufeAn<ZustaendeJeVektor>(zustand, woerter, wuerfe);
    if (anlauf.vereint) {
        Folgenstand gemeinsam = StandInPhase(Phase(anlauf.staende[0]));
        zaehleWoerter<ZustaendeJeVektor>(zustand, anlauf.woerter, woerter, gemeinsam, wuerfe);
        for (Folgenstand& stand : anlauf.staende) stand = verkette(stand, gemeinsam);
    }
    return anlauf.staende;
}

// A chunk summary with `Folgen` sequences side by side, for chunks large enough:
// the chunk is cut into that many parts, each summarised in the same way,
// and the one sequence of each part goes on in a lane of its own, all at once,
// by `zaehleImTakt(zustaende, woerter, folgen, wuerfe)`: from the states
// before each part's next word, `woerter` words of each into `folgen`. The
// last part takes the words the division left over.
template <int ZustaendeJeVektor, std::size_t Folgen, typename ImTakt, typename Wuerfe>
[[gnu::always_inline]] inline std::vector<Folgenstand>
fasseNebeneinanderZusammen(std::uint32_t zustand, std::size_t woerter, const Wuerfe& wuerfe, ImTakt zaehleImTakt)
{
    const std::size_t teil = woerter / Folgen;
    std::array<std::uint32_t, Folgen> anfang{};
    std::array<Anlauf, Folgen> anlaeufe;
    std::size_t gleichAb = 0;  // the word from which all sequences go on in step
    for (std::size_t v = 0; v < Folgen; ++v) {
        anfang[v] = SprungUm(64 * teil * v)(zustand);
        anlaeufe[v] = laufeAn<ZustaendeJeVektor>(anfang[v], teil, wuerfe);
        if (!anlaeufe[v].vereint) return fasseInEinerFolgeZusammen<ZustaendeJeVektor>(zustand, woerter, wuerfe);
        gleichAb = std::max(gleichAb, anlaeufe[v].woerter);
    }

    std::array<Folgenstand, Folgen> folgen;
    std::array<std::uint32_t, Folgen> zustaende{};
    for (std::size_t v = 0; v < Folgen; ++v) {
        folgen[v] = StandInPhase(Phase(anlaeufe[v].staende[0]));
        zaehleWoerter<ZustaendeJeVektor>(anfang[v], anlaeufe[v].woerter, gleichAb, folgen[v], wuerfe);
        zustaende[v] = SprungUm(64 * gleichAb)(anfang[v]);
    }
    zaehleImTakt(zustaende, teil - gleichAb, folgen, wuerfe);
    zaehleWoerter<ZustaendeJeVektor>(anfang[Folgen - 1], teil, woerter - teil * (Folgen - 1), folgen[Folgen - 1],
                                     wuerfe);

    std::vector<Folgenstand> staende;
    for (int phase = 0; phase < 2 * wuerfe.anzahl; ++phase) {
        Folgenstand stand = StandInPhase(phase);
        for (std::size_t v = 0; v < Folgen; ++v) {
            stand = verkette(stand, verkette(anlaeufe[v].staende[static_cast<std::size_t>(Phase(stand))], folgen[v]));
        }
        staende.push_back(stand);
    }
    return staende;
}

}  // namespace wuerfel::stapel
