// SPDX-License-Identifier: MIT

#include "grenzen.h"

#include "uebersetzung.h"
#include "zeichenweg.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Measures what the process may still take from the system and turns the first shortfall into a
// message. Grenzmangel() goes from the address space to the descriptors to the threads and returns
// at the first limit that is too low, so the later ones are then not tried. The address space is
// compared by its limit alone, while descriptors are probed number by number and threads are
// really started, held together and joined before the answer.
long FreieDeskriptoren()
{
    rlimit grenze{};
    getrlimit(RLIMIT_NOFILE, &grenze);
    constexpr rlim_t reichlich = 4096;  // above this, the few open ones do not matter
    // This also bounds the loop below to fewer than 4096 calls.
    if (grenze.rlim_cur >= reichlich) return static_cast<long>(grenze.rlim_cur);
    long frei = 0;
    for (rlim_t deskriptor = 0; deskriptor < grenze.rlim_cur; ++deskriptor) {
        // Reading the flags fails for a number that is not open and opens nothing itself. With a
        // limit of 1024 and only 0, 1 and 2 open, 1021 are free.
        frei += fcntl(static_cast<int>(deskriptor), F_GETFD) == -1 ? 1 : 0;
    }
    return frei;
}

namespace {

// How many of `anzahl` threads run at the same time: each waits until all
// have been tried.
int startbareThreads(int anzahl)
{
    // The threads refer to these three locals, so all of them must be joined before the function
    // returns.
    std::mutex schloss;
    std::condition_variable signal;
    bool fertig = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < anzahl; ++i) {
        try {
            threads.emplace_back([&] {
                std::unique_lock warte(schloss);
                // The condition lets a thread that first runs after notify_all() pass at once
                // instead of waiting for a signal already given.
                signal.wait(warte, [&] { return fertig; });
            });
        } catch (const std::system_error&) {
            // The first refusal ends the attempt; the threads started until then are still
            // released and joined below.
            break;
        }
    }
    {
        const std::lock_guard gesperrt(schloss);
        fertig = true;
    }
    signal.notify_all();
    const int gestartet = static_cast<int>(threads.size());
    for (std::thread& thread : threads) thread.join();
    return gestartet;
}

}  // namespace

QString Grenzmangel(const Bedarf& bedarf)
{
    rlimit adressraum{};
    getrlimit(RLIMIT_AS, &adressraum);
    const std::uint64_t mib = 1024 * 1024;
    // No limit is a huge number of its own and is sorted out first. The division rounds down, so a
    // started MiB does not count.
    if (adressraum.rlim_cur != RLIM_INFINITY && adressraum.rlim_cur / mib < bedarf.adressraumMiB) {
        return Programmtexte::translate("Grenzen",
                                        "das Fenster braucht %1 MiB Adressraum, erlaubt sind %2 MiB (ulimit -v)")
            .arg(bedarf.adressraumMiB)
            .arg(adressraum.rlim_cur / mib);
    }
    if (const long frei = FreieDeskriptoren(); frei < bedarf.deskriptoren) {
        return Programmtexte::translate("Grenzen",
                                        "das Fenster braucht %1 freie Dateideskriptoren und hat %2 (ulimit -n)")
            .arg(bedarf.deskriptoren)
            .arg(frei);
    }
    // For 3 threads of its own and 4 that draw, 3 + 2 + 4 = 9 must run at once.
    const int noetig = bedarf.threads + 2 + (bedarf.zeichnetAufFaeden ? Zeichenfaeden() : 0);
    if (const int threads = startbareThreads(noetig); threads < noetig) {
        return Programmtexte::translate("Grenzen",
                                        "das Fenster braucht %1 weitere Threads, das System startet %2 (ulimit -u)")
            .arg(noetig)
            .arg(threads);
    }
    return {};
}
