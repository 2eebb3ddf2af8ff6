// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace wuerfel {

// Starts a thread running `arbeit`; throws std::system_error where it cannot.
using Fadenstart = std::function<std::thread(std::function<void()> arbeit)>;

// Threads kept for many rounds of work in a row. A round of the batch in
// chunks started a thread for each chunk and ended it with the round, which
// costs about a tenth of a millisecond of processor time a thread on a
// virtual machine: up to a tenth of a chunk in the lab, whose portions end at
// every count of its chart's grid. A thread bound to a group (`Bindung`)
// hands its rounds to the group's threads instead, which wait between them.
class Faedengruppe {
public:
    // `fadenstart` starts the group's threads, each when a round first asks
    // for it; tests give one that fails.
    explicit Faedengruppe(Fadenstart fadenstart = {});
    // Ends the threads; no round may be under way.
    ~Faedengruppe();
    Faedengruppe(const Faedengruppe&) = delete;
    Faedengruppe& operator=(const Faedengruppe&) = delete;

    // While it lives, the rounds of `Nebeneinander` on the thread that made
    // it go to `gruppe`; the binding before it holds again afterwards.
    class Bindung {
    public:
        explicit Bindung(Faedengruppe& gruppe);
        ~Bindung();
        Bindung(const Bindung&) = delete;
        Bindung& operator=(const Bindung&) = delete;

    private:
        Faedengruppe* vorige_;
    };

    // Runs aufgabe(1) … aufgabe(anzahl − 1) on the group's threads and
    // aufgabe(0) on the calling thread (anzahl ≥ 1), and returns once all are done. The
    // threads it lacks start first: where one cannot, it throws
    // std::system_error before any task began. `aufgabe` must not throw; one
    // round at a time.
    void fuehreAus(unsigned anzahl, const std::function<void(unsigned)>& aufgabe);

    // The threads started so far.
    unsigned faeden() const;

private:
    struct Platz;
    void bediene(Platz& platz);

    Fadenstart fadenstart_;
    mutable std::mutex mutex_;
    std::condition_variable fertig_;
    std::vector<std::unique_ptr<Platz>> plaetze_;
    unsigned offen_ = 0;  // tasks of the round under way not yet done
    bool ende_ = false;
};

// A round of work side by side: aufgabe(1) … aufgabe(anzahl − 1) beside
// aufgabe(0) on the calling thread, on the group bound to this thread or
// else on threads started for the round; returns once all are done. Where a
// thread cannot start, throws std::system_error once the tasks already begun
// are done (on a group: none began). `aufgabe` must not throw.
void Nebeneinander(unsigned anzahl, const std::function<void(unsigned)>& aufgabe);

}  // namespace wuerfel
