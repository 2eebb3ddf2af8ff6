// SPDX-License-Identifier: MIT

#include "worte.h"

#include "zahlen.h"

namespace wuerfel {

std::string Wuerfeanzahl(int wuerfe)
{
    return Anzahl(wuerfe, "Wurf", "Würfe");
}

std::string Reihenname(int nummer)
{
    return "Reihe " + Zahltext(nummer + 1);
}

std::string Reihenanfang(int nummer)
{
    return Reihenname(nummer) + ": ";
}

std::string ReihenanfangMitWuerfen(int nummer, int wuerfe)
{
    return Reihenname(nummer) + ", " + Wuerfeanzahl(wuerfe) + ": ";
}

std::string Reihenanzeigeanfang(int nummer, int wuerfe)
{
    return Reihenname(nummer) + " · " + Wuerfeanzahl(wuerfe) + ": ";
}

std::string ReiheMitWuerfen(int nummer, int wuerfe)
{
    return Reihenanfang(nummer) + Wuerfeanzahl(wuerfe);
}

std::string KeinFadenImLabor()
{
    return "Kein Thread lässt sich starten; das Labor rechnet im Fenster weiter, das dabei langsamer antwortet.";
}

std::string WenigerFaedenImLabor(unsigned vorher, unsigned nachher)
{
    const std::string nicht = vorher == 1 ? "Kein zusätzlicher Thread lässt sich starten"
                                          : Zahltext(vorher) + " Threads lassen sich nicht starten";
    const std::string womit = nachher == 0 ? "einem Thread" : Zahltext(nachher) + " Threads";
    return nicht + "; das Labor rechnet mit " + womit + " weiter.";
}

std::string WenigerFaeden(unsigned vorher, unsigned nachher)
{
    const std::string nicht =
        vorher == 1 ? "kein Thread lässt sich starten" : Zahltext(vorher) + " Threads lassen sich nicht starten";
    const std::string womit = nachher == 0 ? "im Hauptthread" : "mit " + Zahltext(nachher);
    return nicht + "; es geht " + womit + " weiter";
}

}  // namespace wuerfel
