// SPDX-License-Identifier: MIT

#include "diagramm.h"

#include "zahlen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace wuerfel {

// Supplies the colours, dashes and mark shapes that tell series apart, and works out the ticks of
// an axis. The look-ups by number start again from the front once their table is used up, so
// series 4 looks like series 0. Teilung takes its step from Teilungsschritt and derives from it
// both the decimals of the labels and the marks.
std::string Hexfarbe(Farbe farbe)
{
    // Room for '#', six hex digits and the closing zero.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", farbe.rot, farbe.gruen, farbe.blau);
    return text.data();
}

Farbe Reihenfarbe(int nummer)
{
    static constexpr Farbe farben[] = {{0x1f, 0x4e, 0xb4}, {0xc8, 0x28, 0x1e}, {0x1b, 0x7a, 0x2e}, {0x7b, 0x2c, 0x9e}};
    return farben[static_cast<std::size_t>(nummer) % std::size(farben)];
}

Farbe Klassenfarbe(int nummer)
{
    static constexpr Farbe farben[] = {{0x00, 0x7f, 0x8c}, {0x9a, 0x5b, 0x00}};
    return farben[static_cast<std::size_t>(nummer) % std::size(farben)];
}

Strichart Reihenstrich(int nummer)
{
    static constexpr Strichart arten[] = {Strichart::durchgezogen, Strichart::gestrichelt, Strichart::gepunktet,
                                          Strichart::strichpunktiert};
    return arten[static_cast<std::size_t>(nummer) % std::size(arten)];
}

Markenform Reihenmarke(int nummer)
{
    static constexpr Markenform formen[] = {Markenform::Kreis, Markenform::Quadrat, Markenform::Dreieck,
                                            Markenform::Stern};
    return formen[static_cast<std::size_t>(nummer) % std::size(formen)];
}

Farbe Gitterfarbe(bool vortrag)
{
    return vortrag ? Farbe{0x90, 0x90, 0x90} : Farbe{0xd0, 0xd0, 0xd0};
}

double Teilungsschritt(double spanne, double wenigstens, int teile)
{
    // Starts a power of ten below the span, so that no fitting smaller step is missed: for 60 in
    // 10 parts it tries 1, 2 and 5, then takes 10. The lower limit keeps log10 away from 0.
    double zehner = std::pow(10.0, std::floor(std::log10(std::max(spanne, 1e-9))) - 1);
    for (;; zehner *= 10) {
        for (const double faktor : {1.0, 2.0, 5.0}) {
            if (spanne / (faktor * zehner) <= teile + 1e-9) return std::max(wenigstens, faktor * zehner);
        }
    }
}

Achse Teilung(std::string titel, double von, double bis, std::string_view einheit, double wenigstens, int teile)
{
    const double schritt = Teilungsschritt(bis - von, wenigstens, teile);
    // A step of 0.05 has the logarithm -1.3, rounded down to -2, hence two decimals; the small
    // addend keeps 0.001 from slipping to four.
    const int nachkommastellen = std::max(0, static_cast<int>(-std::floor(std::log10(schritt) + 1e-9)));
    Achse achse{std::move(titel), von, bis, {}};
    // Multiples of the step, counted as such so that no rounding error adds up.
    for (auto i = static_cast<std::int64_t>(std::ceil(von / schritt - 1e-9));
         static_cast<double>(i) * schritt <= bis + 1e-9 * schritt; ++i) {
        const double wert = static_cast<double>(i) * schritt;
        achse.marken.push_back({wert, Kommazahl(wert, nachkommastellen) + std::string(einheit)});
    }
    return achse;
}

}  // namespace wuerfel
