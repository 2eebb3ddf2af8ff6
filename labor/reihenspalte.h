// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "laboreinstellungen.h"

#include <QScrollArea>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The column of the series: for each of up to four its throws per trial, its
// start value and its results, and whether all share one random sequence.
class Reihenspalte : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int hoechstensReihen = Laboreinstellungen::hoechstensReihen;

    explicit Reihenspalte(QWidget* parent = nullptr);

    // The series switched on (by their place, from 0) and their choices; an
    // empty start field stands for the series' first state.
    std::vector<int> nummern() const;
    std::vector<Reihenwahl> wahl() const;
    // While a run lasts, its series and their fields stay as they started; an
    // empty start field is given the state the run starts from.
    void setzeLauf(bool hatLauf);
    void zeigeErgebnisse(const Laborlage& lage);
    // As wide as a series' box in the font it has now; it never scrolls sideways.
    void passeBreiteAn();
    // The series as a user left them (switched on, throws, start values) and
    // whether they share one sequence, for the next start.
    void merke(Laboreinstellungen& einstellungen) const;
    void stelleWiederHer(const Laboreinstellungen& einstellungen);

signals:
    // The throws, the start states or the series switched on have changed.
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
    // Each series' own start value while all share the first one's.
    std::array<QString, hoechstensReihen> eigeneStarts_{};
    bool hatLauf_ = false;
    std::vector<int> imLauf_;  // the series the run started with
};
