// SPDX-License-Identifier: MIT

// Summarises one period of the generator for wuerfel-sim, at build time: for
// each chunk of the period and each phase a run may enter it in, the trials,
// hits and the phase it leaves. Writes C++ source to the file named.

#include "periode.h"
#include "sprung.h"
#include "stapel/befehlssatz.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

using namespace wuerfel;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: periodentabelle AUSGABE.cpp\n");
        return 2;
    }
    std::vector<std::vector<stapel::Folgenstand>> abschnitte(periodenabschnitte);
    {
        const unsigned faeden = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> arbeiter;
        for (unsigned f = 0; f < faeden; ++f) {
            arbeiter.emplace_back([&, f] {
                for (std::size_t a = f; a < periodenabschnitte; a += faeden) {
                    const std::uint32_t anfang = SprungUm(a * woerterJePeriodenabschnitt * 64)(0);
                    abschnitte[a] = fasseAbschnittZusammen(besterBefehlssatz(), anfang, woerterJePeriodenabschnitt,
                                                           wuerfeProVersuch);
                }
            });
        }
    }
    std::FILE* datei = std::fopen(argv[1], "w");
    if (datei == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(datei,
                 "// Made by periodentabelle when the program is built.\n#include \"periode.h\"\n"
                 "namespace wuerfel {\nconst Periodeneintrag periodentabelle[%zu][%zu] = {\n",
                 periodenabschnitte, periodenphasen);
    for (const auto& abschnitt : abschnitte) {
        std::fputs("{", datei);
        for (const stapel::Folgenstand& ende : abschnitt) {
            std::fprintf(datei, "{%lld,%lld,%d},", static_cast<long long>(ende.versuche),
                         static_cast<long long>(ende.treffer), Phase(ende));
        }
        std::fputs("},\n", datei);
    }
    std::fputs("};\n}  // namespace wuerfel\n", datei);
    if (std::fclose(datei) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
