// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// The lab's frame: the window draws at most once in it, and a run at a slow
// speed looks at its clock about once in it.
inline constexpr std::chrono::milliseconds Bildabstand{33};

// The pace of a run at a slow speed, for both of the lab's runners: how many
// trials are due by now at so many a second, counted from the moment the
// speed was set or the run (re)started, and how long until the next is due.
class Takt {
public:
    using Uhr = std::chrono::steady_clock;

    // `uhr` is read for every question; the tests give a clock of their own.
    explicit Takt(std::function<Uhr::time_point()> uhr = Uhr::now);

    // Trials a second; 0 for as many as the machine manages.
    void setzeTempo(std::int64_t versucheJeSekunde);
    std::int64_t tempo() const { return tempo_; }
    // Counts from now on, the run standing at `versuche` trials.
    void beginne(std::int64_t versuche);

    // The trials the run should stand at by now; without a speed, no limit.
    std::int64_t faellig() const;
    // How long from now until the trial after those due is due: at least a
    // frame, so that a slow run looks up seldom.
    Uhr::duration bisZumNaechsten() const;

private:
    std::int64_t faelligUm(Uhr::time_point zeit) const;

    std::function<Uhr::time_point()> uhr_;
    std::int64_t tempo_ = 0;
    Uhr::time_point beginn_{};
    std::int64_t versucheBeiBeginn_ = 0;
};
