// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "laborlauf.h"
#include "zeichenmass.h"

#include <QWidget>

#include <vector>

class Legende;
class QChart;

// What the lab shows at one frame, handed to the view in front.
struct Laborbild {
    std::vector<int> nummern;                     // the series switched on, by their place in the column (from 0)
    std::vector<Reihenwahl> wahl;                 // their throws and start states, as the column has them
    std::vector<wuerfel::Anteilsverlauf> reihen;  // the run's series in the same order; empty without a run
    bool hatLauf = false;                         // started and not reset, running or paused
    bool laeuft = false;
    std::int64_t ziel = 0;  // the trials each series stops at; 0: none
};

// One view of the lab, a page among the others beside the series' column.
// The window draws only the view in front, at most once a frame.
class Laboransicht : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void zeige(const Laborbild& bild) = 0;
    // Letters and lines as large as the window or a presentation has them.
    virtual void setzeZeichenmass(const Zeichenmass& /*mass*/) {}
    // The chart whose entries the view's legend beneath it shows, and that
    // legend; none for a view without a chart.
    virtual const QChart* legendenquelle() const { return nullptr; }
    virtual Legende* legende() const { return nullptr; }
    // Whether a presentation shows each series' share beneath the view: not
    // where the view's figures are others than the series'.
    virtual bool zeigtReihen() const { return true; }
    // In a presentation the space bar starts or halts what the view runs of
    // its own (true), or else the lab's run.
    virtual bool schalteEigenenLauf() { return false; }
    // The run was reset: what the view chose by itself for that run is undone.
    virtual void setzeZurueck() {}

signals:
    // One trial of each series, as "Einzelschritt" runs it.
    void einzelschrittGewuenscht();
};
