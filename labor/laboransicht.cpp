// SPDX-License-Identifier: MIT

#include "laboransicht.h"

#include "ausfuhr.h"

#include <QImage>

void Laboransicht::kopiere()
{
    const Blattinhalt inhalt = blattinhalt();
    QList<QStringList> tabelle = inhalt.tabelle;
    // Without a table of its own, the caption, a line a row.
    if (tabelle.isEmpty()) {
        for (const QString& zeile : inhalt.beschriftung) tabelle.append({zeile});
    }
    Kopiere(Ansichtsbild(*this), tabelle);
}
