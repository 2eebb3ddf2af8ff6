// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class Wortregler;
struct Laboreinstellungen;

// The run's bar: Start, Pause or Weiter, Zurücksetzen, Einzelschritt, where
// the run stops by itself, the speed, the presentation, and the help. It says what was
// asked for; the window runs it.
class Laufleiste : public QWidget {
    Q_OBJECT

public:
    explicit Laufleiste(QWidget* parent = nullptr);

    // Trials a second in each series at the speed chosen; 0 is as fast as the machine goes.
    std::int64_t tempo() const;
    // The trials each series stops at; 0: it runs on.
    std::int64_t ziel() const;
    // The buttons as a run stands: none, running, paused, or every series at its goal.
    void passeAn(bool hatLauf, bool laeuft, bool amZiel);
    // What the window's keys press, also while the bar is hidden: F10 and,
    // in a presentation, the space bar (Start, else Pause or Weiter).
    void drueckeEinzelschritt();
    void drueckeStartOderPause();
    // The speed and the goal as a user left them, for the next start.
    void merke(Laboreinstellungen& einstellungen) const;
    void stelleWiederHer(const Laboreinstellungen& einstellungen);
    // The menu of the button "Hilfe", which the window fills.
    QMenu* hilfemenue() const { return hilfe_; }
    // A line on the run, such as that it reached its goal.
    void zeigeHinweis(const QString& text);

signals:
    void start();
    void einzelschritt();
    void pauseOderWeiter();
    void zuruecksetzen();
    void tempoGewaehlt(std::int64_t versucheJeSekunde);
    void zielGewaehlt(std::int64_t versucheJeReihe);
    void praesentationGewuenscht();

private:
    void waehleTempo(int stufe);

    QPushButton* start_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* zuruecksetzen_ = nullptr;
    QPushButton* einzelschritt_ = nullptr;
    QComboBox* ziel_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QString zielHinweis_;  // the line last shown on a goal reached
    Wortregler* tempo_ = nullptr;
    QLabel* tempoText_ = nullptr;
    QMenu* hilfe_ = nullptr;
};
