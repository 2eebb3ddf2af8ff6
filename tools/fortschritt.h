// SPDX-License-Identifier: MIT

#pragma once

#include <signal.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A progress line on stderr, only when stderr is a terminal and a run takes
// more than a moment: how far, how fast, and how long it will still take, so
// that a user sees at once what a huge count asks for. The line fits the
// terminal's width, and SIGINT, SIGTERM or SIGHUP erase it before the program
// ends.
class Fortschritt {
public:
    Fortschritt(std::int64_t gesamt, std::string einheit);
    ~Fortschritt();
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    void melde(std::int64_t erledigt);
    // Clears the line before other text goes to the same terminal.
    void raeumeZeile();

private:
    using Uhr = std::chrono::steady_clock;
    std::int64_t gesamt_;
    std::string einheit_;
    bool aktiv_;
    Uhr::duration ersteAnzeige_;
    Uhr::time_point beginn_ = Uhr::now();
    Uhr::time_point zuletzt_ = beginn_;
    bool schonGezeigt_ = false;
    std::array<struct sigaction, 3> vorherigeHandler_{};
};

// When the line first shows: after a second, so that short runs stay quiet.
// WUERFEL_SIM_FORTSCHRITT_AB_MS sets it in milliseconds, for tests that must
// see the line however fast the machine is.
std::chrono::milliseconds ersteFortschrittsanzeige();

// "12 s", "3 min", "5 h", "12 Tage", "2200 Jahre": a duration as a person reads it.
std::string Restdauertext(double sekunden);

// As many of `teile` as fit whole in `spalten` characters, parted by commas;
// where not even the first fits, as much of it as does.
std::string PassendeZeile(const std::vector<std::string>& teile, std::size_t spalten);
