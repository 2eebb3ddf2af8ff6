// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>

// What a window needs of the system before Qt starts. Where it lacks them,
// Qt's start-up aborts (no descriptor for a thread's event loop), waits for
// ever (the thread of its D-Bus connection, which the accessibility bridge
// asks for, never started) or crashes later; checked first, the program can
// say what is missing instead.
struct Bedarf {
    int deskriptoren = 0;             // free file descriptors
    int threads = 0;                  // threads that can start at once: Qt's and the program's own
    std::uint64_t adressraumMiB = 0;  // the smallest address space to run in
};

// What the process's limits leave short of `bedarf`, in one German clause
// naming the limit and its shell command, or an empty text. Descriptors
// already open count against their limit; the threads are started and
// joined, so that every limit on them (the user's processes, memory for
// their stacks) is met as it stands.
QString Grenzmangel(const Bedarf& bedarf);
