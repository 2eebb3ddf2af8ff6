// SPDX-License-Identifier: MIT

#pragma once

#include "versuch.h"
#include "zufall.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wuerfel {

// Runs `anzahl` trials of up to `wuerfe` throws each and returns how many
// were hits. The result and the state the source is left in are exactly
// those of `anzahl` calls of Versuch, only reached many times faster.
std::int64_t Versuchsreihe(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe = wuerfeProVersuch);

// The same on `faeden` threads: the same hits, the same state afterwards.
// Each thread takes `woerterJeAbschnitt` words of 64 draws at a time, or, with
// 0, as many as the trials still wanted call for.
std::int64_t ParalleleVersuchsreihe(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                    std::size_t woerterJeAbschnitt = 0);

// A run of trials between two draws: where the trial under way stands, and
// the trials ended and hits so far.
struct Laufstand {
    bool zweiterWuerfel = false;    // the next draw is a throw's second die
    int wuerfeOhneDoppelsechs = 0;  // throws of the trial under way
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
};

// The phases a run can be in between two draws number 2 × wuerfe:
// wuerfeOhneDoppelsechs × 2, plus 1 when the next draw is a second die.
int Phase(const Laufstand& stand);
// The start of a run in that phase, with no trials ended yet.
Laufstand StandInPhase(int phase);

// What `woerter` words of 64 draws from `zustand` do to a run entering them
// in each phase (indexed as Phase): the trials ended and hits within them, and
// where the run stands after them.
std::vector<Laufstand> FasseAbschnittZusammen(std::uint32_t zustand, std::size_t woerter, int wuerfe);

// Continues the run `stand`, whose next draw comes from `quelle`, until
// `anzahl` trials in all have ended; returns the hits in all and leaves
// `quelle` just after the last trial's last draw.
std::int64_t SetzeReiheFort(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe);

enum class Befehlssatz {
    Grund,  // what every x86-64 processor has (SSE2)
    Avx2,   // AVX2 with POPCNT and BMI, where the processor has them
};

bool verfuegbar(Befehlssatz befehlssatz);

// The same with a chosen instruction set, which must be available; the plain
// Versuchsreihe takes the best one.
std::int64_t Versuchsreihe(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle,
                           int wuerfe = wuerfeProVersuch);

}  // namespace wuerfel
