// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "zahlen.h"

#include <functional>
#include <vector>

class Anteilsdiagramm;
class QCheckBox;

// The chart of the running shares with its settings of the axes, and the
// exports: PNG, SVG, CSV and the clipboard. The pictures carry a caption
// that names the series and the moment, read from `uhr`.
class Verlaufsansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Verlaufsansicht(QWidget* parent = nullptr, std::function<wuerfel::Zeitpunkt()> uhr = wuerfel::Jetzt);

    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    const QChart* legendenquelle() const override;
    Legende* legende() const override { return legende_; }
    void setzeZurueck() override;

    // The chart as a picture (PNG, SVG) and its series as a table (CSV), as
    // they were last shown, by their places in the column.
    std::optional<Ausfuhrnamen> ausfuhrnamen() const override;
    QString speichere(Ausfuhrformat format, const QString& pfad) override;

    Blattinhalt blattinhalt() const override;
    void zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse) override;
    // The picture with its caption and the series' table on the clipboard.
    void kopiere() override;

    Anteilsdiagramm& diagramm() { return *diagramm_; }

private:
    QWidget* baueAusgabe();

    std::function<wuerfel::Zeitpunkt()> uhr_;
    Laborlage lage_;  // as last shown
    Anteilsdiagramm* diagramm_;
    Legende* legende_;
    QCheckBox* eng_ = nullptr;
    QCheckBox* linear_ = nullptr;
    QWidget* bedienung_;       // the axes' boxes and the exports beneath the chart
    bool engVonHand_ = false;  // the y-axis was chosen by hand: no automatic choice
};
