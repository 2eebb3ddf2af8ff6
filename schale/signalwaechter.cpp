// SPDX-License-Identifier: MIT

#include "signalwaechter.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// A signal handler may make only async-signal-safe calls, so the signal reaches the object by way
// of a pipe whose read end a socket notifier watches on the event loop. The pipe is global because
// a handler gets no object, so only one watcher can exist at a time.
constexpr std::array beendendeSignale = {SIGTERM, SIGINT, SIGHUP};
int rohr[2] = {-1, -1};  // read end, write end

extern "C" void meldeSignal(int)
{
    const int gesichert = errno;
    const char zeichen = 1;
    [[maybe_unused]] const ssize_t geschrieben = write(rohr[1], &zeichen, 1);
    errno = gesichert;
}

}  // namespace

Signalwaechter::Signalwaechter(QObject* parent) : QObject(parent)
{
    // Non-blocking on both ends: a full pipe cannot hang the handler, and the loop in leseRohr
    // ends once the pipe is empty.
    if (pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the program then ends on these signals as any program does
    }
    melder_ = new QSocketNotifier(rohr[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Signalwaechter::leseRohr);
    for (const int nummer : beendendeSignale) {
        struct sigaction bisher {};
        sigaction(nummer, nullptr, &bisher);
        if (bisher.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction neu {};
        neu.sa_handler = meldeSignal;
        sigemptyset(&neu.sa_mask);
        neu.sa_flags = SA_RESTART;
        sigaction(nummer, &neu, nullptr);
    }
}

Signalwaechter::~Signalwaechter()
{
    // The handlers go before the pipe closes, or a late signal would write into a closed or reused
    // descriptor.
    for (const int nummer : beendendeSignale) {
        struct sigaction bisher {};
        sigaction(nummer, nullptr, &bisher);
        if (bisher.sa_handler == meldeSignal) {
            ::signal(nummer, SIG_DFL);
        }
    }
    if (melder_ != nullptr) {
        close(rohr[0]);
        close(rohr[1]);
    }
}

void Signalwaechter::leseRohr()
{
    char zeichen[16];
    // Several signals waiting together give one beendenVerlangt.
    while (read(rohr[0], zeichen, sizeof zeichen) > 0) {}
    emit beendenVerlangt();
}
