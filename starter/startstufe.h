// SPDX-License-Identifier: MIT

#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

// A named stage of a window's start reached, in its command (starter/) or in
// its program (schale/): where WUERFEL_SIGNAL_BEIM_START is "STUFE:NUMMER"
// for this stage, the process sends itself that signal there (for tests).
// Plain C library calls only, for the command links statically without the
// C++ runtime.
inline void meldeStartstufe(const char* stufe)
{
    const char* wunsch = std::getenv("WUERFEL_SIGNAL_BEIM_START");
    if (wunsch == nullptr) return;
    const std::size_t laenge = std::strlen(stufe);
    if (std::strncmp(wunsch, stufe, laenge) != 0 || wunsch[laenge] != ':') return;
    kill(getpid(), std::atoi(wunsch + laenge + 1));
}
