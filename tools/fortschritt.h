// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// A progress line on stderr, only when stderr is a terminal and a run takes
// more than a moment: how far, how fast, and how long it will still take, so
// that a user sees at once what a huge count asks for.
class Fortschritt {
public:
    Fortschritt(std::int64_t gesamt, std::string einheit);
    ~Fortschritt();

    void melde(std::int64_t erledigt);
    // Clears the line before other text goes to the same terminal.
    void raeumeZeile();

private:
    using Uhr = std::chrono::steady_clock;
    std::int64_t gesamt_;
    std::string einheit_;
    bool aktiv_;
    bool gezeigt_ = false;
    Uhr::time_point beginn_ = Uhr::now();
    Uhr::time_point zuletzt_ = beginn_;
};

// "12 s", "3 min", "5 h", "12 Tage", "2200 Jahre": a duration as a person reads it.
std::string Restdauertext(double sekunden);
