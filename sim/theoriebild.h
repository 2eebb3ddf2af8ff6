// SPDX-License-Identifier: MIT

#pragma once

#include "beobachtung.h"
#include "diagramm.h"
#include "versuchsregel.h"

#include <optional>
#include <vector>

// The chart of the lesson's answer, as the lab draws it: the chance of at
// least one hit over the throws K, for the pair (a double six) and for one
// die (a six), each with the 50 % line and its crossing between the last
// throws below it and the first above; the two old mistakes beside the
// truth: the proportional rule (4 throws for 6 faces, so 24 for 36 pairs)
// and the sum rule (K · 1/36, K · 1/6), which passes 100 %; and each series'
// share with its 2σ bar at its throws, on its own kind's curve (no bar once
// the series has used the generator's whole period).

namespace wuerfel {

// One series as the chart shows it: its place in the lab (from 0), which
// gives it its colour and its name, its throws, what it has shown, if
// anything, whether it is the class's, and its kind.
struct Theoriereihe {
    int nummer = 0;
    int wuerfe = 24;
    std::optional<Beobachtung> beobachtung;
    // The class's own throws rather than a series: named "Klasse", in a
    // colour of its own (`nummer` counts the class's kinds and throws).
    bool klasse = false;
    Versuchsart art = Versuchsart::Wuerfelpaar;
};

// What the chart draws besides the series' shares.
struct Theoriewahl {
    bool paar = true;               // 1 − (35/36)^K, crossing 50 % between 24 and 25 throws
    bool einWuerfel = false;        // 1 − (5/6)^K, crossing 50 % between 3 and 4 throws
    bool verhaeltnisregel = false;  // what the proportional rule promises the pair
    bool summenregel = false;       // K · 1/36 and K · 1/6, for each kind drawn
    bool theorie = true;            // none of the above, no 50 % line and no bars: only the shares
    bool eng = false;               // only the window around the pair's crossing: 6 throws either side, 40 to 60 %
    bool paarNennen = false;        // the class's pairs named as such ("Würfelpaar, 24 Würfe"), beside one die's
};

// The colours of one die's curve and of the proportional rule, apart from
// the pair's curve, the crossing and the series' colours.
inline constexpr Farbe einWuerfelkurvenfarbe{0x8a, 0x4b, 0x08};
inline constexpr Farbe regelfarbe{0xb0, 0x1c, 0x78};

// The truth for one kind, and the sum rule's promise for it.
struct Theoriekurve {
    Flaeche schnitt;  // the band between the last throws below 50 % and the first above
    Linie kurve;      // a mark at each K
    Linie nachbarn;   // diamonds alone, at those two throws
    Linie summe;      // the sum rule, dashed from (0, 0) to the axis' end or top
};

// The chart: the pair's curve (its own members), one die's beside it, the rules and the series.
struct Theoriebild : Theoriekurve {
    struct Reihe {
        Linie balken;          // the 2σ bar with a short cap at either end; none past the generator's period
        Linie punkt;           // a mark alone, its name the series' and its share
        bool gefuellt = true;  // the mark hollow past the period: a share, no longer a measure of the dice
    };

    Achse x;  // throws, from 0 to 50 or the next ten above the most a series throws
    Achse y;  // percent: to 100, or to 140 where the sum rule shows it passes 100 %
    Linie fuenfzig;
    Theoriekurve einWuerfel;
    // The proportional rule: for the pair at 6 · k throws the chance of one
    // die at k (marks at K = 6, 12, 18, …), and at the pair's critical number
    // 6 × 4 = 24 a line from that promise (51,77 %) down to the truth (49,14 %).
    Linie verhaeltnis;
    Linie luecke;
    std::vector<Reihe> reihen;
};

// The critical numbers of the two bets: one die's fewest throws with a chance
// of 50 % or more (4), and what the proportional rule makes of it for 36
// pairs instead of 6 faces (6 × 4 = 24).
int KritischeZahl(Versuchsart art);
int VerhaeltnisregelWuerfe();
// The chance the proportional rule promises the pair at K throws: one die's at K / 6.
double VersprocheneChance(double wuerfe);
// The sum rule: K times a throw's chance, 1/36 or 1/6, without a bound, and
// the fewest throws at which it promises more than certainty (37, 7).
double Summenregel(Versuchsart art, int wuerfe);
int SummenregelUeberSicher(Versuchsart art);

// Whether the series' shares and bars lie in the narrow window, every one
// that has a share, and the class's shares (their bars may reach out of it,
// cut at its edge with an arrow tip): then the chart narrows by itself.
bool LiegtUmFuenfzig(const std::vector<Theoriereihe>& reihen);

// Lines, marks and labels as `raum` asks: the curves half as wide again as its lines.
Theoriebild TheoriebildAus(const std::vector<Theoriereihe>& reihen, const Theoriewahl& wahl = {},
                           const Zeichenraum& raum = {});

}  // namespace wuerfel
