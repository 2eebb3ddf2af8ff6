// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "zeichenmass.h"

#include <QChartView>

#include <functional>
#include <optional>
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
    // `nummern` are the series' places in the lab (from 0), which give each
    // its colour and its name; by default 0, 1, 2, …
    void zeige(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern = {});
    void setzeEng(bool eng);
    bool istEng() const { return eng_; }
    // The trials each series stops at (0: open). Runs that stop at 1.000
    // trials or fewer get a linear axis up to their end, unless the axis was
    // chosen by hand with `setzeLinear`.
    void setzeZiel(std::int64_t ziel);
    void setzeLinear(bool linear);
    bool istLinear() const;
    // Letters and lines as the window or a presentation has them.
    void setzeZeichenmass(const Zeichenmass& mass);

    // Runs `zeichnen` with every line held within the axes' ranges, for
    // painters that do not clip, such as the SVG generator: what lies beyond
    // an axis runs along its edge instead.
    void ohneUeberstand(const std::function<void()>& zeichnen);

    // The lines of series `reihe`: the running share, the theory, the band.
    QLineSeries* kurve(std::size_t reihe) const;
    QLineSeries* theorie(std::size_t reihe) const;
    QAreaSeries* band(std::size_t reihe) const;
    // Where series `reihe` has used the generator's whole period: a vertical
    // line, empty until the series gets there.
    QLineSeries* periodenende(std::size_t reihe) const;
    QCategoryAxis* yAchse() const { return yAchse_; }
    QCategoryAxis* xAchse() const { return xAchse_; }

private:
    struct Linien {
        int nummer;
        int wuerfe;
        std::uint32_t start;
        QLineSeries* kurve;
        QLineSeries* theorie;
        QAreaSeries* band;
        QLineSeries* periodenende;
        double versucheJePeriode;
    };

    void baueLinien(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern);
    void passeAchsenAn();
    void zeichneKurven();
    // Where `versuche` trials stand on the x-axis, logarithmic or linear.
    double xWert(std::int64_t versuche) const;
    // On the logarithmic axis the decades between two labels; on the linear
    // one the most labels that fit.
    int markenschritt() const;
    // How many parts the share's axis has room for.
    int anteilsteile() const;
    void gestalte();

    std::vector<Linien> linien_;
    std::vector<std::vector<wuerfel::Verlaufspunkt>> punkte_;  // as last shown, for a change of axis
    std::vector<double> theorien_;                             // in percent
    QLineSeries* fuenfzig_;
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    int dekaden_ = 0;             // the trials reach 10^dekaden_
    std::int64_t hoechste_ = 10;  // the most trials of any series
    std::int64_t ziel_ = 0;
    std::optional<bool> linearVonHand_;
    int schritt_ = 1;  // markenschritt() as the axis was last labelled
    int anteilsteile_ = 0;  // anteilsteile() as the y-axis was last labelled
    bool eng_ = false;
    Zeichenmass mass_;
    QMargins standardrand_;  // the chart's margins as Qt has them
};

// The colour of series `reihe` (from 0): four that stay apart on a projector.
QColor Reihenfarbe(std::size_t reihe);
