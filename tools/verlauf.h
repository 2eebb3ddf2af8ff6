// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "verlaufsbild.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The running share of hits over a run, at counts spread evenly on a
// logarithmic axis from 1 to the run's last count.
struct Verlauf {
    std::vector<wuerfel::Verlaufspunkt> punkte;  // ascending counts, the last one the run's end
};

// Runs `versuche` trials, `weitereTreffer(n)` running the next n of them and
// giving their hits, and notes the running hits at no fewer than `stellen`
// counts (as many as there are, below that).
Verlauf berechneVerlauf(std::int64_t versuche, const std::function<std::int64_t(std::int64_t anzahl)>& weitereTreffer,
                        int stellen = 400);

// Where the plot lies in the picture, in its pixels; the legend stands to its
// right, the caption below it.
struct Zeichenflaeche {
    double links = 80, oben = 60, breite = 680, hoehe = 380;
};

// How many labels as wide as the widest fit side by side below that plot
// (wuerfel::Verlaufswahl::markenplatz).
double Markenplatz(const Zeichenflaeche& flaeche = {});

// The chart as SVG 1.1 text, drawn as the lab draws it: its axes, grid and
// labels, each series' band, theory and curve, the 50 % line, the legend and
// the caption; `titel` is the document's title.
std::string VerlaufAlsSvg(const wuerfel::Verlaufsbild& bild, std::string_view titel,
                          const Zeichenflaeche& flaeche = {});
