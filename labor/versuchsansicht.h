// SPDX-License-Identifier: MIT

#pragma once

#include "einzelversuch.h"
#include "laboransicht.h"
#include "zahlen.h"

#include <array>
#include <functional>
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
    explicit Versuchsansicht(QWidget* parent = nullptr, std::function<wuerfel::Zeitpunkt()> uhr = wuerfel::Jetzt);

    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    void setzeZurueck() override;
    // The dice as a picture (PNG, SVG) and the series' kept trials throw by
    // throw as a table (CSV); on the worksheet, the first of them.
    std::optional<Ausfuhrnamen> ausfuhrnamen() const override;
    QString speichere(Ausfuhrformat format, const QString& pfad) override;
    Blattinhalt blattinhalt() const override;
    void zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse) override;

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

    std::function<wuerfel::Zeitpunkt()> uhr_;
    QComboBox* reihe_;
    QPushButton* naechsterWurf_;
    QWidget* wahl_;     // the series chosen and "Nächster Wurf"
    QWidget* ausgabe_;  // the exports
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
