// SPDX-License-Identifier: MIT

// The command of a window (Wuerfel, wuerfellabor): holds back SIGTERM, SIGINT
// and SIGHUP from its first instruction on and then becomes the window's
// program, which lies in PREFIX/libexec/wuerfel/ under the same name. The mask
// and a signal held back pass the exec, so that no moment of the program's
// start -- the dynamic loader mapping Qt's libraries, before any code of the
// program runs, included -- is cut short by one: the program takes it once it
// can close its window (schale/signalwaechter.*). argv, argv[0] too, and the
// environment pass unchanged: the window's names (its title, its class on
// X11, --help's command) are those it had without this step.
//
// Linked statically and position-independent (-static-pie), without the C++
// runtime: nothing is mapped or relocated before this file's entry runs.

#include "startstufe.h"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned long bitVon(int signal)
{
    return 1UL << (signal - 1);
}

}  // namespace

// The kernel's signal set of the three, as rt_sigprocmask takes it.
extern "C" [[gnu::used]] const unsigned long wuerfelEndsignale = bitVon(SIGTERM) | bitVon(SIGINT) | bitVon(SIGHUP);

#define WUERFEL_ALS_TEXT(x) WUERFEL_TEXT(x)
#define WUERFEL_TEXT(x) #x

#if defined(WUERFEL_EINSPRUNG_VOR_DER_C_BIBLIOTHEK)
#if !defined(__x86_64__)
#error "the entry before the C library's is written for x86-64 alone"
#endif
// The entry point (ld -e): the system call before the C library's _start,
// which then finds the registers as the kernel left them (rdx its end
// function, rsp the arguments; r8 it sets itself).
asm(R"(
        .text
        .globl wuerfelHalteEndsignaleZurueck
        .type wuerfelHalteEndsignaleZurueck, @function
wuerfelHalteEndsignaleZurueck:
        mov %rdx, %r8
        mov $)" WUERFEL_ALS_TEXT(SYS_rt_sigprocmask) R"(, %eax
        mov $)" WUERFEL_ALS_TEXT(SIG_BLOCK) R"(, %edi
        lea wuerfelEndsignale(%rip), %rsi
        xor %edx, %edx
        mov $8, %r10d
        syscall
        mov %r8, %rdx
        jmp _start
        .size wuerfelHalteEndsignaleZurueck, . - wuerfelHalteEndsignaleZurueck
)");
#else
// Elsewhere the C library's start comes first: a few microseconds, before
// the initialisers, as the first of them.
extern "C" void wuerfelHalteEndsignaleZurueck()
{
    sigset_t menge;
    sigemptyset(&menge);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&menge, signal);
    sigprocmask(SIG_BLOCK, &menge, nullptr);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const alsErstes)() = wuerfelHalteEndsignaleZurueck;
#endif

namespace {

// Why the program did not start, in German as the window's start-up errors
// are; the rarer causes by their system name, as wuerfel::Fehlerursache has them.
void sageUrsache(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT: std::fputs("nicht gefunden", stderr); return;
    case EACCES: std::fputs("keine Berechtigung", stderr); return;
    }
    const char* name = strerrorname_np(fehlernummer);
    if (name != nullptr) {
        std::fprintf(stderr, "Systemfehler %s", name);
    } else {
        std::fprintf(stderr, "Systemfehler %d", fehlernummer);
    }
}

// One line, "Wuerfel: TEXT: CAUSE", and status 1.
[[noreturn, gnu::format(printf, 2, 3)]] void endeMit(int fehlernummer, const char* text, ...)
{
    std::fprintf(stderr, "%s: ", WUERFEL_PROGRAMM);
    va_list argumente;
    va_start(argumente, text);
    std::vfprintf(stderr, text, argumente);
    va_end(argumente);
    std::fputs(": ", stderr);
    sageUrsache(fehlernummer);
    std::fputc('\n', stderr);
    std::exit(1);
}

}  // namespace

int main(int, char** argv)
{
    meldeStartstufe("starter");
    // Found from this file's own path, as the catalogues are: the build
    // tree, any prefix and DESTDIR alike.
    char befehl[PATH_MAX];
    const ssize_t laenge = readlink("/proc/self/exe", befehl, sizeof befehl);
    if (laenge <= 0 || laenge == static_cast<ssize_t>(sizeof befehl)) {
        endeMit(laenge <= 0 ? errno : ENAMETOOLONG, "der eigene Pfad (/proc/self/exe) lässt sich nicht lesen");
    }
    befehl[laenge] = '\0';
    *std::strrchr(befehl, '/') = '\0';
    char programm[PATH_MAX];
    const int noetig =
        std::snprintf(programm, sizeof programm, "%s/%s/%s", befehl, WUERFEL_PROGRAMM_VOM_BEFEHL, WUERFEL_PROGRAMM);
    if (noetig < static_cast<int>(sizeof programm)) execv(programm, argv);
    endeMit(noetig < static_cast<int>(sizeof programm) ? errno : ENAMETOOLONG,
            "das Programm „%s“ lässt sich nicht starten", programm);
}
