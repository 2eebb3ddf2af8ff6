// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <optional>

namespace wuerfel {

// What a series has shown so far, as a point beside the theory curve: its
// share of hits at its number of throws, with a bar of ± 2 standard errors
// of the theory around it (within 0 and 1). The curve passes through the bar
// in about 95 series out of 100. Once the series has used the generator's
// whole period its draws come round again, and the bar says nothing more
// about the dice.
struct Beobachtung {
    int wuerfe;
    double anteil;
    Band balken;
    bool periodeVerbraucht = false;
};

// Nothing before the series' first trial.
std::optional<Beobachtung> BeobachtungAus(const Anteilsverlauf& reihe);

}  // namespace wuerfel
