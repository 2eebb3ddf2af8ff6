// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>

// Where the ink of the characters that differ between two texts lies, shown
// unshaped in one font from a point on the baseline: all that changes on the
// screen when one replaces the other. Each character's advance and ink is
// measured once: the counts and shares are written with a dozen characters,
// and measuring them is dear.
class Zeichentinte {
public:
    void setzeSchrift(const QFont& schrift);
    // Empty where nothing visible changes.
    QRectF geaendert(const QString& alt, const QString& neu, QPointF anfang) const;

private:
    struct Zeichen {
        qreal vorschub;
        QRectF tinte;  // from its place on the baseline
    };
    const Zeichen& zeichen(QChar zeichen) const;
    qreal breite(const QString& text, qsizetype von, qsizetype bis) const;

    QFont schrift_;
    mutable QHash<QChar, Zeichen> zeichen_;
};
