// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "theoriebild.h"

#include <vector>

class QAction;
class QAreaSeries;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QCategoryAxis;

// The lesson's answer: the chance of at least one double six in K throws for
// K from 1 to 50 (further where a series throws more), with the formula
// written out, the 50 % line and its crossing between 24 and 25 throws, and
// each running series' share with its 2σ bar at its number of throws (past
// the generator's period a hollow mark, no bar, and a sentence why). Large
// letters and few strong colours, to be read from the back of a classroom.
class Theorieansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Theorieansicht(QWidget* parent = nullptr);

    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    void setzeZurueck() override;
    const QChart* legendenquelle() const override;
    Legende* legende() const override { return legende_; }

    QChartView& diagramm() { return *diagramm_; }
    // The chance in percent at K = 1, 2, … throws.
    QLineSeries* kurve() const { return kurve_; }
    // The share of the series shown `reihe`-th (from 0), in percent at its throws.
    QScatterSeries* beobachtung(std::size_t reihe) const { return reihenlinien_.at(reihe).punkt; }
    QLineSeries* balken(std::size_t reihe) const { return reihenlinien_.at(reihe).balken; }

private:
    struct Reihenlinien {
        QScatterSeries* punkt;
        QLineSeries* balken;
    };

    // Draws the chart the core describes for these series, new lines where their number changed.
    void zeichne(std::vector<wuerfel::Theoriereihe> reihen);

    QLabel* formel_;
    QChartView* diagramm_;
    Legende* legende_;
    QLabel* periode_;  // why a series past the generator's period has no bar; hidden before
    QLabel* schluss_;
    QAction* eng_;             // the window around the crossing, by hand or by itself
    bool engVonHand_ = false;  // chosen by the user: the view no longer narrows by itself
    QLineSeries* kurve_;
    QLineSeries* fuenfzig_;
    QAreaSeries* schnitt_;
    QScatterSeries* nachbarn_;  // the chance at the last throws below 50 % and the first above
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    std::vector<Reihenlinien> reihenlinien_;
    std::vector<wuerfel::Theoriereihe> gezeigt_;
    wuerfel::Theoriebild bild_;  // as drawn now
    int anteilsteile_ = 0;       // the parts of the share's axis as last labelled
    Zeichenmass mass_;
};
