// SPDX-License-Identifier: MIT

#include "angaben.h"

#include "katalog.h"
#include "wuerfel_version.h"

namespace wuerfel {

// Joins the WUERFEL_ macros, which must be string literals to merge with their neighbours at
// compile time, with catalogue text fetched anew at each call.
std::string Versionstext(std::string_view befehl)
{
    return std::string(befehl) + " " WUERFEL_VERSION "\nCopyright © " WUERFEL_URHEBER "\n" +
           Wortlaut("Lizenz MIT <https://opensource.org/licenses/MIT>: freie Software, ohne jede Gewährleistung.") +
           '\n';
}

std::string Meldehinweis()
{
    return ausgefuellt(Wortlaut("Fehler melden: %1\nHomepage: %2\n"), {WUERFEL_FEHLERMELDUNG, WUERFEL_HEIMAT});
}

}  // namespace wuerfel
