// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The running share of hits over a run, at counts spread evenly on a
// logarithmic axis from 1 to the run's last count.
struct Verlauf {
    using Punkt = wuerfel::Verlaufspunkt;
    std::vector<Punkt> punkte;  // ascending counts, the last one the run's end
    double theorie;             // the chance of a hit
};

// Runs `versuche` trials of up to `wuerfe` throws, `weitereTreffer(n)` running
// the next n of them and giving their hits, and notes the running hits at no
// fewer than `stellen` counts (as many as there are, below that).
Verlauf berechneVerlauf(std::int64_t versuche, int wuerfe,
                        const std::function<std::int64_t(std::int64_t anzahl)>& weitereTreffer, int stellen = 400);

// Where the plot lies in the picture, in its pixels.
struct Zeichenflaeche {
    double links = 80, oben = 60, breite = 680, hoehe = 380;
    double bildbreite = 800, bildhoehe = 500;
};

// The chart as SVG 1.1 text: the running share in percent over a logarithmic
// trial axis, the theory as a line with its band of ±2 standard errors,
// German labels, and a title naming the count and the final percent text.
std::string VerlaufAlsSvg(const Verlauf& verlauf, int wuerfe, std::string_view dezimaltrenner,
                          const Zeichenflaeche& flaeche = {});
