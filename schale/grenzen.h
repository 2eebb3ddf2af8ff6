// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>

// What a window needs of the system before Qt starts. Where it lacks them,
// Qt's start-up aborts (no descriptor for a thread's event loop) or waits for
// ever (for the thread of its D-Bus connection, which the accessibility
// bridge asks for); so would a window's drawing later, which fills large
// areas on a pool of threads and waits for threads that never started, had
// the shell not started them at once (schale/zeichenweg.h).
// Checked first, the program can say what is missing instead.
struct Bedarf {
    int deskriptoren = 0;             // free file descriptors
    int threads = 0;                  // the program's own threads, besides Qt's
    std::uint64_t adressraumMiB = 0;  // the smallest address space to run in
    // Whether Qt fills the window's large areas on threads (the lab's charts
    // do; Wuerfel's small controls never start one, and their stacks would
    // cost it more address space than it needs).
    bool zeichnetAufFaeden = false;
};

// What the process's limits leave short of `bedarf`, in one German clause
// naming the limit and its shell command, or an empty text. Descriptors
// already open count against their limit; the threads (the program's own,
// Qt's event queue and D-Bus connection, and where it draws on threads,
// Zeichenfaeden()) are started and joined, so that every limit on them (the user's processes,
// memory for their stacks) is met as it stands.
QString Grenzmangel(const Bedarf& bedarf);

// The descriptors the process can still open, counted below its limit (above
// 4096, the limit itself).
long FreieDeskriptoren();
