// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"

#include <vector>

class QAreaSeries;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QCategoryAxis;

// The lesson's answer: the chance of at least one double six in K throws for
// K from 1 to 50 (further where a series throws more), with the formula
// written out, the 50 % line and its crossing between 24 and 25 throws, and
// each running series' share with its 2σ bar at its number of throws. Large
// letters and few strong colours, to be read from the back of a classroom.
class Theorieansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Theorieansicht(QWidget* parent = nullptr);

    void zeige(const Laborbild& bild) override;
    void setzeGross(bool gross) override;

    QChartView& diagramm() { return *diagramm_; }
    // The chance in percent at K = 1, 2, … throws.
    QLineSeries* kurve() const { return kurve_; }
    // The share of the series shown `reihe`-th (from 0), in percent at its throws.
    QScatterSeries* beobachtung(std::size_t reihe) const { return reihen_.at(reihe).punkt; }

private:
    struct Reihenlinien {
        QScatterSeries* punkt;
        QLineSeries* balken;
    };

    void zeichneKurve(int bisWuerfe);
    void gestalte();

    QLabel* formel_;
    QChartView* diagramm_;
    QLabel* schluss_;
    QLineSeries* kurve_;
    QLineSeries* fuenfzig_;
    QAreaSeries* schnitt_;
    QScatterSeries* nachbarn_;  // the chance at the last throws below 50 % and the first above
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    std::vector<Reihenlinien> reihen_;
    int bisWuerfe_ = 0;
    bool gross_ = false;
};
