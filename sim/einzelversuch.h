// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"
#include "zufallsquelle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wuerfel {

// One throw of the pair as the faces it showed, 1 to 6. The second die is
// drawn only when the first shows a six; otherwise `zweiter` is 0: there is
// no second face, and none may be shown. A throw of one die has only `erster`.
struct Wurf {
    std::uint8_t erster = 0;
    std::uint8_t zweiter = 0;
    bool operator==(const Wurf&) const = default;
};

// One trial throw by throw: its number in its series (from 1; 0 where no
// series counts it), its throws in the order thrown, and whether the last of
// them was the double six (for one die: the six).
struct Einzelversuch {
    std::int64_t nummer = 0;
    std::vector<Wurf> wuerfe;
    bool treffer = false;
};

// One trial of up to `wuerfe` throws, keeping its throws: exactly the draws of
// Versuch, so the source is left in the same state and the result is the same.
Einzelversuch VersuchMitWuerfen(Zufallsquelle& quelle, int wuerfe);
// The same for either kind: for one die exactly the draws of VersuchEinesWuerfels.
Einzelversuch VersuchMitWuerfen(Versuchsart art, Zufallsquelle& quelle, int wuerfe);

// The throws as a line of text: a throw whose first die is no six as that
// die ("3"), one whose first die is a six as both ("6-2", "6-6"), apart by
// single blanks; a throw of one die as its face ("1 4 6").
std::string Wurftext(const Einzelversuch& versuch);

}  // namespace wuerfel
