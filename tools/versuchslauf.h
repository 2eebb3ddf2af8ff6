// SPDX-License-Identifier: MIT

#pragma once

#include "fortschritt.h"
#include "rechenfaeden.h"
#include "zufall.h"

#include <cstdint>

// The trials of one run, in portions between progress reports, on the
// threads of wuerfel::Rechenfaeden; each step down to fewer threads is told in
// one line on stderr.
class Versuchslauf {
public:
    Versuchslauf(std::uint32_t start, int wuerfe, unsigned faeden, std::int64_t gesamt);

    // Runs `anzahl` more trials and returns their hits.
    std::int64_t weiter(std::int64_t anzahl);
    std::int64_t erledigt() const { return erledigt_; }
    Fortschritt& fortschritt() { return fortschritt_; }

private:
    void sageWeniger(unsigned vorher, unsigned nachher);

    wuerfel::Zufallsquelle quelle_;
    int wuerfe_;
    wuerfel::Rechenfaeden faeden_;
    Fortschritt fortschritt_;
    std::int64_t erledigt_ = 0;
    // Portions double while one takes less than a quarter of a second, since
    // each portion also starts the threads anew; the largest keeps the
    // progress line moving.
    wuerfel::Portionsgroesse portion_{std::int64_t{1} << 22, std::int64_t{1} << 30, std::chrono::milliseconds(250)};
};
