// SPDX-License-Identifier: MIT

#include "beobachtung.h"

#include "theorie.h"

#include <algorithm>

namespace wuerfel {

std::optional<Beobachtung> BeobachtungAus(const Anteilsverlauf& reihe)
{
    const Verlaufspunkt stand = reihe.stand();
    if (stand.versuche == 0) return std::nullopt;
    const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
    const double fehler = 2.0 * Standardfehler(reihe.theorie(), stand.versuche);
    return Beobachtung{reihe.wuerfe(),
                       anteil,
                       {std::max(0.0, anteil - fehler), std::min(1.0, anteil + fehler)},
                       static_cast<double>(stand.versuche) >= VersucheJePeriode(reihe.wuerfe())};
}

}  // namespace wuerfel
