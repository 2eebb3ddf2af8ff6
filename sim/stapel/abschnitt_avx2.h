// SPDX-License-Identifier: MIT

#pragma once

#include "abschnitt.h"
#include "avx2.h"
#include "sechserbits_avx2.h"
#include "wort_avx2.h"

// The chunk summary of abschnitt.h with the eight-sequence kernel of wort_avx2.h.
// Held against following the draws one by one by AbschnittTest in
// tests/versuchsstapel_test.cpp, which forces each instruction set.

namespace wuerfel::stapel {

inline constexpr std::size_t achtFolgenAb = 8192;  // words; the eighths' starts cost a few hundred

// Eight sequences in step: blocks of their half words made one lane after
// another, then counted eight at once.
WUERFEL_MIT_AVX2 inline void zaehleAchtImTaktAvx2(const std::array<std::uint32_t, folgenAvx2>& anfang,
                                                  std::size_t woerter, std::array<Folgenstand, folgenAvx2>& folgen,
                                                  const Wurfzahl& wuerfe)
{
    AchtFolgen imTakt;
    for (std::size_t v = 0; v < folgenAvx2; ++v) {
        imTakt.zweiterWuerfel[v] = folgen[v].zweiterWuerfel ? 1 : 0;
        imTakt.wuerfeOhneDoppelsechs[v] = static_cast<std::uint32_t>(folgen[v].wuerfeOhneDoppelsechs);
        imTakt.versuche[v] = folgen[v].versuche;
        imTakt.treffer[v] = folgen[v].treffer;
    }
    std::array<std::uint32_t, folgenAvx2> zustaende = anfang;
    std::array<std::uint32_t, folgenAvx2 * 2 * woerterJeBlock> block{};
    for (std::size_t w = 0; w < woerter;) {
        const std::size_t anzahl = std::min(woerterJeBlock, woerter - w);
        erzeugeHalbwoerterNebeneinander<8>(zustaende, block.data(), anzahl);
        zaehleAchtFolgenAvx2(block.data(), 2 * anzahl, imTakt, wuerfe);
        w += anzahl;
    }
    for (std::size_t v = 0; v < folgenAvx2; ++v) {
        folgen[v] = {imTakt.zweiterWuerfel[v] != 0, static_cast<int>(imTakt.wuerfeOhneDoppelsechs[v]),
                     imTakt.versuche[v], imTakt.treffer[v]};
    }
}

// A chunk summary with AVX2, the chunk in eighths.
WUERFEL_MIT_AVX2 inline std::vector<Folgenstand>
fasseInAchtFolgenZusammenAvx2(std::uint32_t zustand, std::size_t woerter, const Wurfzahl& wuerfe)
{
    return fasseNebeneinanderZusammen<8, folgenAvx2>(zustand, woerter, wuerfe, &zaehleAchtImTaktAvx2);
}

}  // namespace wuerfel::stapel
