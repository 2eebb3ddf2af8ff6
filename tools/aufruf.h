// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr const char* programmname = "wuerfel-sim";

// The most runs and trials a run that --laeufe takes: a run's histogram has a
// field for each number of hits.
inline constexpr std::int64_t meisteLaeufe = 1'000'000'000;
inline constexpr std::int64_t meisteVersucheJeLauf = 10'000'000;

// A bad command line; the message names the argument at fault, the option it
// belongs to and what would be allowed.
struct Aufruffehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct Aufruf {
    enum class Art { Zwischenstaende, Ziehungen, Verlauf, Einzeln, Laeufe, Hilfe, Version };
    Art art = Art::Zwischenstaende;
    std::vector<std::int64_t> marken;  // ascending checkpoints
    std::int64_t ziehungen = 0;
    std::string verlaufsdatei;                // the chart's path, ending in .svg; "-": standard output
    bool verlaufMitEndung = false;            // ".svg" added to the name given
    std::int64_t verlaufsversuche = 1000000;  // the chart's last count
    std::int64_t einzeln = 0;                 // trials listed throw by throw
    std::int64_t laeufe = 0;                  // runs counted by their hits
    std::int64_t versucheJeLauf = 0;
    wuerfel::Versuchsart versuchsart = wuerfel::Versuchsart::Wuerfelpaar;  // --ein-wuerfel: one die
    int wuerfe = wuerfel::wuerfeProVersuch;  // throws in a trial; without --wuerfe the kind's own
    std::uint32_t start = 0;                 // the generator's first state
    bool theorie = false;                    // theory columns beside the checkpoints or the runs
    unsigned faeden = 0;                     // threads; 0: as many as the machine has cores
};

// Reads the command line as GNU programs do: options anywhere, "--draws N" or
// "--draws=N", unique abbreviations, "--" ends the options. What could not
// take effect is refused: an option given twice, options that exclude each
// other. Throws Aufruffehler.
Aufruf leseAufruf(int argc, char** argv);
