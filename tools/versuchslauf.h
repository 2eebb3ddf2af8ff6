// SPDX-License-Identifier: MIT

#pragma once

#include "fortschritt.h"
#include "zufall.h"

#include <cstdint>

// How a run on the command line uses threads: as many as asked (0: one a
// core), and where the system will not start that many, half as many, down to
// the calling thread alone. Each step down is told in one line on stderr; the
// results stay the same.
class Rechenfaeden {
public:
    explicit Rechenfaeden(unsigned gewuenscht);

    // `anzahl` trials from `quelle`, as Versuchsreihe gives them.
    std::int64_t versuchsreihe(std::int64_t anzahl, wuerfel::Zufallsquelle& quelle, int wuerfe,
                               Fortschritt& fortschritt);

private:
    unsigned faeden_;  // 0: only the calling thread
};

// The trials of one run, in portions between progress reports.
class Versuchslauf {
public:
    Versuchslauf(std::uint32_t start, int wuerfe, unsigned faeden, std::int64_t gesamt);

    // Runs `anzahl` more trials and returns their hits.
    std::int64_t weiter(std::int64_t anzahl);
    std::int64_t erledigt() const { return erledigt_; }
    Fortschritt& fortschritt() { return fortschritt_; }

private:
    wuerfel::Zufallsquelle quelle_;
    int wuerfe_;
    Rechenfaeden faeden_;
    Fortschritt fortschritt_;
    std::int64_t erledigt_ = 0;
    std::int64_t portion_ = std::int64_t{1} << 22;
};
