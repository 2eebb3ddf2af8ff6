// SPDX-License-Identifier: MIT

#pragma once

#include "versuch.h"
#include "zufall.h"

#include <cstddef>
#include <cstdint>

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
