// SPDX-License-Identifier: MIT

#pragma once

#include "avx512.h"
#include "einwuerfel_avx512.h"
#include "sechserbits_avx512.h"
#include "strecke.h"
#include "wort_avx512.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Sixteen stretches at once, one in each lane of the AVX-512 kernel
// (wort_avx512.h, or einwuerfel_avx512.h for one die's trials), as
// strecke_avx2.h counts eight. Held against the trials run one by one by the
// runs' tables in tests/versuchsstapel_test.cpp and tests/einwuerfel_test.cpp,
// which force each instruction set.

namespace wuerfel::stapel {

template <Bitzaehlung Zaehlung, typename Wuerfe>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnStreckenAvx512(Strecke* strecken, const Wuerfe& wuerfe)
{
    constexpr std::size_t spuren = folgenAvx512;
    std::size_t imTakt = strecken[0].ziehungen / 64;
    for (std::size_t l = 1; l < spuren; ++l) imTakt = std::min<std::size_t>(imTakt, strecken[l].ziehungen / 64);
    imTakt -= imTakt % woerterJeMarke;

    std::array<Folgenstand, spuren> folgen{};
    std::array<std::uint32_t, spuren> zustaende{};
    for (std::size_t l = 0; l < spuren; ++l) {
        strecken[l].marken.assign(1, Folgenstand{});
        zustaende[l] = strecken[l].zustand;
    }
    std::array<std::uint32_t, spuren * 2 * woerterJeBlock> block{};
    for (std::size_t w = 0; w < imTakt;) {
        const std::size_t anzahl = std::min(woerterJeBlock, imTakt - w);
        erzeugeHalbwoerterNebeneinander<16>(zustaende, block.data(), anzahl);
        for (std::size_t marke = 0; marke < anzahl; marke += woerterJeMarke) {
            zaehleSechzehnFolgenAvx512<Zaehlung>(block.data() + spuren * 2 * marke, 2 * woerterJeMarke, folgen, wuerfe);
            for (std::size_t l = 0; l < spuren; ++l) strecken[l].marken.push_back(folgen[l]);
        }
        w += anzahl;
    }
    for (std::size_t l = 0; l < spuren; ++l) zaehleStreckeAb<16>(strecken[l], imTakt, folgen[l], wuerfe);
}

}  // namespace wuerfel::stapel
