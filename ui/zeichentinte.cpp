// SPDX-License-Identifier: MIT

#include "zeichentinte.h"

#include <QFontMetricsF>

void Zeichentinte::setzeSchrift(const QFont& schrift)
{
    schrift_ = schrift;
    zeichen_.clear();
}

QRectF Zeichentinte::geaendert(const QString& alt, const QString& neu, QPointF anfang) const
{
    qsizetype vorn = 0;
    while (vorn < alt.size() && vorn < neu.size() && alt[vorn] == neu[vorn]) {
        ++vorn;
    }
    if (vorn == alt.size() && vorn == neu.size()) {
        return {};
    }
    qsizetype hinten = 0;
    while (hinten < alt.size() - vorn && hinten < neu.size() - vorn &&
           alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten]) {
        ++hinten;
    }
    // The texts are not shaped, so their characters stand side by side at
    // their advances, and only the ink of the changed ones differs: of the
    // old and the new. A common end stays where it was when what stands
    // before it is as wide in both texts.
    if (breite(alt, vorn, alt.size() - hinten) != breite(neu, vorn, neu.size() - hinten)) {
        hinten = 0;
    }
    anfang.rx() += breite(neu, 0, vorn);
    QRectF tinte;
    for (const QString* text : {&alt, &neu}) {
        QPointF stift = anfang;
        for (qsizetype i = vorn; i < text->size() - hinten; ++i) {
            const Zeichen& masse = zeichen((*text)[i]);
            tinte |= masse.tinte.translated(stift);
            stift.rx() += masse.vorschub;
        }
    }
    return tinte;
}

qreal Zeichentinte::breite(const QString& text, qsizetype von, qsizetype bis) const
{
    qreal summe = 0;
    for (qsizetype i = von; i < bis; ++i) {
        summe += zeichen(text[i]).vorschub;
    }
    return summe;
}

const Zeichentinte::Zeichen& Zeichentinte::zeichen(QChar zeichen) const
{
    auto gemessen = zeichen_.constFind(zeichen);
    if (gemessen == zeichen_.cend()) {
        const QFontMetricsF masse(schrift_);
        gemessen = zeichen_.insert(zeichen, {masse.horizontalAdvance(zeichen), masse.boundingRect(zeichen)});
    }
    return *gemessen;
}
