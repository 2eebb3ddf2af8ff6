// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// How large a view draws its letters and lines: as the window has them, or
// in a presentation as its screen asks.
struct Zeichenmass {
    QFont schrift;         // a chart's labels; the view's other letters in proportion
    qreal linie = 2;       // a chart's lines, in pixels
    bool vortrag = false;  // a presentation: the view's own controls hidden, its chart's legend drawn beneath it
};

// The window's: a chart's letters at 10 points of `schrift`, its lines 2 pixels wide.
inline Zeichenmass Fenstermass(QFont schrift)
{
    schrift.setPointSizeF(10);
    return {schrift, 2, false};
}
