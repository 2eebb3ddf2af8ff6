// SPDX-License-Identifier: MIT

#include "einwuerfel.h"
#include "abschnitt.h"
#include "avx2.h"
#include "avx512.h"
#include "befehlssatz.h"
#include "einwuerfel_avx512.h"
#include "laufstand.h"
#include "nacheinander.h"
#include "nebeneinander.h"
#include "strecke.h"
#include "versuchsstapel.h"

#include <algorithm>
#include <vector>

// The batch for trials of one die, in every instruction set, from the same
// templates as the pair's (their throws a WurfzahlEinesWuerfels), and the
// entry points that take the kind of trial. The pair's trials go on to
// befehlssatz.cpp.

namespace wuerfel {
namespace stapel {
namespace {

// The entry points for one die compiled for one instruction set.
struct EinstiegeEinesWuerfels {
    // Carries stand on with draws from quelle; a fresh batch passes an empty Laufstand.
    std::int64_t (*setzeFort)(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe);
    // The same function that the set's inAbschnitten wrapper hands to its template, so that direct
    // calls and chunked batches sum up alike.
    Zusammenfasser fasseZusammen;
    std::int64_t (*inAbschnitten)(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                  std::size_t festeAbschnitte);
    // Whether chunks gain on one thread already: only where their summaries
    // count many runs at once.
    bool abschnitteAufEinemFaden;
};

// Carries no target attribute of its own, so it has to be inlined: within its caller it is
// compiled with the caller's features, whereas a separate copy would get the build's default ones.
template <int ZustaendeJeVektor>
[[gnu::always_inline]] inline std::int64_t setzeFortFuer(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand,
                                                         int wuerfe)
{
    return setzeFort<ZustaendeJeVektor>(anzahl, quelle, stand, WurfzahlEinesWuerfels(wuerfe));
}

// Takes the summariser as an argument, since each set has its own; the caller must pass one
// compiled for the set it runs in.
template <int ZustaendeJeVektor>
[[gnu::always_inline]] inline std::int64_t inAbschnittenFuer(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                             unsigned faeden, std::size_t festeAbschnitte,
                                                             Zusammenfasser fasse)
{
    return inAbschnitten<ZustaendeJeVektor>(anzahl, quelle, WurfzahlEinesWuerfels(wuerfe), faeden, festeAbschnitte,
                                            fasse);
}

// SSE2.
std::int64_t setzeFortGrund(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    return setzeFortFuer<4>(anzahl, quelle, stand, wuerfe);
}

// Sums up in a single run whatever the number of words, hence the false in grundEinstiege.
std::vector<Laufstand> fasseZusammenGrund(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseInEinemLaufZusammen<4>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

std::int64_t inAbschnittenGrund(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                std::size_t festeAbschnitte)
{
    // Passes the SSE2 summariser along with four states a vector, so the chunks stay within one
    // set.
    return inAbschnittenFuer<4>(anzahl, quelle, wuerfe, faeden, festeAbschnitte, &fasseZusammenGrund);
}

constexpr EinstiegeEinesWuerfels grundEinstiege{&setzeFortGrund, &fasseZusammenGrund, &inAbschnittenGrund, false};

// AVX2.
WUERFEL_MIT_AVX2 std::int64_t setzeFortAvx2(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    return setzeFortFuer<8>(anzahl, quelle, stand, wuerfe);
}

// The vectors serve the making of the draws; the summary still follows one run, so it gains
// nothing from chunks on one thread.
WUERFEL_MIT_AVX2 std::vector<Laufstand> fasseZusammenAvx2(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseInEinemLaufZusammen<8>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

WUERFEL_MIT_AVX2 std::int64_t inAbschnittenAvx2(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                                std::size_t festeAbschnitte)
{
    return inAbschnittenFuer<8>(anzahl, quelle, wuerfe, faeden, festeAbschnitte, &fasseZusammenAvx2);
}

// The false sends calls with one thread to Versuchsstapel, as in grundEinstiege.
constexpr EinstiegeEinesWuerfels avx2Einstiege{&setzeFortAvx2, &fasseZusammenAvx2, &inAbschnittenAvx2, false};

// AVX-512, the chunk summaries sixteen runs at once, their bits counted by a
// table or by VPOPCNTD.
WUERFEL_MIT_AVX512 std::int64_t setzeFortAvx512(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    return setzeFortFuer<16>(anzahl, quelle, stand, wuerfe);
}

// Bitzaehlung matters to the summaries alone, so setzeFortAvx512 above is no template and both
// AVX-512 tables share it.
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 std::vector<Laufstand> fasseZusammenAvx512(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    return fasseZusammenEinesWuerfelsAvx512<Zaehlung>(zustand, woerter, WurfzahlEinesWuerfels(wuerfe));
}

// Zaehlung is used just to choose the summariser; the rest of the work is the same for both ways
// of counting.
template <Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 std::int64_t inAbschnittenAvx512(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                                    unsigned faeden, std::size_t festeAbschnitte)
{
    return inAbschnittenFuer<16>(anzahl, quelle, wuerfe, faeden, festeAbschnitte, &fasseZusammenAvx512<Zaehlung>);
}

// The true lets VersuchsstapelInAbschnitten use chunks even on one thread, because these summaries
// count sixteen runs at once.
constexpr EinstiegeEinesWuerfels avx512Einstiege{&setzeFortAvx512, &fasseZusammenAvx512<Bitzaehlung::tabelle>,
                                                 &inAbschnittenAvx512<Bitzaehlung::tabelle>, true};
// Differs from avx512Einstiege in the summariser, and through it in inAbschnitten. Choose it where
// the processor has VPOPCNTDQ.
constexpr EinstiegeEinesWuerfels avx512VpopcntEinstiege{&setzeFortAvx512, &fasseZusammenAvx512<Bitzaehlung::vpopcnt>,
                                                        &inAbschnittenAvx512<Bitzaehlung::vpopcnt>, true};

// Takes no kind of trial: its callers send the pair elsewhere before they ask for a table. It does
// not check that the processor has the set.
const EinstiegeEinesWuerfels& einstiege(Befehlssatz befehlssatz)
{
    switch (befehlssatz) {
    case Befehlssatz::Avx512Vpopcnt: return avx512VpopcntEinstiege;
    case Befehlssatz::Avx512: return avx512Einstiege;
    case Befehlssatz::Avx2: return avx2Einstiege;
    case Befehlssatz::Grund: break;
    }
    return grundEinstiege;
}

// The stretches of many runs, one at a time in every set: the draws are
// made in that set's vectors, the words counted by the scalar kernel.
void zaehleStreckenGrund(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<4>(strecken, 1, WurfzahlEinesWuerfels(wuerfe));
}

// The attribute has to be on this function, as the templates it calls are instantiated for eight
// states a vector and need AVX2 to use them so.
WUERFEL_MIT_AVX2 void zaehleStreckenAvx2(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<8>(strecken, 1, WurfzahlEinesWuerfels(wuerfe));
}

// Serves both AVX-512 sets, as the scalar kernel does not depend on Bitzaehlung.
WUERFEL_MIT_AVX512 void zaehleStreckenAvx512(Strecke* strecken, int wuerfe)
{
    zaehleStreckenEinzeln<16>(strecken, 1, WurfzahlEinesWuerfels(wuerfe));
}

}  // namespace
}  // namespace stapel

std::int64_t Versuchsstapel(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                            int wuerfe)
{
    // The pair leaves first, because the single trials and the table below are for one die.
    if (art == Versuchsart::Wuerfelpaar) return Versuchsstapel(befehlssatz, anzahl, quelle, wuerfe);
    // Batches below stapelAb, and throws that zaehlbar refuses, are drawn trial by trial; with
    // anzahl 0 the loop adds nothing and 0 is returned.
    if (anzahl < stapel::stapelAb || !stapel::zaehlbar(wuerfe)) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < anzahl; ++i) {
            treffer += VersuchEinesWuerfels(quelle, wuerfe);
        }
        return treffer;
    }
    // The empty Laufstand means that no earlier trials or hits count towards anzahl or the result.
    return stapel::einstiege(befehlssatz).setzeFort(anzahl, quelle, Laufstand{}, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl,
                                         Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                         std::size_t woerterJeAbschnitt)
{
    // woerterJeAbschnitt is passed on, so that a chunk length forced by a test holds for the pair
    // too.
    if (art == Versuchsart::Wuerfelpaar) {
        return VersuchsstapelInAbschnitten(befehlssatz, anzahl, quelle, wuerfe, faeden, woerterJeAbschnitt);
    }
    const stapel::EinstiegeEinesWuerfels& satz = stapel::einstiege(befehlssatz);
    // With one thread, Grund and Avx2 go to Versuchsstapel while the AVX-512 sets go on to chunks;
    // with two threads every set uses chunks, provided zaehlbar accepts wuerfe.
    if ((faeden <= 1 && !satz.abschnitteAufEinemFaden) || !stapel::zaehlbar(wuerfe)) {
        return Versuchsstapel(befehlssatz, art, anzahl, quelle, wuerfe);
    }
    // Raises a faeden of 0 to 1, so that inAbschnitten is given at least one thread.
    return satz.inAbschnitten(anzahl, quelle, wuerfe, std::max(faeden, 1u), woerterJeAbschnitt);
}

std::vector<Laufstand> fasseAbschnittZusammen(Befehlssatz befehlssatz, Versuchsart art, std::uint32_t zustand,
                                              std::size_t woerter, int wuerfe)
{
    if (art == Versuchsart::Wuerfelpaar) return fasseAbschnittZusammen(befehlssatz, zustand, woerter, wuerfe);
    // Calls the table directly, with no test of wuerfe and no fallback for short chunks.
    return stapel::einstiege(befehlssatz).fasseZusammen(zustand, woerter, wuerfe);
}

std::int64_t setzeStapelFort(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                             Laufstand stand, int wuerfe)
{
    if (art == Versuchsart::Wuerfelpaar) return setzeStapelFort(befehlssatz, anzahl, quelle, stand, wuerfe);
    // A stand under way has to be continued by the kernel, so small values of anzahl are not sent
    // to single trials as in Versuchsstapel.
    return stapel::einstiege(befehlssatz).setzeFort(anzahl, quelle, stand, wuerfe);
}

std::size_t streckenJeAufruf(Befehlssatz befehlssatz, Versuchsart art)
{
    // One die takes a single stretch a call in every set, which must agree with the 1 that the
    // zaehleStrecken functions above pass on.
    return art == Versuchsart::Wuerfelpaar ? streckenJeAufruf(befehlssatz) : 1;
}

void zaehleStrecken(Befehlssatz befehlssatz, Versuchsart art, stapel::Strecke* strecken, int wuerfe)
{
    if (art == Versuchsart::Wuerfelpaar) return zaehleStrecken(befehlssatz, strecken, wuerfe);
    // Both AVX-512 sets share one function here, and Grund falls out of the switch to the call at
    // the end. strecken needs to hold just one stretch for one die.
    switch (befehlssatz) {
    case Befehlssatz::Avx512Vpopcnt:
    case Befehlssatz::Avx512: return stapel::zaehleStreckenAvx512(strecken, wuerfe);
    case Befehlssatz::Avx2: return stapel::zaehleStreckenAvx2(strecken, wuerfe);
    case Befehlssatz::Grund: break;
    }
    stapel::zaehleStreckenGrund(strecken, wuerfe);
}

std::int64_t Versuchsstapel(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    // The set is found once and remembered by besterBefehlssatz, so asking on every call costs
    // little.
    return Versuchsstapel(besterBefehlssatz(), art, anzahl, quelle, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                         unsigned faeden)
{
    // Leaves woerterJeAbschnitt at its default of 0, so that chunk lengths follow the trials still
    // wanted.
    return VersuchsstapelInAbschnitten(besterBefehlssatz(), art, anzahl, quelle, wuerfe, faeden);
}

void zaehleLaeufe(Versuchsart art, std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe,
                  unsigned faeden, std::vector<std::int64_t>& verteilung)
{
    // Hands verteilung on by reference, so the caller's vector is the one the counting works with.
    zaehleLaeufe(besterBefehlssatz(), art, laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung);
}

}  // namespace wuerfel
