// SPDX-License-Identifier: MIT

#include "laboransicht.h"

#include "arbeitsblatt.h"
#include "ausfuhr.h"

#include <QImage>

#include <cmath>

bool Laborlage::artenGemischt() const
{
    std::vector<wuerfel::Versuchsart> arten;
    for (const Reihenwahl& reihe : wahl) arten.push_back(reihe.art);
    for (const auto& [art, wuerfe] : klasse->arten()) arten.push_back(art);
    return wuerfel::ArtenGemischt(arten);
}

void Laboransicht::kopiere()
{
    const Blattinhalt inhalt = blattinhalt();
    QList<QStringList> tabelle = inhalt.tabelle;
    // Without a table of its own, the caption, a line a row.
    if (tabelle.isEmpty()) {
        for (const QString& zeile : inhalt.beschriftung) tabelle.append({zeile});
    }
    if (!inhalt.bild.isEmpty()) {
        Kopiere(Ansichtsbild(*this), tabelle);
        return;
    }
    // A view without a picture gives its table as one, as wide as the view and as sharp as the screen.
    const qreal verhaeltnis = devicePixelRatioF();
    QImage bild =
        Tabellenbild(inhalt, static_cast<int>(std::lround(width() * verhaeltnis)), logicalDpiX() * verhaeltnis);
    bild.setDevicePixelRatio(verhaeltnis);
    Kopiere(bild, tabelle);
}
