// SPDX-License-Identifier: MIT

#include "diagrammachsen.h"

#include <QChart>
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

void gestalteAlsPapier(QChart* diagramm)
{
    diagramm->setBackgroundBrush(Qt::white);
    diagramm->setBackgroundVisible(true);
    diagramm->setTitleBrush(Qt::black);
    diagramm->legend()->setLabelColor(Qt::black);
}

void gestalteDiagramm(QChart* diagramm, double punkte, bool gross)
{
    gestalteAlsPapier(diagramm);
    diagramm->setLocalizeNumbers(true);
    diagramm->setLocale(QLocale(QLocale::German, QLocale::Germany));
    QFont schrift = diagramm->font();
    schrift.setPointSizeF(punkte);
    diagramm->setTitleFont(schrift);
    diagramm->legend()->setFont(schrift);
    for (QAbstractAxis* achse : diagramm->axes()) {
        achse->setLabelsFont(schrift);
        achse->setTitleFont(schrift);
        achse->setLabelsColor(Qt::black);
        achse->setTitleBrush(Qt::black);
        achse->setGridLineColor(gross ? QColor(0x90, 0x90, 0x90) : QColor(0xd0, 0xd0, 0xd0));
    }
}
