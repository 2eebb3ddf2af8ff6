// SPDX-License-Identifier: MIT

#pragma once

// Starts a program in a child process as the tests need it: its arguments,
// the whole environment it sees, where its standard output goes, and what
// the child sets up just before the program starts (limits, another user, a
// umask); then waits for its end and gives its status and what it wrote.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Where the program's standard output goes.
enum class Standardausgabe { Rohr, VollesGeraet, Geschlossen };

struct Programmstart {
    std::string programm;  // a path, or a name looked up in PATH
    std::vector<std::string> argumente;
    std::vector<std::string> umgebung;  // NAME=Wert, all the program sees
    Standardausgabe ausgabe = Standardausgabe::Rohr;
    // Runs in the child just before the program starts. In a test with
    // threads (Qt's), only what the child of such a process may call.
    std::function<void()> imKind = {};
};

struct Programmlauf {
    int status = -1;      // the exit status; -1 where a signal ended it or it did not start
    int signal = 0;       // the signal that ended it, else 0
    std::string ausgabe;  // standard output; on a terminal, all the terminal received
    std::string fehler;   // standard error
};

// Runs the program to its end, reading its standard output and error through pipes.
Programmlauf fuehreAus(const Programmstart& start);

// Runs the program on a terminal `breite` columns wide, its standard output
// and error both on it. `beiAusgabe` sees all the terminal has received after
// each read, with the program's process id (to send it a signal).
Programmlauf fuehreAufDemTerminalAus(const Programmstart& start, unsigned short breite,
                                     const std::function<void(pid_t, const std::string&)>& beiAusgabe = {});

// The test's own environment, for a program that is to see all of it.
std::vector<std::string> eigeneUmgebung();
