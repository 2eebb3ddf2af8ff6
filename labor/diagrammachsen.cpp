// SPDX-License-Identifier: MIT

#include "diagrammachsen.h"

#include "legende.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>

namespace {

QList<QPointF> punkteVon(const std::vector<wuerfel::Punkt>& punkte)
{
    QList<QPointF> liste;
    liste.reserve(static_cast<qsizetype>(punkte.size()));
    for (const wuerfel::Punkt& punkt : punkte) liste.append({punkt.x, punkt.y});
    return liste;
}

void setzePunkte(QXYSeries* linie, const std::vector<wuerfel::Punkt>& punkte)
{
    QList<QPointF> neu = punkteVon(punkte);
    if (linie->points() != neu) linie->replace(neu);
}

void benenne(QChart* diagramm, QAbstractSeries* linie, const std::string& name)
{
    if (!name.empty() && linie->name() != QString::fromStdString(name)) linie->setName(QString::fromStdString(name));
    for (QLegendMarker* marke : diagramm->legend()->markers(linie)) {
        if (marke->isVisible() == name.empty()) marke->setVisible(!name.empty());
    }
}

}  // namespace

#include <algorithm>
#include <cmath>

QColor Farbe(wuerfel::Farbe farbe, double deckkraft)
{
    QColor qt(farbe.rot, farbe.gruen, farbe.blau);
    qt.setAlphaF(static_cast<float>(deckkraft));
    return qt;
}

QPen Stift(const wuerfel::Stift& stift)
{
    static constexpr Qt::PenStyle arten[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::NoPen};
    return QPen(Farbe(stift.farbe), stift.breite, arten[static_cast<int>(stift.art)], Qt::FlatCap);
}

QCategoryAxis* NeueAchse()
{
    auto* achse = new QCategoryAxis;
    achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return achse;
}

void setzeAchse(QCategoryAxis* achse, const wuerfel::Achse& wie)
{
    for (const QString& alt : achse->categoriesLabels()) achse->remove(alt);
    // A category axis labels the upper ends of its categories; this one starts a
    // hair below its first tick, so that a tick at the axis' lower end is labelled too.
    const double erste = wie.marken.empty() ? wie.von : std::min(wie.von, wie.marken.front().wert);
    achse->setStartValue(erste - 1e-9 * std::max(1.0, wie.bis - wie.von));
    for (const wuerfel::Achsenmarke& marke : wie.marken) {
        achse->append(QString::fromStdString(marke.text), marke.wert);
    }
    achse->setRange(wie.von, wie.bis);
    achse->setTitleText(QString::fromStdString(wie.titel));
    achse->setTitleVisible(!wie.titel.empty());
}

int Markenplatz(double laenge, const QFont& schrift, int hoechstens)
{
    if (laenge <= 0) return hoechstens;
    return std::clamp(static_cast<int>(laenge / (1.3 * QFontMetricsF(schrift).height())), 1, hoechstens);
}

QFont Skaliert(QFont schrift, double faktor)
{
    if (schrift.pixelSize() > 0) {
        schrift.setPixelSize(static_cast<int>(std::lround(schrift.pixelSize() * faktor)));
    } else {
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    }
    return schrift;
}

void gestalteDiagramm(QChart* diagramm, const QFont& schrift, bool vortrag)
{
    diagramm->setBackgroundBrush(Farbe(wuerfel::weiss));
    diagramm->setBackgroundVisible(true);
    diagramm->setTitleBrush(Farbe(wuerfel::schwarz));
    diagramm->setTitleFont(schrift);
    // The chart stays white under a dark scheme: its title too in the chart's black, not the scheme's text.
    diagramm->setTitleBrush(Farbe(wuerfel::schwarz));
    diagramm->legend()->setFont(schrift);
    // Out of the way, the legend takes no room; transparent, it draws nothing but
    // keeps its entries visible, so that a `Legende` beneath the chart can read
    // which they are (those of a hidden legend count as hidden).
    diagramm->legend()->detachFromChart();
    diagramm->legend()->setOpacity(0);
    SetzeKompakteLegende(diagramm, vortrag);
    for (QAbstractAxis* achse : diagramm->axes()) {
        achse->setLabelsFont(schrift);
        achse->setTitleFont(schrift);
        achse->setLabelsColor(Farbe(wuerfel::schwarz));
        achse->setTitleBrush(Farbe(wuerfel::schwarz));
        achse->setGridLineColor(Farbe(wuerfel::Gitterfarbe(vortrag)));
    }
}

