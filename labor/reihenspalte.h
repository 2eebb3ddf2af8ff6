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
class Einstellungsdatei;
class QSpinBox;

// The column of the series: for each of up to four its throws per trial, its
// start value and its results, and whether all share one random sequence.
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
    // The series as a user left them (switched on, throws, start values) and
    // whether they share one sequence, for the next start.
    void merke(Einstellungsdatei& einstellungen) const;
    void stelleWiederHer(const Einstellungsdatei& einstellungen);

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

// The start value series `reihe` (from 0) is given until a user changes it.
std::uint32_t Anfangsstart(int reihe);

// A series' figures, one line each: its trials, hits and share, the theory and
// how far the share lies from it in σ; once the series has used the
// generator's whole period, in place of σ the sentence why it no longer counts.
QStringList Ergebniszeilen(const wuerfel::Anteilsverlauf& reihe);
// That sentence, for a series of `wuerfe` throws.
QString Periodensatz(int wuerfe);
