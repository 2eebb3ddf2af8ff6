// SPDX-License-Identifier: MIT

#pragma once

#include "ersterfehler.h"
#include "folgenstand.h"
#include "nacheinander.h"
#include "sprung.h"
#include "theorie.h"
#include "zufall.h"

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

// The batch in chunks, side by side on threads: each chunk summarised for
// every phase (abschnitt.h), the summaries joined in order.

namespace wuerfel::stapel {

// Chunks run side by side, one a thread, and are then joined in order, each
// entered in the phase its predecessor left. Each round takes a little less
// than the trials still wanted, so that the end is found by the plain batch
// from the last chunk boundary; where a chunk does reach past it, the batch
// runs that chunk again from its start. Fixed chunk sizes (for tests) go on
// in rounds until a chunk reaches the end.
// `fasse` summarises a chunk in the same instruction set.
using Zusammenfasser = std::vector<Folgenstand> (*)(std::uint32_t zustand, std::size_t woerter, int wuerfe);

template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline std::int64_t inAbschnitten(std::int64_t anzahl, Zufallsquelle& quelle,
                                                         const Wuerfe& wuerfe, unsigned faeden,
                                                         std::size_t festeAbschnitte, Zusammenfasser fasse)
{
    constexpr double mindestensWoerter = 1024;  // below that, threads cost more than they save
    Folgenstand stand;
    std::uint32_t zustand = quelle.zustand;
    for (;;) {
        const double woerterGeschaetzt = 0.98 * static_cast<double>(anzahl - stand.versuche) *
                                         ZiehungenJeVersuch(Wuerfe::art, wuerfe.anzahl) / 64.0 / faeden;
        if (festeAbschnitte == 0 && woerterGeschaetzt < mindestensWoerter) {
            break;
        }
        const std::size_t woerter =
            festeAbschnitte != 0 ? festeAbschnitte : static_cast<std::size_t>(woerterGeschaetzt);
        std::vector<std::vector<Folgenstand>> abschnitte(faeden);
        ErsterFehler fehler;
        {
            std::vector<std::jthread> arbeiter;
            for (unsigned f = 0; f < faeden; ++f) {
                const std::uint32_t anfang = SprungUm(64 * woerter * f)(zustand);
                arbeiter.emplace_back(
                    [&, f, anfang] { fehler.fange([&] { abschnitte[f] = fasse(anfang, woerter, wuerfe.anzahl); }); });
            }
        }
        fehler.wirfWeiter();  // the source as it was
        for (const std::vector<Folgenstand>& abschnitt : abschnitte) {
            const Folgenstand& ende = abschnitt[static_cast<std::size_t>(Phase(stand))];
            if (stand.versuche + ende.versuche >= anzahl) {
                quelle.zustand = zustand;
                return setzeFort<ZustaendeJeVektor>(anzahl, quelle, stand, wuerfe);
            }
            stand = verkette(stand, ende);
            zustand = SprungUm(64 * woerter)(zustand);
        }
    }
    quelle.zustand = zustand;
    return setzeFort<ZustaendeJeVektor>(anzahl, quelle, stand, wuerfe);
}

}  // namespace wuerfel::stapel
