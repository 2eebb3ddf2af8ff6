// SPDX-License-Identifier: MIT

#include "diagrammachsen.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

double Teilungsschritt(double spanne, double wenigstens, int teile)
{
    double zehner = std::pow(10.0, std::floor(std::log10(std::max(spanne, 1e-9))) - 1);
    for (;; zehner *= 10) {
        for (const double faktor : {1.0, 2.0, 5.0}) {
            if (spanne / (faktor * zehner) <= teile + 1e-9) return std::max(wenigstens, faktor * zehner);
        }
    }
}

int Markenplatz(double laenge, const QFont& schrift, int hoechstens)
{
    if (laenge <= 0) return hoechstens;
    return std::clamp(static_cast<int>(laenge / (1.3 * QFontMetricsF(schrift).height())), 1, hoechstens);
}

void setzeTeilung(QValueAxis* achse, double von, double bis, const QString& einheit, double wenigstens, int teile)
{
    const double schritt = Teilungsschritt(bis - von, wenigstens, teile);
    const int nachkommastellen = std::max(0, static_cast<int>(-std::floor(std::log10(schritt) + 1e-9)));
    // The chart writes the numbers with its German locale; the unit stands as it is.
    achse->setLabelFormat(QStringLiteral("%.%1f").arg(nachkommastellen) + einheit);
    achse->setTickType(QValueAxis::TicksDynamic);
    achse->setTickAnchor(0);
    achse->setTickInterval(schritt);
    achse->setRange(von, bis);
}

void setzeLegendeImDiagramm(QChart* diagramm, bool imDiagramm)
{
    QLegend* legende = diagramm->legend();
    if (legende->isAttachedToChart() == imDiagramm) return;
    // Detached, the legend takes no room; transparent, it draws nothing but
    // keeps its entries visible, so that a `Legende` can read which they are
    // (those of a hidden legend count as hidden).
    if (imDiagramm) {
        legende->attachToChart();
    } else {
        legende->detachFromChart();
    }
    legende->setOpacity(imDiagramm ? 1 : 0);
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
    diagramm->setLocalizeNumbers(true);
    diagramm->setLocale(QLocale(QLocale::German, QLocale::Germany));
    diagramm->setTitleFont(schrift);
    diagramm->legend()->setFont(schrift);
    diagramm->legend()->setLabelColor(Qt::black);
    setzeLegendeImDiagramm(diagramm, !vortrag);
    for (QAbstractAxis* achse : diagramm->axes()) {
        achse->setLabelsFont(schrift);
        achse->setTitleFont(schrift);
        achse->setLabelsColor(Qt::black);
        achse->setTitleBrush(Qt::black);
        achse->setGridLineColor(vortrag ? QColor(0x90, 0x90, 0x90) : QColor(0xd0, 0xd0, 0xd0));
    }
}
