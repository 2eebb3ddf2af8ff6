// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "faedengruppe.h"
#include "rechenfaeden.h"
#include "takt.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// What one series is to run: its throws per trial, its start state and its kind.
struct Reihenwahl {
    int wuerfe;
    std::uint32_t start;
    wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar;
    bool operator==(const Reihenwahl&) const = default;
};

// The run as it stands at one moment. The run publishes it as a snapshot that
// never changes (`Laborlauf::neuerStand`), which the window, the views and the
// exports share.
struct Laborstand {
    // The goal where each series stops before its generator's period ends: the
    // trials after it would repeat the sequence, and the run's picture with them.
    static constexpr std::int64_t periodenende = -1;

    std::vector<wuerfel::Anteilsverlauf> reihen;
    bool laeuft = false;    // running: neither paused nor at its goal
    std::int64_t ziel = 0;  // the trials a series stops at, or `periodenende`; 0: none

    // The trials of the series furthest behind; 0 without series.
    std::int64_t wenigsteVersuche() const;
    // The trials series `reihe` stops at; 0: none.
    std::int64_t zielDer(std::size_t reihe) const;
    // Every series has reached its goal.
    bool amZiel() const;
};

// The last trial of a series of `art` and `wuerfe` before its generator's period ends.
std::int64_t LetzterVersuchDerPeriode(wuerfel::Versuchsart art, int wuerfe);

// Runs the series of the lab on a thread of its own, so that the window stays
// fluid at any speed and never waits for it. Everything the window asks is a
// request that returns at once; the answers come as signals in the window's
// thread, emitted with no lock held. `neuerStand` brings the series as they
// stand, at once for a request that changes them or an answer, and after the
// work's portions at most twice a frame (`Bildabstand`), often enough for the
// window to draw each frame; while one is on its way to the window, further
// portions only update what it will bring, so that a fast run never floods
// the event loop.
class Laborlauf : public QObject {
    Q_OBJECT

public:
    using Uhr = std::chrono::steady_clock;
    // Starts the thread the series run on; throws std::system_error where it cannot.
    using Fadenstart = std::function<std::thread(std::function<void()> arbeit)>;

    // `uhr` paces the slow speeds and `faeden` runs the batch; the tests give
    // their own, and a `fadenstart` that fails. Where the thread cannot start,
    // the series run in portions in the window's thread instead.
    explicit Laborlauf(QObject* parent = nullptr, std::function<Uhr::time_point()> uhr = Uhr::now,
                       wuerfel::Rechenfaeden faeden = wuerfel::Rechenfaeden(), const Fadenstart& fadenstart = {});
    ~Laborlauf() override;

    // New series from their start states, running at once or, without
    // `sofort`, ready and standing still.
    void starte(const std::vector<Reihenwahl>& wahl, bool sofort = true);
    // `angehalten` answers once the series stand still, where `stand` shows them.
    void pausiere();
    // No series any more; `zurueckgesetzt` answers once the thread has let go of them.
    void setzeZurueck();
    void setzeFort();
    // Trials a second in each series; 0 for as many as the machine manages.
    void setzeTempo(std::int64_t versucheJeSekunde);
    // Every series stops at exactly this many trials, at any speed, and
    // `zielErreicht` tells when all have; 0: they run on.
    void setzeZiel(std::int64_t versucheJeReihe);
    // Exactly `versuche` more trials in each series, as fast as they go, then
    // `angehalten` (or `zielErreicht` where the goal comes first).
    void einzelschritt(std::int64_t versuche = 1);

    // The snapshot `neuerStand` brought last; for the window's thread.
    const std::shared_ptr<const Laborstand>& stand() const { return veroeffentlicht_; }

signals:
    void neuerStand(const std::shared_ptr<const Laborstand>& stand);
    void angehalten();
    void zurueckgesetzt();
    void zielErreicht();
    // A line for the user, such as that fewer threads could start.
    void meldung(const QString& text);

private:
    // What the next delivery to the window brings.
    enum Meldung : unsigned {
        standMeldung = 1,
        angehaltenMeldung = 2,
        zurueckgesetztMeldung = 4,
        zielMeldung = 8,
        textMeldung = 16,
    };

    // One turn of the work: a portion of the series furthest behind, or the
    // answers to the requests. Returns how long to wait before the next turn
    // (zero: none; Uhr::duration::max(): until a request comes).
    Uhr::duration arbeiteEinmal(std::unique_lock<std::mutex>& sperre);
    // Under the mutex: new series in place of the old, whose portion under way is dropped.
    void ersetzeReihen(const std::vector<Reihenwahl>& wahl, bool laeuft);
    // Under the mutex: running from now on, or standing still, without a step
    // under way or an answer not yet delivered.
    void laufeAb(bool laeuft);
    // Runs in the window's thread where no thread of its own could start.
    void arbeiteImFenster();
    // Wakes the work for a request.
    void wecke();
    // Under the mutex: adds to what the next delivery brings, and posts it
    // unless one is on its way.
    void melde(unsigned was);
    // Under the mutex, after a portion: the series as they stand for the
    // window, at most twice a frame; else kept back for the next turn or answer.
    void meldeStandImTakt();
    // In the window's thread: emits what the work has to tell.
    void stelleZu();
    // In the window's thread, after a request: the state as it stands now.
    void veroeffentliche();
    void beginneTakt();
    std::int64_t grenze(std::size_t reihe) const;
    void sageWenigerFaeden(unsigned vorher, unsigned nachher);

    mutable std::mutex mutex_;
    std::condition_variable wecker_;
    Laborstand stand_;
    std::vector<std::int64_t> schrittBis_;  // where each series stops a single step; empty: no step
    std::int64_t ausstehendeSchritte_ = 0;  // trials asked for by single steps the work has not yet taken
    std::uint64_t generation_ = 0;          // counts starts and resets; a portion of an older one is dropped
    bool pauseGewuenscht_ = false;
    bool zuruecksetzenGewuenscht_ = false;
    bool ende_ = false;
    Takt takt_;
    unsigned ausstehendeMeldungen_ = 0;
    bool zustellungUnterwegs_ = false;  // a delivery is posted and has not yet begun
    bool standZurueck_ = false;         // the series changed since they were last told
    Uhr::time_point standGemeldetUm_{};
    QStringList texte_;
    std::shared_ptr<const Laborstand> veroeffentlicht_ = std::make_shared<const Laborstand>();
    wuerfel::Rechenfaeden faeden_;  // the work's alone
    wuerfel::Faedengruppe gruppe_;  // the batch's threads, kept from portion to portion
    wuerfel::Portionsgroesse portion_;
    QTimer imFenster_;  // the turns of the work where it has no thread
    std::thread faden_;
};
