// SPDX-License-Identifier: MIT

#include "theorie.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wuerfel {

// Works out the theory that simulated shares are measured against, as pure functions without
// shared state. The chance of a hit feeds the mean draws per trial, which in turn give the trials
// per generator period, and the search for the fewest favourable throws. Overloads without a kind
// forward to the pair of dice.
double Trefferwahrscheinlichkeit(Versuchsart art, int wuerfe)
{
    return 1.0 - std::pow(art == Versuchsart::EinWuerfel ? 5.0 / 6.0 : 35.0 / 36.0, wuerfe);
}

double Trefferwahrscheinlichkeit(int wuerfe)
{
    return Trefferwahrscheinlichkeit(Versuchsart::Wuerfelpaar, wuerfe);
}

double ZiehungenJeVersuch(Versuchsart art, int wuerfe)
{
    // The expected throws are 1/q · P(hit) for a throw's chance q of a hit.
    if (art == Versuchsart::EinWuerfel) return 6.0 * Trefferwahrscheinlichkeit(art, wuerfe);
    return 7.0 / 6.0 * 36.0 * Trefferwahrscheinlichkeit(art, wuerfe);
}

double ZiehungenJeVersuch(int wuerfe)
{
    return ZiehungenJeVersuch(Versuchsart::Wuerfelpaar, wuerfe);
}

double VersucheJePeriode(Versuchsart art, int wuerfe)
{
    return 4294967296.0 / ZiehungenJeVersuch(art, wuerfe);
}

double VersucheJePeriode(int wuerfe)
{
    return VersucheJePeriode(Versuchsart::Wuerfelpaar, wuerfe);
}

double Standardfehler(double p, std::int64_t anzahl)
{
    return std::sqrt(p * (1.0 - p) / static_cast<double>(anzahl));
}

int KleinsteGuenstigeWuerfezahl(Versuchsart art)
{
    // The chance rises with each throw towards 1, so the search ends: one die gives 0.4213 at 3
    // throws and 0.5177 at 4, hence 4.
    int wuerfe = 1;
    while (Trefferwahrscheinlichkeit(art, wuerfe) < 0.5) ++wuerfe;
    return wuerfe;
}

int KleinsteGuenstigeWuerfezahl()
{
    return KleinsteGuenstigeWuerfezahl(Versuchsart::Wuerfelpaar);
}

std::vector<double> Binomialverteilung(std::int64_t anzahl, double p)
{
    const auto n = static_cast<std::size_t>(anzahl);
    std::vector<double> verteilung(n + 1, 0.0);
    // Certain outcomes go first: p = 1 would divide by zero in the odds, p = 0 in the downward
    // pass.
    if (p <= 0.0 || p >= 1.0) {
        verteilung[p <= 0.0 ? 0 : n] = 1.0;
        return verteilung;
    }
    // From the most likely count outwards by the ratio of neighbours,
    // P(k + 1) / P(k) = (n − k) / (k + 1) · p / (1 − p): no factorials, no
    // overflow; the tails fade to 0. Then scaled to sum 1.
    const double chance = p / (1.0 - p);
    // For n = 10 and p = 0.5 this is floor(5.5) = 5; the minimum keeps the index within n if
    // rounding reaches n + 1.
    const auto modus = std::min(n, static_cast<std::size_t>(std::floor(static_cast<double>(n + 1) * p)));
    verteilung[modus] = 1.0;
    for (std::size_t k = modus; k < n && verteilung[k] > 0.0; ++k) {
        verteilung[k + 1] = verteilung[k] * static_cast<double>(n - k) / static_cast<double>(k + 1) * chance;
    }
    for (std::size_t k = modus; k > 0 && verteilung[k] > 0.0; --k) {
        verteilung[k - 1] = verteilung[k] * static_cast<double>(k) / static_cast<double>(n - k + 1) / chance;
    }
    // The mode alone contributes 1, so the divisor cannot be 0.
    long double summe = 0.0L;
    for (const double wert : verteilung) summe += wert;
    for (double& wert : verteilung) wert = static_cast<double>(wert / summe);
    return verteilung;
}

double Abweichung(std::int64_t treffer, std::int64_t anzahl, double p)
{
    // Needs anzahl > 0 and 0 < p < 1, else the standard error is no usable divisor; 520 hits in
    // 1000 at p = 0.5 give 0.02 / 0.0158, about 1.26.
    return (static_cast<double>(treffer) / static_cast<double>(anzahl) - p) / Standardfehler(p, anzahl);
}

}  // namespace wuerfel
