// SPDX-License-Identifier: MIT

#include "abschnitt.h"
#include "einstiege.h"
#include "einwuerfel.h"
#include "folgenstand.h"
#include "nacheinander.h"
#include "nebeneinander.h"
#include "strecke.h"
#include "wort.h"

#include <vector>

// The batch for what every processor of the build's kind has: four
// generator states a vector (SSE2 on x86-64, the compiler's generic vectors
// with WUERFEL_PORTABEL).

namespace wuerfel::stapel {
namespace {

// Fills the tables that need no special processor features, with the shared templates instantiated
// for four states a vector. The wrappers carry no target attribute, so they are compiled with the
// build's own settings, and besterBefehlssatz falls back on them when no other set is available.
// Pair and one die differ in the type made from wuerfe.
std::int64_t setzeFortGrund(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand, int wuerfe)
{
    return setzeFort<4>(anzahl, quelle, stand, Wurfzahl(wuerfe));
}

std::vector<Folgenstand> fasseZusammenGrund(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    // One sequence for any number of words; there is no faster way for long chunks, which is why
    // the table says false.
    return fasseInEinerFolgeZusammen<4>(zustand, woerter, Wurfzahl(wuerfe));
}

std::int64_t inAbschnittenGrund(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                std::size_t festeAbschnitte)
{
    // The summariser passed on must be of the same kind of trial as the Wurfzahl beside it.
    return inAbschnitten<4>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenGrund);
}

void zaehleStreckenGrund(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<4>(strecken, 1, Wurfzahl(wuerfe));
}

}  // namespace

// The final 1 matches the single stretch that zaehleStreckenGrund counts in a call.
constinit const Einstiege grundEinstiege{&setzeFortGrund, &fasseZusammenGrund,  &inAbschnittenGrund,
                                         false,           &zaehleStreckenGrund, 1};

// One die.
namespace {

std::int64_t setzeFortEinesWuerfelsGrund(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand, int wuerfe)
{
    return setzeFort<4>(anzahl, quelle, stand, WurfzahlEinesWuerfels(wuerfe));
}

std::vector<Folgenstand> fasseZusammenEinesWuerfelsGrund(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseInEinerFolgeZusammen<4>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

std::int64_t inAbschnittenEinesWuerfelsGrund(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                             std::size_t festeAbschnitte)
{
    return inAbschnitten<4>(anzahl, quelle, WurfzahlEinesWuerfels(wuerfe), faeden, festeAbschnitte,
                            &fasseZusammenEinesWuerfelsGrund);
}

void zaehleStreckenEinesWuerfelsGrund(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<4>(strecken, 1, WurfzahlEinesWuerfels(wuerfe));
}

}  // namespace

// As for the pair: chunks are used from two threads on, and stretches are counted singly.
constinit const Einstiege grundEinstiegeEinesWuerfels{
    &setzeFortEinesWuerfelsGrund,      &fasseZusammenEinesWuerfelsGrund,
    &inAbschnittenEinesWuerfelsGrund,  false,
    &zaehleStreckenEinesWuerfelsGrund, 1};

}  // namespace wuerfel::stapel
