// SPDX-License-Identifier: MIT

#include "einzelversuch.h"

#include "versuch.h"

namespace wuerfel {

namespace {

// Plays one trial and keeps its throws, for the pair or for one die, until the hit comes or the
// throws run out. Both kinds draw their faces through Augen from the caller's source, so the
// number and order of those draws decide what the source yields next. Wurftext then turns the kept
// throws into a line.
std::uint8_t Augen(Zufallsquelle& quelle)
{
    return static_cast<std::uint8_t>(Zufall(6, quelle) + 1);
}

constexpr std::uint8_t sechs = wertDerSechs + 1;

}  // namespace

Einzelversuch VersuchMitWuerfen(Zufallsquelle& quelle, int wuerfe)
{
    // The same draws in the same order as Doppelsechs and Versuch make them.
    Einzelversuch versuch;
    versuch.wuerfe.reserve(static_cast<std::size_t>(wuerfe));
    for (int uebrig = wuerfe; uebrig != 0 && !versuch.treffer; --uebrig) {
        Wurf wurf;
        wurf.erster = Augen(quelle);
        // Drawing the second die regardless would shift every later draw; left at 0, it cannot
        // count as a six.
        if (wurf.erster == sechs) wurf.zweiter = Augen(quelle);
        versuch.wuerfe.push_back(wurf);
        versuch.treffer = wurf.zweiter == sechs;
    }
    return versuch;
}

Einzelversuch VersuchMitWuerfen(Versuchsart art, Zufallsquelle& quelle, int wuerfe)
{
    if (art == Versuchsart::Wuerfelpaar) return VersuchMitWuerfen(quelle, wuerfe);
    Einzelversuch versuch;
    versuch.wuerfe.reserve(static_cast<std::size_t>(wuerfe));
    for (int uebrig = wuerfe; uebrig != 0 && !versuch.treffer; --uebrig) {
        versuch.wuerfe.push_back({Augen(quelle), 0});
        versuch.treffer = versuch.wuerfe.back().erster == sechs;
    }
    return versuch;
}

std::string Wurftext(const Einzelversuch& versuch)
{
    std::string text;
    for (const Wurf& wurf : versuch.wuerfe) {
        if (!text.empty()) text += ' ';
        // A face is a single digit, so adding it to '0' gives its character.
        text += static_cast<char>('0' + wurf.erster);
        if (wurf.zweiter != 0) {
            text += '-';
            text += static_cast<char>('0' + wurf.zweiter);
        }
    }
    return text;
}

}  // namespace wuerfel
