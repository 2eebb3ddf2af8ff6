// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "versuchsregel.h"
#include "zufallsquelle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The batch with its instruction set chosen by the caller, and its parts for
// the summary of the generator's period (periode.cpp, periodentabelle.cpp).
// Tests and benchmarks force each instruction set through these; callers of
// the batch as such use versuchsstapel.h, which takes the best one.

namespace wuerfel {

namespace stapel {
struct Strecke;
}

enum class Befehlssatz {
    Grund,          // what every x86-64 processor has (SSE2); with WUERFEL_PORTABEL plain C++ for any processor
    Avx2,           // AVX2 with POPCNT and BMI, where the processor has them
    Avx512,         // AVX-512 F, BW, CD and VBMI as well, where the processor has them and the system saves zmm
    Avx512Vpopcnt,  // AVX-512 with VPOPCNTDQ as well, where the processor has it
};

// Whether the build holds the set's code: every set on x86-64, only Grund
// where the core is built portable (WUERFEL_PORTABEL, by CMake's option of
// that name, on by itself on other processors).
bool gebaut(Befehlssatz befehlssatz);
// Whether the set is built and this processor and system run it.
bool verfuegbar(Befehlssatz befehlssatz);
Befehlssatz besterBefehlssatz();

// As Versuchsstapel and VersuchsstapelInAbschnitten, in an instruction set the
// processor has. With `woerterJeAbschnitt` other than 0, each thread takes
// that many words of 64 draws at a time, in rounds until a chunk reaches the
// end, rather than as many as the trials still wanted call for.
std::int64_t Versuchsstapel(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                            int wuerfe = wuerfeProVersuch);
std::int64_t VersuchsstapelInAbschnitten(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                                         int wuerfe, unsigned faeden, std::size_t woerterJeAbschnitt = 0);

// These two take trials of 1 to 1000 throws (stapel::hoechstensWuerfe).
// What `woerter` words of 64 draws from `zustand` do to a sequence entering them
// in each phase (indexed as Phase): the trials ended and hits within them, and
// where the sequence stands after them.
std::vector<stapel::Folgenstand> fasseAbschnittZusammen(Befehlssatz befehlssatz, std::uint32_t zustand,
                                                        std::size_t woerter, int wuerfe);

// Continues the sequence `stand`, whose next draw comes from `quelle`, until
// `anzahl` trials in all have ended; returns the hits in all and leaves
// `quelle` just after the last trial's last draw.
std::int64_t setzeStapelFort(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                             stapel::Folgenstand stand, int wuerfe);

// As zaehleLaeufe (versuchsstapel.h). With `woerterJeStrecke` other than 0,
// the draws are cut into stretches of about that many words (see strecke.h)
// rather than as many as the trials still wanted call for.
void zaehleLaeufe(Befehlssatz befehlssatz, std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle,
                  int wuerfe, unsigned faeden, std::vector<std::int64_t>& verteilung, std::size_t woerterJeStrecke = 0);

// The stretches the runs count at once (8 with AVX2, one with SSE2), and
// counting that many: each from its start, with its waymarks (strecke.h).
std::size_t streckenJeAufruf(Befehlssatz befehlssatz);
void zaehleStrecken(Befehlssatz befehlssatz, stapel::Strecke* strecken, int wuerfe);

// All of the above for trials of either kind (einwuerfel.cpp); the pair's go
// to the functions above. A one-die run's summary is indexed by Phase as
// well, its odd phases the same as the even ones (stapel/einwuerfel.h).
std::int64_t Versuchsstapel(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                            int wuerfe);
std::int64_t VersuchsstapelInAbschnitten(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl,
                                         Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                         std::size_t woerterJeAbschnitt = 0);
std::vector<stapel::Folgenstand> fasseAbschnittZusammen(Befehlssatz befehlssatz, Versuchsart art, std::uint32_t zustand,
                                                        std::size_t woerter, int wuerfe);
std::int64_t setzeStapelFort(Befehlssatz befehlssatz, Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle,
                             stapel::Folgenstand stand, int wuerfe);
void zaehleLaeufe(Befehlssatz befehlssatz, Versuchsart art, std::int64_t laeufe, std::int64_t versucheJeLauf,
                  Zufallsquelle& quelle, int wuerfe, unsigned faeden, std::vector<std::int64_t>& verteilung,
                  std::size_t woerterJeStrecke = 0);
std::size_t streckenJeAufruf(Befehlssatz befehlssatz, Versuchsart art);
void zaehleStrecken(Befehlssatz befehlssatz, Versuchsart art, stapel::Strecke* strecken, int wuerfe);

}  // namespace wuerfel
