// SPDX-License-Identifier: MIT

#include "stapel.h"

namespace wuerfel {

// Picks the batch size by the first matching bound, so period 0 gives 64, 9 gives 8 and 65 gives
// 1.
std::uint32_t Stapelgroesse(std::uint32_t periode)
{
    if (periode == 1) {
        return stapelBeiHoechstemTempo;
    }
    if (periode <= 8) {
        return 64;
    }
    if (periode <= 64) {
        return 8;
    }
    return 1;
}

}  // namespace wuerfel
