// SPDX-License-Identifier: MIT

#pragma once

#include "avx2.h"
#include "sechserbits.h"

#include <cstdint>
#include <immintrin.h>

// Draws as bits with AVX2: a word of one sequence from eight vectors of eight
// states (for erzeugeIn in sechserbits.h).

namespace wuerfel::stapel::sechserbits {

template <>
struct Vektor<8> {
    using Spur = std::uint32_t __attribute__((vector_size(32)));
    using SpurMitVorzeichen = std::int32_t __attribute__((vector_size(32)));

    // The 256-bit packs work on each 128-bit half apart: a group of four
    // vectors gives 32 bits, the low four lanes of each vector the first 16.
    static constexpr int stelle(int vektor, int spur)
    {
        return 32 * (vektor / 4) + 16 * (spur / 4) + 4 * (vektor % 4) + spur % 4;
    }

    // Not always_inline: a function of another instruction set may only be
    // called, and the compiler inlines it where the caller has AVX2 as well.
    WUERFEL_MIT_AVX2 static std::uint64_t bits(const Spur* zustaende, const SpurMitVorzeichen& schwelle)
    {
        __m256i v[4];
        for (int i = 0; i < 4; ++i) v[i] = (__m256i)((SpurMitVorzeichen)zustaende[i] > schwelle);
        const __m256i bytes = _mm256_packs_epi16(_mm256_packs_epi32(v[0], v[1]), _mm256_packs_epi32(v[2], v[3]));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes));
    }
};

}  // namespace wuerfel::stapel::sechserbits
