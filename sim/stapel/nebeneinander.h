// SPDX-License-Identifier: MIT

#pragma once

#include "laufstand.h"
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

// Draws a trial of up to `wuerfe` throws takes on average: 7/6 draws a
// throw, and 36 × (1 − (35/36)^wuerfe) throws, 36 times the chance of a hit.
inline double ziehungenJeVersuch(int wuerfe)
{
    return 42.0 * Trefferwahrscheinlichkeit(wuerfe);
}

// Chunks run side by side, one a thread (one thread: the calling one), and
// are then joined in order, each
// entered in the phase its predecessor left. Each round takes a little less
// than the trials still wanted, so that the end is found by the plain batch
// from the last chunk boundary; where a chunk does reach past it, the batch
// runs that chunk again from its start. Fixed chunk sizes (for tests) go on
// in rounds until a chunk reaches the end.
// `fasse` summarises a chunk in the same instruction set.
using Zusammenfasser = std::vector<Laufstand> (*)(std::uint32_t zustand, std::size_t woerter, int wuerfe);

template <int ZustaendeJeVektor>
[[gnu::always_inline]] inline std::int64_t inAbschnitten(std::int64_t anzahl, Zufallsquelle& quelle,
                                                         const Wurfzahl& wuerfe, unsigned faeden,
                                                         std::size_t festeAbschnitte, Zusammenfasser fasse)
{
    constexpr double mindestensWoerter = 1024;  // below that, threads cost more than they save
    Laufstand stand;
    std::uint32_t zustand = quelle.zustand;
    for (;;) {
        const double woerterGeschaetzt =
            0.98 * static_cast<double>(anzahl - stand.versuche) * ziehungenJeVersuch(wuerfe.anzahl) / 64.0 / faeden;
        if (festeAbschnitte == 0 && woerterGeschaetzt < mindestensWoerter) {
            break;
        }
        const std::size_t woerter =
            festeAbschnitte != 0 ? festeAbschnitte : static_cast<std::size_t>(woerterGeschaetzt);
        std::vector<std::vector<Laufstand>> abschnitte(faeden);
        if (faeden == 1) {
            abschnitte[0] = fasse(zustand, woerter, wuerfe.anzahl);  // on the calling thread
        } else {
            std::vector<std::jthread> arbeiter;
            for (unsigned f = 0; f < faeden; ++f) {
                const std::uint32_t anfang = SprungUm(64 * woerter * f)(zustand);
                arbeiter.emplace_back([&, f, anfang] { abschnitte[f] = fasse(anfang, woerter, wuerfe.anzahl); });
            }
        }
        for (const std::vector<Laufstand>& abschnitt : abschnitte) {
            const Laufstand& ende = abschnitt[static_cast<std::size_t>(Phase(stand))];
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
