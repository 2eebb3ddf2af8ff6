// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QChartView>

#include <functional>
#include <vector>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;

// The running share of hits of every series against the trials on a
// logarithmic axis, with each series' theory line and 2σ band, and a strong
// 50 % line. The y-axis shows 0 to 100 % or, narrowed, a few percent around
// the theory values, where 24 against 25 throws shows at a glance.
class Anteilsdiagramm : public QChartView {
    Q_OBJECT

public:
    explicit Anteilsdiagramm(QWidget* parent = nullptr);

    // Draws the series as they stand; new numbers of throws or start states
    // make new lines, else the lines grow.
    void zeige(const std::vector<wuerfel::Anteilsverlauf>& reihen);
    void setzeEng(bool eng);
    bool istEng() const { return eng_; }
    // Thick lines and large letters, for a projector.
    void setzeGross(bool gross);

    // Runs `zeichnen` with every line held within the axes' ranges, for
    // painters that do not clip, such as the SVG generator: what lies beyond
    // an axis runs along its edge instead.
    void ohneUeberstand(const std::function<void()>& zeichnen);

    // The lines of series `reihe`: the running share, the theory, the band.
    QLineSeries* kurve(std::size_t reihe) const;
    QAreaSeries* band(std::size_t reihe) const;
    QCategoryAxis* yAchse() const { return yAchse_; }
    QCategoryAxis* xAchse() const { return xAchse_; }

private:
    struct Linien {
        int wuerfe;
        std::uint32_t start;
        QLineSeries* kurve;
        QLineSeries* theorie;
        QAreaSeries* band;
    };

    void baueLinien(const std::vector<wuerfel::Anteilsverlauf>& reihen);
    void passeAchsenAn();
    int dekadenJeMarke() const;
    void gestalte();

    std::vector<Linien> linien_;
    std::vector<double> theorien_;  // in percent
    QLineSeries* fuenfzig_;
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    int dekaden_ = 0;  // the trials reach 10^dekaden_
    int schritt_ = 1;  // decades between two labels of the x-axis
    bool eng_ = false;
    bool gross_ = false;
};

// The colour of series `reihe` (from 0): four that stay apart on a projector.
QColor Reihenfarbe(std::size_t reihe);
