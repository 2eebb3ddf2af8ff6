// SPDX-License-Identifier: MIT

#include "befehlssatz.h"

#include "einstiege.h"
#include "folgenstand.h"
#include "nacheinander.h"
#include "theorie.h"
#include "versuch.h"
#include "versuchsstapel.h"
#include "wort.h"

#include <algorithm>
#include <vector>
#ifndef WUERFEL_PORTABEL
#include <cpuid.h>
#endif

// Every part of the batch is compiled once for every instruction set, from
// the same code (the vector kernels aside), each set in a source file of its
// own (einstiege.h); which one runs is chosen here, when the program runs.

namespace wuerfel {
namespace stapel {
namespace {

// Sends batch calls to the code compiled for one instruction set and one kind of trial, through a
// table of function pointers looked up here when the program runs. Overloads without a set ask
// besterBefehlssatz, those without a kind pass paar, and both end in the overloads that take both.
// Versuchsstapel runs short batches, and throw counts that zaehlbar refuses, trial by trial
// instead. The lookup does not ask verfuegbar, so a caller that names a set must have done so, or
// the processor may meet instructions it lacks.
const Einstiege& einstiege([[maybe_unused]] Befehlssatz befehlssatz, Versuchsart art)
{
    const bool einWuerfel = art == Versuchsart::EinWuerfel;
#ifndef WUERFEL_PORTABEL
    // No default case, so that a compiler warning for unhandled enumerators can point here when a
    // set is added. Grund leaves the switch for the return below, which the portable build,
    // without the switch, reaches for every set.
    switch (befehlssatz) {
    case Befehlssatz::Avx512Vpopcnt: return einWuerfel ? avx512VpopcntEinstiegeEinesWuerfels : avx512VpopcntEinstiege;
    case Befehlssatz::Avx512: return einWuerfel ? avx512EinstiegeEinesWuerfels : avx512Einstiege;
    case Befehlssatz::Avx2: return einWuerfel ? avx2EinstiegeEinesWuerfels : avx2Einstiege;
    case Befehlssatz::Grund: break;
    }
#endif
    return einWuerfel ? grundEinstiegeEinesWuerfels : grundEinstiege;
}

}  // namespace
}  // namespace stapel

#ifndef WUERFEL_PORTABEL
namespace {

// Whether the system saves the AVX-512 registers (the mask registers and all
// of zmm0 to zmm31) at a switch of threads, as XCR0 says; without that their
// instructions fault, whatever the processor's flags say. GCC's
// __builtin_cpu_supports checks this as well since GCC 8; asked here in so
// many words, so that the choice does not rest on the compiler's version.
bool systemSichertZmm()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    // XGETBV faults unless the system has set OSXSAVE, so this test has to come before it.
    // __get_cpuid returns 0 where the processor lacks the leaf.
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0) return false;
    unsigned xcr0 = 0, oben = 0;
    // ECX 0 selects XCR0, which comes back in EDX:EAX. The bits tested lie in the low half; oben
    // is there because the instruction overwrites EDX, which the compiler must know.
    __asm__("xgetbv" : "=a"(xcr0), "=d"(oben) : "c"(0));
    constexpr unsigned sseYmmMaskenZmm = 0xe6;  // SSE, YMM, opmask, ZMM_Hi256, Hi16_ZMM
    // All five bits must be set, so comparing with the mask, not with zero, matters: a system that
    // saves x87, SSE and YMM alone has 0x07, and 0x07 & 0xe6 is 0x06, hence false; 0xe7 gives
    // 0xe6, hence true.
    return (xcr0 & sseYmmMaskenZmm) == sseYmmMaskenZmm;
}

}  // namespace
#endif

// Answers from the build alone, without asking the processor: on x86-64 it says true for Avx512
// even where verfuegbar says false.
bool gebaut([[maybe_unused]] Befehlssatz befehlssatz)
{
#ifdef WUERFEL_PORTABEL
    return befehlssatz == Befehlssatz::Grund;
#else
    return true;
#endif
}

