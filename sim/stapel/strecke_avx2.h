// SPDX-License-Identifier: MIT

#pragma once

#include "avx2.h"
#include "sechserbits_avx2.h"
#include "strecke.h"
#include "wort_avx2.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Eight stretches at once, one in each lane of the AVX2 kernel (wort_avx2.h).
// Held against the trials run one by one by the runs' tables in
// tests/versuchsstapel_test.cpp, which force each instruction set.

namespace wuerfel::stapel {

// The lanes go in step as far as the shortest stretch reaches in whole
// waymarks, each lane's sequence put aside at every waymark; each stretch's rest
// (a few words, as stretches differ by the few dozen draws to their common
// boundaries) is counted alone.
WUERFEL_MIT_AVX2 inline void zaehleAchtStreckenAvx2(Strecke* strecken, const Wurfzahl& wuerfe)
{
    constexpr std::size_t spuren = folgenAvx2;
    std::size_t imTakt = strecken[0].ziehungen / 64;
    for (std::size_t l = 1; l < spuren; ++l) imTakt = std::min<std::size_t>(imTakt, strecken[l].ziehungen / 64);
    imTakt -= imTakt % woerterJeMarke;

    AchtFolgen folgen;
    std::array<std::uint32_t, spuren> zustaende{};
    for (std::size_t l = 0; l < spuren; ++l) {
        strecken[l].marken.assign(1, Folgenstand{});
        zustaende[l] = strecken[l].zustand;
    }
    const auto standDerSpur = [&](std::size_t l) {
        return Folgenstand{folgen.zweiterWuerfel[l] != 0, static_cast<int>(folgen.wuerfeOhneDoppelsechs[l]),
                           folgen.versuche[l], folgen.treffer[l]};
    };
    std::array<std::uint32_t, spuren * 2 * woerterJeBlock> block{};
    for (std::size_t w = 0; w < imTakt;) {
        const std::size_t anzahl = std::min(woerterJeBlock, imTakt - w);
        erzeugeHalbwoerterNebeneinander<8>(zustaende, block.data(), anzahl);
        for (std::size_t marke = 0; marke < anzahl; marke += woerterJeMarke) {
            zaehleAchtFolgenAvx2(block.data() + spuren * 2 * marke, 2 * woerterJeMarke, folgen, wuerfe);
            for (std::size_t l = 0; l < spuren; ++l) strecken[l].marken.push_back(standDerSpur(l));
        }
        w += anzahl;
    }
    for (std::size_t l = 0; l < spuren; ++l) zaehleStreckeAb<8>(strecken[l], imTakt, standDerSpur(l), wuerfe);
}

}  // namespace wuerfel::stapel
