// SPDX-License-Identifier: MIT

#include "systemzeitgeber.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>

namespace {

using wuerfel::Tickplan;

// The time of one frame of the screen the window is likely on; 60 Hz where
// Qt does not know the rate (or there is no screen, as in tests).
Tickplan::Zeit bilddauer()
{
    const QScreen* bildschirm = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    const qreal hertz = bildschirm != nullptr ? bildschirm->refreshRate() : 0.0;
    return std::chrono::duration_cast<Tickplan::Zeit>(
        std::chrono::duration<double>(1.0 / (hertz >= 1.0 ? hertz : 60.0)));
}

// The clock that timerfd's CLOCK_MONOTONIC counts on.
Tickplan::Zeit monotoneZeit()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

timespec alsTimespec(Tickplan::Zeit zeit)
{
    const auto sekunden = std::chrono::duration_cast<std::chrono::seconds>(zeit);
    return {static_cast<time_t>(sekunden.count()), static_cast<long>((zeit - sekunden).count())};
}

}  // namespace

SystemZeitgeber::SystemZeitgeber(QObject* parent) : QObject(parent), uhr_(monotoneZeit) {}

SystemZeitgeber::~SystemZeitgeber()
{
    halte();
}

void SystemZeitgeber::starte(std::uint32_t millisekunden)
{
    // Read before the timerfd is armed, so that its wake-ups never come
    // before the ticks they are for.
    Tickplan plan(uhr_(), std::chrono::milliseconds(millisekunden), bilddauer());
    wecker_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (wecker_ < 0) {
        throw wuerfel::KeinTimerVerfuegbar();
    }
    const timespec abstand = alsTimespec(plan.weckabstand());
    const itimerspec weckplan{abstand, abstand};  // the first wake-up one interval from now
    if (timerfd_settime(wecker_, 0, &weckplan, nullptr) != 0) {
        close(wecker_);
        wecker_ = -1;
        throw wuerfel::KeinTimerVerfuegbar();
    }
    plan_ = plan;
    melder_ = new QSocketNotifier(wecker_, QSocketNotifier::Read, this);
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
    if (wecker_ >= 0) {
        close(wecker_);
        wecker_ = -1;
    }
    plan_.reset();
}

void SystemZeitgeber::abgelaufen()
{
    // The count of expirations is not needed: the schedule says what is due.
    std::uint64_t abgelaufen = 0;
    if (read(wecker_, &abgelaufen, sizeof abgelaufen) > 0) {
        holeNach();
    }
}

void SystemZeitgeber::holeNach()
{
    if (!plan_) {
        return;
    }
    const std::uint32_t ticks = plan_->faellig(uhr_());
    if (ticks > 0) {
        emit OnTimer(ticks);
    }
}
