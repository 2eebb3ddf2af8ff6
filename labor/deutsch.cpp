// SPDX-License-Identifier: MIT

#include "deutsch.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

const QLocale& deutsch()
{
    static const QLocale gebietsschema(QLocale::German, QLocale::Germany);
    return gebietsschema;
}

QString mitMinuszeichen(QString text)
{
    return text.replace(u'-', QChar(0x2212));
}

}  // namespace

QString Ganzzahl(std::int64_t zahl)
{
    return mitMinuszeichen(deutsch().toString(static_cast<qlonglong>(zahl)));
}

QString Kommazahl(double zahl, int nachkommastellen)
{
    QString text = deutsch().toString(zahl, 'f', nachkommastellen);
    if (text.startsWith(u'-') && deutsch().toDouble(text) == 0.0) text.remove(0, 1);  // no "−0,00"
    return mitMinuszeichen(text);
}

QString Prozent(double anteil, int nachkommastellen)
{
    return Kommazahl(100.0 * anteil, nachkommastellen) + QStringLiteral(" %");
}

QString Zehnerpotenz(int exponent)
{
    static const char* const namen[] = {"Mio.", "Mrd.", "Bio."};
    if (exponent < 6) return Ganzzahl(static_cast<std::int64_t>(std::pow(10, exponent)));
    const int stufe = std::min((exponent - 6) / 3, 2);
    const int rest = exponent - 6 - 3 * stufe;
    return Ganzzahl(static_cast<std::int64_t>(std::pow(10, rest))) + u' ' + QString::fromLatin1(namen[stufe]);
}
