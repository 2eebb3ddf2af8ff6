// SPDX-License-Identifier: MIT

#include "tickplan.h"

#include <algorithm>

namespace wuerfel {

// Counts whole periods since beginn and hands out those new since the last call; periode must not
// be 0.
Tickplan::Tickplan(Zeit beginn, std::chrono::milliseconds periode, Zeit bilddauer)
    : beginn_(beginn), periode_(periode), ticksJeWeckruf_(std::max<std::int64_t>(1, bilddauer / periode_))
{
}

std::uint32_t Tickplan::faellig(Zeit jetzt)
{
    if (jetzt < beginn_) {
        return 0;
    }
    const std::int64_t bisJetzt = (jetzt - beginn_) / periode_;
    std::int64_t neu = bisJetzt - gelaufen_;
    if (neu > 2 * ticksJeWeckruf_) {
        neu = ticksJeWeckruf_;
    }
    // Dropped ticks count too, and max keeps an earlier jetzt from handing ticks out twice.
    gelaufen_ = std::max(gelaufen_, bisJetzt);
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, neu));
}

}  // namespace wuerfel
