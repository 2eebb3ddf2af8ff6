// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"
#include "zufall.h"

#include <cstdint>

namespace wuerfel {

inline constexpr std::uint32_t wertDerSechs = 5;  // a die shows 0 to 5 for the faces one to six

// One throw of the pair. The second die is drawn only when the first shows a
// six, so a throw uses one or two draws; later results depend on that.
inline bool Doppelsechs(Zufallsquelle& quelle)
{
    return Zufall(6, quelle) == wertDerSechs && Zufall(6, quelle) == wertDerSechs;
}

// One trial: up to `wuerfe` throws (the window's 24 unless said otherwise),
// stopping at the first double six. Returns 1 for a hit and 0 for a miss, to
// be added to the hit count.
inline int Versuch(Zufallsquelle& quelle, int wuerfe = wuerfeProVersuch)
{
    for (int uebrig = wuerfe; uebrig != 0; --uebrig) {
        if (Doppelsechs(quelle)) {
            return 1;
        }
    }
    return 0;
}

// One trial of one die: up to `wuerfe` throws, each one draw, stopping at the
// first six; the throws left are not made. Returns 1 for a hit, 0 for a miss.
inline int VersuchEinesWuerfels(Zufallsquelle& quelle, int wuerfe = wuerfeEinesWuerfels)
{
    for (int uebrig = wuerfe; uebrig != 0; --uebrig) {
        if (Zufall(6, quelle) == wertDerSechs) {
            return 1;
        }
    }
    return 0;
}

// One trial of either kind.
inline int Versuch(Versuchsart art, Zufallsquelle& quelle, int wuerfe)
{
    return art == Versuchsart::EinWuerfel ? VersuchEinesWuerfels(quelle, wuerfe) : Versuch(quelle, wuerfe);
}

}  // namespace wuerfel
