// SPDX-License-Identifier: MIT

#include "laborworte.h"

#include "anteilsdiagramm.h"
#include "deutsch.h"
#include "theorie.h"

#include "katalog.h"

#include <QCoreApplication>

namespace {

// Builds the lab's phrases from a pattern, which is translated first and filled with formatted
// numbers afterwards. Counts go through one function that chooses the grammatical form, and the
// result lines put these phrases together from a series' current state. Nothing is kept between
// calls, so each call follows the language chosen at that moment.
QString wort(const char* text)
{
    return QCoreApplication::translate("Laborworte", text);
}

}  // namespace

QString Farbfeld(int nummer)
{
    return QStringLiteral("<span style=\"color:%1\">■</span> ")
        .arg(Reihenfarbe(static_cast<std::size_t>(nummer)).name());
}

// German picks between the two given forms; any other language looks up the plural as its key and
// leaves the singular unused. The reduced count only chooses the form: 5,000,000,002 becomes
// 1,000,000,002, which fits an int, while the text shows the full number.
QString Gezaehlt(std::int64_t zahl, const char* kontext, const char* einzahl, const char* mehrzahl)
{
    const QString muster =
        wuerfel::gewaehlteSprache() == wuerfel::Sprache::Deutsch
            ? QString::fromUtf8(zahl == 1 ? einzahl : mehrzahl)
            // Qt counts in int: a larger count keeps its last nine digits, which
            // every language's rule looks at, and stays large.
            : QCoreApplication::translate(
                  kontext, mehrzahl, nullptr,
                  static_cast<int>(zahl <= 1'000'000'000 ? zahl : 1'000'000'000 + zahl % 1'000'000'000));
    return muster.arg(Ganzzahl(zahl));
}

QString WuerfenDativ(std::int64_t wuerfe)
{
    // Only the plural is marked for the catalogue, because it alone serves as the lookup key.
    return Gezaehlt(wuerfe, "Laborworte", "%1 Wurf", QT_TRANSLATE_N_NOOP("Laborworte", "%1 Würfen"));
}

QString Versuche(std::int64_t versuche)
{
    return Gezaehlt(versuche, "Laborworte", "%1 Versuch", QT_TRANSLATE_N_NOOP("Laborworte", "%1 Versuche"));
}

QString VersuchenDativ(std::int64_t versuche)
{
    // The dative has a key of its own, so that a translation can word it differently from
    // Versuche().
    return Gezaehlt(versuche, "Laborworte", "%1 Versuch", QT_TRANSLATE_N_NOOP("Laborworte", "%1 Versuchen"));
}

QString Laeufe(std::int64_t laeufe)
{
    return Gezaehlt(laeufe, "Laborworte", "%1 Lauf", QT_TRANSLATE_N_NOOP("Laborworte", "%1 Läufe"));
}

QString Theorietext(double chance)
{
    return wort(QT_TRANSLATE_NOOP("Laborworte", "Theorie %1")).arg(Prozent(chance));
}

QStringList Ergebniszeilen(const wuerfel::Anteilsverlauf& reihe, bool theorie)
{
    QStringList zeilen;
    const wuerfel::Verlaufspunkt stand = reihe.stand();
    zeilen << Versuche(stand.versuche);
    // Before the first trial there is no share, and the division would be 0 by 0.
    if (stand.versuche > 0) {
        const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
        // A narrow column breaks the line after the comma, never inside the share.
        zeilen << Gezaehlt(stand.treffer, "Laborworte", "%1 Treffer, Anteil\u00a0%2",
                           QT_TRANSLATE_N_NOOP("Laborworte", "%1 Treffer, Anteil\u00a0%2"))
                      .arg(Prozent(anteil).replace(u' ', QChar::Nbsp));
    }
    if (theorie) zeilen << Theorietext(reihe.theorie());
    // Holds without the theory too. A series stopped by the goal periodenende ends just below the
    // period and so still shows its σ line.
    if (static_cast<double>(stand.versuche) >= wuerfel::VersucheJePeriode(reihe.art(), reihe.wuerfe())) {
        zeilen << Periodensatz(reihe.wuerfe(), reihe.art());
    } else if (theorie && stand.versuche > 0) {
        zeilen << wort(QT_TRANSLATE_NOOP("Laborworte", "Abweichung %1 σ"))
                      .arg(Kommazahl(wuerfel::Abweichung(stand.treffer, stand.versuche, reihe.theorie()), 2));
    }
    return zeilen;
}

QString Periodensatz(int wuerfe, wuerfel::Versuchsart art)
{
    // Past its period the series draws the same numbers again: its share
    // no longer narrows in on the dice, however many trials follow.
    return wort(
               QT_TRANSLATE_NOOP(
                   "Laborworte",
                   "Die Zufallsfolge wiederholt sich ab etwa %1 Versuchen; die Abweichung sagt danach nichts mehr über "
                   "die Würfel."))
        .arg(Gerundet(wuerfel::VersucheJePeriode(art, wuerfe)));
}
