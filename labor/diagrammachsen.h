// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QChart;
class QValueAxis;

// What the charts of the lab's views share: round ticks with German labels,
// and the letters and lines of the normal and the large view.

// The step of 1, 2 or 5 times a power of ten that divides `spanne` into at
// most `teile` parts, `wenigstens` at least.
double Teilungsschritt(double spanne, double wenigstens = 0, int teile = 10);
// The axis from `von` to `bis`, a label at each multiple of the step for
// their distance, with the decimals the step needs and `einheit` after each.
void setzeTeilung(QValueAxis* achse, double von, double bis, const QString& einheit, double wenigstens = 0,
                  int teile = 10);
// The chart on white with black letters, whatever the desktop's scheme: the
// lab's pictures are paper, the same on the screen, on a projector and in an
// export, and the series' colours were chosen against white.
void gestalteAlsPapier(QChart* diagramm);
// The chart's numbers in German, its letters at `punkte` points, black on
// light grid lines (darker for a projector, where light ones fade), on paper.
void gestalteDiagramm(QChart* diagramm, double punkte, bool gross);
