// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace wuerfel {

// Trials per tick at the top speed, a period of 1 ms.
inline constexpr std::uint32_t stapelBeiHoechstemTempo = 4096;

// Trials per tick for a timer period in milliseconds: the shorter the period,
// the larger the batch.
std::uint32_t Stapelgroesse(std::uint32_t periode);

}  // namespace wuerfel
