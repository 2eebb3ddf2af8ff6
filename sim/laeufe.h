// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "versuchsregel.h"

#include <cstdint>
#include <vector>

namespace wuerfel {

// Many runs of `versucheJeLauf` trials each (at least 1), one after the other in the
// sequence from a start state, as a class would make them: each pupil's run
// continues where the one before ended. Kept as the number of runs for each
// number of hits, so memory does not grow with the runs.
class Laeufe {
public:
    Laeufe(std::int64_t versucheJeLauf, int wuerfe, std::uint32_t start);
    // The same for trials of either kind.
    Laeufe(Versuchsart art, std::int64_t versucheJeLauf, int wuerfe, std::uint32_t start);

    // Runs `laeufe` more runs on `faeden` threads (zaehleLaeufe) and returns
    // the runs done. The counts and the state afterwards are those of the runs
    // made one by one with Versuchsstapel, whatever the threads. Should a
    // thread not start, it throws std::system_error and nothing has changed.
    std::int64_t rechne(std::int64_t laeufe, unsigned faeden = 1);

    Versuchsart art() const { return art_; }
    std::int64_t versucheJeLauf() const { return versucheJeLauf_; }
    int wuerfe() const { return wuerfe_; }
    std::uint32_t start() const { return start_; }
    // The generator's state after the last run.
    std::uint32_t zustand() const { return zustand_; }
    double theorie() const { return theorie_; }

    // Index: hits in a run, 0 to versucheJeLauf; value: the runs with that many.
    const std::vector<std::int64_t>& verteilung() const { return verteilung_; }
    std::int64_t laeufe() const { return laeufe_; }

    // The mean of the runs' shares of hits and their spread (the standard
    // deviation over the runs made, dividing by their number); 0 without runs.
    double mittelwert() const;
    double streuung() const;
    // Where the share of a run lies with chance of about 95 %, and how many runs lie there.
    Band zweiSigmaBereich() const { return ZweiSigmaBand(theorie_, versucheJeLauf_); }
    std::int64_t imZweiSigmaBereich() const;

private:
    Versuchsart art_;
    std::int64_t versucheJeLauf_;
    int wuerfe_;
    std::uint32_t start_;
    std::uint32_t zustand_;
    double theorie_;
    std::vector<std::int64_t> verteilung_;
    std::int64_t laeufe_ = 0;
};

}  // namespace wuerfel
