// SPDX-License-Identifier: MIT

#include "takt.h"

#include <algorithm>
#include <limits>

// Turns elapsed time into a count of trials, and the next trial back into a wait, both measured
// from the clock reading and count that `beginne` stores. The speed applies to all the time since
// then, so a change in mid-run needs a new `beginne`.
Takt::Takt(std::function<Uhr::time_point()> uhr) : uhr_(std::move(uhr)) {}

void Takt::setzeTempo(std::int64_t versucheJeSekunde)
{
    tempo_ = versucheJeSekunde;
}

void Takt::beginne(std::int64_t versuche)
{
    beginn_ = uhr_();
    versucheBeiBeginn_ = versuche;
}

std::int64_t Takt::faellig() const
{
    return tempo_ > 0 ? faelligUm(uhr_()) : std::numeric_limits<std::int64_t>::max();
}

std::int64_t Takt::faelligUm(Uhr::time_point zeit) const
{
    const std::chrono::duration<double> seit = zeit - beginn_;
    return versucheBeiBeginn_ + static_cast<std::int64_t>(seit.count() * static_cast<double>(tempo_));
}

Takt::Uhr::duration Takt::bisZumNaechsten() const
{
    const auto jetzt = uhr_();
    // At 2 a second from 10 trials, 0.7 s in: 11 are due, number 12 falls at 1 s, the wait is 0.3
    // s.
    const std::int64_t naechster = (tempo_ > 0 ? faelligUm(jetzt) : versucheBeiBeginn_) + 1;
    const auto faellig = beginn_ + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(
                                       static_cast<double>(naechster - versucheBeiBeginn_) /
                                       static_cast<double>(std::max<std::int64_t>(1, tempo_))));
    return std::max<Uhr::duration>(faellig - jetzt, Bildabstand);
}
