// SPDX-License-Identifier: MIT

#pragma once

#include "fortschritt.h"
#include "laeufe.h"
#include "zufall.h"

#include <cstdint>
#include <functional>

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
    // `anzahl` more runs of `laeufe`.
    void laeufe(std::int64_t anzahl, wuerfel::Laeufe& laeufe, Fortschritt& fortschritt);

private:
    // Calls `rechnung` with the threads to use (0: only the calling thread),
    // again with fewer where it throws std::system_error; `rechnung` must then
    // have left its work as it was, or be able to go on from where it stands.
    std::int64_t mitFaeden(const std::function<std::int64_t(unsigned faeden)>& rechnung, Fortschritt& fortschritt);

    unsigned faeden_;  // 0: only the calling thread
};

// Work in portions between progress reports, measured in trials: a portion
// doubles while one takes less than a quarter of a second, since each portion
// also starts the threads anew; the largest keeps the progress line moving.
class Portionen {
public:
    // Calls `rechne(n)` until `anzahl` units of `versucheJeEinheit` trials each are done.
    void teile(std::int64_t anzahl, std::int64_t versucheJeEinheit, const std::function<void(std::int64_t)>& rechne);

private:
    std::int64_t versuche_ = std::int64_t{1} << 22;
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
    Portionen portionen_;
};
