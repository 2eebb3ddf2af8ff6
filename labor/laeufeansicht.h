// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "laeuferechner.h"
#include "zahlen.h"

class Laeufediagramm;
class QComboBox;
class QPushButton;
class QSpinBox;

// Many runs of one series, as a class would make them: M runs of n trials
// each (30 of 100 at first), one after the other in the series' sequence from
// its start, drawn as a histogram of their shares against the binomial
// distribution, with the 2σ range and the runs inside it. The runs appear one
// by one at a slow speed and all at once at full speed; the exports save the
// histogram as PNG and SVG and its classes as CSV.
class Laeufeansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Laeufeansicht(QWidget* parent = nullptr,
                           std::function<Laeuferechner::Uhr::time_point()> uhr = Laeuferechner::Uhr::now,
                           std::function<wuerfel::Zeitpunkt()> datum = wuerfel::Jetzt);

    // Takes the series offered as the lab's column has them now.
    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    const QChart* legendenquelle() const override;
    Legende* legende() const override { return legende_; }
    // Its figures are the runs', written above the histogram.
    bool zeigtReihen() const override { return false; }
    bool schalteEigeneRechnung() override;
    void setzeTempo(std::int64_t versucheJeSekunde) override;
    // The runs and their trials chosen.
    void stelleWiederHer(const Laboreinstellungen& einstellungen) override;
    void merke(Laboreinstellungen& einstellungen) const override;
    // The histogram as a picture (PNG, SVG) and its classes as a table (CSV).
    std::optional<Ausfuhrnamen> ausfuhrnamen() const override;
    QString speichere(Ausfuhrformat format, const QString& pfad) override;
    // On the worksheet, beneath the histogram: M, n, K and the start value.
    Blattinhalt blattinhalt() const override;
    void zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse) override;

    // Starts the runs chosen, or halts those running.
    void wuerfleOderHalteAn();
    Laeuferechner& rechner() { return rechner_; }
    Laeufediagramm& diagramm() { return *diagramm_; }

private:
    // The runs' picture as it stands, and its legend.
    void zeichne();
    // Whether `bild` is of the series chosen as it stands now: its throws and
    // start value (an empty picture is of any). One that is not goes at once.
    bool gehoertZurWahl(const wuerfel::Laeufebild& bild) const;
    void verwirfVeraltetes();
    // What an export names besides the title: the series, its start value, the day.
    QString angaben() const;
    // The runs as made; before any, as the fields and the series chosen have them.
    Laeufeplan plan() const;
    void passeKnopfAn();

    std::function<wuerfel::Zeitpunkt()> datum_;        // the moment a worksheet names
    Laeuferechner rechner_;                            // the view's own computation, which none but the view reaches
    std::shared_ptr<const wuerfel::Laeufebild> bild_;  // as `neueLaeufe` brought it last
    std::shared_ptr<const wuerfel::Klassenbogen> klasse_;  // the class's results, as the last frame had them
    Laeufediagramm* diagramm_;
    Legende* legende_;
    QComboBox* reihe_;
    int gewuenschteReihe_ = 0;  // the series restored, chosen once it is offered
    QSpinBox* laeufe_;
    QSpinBox* versucheJeLauf_;
    QPushButton* wuerfeln_;
    QWidget* auswahl_;  // the series, the runs and their trials, "Würfeln"
    QWidget* ausgabe_;  // the exports
    std::vector<int> nummern_;
    std::vector<Reihenwahl> wahl_;
    bool artenGemischt_ = false;  // as Laborlage::artenGemischt, for the series' names
    bool theorie_ = true;
};
