// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a chart is made of, for whichever renderer draws it (Qt Charts in the
// lab, SVG text in wuerfel-sim): axes with their ticks and German labels,
// lines and areas in the axes' values with their colours, and the colours
// every chart of the programs shares.

namespace wuerfel {

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;
    bool operator==(const Farbe&) const = default;
};

// "#1f4eb4", as SVG and Qt write a colour.
std::string Hexfarbe(Farbe farbe);

inline constexpr Farbe schwarz{0x00, 0x00, 0x00};
inline constexpr Farbe weiss{0xff, 0xff, 0xff};

// The colour of the lab's series `nummer` (from 0): four that stay apart on a projector.
Farbe Reihenfarbe(int nummer);
// The grid behind a chart: light, and darker in a presentation, where light lines fade on a projector.
Farbe Gitterfarbe(bool vortrag);

// The colours of the views of many runs and of the theory.
inline constexpr Farbe balkenfarbe{0x8f, 0xb3, 0xe0};
inline constexpr Farbe balkenrand{0x1f, 0x4e, 0xb4};
inline constexpr Farbe binomialfarbe{0xc8, 0x28, 0x1e};
inline constexpr Farbe bereichsfarbe{0xf2, 0xc1, 0x4e};
inline constexpr double bereichsdeckkraft = 110 / 255.0;
inline constexpr Farbe theoriekurvenfarbe{0x22, 0x22, 0x22};
inline constexpr Farbe schnittfarbe{0xe0, 0x8a, 0x00};
inline constexpr double schnittdeckkraft = 70 / 255.0;
// The colour of the class's own throws of the `nummer`-th kind and number of
// throws (from 0) beside the series: two that none of the series has.
Farbe Klassenfarbe(int nummer);

enum class Strichart { durchgezogen, gestrichelt, gepunktet, strichpunktiert, keine };

// The shape of a mark.
enum class Markenform { Kreis, Quadrat, Dreieck, Stern, Raute, Fuenfeck, Sechseck };

// What tells the lab's series `nummer` (from 0) apart where colours do not, on
// a black-and-white copy: its curve's dashes and its marks' shape, the first
// series solid with round marks (the diamond is the theory's own, the
// pentagon the class's pair of dice, the hexagon its one die).
Strichart Reihenstrich(int nummer);
Markenform Reihenmarke(int nummer);

struct Stift {
    Farbe farbe;
    double breite = 1;  // in pixels
    Strichart art = Strichart::durchgezogen;
    bool operator==(const Stift&) const = default;
};

// A point in the values of the axes, not in pixels.
struct Punkt {
    double x = 0;
    double y = 0;
    bool operator==(const Punkt&) const = default;
};

struct Linie {
    std::string name;  // its entry in the legend; none where empty
    Stift stift;
    std::vector<Punkt> punkte;
    double marke = 0;  // a mark this wide (in pixels) at each point; none where 0
    Markenform form = Markenform::Kreis;
};

// The area between two edges that run through the same x values.
struct Flaeche {
    std::string name;  // its entry in the legend; none where empty
    Farbe farbe;
    double deckkraft = 1;  // 0 (invisible) to 1 (opaque)
    Stift rand;            // both edges
    std::vector<Punkt> oben;
    std::vector<Punkt> unten;
};

// A tick, its grid line and its label.
struct Achsenmarke {
    double wert = 0;
    std::string text;
    bool operator==(const Achsenmarke&) const = default;
};

struct Achse {
    std::string titel;  // none shown where empty
    double von = 0;
    double bis = 1;
    std::vector<Achsenmarke> marken;  // ascending, within von and bis
    bool operator==(const Achse&) const = default;
};

// What a chart's screen asks of its drawing: its lines and marks as wide as
// the window or a presentation has them, and as many parts to each axis as
// its length has room for, so that no label is cut.
struct Zeichenraum {
    double linie = 2;   // the thinner lines, in pixels
    double marke = 11;  // a series' mark, in pixels
    int xTeile = 10;
    int yTeile = 10;
};

// The step of 1, 2 or 5 times a power of ten that divides `spanne` into at
// most `teile` parts, `wenigstens` at least.
double Teilungsschritt(double spanne, double wenigstens = 0, int teile = 10);

// The axis from `von` to `bis` with a mark at each multiple of that step for
// their distance, labelled as German numbers with the decimals the step needs
// and `einheit` after each ("12,5 %").
Achse Teilung(std::string titel, double von, double bis, std::string_view einheit, double wenigstens = 0,
              int teile = 10);

}  // namespace wuerfel
