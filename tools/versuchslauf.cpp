// SPDX-License-Identifier: MIT

#include "versuchslauf.h"

#include "aufruf.h"
#include "versuchsreihe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

Rechenfaeden::Rechenfaeden(unsigned gewuenscht)
    : faeden_(gewuenscht != 0 ? gewuenscht : std::max(1u, std::thread::hardware_concurrency()))
{
}

std::int64_t Rechenfaeden::mitFaeden(const std::function<std::int64_t(unsigned faeden)>& rechnung,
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
            const std::int64_t ergebnis = rechnung(faeden_);
            if (faeden_ != vorher) {
                sageWeiter("mit " + std::to_string(faeden_));
            }
            return ergebnis;
        } catch (const std::system_error&) {
            // Half as many; where that is one, the calling thread, which is there for sure.
            faeden_ = faeden_ / 2 > 1 ? faeden_ / 2 : 0;
        }
    }
    if (vorher != 0) {
        sageWeiter("im Hauptthread");
    }
    return rechnung(0);
}

std::int64_t Rechenfaeden::versuchsreihe(std::int64_t anzahl, wuerfel::Zufallsquelle& quelle, int wuerfe,
                                         Fortschritt& fortschritt)
{
    // A batch that cannot start its threads leaves `quelle` as it was.
    return mitFaeden(
        [&](unsigned faeden) {
            return faeden == 0 ? wuerfel::Versuchsreihe(anzahl, quelle, wuerfe)
                               : wuerfel::VersuchsreiheInAbschnitten(anzahl, quelle, wuerfe, faeden);
        },
        fortschritt);
}

void Rechenfaeden::laeufe(std::int64_t anzahl, wuerfel::Laeufe& laeufe, Fortschritt& fortschritt)
{
    // Runs that could not start their threads are run again; those done stay counted.
    const std::int64_t ziel = laeufe.laeufe() + anzahl;
    mitFaeden([&](unsigned faeden) { return laeufe.rechne(ziel - laeufe.laeufe(), std::max(faeden, 1u)); },
              fortschritt);
}

void Portionen::teile(std::int64_t anzahl, std::int64_t versucheJeEinheit,
                      const std::function<void(std::int64_t)>& rechne)
{
    constexpr std::int64_t groesstePortion = std::int64_t{1} << 30;
    for (std::int64_t offen = anzahl; offen > 0;) {
        const auto beginn = std::chrono::steady_clock::now();
        const std::int64_t schritt = std::min(std::max<std::int64_t>(versuche_ / versucheJeEinheit, 1), offen);
        rechne(schritt);
        offen -= schritt;
        const bool schnell = std::chrono::steady_clock::now() - beginn < std::chrono::milliseconds(250);
        if (schnell && versuche_ < groesstePortion) {
            versuche_ *= 2;
        }
    }
}

Versuchslauf::Versuchslauf(std::uint32_t start, int wuerfe, unsigned faeden, std::int64_t gesamt)
    : quelle_{start}, wuerfe_(wuerfe), faeden_(faeden), fortschritt_(gesamt, "Versuche")
{
}

std::int64_t Versuchslauf::weiter(std::int64_t anzahl)
{
    std::int64_t treffer = 0;
    portionen_.teile(anzahl, 1, [&](std::int64_t schritt) {
        treffer += faeden_.versuchsreihe(schritt, quelle_, wuerfe_, fortschritt_);
        erledigt_ += schritt;
        fortschritt_.melde(erledigt_);
    });
    return treffer;
}
