// SPDX-License-Identifier: MIT

#include "abschnitt.h"
#include "abschnitt_avx2.h"
#include "avx2.h"
#include "einstiege.h"
#include "einwuerfel.h"
#include "folgenstand.h"
#include "nacheinander.h"
#include "nebeneinander.h"
#include "sechserbits_avx2.h"
#include "strecke_avx2.h"
#include "wort.h"

#include <vector>

// The batch with AVX2: eight generator states a vector, and eight sequences
// at once in chunk summaries and stretches.

namespace wuerfel::stapel {
namespace {

// Fills the AVX2 tables for the pair and for one die with thin wrappers round the shared
// templates, instantiated for eight states a vector. Each wrapper turns the plain wuerfe into
// Wurfzahl or WurfzahlEinesWuerfels, and that type tells the templates the kind of trial. The
// wrappers have internal linkage and are reached through the tables, once the caller has made sure
// that the processor has AVX2.
WUERFEL_MIT_AVX2 std::int64_t setzeFortAvx2(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand, int wuerfe)
{
    return setzeFort<8>(anzahl, quelle, stand, Wurfzahl(wuerfe));
}

WUERFEL_MIT_AVX2 std::vector<Folgenstand> fasseZusammenAvx2(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    const Wurfzahl wurfzahl(wuerfe);
    // A chunk of exactly achtFolgenAb words already takes the eight sequences; shorter ones are
    // summed up in one.
    if (woerter >= achtFolgenAb) return fasseInAchtFolgenZusammenAvx2(zustand, woerter, wurfzahl);
    return fasseInEinerFolgeZusammen<8>(zustand, woerter, wurfzahl);
}

WUERFEL_MIT_AVX2 std::int64_t inAbschnittenAvx2(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                                std::size_t festeAbschnitte)
{
    // Hands over this set's own summariser, so that chunks are summed up by code for the same set
    // and kind of trial.
    return inAbschnitten<8>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenAvx2);
}

WUERFEL_MIT_AVX2 void zaehleStreckenAvx2(Strecke* strecken, int wuerfe)
{
    zaehleAchtStreckenAvx2(strecken, Wurfzahl(wuerfe));
}

}  // namespace

// The last value must match what zaehleAchtStreckenAvx2 reads, as callers size their array by it.
constinit const Einstiege avx2Einstiege{&setzeFortAvx2, &fasseZusammenAvx2,  &inAbschnittenAvx2,
                                        true,           &zaehleStreckenAvx2, folgenAvx2};

// One die: the draws made eight states a vector, the words counted by the
// scalar kernel of einwuerfel.h, in one sequence.
namespace {

WUERFEL_MIT_AVX2 std::int64_t setzeFortEinesWuerfelsAvx2(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand,
                                                         int wuerfe)
{
    return setzeFort<8>(anzahl, quelle, stand, WurfzahlEinesWuerfels(wuerfe));
}

WUERFEL_MIT_AVX2 std::vector<Folgenstand> fasseZusammenEinesWuerfelsAvx2(std::uint32_t zustand, std::size_t woerter,
                                                                         int wuerfe)
{
    return fasseInEinerFolgeZusammen<8>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

WUERFEL_MIT_AVX2 std::int64_t inAbschnittenEinesWuerfelsAvx2(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                             unsigned faeden, std::size_t festeAbschnitte)
{
    return inAbschnitten<8>(anzahl, quelle, WurfzahlEinesWuerfels(wuerfe), faeden, festeAbschnitte,
                            &fasseZusammenEinesWuerfelsAvx2);
}

WUERFEL_MIT_AVX2 void zaehleStreckenEinesWuerfelsAvx2(Strecke* strecken, int wuerfe)
{
    // The 1 has to agree with streckenJeAufruf in the table below.
    zaehleStreckenEinzeln<8>(strecken, 1, WurfzahlEinesWuerfels(wuerfe));
}

}  // namespace

// With false here, a call with one thread runs Versuchsstapel instead of chunks.
constinit const Einstiege avx2EinstiegeEinesWuerfels{&setzeFortEinesWuerfelsAvx2,      &fasseZusammenEinesWuerfelsAvx2,
                                                     &inAbschnittenEinesWuerfelsAvx2,  false,
                                                     &zaehleStreckenEinesWuerfelsAvx2, 1};

}  // namespace wuerfel::stapel
