// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "klassenbogen.h"

#include "diagramm.h"

#include <QLabel>
#include <QPen>

// One series' share in large letters, for a presentation, after a sample of
// its line, in its colour and dashes as the chart draws it (which a legend
// then need not repeat): "Reihe 1 · 24 Würfe: 36 von 100 Versuchen, 36,00 %".
class Reihenanzeige : public QLabel {
    Q_OBJECT

public:
    explicit Reihenanzeige(QWidget* parent = nullptr);

    // Series `nummer` (from 0) of `wuerfe` throws of its kind, as `reihe`
    // stands; without a run there is no share yet. The share in the label's
    // letters, the words and counts before it in `zahlenschrift`; wider than
    // `breite` pixels, the counts go onto a second line.
    void zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, wuerfel::Versuchsart art,
               const QFont& zahlenschrift, int breite = QWIDGETSIZE_MAX);
    void zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe,
               wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar)
    {
        zeige(nummer, wuerfe, reihe, art, font());
    }
    // The class's own result of its `nummer`-th kind and throws (from 0), in the class's
    // colour, in the same letters and form: "Klasse · 24 Würfe: 6 von 13 Versuchen, 46,15 %".
    void zeigeKlasse(int nummer, const wuerfel::Klassenergebnis& klasse, const QFont& zahlenschrift,
                     int breite = QWIDGETSIZE_MAX);
    // The letters of its words and counts.
    const QFont& zahlenschrift() const { return zahlenschrift_; }

    // The readout's words before its figures, the counts "36 von 100 Versuchen, ",
    // and the share apart, as the part the class reads first.
    struct Anzeigeteile {
        QString anfang;
        QString zahlen;
        QString anteil;
    };

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // The parts after a sample of the line in `farbe` and `strich`, the share in
    // bold, within `breite` where they can.
    void zeigeTeile(const Anzeigeteile& teile, wuerfel::Farbe farbe, wuerfel::Strichart strich,
                    const QFont& zahlenschrift, int breite);
    double musterbreite() const;

    QPen linie_;
    int ersteZeile_ = 0;  // the first line's height

    QFont zahlenschrift_;
};

// The readout's words, "Reihe 1 · 24 Würfe: 36 von 100 Versuchen, 36,00 %", and before the first
// trial "Reihe 2 · 1 Wurf: –" (`vorlesbar`: "… noch kein Versuch", for a screen
// reader); one die's "Reihe 3 · 1 Würfel, 4 Würfe: 52 von 100 Versuchen, 52,00 %".
QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar = false,
                    wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar);
