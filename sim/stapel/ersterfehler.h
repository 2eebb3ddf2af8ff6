// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <mutex>
#include <utility>

namespace wuerfel::stapel {

// The first exception of a batch's threads (std::bad_alloc where memory runs
// out), kept for the thread that waits for them: an exception that left a
// thread's function would end the program.
class ErsterFehler {
public:
    // Runs `arbeit`; what it throws is kept if it is the first. Returns
    // whether it ran through, so that nobody reads what it left half done.
    template <typename Arbeit>
    bool fange(Arbeit&& arbeit) noexcept
    {
        try {
            std::forward<Arbeit>(arbeit)();
            return true;
        } catch (...) {
            const std::lock_guard sperre(mutex_);
            if (!fehler_) fehler_ = std::current_exception();
            da_ = true;
            return false;
        }
    }

    bool da() const
    {
        const std::lock_guard sperre(mutex_);
        return da_;
    }

    // Throws the kept exception, once the threads have ended.
    void wirfWeiter() const
    {
        if (fehler_) std::rethrow_exception(fehler_);
    }

private:
    mutable std::mutex mutex_;
    std::exception_ptr fehler_;
    bool da_ = false;
};

}  // namespace wuerfel::stapel
