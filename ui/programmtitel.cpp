// SPDX-License-Identifier: MIT

#include "programmtitel.h"

#include <algorithm>

// Takes the title from the path by position: with no separator both searches give -1, so `mid(0)`
// keeps everything.
QString Programmtitel(const QString& pfad)
{
    const qsizetype trenner = std::max(pfad.lastIndexOf('/'), pfad.lastIndexOf('\\'));
    QString name = pfad.mid(trenner + 1);
    const qsizetype punkt = name.indexOf('.');
    if (punkt >= 0) {
        name.truncate(punkt);
    }
    return name.left(1) + name.mid(1).toLower();
}
