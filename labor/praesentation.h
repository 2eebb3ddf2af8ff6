// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "zeichenmass.h"

#include <QWidget>

#include <optional>
#include <vector>

class Fliesslayout;
class Reihenanzeige;

// What a presentation shows beneath the view in front (whose legend is the
// view's own): where the view shows the series, each one's share in large letters.
// The window around it goes full screen and hides its other parts.
class Praesentation : public QWidget {
    Q_OBJECT

public:
    explicit Praesentation(QWidget* parent = nullptr);

    // Letters as large as a screen `hoehe` pixels high asks for.
    void setzeHoehe(int hoehe);
    void zeige(const Laborlage& lage, const Laboransicht& ansicht);

    std::vector<Reihenanzeige*> anzeigen() const;

protected:
    // The readouts broken anew for the width they have.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QWidget* anzeigen_;
    Fliesslayout* anzeigenfluss_;
    QFont zahlenschrift_;  // the readouts' words and counts, as large as the charts' labels
    int hoehe_ = 0;
    std::optional<Laborlage> lage_;          // as last shown
    const Laboransicht* ansicht_ = nullptr;  // in front then
};

// The letters and lines of a presentation on a screen `hoehe` pixels high,
// in the face of `schrift`: a chart's labels with digits 3 % of it high,
// its lines 0.4 % of it wide.
Zeichenmass Vortragsmass(int hoehe, const QFont& schrift);
// The readouts' letters there, with digits 4 % of the screen high.
QFont Anzeigeschrift(int hoehe, const QFont& schrift);
// `schrift` at the smallest pixel size whose digits stand `hoehe` pixels high or more.
QFont MitZiffernhoehe(QFont schrift, double hoehe);
// How high the digits of `schrift` stand, in pixels.
double Ziffernhoehe(const QFont& schrift);
