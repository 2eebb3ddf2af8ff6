// SPDX-License-Identifier: MIT

#pragma once

#include "laeufebild.h"
#include "rechenfaeden.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// Many runs of one series: `laeufe` runs of `versucheJeLauf` trials each.
struct Laeufeplan {
    int wuerfe;
    std::uint32_t start;
    std::int64_t versucheJeLauf;
    std::int64_t laeufe;
};

// Makes the runs of a plan off the window's thread, in portions on Qt's
// thread pool: at a slow speed the runs its trials a second have made due,
// at full speed one portion after another of about 25 ms each. After each
// portion `bild` shows the runs made and `neuesBild` says so. Memory holds
// the runs per number of hits, never the runs themselves.
class Laeufelauf : public QObject {
    Q_OBJECT

public:
    using Uhr = std::chrono::steady_clock;

    // `uhr` paces the slow speeds; the tests give one of their own.
    explicit Laeufelauf(QObject* parent = nullptr, std::function<Uhr::time_point()> uhr = Uhr::now);
    // Waits for the portion in progress.
    ~Laeufelauf() override;

    // Begins the plan from its first run; what ran before is dropped.
    void starte(const Laeufeplan& plan);
    // Stops after the portion in progress; its runs are still shown.
    void halteAn();
    // Trials a second; 0 for as many as the machine manages.
    void setzeTempo(std::int64_t versucheJeSekunde);

    // Started, neither halted nor through.
    bool laeuft() const;
    const wuerfel::Laeufebild& bild() const { return bild_; }

signals:
    void neuesBild();

private:
    struct Rechnung;
    struct Portion {
        std::shared_ptr<Rechnung> rechnung;
        wuerfel::Laeufebild bild;
        std::int64_t laeufe;
        Uhr::duration dauer;
    };

    void weiter();
    void uebernimm();
    void beginneTakt();

    std::shared_ptr<Rechnung> rechnung_;  // touched by a portion only while it runs
    wuerfel::Laeufebild bild_;
    bool angehalten_ = false;
    // From a portion's start until the window has taken it: the watcher says
    // a portion is done before the window hears of it.
    bool rechnet_ = false;
    std::int64_t tempo_ = 0;
    wuerfel::Portionsgroesse portion_;  // in runs
    Uhr::time_point taktBeginn_;
    std::int64_t laeufeBeiTaktBeginn_ = 0;
    const std::function<Uhr::time_point()> uhr_;
    QTimer takt_;
    QFutureWatcher<Portion> wache_;
};
