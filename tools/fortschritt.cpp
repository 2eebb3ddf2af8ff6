// SPDX-License-Identifier: MIT

#include "fortschritt.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

Fortschritt::Fortschritt(std::int64_t gesamt, std::string einheit)
    : gesamt_(gesamt), einheit_(std::move(einheit)), aktiv_(isatty(STDERR_FILENO) == 1)
{
}

Fortschritt::~Fortschritt()
{
    raeumeZeile();
}

void Fortschritt::melde(std::int64_t erledigt)
{
    if (!aktiv_) {
        return;
    }
    const auto jetzt = Uhr::now();
    if (jetzt - beginn_ < std::chrono::seconds(1) || jetzt - zuletzt_ < std::chrono::milliseconds(250)) {
        return;
    }
    zuletzt_ = jetzt;
    const double sekunden = std::chrono::duration<double>(jetzt - beginn_).count();
    const double rate = static_cast<double>(erledigt) / sekunden;
    const double rest = static_cast<double>(gesamt_ - erledigt) / rate;
    std::fprintf(stderr, "\r%3d %% erledigt, %.0f %s/s, noch %s\033[K",
                 static_cast<int>(100.0 * static_cast<double>(erledigt) / static_cast<double>(gesamt_)), rate,
                 einheit_.c_str(), Restdauertext(rest).c_str());
    std::fflush(stderr);
    gezeigt_ = true;
}

void Fortschritt::raeumeZeile()
{
    if (gezeigt_) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        gezeigt_ = false;
    }
}

std::string Restdauertext(double sekunden)
{
    struct Einheit {
        double sekunden;
        const char* name;
    };
    // Each unit serves up to twice its next larger one.
    constexpr Einheit einheiten[] = {
        {1, "s"}, {60, "min"}, {3600, "h"}, {86400, "Tage"}, {365.25 * 86400, "Jahre"},
    };
    std::size_t gewaehlt = 0;
    for (std::size_t i = 1; i < std::size(einheiten); ++i) {
        if (sekunden >= 2 * einheiten[i].sekunden) {
            gewaehlt = i;
        }
    }
    const double anzahl = std::round(sekunden / einheiten[gewaehlt].sekunden);
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %s", anzahl, einheiten[gewaehlt].name);
    return text;
}
