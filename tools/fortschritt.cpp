// SPDX-License-Identifier: MIT

#include "fortschritt.h"

#include "katalog.h"
#include "zahlen.h"

#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Thousands parted by narrow no-break spaces ("427 487 370"): grouped, yet
// plainly not the decimal separator of any locale.
constexpr std::string_view schmalesLeerzeichen = "\u202F";

constexpr std::string_view zeileLoeschen = "\r\033[K";
constexpr int abbruchsignale[] = {SIGINT, SIGTERM, SIGHUP};

// Whether a progress line stands on the terminal, for the signal handler.
volatile std::sig_atomic_t zeileSichtbar = 0;
// The thread that writes the line.
pthread_t zeilenschreiber;

extern "C" void loescheZeileUndEnde(int signal)
{
    // Only the writer can erase the line for good: elsewhere it might write
    // the line anew between the erasing and the end.
    if (pthread_equal(pthread_self(), zeilenschreiber) == 0) {
        pthread_kill(zeilenschreiber, signal);
        return;
    }
    if (zeileSichtbar != 0) {
        [[maybe_unused]] const ssize_t egal = write(STDERR_FILENO, zeileLoeschen.data(), zeileLoeschen.size());
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

// The terminal's width; 80 where it does not say.
std::size_t terminalbreite()
{
    winsize groesse{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &groesse) == 0 && groesse.ws_col > 0) {
        return groesse.ws_col;
    }
    return 80;
}

}  // namespace

Fortschritt::Fortschritt(std::int64_t gesamt, std::string einheit)
    : gesamt_(gesamt),
      einheit_(std::move(einheit)),
      aktiv_(isatty(STDERR_FILENO) == 1),
      ersteAnzeige_(ersteFortschrittsanzeige())
{
    if (!aktiv_) {
        return;
    }
    zeilenschreiber = pthread_self();
    struct sigaction loeschen {};
    loeschen.sa_handler = loescheZeileUndEnde;
    for (std::size_t i = 0; i < std::size(abbruchsignale); ++i) {
        sigaction(abbruchsignale[i], nullptr, &vorherigeHandler_[i]);
        // A signal the caller ignores (nohup, a background job) stays ignored.
        if (vorherigeHandler_[i].sa_handler != SIG_IGN) {
            sigaction(abbruchsignale[i], &loeschen, nullptr);
        }
    }
}

Fortschritt::~Fortschritt()
{
    raeumeZeile();
    if (aktiv_) {
        for (std::size_t i = 0; i < std::size(abbruchsignale); ++i) {
            sigaction(abbruchsignale[i], &vorherigeHandler_[i], nullptr);
        }
    }
}

void Fortschritt::melde(std::int64_t erledigt)
{
    if (!aktiv_) {
        return;
    }
    const auto jetzt = Uhr::now();
    if (jetzt - beginn_ < ersteAnzeige_ || (schonGezeigt_ && jetzt - zuletzt_ < std::chrono::milliseconds(250))) {
        return;
    }
    const double sekunden = std::chrono::duration<double>(jetzt - beginn_).count();
    const double rate = static_cast<double>(erledigt) / sekunden;
    const double rest = static_cast<double>(gesamt_ - erledigt) / rate;
    if (!std::isfinite(rate) || !std::isfinite(rest)) {
        return;
    }
    zuletzt_ = jetzt;
    schonGezeigt_ = true;
    const std::string prozent =
        std::to_string(static_cast<int>(100.0 * static_cast<double>(erledigt) / static_cast<double>(gesamt_)));
    // One column short of the width: a full row would wrap on some terminals.
    // The rate comes last, as the first to go in a narrow one.
    const std::string passend =
        PassendeZeile({wuerfel::ausgefuellt(wuerfel::Wortlaut("%1% erledigt"), {prozent}),
                       wuerfel::ausgefuellt(wuerfel::Wortlaut("noch %1"), {Restdauertext(rest)}),
                       wuerfel::Gruppiert(std::llround(rate), schmalesLeerzeichen) + " " + einheit_ + "/s"},
                      terminalbreite() - 1);
    zeileSichtbar = 1;  // before the line, so that a signal arriving as it shows erases it
    std::fprintf(stderr, "\r%.*s\033[K", static_cast<int>(passend.size()), passend.data());
    std::fflush(stderr);
}

void Fortschritt::raeumeZeile()
{
    if (zeileSichtbar != 0) {
        std::fwrite(zeileLoeschen.data(), 1, zeileLoeschen.size(), stderr);
        std::fflush(stderr);
        zeileSichtbar = 0;
    }
}

std::chrono::milliseconds ersteFortschrittsanzeige()
{
    const char* gesetzt = std::getenv("WUERFEL_SIM_FORTSCHRITT_AB_MS");
    if (gesetzt != nullptr && *gesetzt != '\0') {
        char* ende = nullptr;
        const long millisekunden = std::strtol(gesetzt, &ende, 10);
        if (*ende == '\0' && millisekunden >= 0) {
            // No further than the clock counts: beyond, the comparison would overflow.
            constexpr auto laengste =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::duration::max());
            return std::min(std::chrono::milliseconds(millisekunden), laengste);
        }
    }
    return std::chrono::seconds(1);
}

std::string Restdauertext(double sekunden)
{
    struct Einheit {
        double sekunden;
        std::string name;
    };
    // Each unit serves up to twice its next larger one.
    const Einheit einheiten[] = {
        {1, "s"},
        {60, "min"},
        {3600, "h"},
        {86400, wuerfel::Wortlaut("Tage")},
        {365.25 * 86400, wuerfel::Wortlaut("Jahre")},
    };
    std::size_t gewaehlt = 0;
    for (std::size_t i = 1; i < std::size(einheiten); ++i) {
        if (sekunden >= 2 * einheiten[i].sekunden) {
            gewaehlt = i;
        }
    }
    const double anzahl = std::round(sekunden / einheiten[gewaehlt].sekunden);
    return wuerfel::Gruppiert(static_cast<std::int64_t>(anzahl), schmalesLeerzeichen) + " " + einheiten[gewaehlt].name;
}

std::string PassendeZeile(const std::vector<std::string>& teile, std::size_t spalten)
{
    // Each character begins with a byte that is not 10xxxxxx.
    const auto istZeichenanfang = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    std::string zeile;
    for (const std::string& teil : teile) {
        std::string laenger = zeile.empty() ? teil : zeile + ", " + teil;
        if (static_cast<std::size_t>(std::count_if(laenger.begin(), laenger.end(), istZeichenanfang)) > spalten) {
            break;
        }
        zeile = std::move(laenger);
    }
    if (zeile.empty() && !teile.empty()) {
        std::size_t zeichen = 0;
        for (const char byte : teile.front()) {
            if (istZeichenanfang(byte) && zeichen++ == spalten) break;
            zeile += byte;
        }
    }
    return zeile;
}
