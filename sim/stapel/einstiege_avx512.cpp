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

// The batch with AVX-512: sixteen generator states a vector, and sixteen
// sequences at once in chunk summaries and stretches, their bits counted by
// a table (einstiege_avx512_vpopcnt.cpp counts them by VPOPCNTD).

namespace wuerfel::stapel {

WUERFEL_MIT_AVX512 std::int64_t setzeFortAvx512(std::int64_t anzahl, Zufallsquelle& quelle, Folgenstand stand,
                                                int wuerfe)
{
    return setzeFort<16>(anzahl, quelle, stand, Wurfzahl(wuerfe));
}

namespace {

WUERFEL_MIT_AVX512 std::vector<Folgenstand> fasseZusammenAvx512(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    const Wurfzahl wurfzahl(wuerfe);
    if (woerter >= sechzehnFolgenAb) {
        return fasseInSechzehnFolgenZusammenAvx512<Bitzaehlung::tabelle>(zustand, woerter, wurfzahl);
    }
    return fasseInEinerFolgeZusammen<16>(zustand, woerter, wurfzahl);
}

WUERFEL_MIT_AVX512 std::int64_t inAbschnittenAvx512(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                    unsigned faeden, std::size_t festeAbschnitte)
{
    return inAbschnitten<16>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenAvx512);
}

WUERFEL_MIT_AVX512 void zaehleStreckenAvx512(Strecke* strecken, int wuerfe)
{
    zaehleSechzehnStreckenAvx512<Bitzaehlung::tabelle>(strecken, Wurfzahl(wuerfe));
}

}  // namespace

constinit const Einstiege avx512Einstiege{&setzeFortAvx512,      &fasseZusammenAvx512, &inAbschnittenAvx512, true,
                                          &zaehleStreckenAvx512, folgenAvx512};

// One die: the chunk summaries in sixteen sequences at once (einwuerfel_avx512.h).
WUERFEL_MIT_AVX512 std::int64_t setzeFortEinesWuerfelsAvx512(std::int64_t anzahl, Zufallsquelle& quelle,
                                                             Folgenstand stand, int wuerfe)
{
    return setzeFort<16>(anzahl, quelle, stand, WurfzahlEinesWuerfels(wuerfe));
}

WUERFEL_MIT_AVX512 void zaehleStreckenEinesWuerfelsAvx512(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<16>(strecken, 1, WurfzahlEinesWuerfels(wuerfe));
}

namespace {

WUERFEL_MIT_AVX512 std::vector<Folgenstand> fasseZusammenEinesWuerfelsAvx512(std::uint32_t zustand, std::size_t woerter,
                                                                             int wuerfe)
{
    return fasseZusammenEinesWuerfelsAvx512<Bitzaehlung::tabelle>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

WUERFEL_MIT_AVX512 std::int64_t inAbschnittenEinesWuerfelsAvx512(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                                 unsigned faeden, std::size_t festeAbschnitte)
{
    return inAbschnitten<16>(anzahl, quelle, WurfzahlEinesWuerfels(wuerfe), faeden, festeAbschnitte,
                             &fasseZusammenEinesWuerfelsAvx512);
}

}  // namespace

constinit const Einstiege avx512EinstiegeEinesWuerfels{
    &setzeFortEinesWuerfelsAvx512,      &fasseZusammenEinesWuerfelsAvx512,
    &inAbschnittenEinesWuerfelsAvx512,  true,
    &zaehleStreckenEinesWuerfelsAvx512, 1};

}  // namespace wuerfel::stapel