bool verfuegbar(Befehlssatz befehlssatz)
{
#ifdef WUERFEL_PORTABEL
    return gebaut(befehlssatz);
#else
    // The features named in WUERFEL_MIT_AVX2 and WUERFEL_MIT_AVX512, and
    // VPOPCNTDQ and GFNI for the kernel's VPOPCNTD and GF2P8AFFINEQB (avx512.h).
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    // Builds on avx2, so a processor that passes here passes for Avx2 too. The order also spares
    // the XCR0 query where AVX2 is already missing.
    static const bool avx512 = avx2 && systemSichertZmm() && __builtin_cpu_supports("avx512f") &&
                               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512cd") &&
                               __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
                               __builtin_cpu_supports("avx512vbmi");
    static const bool avx512Vpopcnt =
        avx512 && __builtin_cpu_supports("avx512vpopcntdq") && __builtin_cpu_supports("gfni");
    // The flags are function-local statics, worked out at the first call and then kept; later
    // calls just pick one.
    switch (befehlssatz) {
    case Befehlssatz::Avx512Vpopcnt: return avx512Vpopcnt;
    case Befehlssatz::Avx512: return avx512;
    case Befehlssatz::Avx2: return avx2;
    case Befehlssatz::Grund: break;
    }
    return true;
#endif
}

Befehlssatz besterBefehlssatz()
{
    static const Befehlssatz bester = [] {
        // Runs from the most demanding set to the least, and the first one available wins;
        // changing the order changes which set the batch uses by default.
        for (const Befehlssatz satz : {Befehlssatz::Avx512Vpopcnt, Befehlssatz::Avx512, Befehlssatz::Avx2}) {
            if (verfuegbar(satz)) return satz;
        }
        return Befehlssatz::Grund;
    }();
    return bester;
}

std::int64_t Versuchsstapel(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                            int wuerfe)
{
    // Below stapelAb trials, or with throws the kernels cannot count, each trial is drawn on its
    // own. With anzahl 0 the loop does not run and the result is 0.
    if (anzahl < stapel::stapelAb || !stapel::zaehlbar(wuerfe)) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < anzahl; ++i) {
            treffer += Versuch(art, quelle, wuerfe);
        }
        return treffer;
    }
    // An empty Folgenstand starts a fresh sequence: no trials ended and no hits carried over.
    return stapel::einstiege(befehlssatz, art).setzeFort(anzahl, quelle, stapel::Folgenstand{}, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl,
                                         Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                         std::size_t woerterJeAbschnitt)
{
    const stapel::Einstiege& satz = stapel::einstiege(befehlssatz, art);
    // One thread takes chunks only where the table says they gain: with AVX2 a pair's batch goes
    // on to inAbschnitten, a one-die batch to Versuchsstapel, where woerterJeAbschnitt has no
    // effect. A faeden of 0 counts as 1, here and in the std::max below.
    if ((faeden <= 1 && !satz.abschnitteAufEinemFaden) || !stapel::zaehlbar(wuerfe)) {
        return Versuchsstapel(befehlssatz, art, anzahl, quelle, wuerfe);
    }
    return satz.inAbschnitten(anzahl, quelle, wuerfe, std::max(faeden, 1u), woerterJeAbschnitt);
}

std::vector<stapel::Folgenstand> fasseAbschnittZusammen(Befehlssatz befehlssatz, Versuchsart art, std::uint32_t zustand,
                                                        std::size_t woerter, int wuerfe)
{
    // Neither wuerfe nor woerter is checked on the way, so keeping to the range the header gives
    // is up to the caller.
    return stapel::einstiege(befehlssatz, art).fasseZusammen(zustand, woerter, wuerfe);
}

std::int64_t setzeStapelFort(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                             stapel::Folgenstand stand, int wuerfe)
{
    // Goes to the kernel for any anzahl, without the stapelAb test of Versuchsstapel, since a
    // sequence already under way cannot be taken up by whole single trials.
    return stapel::einstiege(befehlssatz, art).setzeFort(anzahl, quelle, stand, wuerfe);
}

