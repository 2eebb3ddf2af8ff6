// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "theoriebild.h"
#include "zahlen.h"

#include <functional>

#include <vector>

class QAreaSeries;
class QChartView;
class QAction;
class QToolButton;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QCategoryAxis;

// The lesson's answer: the chance of at least one double six in K throws for
// K from 1 to 50 (further where a series throws more), with the formula
// written out, the 50 % line and its crossing between 24 and 25 throws, and
// each running series' share with its 2σ bar at its number of throws (past
// the generator's period a hollow mark, no bar, and a sentence why). A menu
// beside the formula adds the old companion bet, at least one six in K throws of one die
// (crossing between 3 and 4), the proportional rule's promise against the
// truth and the sum rule, each with one sentence. Large letters and few
// strong colours, to be read from the back of a classroom. With the theory
// hidden, only the series' shares.
class Theorieansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Theorieansicht(QWidget* parent = nullptr, std::function<wuerfel::Zeitpunkt()> uhr = wuerfel::Jetzt);

    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    void setzeZurueck() override;
    const QChart* legendenquelle() const override;
    void resizeEvent(QResizeEvent* ereignis) override;
    Legende* legende() const override { return legende_; }
    // A presentation shows no readouts beneath: the legend names each series'
    // share, and the plot keeps half the screen's height with four series too.
    bool zeigtReihen() const override { return !mass_.vortrag; }
    // The chart as a picture (PNG, SVG), the chance for each K as a table (CSV).
    std::optional<Ausfuhrnamen> ausfuhrnamen() const override;
    QString speichere(Ausfuhrformat format, const QString& pfad) override;
    // On the worksheet: the formula, the series' shares, the chance around the crossing.
    Blattinhalt blattinhalt() const override;
    void zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse) override;
    // The curves and rules chosen.
    void stelleWiederHer(const Laboreinstellungen& einstellungen) override;
    void merke(Laboreinstellungen& einstellungen) const override;

    QChartView& diagramm() { return *diagramm_; }
    // The pair's chance in percent at K = 1, 2, … throws; one die's.
    QLineSeries* kurve() const { return paar_.kurve; }
    QLineSeries* kurveEinWuerfel() const { return einWuerfel_.kurve; }
    // The sum rule's lines, the proportional rule's promise and its gap at 24 throws.
    QLineSeries* summe(wuerfel::Versuchsart art) const;
    QLineSeries* verhaeltnis() const { return verhaeltnis_; }
    QLineSeries* luecke() const { return luecke_; }
    QLineSeries* fuenfzig() const { return fuenfzig_; }
    // The share of the series shown `reihe`-th (from 0), in percent at its throws.
    QScatterSeries* beobachtung(std::size_t reihe) const { return reihenlinien_.at(reihe).punkt; }
    QLineSeries* balken(std::size_t reihe) const { return reihenlinien_.at(reihe).balken; }
    // What the chart draws besides the series, as the boxes have it and the window's theory.
    wuerfel::Theoriewahl wahl() const;

private:
    // The chart's description with the share's axis cut into `yTeile` parts.
    wuerfel::Theoriebild bildMit(int yTeile) const;
    struct Reihenlinien {
        QScatterSeries* punkt;
        QLineSeries* balken;
    };
    struct Kurvenlinien {
        QAreaSeries* schnitt;
        QLineSeries* kurve;
        QScatterSeries* nachbarn;  // the chance at the last throws below 50 % and the first above
        QLineSeries* summe;
        QString nachbarnName;  // the legend's entry for those two throws while they are drawn
    };

    // Draws the chart the core describes for these series, new lines where their number changed.
    void zeichne(std::vector<wuerfel::Theoriereihe> reihen);
    // The formula and the sentences of what is drawn.
    void schreibeSaetze();
    // In a presentation the plot keeps half the screen's height: the sentences
    // beneath it stand as far as they leave it that, the first first.
    void passeSaetzeEin();
    // As laid out, with the plot lower than that: one sentence fewer.
    void raeumeFuerDasDiagramm();
    QAction* neuerSchalter(const QString& text, const QString& name, bool an);

    std::function<wuerfel::Zeitpunkt()> uhr_;
    Laborlage lage_;  // as last shown
    QLabel* formel_;
    QWidget* ausgabe_;  // the exports' buttons, hidden: the curves' menu clicks them
    QChartView* diagramm_;
    Legende* legende_;
    QToolButton* schalter_;  // the curves and rules to draw, each an entry of its menu to tick
    QAction* paarZeigen_;
    QAction* einWuerfelZeigen_;
    QAction* verhaeltnisZeigen_;
    QAction* summeZeigen_;
    QAction* eng_;             // the window around the crossing, by hand or by itself
    bool engVonHand_ = false;  // chosen by the user: the view no longer narrows by itself
    QLabel* periode_;          // why a series past the generator's period has no bar; hidden before
    QLabel* schluss_;          // the pair's crossing
    QLabel* schlussEinWuerfel_;
    QLabel* verhaeltnisSatz_;
    QLabel* summenSatz_;
    QLabel* verborgen_;  // what the view says while the theory is hidden
    QLineSeries* fuenfzig_;
    Kurvenlinien paar_;
    Kurvenlinien einWuerfel_;
    QLineSeries* verhaeltnis_;
    QLineSeries* luecke_;
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    std::vector<Reihenlinien> reihenlinien_;
    std::vector<wuerfel::Theoriereihe> gezeigt_;
    bool mitEinemWuerfel_ = false;  // a series of one die was shown last time
    bool theorie_ = true;           // as the window last showed it
    wuerfel::Theoriebild bild_;     // as drawn now
    int anteilsteile_ = 0;          // the parts of the share's axis as last labelled
    int legendenhoehe_ = -1;        // the legend's height as the sentences were last fitted
    Zeichenmass mass_;
    QMargins standardrand_;  // the chart's margins as Qt has them
};
