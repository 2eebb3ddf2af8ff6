// SPDX-License-Identifier: MIT

#pragma once

#include "abschnitt.h"
#include "avx512.h"
#include "sechserbits_avx512.h"
#include "wort_avx512.h"

// The chunk summary of abschnitt.h with the sixteen-sequence kernel of
// wort_avx512.h, its draws made as they are counted. Held
// against following the draws one by one by AbschnittTest in
// tests/versuchsstapel_test.cpp, which forces each instruction set.

namespace wuerfel::stapel {

inline constexpr std::size_t sechzehnFolgenAb = 16384;  // words; the sixteenths' starts cost a few hundred

// Sixteen sequences in step, their draws made and counted half a word at a time.
template <Versuchslaenge Laenge, Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline void
zaehleSechzehnImTaktAvx512(const std::array<std::uint32_t, folgenAvx512>& anfang, std::size_t woerter,
                           std::array<Folgenstand, folgenAvx512>& folgen, const Wurfzahl& wuerfe)
{
    typename sechserbits::SechzehnFolgen<Zaehlung>::Ring ring;
    sechserbits::SechzehnFolgen<Zaehlung> ziehungen(anfang, ring);
    Sechzehnfolgenzaehler<Laenge, Zaehlung> imTakt(folgen, wuerfe);
    for (std::size_t w = 0; w < woerter;) {
        const std::size_t bis = std::min(woerter, w + Sechzehnfolgenzaehler<Laenge, Zaehlung>::schritteJeAblage / 2);
        for (; w < bis; ++w) {
            imTakt.zaehle(ziehungen.naechstesHalbwort());
            imTakt.zaehle(ziehungen.naechstesHalbwort());
        }
        imTakt.legeAb(folgen);
    }
}

// A chunk summary with AVX-512, the chunk in sixteenths.
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 inline std::vector<Folgenstand>
fasseInSechzehnFolgenZusammenAvx512(std::uint32_t zustand, std::size_t woerter, const Wurfzahl& wuerfe)
{
    switch (LaengeDerVersuche(wuerfe)) {
    case Versuchslaenge::kurz:
        return fasseNebeneinanderZusammen<16, folgenAvx512>(
            zustand, woerter, wuerfe, &zaehleSechzehnImTaktAvx512<Versuchslaenge::kurz, Zaehlung>);
    case Versuchslaenge::mittel:
        return fasseNebeneinanderZusammen<16, folgenAvx512>(
            zustand, woerter, wuerfe, &zaehleSechzehnImTaktAvx512<Versuchslaenge::mittel, Zaehlung>);
    case Versuchslaenge::lang: break;
    }
    return fasseNebeneinanderZusammen<16, folgenAvx512>(zustand, woerter, wuerfe,
                                                        &zaehleSechzehnImTaktAvx512<Versuchslaenge::lang, Zaehlung>);
}

}  // namespace wuerfel::stapel
