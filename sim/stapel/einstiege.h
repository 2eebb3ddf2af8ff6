// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "nebeneinander.h"
#include "zufallsquelle.h"

#include <cstddef>
#include <cstdint>

// The batch's entry points, one table for each instruction set, each defined
// in a source file of its own (einstiege_grund.cpp, einstiege_avx2.cpp, …);
// befehlssatz.cpp chooses among them.

namespace wuerfel::stapel {

struct Strecke;

struct Einstiege {
    std::int64_t (*setzeFort)(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand, int wuerfe);
    Zusammenfasser fasseZusammen;
    std::int64_t (*inAbschnitten)(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                  std::size_t festeAbschnitte);
    // Whether chunks gain on one thread already: only where their summaries
    // count many sequences at once.
    bool abschnitteAufEinemFaden;
    // Counts streckenJeAufruf stretches of the runs at once (strecke.h).
    void (*zaehleStrecken)(Strecke* strecken, int wuerfe);
    std::size_t streckenJeAufruf;
};

extern const Einstiege grundEinstiege;
extern const Einstiege avx2Einstiege;
extern const Einstiege avx512Einstiege;
extern const Einstiege avx512VpopcntEinstiege;

// The same for trials of one die (einwuerfel.h), each beside the pair's table.
extern const Einstiege grundEinstiegeEinesWuerfels;
extern const Einstiege avx2EinstiegeEinesWuerfels;
extern const Einstiege avx512EinstiegeEinesWuerfels;
extern const Einstiege avx512VpopcntEinstiegeEinesWuerfels;

}  // namespace wuerfel::stapel
