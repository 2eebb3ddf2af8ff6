// SPDX-License-Identifier: MIT

#include "beobachtung.h"

#include "theorie.h"

namespace wuerfel {

// Sets a series' share of hits beside its number of throws, with the bar around that share, and
// marks the period as used up once the trials reach VersucheJePeriode.
std::optional<Beobachtung> BeobachtungAus(const Anteilsverlauf& reihe)
{
    const Verlaufspunkt stand = reihe.stand();
    if (stand.versuche == 0) return std::nullopt;
    const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
    return Beobachtung{reihe.wuerfe(), anteil, ZweiSigmaBandUm(anteil, reihe.theorie(), stand.versuche),
                       static_cast<double>(stand.versuche) >= VersucheJePeriode(reihe.art(), reihe.wuerfe())};
}

}  // namespace wuerfel
