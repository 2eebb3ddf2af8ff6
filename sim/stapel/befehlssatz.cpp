// SPDX-License-Identifier: MIT

#include "befehlssatz.h"

#include "abschnitt.h"
#include "abschnitt_avx2.h"
#include "avx2.h"
#include "laufstand.h"
#include "nacheinander.h"
#include "nebeneinander.h"
#include "strecke.h"
#include "strecke_avx2.h"
#include "versuchsstapel.h"

#include <algorithm>
#include <vector>

// Every part of the batch is compiled once for every instruction set, from
// the same code (the AVX2 word kernel aside); which one runs is chosen here,
// when the program runs.

namespace wuerfel {
namespace stapel {
namespace {

// The batch's entry points compiled for one instruction set.
struct Einstiege {
    std::int64_t (*setzeFort)(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe);
    Zusammenfasser fasseZusammen;
    std::int64_t (*inAbschnitten)(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                  std::size_t festeAbschnitte);
    // Whether chunks gain on one thread already: only where their summaries
    // count eight runs at once.
    bool abschnitteAufEinemFaden;
    // Counts streckenJeAufruf stretches of the runs at once (strecke.h).
    void (*zaehleStrecken)(Strecke* strecken, int wuerfe);
    std::size_t streckenJeAufruf;
};

template <int ZustaendeJeVektor, bool MitAchtLaeufen>
[[gnu::always_inline]] inline std::vector<Laufstand> fasseZusammenFuer(std::uint32_t zustand, std::size_t woerter,
                                                                       int wuerfe)
{
    const Wurfzahl wurfzahl(wuerfe);
    if constexpr (MitAchtLaeufen) {
        if (woerter >= achtLaeufeAb) return fasseInAchtLaeufenZusammenAvx2(zustand, woerter, wurfzahl);
    }
    return fasseInEinemLaufZusammen<ZustaendeJeVektor>(zustand, woerter, wurfzahl);
}

// SSE2: four generator states a vector.
std::int64_t setzeFortGrund(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    return setzeFort<4>(anzahl, quelle, stand, Wurfzahl(wuerfe));
}

std::vector<Laufstand> fasseZusammenGrund(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseZusammenFuer<4, false>(zustand, woerter, wuerfe);
}

std::int64_t inAbschnittenGrund(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                std::size_t festeAbschnitte)
{
    return inAbschnitten<4>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenGrund);
}

void zaehleStreckenGrund(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<4>(strecken, 1, Wurfzahl(wuerfe));
}

constexpr Einstiege grundEinstiege{&setzeFortGrund, &fasseZusammenGrund,  &inAbschnittenGrund,
                                   false,           &zaehleStreckenGrund, 1};

// AVX2: eight generator states a vector, and eight runs at once in chunk summaries.
WUERFEL_MIT_AVX2 std::int64_t setzeFortAvx2(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    return setzeFort<8>(anzahl, quelle, stand, Wurfzahl(wuerfe));
}

WUERFEL_MIT_AVX2 std::vector<Laufstand> fasseZusammenAvx2(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseZusammenFuer<8, true>(zustand, woerter, wuerfe);
}

WUERFEL_MIT_AVX2 std::int64_t inAbschnittenAvx2(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                                std::size_t festeAbschnitte)
{
    return inAbschnitten<8>(anzahl, quelle, Wurfzahl(wuerfe), faeden, festeAbschnitte, &fasseZusammenAvx2);
}

WUERFEL_MIT_AVX2 void zaehleStreckenAvx2(Strecke* strecken, int wuerfe)
{
    zaehleAchtStreckenAvx2(strecken, Wurfzahl(wuerfe));
}

constexpr Einstiege avx2Einstiege{&setzeFortAvx2, &fasseZusammenAvx2,  &inAbschnittenAvx2,
                                  true,           &zaehleStreckenAvx2, laeufeAvx2};

const Einstiege& einstiege(Befehlssatz befehlssatz)
{
    return befehlssatz == Befehlssatz::Avx2 ? avx2Einstiege : grundEinstiege;
}

}  // namespace
}  // namespace stapel

bool verfuegbar(Befehlssatz befehlssatz)
{
    // The features named in WUERFEL_MIT_AVX2.
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return befehlssatz == Befehlssatz::Grund || avx2;
}

Befehlssatz besterBefehlssatz()
{
    static const Befehlssatz bester = verfuegbar(Befehlssatz::Avx2) ? Befehlssatz::Avx2 : Befehlssatz::Grund;
    return bester;
}

std::int64_t Versuchsstapel(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    if (anzahl < stapel::stapelAb || !stapel::zaehlbar(wuerfe)) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < anzahl; ++i) {
            treffer += Versuch(quelle, wuerfe);
        }
        return treffer;
    }
    return stapel::einstiege(befehlssatz).setzeFort(anzahl, quelle, Laufstand{}, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                                         int wuerfe, unsigned faeden, std::size_t woerterJeAbschnitt)
{
    const stapel::Einstiege& satz = stapel::einstiege(befehlssatz);
    if ((faeden <= 1 && !satz.abschnitteAufEinemFaden) || !stapel::zaehlbar(wuerfe)) {
        return Versuchsstapel(befehlssatz, anzahl, quelle, wuerfe);
    }
    return satz.inAbschnitten(anzahl, quelle, wuerfe, std::max(faeden, 1u), woerterJeAbschnitt);
}

std::vector<Laufstand> fasseAbschnittZusammen(Befehlssatz befehlssatz, std::uint32_t zustand, std::size_t woerter,
                                              int wuerfe)
{
    return stapel::einstiege(befehlssatz).fasseZusammen(zustand, woerter, wuerfe);
}

std::int64_t setzeStapelFort(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand,
                             int wuerfe)
{
    return stapel::einstiege(befehlssatz).setzeFort(anzahl, quelle, stand, wuerfe);
}

std::size_t streckenJeAufruf(Befehlssatz befehlssatz)
{
    return stapel::einstiege(befehlssatz).streckenJeAufruf;
}

void zaehleStrecken(Befehlssatz befehlssatz, stapel::Strecke* strecken, int wuerfe)
{
    stapel::einstiege(befehlssatz).zaehleStrecken(strecken, wuerfe);
}

std::int64_t Versuchsstapel(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    return Versuchsstapel(besterBefehlssatz(), anzahl, quelle, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden)
{
    return VersuchsstapelInAbschnitten(besterBefehlssatz(), anzahl, quelle, wuerfe, faeden);
}

void zaehleLaeufe(std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                  std::vector<std::int64_t>& verteilung)
{
    zaehleLaeufe(besterBefehlssatz(), laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung);
}

}  // namespace wuerfel
