// SPDX-License-Identifier: MIT

#pragma once

#include "laboransicht.h"
#include "laboreinstellungen.h"

#include <QScrollArea>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The column of the series: for each of up to four its kind (a pair or one
// die), its throws per trial, its start value and its results; whether all
// share one random sequence; "Zwei Wetten", the old pair of bets in series 1
// and 2; and whether the theory is hidden.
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

    // Series 1 one die of 4 throws, series 2 a pair of 24, both switched on,
    // the others off; nothing while a run holds the series.
    void waehleZweiWetten();
    // Every theory value hidden in every view, or shown again.
    bool theorieVerborgen() const;
    void verbergeTheorie(bool verborgen);

signals:
    // The kinds, throws, start states, the series switched on or the theory's showing have changed.
    void geaendert();

private:
    struct Reihenfelder {
        QGroupBox* kasten;
        QComboBox* art;
        QSpinBox* wuerfe;
        QLineEdit* start;
        QLabel* ergebnis;
    };

    void waehleGleicheFolge(bool gleich);
    static wuerfel::Versuchsart artVon(const Reihenfelder& felder);
    static void setzeArt(Reihenfelder& felder, wuerfel::Versuchsart art);

    std::array<Reihenfelder, hoechstensReihen> reihen_{};
    QCheckBox* gleicheFolge_ = nullptr;
    QPushButton* zweiWetten_ = nullptr;
    QCheckBox* theorieVerborgen_ = nullptr;
    // Each series' own start value while all share the first one's.
    std::array<QString, hoechstensReihen> eigeneStarts_{};
    bool hatLauf_ = false;
    std::vector<int> imLauf_;  // the series the run started with
};
