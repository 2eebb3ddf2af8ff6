// SPDX-License-Identifier: MIT

#pragma once

#include "diagramm.h"

#include <QColor>
#include <QPen>

class QCategoryAxis;
class QChart;

// What the charts of the lab's views share: the core's description of a
// chart (sim/diagramm.h) in Qt Charts' terms, and the letters and lines of
// the normal and the large view.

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
