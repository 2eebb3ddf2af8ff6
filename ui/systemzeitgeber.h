// SPDX-License-Identifier: MIT

#pragma once

#include "zeitgeber.h"

#include <QObject>

#include <cstdint>

class QSocketNotifier;
class QTimer;

// The window's timer: a Zeitgeber backed by the system's timer. Its period
// follows the rules of Zeitgeber; ticks come as signals on the window's
// thread, also while a modal box is open. A tick that is late is one tick:
// ticks never queue up or catch up.
class SystemZeitgeber : public QObject, public wuerfel::Zeitgeber {
    Q_OBJECT

public:
    explicit SystemZeitgeber(QObject* parent = nullptr);
    ~SystemZeitgeber() override;

signals:
    void OnTimer();

protected:
    void starte(std::uint32_t millisekunden) override;
    void halte() override;

private:
#ifdef Q_OS_LINUX
    // A timerfd keeps an absolute schedule in the kernel, so ticks stay on the
    // dot even at a period of 1 ms.
    void abgelaufen();
    int timerfd_ = -1;
    QSocketNotifier* melder_ = nullptr;
#else
    // Elsewhere a precise QTimer: it cannot fail to start, so the error box
    // never shows, and under load its ticks may drift from the schedule.
    QTimer* qtimer_;
#endif
};