void setzeLinie(QChart* diagramm, QXYSeries* linie, const wuerfel::Linie& wie)
{
    benenne(diagramm, linie, wie.name);
    if (const QPen stift = Stift(wie.stift); linie->pen() != stift) linie->setPen(stift);
    if (linie->pointsVisible() != (wie.marke > 0)) linie->setPointsVisible(wie.marke > 0);
    if (wie.marke > 0 && linie->markerSize() != wie.marke) linie->setMarkerSize(wie.marke);
    setzePunkte(linie, wie.punkte);
}

void setzeFlaeche(QChart* diagramm, QAreaSeries* flaeche, const wuerfel::Flaeche& wie)
{
    benenne(diagramm, flaeche, wie.name);
    if (const QColor farbe = Farbe(wie.farbe, wie.deckkraft); flaeche->brush().color() != farbe) {
        flaeche->setBrush(farbe);
    }
    if (const QPen rand = Stift(wie.rand); flaeche->pen() != rand) flaeche->setPen(rand);
    setzePunkte(flaeche->upperSeries(), wie.oben);
    setzePunkte(flaeche->lowerSeries(), wie.unten);
}

void setzeMarken(QChart* diagramm, QScatterSeries* marken, const wuerfel::Linie& wie, bool gefuellt)
{
    benenne(diagramm, marken, wie.name);
    if (const QPen stift = Stift(wie.stift); marken->pen() != stift) marken->setPen(stift);
    if (const QBrush fuellung = gefuellt ? QBrush(Farbe(wie.stift.farbe)) : QBrush(Qt::NoBrush);
        marken->brush() != fuellung) {
        marken->setBrush(fuellung);
    }
    if (marken->markerSize() != wie.marke) marken->setMarkerSize(wie.marke);
    // Qt Charts has no hexagon: that mark is drawn as an image, four times as sharp as its size.
    QImage bild;
    if (wie.form == wuerfel::Markenform::Sechseck) {
        const double halb = 2 * wie.marke;
        bild = QImage(QSize(2, 2) * static_cast<int>(std::ceil(halb)), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        QPen stift = Stift(wie.stift);
        stift.setWidthF(4 * stift.widthF());
        maler.setPen(stift);
        maler.setBrush(marken->brush());
        maler.drawPolygon(
            Markenumriss(Legende::Muster::Art::Sechseck, QRectF(bild.rect()).center(), halb - stift.widthF()));
    }
    if (marken->lightMarker() != bild) marken->setLightMarker(bild);
    static constexpr QScatterSeries::MarkerShape formen[] = {
        QScatterSeries::MarkerShapeCircle,           QScatterSeries::MarkerShapeRectangle,
        QScatterSeries::MarkerShapeTriangle,         QScatterSeries::MarkerShapeStar,
        QScatterSeries::MarkerShapeRotatedRectangle, QScatterSeries::MarkerShapePentagon};
    setzePunkte(marken, wie.punkte);
    // Qt Charts lays the marks out again for a new shape from the points it
    // drew last and reads the series' last point for each: an emptied series
    // has none, so the shape waits until the series has points again.
    if (!bild.isNull()) return;
    if (const auto form = formen[static_cast<int>(wie.form)]; marken->count() > 0 && marken->markerShape() != form) {
        marken->setMarkerShape(form);
    }
}
