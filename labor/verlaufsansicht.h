// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "zahlen.h"

#include <functional>
#include <vector>

class Anteilsdiagramm;
class Laborlauf;
class QCheckBox;

// The chart of the running shares with its settings of the axes, and the
// exports: PNG, SVG, CSV and the clipboard. The pictures carry a caption
// that names the series and the moment, read from `uhr`.
class Verlaufsansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Verlaufsansicht(const Laborlauf& lauf, QWidget* parent = nullptr,
                             std::function<wuerfel::Zeitpunkt()> uhr = wuerfel::Jetzt);

    void zeige(const Laborbild& bild) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    const QChart* legendenquelle() const override;
    Legende* legende() const override { return legende_; }
    void setzeZurueck() override;

    Anteilsdiagramm& diagramm() { return *diagramm_; }

    // The exports, each asking for a file name first; `speichere…Als` saves
    // under the name given and returns the reason it failed, or nothing.
    // Each takes the series as they stand, by their places in the column.
    QString speicherePngAls(const QString& pfad);
    QString speichereSvgAls(const QString& pfad);
    QString speichereCsvAls(const QString& pfad);
    void kopiere();

private:
    QWidget* baueAusgabe();
    // Draws the run's series as they stand now and gives them.
    std::vector<wuerfel::Anteilsverlauf> zeigeStand();

    const Laborlauf& lauf_;
    std::function<wuerfel::Zeitpunkt()> uhr_;
    std::vector<int> nummern_;  // the series' places in the column, as last shown
    Anteilsdiagramm* diagramm_;
    Legende* legende_;
    QCheckBox* eng_ = nullptr;
    QCheckBox* linear_ = nullptr;
    QWidget* bedienung_;       // the axes' boxes and the exports beneath the chart
    bool engVonHand_ = false;  // the y-axis was chosen by hand: no automatic choice
};
