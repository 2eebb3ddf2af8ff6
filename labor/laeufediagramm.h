// SPDX-License-Identifier: MIT

#pragma once

#include "laeufebild.h"
#include "zeichenmass.h"

#include <QChartView>

#include <functional>
#include <optional>

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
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

    // With a mark for each of the class's groups whose hits `gruppentreffer` has.
    void zeige(const wuerfel::Laeufebild& bild, const std::vector<std::int64_t>& gruppentreffer = {});
    // The binomial marks, the 2σ range, the theory and the theory's figures
    // in the title, or none of them, from the next picture on.
    void zeigeTheorie(bool theorie) { theorie_ = theorie; }
    // Draws by `zeichnen` with `zeile` beneath the title (none where empty), as an export names its settings.
    void mitZeile(const QString& zeile, const std::function<void()>& zeichnen);
    // Letters and lines as the window or a presentation has them, from the next picture on.
    void setzeZeichenmass(const Zeichenmass& mass);

    // The bars as a closed outline: for each class its left edge at 0, its
    // two corners at the runs in it, its right edge at 0 again.
    QLineSeries* balken() const;
    // The runs expected in each class, one point at each class' middle.
    QLineSeries* binomial() const { return binomial_; }
    // The class's groups among the runs.
    QScatterSeries* gruppen() const { return gruppen_; }
    QCategoryAxis* xAchse() const { return xAchse_; }

protected:
    // The title's lines broken anew for the width.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // `titel`'s lines ("<br>" between them, the first bold) broken at spaces where they are wider than the chart.
    QString umbrochen(const QString& titel) const;
    // The title as a screen reader reads it, in one line.
    void beschreibeTitel();
    // Its lines as wide as the window or presentation asks, its axes in as
    // many parts as their lengths have room for.
    wuerfel::Zeichenraum raum() const;

    QAreaSeries* balken_;
    QLineSeries* binomial_;
    QAreaSeries* bereich_;
    QLineSeries* theorielinie_;
    QScatterSeries* gruppen_;
    std::vector<std::int64_t> gruppentreffer_;  // as last shown
    QCategoryAxis* xAchse_;
    QCategoryAxis* yAchse_;
    Zeichenmass mass_;
    QMargins standardrand_;  // the chart's margins as Qt has them
    bool theorie_ = true;
    wuerfel::Laeufebild bild_;         // as last shown, for a new label of the axes
    wuerfel::Zeichenraum raum_;        // raum() as the axes were last labelled
    std::optional<wuerfel::Achse> x_;  // the axes as last labelled
    std::optional<wuerfel::Achse> y_;
};

// The words for a plan of runs: "30 Läufe zu je 100 Versuchen".
QString Laeufetext(std::int64_t laeufe, std::int64_t versucheJeLauf);
