// SPDX-License-Identifier: MIT

#include "befehlssatz.h"

#include "abschnitt.h"
#include "abschnitt_avx2.h"
#include "abschnitt_avx512.h"
#include "avx2.h"
#include "avx512.h"
#include "laufstand.h"
#include "nacheinander.h"
#include "nebeneinander.h"
#include "sechserbits_avx512.h"
#include "strecke.h"
#include "strecke_avx2.h"
#include "strecke_avx512.h"
#include "theorie.h"
#include "versuchsstapel.h"

#include <algorithm>
#include <cpuid.h>
#include <vector>

// Every part of the batch is compiled once for every instruction set, from
// the same code (the vector kernels of the chunk summaries aside); which one
// runs is chosen here, when the program runs.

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
    // count many runs at once.
    bool abschnitteAufEinemFaden;
    // Counts streckenJeAufruf stretches of the runs at once (strecke.h).
    void (*zaehleStrecken)(Strecke* strecken, int wuerfe);
    std::size_t streckenJeAufruf;
};

// A chunk summary in one run, or in as many side by side as the set's
// kernel counts (8 with AVX2, 16 with AVX-512) where the chunk is large enough.
template <int ZustaendeJeVektor, Bitzaehlung Zaehlung = Bitzaehlung::tabelle>
[[gnu::always_inline]] inline std::vector<Laufstand> fasseZusammenFuer(std::uint32_t zustand, std::size_t woerter,
                                                                       int wuerfe)
{
    const Wurfzahl wurfzahl(wuerfe);
    if constexpr (ZustaendeJeVektor == 8) {
        if (woerter >= achtLaeufeAb) return fasseInAchtLaeufenZusammenAvx2(zustand, woerter, wurfzahl);
    }
    if constexpr (ZustaendeJeVektor == 16) {
        if (woerter >= sechzehnLaeufeAb)
            return fasseInSechzehnLaeufenZusammenAvx512<Zaehlung>(zustand, woerter, wurfzahl);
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
    return fasseZusammenFuer<4>(zustand, woerter, wuerfe);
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
    return fasseZusammenFuer<8>(zustand, woerter, wuerfe);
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

// AVX-512: sixteen generator states a vector, and sixteen runs at once in
// chunk summaries, their draws made in registers.
WUERFEL_MIT_AVX512 std::int64_t setzeFortAvx512(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    return setzeFort<16>(anzahl, quelle, stand, Wurfzahl(wuerfe));
}

WUERFEL_MIT_AVX512 std::vector<Laufstand> fasseZusammenAvx512(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseZusammenFuer<16>(zustand, woerter, wuerfe);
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

constexpr Einstiege avx512Einstiege{&setzeFortAvx512,      &fasseZusammenAvx512, &inAbschnittenAvx512, true,
                                    &zaehleStreckenAvx512, laeufeAvx512};

// AVX-512 with VPOPCNTDQ: as AVX-512, the chunk summaries' bits counted by VPOPCNTD.
WUERFEL_MIT_AVX512 std::vector<Laufstand> fasseZusammenAvx512Vpopcnt(std::uint32_t zustand, std::size_t woerter,
                                                                     int wuerfe)
{
    return fasseZusammenFuer<16, Bitzaehlung::vpopcnt>(zustand, woerter, wuerfe);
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

constexpr Einstiege avx512VpopcntEinstiege{
    &setzeFortAvx512, &fasseZusammenAvx512Vpopcnt, &inAbschnittenAvx512Vpopcnt, true, &zaehleStreckenAvx512Vpopcnt,
    laeufeAvx512};

const Einstiege& einstiege(Befehlssatz befehlssatz)
{
    switch (befehlssatz) {
    case Befehlssatz::Avx512Vpopcnt: return avx512VpopcntEinstiege;
    case Befehlssatz::Avx512: return avx512Einstiege;
    case Befehlssatz::Avx2: return avx2Einstiege;
    case Befehlssatz::Grund: break;
    }
    return grundEinstiege;
}

}  // namespace
}  // namespace stapel

namespace {

// Whether the system saves the AVX-512 registers (the mask registers and all
// of zmm0 to zmm31) at a switch of threads, as XCR0 says; without that their
// instructions fault, whatever the processor's flags say. GCC's
// __builtin_cpu_supports checks this as well since GCC 8; asked here in so
// many words, so that the choice does not rest on the compiler's version.
bool systemSichertZmm()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0) return false;
    unsigned xcr0 = 0, oben = 0;
    __asm__("xgetbv" : "=a"(xcr0), "=d"(oben) : "c"(0));
    constexpr unsigned sseYmmMaskenZmm = 0xe6;  // SSE, YMM, opmask, ZMM_Hi256, Hi16_ZMM
    return (xcr0 & sseYmmMaskenZmm) == sseYmmMaskenZmm;
}

}  // namespace

bool verfuegbar(Befehlssatz befehlssatz)
{
    // The features named in WUERFEL_MIT_AVX2 and WUERFEL_MIT_AVX512, and
    // VPOPCNTDQ for the kernel's VPOPCNTD (wort_avx512.h).
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    static const bool avx512 = avx2 && systemSichertZmm() && __builtin_cpu_supports("avx512f") &&
                               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512cd") &&
                               __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
                               __builtin_cpu_supports("avx512vbmi");
    static const bool avx512Vpopcnt = avx512 && __builtin_cpu_supports("avx512vpopcntdq");
    switch (befehlssatz) {
    case Befehlssatz::Avx512Vpopcnt: return avx512Vpopcnt;
    case Befehlssatz::Avx512: return avx512;
    case Befehlssatz::Avx2: return avx2;
    case Befehlssatz::Grund: break;
    }
    return true;
}

Befehlssatz besterBefehlssatz()
{
    static const Befehlssatz bester = [] {
        for (const Befehlssatz satz : {Befehlssatz::Avx512Vpopcnt, Befehlssatz::Avx512, Befehlssatz::Avx2}) {
            if (verfuegbar(satz)) return satz;
        }
        return Befehlssatz::Grund;
    }();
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

unsigned LohnendeFaeden(std::int64_t anzahl, int wuerfe, unsigned faeden, double ziehungenJeFaden)
{
    const double ziehungen = static_cast<double>(anzahl) * ZiehungenJeVersuch(wuerfe);
    return static_cast<unsigned>(
        std::clamp(ziehungen / ziehungenJeFaden, 1.0, static_cast<double>(std::max(faeden, 1u))));
}

void zaehleLaeufe(std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                  std::vector<std::int64_t>& verteilung)
{
    zaehleLaeufe(besterBefehlssatz(), laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung);
}

}  // namespace wuerfel
