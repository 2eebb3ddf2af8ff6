// SPDX-License-Identifier: MIT

#pragma once

#include "beobachtung.h"
#include "diagramm.h"

#include <optional>
#include <vector>

// The chart of the lesson's answer, as the lab draws it: the chance of at
// least one double six over the throws K, with the 50 % line, the crossing
// between the last throws below it and the first above, and each series'
// share with its 2σ bar at its throws (none once the series has used the
// generator's whole period).

namespace wuerfel {

// One series as the chart shows it: its place in the lab (from 0), which
// gives it its colour and its name, its throws, and what it has shown, if anything.
struct Theoriereihe {
    int nummer = 0;
    int wuerfe = 24;
    std::optional<Beobachtung> beobachtung;
    // The class's own throws rather than a series: named "Klasse", in a
    // colour of its own (`nummer` counts the class's kinds and throws).
    bool klasse = false;
};

struct Theoriebild {
    Achse x;  // throws, from 0 to 50 or the next ten above the most a series throws
    Achse y;  // percent
    Flaeche schnitt;
    Linie fuenfzig;
    Linie kurve;     // a mark at each K
    Linie nachbarn;  // marks alone, at the last throws below 50 % and the first above
    struct Reihe {
        Linie balken;          // the 2σ bar with a short cap at either end; none past the generator's period
        Linie punkt;           // a mark alone, its name the series' and its share
        bool gefuellt = true;  // the mark hollow past the period: a share, no longer a measure of the dice
    };
    std::vector<Reihe> reihen;
};

// Lines, marks and labels as `raum` asks: the curve half as wide again as its lines.
// `eng`: only the window around the crossing, the throws 6 either side of it
// and the shares from 40 to 60 %, where 24 and 25 throws lie far apart.
Theoriebild TheoriebildAus(const std::vector<Theoriereihe>& reihen, const Zeichenraum& raum = {}, bool eng = false);

// Whether the series' shares and bars lie in that window, every one that has
// a share: then the chart narrows by itself.
bool LiegtUmFuenfzig(const std::vector<Theoriereihe>& reihen);

}  // namespace wuerfel
