// SPDX-License-Identifier: MIT

#pragma once

// The processor features the AVX2 paths are compiled for, named once: every
// function of those paths carries this attribute, and verfuegbar (in
// befehlssatz.cpp) asks the processor for the same features.
#define WUERFEL_MIT_AVX2 [[gnu::target("avx2,popcnt,bmi,bmi2")]]

#include <cstddef>

namespace wuerfel::stapel {

// The sequences of draws the set's kernels take side by side, one in each
// 32-bit lane.
inline constexpr std::size_t folgenAvx2 = 8;

}  // namespace wuerfel::stapel
