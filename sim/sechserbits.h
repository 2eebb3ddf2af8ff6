// SPDX-License-Identifier: MIT

#pragma once

#include "sprung.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Draws made many at a time, as bits that say which draws show a six.
// Included only where an instruction set is chosen for it (versuchsreihe.cpp).

namespace wuerfel::sechserbits {

// Zufall(6) shows a six exactly when the new state is at least this value:
// ⌊s × 6 / 2^32⌋ = 5  ⇔  s ≥ ⌈5 × 2^32 / 6⌉.
inline constexpr std::uint32_t sechsAb = static_cast<std::uint32_t>(((std::uint64_t{5} << 32) + 5) / 6);
static_assert((std::uint64_t{sechsAb - 1} * 6) >> 32 == 4 && (std::uint64_t{sechsAb} * 6) >> 32 == 5);

// Jumps from the state before a word to each of its 64 draws.
inline constexpr std::array<Sprung, 64> sprungZurZiehung = [] {
    std::array<Sprung, 64> spruenge{};
    for (std::size_t i = 0; i < spruenge.size(); ++i) {
        spruenge[i] = sprungUm(i + 1);
    }
    return spruenge;
}();

inline constexpr Sprung sprungUmEinWort = sprungUm(64);

// Vectors of 32-bit lanes as wide as an instruction set's registers.
template <int Spuren>
struct Vektor;
template <>
struct Vektor<4> {
    using Spur = std::uint32_t __attribute__((vector_size(16)));
    using SpurMitVorzeichen = std::int32_t __attribute__((vector_size(16)));

    // By reference: a vector argument by value would depend on the caller's instruction set.
    [[gnu::always_inline]] static std::uint32_t oderUeberAlle(const Spur& spuren)
    {
        Spur v = spuren;
        v |= __builtin_shufflevector(v, v, 2, 3, 0, 1);
        v |= __builtin_shufflevector(v, v, 1, 0, 3, 2);
        return v[0];
    }
};
template <>
struct Vektor<8> {
    using Spur = std::uint32_t __attribute__((vector_size(32)));
    using SpurMitVorzeichen = std::int32_t __attribute__((vector_size(32)));

    // By reference: a vector argument by value would depend on the caller's instruction set.
    [[gnu::always_inline]] static std::uint32_t oderUeberAlle(const Spur& spuren)
    {
        Spur v = spuren;
        v |= __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3);
        v |= __builtin_shufflevector(v, v, 2, 3, 0, 1, 6, 7, 4, 5);
        v |= __builtin_shufflevector(v, v, 1, 0, 3, 2, 5, 4, 7, 6);
        return v[0];
    }
};

// Fills woerter[0, anzahl): bit j of woerter[w] is set when draw 64w + j + 1
// from `zustand` on shows a six. Each lane of a vector follows its own draw,
// 64 draws ahead at every step. Written with the compiler's generic vectors,
// so that the same code compiles to any instruction set; `Spuren` is the
// number of 32-bit lanes in that set's vectors.
template <int Spuren>
[[gnu::always_inline]] inline void erzeuge(std::uint32_t zustand, std::uint64_t* woerter, std::size_t anzahl)
{
    using Spur = typename Vektor<Spuren>::Spur;
    using SpurMitVorzeichen = typename Vektor<Spuren>::SpurMitVorzeichen;
    constexpr int vektoren = 64 / Spuren;
    constexpr int vektorenJeHaelfte = 32 / Spuren;

    // Lane l of vector k holds the state of draw k × Spuren + l + 1 of the
    // word, with its sign bit flipped: then an unsigned "at least" is a signed
    // comparison. Flipped states follow the same recurrence, because
    // a(s + 2^31) + c = as + c + 2^31 + (a − 1)2^31 and a − 1 is even.
    constexpr std::uint32_t vorzeichen = 0x80000000u;
    Spur spur[vektoren];
    Spur stelle;
    for (int l = 0; l < Spuren; ++l) {
        stelle[l] = 1u << l;
        for (int k = 0; k < vektoren; ++k) {
            spur[k][l] = sprungZurZiehung[static_cast<std::size_t>(k * Spuren + l)](zustand) ^ vorzeichen;
        }
    }
    const Spur faktor = Spur{} + sprungUmEinWort.faktor;
    const Spur summand = Spur{} + sprungUmEinWort.summand;
    const SpurMitVorzeichen schwelle = SpurMitVorzeichen{} + static_cast<std::int32_t>((sechsAb - 1) ^ vorzeichen);

    for (std::size_t w = 0; w < anzahl; ++w) {
        // The bits of each half word gather in the lanes, then fold together.
        Spur haelfte[2] = {};
        // Unrolled, so that the states stay in registers.
#pragma GCC unroll 16
        for (int k = 0; k < vektoren; ++k) {
            const auto zeigtSechs = reinterpret_cast<Spur>(reinterpret_cast<SpurMitVorzeichen>(spur[k]) > schwelle);
            haelfte[k / vektorenJeHaelfte] |= zeigtSechs & (stelle << (Spuren * (k % vektorenJeHaelfte)));
            spur[k] = spur[k] * faktor + summand;
        }
        woerter[w] = std::uint64_t{Vektor<Spuren>::oderUeberAlle(haelfte[0])} |
                     std::uint64_t{Vektor<Spuren>::oderUeberAlle(haelfte[1])} << 32;
    }
}

}  // namespace wuerfel::sechserbits
