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

void halteZurueck(int wie)
{
    sigset_t menge;
    sigemptyset(&menge);
    for (const int nummer : beendendeSignale) sigaddset(&menge, nummer);
    pthread_sigmask(wie, &menge, nullptr);
}

// As the program's first step, before the libraries' initialisers (Qt's,
// the C++ runtime's), so before every thread, which keeps them held back:
// they reach the main thread alone, once it takes them. Its command held
// them back before the exec already; this holds where the program is
// started without it.
void halteEndsignaleZurueck()
{
    halteZurueck(SIG_BLOCK);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const alsErstes)() = halteEndsignaleZurueck;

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
    if (pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) {
        halteZurueck(SIG_UNBLOCK);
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
    halteZurueck(SIG_UNBLOCK);  // one that came meanwhile arrives now, through the pipe
}

Signalwaechter::~Signalwaechter()
{
    halteZurueck(SIG_BLOCK);  // the window is closing already; the rest of the end is not cut short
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
