// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// What one series is to run: its throws per trial and its start state.
struct Reihenwahl {
    int wuerfe;
    std::uint32_t start;
};

// Runs the series of the lab on a thread of its own, so that the window stays
// fluid at any speed. The window reads the series as they stand whenever it
// likes; `neuerStand` tells it that they have moved on, and comes again only
// after the window has read them, so that a fast run never floods the window
// with events.
class Laborlauf : public QObject {
    Q_OBJECT

public:
    using Uhr = std::chrono::steady_clock;

    explicit Laborlauf(QObject* parent = nullptr);
    ~Laborlauf() override;

    // New series from their start states, running at once.
    void starte(const std::vector<Reihenwahl>& wahl);
    // Both return once the thread has finished its portion: afterwards the
    // series stand still, and `reihen` shows where.
    void pausiere();
    void setzeZurueck();
    void setzeFort();
    // Trials a second in each series; 0 for as many as the machine manages.
    void setzeTempo(std::int64_t versucheJeSekunde);

    bool laeuft() const;
    std::vector<wuerfel::Anteilsverlauf> reihen() const;

signals:
    void neuerStand();

private:
    void arbeite();
    void halteAn(std::unique_lock<std::mutex>& sperre);
    void beginneTakt();
    std::int64_t wenigsteVersuche() const;

    mutable std::mutex mutex_;
    std::condition_variable wecker_;
    std::vector<wuerfel::Anteilsverlauf> reihen_;
    std::uint64_t generation_ = 0;  // counts starts and resets; a portion of an older one is dropped
    bool laeuft_ = false;
    bool rechnet_ = false;
    bool ende_ = false;
    std::int64_t tempo_ = 0;
    Uhr::time_point taktBeginn_;
    std::int64_t versucheBeiTaktBeginn_ = 0;
    mutable std::atomic<bool> gemeldet_{false};
    std::thread faden_;
};
