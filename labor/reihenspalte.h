// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"

#include <QScrollArea>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The column of the series: for each of up to four its throws per trial, its
// start state and its results, and whether all share one random sequence.
class Reihenspalte : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int hoechstensReihen = 4;

    explicit Reihenspalte(QWidget* parent = nullptr);

    // The series switched on (by their place, from 0) and their choices; an
    // empty start field stands for the series' first state.
    std::vector<int> nummern() const;
    std::vector<Reihenwahl> wahl() const;
    // While a run lasts, its series and their fields stay as they started; an
    // empty start field is given the state the run starts from.
    void setzeLauf(bool hatLauf);
    void zeigeErgebnisse(const Laborbild& bild);
    // As wide as a series' box in the font it has now; it never scrolls sideways.
    void passeBreiteAn();

signals:
    // The throws or the series switched on have changed.
    void geaendert();

private:
    struct Reihenfelder {
        QGroupBox* kasten;
        QSpinBox* wuerfe;
        QLineEdit* start;
        QLabel* ergebnis;
    };

    void waehleGleicheFolge(bool gleich);

    std::array<Reihenfelder, hoechstensReihen> reihen_{};
    QCheckBox* gleicheFolge_ = nullptr;
    bool hatLauf_ = false;
    std::vector<int> imLauf_;  // the series the run started with
};

// The start state series `reihe` (from 0) is given until a user changes it.
std::uint32_t Anfangsstart(int reihe);

// A series' figures, one line each: its trials, hits and share, the theory and
// how far the share lies from it.
QStringList Ergebniszeilen(const wuerfel::Anteilsverlauf& reihe);
