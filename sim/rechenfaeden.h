// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"
#include "versuchsstapel.h"
#include "zufallsquelle.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace wuerfel {

// How a run of the batch uses threads, in the lab and in wuerfel-sim alike:
// as many as asked (0: one a core), and where the system will not start that
// many, half as many, down to the calling thread alone. The results stay the
// same; the caller is told of each step down and tells the user its own way.
class Rechenfaeden {
public:
    // The batch on `faeden` threads, as VersuchsstapelInAbschnitten: throws
    // std::system_error where its threads cannot start, and leaves the source
    // as it was then. Tests give one that fails.
    using Stapel = std::function<std::int64_t(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                              unsigned faeden)>;
    // Told once for a run that had to step down: the threads it started with
    // and those it ended with (0: the calling thread alone).
    using Meldung = std::function<void(unsigned vorher, unsigned nachher)>;

    // A count gets the threads that pay for it (LohnendeFaeden with
    // `ziehungenJeFaden`), at most `gewuenscht`; tests that want threads for
    // small counts give a smaller share.
    explicit Rechenfaeden(unsigned gewuenscht = 0, Stapel stapel = {},
                          double ziehungenJeFaden = lohnendeZiehungenJeFaden);

    // `anzahl` trials of that kind (a pair's unless said) from `quelle`; returns their hits.
    std::int64_t versuchsstapel(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, const Meldung& meldung = {});
    std::int64_t versuchsstapel(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                const Meldung& meldung = {});

    // Any work on threads: calls `rechnung` with the threads to use (0: the
    // calling thread alone), again with fewer where it throws
    // std::system_error (no thread) or std::bad_alloc (no memory on one);
    // `rechnung` must then have left its work as it was, or be able to go on
    // from where it stands. Returns what it returns; what the calling thread
    // alone throws is the caller's.
    std::int64_t mitFaeden(const std::function<std::int64_t(unsigned faeden)>& rechnung, const Meldung& meldung = {});

    // The threads the next run starts with; 0: the calling thread alone.
    unsigned faeden() const { return faeden_; }

private:
    unsigned faeden_;
    Stapel stapel_;
    double ziehungenJeFaden_;
};

// The size of the next portion of a run that looks up between portions (to
// report, or to hear a pause): doubled while a whole portion takes less than
// `dauer`, halved while one takes more than four times that, between 1 and
// `hoechstens`.
class Portionsgroesse {
public:
    Portionsgroesse(std::int64_t anfang, std::int64_t hoechstens, std::chrono::nanoseconds dauer);

    std::int64_t groesse() const { return groesse_; }
    // After a portion of `gerechnet` trials that took `dauer`. Only a whole
    // portion says how long one takes; one cut short says nothing.
    void gemessen(std::int64_t gerechnet, std::chrono::nanoseconds dauer);

private:
    std::int64_t groesse_;
    std::int64_t hoechstens_;
    std::chrono::nanoseconds dauer_;
};

}  // namespace wuerfel
