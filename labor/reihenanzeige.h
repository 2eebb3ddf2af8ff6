// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QLabel>

// One series' share in large letters, for a presentation, with a square in
// its colour: "Reihe 1 · 24 Würfe: 36 von 100 Versuchen, 36,00 %".
class Reihenanzeige : public QLabel {
    Q_OBJECT

public:
    explicit Reihenanzeige(QWidget* parent = nullptr);

    // Series `nummer` (from 0) of `wuerfe` throws, as `reihe` stands; without
    // a run there is no share yet. Wider than `breite` pixels, the figures
    // go onto a second line.
    void zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, int breite = QWIDGETSIZE_MAX);
};

// The readout's words, "Reihe 1 · 24 Würfe: 36 von 100 Versuchen, 36,00 %", and before the first
// trial "Reihe 2 · 1 Wurf: –" (`vorlesbar`: "… noch kein Versuch", for a screen reader).
QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar = false);
