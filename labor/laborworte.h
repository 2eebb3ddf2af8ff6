// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The lab's own words that stand in more than one place, each form written
// once and through the translation (context "Laborworte"), German as the
// source. The series' names and the lines on fewer threads, which the lab
// shares with the core's charts and wuerfel-sim, are the core's (sim/worte.h).
// A series' `nummer` is its place in the column, from 0.

// The square in the series' colour before its figures, as rich text: it ties
// them to the series' line in the chart.
QString Farbfeld(int nummer);

// A count with its noun, as one phrase of the language: German's two forms
// given here ("%1 Wurf", and "%1 Würfe" marked QT_TRANSLATE_N_NOOP(kontext, …)
// for the catalogue), German's singular for one; any other language's forms
// come from its catalogue by that language's own rule. %1 is the count as
// the language writes its numbers.
QString Gezaehlt(std::int64_t zahl, const char* kontext, const char* einzahl, const char* mehrzahl);
// Counts with their nouns: "24 Würfen" (as in "in 24 Würfen"); "1.000
// Versuche"; "1.000 Versuchen" (as in "bei …"); "30 Läufe".
QString WuerfenDativ(std::int64_t wuerfe);
QString Versuche(std::int64_t versuche);
QString VersuchenDativ(std::int64_t versuche);
QString Laeufe(std::int64_t laeufe);
// The theory's chance as a series' figure: "Theorie 49,14 %".
QString Theorietext(double chance);

// A series' figures, one line each: its trials, hits and share, the theory and
// how far the share lies from it in σ; once the series has used the
// generator's whole period, in place of σ the sentence why it no longer counts.
// Without `theorie` neither the theory nor σ, which would tell it.
QStringList Ergebniszeilen(const wuerfel::Anteilsverlauf& reihe, bool theorie = true);
// That sentence, for a series of `wuerfe` throws of its kind.
QString Periodensatz(int wuerfe, wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar);
