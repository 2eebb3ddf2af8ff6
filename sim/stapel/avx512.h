// SPDX-License-Identifier: MIT

#pragma once

// The processor features the AVX-512 paths are compiled for, named once:
// every function of those paths carries this attribute, and verfuegbar (in
// befehlssatz.cpp) asks the processor for the same features. AVX2 and BMI
// come with them, so that the parts shared with the AVX2 paths compile alike.
#define WUERFEL_MIT_AVX512 [[gnu::target("avx512f,avx512bw,avx512cd,avx512vbmi,avx2,popcnt,bmi,bmi2")]]

#include <cstddef>

namespace wuerfel::stapel {

// The sequences of draws the set's kernels take side by side, one in each
// 32-bit lane.
inline constexpr std::size_t folgenAvx512 = 16;

}  // namespace wuerfel::stapel
