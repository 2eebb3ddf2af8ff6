// SPDX-License-Identifier: MIT

#include "versuchslauf.h"

#include "aufruf.h"
#include "katalog.h"
#include "worte.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Runs trials in timed portions and reports progress after each. Versuchslauf::weiter hands its
// count to Portionen::teile, which calls back once per portion; the callback collects the hits and
// advances erledigt_. The random source, the portion size and the progress are members, so they
// carry over from one call to the next.
void sageWenigerFaeden(Fortschritt& fortschritt, unsigned vorher, unsigned nachher)
{
    fortschritt.raeumeZeile();
    std::fprintf(stderr, "%s: %s\n", programmname, wuerfel::WenigerFaeden(vorher, nachher).c_str());
}

void Portionen::teile(std::int64_t anzahl, std::int64_t versucheJeEinheit,
                      const std::function<void(std::int64_t)>& rechne)
{
    for (std::int64_t offen = anzahl; offen > 0;) {
        // At least one unit, even if it exceeds the portion: 4194304 trials hold 4 units of
        // 1000000, but a unit of 5000000 still runs whole. The trials per unit must not be 0.
        const std::int64_t ganz = std::max<std::int64_t>(groesse_.groesse() / versucheJeEinheit, 1);
        const std::int64_t schritt = std::min(ganz, offen);
        const auto beginn = std::chrono::steady_clock::now();
        rechne(schritt);
        offen -= schritt;
        // A portion cut short by the end says nothing of how long a whole one takes.
        groesse_.gemessen(schritt == ganz ? groesse_.groesse() : 0, std::chrono::steady_clock::now() - beginn);
    }
}

Versuchslauf::Versuchslauf(wuerfel::Versuchsart art, std::uint32_t start, int wuerfe, unsigned faeden,
                           std::int64_t gesamt)
    : art_(art),
      quelle_{start},
      wuerfe_(wuerfe),
      faeden_(faeden),
      fortschritt_(gesamt, wuerfel::Wortlaut("Fortschritt", "Versuche"))
{
}

std::int64_t Versuchslauf::weiter(std::int64_t anzahl)
{
    const auto sage = [this](unsigned vorher, unsigned nachher) { sageWenigerFaeden(fortschritt_, vorher, nachher); };
    std::int64_t treffer = 0;
    portionen_.teile(anzahl, 1, [&](std::int64_t schritt) {
        treffer += faeden_.versuchsstapel(art_, schritt, quelle_, wuerfe_, sage);
        erledigt_ += schritt;
        fortschritt_.melde(erledigt_);
    });
    return treffer;
}
