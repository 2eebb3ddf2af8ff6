// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"

#include <cstdint>
#include <vector>

namespace wuerfel {

// Each of these for a pair of dice takes the kind of trial as well: for one
// die the chance of a hit is 1 − (5/6)^wuerfe (for 4 throws 0.517747), a
// throw is one draw and a trial ends at its first six, after 6 · P(hit)
// throws on average; the fewest throws for a hit as likely as not are 4.
double Trefferwahrscheinlichkeit(Versuchsart art, int wuerfe);
double ZiehungenJeVersuch(Versuchsart art, int wuerfe);
double VersucheJePeriode(Versuchsart art, int wuerfe);
int KleinsteGuenstigeWuerfezahl(Versuchsart art);

// The chance of a hit, at least one double six in `wuerfe` throws:
// 1 − (35/36)^wuerfe (for 24 throws 0.491404).
double Trefferwahrscheinlichkeit(int wuerfe);

// The draws a trial of `wuerfe` throws takes on average: a throw takes one
// draw, and a second one when the first die shows a six (7/6), and a trial
// ends at its first double six, after 36 · P(hit) throws on average.
double ZiehungenJeVersuch(int wuerfe);

// About how many trials of `wuerfe` throws use up the generator's whole period
// of 2^32 draws; from there on a series meets the same draws again, and its
// share says nothing more about the dice (for 24 throws about 208 million).
double VersucheJePeriode(int wuerfe);

// The standard error of the share of hits in `anzahl` trials of chance p:
// √(p(1 − p)/anzahl).
double Standardfehler(double p, std::int64_t anzahl);
// The fewest throws a trial needs for a hit to be at least as likely as not
// (25: 50.55 %, where 24 give 49.14 %).
int KleinsteGuenstigeWuerfezahl();

// The binomial distribution: index k holds the chance of exactly k hits in
// `anzahl` trials of chance p each, to about 10^-12 of each value for a
// million trials; values far in the tails that a double cannot hold are 0.
std::vector<double> Binomialverteilung(std::int64_t anzahl, double p);

// How many standard errors the observed share of hits lies from the chance p:
// (treffer/anzahl − p) / Standardfehler(p, anzahl).
double Abweichung(std::int64_t treffer, std::int64_t anzahl, double p);

}  // namespace wuerfel
