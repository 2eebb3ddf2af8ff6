// SPDX-License-Identifier: MIT

#pragma once

#include "fortschritt.h"
#include "rechenfaeden.h"
#include "zufallsquelle.h"

#include <chrono>
#include <cstdint>
#include <functional>

// Tells on stderr, in one line, that a run goes on with fewer threads than it
// started with (0: the calling thread alone), clearing the progress line first.
void sageWenigerFaeden(Fortschritt& fortschritt, unsigned vorher, unsigned nachher);

// Work in portions between progress reports, measured in trials: a portion
// doubles while one takes less than a quarter of a second, since each portion
// also starts the threads anew; the largest keeps the progress line moving.
class Portionen {
public:
    // Calls `rechne(n)` until `anzahl` units of `versucheJeEinheit` trials each are done.
    void teile(std::int64_t anzahl, std::int64_t versucheJeEinheit, const std::function<void(std::int64_t)>& rechne);

private:
    wuerfel::Portionsgroesse groesse_{std::int64_t{1} << 22, std::int64_t{1} << 30, std::chrono::milliseconds(250)};
};

// The trials of one run, in portions between progress reports, on the
// threads of wuerfel::Rechenfaeden.
class Versuchslauf {
public:
    Versuchslauf(wuerfel::Versuchsart art, std::uint32_t start, int wuerfe, unsigned faeden, std::int64_t gesamt);

    // Runs `anzahl` more trials and returns their hits.
    std::int64_t weiter(std::int64_t anzahl);
    std::int64_t erledigt() const { return erledigt_; }
    Fortschritt& fortschritt() { return fortschritt_; }

private:
    wuerfel::Versuchsart art_;
    wuerfel::Zufallsquelle quelle_;
    int wuerfe_;
    wuerfel::Rechenfaeden faeden_;
    Fortschritt fortschritt_;
    std::int64_t erledigt_ = 0;
    Portionen portionen_;
};
