// SPDX-License-Identifier: MIT

#pragma once

#include "laborlauf.h"

#include <QMainWindow>
#include <QTimer>

#include <vector>

class Laboransicht;
class Laeufeansicht;
class Laufleiste;
class QTabWidget;
class Reihenspalte;
class Verlaufsansicht;

// The lab's window: the views of the run in tabs, the run's bar below them and
// the column of the series beside them. It runs the series and draws the view
// in front as they move on, at most once a frame.
class Laborfenster : public QMainWindow {
    Q_OBJECT

public:
    explicit Laborfenster(QWidget* parent = nullptr);

    Laborlauf& lauf() { return lauf_; }
    Verlaufsansicht& verlauf() { return *verlauf_; }
    bool istGross() const { return gross_; }

    // Draws the view in front as the series stand now, not at the next frame.
    void zeichne();

protected:
    // The lesson as the user leaves it comes back at the next start.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void stelleWiederHer();
    void fuegeHinzu(Laboransicht* ansicht, const QString& titel);
    void starte();
    void einzelschritt();
    void pauseOderWeiter();
    void setzeZurueck();
    void setzeGross(bool gross);
    void passeKnoepfeAn();

    Laborlauf lauf_;
    Reihenspalte* spalte_;
    Laufleiste* leiste_;
    QTabWidget* ansichten_;
    std::vector<Laboransicht*> alleAnsichten_;
    Verlaufsansicht* verlauf_;
    Laeufeansicht* laeufe_;
    QTimer bildtakt_;
    bool gross_ = false;
    bool hatLauf_ = false;  // started and not reset, running or paused
};

// Where the window opens when it remembers no place: as large as `gewuenscht`
// or four fifths of the screen, whichever is larger, but with its frame
// within the screen's room `verfuegbar`, and centred in it.
QRect Anfangsrahmen(QSize gewuenscht, const QRect& verfuegbar);
