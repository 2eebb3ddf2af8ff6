// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QChart;
class QFont;
class QValueAxis;

// What the charts of the lab's views share: round ticks with German labels,
// and the letters and grid of the window and of a presentation.

// The step of 1, 2 or 5 times a power of ten that divides `spanne` into at
// most `teile` parts, `wenigstens` at least.
double Teilungsschritt(double spanne, double wenigstens = 0, int teile = 10);
// How many parts an axis `laenge` pixels long may be cut into, so that its
// labels in `schrift` stand a line and a bit apart: `hoechstens` at most, and
// so many before the chart is laid out.
int Markenplatz(double laenge, const QFont& schrift, int hoechstens = 10);
// The axis from `von` to `bis`, a label at each multiple of the step for
// their distance, with the decimals the step needs and `einheit` after each.
void setzeTeilung(QValueAxis* achse, double von, double bis, const QString& einheit, double wenigstens = 0,
                  int teile = 10);
// The chart's numbers in German, its letters in `schrift`, black on light
// grid lines (darker in a presentation, where light ones fade).
void gestalteDiagramm(QChart* diagramm, const QFont& schrift, bool vortrag);
// The chart's own legend beside or beneath it, or in a presentation out of
// the way: a `Legende` beneath the chart draws it there from its entries.
void setzeLegendeImDiagramm(QChart* diagramm, bool imDiagramm);
// `schrift` `faktor` times as large, whether its size is in points or pixels.
QFont Skaliert(QFont schrift, double faktor);
