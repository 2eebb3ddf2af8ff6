// SPDX-License-Identifier: MIT

#include "legende.h"

#include "diagrammachsen.h"
#include "fliesslayout.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Names of dynamic properties, kept on the series and on the chart. The functions at the end write
// them and `Legende::folge` reads them; one that was never set reads as an empty string or false.
const char* const kurznamenfeld = "legendenkurzname";
const char* const kompaktfeld = "kompakteLegende";
const char* const ohneEintragFeld = "ohneKompaktenEintrag";

// The line, area or point of one entry, a line of text high and two wide (a mark one).
using Muster = Legende::Muster;

class Musterbild : public QWidget {
public:
    explicit Musterbild(const Muster& muster) : muster_(muster) {}

    QSize sizeHint() const override
    {
        // A line needs its length to show its dashes; a mark, its own width.
        const int zeile = fontMetrics().height();
        // At a text height of 16 a line or an area gets 32 by 16, a mark 16 by 16.
        const bool linie = muster_.art == Muster::Art::Linie || muster_.art == Muster::Art::LinieMitPunkten ||
                           muster_.art == Muster::Art::Flaeche;
        return {linie ? zeile * 2 : zeile, zeile};
    }
    // The same size as the hint, so that a layout doesn't squeeze the picture until dashes or
    // marks can't be told apart.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* /*ereignis*/) override
    {
        using Art = Muster::Art;
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        // Leaves 2 pixels at each side and a fifth of the height above and below, so strokes have
        // room. At a height of 20 the field is 12 high, and a mark reaches 6 from its centre.
        const QRectF feld = QRectF(rect()).adjusted(2, height() * 0.2, -2, -height() * 0.2);
        const double mitte = feld.center().y();
        switch (muster_.art) {
        case Art::Linie:
        case Art::LinieMitPunkten:
            maler.setPen(muster_.stift);
            maler.drawLine(QPointF(feld.left(), mitte), QPointF(feld.right(), mitte));
            if (muster_.art == Art::LinieMitPunkten) {
                maler.setBrush(muster_.stift.color());
                maler.drawEllipse(feld.center(), feld.height() / 4, feld.height() / 4);
            }
            break;
        case Art::Flaeche:
        case Art::Punkt:
        case Art::Quadrat:
        case Art::Dreieck:
        case Art::Stern:
        case Art::Raute:
        case Art::Fuenfeck:
        case Art::Sechseck:
            maler.setPen(muster_.stift);
            maler.setBrush(muster_.pinsel);
            if (muster_.art == Art::Flaeche) {
                maler.drawRect(feld);
            } else if (muster_.art == Art::Punkt) {
                maler.drawEllipse(feld.center(), feld.height() / 2, feld.height() / 2);
            } else {
                // The kinds left here are those `Markenumriss` has corners for. The point is drawn
                // as an ellipse above, since that function would give it a diamond.
                maler.drawPolygon(Markenumriss(muster_.art, feld.center(), feld.height() / 2));
            }
            break;
        }
    }

private:
    // A copy of pen and brush, so painting never goes back to the series.
    Muster muster_;
};

}  // namespace

QPolygonF Markenumriss(Muster::Art art, QPointF mitte, double halb)
{
    QPolygonF ecken;
    // Sets `zahl` corners at equal angles, each `abstand(i)` from the centre. Since y grows
    // downwards, a start at -π/2 puts the first corner on top: a triangle with `halb` 6 begins at
    // (0, -6), followed by about (5.2, 3) and (-5.2, 3). The first corner isn't repeated, as
    // `drawPolygon` closes the shape.
    const auto kreis = [&](int zahl, double drehung, const std::function<double(int)>& abstand) {
        for (int i = 0; i < zahl; ++i) {
            const double winkel = drehung + 2 * M_PI * i / zahl;
            ecken << mitte + abstand(i) * QPointF(std::cos(winkel), std::sin(winkel));
        }
    };
    switch (art) {
    case Muster::Art::Quadrat:
        ecken = QPolygonF(QRectF(mitte - QPointF(halb, halb), mitte + QPointF(halb, halb)));
        break;
    case Muster::Art::Dreieck: kreis(3, -M_PI / 2, [&](int) { return halb; }); break;
    // Ten corners 36 degrees apart: the even ones are the five tips, the odd ones the notches
    // between them at 0.45 of the distance.
    case Muster::Art::Stern: kreis(10, -M_PI / 2, [&](int i) { return i % 2 ? halb * 0.45 : halb; }); break;
    case Muster::Art::Fuenfeck: kreis(5, -M_PI / 2, [&](int) { return halb; }); break;
    // Starting at angle 0 puts corners at the left and right and flat sides on top and bottom.
    case Muster::Art::Sechseck: kreis(6, 0, [&](int) { return halb; }); break;
    // The diamond, and also the outcome for any kind without corners of its own.
    default: kreis(4, -M_PI / 2, [&](int) { return halb; }); break;
    }
    return ecken;
}

Legende::Legende(QWidget* parent) : QWidget(parent), fluss_(new Fliesslayout(this))
{
    setAccessibleName(tr("Legende"));
    fluss_->setContentsMargins(0, 0, 0, 0);
}

