// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "klassenbogen.h"
#include "verlaufsbild.h"
#include "zeichenmass.h"

#include <QChartView>

#include <functional>
#include <vector>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;

// The running share of hits of every series against the trials on a
// logarithmic axis, with each series' theory line and 2σ band, and a strong
// 50 % line. The y-axis shows 0 to 100 % or, narrowed, a few percent around
// the theory values, where 24 against 25 throws shows at a glance. What it
// draws is the core's `Verlaufsbild`; this class puts it into Qt Charts.
class Anteilsdiagramm : public QChartView {
    Q_OBJECT

public:
    explicit Anteilsdiagramm(QWidget* parent = nullptr);

    // Draws the series as they stand; new numbers of throws or start states
    // make new lines, else the lines grow.
    // `nummern` are the series' places in the lab (from 0), which give each
    // its colour and its name; by default 0, 1, 2, … After them the class's
    // own throws, where `klasse` has any: a line for each kind and number of throws.
    void zeige(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern = {},
               const wuerfel::Klassenbogen* klasse = nullptr);
    void setzeEng(bool eng);
    bool istEng() const { return wahl_.eng; }
    // The trials each series stops at (0: open). Runs that stop at 1.000
    // trials or fewer get a linear axis up to their end, unless the axis was
    // chosen by hand with `setzeLinear`.
    void setzeZiel(std::int64_t ziel);
    void setzeLinear(bool linear);
    bool istLinear() const { return wuerfel::IstLinear(wahl_); }
    // The theory lines and bands, and the theory in an export's caption, or none of them.
    void zeigeTheorie(bool theorie);
    // Letters and lines as the window or a presentation has them.
    void setzeZeichenmass(const Zeichenmass& mass);

    // The series as they are drawn now, each with its place in the lab.
    std::vector<wuerfel::Verlaufsreihe> reihen() const;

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
    // A series as last shown: its place, throws and start, its points and its kind.
    struct Gezeigt {
        int nummer;
        int wuerfe;
        std::uint32_t start;
        std::vector<wuerfel::Verlaufspunkt> punkte;
        wuerfel::Versuchsart art;
        bool klasse;
    };
    struct Linien {
        QLineSeries* kurve;
        QLineSeries* theorie;
        QAreaSeries* band;
        QLineSeries* periodenende;
    };

    void baueLinien();
    // Draws the series as the core describes them, touching only what changed.
    void zeichne();
    // How many labels as wide as the widest fit side by side on the x-axis.
    double markenplatz() const;
    void gestalte();

    std::vector<Gezeigt> gezeigt_;
    std::vector<Linien> linien_;
    wuerfel::Verlaufswahl wahl_;
    wuerfel::Verlaufsbild bild_;
    QLineSeries* fuenfzig_;
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    Zeichenmass mass_;
    QMargins standardrand_;     // the chart's margins as Qt has them
    qreal standardaussenrand_;  // and the room its layout leaves around its parts
};

// The colour of series `reihe` (from 0): four that stay apart on a projector.
QColor Reihenfarbe(std::size_t reihe);
