// SPDX-License-Identifier: MIT

#pragma once

#include "katalog.h"

#include <cstdint>
#include <stdexcept>

namespace wuerfel {

// Raised when the system cannot provide a timer for a new period.
class KeinTimerVerfuegbar : public std::runtime_error {
public:
    KeinTimerVerfuegbar() : std::runtime_error(Wortlaut("Nicht genügend Timer verfügbar")) {}
};

// The period of a timer as the run control sees it, in milliseconds; 0 means
// stopped. Setting the value it already holds does nothing, so a running timer
// keeps its phase; any other value stops the timer and, unless it is 0, starts
// it again counted from now. When that start fails the new value stays stored
// and no ticks come until the period is set again.
class Zeitgeber {
public:
    virtual ~Zeitgeber() = default;

    std::uint32_t Interval() const { return interval_; }

    void setInterval(std::uint32_t millisekunden)
    {
        if (millisekunden == interval_) {
            return;
        }
        interval_ = millisekunden;
        halte();
        if (millisekunden != 0) {
            starte(millisekunden);
        }
    }

protected:
    // Starts ticking every `millisekunden`; throws KeinTimerVerfuegbar on failure.
    virtual void starte(std::uint32_t millisekunden) = 0;
    virtual void halte() = 0;

private:
    std::uint32_t interval_ = 0;
};

}  // namespace wuerfel
