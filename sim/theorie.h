// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace wuerfel {

// The chance of a hit, at least one double six in `wuerfe` throws:
// 1 − (35/36)^wuerfe (for 24 throws 0.491404).
double Trefferwahrscheinlichkeit(int wuerfe);

// How many standard errors the observed share of hits lies from the chance p:
// (treffer/anzahl − p) / √(p(1 − p)/anzahl).
double Abweichung(std::int64_t treffer, std::int64_t anzahl, double p);

}  // namespace wuerfel
