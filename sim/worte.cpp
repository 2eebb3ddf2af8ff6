// SPDX-License-Identifier: MIT

#include "worte.h"

#include "katalog.h"
#include "zahlen.h"

#include <algorithm>

namespace wuerfel {

// Builds short phrases by filling catalogue templates with figures, and keeps no state of its own.
// The series' names are put together from Reihenname, which turns the number counted from 0 into
// the one shown, and Wuerfeanzahl, which words the throws. The overloads without a kind pass on a
// pair and leave `paarNennen` false, so they name the throws alone. The thread messages are made
// in two steps: first what was refused, then the sentence around it.
std::string Wuerfeanzahl(int wuerfe)
{
    return Ganzzahl(wuerfe) + ' ' + Wortlaut("Wurf", "Würfe", wuerfe);
}

std::string Wuerfeanzahl(Versuchsart art, int wuerfe, bool paarNennen)
{
    // One die is named whatever `paarNennen` says; the flag decides only for a pair.
    if (art == Versuchsart::EinWuerfel) return ausgefuellt(Wortlaut("1 Würfel, %1"), {Wuerfeanzahl(wuerfe)});
    return paarNennen ? ausgefuellt(Wortlaut("Würfelpaar, %1"), {Wuerfeanzahl(wuerfe)}) : Wuerfeanzahl(wuerfe);
}

bool ArtenGemischt(const std::vector<Versuchsart>& arten)
{
    // False for an empty list as for one of a single kind.
    return std::ranges::count(arten, Versuchsart::EinWuerfel) > 0 &&
           std::ranges::count(arten, Versuchsart::Wuerfelpaar) > 0;
}

std::string Reihenname(int nummer)
{
    // Zahltext, not Ganzzahl, so a name is never grouped: 999 gives "Reihe 1000", not "Reihe
    // 1.000".
    return ausgefuellt(Wortlaut("Reihe %1"), {Zahltext(nummer + 1)});
}

std::string Reihenanfang(int nummer)
{
    return Reihenname(nummer) + ": ";
}

std::string ReihenanfangMitWuerfen(int nummer, int wuerfe)
{
    return ReihenanfangMitWuerfen(nummer, Versuchsart::Wuerfelpaar, wuerfe);
}

std::string Reihenanzeigeanfang(int nummer, int wuerfe)
{
    return Reihenanzeigeanfang(nummer, Versuchsart::Wuerfelpaar, wuerfe);
}

std::string ReiheMitWuerfen(int nummer, int wuerfe)
{
    return ReiheMitWuerfen(nummer, Versuchsart::Wuerfelpaar, wuerfe);
}

std::string ReihenanfangMitWuerfen(int nummer, Versuchsart art, int wuerfe, bool paarNennen)
{
    return ausgefuellt(Wortlaut("%1, %2: "), {Reihenname(nummer), Wuerfeanzahl(art, wuerfe, paarNennen)});
}

std::string Reihenanzeigeanfang(int nummer, Versuchsart art, int wuerfe, bool paarNennen)
{
    return ausgefuellt(Wortlaut("%1 · %2: "), {Reihenname(nummer), Wuerfeanzahl(art, wuerfe, paarNennen)});
}

std::string ReiheMitWuerfen(int nummer, Versuchsart art, int wuerfe, bool paarNennen)
{
    return Reihenanfang(nummer) + Wuerfeanzahl(art, wuerfe, paarNennen);
}

std::string Versuchsartname(Versuchsart art)
{
    return art == Versuchsart::EinWuerfel ? Wortlaut("ein Würfel") : Wortlaut("Würfelpaar");
}

std::string VersuchsartMitTreffer(Versuchsart art)
{
    return art == Versuchsart::EinWuerfel ? Wortlaut("ein Würfel (Sechs)") : Wortlaut("Würfelpaar (Doppelsechs)");
}

std::string KeinFadenImLabor()
{
    return Wortlaut("Kein Thread lässt sich starten; das Labor rechnet im Fenster weiter, das dabei langsamer "
                    "antwortet.");
}

std::string WenigerFaedenImLabor(unsigned vorher, unsigned nachher)
{
    // The singular needs a sentence of its own, as its verb changes too.
    const std::string nicht = vorher == 1
                                  ? Wortlaut("Kein zusätzlicher Thread lässt sich starten")
                                  : ausgefuellt(Wortlaut("%1 Threads lassen sich nicht starten"), {Zahltext(vorher)});
    // With 3 refused and 2 left: "3 Threads lassen sich nicht starten; das Labor rechnet mit 2
    // Threads weiter."
    return nachher == 0
               ? ausgefuellt(Wortlaut("%1; das Labor rechnet mit einem Thread weiter."), {nicht})
               : ausgefuellt(Wortlaut("%1; das Labor rechnet mit %2 Threads weiter."), {nicht, Zahltext(nachher)});
}

std::string WenigerFaeden(unsigned vorher, unsigned nachher)
{
    const std::string nicht = vorher == 1
                                  ? Wortlaut("kein Thread lässt sich starten")
                                  : ausgefuellt(Wortlaut("%1 Threads lassen sich nicht starten"), {Zahltext(vorher)});
    // Here %2 stands without a noun, so one wording fits every count above 0.
    return nachher == 0 ? ausgefuellt(Wortlaut("%1; es geht im Hauptthread weiter"), {nicht})
                        : ausgefuellt(Wortlaut("%1; es geht mit %2 weiter"), {nicht, Zahltext(nachher)});
}

}  // namespace wuerfel
