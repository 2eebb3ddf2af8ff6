// SPDX-License-Identifier: MIT

#include "theorie.h"

#include <cmath>

namespace wuerfel {

double Trefferwahrscheinlichkeit(int wuerfe)
{
    return 1.0 - std::pow(35.0 / 36.0, wuerfe);
}

double ZiehungenJeVersuch(int wuerfe)
{
    return 7.0 / 6.0 * 36.0 * Trefferwahrscheinlichkeit(wuerfe);
}

double VersucheJePeriode(int wuerfe)
{
    return 4294967296.0 / ZiehungenJeVersuch(wuerfe);
}

double Standardfehler(double p, std::int64_t anzahl)
{
    return std::sqrt(p * (1.0 - p) / static_cast<double>(anzahl));
}

double Abweichung(std::int64_t treffer, std::int64_t anzahl, double p)
{
    return (static_cast<double>(treffer) / static_cast<double>(anzahl) - p) / Standardfehler(p, anzahl);
}

}  // namespace wuerfel
