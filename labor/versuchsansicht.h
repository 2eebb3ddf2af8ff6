// SPDX-License-Identifier: MIT

#pragma once

#include "einzelversuch.h"
#include "laboransicht.h"

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class Wuerfelbild;

// The view "Einzelne Versuche": one series' trials throw by throw. It shows
// the newest trial, or one chosen in the table of the last trials beside it.
// "Nächster Wurf" looks ahead at the series' next trial from its generator's
// state without running it and shows it a throw at a time; when its last
// throw is shown, the run is asked for one trial of each series, which is
// that very trial, so that the counts stay exact.
class Versuchsansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Versuchsansicht(QWidget* parent = nullptr);

    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    void setzeZurueck() override;

    Wuerfelbild& wuerfelbild() { return *bild_; }
    QTableWidget& tabelle() { return *tabelle_; }

private:
    // The next trial of the series shown, thrown ahead from where it stands.
    struct Vorschau {
        int reihe;  // its place in the column
        std::int64_t versuche;
        std::uint32_t zustand;
        wuerfel::Einzelversuch versuch;
        int gezeigt = 0;
    };

    void naechsterWurf();
    void waehleZeile();
    void zeigeReihen(const Laborlage& lage);
    void fuelleTabelle();
    void zeigeVersuch();
    // The place of the series shown among those of `zuletzt_`, or none.
    std::optional<std::size_t> gezeigtePlatz() const;

    QComboBox* reihe_;
    QPushButton* naechsterWurf_;
    QWidget* wahl_;  // the series chosen and "Nächster Wurf"
    Wuerfelbild* bild_;
    QLabel* ergebnis_;
    QLabel* regel_;
    QTableWidget* tabelle_;
    Laborlage zuletzt_;
    std::vector<wuerfel::Einzelversuch> letzte_;  // of the series shown, the newest last
    std::int64_t gewaehlt_ = 0;                   // the trial chosen in the table; 0: the newest
    std::optional<Vorschau> vorschau_;
    std::array<qsizetype, 3> spaltenFuer_{};  // each column's longest text when the columns were last fitted
};
