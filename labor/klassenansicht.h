// SPDX-License-Identifier: MIT

#pragma once

#include "klassenbogen.h"
#include "laboransicht.h"

#include <memory>

namespace wuerfel {
class Ablage;
}

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The class's own dice, the view "Echte Würfe": each group's result as a row
// (name, kind, throws, trials, hits), the trials the pupils call out one by
// one with two keys (T a hit, N none; Backspace or Ctrl+Z takes the last one
// back), and the class's pooled result for each kind and number of throws
// against the theory and its 2σ range. Every entry is in the user's data
// folder (klasse.csv) as soon as it is made, and there at the next start,
// after a crash too; a sheet can be saved as CSV and one typed before the
// lesson loaded.
class Klassenansicht : public Laboransicht {
    Q_OBJECT

public:
    explicit Klassenansicht(QWidget* parent = nullptr);
    ~Klassenansicht() override;

    // Only whether the theory is shown: the class's figures are its own.
    void zeige(const Laborlage& lage) override;
    void setzeZeichenmass(const Zeichenmass& mass) override;
    bool zeigtReihen() const override { return false; }
    std::shared_ptr<const wuerfel::Klassenbogen> klassenbogen() const override { return stand_; }
    std::optional<Ausfuhrnamen> ausfuhrnamen() const override;
    QString speichere(Ausfuhrformat format, const QString& pfad) override;
    // The sheet's table and the class's result, for the worksheet and "Kopieren" (klassenblatt.cpp).
    Blattinhalt blattinhalt() const override;

    const wuerfel::Klassenbogen& bogen() const { return bogen_; }
    // A call of the kind and throws chosen for the calls; the last one taken back.
    void rufe(bool treffer);
    void nimmZurueck();
    // The groups and calls of a CSV file added to the sheet; why not, naming the row, or an empty text.
    QString lade(const QString& pfad);
    // An empty sheet, once the user has agreed to lose what is there.
    void neueKlasse();
    // The line under the sheet: why an entry or a file was refused, or that the sheet is not kept.
    QString hinweis() const;

private:
    void fuegeGruppeHinzu();
    void entferneGruppe();
    void uebernimmZeile(int zeile);
    void zeigeZeile(int zeile);
    void zeigeTabelle();
    void zeigeErgebnis();
    void sage(const QString& text);
    // After every entry: the copy for the other views, and the whole sheet into the data folder.
    void bewahre();
    wuerfel::Zuruf zurufWahl() const;

    wuerfel::Klassenbogen bogen_;
    std::shared_ptr<const wuerfel::Klassenbogen> stand_;  // a copy for the other views, as of the last entry
    std::unique_ptr<const wuerfel::Ablage> ablage_;
    bool bewahren_ = true;  // false while the file found at start could not be read: it is not overwritten
    QString bewahrfehler_;  // the last failure to keep the sheet, said once
    QTableWidget* tabelle_;
    QComboBox* zurufart_;
    QSpinBox* zurufwuerfe_;
    QLabel* zurufstand_;
    QLabel* ergebnis_;
    QLabel* hinweis_;
    QWidget* eingabe_;      // everything but the result, hidden in a presentation
    int anzeigepixel_ = 0;  // the shares' letters in a presentation; 0 in the window
    bool theorie_ = true;   // as the window last showed it: false hides the theory and its 2σ range
};
