// SPDX-License-Identifier: MIT

#pragma once

#include "diagramm.h"

#include <QColor>
#include <QPen>

class QAreaSeries;
class QCategoryAxis;
class QChart;
class QScatterSeries;
class QXYSeries;

// What the charts of the lab's views share: the core's description of a
// chart (sim/diagramm.h) in Qt Charts' terms, and the letters and lines of
// the normal and the large view. Each series is given only what changed, so
// that a chart redrawn every frame lays itself out anew only when it must.

QColor Farbe(wuerfel::Farbe farbe, double deckkraft = 1);
QPen Stift(const wuerfel::Stift& stift);
// The axis' range, its ticks with their grid lines and labels, and its title
// (hidden where it has none).
void setzeAchse(QCategoryAxis* achse, const wuerfel::Achse& wie);
// A category axis labelled at its ticks, not between them.
QCategoryAxis* NeueAchse();
// The chart's letters at `punkte` points, black on light grid lines (darker
// for a projector, where light ones fade).
void gestalteDiagramm(QChart* diagramm, double punkte, bool gross);

// A line or an area as the core describes it: its pen, its colour, its points,
// its marks, and its entry in the legend, shown only where the core names it
// (the series keeps its last name for screen readers).
void setzeLinie(QChart* diagramm, QXYSeries* linie, const wuerfel::Linie& wie);
void setzeFlaeche(QChart* diagramm, QAreaSeries* flaeche, const wuerfel::Flaeche& wie);
// Marks alone, their outline the line's pen, filled in its colour where
// `gefuellt`; their shape is the series' own.
void setzeMarken(QChart* diagramm, QScatterSeries* marken, const wuerfel::Linie& wie, bool gefuellt);
