// SPDX-License-Identifier: MIT

#include "versuchslauf.h"

#include "aufruf.h"
#include "versuchsreihe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

Rechenfaeden::Rechenfaeden(unsigned gewuenscht)
    : faeden_(gewuenscht != 0 ? gewuenscht : std::max(1u, std::thread::hardware_concurrency()))
{
}

std::int64_t Rechenfaeden::versuchsreihe(std::int64_t anzahl, wuerfel::Zufallsquelle& quelle, int wuerfe,
                                         Fortschritt& fortschritt)
{
    const unsigned vorher = faeden_;
    const auto sageWeiter = [&](const std::string& womit) {
        fortschritt.raeumeZeile();
        const std::string nicht = vorher == 1 ? "kein Thread lässt sich starten"
                                              : std::to_string(vorher) + " Threads lassen sich nicht starten";
        std::fprintf(stderr, "%s: %s; es geht %s weiter\n", programmname, nicht.c_str(), womit.c_str());
    };
    while (faeden_ > 0) {
        try {
            // A batch that cannot start its threads leaves `quelle` as it was.
            const std::int64_t treffer = wuerfel::VersuchsreiheInAbschnitten(anzahl, quelle, wuerfe, faeden_);
            if (faeden_ != vorher) {
                sageWeiter("mit " + std::to_string(faeden_));
            }
            return treffer;
        } catch (const std::system_error&) {
            // Half as many; where that is one, the calling thread, which is there for sure.
            faeden_ = faeden_ / 2 > 1 ? faeden_ / 2 : 0;
        }
    }
    if (vorher != 0) {
        sageWeiter("im Hauptthread");
    }
    return wuerfel::Versuchsreihe(anzahl, quelle, wuerfe);
}

Versuchslauf::Versuchslauf(std::uint32_t start, int wuerfe, unsigned faeden, std::int64_t gesamt)
    : quelle_{start}, wuerfe_(wuerfe), faeden_(faeden), fortschritt_(gesamt, "Versuche")
{
}

std::int64_t Versuchslauf::weiter(std::int64_t anzahl)
{
    // Portions double while one takes less than a quarter of a second, since
    // each portion also starts the threads anew; the largest keeps the
    // progress line moving.
    constexpr std::int64_t groesstePortion = std::int64_t{1} << 30;
    std::int64_t treffer = 0;
    for (std::int64_t offen = anzahl; offen > 0;) {
        const auto beginn = std::chrono::steady_clock::now();
        const std::int64_t schritt = std::min(portion_, offen);
        treffer += faeden_.versuchsreihe(schritt, quelle_, wuerfe_, fortschritt_);
        offen -= schritt;
        erledigt_ += schritt;
        fortschritt_.melde(erledigt_);
        const bool schnell = std::chrono::steady_clock::now() - beginn < std::chrono::milliseconds(250);
        if (schnell && portion_ < groesstePortion) {
            portion_ *= 2;
        }
    }
    return treffer;
}
