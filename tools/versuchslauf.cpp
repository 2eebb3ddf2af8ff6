// SPDX-License-Identifier: MIT

#include "versuchslauf.h"

#include "aufruf.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

Versuchslauf::Versuchslauf(std::uint32_t start, int wuerfe, unsigned faeden, std::int64_t gesamt)
    : quelle_{start}, wuerfe_(wuerfe), faeden_(faeden), fortschritt_(gesamt, "Versuche")
{
}

void Versuchslauf::sageWeniger(unsigned vorher, unsigned nachher)
{
    fortschritt_.raeumeZeile();
    const std::string nicht =
        vorher == 1 ? "kein Thread lässt sich starten" : std::to_string(vorher) + " Threads lassen sich nicht starten";
    const std::string womit = nachher == 0 ? "im Hauptthread" : "mit " + std::to_string(nachher);
    std::fprintf(stderr, "%s: %s; es geht %s weiter\n", programmname, nicht.c_str(), womit.c_str());
}

std::int64_t Versuchslauf::weiter(std::int64_t anzahl)
{
    const auto sage = [this](unsigned vorher, unsigned nachher) { sageWeniger(vorher, nachher); };
    std::int64_t treffer = 0;
    for (std::int64_t offen = anzahl; offen > 0;) {
        const auto beginn = std::chrono::steady_clock::now();
        const std::int64_t schritt = std::min(portion_.groesse(), offen);
        treffer += faeden_.versuchsreihe(schritt, quelle_, wuerfe_, sage);
        offen -= schritt;
        erledigt_ += schritt;
        fortschritt_.melde(erledigt_);
        portion_.gemessen(schritt, std::chrono::steady_clock::now() - beginn);
    }
    return treffer;
}
