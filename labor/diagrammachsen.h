// SPDX-License-Identifier: MIT

#pragma once

#include "diagramm.h"

#include <QColor>
#include <QPen>

#include <functional>

class QAreaSeries;
class QCategoryAxis;
class QChart;
class QFont;
class QScatterSeries;
class QXYSeries;

// What the charts of the lab's views share: the core's description of a
// chart (sim/diagramm.h) in Qt Charts' terms, and the letters and grid of
// the window and of a presentation. Each series is given only what changed, so
// that a chart redrawn every frame lays itself out anew only when it must.

QColor Farbe(wuerfel::Farbe farbe, double deckkraft = 1);
QPen Stift(const wuerfel::Stift& stift);
// The axis' range, its ticks with their grid lines and labels, and its title
// (hidden where it has none).
void setzeAchse(QCategoryAxis* achse, const wuerfel::Achse& wie);
// A category axis labelled at its ticks, not between them.
QCategoryAxis* NeueAchse();
// How many parts an axis `laenge` pixels long may be cut into, so that its
// labels in `schrift` stand a line and a bit apart: `hoechstens` at most, and
// so many before the chart is laid out.
int Markenplatz(double laenge, const QFont& schrift, int hoechstens = 10);
// The chart's letters in `schrift`, black on light grid lines (darker in a
// presentation, where light ones fade), on white whatever the desktop's
// scheme: the lab's pictures are paper, the same on the screen, on a
// projector and in an export, and the series' colours were chosen against white;
// its own legend out of the way.
void gestalteDiagramm(QChart* diagramm, const QFont& schrift, bool vortrag);
// `schrift` `faktor` times as large, whether its size is in points or pixels.
QFont Skaliert(QFont schrift, double faktor);

// A line or an area as the core describes it: its pen, its colour, its points,
// its marks, and its entry in the legend, shown only where the core names it
// (the series keeps its last name for screen readers).
void setzeLinie(QChart* diagramm, QXYSeries* linie, const wuerfel::Linie& wie);
void setzeFlaeche(QChart* diagramm, QAreaSeries* flaeche, const wuerfel::Flaeche& wie);
// Marks alone, their outline the line's pen, filled in its colour where
// `gefuellt`, in the shape the core gives them.
void setzeMarken(QChart* diagramm, QScatterSeries* marken, const wuerfel::Linie& wie, bool gefuellt);
