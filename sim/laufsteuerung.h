// SPDX-License-Identifier: MIT

#pragma once

#include "stapel.h"
#include "zeitgeber.h"
#include "zufallsquelle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wuerfel {

// What one tick puts on the screen.
struct Anzeige {
    std::string anzahl;                  // for EAnzahl
    std::optional<std::string> prozent;  // for ETreffer, only while there are hits
    std::string geschwindigkeit;         // for LGeschwindigkeit
};

// The counters of the current run, the four speed operations and the tick.
// The period lives in the timer; the run control only sets and reads it.
class Laufsteuerung {
public:
    static constexpr std::uint32_t startPeriode = 512;
    static constexpr std::uint32_t weiterPeriode = 500;

    Laufsteuerung(Zeitgeber& zeitgeber, Zufallsquelle& quelle) : zeitgeber_(zeitgeber), quelle_(quelle) {}

    void Start();
    void Stop();
    void Weiter();
    void Schneller();

    // Builds the texts from the counters as they stand, then runs the batch
    // that the current period calls for. `ticks` ticks due at once give what
    // as many single ticks give; nothing can see the texts between them, so
    // only the last one's texts are built.
    Anzeige Tick(std::string_view dezimaltrenner, std::uint32_t ticks = 1);

    // 64-bit rather than 32-bit, so that a run of several hours at the top
    // speed keeps counting instead of wrapping into negative numbers.
    std::int64_t Anzahl() const { return anzahl_; }
    std::int64_t Treffer() const { return treffer_; }

private:
    void laufe(std::int64_t versuche);

    Zeitgeber& zeitgeber_;
    Zufallsquelle& quelle_;
    std::int64_t anzahl_ = 0;
    std::int64_t treffer_ = 0;
};

}  // namespace wuerfel
