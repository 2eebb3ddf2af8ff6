// SPDX-License-Identifier: MIT

#pragma once

#include "abschnitt.h"
#include "avx2.h"
#include "wort_avx2.h"

// Mirrors fasseInEinemLaufZusammen (abschnitt.h) with the eight-run kernel of
// wort_avx2.h. Both are held against following the draws one by one by
// AbschnittTest in tests/versuchsstapel_test.cpp, which forces each
// instruction set.

namespace wuerfel::stapel {

// A chunk summary with AVX2, for chunks large enough: the chunk is cut into
// eighths, each summarised in the same way, and the one run of each eighth
// goes on in a lane of its own, eight at once, half a word a step.
inline constexpr std::size_t achtLaeufeAb = 8192;  // words; the eighths' starts cost a few hundred

WUERFEL_MIT_AVX2 inline std::vector<Laufstand>
fasseInAchtLaeufenZusammenAvx2(std::uint32_t zustand, std::size_t woerter, const Wurfzahl& wuerfe)
{
    constexpr std::size_t laeufeJeVektor = laeufeAvx2;
    const std::size_t achtel = woerter / laeufeJeVektor;
    std::array<std::uint32_t, laeufeJeVektor> anfang{};
    std::array<Anlauf, laeufeJeVektor> anlaeufe;
    std::size_t gleichAb = 0;  // the word from which all runs go on in step
    for (std::size_t v = 0; v < laeufeJeVektor; ++v) {
        anfang[v] = SprungUm(64 * achtel * v)(zustand);
        anlaeufe[v] = laufeAn<8>(anfang[v], achtel, wuerfe);
        if (!anlaeufe[v].vereint) return fasseInEinemLaufZusammen<8>(zustand, woerter, wuerfe);
        gleichAb = std::max(gleichAb, anlaeufe[v].woerter);
    }

    std::array<Laufstand, laeufeJeVektor> laeufe;
    AchtLaeufe imTakt;
    for (std::size_t v = 0; v < laeufeJeVektor; ++v) {
        laeufe[v] = StandInPhase(Phase(anlaeufe[v].staende[0]));
        zaehleWoerter<8>(anfang[v], anlaeufe[v].woerter, gleichAb, laeufe[v], wuerfe);
        imTakt.zweiterWuerfel[v] = laeufe[v].zweiterWuerfel ? 1 : 0;
        imTakt.wuerfeOhneDoppelsechs[v] = static_cast<std::uint32_t>(laeufe[v].wuerfeOhneDoppelsechs);
        imTakt.versuche[v] = laeufe[v].versuche;
        imTakt.treffer[v] = laeufe[v].treffer;
    }
    std::array<std::uint32_t, laeufeJeVektor> zustaende{};
    for (std::size_t v = 0; v < laeufeJeVektor; ++v) zustaende[v] = SprungUm(64 * gleichAb)(anfang[v]);
    // Half word h of word w of lane v at 8(2w + h) + v.
    std::array<std::uint32_t, laeufeJeVektor * 2 * woerterJeBlock> block{};
    for (std::size_t w = gleichAb; w < achtel;) {
        const std::size_t anzahl = std::min(woerterJeBlock, achtel - w);
        for (std::size_t v = 0; v < laeufeJeVektor; ++v) {
            sechserbits::erzeugeHalbwoerter<8>(zustaende[v], block.data() + v, anzahl, laeufeJeVektor);
            zustaende[v] = sprungUmWoerter(anzahl)(zustaende[v]);
        }
        zaehleAchtLaeufeAvx2(block.data(), 2 * anzahl, imTakt, wuerfe);
        w += anzahl;
    }
    for (std::size_t v = 0; v < laeufeJeVektor; ++v) {
        laeufe[v] = {imTakt.zweiterWuerfel[v] != 0, static_cast<int>(imTakt.wuerfeOhneDoppelsechs[v]),
                     imTakt.versuche[v], imTakt.treffer[v]};
    }
    // The last eighth takes the words the division left over.
    zaehleWoerter<8>(anfang[laeufeJeVektor - 1], achtel, woerter - achtel * (laeufeJeVektor - 1),
                     laeufe[laeufeJeVektor - 1], wuerfe);

    std::vector<Laufstand> staende;
    for (int phase = 0; phase < 2 * wuerfe.anzahl; ++phase) {
        Laufstand stand = StandInPhase(phase);
        for (std::size_t v = 0; v < laeufeJeVektor; ++v) {
            stand = verkette(stand, verkette(anlaeufe[v].staende[static_cast<std::size_t>(Phase(stand))], laeufe[v]));
        }
        staende.push_back(stand);
    }
    return staende;
}

}  // namespace wuerfel::stapel
