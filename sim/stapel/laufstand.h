// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace wuerfel {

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
inline int Phase(const Laufstand& stand)
{
    return stand.wuerfeOhneDoppelsechs * 2 + (stand.zweiterWuerfel ? 1 : 0);
}

// The start of a run in that phase, with no trials ended yet.
inline Laufstand StandInPhase(int phase)
{
    return {phase % 2 == 1, phase / 2, 0, 0};
}

// A run continued by another: where the second leaves it, with the counts of both.
inline Laufstand verkette(const Laufstand& erster, const Laufstand& zweiter)
{
    return {zweiter.zweiterWuerfel, zweiter.wuerfeOhneDoppelsechs, erster.versuche + zweiter.versuche,
            erster.treffer + zweiter.treffer};
}

}  // namespace wuerfel