// Collects the entries afresh from the chart's own markers, then rebuilds the widgets only if
// something differs from the last call. It doesn't watch the chart, so it has to be called again
// after a change to the series or their properties.
void Legende::folge(const QChart* diagramm, bool vollstaendig)
{
    std::vector<Eintrag> eintraege;
    // A series just added hides every entry until the legend is laid out anew.
    if (diagramm && diagramm->legend()->layout()) diagramm->legend()->layout()->activate();
    // Without a chart the list is empty, which clears away the entries of an earlier one.
    const QList<QLegendMarker*> marken = diagramm ? diagramm->legend()->markers() : QList<QLegendMarker*>();
    const bool kompakt = diagramm && !vollstaendig && diagramm->property(kompaktfeld).toBool();
    for (QLegendMarker* marke : marken) {
        if (!marke->isVisible() || marke->label().isEmpty()) continue;  // a line without a name explains nothing
        const QAbstractSeries* linie = marke->series();
        if (kompakt && linie->property(ohneEintragFeld).toBool()) continue;
        // What a series of none of the kinds below keeps: a plain line with a default pen.
        Muster muster{Muster::Art::Linie, {}, {}};
        if (const auto* punkte = qobject_cast<const QScatterSeries*>(linie)) {
            static const std::map<QScatterSeries::MarkerShape, Muster::Art> arten = {
                {QScatterSeries::MarkerShapeRectangle, Muster::Art::Quadrat},
                {QScatterSeries::MarkerShapeTriangle, Muster::Art::Dreieck},
                {QScatterSeries::MarkerShapeStar, Muster::Art::Stern},
                {QScatterSeries::MarkerShapeRotatedRectangle, Muster::Art::Raute},
                {QScatterSeries::MarkerShapePentagon, Muster::Art::Fuenfeck}};
            // A shape missing from the table, such as the circle, becomes a point. A light marker
            // image is asked for first, because it replaces whatever shape is set.
            const auto art = arten.find(punkte->markerShape());
            // The one mark Qt Charts has no shape for is drawn as an image (see setzeMarken).
            muster = {!punkte->lightMarker().isNull() ? Muster::Art::Sechseck
                      : art == arten.end()            ? Muster::Art::Punkt
                                                      : art->second,
                      punkte->pen(), punkte->brush()};
        } else if (const auto* kurve = qobject_cast<const QLineSeries*>(linie)) {
            muster = {kurve->pointsVisible() ? Muster::Art::LinieMitPunkten : Muster::Art::Linie, kurve->pen(), {}};
        } else if (const auto* flaeche = qobject_cast<const QAreaSeries*>(linie)) {
            muster = {Muster::Art::Flaeche, flaeche->pen(), flaeche->brush()};
        }
        // Left empty unless the legend is compact, so in a full legend every series takes the
        // branch below and none are merged.
        const QString kurzname = kompakt ? linie->property(kurznamenfeld).toString() : QString();
        if (kurzname.isEmpty()) {
            eintraege.push_back({marke->label(), muster});
            continue;
        }
        // The first series of a short name fixes the entry's place and look; later ones can only
        // turn it black. With red, blue and green theory lines the entry starts red, turns black
        // at the blue one and stays black at the green. If all share one colour, it keeps that
        // colour.
        const auto gleich = std::find_if(eintraege.begin(), eintraege.end(),
                                         [&](const Eintrag& eintrag) { return eintrag.text == kurzname; });
        if (gleich == eintraege.end()) {
            eintraege.push_back({kurzname, muster});
        } else if (gleich->muster.stift.color() != muster.stift.color()) {
            // Lines of several series: their look in black, their colours are the series' entries'.
            gleich->muster.stift.setColor(Farbe(wuerfel::schwarz));
            if (gleich->muster.pinsel.style() != Qt::NoBrush) {
                // Only the colour changes, the opacity stays: a fill at 0.3 becomes black at 0.3.
                gleich->muster.pinsel.setColor(Farbe(wuerfel::schwarz, gleich->muster.pinsel.color().alphaF()));
            }
        }
    }
    // Texts, kinds, pens and brushes are all compared, so a call that changes nothing leaves the
    // widgets standing.
    if (eintraege == eintraege_) return;
    eintraege_ = std::move(eintraege);

    fluss_->leere();
    for (const Eintrag& eintrag : eintraege_) {
        auto* teil = new QWidget;
        teil->setObjectName(QStringLiteral("legendeneintrag"));
        auto* reihe = new QHBoxLayout(teil);
        // One average character's width to the right of each entry sets it apart from the next on
        // the line.
        reihe->setContentsMargins(0, 0, fontMetrics().averageCharWidth(), 0);
        reihe->addWidget(new Musterbild(eintrag.muster));
        reihe->addWidget(new QLabel(eintrag.text));
        fluss_->addWidget(teil);
    }
}

QStringList Legende::texte() const
{
    QStringList texte;
    // Gives the words as the last `folge` left them, which are the short names where the legend
    // was compact.
    for (const Eintrag& eintrag : eintraege_) texte << eintrag.text;
    return texte;
}

void SetzeKurzname(QAbstractSeries* linie, const QString& kurzname)
{
    // Only stored on the series here; a legend shows it from its next `folge` on.
    linie->setProperty(kurznamenfeld, kurzname);
}

void OhneKompaktenEintrag(QAbstractSeries* linie)
{
    linie->setProperty(ohneEintragFeld, true);
}

void SetzeKompakteLegende(QChart* diagramm, bool kompakt)
{
    // Kept on the chart, not on a legend, so each legend that follows this chart finds it, unless
    // `folge` is asked for the full one.
    diagramm->setProperty(kompaktfeld, kompakt);
}
