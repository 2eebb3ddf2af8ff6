// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"

#include <cstddef>
#include <cstdint>

namespace wuerfel {

// The generator comes back to its state after 2^32 draws, so the window's
// run (state 0 at the start, 24 throws a trial) repeats as well: once the
// trials have fallen into step with the period, every later period ends as
// many trials and hits as the one before. A summary of one period, made when
// the program is built, answers any count at once.
//
// Hits in the first `anzahl` trials from state 0 with 24 throws: exactly what
// Versuchsstapel gives, for any count up to 2^63 − 1. Past one period
// (208,100,008 trials) this says something about the generator, not more
// about the dice.
std::int64_t TrefferAusDerPeriode(std::int64_t anzahl);

// The summary: the period in equal chunks of words, and for each chunk and
// each phase a run may enter it in (see Phase), the trials ended, the hits
// and the phase it leaves in.
inline constexpr std::size_t periodenabschnitte = 1024;
inline constexpr std::size_t woerterJePeriodenabschnitt = (std::uint64_t{1} << 32) / 64 / periodenabschnitte;
inline constexpr std::size_t periodenphasen = 2 * wuerfeProVersuch;

struct Periodeneintrag {
    std::uint32_t versuche;
    std::uint32_t treffer;
    std::uint8_t ausgang;
};

extern const Periodeneintrag periodentabelle[periodenabschnitte][periodenphasen];

}  // namespace wuerfel
