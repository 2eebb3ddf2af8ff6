// SPDX-License-Identifier: MIT

#pragma once

#include "klassenbogen.h"
#include "laborlauf.h"
#include "zeichenmass.h"

#include <QList>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class Legende;
class QChart;
class QPainter;
struct Laboreinstellungen;

// What the lab shows at one frame, handed to the view in front: the series
// as the column has them and the run's snapshot, shared, never copied.
struct Laborlage {
    std::vector<int> nummern;      // the series switched on, by their place in the column (from 0)
    std::vector<Reihenwahl> wahl;  // their kinds, throws and start states, as the column has them
    bool hatLauf = false;          // started and not reset, running or paused
    std::shared_ptr<const Laborstand> stand = std::make_shared<const Laborstand>();
    // The class's own results, as the view "Echte Würfe" holds them.
    std::shared_ptr<const wuerfel::Klassenbogen> klasse = std::make_shared<const wuerfel::Klassenbogen>();
    // The theory shown: false while the teacher hides every theory value,
    // line, band and curve, until the class has guessed.
    bool theorie = true;

    // The run's series in the order of `nummern`; empty without a run.
    const std::vector<wuerfel::Anteilsverlauf>& reihen() const { return stand->reihen; }
    bool laeuft() const { return stand->laeuft; }
    std::int64_t ziel() const { return stand->ziel; }
    // One die's series or class's entries beside a pair's: every name then says its kind.
    bool artenGemischt() const;
};

// The formats a view's exports save in.
enum class Ausfuhrformat { Png, Svg, Csv };

// What a view's exports are called: the words its dialogs name the picture
// and the table by ("Diagramm", "Reihen"), and the file name offered first,
// without its extension ("wuerfellabor").
struct Ausfuhrnamen {
    QString bild;
    QString tabelle;
    QString datei;
};

// What a worksheet prints of a view around its picture, and what its
// picture and copy for print name: the lesson's question, the caption
// beneath the picture (the series' kind, throws, start value, trials, hits,
// share, theory, and the moment), and a table of the view's own, if any.
struct Blattinhalt {
    QString frage;
    QStringList beschriftung;
    QString tabellentitel;
    QList<QStringList> tabelle;  // the header first; none where empty
    // The picture's size on the screen, which gives its shape on paper; none
    // for a view whose table is all it shows ("Echte Würfe"): its sheet has no
    // picture, and its "Kopieren" gives the table as one.
    QSizeF bild;
};

// One view of the lab, a page among the others beside the series' column.
// The window draws only the view in front, at most once a frame, and tells
// every view what concerns them all (letters, speed, reset, settings).
class Laboransicht : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void zeige(const Laborlage& lage) = 0;
    // Letters and lines as large as the window or a presentation has them.
    virtual void setzeZeichenmass(const Zeichenmass& /*mass*/) {}
    // The chart whose entries the view's legend beneath it shows, and that
    // legend; none for a view without a chart.
    virtual const QChart* legendenquelle() const { return nullptr; }
    virtual Legende* legende() const { return nullptr; }
    // Whether a presentation shows each series' share beneath the view: not
    // where the view's figures are others than the series'.
    virtual bool zeigtReihen() const { return true; }
    // In a presentation the space bar starts or halts what the view computes
    // of its own (true), or else the lab's run.
    virtual bool schalteEigeneRechnung() { return false; }
    // The run was reset: what the view chose by itself for that run is undone.
    virtual void setzeZurueck() {}
    // The lab's speed, trials a second in each series; 0 for as fast as the machine goes.
    virtual void setzeTempo(std::int64_t /*versucheJeSekunde*/) {}
    // The class's own results, where the view is the one that holds them;
    // the window hands them to every view in its `Laborlage`.
    virtual std::shared_ptr<const wuerfel::Klassenbogen> klassenbogen() const { return nullptr; }
    // What of the lesson the view keeps between starts, if anything.
    virtual void stelleWiederHer(const Laboreinstellungen& /*einstellungen*/) {}
    virtual void merke(Laboreinstellungen& /*einstellungen*/) const {}

    // The view's exports, if it has any: their names, and saving under the
    // name given, which returns the reason it failed, or nothing. The
    // buttons for them are made by `NeueSpeicherknoepfe`; a view without
    // names has no buttons, and nothing asks it to save.
    virtual std::optional<Ausfuhrnamen> ausfuhrnamen() const { return std::nullopt; }
    virtual QString speichere(Ausfuhrformat /*format*/, const QString& /*pfad*/) { return {}; }
    // A view with exports has a worksheet too (`Arbeitsblatt`), "Kopieren"
    // and, where it has a picture, one for print: what the worksheet shows beside the picture,
    // and the picture laid out `groesse` large in the screen's pixels (its
    // letters as large as there) and drawn into `ziel` of `maler`, whose
    // device gives it its resolution: a printer's or a large image's painter
    // draws it as sharp as it prints, not a grab of the screen made larger.
    virtual Blattinhalt blattinhalt() const { return {}; }
    virtual void zeichneBild(QPainter& /*maler*/, const QRectF& /*ziel*/, const QSizeF& /*groesse*/) {}
    // The picture and the view's table on the clipboard.
    virtual void kopiere();

signals:
    // One trial of each series, as "Einzelschritt" runs it.
    void einzelschrittGewuenscht();
    // A line for the user beneath the views, such as that fewer threads could start.
    void meldung(const QString& text);
};
