// SPDX-License-Identifier: MIT

#pragma once

#include "zufallsquelle.h"

#include <cstdint>

namespace wuerfel {

inline constexpr std::uint32_t zufallMultiplikator = 134775813u;  // 0x08088405
inline constexpr std::uint32_t zufallInkrement = 1u;

// One draw in [0, bereich): advances the state, then takes the high word of
// new state × bereich (the high bits, never the remainder of a division).
inline std::uint32_t Zufall(std::uint32_t bereich, Zufallsquelle& quelle)
{
    quelle.zustand = quelle.zustand * zufallMultiplikator + zufallInkrement;
    return static_cast<std::uint32_t>((std::uint64_t{quelle.zustand} * bereich) >> 32);
}

}  // namespace wuerfel
