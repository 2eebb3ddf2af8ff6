// SPDX-License-Identifier: MIT

#pragma once

#include "laeufebild.h"
#include "rechenfaeden.h"
#include "takt.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

// Many runs of one series: `laeufe` runs of `versucheJeLauf` trials each, of its kind.
struct Laeufeplan {
    int wuerfe;
    std::uint32_t start;
    std::int64_t versucheJeLauf;
    std::int64_t laeufe;
    wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar;
};

// Makes the runs of a plan off the window's thread, in portions on Qt's
// thread pool: at a slow speed the runs its trials a second have made due
// (paced by the lab's `Takt`), at full speed one portion after another of
// about 25 ms each, a large one on the threads of `Rechenfaeden`. After each
// portion `neueLaeufe` brings the picture of the runs made, a snapshot that
// never changes. Memory holds the runs per number of hits, never the runs.
class Laeuferechner : public QObject {
    Q_OBJECT

public:
    using Uhr = Takt::Uhr;
    // Makes `anzahl` more runs on `faeden` threads, as Laeufe::rechne:
    // throws std::system_error, the runs as they were, where its threads
    // cannot start. Tests give one that fails.
    using Rechnen = std::function<void(wuerfel::Laeufe& laeufe, std::int64_t anzahl, unsigned faeden)>;

    // `uhr` paces the slow speeds, `faeden` and `rechnen` make the large
    // portions; the tests give their own.
    explicit Laeuferechner(QObject* parent = nullptr, std::function<Uhr::time_point()> uhr = Uhr::now,
                           wuerfel::Rechenfaeden faeden = wuerfel::Rechenfaeden(), Rechnen rechnen = {});
    // Waits for the portion in progress.
    ~Laeuferechner() override;

    // Begins the plan from its first run; what ran before is dropped.
    void starte(const Laeufeplan& plan);
    // Stops after the portion in progress; its runs are still shown.
    void halteAn();
    // Trials a second; 0 for as many as the machine manages.
    void setzeTempo(std::int64_t versucheJeSekunde);

    // Started, neither halted nor through.
    bool laeuft() const;
    // The picture `neueLaeufe` brought last.
    const std::shared_ptr<const wuerfel::Laeufebild>& bild() const { return bild_; }

signals:
    void neueLaeufe(const std::shared_ptr<const wuerfel::Laeufebild>& bild);
    // A line for the user, such as that fewer threads could start.
    void meldung(const QString& text);

private:
    struct Rechnung;
    struct Portion {
        std::shared_ptr<Rechnung> rechnung;
        std::shared_ptr<const wuerfel::Laeufebild> bild;
        std::int64_t laeufe;
        Uhr::duration dauer;
        QString meldung;  // fewer threads than before, or empty
    };

    void weiter();
    void uebernimm();
    void beginneTakt();

    std::shared_ptr<Rechnung> rechnung_;  // touched by a portion only while it runs
    std::shared_ptr<const wuerfel::Laeufebild> bild_;
    bool angehalten_ = false;
    // From a portion's start until the window has taken it: the watcher says
    // a portion is done before the window hears of it.
    bool rechnet_ = false;
    wuerfel::Portionsgroesse portion_;               // in runs
    Takt takt_;                                      // in trials
    std::shared_ptr<wuerfel::Rechenfaeden> faeden_;  // touched by one portion at a time
    Rechnen rechnen_;
    QTimer weiterTakt_;
    QFutureWatcher<Portion> wache_;
};
