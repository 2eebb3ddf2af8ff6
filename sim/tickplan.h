// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>

namespace wuerfel {

// The schedule of a running period: tick k is due at beginn + k · periode,
// counted from the moment the period was set. A screen shows a frame about
// every 16 ms, so at shorter periods the process is woken once for several
// ticks, and each wake-up runs every tick that has come due since the last:
// over a second exactly as many ticks run as the period asks, however the
// wake-ups fall. A wake-up up to a whole interval late still catches up; one
// later than that (the process was stopped or starved) runs one wake-up's
// ticks and drops the rest, so the count goes on from where it stood.
class Tickplan {
public:
    using Zeit = std::chrono::nanoseconds;  // on the clock the schedule is read from

    Tickplan(Zeit beginn, std::chrono::milliseconds periode, Zeit bilddauer);

    // The interval of the wake-ups: as many whole periods as fit into a
    // frame, or one period when it is a frame or longer.
    Zeit weckabstand() const { return periode_ * ticksJeWeckruf_; }

    // The ticks to run at `jetzt`; they count as run from then on.
    std::uint32_t faellig(Zeit jetzt);

private:
    Zeit beginn_;
    Zeit periode_;
    std::int64_t ticksJeWeckruf_;
    std::int64_t gelaufen_ = 0;  // ticks run or dropped since beginn_
};

}  // namespace wuerfel
