// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "klassenbogen.h"

#include <QLabel>

// One series' share in large letters, for a presentation, with a square in
// its colour: "Reihe 1 · 24 Würfe: 49,14 %".
class Reihenanzeige : public QLabel {
    Q_OBJECT

public:
    explicit Reihenanzeige(QWidget* parent = nullptr);

    // Series `nummer` (from 0) of `wuerfe` throws of its kind, as `reihe`
    // stands; without a run there is no share yet.
    void zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe,
               wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar);
    // The class's own result of its `nummer`-th kind and throws (from 0), in the class's colour.
    void zeigeKlasse(int nummer, const wuerfel::Klassenergebnis& klasse);

private:
    // The text with its share in bold, after the square in `farbe`; `vorlesbar` for a screen reader.
    void setzeText(const QString& text, const QString& farbfeld, const QString& vorlesbar);
};

// The readout's words, "Reihe 1 · 24 Würfe: 49,14 %", and before the first
// trial "Reihe 2 · 1 Wurf: –" (`vorlesbar`: "… noch kein Versuch", for a screen
// reader); one die's "Reihe 3 · 1 Würfel, 4 Würfe: 51,77 %".
QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar = false,
                    wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar);
