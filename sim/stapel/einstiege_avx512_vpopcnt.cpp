// SPDX-License-Identifier: MIT

#include "abschnitt.h"
#include "abschnitt_avx512.h"
#include "avx512.h"
#include "einstiege.h"
#include "einwuerfel.h"
#include "einwuerfel_avx512.h"
#include "folgenstand.h"
#include "nacheinander.h"
#include "nebeneinander.h"
#include "strecke_avx512.h"
#include "wort.h"
#include "wort_avx512.h"

#include <vector>

// The batch with AVX-512 and VPOPCNTDQ: as einstiege_avx512.cpp, the bits of
// chunk summaries and stretches counted by VPOPCNTD.

namespace wuerfel::stapel {
namespace {

WUERFEL_MIT_AVX512 std::vector<Folgenstand> fasseZusammenAvx512Vpopcnt(std::uint32_t zustand, std::size_t woerter,
                                                                       int wuerfe)
{
    const Wurfzahl wurfzahl(wuerfe);
    if (woerter >= sechzehnFolgenAb) {
        return fasseInSechzehnFolgenZusammenAvx512<Bitzaehlung::vpopcnt>(zustand, woerter, wurfzahl);
    }
    return fasseInEinerFolgeZusammen<16>(zustand, woerter, wurfzahl);
}

WUERFEL_MIT_AVX512 std::int64_t inAbschnittenAvx512Vpopcnt(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                           unsigned faeden, std::size_t festeAbschnitte)
{
    return inAbschnitten<16>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenAvx512Vpopcnt);
}

WUERFEL_MIT_AVX512 void zaehleStreckenAvx512Vpopcnt(Strecke* strecken, int wuerfe)
{
    zaehleSechzehnStreckenAvx512<Bitzaehlung::vpopcnt>(strecken, Wurfzahl(wuerfe));
}

}  // namespace

constinit const Einstiege avx512VpopcntEinstiege{
    &setzeFortAvx512, &fasseZusammenAvx512Vpopcnt, &inAbschnittenAvx512Vpopcnt, true, &zaehleStreckenAvx512Vpopcnt,
    folgenAvx512};

// One die: the chunk summaries in sixteen sequences at once (einwuerfel_avx512.h).
namespace {

WUERFEL_MIT_AVX512 std::vector<Folgenstand> fasseZusammenEinesWuerfelsAvx512Vpopcnt(std::uint32_t zustand,
                                                                                    std::size_t woerter, int wuerfe)
{
    return fasseZusammenEinesWuerfelsAvx512<Bitzaehlung::vpopcnt>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

WUERFEL_MIT_AVX512 std::int64_t inAbschnittenEinesWuerfelsAvx512Vpopcnt(std::int64_t anzahl, Zufallsquelle& quelle,
                                                                        int wuerfe, unsigned faeden,
                                                                        std::size_t festeAbschnitte)
{
    return inAbschnitten<16>(anzahl, quelle, WurfzahlEinesWuerfels(wuerfe), faeden, festeAbschnitte,
                             &fasseZusammenEinesWuerfelsAvx512Vpopcnt);
}

}  // namespace

constinit const Einstiege avx512VpopcntEinstiegeEinesWuerfels{&setzeFortEinesWuerfelsAvx512,
                                                              &fasseZusammenEinesWuerfelsAvx512Vpopcnt,
                                                              &inAbschnittenEinesWuerfelsAvx512Vpopcnt,
                                                              true,
                                                              &zaehleStreckenEinesWuerfelsAvx512,
                                                              1};

}  // namespace wuerfel::stapel
