// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace wuerfel::stapel {

// A sequence of draws counted into trials, between two of its draws: where
// the trial under way stands, and the trials ended and hits so far. The
// vector kernels count several such sequences side by side, one in each lane.
struct Folgenstand {
    bool zweiterWuerfel = false;    // the next draw is a throw's second die
    int wuerfeOhneDoppelsechs = 0;  // throws of the trial under way
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
};

// The phases a sequence can be in between two draws number 2 × wuerfe:
// wuerfeOhneDoppelsechs × 2, plus 1 when the next draw is a second die.
inline int Phase(const Folgenstand& stand)
{
    return stand.wuerfeOhneDoppelsechs * 2 + (stand.zweiterWuerfel ? 1 : 0);
}

// The start of a sequence in that phase, with no trials ended yet.
inline Folgenstand StandInPhase(int phase)
{
    return {phase % 2 == 1, phase / 2, 0, 0};
}

// A sequence continued by another: where the second leaves it, with the counts of both.
inline Folgenstand verkette(const Folgenstand& erster, const Folgenstand& zweiter)
{
    return {zweiter.zweiterWuerfel, zweiter.wuerfeOhneDoppelsechs, erster.versuche + zweiter.versuche,
            erster.treffer + zweiter.treffer};
}

}  // namespace wuerfel::stapel
