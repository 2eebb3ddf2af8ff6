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

// The two AVX-512 sets, named by how their kernels count the set bits of a
// lane: from a table within the vector (VBMI, which every processor of these
// paths has; Befehlssatz::Avx512), or by VPOPCNTD of AVX-512 VPOPCNTDQ, an
// extension that many processors with AVX-512 lack (Befehlssatz::Avx512Vpopcnt).
// The second set also asks for GFNI, which every processor with VBMI and
// VPOPCNTDQ has, and gathers the draws' bits by GF2P8AFFINEQB
// (sechserbits_avx512.h). Both instructions are written in assembly: the
// kernels are compiled with the features of every AVX-512 path, as a
// function's target cannot follow the set.
enum class Bitzaehlung { tabelle, vpopcnt };

}  // namespace wuerfel::stapel
