// SPDX-License-Identifier: MIT

#pragma once

#include <QBrush>
#include <QPen>
#include <QPolygonF>
#include <QWidget>

#include <vector>

class Fliesslayout;
class QAbstractSeries;
class QChart;

// A chart's legend as a widget of its own, for beneath the chart: each entry
// its line, area or point drawn as the chart draws it and its words, as many
// entries to a line as fit and the rest on further lines, none cut.
// Compact, as a presentation has it (`SetzeKompakteLegende`), an entry with a
// short name (`SetzeKurzname`) shows that, and the entries of one short name
// show once, in black where their colours differ: "Theorie" for every
// series' theory line, drawn as they are drawn.
class Legende : public QWidget {
    Q_OBJECT

public:
    explicit Legende(QWidget* parent = nullptr);

    // The entries `diagramm`'s own legend shows now; none without a chart.
    // `vollstaendig`: each entry of its own, compact or not, as an export beside no readouts has them.
    void folge(const QChart* diagramm, bool vollstaendig = false);
    // The entries' words, in order.
    QStringList texte() const;

    // What an entry draws before its words.
    struct Muster {
        enum class Art { Linie, LinieMitPunkten, Flaeche, Punkt, Quadrat, Dreieck, Stern, Raute, Fuenfeck, Sechseck };
        Art art;
        QPen stift;
        QBrush pinsel;
        bool operator==(const Muster&) const = default;
    };

private:
    struct Eintrag {
        QString text;
        Muster muster;
        bool operator==(const Eintrag&) const = default;
    };

    std::vector<Eintrag> eintraege_;
    Fliesslayout* fluss_;
};

// A mark's outline around `mitte`, `halb` from it at most, as the chart and its legend draw it.
QPolygonF Markenumriss(Legende::Muster::Art art, QPointF mitte, double halb);

// The words of `linie`'s entry in a compact legend; lines of the same short name share one entry.
void SetzeKurzname(QAbstractSeries* linie, const QString& kurzname);
// `linie` without an entry in a compact legend: a presentation's readout draws it beside its figures.
void OhneKompaktenEintrag(QAbstractSeries* linie);
// Whether the legend beneath `diagramm` is compact.
void SetzeKompakteLegende(QChart* diagramm, bool kompakt);
