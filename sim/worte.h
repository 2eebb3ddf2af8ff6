// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"

#include <string>
#include <vector>

// The words the core's charts and tables share with the lab and wuerfel-sim,
// each written once. A series' number counts from 0 here, as the programs
// hold it, and reads from 1 ("Reihe 1") as the user sees it.

namespace wuerfel {

// "24 Würfe", "1 Wurf".
std::string Wuerfeanzahl(int wuerfe);
// The same, for one die with its kind ahead: "1 Würfel, 4 Würfe"; a pair's
// as above, or with `paarNennen` its kind ahead too: "Würfelpaar, 24 Würfe".
std::string Wuerfeanzahl(Versuchsart art, int wuerfe, bool paarNennen = false);

// Whether both kinds are among `arten` (the series' and the class's shown
// together): then a pair's name says it is one, beside one die's.
bool ArtenGemischt(const std::vector<Versuchsart>& arten);

// The forms of a series' name: "Reihe 2", "Reihe 2: " (before a figure),
// "Reihe 2, 24 Würfe: " (a line of a chart's description), "Reihe 2 · 24
// Würfe: " (before its share in large letters), "Reihe 2: 24 Würfe" (a name
// alone, in a list).
std::string Reihenname(int nummer);
std::string Reihenanfang(int nummer);
std::string ReihenanfangMitWuerfen(int nummer, int wuerfe);
std::string Reihenanzeigeanfang(int nummer, int wuerfe);
std::string ReiheMitWuerfen(int nummer, int wuerfe);
// The same forms for a series of either kind, its throws as Wuerfeanzahl(art, …)
// has them: "Reihe 3, 1 Würfel, 4 Würfe: ", "Reihe 3 · 1 Würfel, 4 Würfe: ",
// "Reihe 3: 1 Würfel, 4 Würfe"; a pair's as above, or with `paarNennen`
// "Reihe 2: Würfelpaar, 24 Würfe".
std::string ReihenanfangMitWuerfen(int nummer, Versuchsart art, int wuerfe, bool paarNennen = false);
std::string Reihenanzeigeanfang(int nummer, Versuchsart art, int wuerfe, bool paarNennen = false);
std::string ReiheMitWuerfen(int nummer, Versuchsart art, int wuerfe, bool paarNennen = false);

// A kind's name ("Würfelpaar", "ein Würfel"), as the class's sheet and the
// series' CSV write it, and the name with the hit it counts, as a user
// chooses it: "Würfelpaar (Doppelsechs)", "ein Würfel (Sechs)".
std::string Versuchsartname(Versuchsart art);
std::string VersuchsartMitTreffer(Versuchsart art);

// What the lab says where fewer threads start than it asked for: none at all
// ("Kein Thread lässt sich starten; das Labor rechnet im Fenster weiter, …"),
// or `vorher` threads refused and `nachher` left (0: one thread).
std::string KeinFadenImLabor();
std::string WenigerFaedenImLabor(unsigned vorher, unsigned nachher);

// The same for wuerfel-sim, after its name: "kein Thread lässt sich starten;
// es geht im Hauptthread weiter".
std::string WenigerFaeden(unsigned vorher, unsigned nachher);

}  // namespace wuerfel
