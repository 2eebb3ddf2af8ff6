// SPDX-License-Identifier: MIT

#include "ansichten.h"

#include "klassenansicht.h"
#include "laeufeansicht.h"
#include "theorieansicht.h"
#include "verlaufsansicht.h"
#include "versuchsansicht.h"

#include <QCoreApplication>

namespace {

// Builds the list of the lab's views, pairing a fixed name and a translated title with a factory.
// `neu` hands its caller a raw pointer to a view made without a parent. `titel` looks up at run
// time what QT_TRANSLATE_NOOP marks, so both must name the same context.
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
        {QStringLiteral("verlauf"), titel(QT_TRANSLATE_NOOP("Ansichten", "Verlauf")), neu<Verlaufsansicht>},
        {QStringLiteral("versuche"), titel(QT_TRANSLATE_NOOP("Ansichten", "Einzelne Versuche")), neu<Versuchsansicht>},
        {QStringLiteral("laeufe"), titel(QT_TRANSLATE_NOOP("Ansichten", "Viele Läufe")), neu<Laeufeansicht>},
        {QStringLiteral("theorie"), titel(QT_TRANSLATE_NOOP("Ansichten", "Theorie")), neu<Theorieansicht>},
        {QStringLiteral("klasse"), titel(QT_TRANSLATE_NOOP("Ansichten", "Echte Würfe")), neu<Klassenansicht>},
    };
}
