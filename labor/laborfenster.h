// SPDX-License-Identifier: MIT

#pragma once

#include "laborlauf.h"
#include "zeichenmass.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class Laboransicht;
class Laufleiste;
class Praesentation;
class QAction;
class QTabWidget;
class Reihenspalte;
struct Laboreinstellungen;

// The lab's window: the views of the run in tabs, the run's bar below them and
// the column of the series beside them. It runs the series and draws the view
// in front as they move on, at most once a frame.
class Laborfenster : public QMainWindow {
    Q_OBJECT

public:
    explicit Laborfenster(QWidget* parent = nullptr);

    Laborlauf& lauf() { return lauf_; }
    // The run's snapshot the window shows, as its last `neuerStand` brought it.
    const Laborstand& stand() const { return *stand_; }
    Praesentation& praesentation() { return *praesentation_; }
    // The view of that name (`Ansichten()`), or none; the one in front, by its name.
    Laboransicht* ansicht(const QString& name) const;
    QString vorn() const;
    void zeigeAnsicht(const QString& name);
    bool istPraesentation() const { return !rahmenVorPraesentation_.isEmpty(); }
    // Full screen on the view in front, or back to the window as it was.
    void setzePraesentation(bool an);

    // Draws the view in front as the series stand now, not at the next frame.
    void zeichne();

protected:
    // The lesson as the user leaves it comes back at the next start.
    void closeEvent(QCloseEvent* ereignis) override;
    // A presentation sizes its letters to the screen it fills.
    void resizeEvent(QResizeEvent* ereignis) override;
    // A presentation ends by a click too, in its menu, which keeps its screen to the class.
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    struct Seite {
        QString name;
        Laboransicht* ansicht;
    };

    // The lesson as the settings keep it: the series, the bar, every view,
    // the view in front and the window's place.
    void stelleWiederHer(const Laboreinstellungen& einstellungen);
    void fuegeHinzu(const QString& name, Laboransicht* ansicht, const QString& titel);
    Laboransicht* ansichtVorn() const;
    void starte();
    void einzelschritt();
    void pauseOderWeiter();
    void setzeZurueck();
    void passeAn(const Zeichenmass& mass);
    void leertaste();
    void blaettere(int schritt);
    void passeKnoepfeAn();

    Laborlauf lauf_;
    std::shared_ptr<const Laborstand> stand_;
    Reihenspalte* spalte_;
    Laufleiste* leiste_;
    QTabWidget* ansichten_;
    std::vector<Seite> seiten_;  // in the order of the tabs
    Praesentation* praesentation_;
    std::vector<QAction*> vortragstasten_;  // the keys that work only in a presentation
    std::vector<QAction*> blaettertasten_;  // the next view and the one before, from anywhere
    QByteArray rahmenVorPraesentation_;     // the window's place before it; empty without one
    Qt::WindowStates zustandVorPraesentation_;
    QPointer<QWidget> fokusVorPraesentation_;
    int praesentationshoehe_ = 0;
    QTimer zeichentakt_;    // one frame from the first new state on
    bool hatLauf_ = false;  // started and not reset, running or paused
};

// Where the window opens when it remembers no place: as large as `gewuenscht`
// or four fifths of the screen, whichever is larger, but with its frame
// within the screen's room `verfuegbar`, and centred in it.
QRect Anfangsrahmen(QSize gewuenscht, const QRect& verfuegbar);
