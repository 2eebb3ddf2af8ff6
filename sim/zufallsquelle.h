// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace wuerfel {

// The state of a 32-bit linear congruential generator. The program owns one,
// starting at 0 and never reseeded, so every run draws the same sequence;
// whoever draws is handed the source to draw from. How a draw moves it on is
// zufall.h's: code that only holds or hands on a source needs this alone.
struct Zufallsquelle {
    std::uint32_t zustand = 0;
};

}  // namespace wuerfel
