// SPDX-License-Identifier: MIT

#pragma once

#include "ersterfehler.h"
#include "faedengruppe.h"
#include "folgenstand.h"
#include "nacheinander.h"
#include "sprung.h"
#include "theorie.h"
#include "zufall.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// The batch in chunks, side by side on threads: each chunk summarised for
// every phase (abschnitt.h), the summaries joined in order.

namespace wuerfel::stapel {

// Chunks run side by side, one a thread, the first on the calling thread,
// and are then joined in order, each entered in the phase its predecessor
// left. Each round takes a little less than the trials still wanted, so that
// the end is found by the plain batch from the last chunk boundary; where a
// chunk does reach past it, the batch runs that chunk again from its start.
// A later round has threads in proportion to the trials still wanted (the
// first leaves a few percent: the calling thread alone, as a rule). Fixed
// chunk sizes (for tests) go on in rounds on all threads until a chunk
// reaches the end.
// `fasse` summarises a chunk in the same instruction set.
using Zusammenfasser = std::vector<Folgenstand> (*)(std::uint32_t zustand, std::size_t woerter, int wuerfe);

template <int ZustaendeJeVektor, typename Wuerfe>
[[gnu::always_inline]] inline std::int64_t inAbschnitten(std::int64_t anzahl, Zufallsquelle& quelle,
                                                         const Wuerfe& wuerfe, unsigned faeden,
                                                         std::size_t festeAbschnitte, Zusammenfasser fasse)
{
    constexpr double mindestensWoerter = 1024;  // below that, a chunk's summary costs more than it saves
    Folgenstand stand;
    std::uint32_t zustand = quelle.zustand;
    for (;;) {
        const std::int64_t offen = anzahl - stand.versuche;
        const unsigned faedenDerRunde = festeAbschnitte != 0
                                            ? faeden
                                            : static_cast<unsigned>(std::clamp<double>(
                                                  std::round(static_cast<double>(faeden) * static_cast<double>(offen) /
                                                             static_cast<double>(anzahl)),
                                                  1.0, faeden));
        const double woerterGeschaetzt =
            0.98 * static_cast<double>(offen) * ZiehungenJeVersuch(Wuerfe::art, wuerfe.anzahl) / 64.0 / faedenDerRunde;
        if (festeAbschnitte == 0 && woerterGeschaetzt < mindestensWoerter) {
            break;
        }
        const std::size_t woerter =
            festeAbschnitte != 0 ? festeAbschnitte : static_cast<std::size_t>(woerterGeschaetzt);
        std::vector<std::vector<Folgenstand>> abschnitte(faedenDerRunde);
        ErsterFehler fehler;
        // The other threads start before the calling thread's own chunk: one
        // that cannot start throws with the source left as it was.
        Nebeneinander(faedenDerRunde, [&](unsigned f) {
            fehler.fange([&] { abschnitte[f] = fasse(SprungUm(64 * woerter * f)(zustand), woerter, wuerfe.anzahl); });
        });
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