std::size_t streckenJeAufruf(Befehlssatz befehlssatz, Versuchsart art)
{
    // The number depends on the kind as well as the set: with AVX2 it is eight for the pair but 1
    // for one die. Ask with the same two values that go to zaehleStrecken.
    return stapel::einstiege(befehlssatz, art).streckenJeAufruf;
}

void zaehleStrecken(Befehlssatz befehlssatz, Versuchsart art, stapel::Strecke* strecken, int wuerfe)
{
    // Expects strecken to point to as many stretches as streckenJeAufruf gives for this set and
    // kind.
    stapel::einstiege(befehlssatz, art).zaehleStrecken(strecken, wuerfe);
}

// The pair's, as before the kinds.
constexpr Versuchsart paar = Versuchsart::Wuerfelpaar;

std::int64_t Versuchsstapel(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    // With paar as second argument the call resolves to the overload that takes a Versuchsart, not
    // back to this one.
    return Versuchsstapel(befehlssatz, paar, anzahl, quelle, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                                         int wuerfe, unsigned faeden, std::size_t woerterJeAbschnitt)
{
    return VersuchsstapelInAbschnitten(befehlssatz, paar, anzahl, quelle, wuerfe, faeden, woerterJeAbschnitt);
}

std::vector<stapel::Folgenstand> fasseAbschnittZusammen(Befehlssatz befehlssatz, std::uint32_t zustand,
                                                        std::size_t woerter, int wuerfe)
{
    return fasseAbschnittZusammen(befehlssatz, paar, zustand, woerter, wuerfe);
}

std::int64_t setzeStapelFort(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                             stapel::Folgenstand stand, int wuerfe)
{
    return setzeStapelFort(befehlssatz, paar, anzahl, quelle, stand, wuerfe);
}

std::size_t streckenJeAufruf(Befehlssatz befehlssatz)
{
    return streckenJeAufruf(befehlssatz, paar);
}

void zaehleStrecken(Befehlssatz befehlssatz, stapel::Strecke* strecken, int wuerfe)
{
    zaehleStrecken(befehlssatz, paar, strecken, wuerfe);
}

std::int64_t Versuchsstapel(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    return Versuchsstapel(besterBefehlssatz(), art, anzahl, quelle, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                         unsigned faeden)
{
    return VersuchsstapelInAbschnitten(besterBefehlssatz(), art, anzahl, quelle, wuerfe, faeden);
}

unsigned LohnendeFaeden(Versuchsart art, std::int64_t anzahl, int wuerfe, unsigned faeden, double ziehungenJeFaden)
{
    // Multiplied as double, so that a large anzahl cannot overflow an integer.
    const double ziehungen = static_cast<double>(anzahl) * ZiehungenJeVersuch(art, wuerfe);
    // The quotient is clamped first and then cut to a whole number: 3.5 million draws at 1 million
    // a thread give 3.5 and so 3 threads, or 2 if faeden is 2; no draws give 1. The std::max keeps
    // the upper bound from falling below 1, which std::clamp does not allow.
    return static_cast<unsigned>(
        std::clamp(ziehungen / ziehungenJeFaden, 1.0, static_cast<double>(std::max(faeden, 1u))));
}

void zaehleLaeufe(Versuchsart art, std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe,
                  unsigned faeden, std::vector<std::int64_t>& verteilung)
{
    // Leaves woerterJeStrecke at its default of 0, so the trials still wanted set the length of
    // the stretches.
    zaehleLaeufe(besterBefehlssatz(), art, laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung);
}

std::int64_t Versuchsstapel(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    return Versuchsstapel(besterBefehlssatz(), paar, anzahl, quelle, wuerfe);
}

std::int64_t VersuchsstapelInAbschnitten(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden)
{
    return VersuchsstapelInAbschnitten(besterBefehlssatz(), paar, anzahl, quelle, wuerfe, faeden);
}

void zaehleLaeufe(std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                  std::vector<std::int64_t>& verteilung)
{
    zaehleLaeufe(besterBefehlssatz(), paar, laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung);
}

}  // namespace wuerfel
