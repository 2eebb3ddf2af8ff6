// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "diagramm.h"
#include "laeufe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wuerfel {

// One bar of the runs' histogram: the runs with `von` to `bis` hits, and how
// many of the runs planned the binomial distribution expects there.
struct Laeufeklasse {
    std::int64_t von;
    std::int64_t bis;
    std::int64_t laeufe;
    double erwartet;
    bool operator==(const Laeufeklasse&) const = default;
};

// What the lab shows of many runs at one moment: the histogram in classes, the
// 2σ range with the runs inside it, and the mean and spread of the shares.
struct Laeufebild {
    std::int64_t versucheJeLauf = 0;
    int wuerfe = 0;
    std::uint32_t start = 0;
    std::int64_t geplant = 0;  // the runs asked for
    std::int64_t laeufe = 0;   // the runs made so far
    double theorie = 0;
    Band bereich{};
    std::int64_t imBereich = 0;
    double mittelwert = 0;
    double streuung = 0;
    std::vector<Laeufeklasse> klassen;
    Versuchsart art = Versuchsart::Wuerfelpaar;
};

// The runs made so far in at most `hoechstensKlassen` classes of equal width
// (1, 2, 5, 10, 20, 50, … hits), over the hits where the binomial distribution
// lies (its mean ± 4.5 standard deviations) and every run made: a class of one
// hit count each as long as they fit. `binomial` is the distribution for the
// runs' trials and chance; each class expects `geplant` times its share.
Laeufebild LaeufebildAus(const Laeufe& laeufe, const std::vector<double>& binomial, std::int64_t geplant,
                         int hoechstensKlassen = 60);

// The histogram as the lab draws it: a bar for each class over the share of
// hits in a run (in percent), the runs the binomial distribution expects in
// each class as a mark at its middle, the 2σ range behind and the theory as
// a line across; the y-axis counts whole runs and ends at a label a little
// above the highest bar or mark. Lines and labels as `raum` asks. Without
// `theorie` the bars and the axes alone: no binomial marks, range or theory.
struct Laeufezeichnung {
    Achse x;
    Achse y;
    Flaeche bereich;
    // One outline over the x-axis: for each class its left edge at 0, its
    // two corners at the runs in it, its right edge at 0 again.
    Flaeche balken;
    Linie theorie;
    Linie binomial;
    // The class's own groups of as many trials as a run: a mark at each
    // one's share, on top of the bar it falls in.
    Linie gruppen;
};

// `gruppentreffer`: the hits of each of the class's groups with the runs'
// trials and throws, marked among the runs.
Laeufezeichnung LaeufezeichnungAus(const Laeufebild& bild, const Zeichenraum& raum = {},
                                   const std::vector<std::int64_t>& gruppentreffer = {}, bool theorie = true);

// The histogram as a table a German spreadsheet reads as numbers, one line a
// class, the header first.
std::string LaeufeCsv(const Laeufebild& bild);

}  // namespace wuerfel
