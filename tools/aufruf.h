// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

inline constexpr const char* programmname = "wuerfel-sim";
extern const std::string_view hilfetext;

// A bad command line; the message names the argument at fault and the reason.
struct Aufruffehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct Aufruf {
    enum class Art { Zwischenstaende, Ziehungen, Hilfe, Version };
    Art art = Art::Zwischenstaende;
    std::vector<std::int64_t> marken;  // ascending checkpoints
    std::int64_t ziehungen = 0;
};

// Reads the command line as GNU programs do: options anywhere, "--draws N" or
// "--draws=N", "--" ends the options. Throws Aufruffehler.
Aufruf leseAufruf(int argc, char** argv);
