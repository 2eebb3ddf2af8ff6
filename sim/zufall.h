// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace wuerfel {

// The state of a 32-bit linear congruential generator. The program owns one,
// starting at 0 and never reseeded, so every run draws the same sequence;
// whoever draws is handed the source to draw from.
struct Zufallsquelle {
    std::uint32_t zustand = 0;
};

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
