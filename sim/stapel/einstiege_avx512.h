// SPDX-License-Identifier: MIT

#pragma once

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
// sequences at once in chunk summaries and stretches, their bits counted as
// `Zaehlung` says; for one die's trials too. Each way of counting has its source
// (einstiege_avx512.cpp, einstiege_avx512_vpopcnt.cpp), so that the two
// compile side by side.

namespace wuerfel::stapel {

// Holds the AVX-512 wrappers for both kinds of trial and gathers them in two constexpr tables,
// which the source files copy into the extern tables of einstiege.h. Zaehlung goes to the
// many-sequence summaries and to the stretches; setzeFort does without it, and inAbschnitten gets
// it through the summariser it is handed. The throws' type, Wurfzahl or WurfzahlEinesWuerfels,
// selects the kind of trial in the templates.
template <Bitzaehlung Zaehlung>
struct Avx512 {
    WUERFEL_MIT_AVX512 static std::int64_t setzeFortAvx512(std::int64_t anzahl, Zufallsquelle& quelle,
                                                           Folgenstand stand, int wuerfe)
    {
        return setzeFort<16>(anzahl, quelle, stand, Wurfzahl(wuerfe));
    }

    WUERFEL_MIT_AVX512 static std::vector<Folgenstand> fasseZusammenAvx512(std::uint32_t zustand, std::size_t woerter,
                                                                           int wuerfe)
    {
        const Wurfzahl wurfzahl(wuerfe);
        // Chunks shorter than sechzehnFolgenAb words are summed up in one sequence, which does not
        // depend on Zaehlung.
        if (woerter >= sechzehnFolgenAb) {
            return fasseInSechzehnFolgenZusammenAvx512<Zaehlung>(zustand, woerter, wurfzahl);
        }
        return fasseInEinerFolgeZusammen<16>(zustand, woerter, wurfzahl);
    }

    WUERFEL_MIT_AVX512 static std::int64_t inAbschnittenAvx512(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                               unsigned faeden, std::size_t festeAbschnitte)
    {
        // Inside the class the name means this instantiation's summariser, so the chunks count
        // bits as Zaehlung says.
        return inAbschnitten<16>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenAvx512);
    }

    WUERFEL_MIT_AVX512 static void zaehleStreckenAvx512(Strecke* strecken, int wuerfe)
    {
        zaehleSechzehnStreckenAvx512<Zaehlung>(strecken, Wurfzahl(wuerfe));
    }

    // Both functions and data are static, so the table needs no object and can be copied as a
    // constant. folgenAvx512 tells callers to hand zaehleStrecken sixteen stretches.
    static constexpr Einstiege einstiege{&setzeFortAvx512,      &fasseZusammenAvx512, &inAbschnittenAvx512, true,
                                         &zaehleStreckenAvx512, folgenAvx512};

    // One die (einwuerfel.h): the chunk summaries and the stretches in
    // sixteen sequences at once (einwuerfel_avx512.h).
    WUERFEL_MIT_AVX512 static std::int64_t setzeFortEinesWuerfels(std::int64_t anzahl, Zufallsquelle& quelle,
                                                                  Folgenstand stand, int wuerfe)
    {
        return setzeFort<16>(anzahl, quelle, stand, WurfzahlEinesWuerfels(wuerfe));
    }

    WUERFEL_MIT_AVX512 static std::vector<Folgenstand> fasseZusammenEinesWuerfels(std::uint32_t zustand,
                                                                                  std::size_t woerter, int wuerfe)
    {
        // No threshold on woerter here, unlike the pair's wrapper: chunks of every length go to
        // the same function.
        return fasseZusammenEinesWuerfelsAvx512<Zaehlung>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
    }

    WUERFEL_MIT_AVX512 static std::int64_t inAbschnittenEinesWuerfels(std::int64_t anzahl, Zufallsquelle& quelle,
                                                                      int wuerfe, unsigned faeden,
                                                                      std::size_t festeAbschnitte)
    {
        return inAbschnitten<16>(anzahl, quelle, WurfzahlEinesWuerfels(wuerfe), faeden, festeAbschnitte,
                                 &fasseZusammenEinesWuerfels);
    }

    WUERFEL_MIT_AVX512 static void zaehleStreckenEinesWuerfels(Strecke* strecken, int wuerfe)
    {
        // The same name as for the pair; the type of the second argument decides what is counted.
        zaehleSechzehnStreckenAvx512<Zaehlung>(strecken, WurfzahlEinesWuerfels(wuerfe));
    }

    // Unlike the AVX2 table for one die, this one says true and sixteen, since both summaries and
    // stretches take many sequences at once.
    static constexpr Einstiege einstiegeEinesWuerfels{&setzeFortEinesWuerfels,      &fasseZusammenEinesWuerfels,
                                                      &inAbschnittenEinesWuerfels,  true,
                                                      &zaehleStreckenEinesWuerfels, folgenAvx512};
};

}  // namespace wuerfel::stapel
