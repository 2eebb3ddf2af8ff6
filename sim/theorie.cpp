// SPDX-License-Identifier: MIT

#include "theorie.h"

#include <cmath>
#include <cstdio>

namespace wuerfel {

double Trefferwahrscheinlichkeit(int wuerfe)
{
    return 1.0 - std::pow(35.0 / 36.0, wuerfe);
}

double Abweichung(std::int64_t treffer, std::int64_t anzahl, double p)
{
    const auto n = static_cast<double>(anzahl);
    return (static_cast<double>(treffer) / n - p) / std::sqrt(p * (1.0 - p) / n);
}

std::string Dezimaltext(double wert, int nachkommastellen, std::string_view dezimaltrenner)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkommastellen, wert);
    std::string text = puffer;
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);  // no "-0,00"
    }
    const auto punkt = text.find('.');
    if (punkt != std::string::npos) {
        text.replace(punkt, 1, dezimaltrenner);
    }
    return text;
}

}  // namespace wuerfel
