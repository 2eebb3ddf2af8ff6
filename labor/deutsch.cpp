// SPDX-License-Identifier: MIT

#include "deutsch.h"

#include "zahlen.h"

// Each function here passes its arguments unchanged to its namesake in namespace wuerfel and turns
// the returned UTF-8 text into a QString; without the wuerfel:: qualifier the call would find the
// function itself.
QString Ganzzahl(std::int64_t zahl)
{
    return QString::fromStdString(wuerfel::Ganzzahl(zahl));
}

QString Kommazahl(double zahl, int nachkommastellen)
{
    return QString::fromStdString(wuerfel::Kommazahl(zahl, nachkommastellen));
}

QString Prozent(double anteil, int nachkommastellen)
{
    return QString::fromStdString(wuerfel::Prozent(anteil, nachkommastellen));
}

QString Zehnerpotenz(int exponent)
{
    return QString::fromStdString(wuerfel::Zehnerpotenz(exponent));
}

QString Gerundet(double zahl)
{
    return QString::fromStdString(wuerfel::Gerundet(zahl));
}
