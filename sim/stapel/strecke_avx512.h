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

// The lanes go in step as far as the shortest stretch reaches in whole
// waymarks, their draws made as the chunk summary makes them
// (abschnitt_avx512.h), one counter for the whole way: it keeps its tables
// and its sequences in registers and only puts them aside at each waymark.
// `Zaehler`: the kernel's counter for the kind of trial and K's length.
template <typename Zaehler, Bitzaehlung Zaehlung, typename Wuerfe>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnStreckenImTaktAvx512(Strecke* strecken, std::size_t imTakt,
                                                                  std::array<Folgenstand, folgenAvx512>& folgen,
                                                                  const Wuerfe& wuerfe)
{
    std::array<std::uint32_t, folgenAvx512> zustaende{};
    for (std::size_t l = 0; l < folgenAvx512; ++l) zustaende[l] = strecken[l].zustand;
    typename sechserbits::SechzehnFolgen<Zaehlung>::Ring ring;
    sechserbits::SechzehnFolgen<Zaehlung> ziehungen(zustaende, ring);
    Zaehler zaehler(folgen, wuerfe);
    for (std::size_t w = 0; w < imTakt; w += woerterJeMarke) {
        for (std::size_t i = 0; i < 2 * woerterJeMarke; ++i) zaehler.zaehle(ziehungen.naechstesHalbwort());
        zaehler.legeAb(folgen);
        for (std::size_t l = 0; l < folgenAvx512; ++l) strecken[l].marken.push_back(folgen[l]);
    }
}

// The counter for K's length: a pair's trials, …
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void zaehleImTaktNachLaenge(Strecke* strecken, std::size_t imTakt,
                                                      std::array<Folgenstand, folgenAvx512>& folgen,
                                                      const Wurfzahl& wuerfe)
{
    switch (LaengeDerVersuche(wuerfe)) {
    case Versuchslaenge::kurz:
        return zaehleSechzehnStreckenImTaktAvx512<Sechzehnfolgenzaehler<Versuchslaenge::kurz, Zaehlung>, Zaehlung>(
            strecken, imTakt, folgen, wuerfe);
    case Versuchslaenge::mittel:
        return zaehleSechzehnStreckenImTaktAvx512<Sechzehnfolgenzaehler<Versuchslaenge::mittel, Zaehlung>, Zaehlung>(
            strecken, imTakt, folgen, wuerfe);
    case Versuchslaenge::lang: break;
    }
    zaehleSechzehnStreckenImTaktAvx512<Sechzehnfolgenzaehler<Versuchslaenge::lang, Zaehlung>, Zaehlung>(
        strecken, imTakt, folgen, wuerfe);
}

// … and one die's.
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void zaehleImTaktNachLaenge(Strecke* strecken, std::size_t imTakt,
                                                      std::array<Folgenstand, folgenAvx512>& folgen,
                                                      const WurfzahlEinesWuerfels& wuerfe)
{
    switch (LaengeDerWuerfe(wuerfe)) {
    case LaengeEinesWuerfels::kurz:
        return zaehleSechzehnStreckenImTaktAvx512<
            SechzehnfolgenzaehlerEinesWuerfels<LaengeEinesWuerfels::kurz, Zaehlung>, Zaehlung>(strecken, imTakt, folgen,
                                                                                               wuerfe);
    case LaengeEinesWuerfels::mittel:
        return zaehleSechzehnStreckenImTaktAvx512<
            SechzehnfolgenzaehlerEinesWuerfels<LaengeEinesWuerfels::mittel, Zaehlung>, Zaehlung>(strecken, imTakt,
                                                                                                 folgen, wuerfe);
    case LaengeEinesWuerfels::lang: break;
    }
    zaehleSechzehnStreckenImTaktAvx512<SechzehnfolgenzaehlerEinesWuerfels<LaengeEinesWuerfels::lang, Zaehlung>,
                                       Zaehlung>(strecken, imTakt, folgen, wuerfe);
}

template <Bitzaehlung Zaehlung, typename Wuerfe>
WUERFEL_MIT_AVX512 inline void zaehleSechzehnStreckenAvx512(Strecke* strecken, const Wuerfe& wuerfe)
{
    constexpr std::size_t spuren = folgenAvx512;
    std::size_t imTakt = strecken[0].ziehungen / 64;
    for (std::size_t l = 1; l < spuren; ++l) imTakt = std::min<std::size_t>(imTakt, strecken[l].ziehungen / 64);
    imTakt -= imTakt % woerterJeMarke;

    std::array<Folgenstand, spuren> folgen{};
    for (std::size_t l = 0; l < spuren; ++l) {
        strecken[l].marken.assign(1, Folgenstand{});
        strecken[l].marken.reserve(strecken[l].ziehungen / (64 * woerterJeMarke) + 1);
    }
    zaehleImTaktNachLaenge<Zaehlung>(strecken, imTakt, folgen, wuerfe);
    for (std::size_t l = 0; l < spuren; ++l) zaehleStreckeAb<16>(strecken[l], imTakt, folgen[l], wuerfe);
}

}  // namespace wuerfel::stapel
