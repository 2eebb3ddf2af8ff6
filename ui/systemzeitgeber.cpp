// SPDX-License-Identifier: MIT

#include "systemzeitgeber.h"

#ifdef Q_OS_LINUX
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>
#else
#include <QTimer>
#endif

SystemZeitgeber::SystemZeitgeber(QObject* parent) : QObject(parent)
{
#ifndef Q_OS_LINUX
    qtimer_ = new QTimer(this);
    qtimer_->setTimerType(Qt::PreciseTimer);
    connect(qtimer_, &QTimer::timeout, this, &SystemZeitgeber::OnTimer);
#endif
}

SystemZeitgeber::~SystemZeitgeber()
{
    halte();
}

#ifdef Q_OS_LINUX

void SystemZeitgeber::starte(std::uint32_t millisekunden)
{
    timerfd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerfd_ < 0) {
        throw wuerfel::KeinTimerVerfuegbar();
    }
    const timespec periode{static_cast<time_t>(millisekunden / 1000),
                           static_cast<long>(millisekunden % 1000) * 1000000L};
    const itimerspec plan{periode, periode};  // first tick one period from now
    if (timerfd_settime(timerfd_, 0, &plan, nullptr) != 0) {
        close(timerfd_);
        timerfd_ = -1;
        throw wuerfel::KeinTimerVerfuegbar();
    }
    melder_ = new QSocketNotifier(timerfd_, QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &SystemZeitgeber::abgelaufen);
}

void SystemZeitgeber::halte()
{
    // Stop may come from inside a tick (a box opened there runs the event
    // loop), so the notifier is only disabled here and deleted later.
    if (melder_) {
        melder_->setEnabled(false);
        melder_->deleteLater();
        melder_ = nullptr;
    }
    if (timerfd_ >= 0) {
        close(timerfd_);
        timerfd_ = -1;
    }
}

void SystemZeitgeber::abgelaufen()
{
    // Reading resets the count of expirations: however many periods have
    // passed, this is one tick.
    std::uint64_t abgelaufen = 0;
    if (read(timerfd_, &abgelaufen, sizeof abgelaufen) > 0) {
        emit OnTimer();
    }
}

#else

void SystemZeitgeber::starte(std::uint32_t millisekunden)
{
    qtimer_->start(static_cast<int>(std::min<std::uint32_t>(millisekunden, INT_MAX)));
}

void SystemZeitgeber::halte()
{
    qtimer_->stop();
}

#endif
