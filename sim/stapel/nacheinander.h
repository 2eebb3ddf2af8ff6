// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "sechserbits.h"
#include "sprung.h"
#include "wort.h"
#include "zufall.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The sequential batch: trials counted word by word (wort.h) over blocks of
// draws made as bits (sechserbits.h). The trial that completes the batch is
// found draw by draw within its word, and the source is then jumped to just
// after that trial's last draw, as if the trials had been run one by one.

namespace wuerfel::stapel {

// Below this the plain loop is faster than setting up a block of bits
// (measured: about even at 3 trials, the batch twice as fast at 8).
inline constexpr std::int64_t stapelAb = 4;
// Words of draws made in one go: enough that setting up the lanes (64 jumps)
// costs little per word, few enough (2048 draws, about 100 trials) that the
// block stays in the L1 cache and a small batch makes few draws it never uses.
inline constexpr std::size_t woerterJeBlock = 32;
inline constexpr std::int64_t versucheJeWort = 3;  // 64 draws, about 21 a trial

// The jumps past up to a block's words and past the draws of a part word,
// worked out when the program is built rather than at every block or trial.
template <std::size_t Anzahl, std::uint64_t Schritt>
inline constexpr std::array<Sprung, Anzahl + 1> sprungtafel = [] {
    std::array<Sprung, Anzahl + 1> tafel{};
    for (std::size_t i = 1; i <= Anzahl; ++i) tafel[i] = tafel[i - 1].dann(SprungUm(Schritt));
    return tafel;
}();
inline Sprung sprungUmWoerter(std::size_t woerter)
{
    return woerter <= woerterJeBlock ? sprungtafel<woerterJeBlock, 64>[woerter] : SprungUm(64 * woerter);
}

// The next `anzahl` words of each of Spuren sequences as half words side by
// side, for the kernels that count one sequence a lane: half word h of word w of
// sequence l goes to halbwoerter[Spuren(2w + h) + l]. Each state moves on past its words.
template <int ZustaendeJeVektor, std::size_t Spuren>
[[gnu::always_inline]] inline void erzeugeHalbwoerterNebeneinander(std::array<std::uint32_t, Spuren>& zustaende,
                                                                   std::uint32_t* halbwoerter, std::size_t anzahl)
{
    for (std::size_t l = 0; l < Spuren; ++l) {
        sechserbits::erzeugeHalbwoerter<ZustaendeJeVektor>(zustaende[l], halbwoerter + l, anzahl, Spuren);
        zustaende[l] = sprungUmWoerter(anzahl)(zustaende[l]);
    }
}

// Runs trials until `anzahl` have ended, from `stand` (a sequence under way, the
// next draw made from `quelle`), and returns the hits; `quelle` is left just
// after the last trial's last draw.
template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline std::int64_t setzeFort(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand,
                                                     const Wuerfe& wuerfe)
{
    std::array<std::uint64_t, woerterJeBlock> block{};
    std::uint32_t zustand = quelle.zustand;  // before the block's first draw
    for (;;) {
        const auto woerter = static_cast<std::size_t>(
            std::clamp<std::int64_t>((anzahl - stand.versuche) / versucheJeWort + 1, 1, woerterJeBlock));
        sechserbits::erzeuge<ZustaendeJeVektor>(zustand, block.data(), woerter);
        for (std::size_t w = 0; w < woerter; ++w) {
            Folgenstand danach = stand;
            zaehleWort(block[w], danach, wuerfe);
            if (danach.versuche >= anzahl) {
                const int letzte = beendeImWort(block[w], stand, anzahl - stand.versuche, wuerfe);
                quelle.zustand = sprungtafel<64, 1>[static_cast<std::size_t>(letzte) + 1](sprungUmWoerter(w)(zustand));
                return stand.treffer;
            }
            stand = danach;
        }
        zustand = sprungUmWoerter(woerter)(zustand);
    }
}

}  // namespace wuerfel::stapel
