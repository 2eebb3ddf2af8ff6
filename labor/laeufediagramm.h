// SPDX-License-Identifier: MIT

#pragma once

#include "laeufebild.h"

#include <QChartView>

class QAreaSeries;
class QLineSeries;
class QCategoryAxis;

// The histogram of many runs: a bar for each class of hits over the share of
// hits in a run, the runs the binomial distribution expects drawn over it,
// the 2σ range shaded behind it and the theory as a line; above it, what the
// runs are and how many lie in the 2σ range, with the mean and spread of
// their shares.
class Laeufediagramm : public QChartView {
    Q_OBJECT

public:
    explicit Laeufediagramm(QWidget* parent = nullptr);

    void zeige(const wuerfel::Laeufebild& bild);
    // Thick lines and large letters, for a projector, from the next picture on.
    void setzeGross(bool gross);

    // The bars as a closed outline: for each class its left edge at 0, its
    // two corners at the runs in it, its right edge at 0 again.
    QLineSeries* balken() const;
    // The runs expected in each class, one point at each class' middle.
    QLineSeries* binomial() const { return binomial_; }
    QCategoryAxis* xAchse() const { return xAchse_; }

private:
    QAreaSeries* balken_;
    QLineSeries* binomial_;
    QAreaSeries* bereich_;
    QLineSeries* theorie_;
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    bool gross_ = false;
};

// The words for a plan of runs: "30 Läufe zu je 100 Versuchen".
QString Laeufetext(std::int64_t laeufe, std::int64_t versucheJeLauf);
