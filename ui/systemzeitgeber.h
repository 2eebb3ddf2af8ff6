// SPDX-License-Identifier: MIT

#pragma once

#include "tickplan.h"
#include "zeitgeber.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QSocketNotifier;

// The window's timer: a Zeitgeber backed by a Linux timerfd, whose ticks come
// as signals on the window's thread, also while a modal box is open. A screen
// shows a frame about every 16 ms, so at shorter periods the timerfd wakes
// the process once for all ticks due in a frame, and one signal carries them
// (see Tickplan): the window's texts change at most once per frame.
class SystemZeitgeber : public QObject, public wuerfel::Zeitgeber {
    Q_OBJECT

public:
    using Uhr = std::function<wuerfel::Tickplan::Zeit()>;

    explicit SystemZeitgeber(QObject* parent = nullptr);
    ~SystemZeitgeber() override;

    // Emits at once the ticks due by now, if any. A button press calls it
    // before it acts, so that ticks and presses keep the order they would
    // have with a tick at every period.
    void holeNach();

    // For tests: the clock that the schedule is read from, in place of the
    // system's monotonic clock.
    void setzeUhr(Uhr uhr) { uhr_ = std::move(uhr); }

signals:
    void OnTimer(std::uint32_t ticks = 1);

protected:
    void starte(std::uint32_t millisekunden) override;
    void halte() override;

private:
    void abgelaufen();

    int wecker_ = -1;  // the timerfd
    QSocketNotifier* melder_ = nullptr;
    std::optional<wuerfel::Tickplan> plan_;
    Uhr uhr_;
};
