#pragma once

#include "zeitgeber.h"

#include <QObject>

#include <cstdint>

class QSocketNotifier;
class QTimer;

// The window's timer. Its period follows the rules of Zeitgeber; ticks come
// as signals on the window's thread, also while a modal box is open. A tick
// that is late is one tick: ticks never queue up or catch up.
class Taktgeber : public QObject, public wuerfel::Zeitgeber {
    Q_OBJECT

public:
    explicit Taktgeber(QObject* parent = nullptr);
    ~Taktgeber() override;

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
    QTimer* qtimer_;
#endif
};
