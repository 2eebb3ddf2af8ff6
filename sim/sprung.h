// SPDX-License-Identifier: MIT

#pragma once

#include "zufall.h"

#include <cstdint>

namespace wuerfel {

// The generator's step is the affine map s -> a*s + c (mod 2^32); n steps are
// again such a map, so any state further down the sequence can be had at once.
struct Sprung {
    std::uint32_t faktor = 1;
    std::uint32_t summand = 0;

    constexpr std::uint32_t operator()(std::uint32_t zustand) const { return faktor * zustand + summand; }

    // First this jump, then `danach`.
    constexpr Sprung dann(const Sprung& danach) const
    {
        return {danach.faktor * faktor, danach.faktor * summand + danach.summand};
    }
};

inline constexpr Sprung einSchritt{zufallMultiplikator, zufallInkrement};

constexpr Sprung SprungUm(std::uint64_t schritte)
{
    Sprung ergebnis;
    Sprung potenz = einSchritt;  // 2^i steps
    for (; schritte != 0; schritte >>= 1) {
        if (schritte & 1) {
            ergebnis = ergebnis.dann(potenz);
        }
        potenz = potenz.dann(potenz);
    }
    return ergebnis;
}

// How many steps from the state 0 lead to `zustand`: its place in the
// generator's one cycle through all 2^32 states. Found a bit at a time, since
// the lowest k bits of the states repeat every 2^k steps.
constexpr std::uint32_t StelleInDerPeriode(std::uint32_t zustand)
{
    std::uint32_t stelle = 0;
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t maske = bit == 31 ? ~0u : (2u << bit) - 1;
        if ((SprungUm(stelle)(0) & maske) != (zustand & maske)) stelle |= 1u << bit;
    }
    return stelle;
}

}  // namespace wuerfel
