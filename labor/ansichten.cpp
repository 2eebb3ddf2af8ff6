// SPDX-License-Identifier: MIT

#include "ansichten.h"

#include "klassenansicht.h"
#include "laeufeansicht.h"
#include "theorieansicht.h"
#include "verlaufsansicht.h"
#include "versuchsansicht.h"

#include <QCoreApplication>

namespace {

template <typename Ansicht>
Laboransicht* neu()
{
    return new Ansicht;
}

QString titel(const char* text)
{
    return QCoreApplication::translate("Ansichten", text);
}

}  // namespace

std::vector<Ansichtsart> Ansichten()
{
    return {
        {QStringLiteral("verlauf"), titel("Verlauf"), neu<Verlaufsansicht>},
        {QStringLiteral("versuche"), titel("Einzelne Versuche"), neu<Versuchsansicht>},
        {QStringLiteral("laeufe"), titel("Viele Läufe"), neu<Laeufeansicht>},
        {QStringLiteral("theorie"), titel("Theorie"), neu<Theorieansicht>},
        {QStringLiteral("klasse"), titel("Echte Würfe"), neu<Klassenansicht>},
    };
}
