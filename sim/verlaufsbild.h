// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "diagramm.h"
#include "versuchsregel.h"
#include "zahlen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The chart of the running share, as the lab draws it with Qt Charts and
// wuerfel-sim writes it as SVG: the trials on a logarithmic axis (or a linear
// one for a short run), the share in percent, each series' curve, its theory
// line and its 2σ band in its colour, the 50 % line, the mark where a series
// has used the generator's whole period, and the caption of an export.

namespace wuerfel {

// One series as the chart draws it.
struct Verlaufsreihe {
    // Its place in the lab (from 0), which gives it its colour and its name
    // ("Reihe 3"); none for a series that stands alone, as wuerfel-sim's does.
    std::optional<int> nummer;
    int wuerfe = 24;
    std::uint32_t start = 0;
    std::span<const Verlaufspunkt> punkte;  // ascending counts, the last one where the series stands
    Versuchsart art = Versuchsart::Wuerfelpaar;
    // The class's own throws (Klassenbogen::verlauf), not a series of the
    // lab: named "Klasse", in a colour of its own (`nummer` counts the
    // class's kinds and throws), without a start value, a mark at each
    // entry, its theory and band only from its first entry to its last (the
    // band lighter, over the lab's series), its share within a narrowed
    // y-axis, and never past the generator's period.
    bool klasse = false;
};

// The place in the lab (from 0) of the i-th series shown: `nummern[i]`, else i.
int Reihenplatz(const std::vector<int>& nummern, std::size_t i);

// The series of the lab as the chart draws them, each at its Reihenplatz.
std::vector<Verlaufsreihe> Verlaufsreihen(const std::vector<Anteilsverlauf>& reihen, const std::vector<int>& nummern);

// What the chart is asked to show besides the series.
struct Verlaufswahl {
    bool eng = false;  // the y-axis a few percent around the theory values and 50 %
    // The x-axis chosen by hand; without a choice, linear for runs that stop
    // at 1.000 trials or fewer (`ziel`), else logarithmic.
    std::optional<bool> linear;
    std::int64_t ziel = 0;  // the trials each series stops at; 0: open
    double linie = 2;       // the width of the thinner lines, in pixels; the curves half as wide again
    bool vortrag = false;   // stronger bands, for a projector in a presentation
    // How many labels as wide as the widest ("100 Mio.") fit side by side on
    // the x-axis; fewer labels where fewer fit.
    double markenplatz = 10;
    // How many parts the y-axis has room for, its labels a line apart at
    // least; a coarser step where fewer fit.
    int anteilsplatz = 20;
    // The theory lines and bands drawn; without them ("Theorie verbergen")
    // they have no points and no names, and a narrowed y-axis lies around
    // the series' shares instead of their theory.
    bool theorie = true;
    // A pair's series named as one ("Würfelpaar, 24 Würfe"), beside one die's.
    bool paarNennen = false;
};

bool IstLinear(const Verlaufswahl& wahl);

struct Verlaufsbild {
    // The lines of one series, the band beneath, the theory over it, the curve on top.
    struct Reihe {
        Flaeche band;
        Linie theorie;
        Linie kurve;
        // A vertical line where the series has used the generator's whole
        // period; no points before it gets there, a name in the legend only
        // for the first series that has.
        Linie periodenende;
    };

    std::string titel;
    Achse x;  // in trials, or their logarithm to base 10
    Achse y;  // in percent
    Linie fuenfzig;
    std::vector<Reihe> reihen;
    // Below the chart in an export: each series' throws, start value, trials,
    // hits, share and theory, and the moment; empty on the screen.
    std::vector<std::string> beschriftung;
};

Verlaufsbild VerlaufsbildAus(const std::vector<Verlaufsreihe>& reihen, const Verlaufswahl& wahl);

// The caption of an export: one line a series, then the moment it was made;
// without `theorie` the series' theory left out; with `paarNennen` a pair's
// named as one.
std::vector<std::string> Beschriftung(const std::vector<Verlaufsreihe>& reihen, const Zeitpunkt& zeitpunkt,
                                      bool theorie = true, bool paarNennen = false);

}  // namespace wuerfel
