// SPDX-License-Identifier: MIT

#include "diagrammachsen.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>

QColor Farbe(wuerfel::Farbe farbe, double deckkraft)
{
    QColor qt(farbe.rot, farbe.gruen, farbe.blau);
    qt.setAlphaF(static_cast<float>(deckkraft));
    return qt;
}

QPen Stift(const wuerfel::Stift& stift)
{
    static constexpr Qt::PenStyle arten[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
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

void gestalteDiagramm(QChart* diagramm, double punkte, bool gross)
{
    QFont schrift = diagramm->font();
    schrift.setPointSizeF(punkte);
    diagramm->setTitleFont(schrift);
    diagramm->legend()->setFont(schrift);
    diagramm->legend()->setLabelColor(Farbe(wuerfel::schwarz));
    for (QAbstractAxis* achse : diagramm->axes()) {
        achse->setLabelsFont(schrift);
        achse->setTitleFont(schrift);
        achse->setLabelsColor(Farbe(wuerfel::schwarz));
        achse->setTitleBrush(Farbe(wuerfel::schwarz));
        achse->setGridLineColor(Farbe(wuerfel::Gitterfarbe(gross)));
    }
}
