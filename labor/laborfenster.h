// SPDX-License-Identifier: MIT

#pragma once

#include "laborlauf.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <vector>

class Anteilsdiagramm;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;

// The lab's window: the chart, up to four series with their throws, start
// states and results, the run's buttons and speed, and the exports.
class Laborfenster : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int hoechstensReihen = 4;

    explicit Laborfenster(QWidget* parent = nullptr);

    Laborlauf& lauf() { return lauf_; }
    Anteilsdiagramm& diagramm() { return *diagramm_; }
    bool istGross() const { return gross_; }

    // The exports, each asking for a file name first; `speichere…Als` saves
    // under the name given and returns the reason it failed, or nothing.
    QString speicherePngAls(const QString& pfad);
    QString speichereSvgAls(const QString& pfad);
    QString speichereCsvAls(const QString& pfad);
    void kopiere();

    // Draws the series as they stand now, not at the next frame.
    void zeichne();

private:
    struct Reihenfelder {
        QGroupBox* kasten;
        QSpinBox* wuerfe;
        QLineEdit* start;
        QLabel* ergebnis;
    };

    QWidget* baueReihen();
    bool istDabei(int reihe) const;
    bool istDabeiImLauf(int reihe) const;
    QWidget* baueKnoepfe();
    QWidget* baueAusgabe();
    void starte();
    void pauseOderWeiter();
    void setzeZurueck();
    void waehleTempo(int stufe);
    void waehleGleicheFolge(bool gleich);
    void setzeGross(bool gross);
    void zeigeErgebnisse(const std::vector<wuerfel::Anteilsverlauf>& reihen);
    void passeKnoepfeAn();

    Laborlauf lauf_;
    Anteilsdiagramm* diagramm_;
    std::array<Reihenfelder, hoechstensReihen> reihen_{};
    QCheckBox* gleicheFolge_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* zuruecksetzen_ = nullptr;
    QSlider* tempo_ = nullptr;
    QLabel* tempoText_ = nullptr;
    QCheckBox* eng_ = nullptr;
    QCheckBox* grossKasten_ = nullptr;
    QTimer bildtakt_;
    bool gross_ = false;
    bool engVonHand_ = false;  // the y-axis was chosen by hand: no automatic choice
    bool hatLauf_ = false;     // started and not reset, running or paused
    std::vector<int> imLauf_;  // the series (from 0) the run started with
    QScrollArea* rollbereich_ = nullptr;
};

// The start state series `reihe` (from 0) is given until a user changes it.
std::uint32_t Anfangsstart(int reihe);
