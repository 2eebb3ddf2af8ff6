// SPDX-License-Identifier: MIT

#pragma once

// The chart of the running share in a few cases, with what it must draw:
// one table for both renderers, wuerfel-sim's SVG (tests/verlauf_test.cpp)
// and the lab's Qt chart (tests/labor_test.cpp).

#include "anteilsverlauf.h"
#include "rechenfaeden.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Verlaufsfall {
    struct Reihe {
        int nummer;  // its place in the lab, from 0
        int wuerfe;
        std::uint32_t start;
        std::int64_t versuche;
        // What its lines must be: the theory in percent, the band's edges in
        // percent at its first and its last count, the legend's names.
        double theorie;
        double untenZuerst, obenZuerst, untenZuletzt, obenZuletzt;
        std::string farbe;
        std::string kurvenname;
    };
    struct Achse {
        std::string titel;
        double von, bis;
        std::vector<std::pair<double, std::string>> marken;
    };

    const char* name;
    std::vector<Reihe> reihen;
    bool eng;
    std::int64_t ziel;
    std::optional<bool> linear;
    Achse x;
    Achse y;
    std::pair<double, double> bandVonBis;  // the first and the last count of the bands, on the x-axis
};

inline std::vector<std::pair<double, std::string>> prozentmarken(int von, int bis, int schritt)
{
    std::vector<std::pair<double, std::string>> marken;
    for (int wert = von; wert <= bis; wert += schritt) marken.emplace_back(wert, std::to_string(wert) + " %");
    return marken;
}

inline const std::vector<Verlaufsfall> verlaufsfaelle = {
    {"zwei Reihen, die zweite die dritte der Spalte",
     {{0, 24, 0, 12'345, 49.1404, 0, 100, 48.8242, 49.4566, "#1f4eb4", "Reihe 1: 24 Würfe"},
      {2, 1, 3491, 12'345, 2.7778, 0, 35.6449, 2.6738, 2.8817, "#1b7a2e", "Reihe 3: 1 Wurf"}},
     false,
     0,
     std::nullopt,
     {"Versuche (logarithmisch)", 0, 5, {{0, "1"}, {1, "10"}, {2, "100"}, {3, "1.000"}, {4, "10.000"}, {5, "100.000"}}},
     {"", 0, 100, prozentmarken(0, 100, 10)},
     {0, 5}},
    {"eng um die Theorie",
     {{0, 24, 0, 100'000, 49.1404, 0, 100, 48.8242, 49.4566, "#1f4eb4", "Reihe 1: 24 Würfe"},
      {1, 25, 3491, 100'000, 50.5532, 0, 100, 50.2370, 50.8693, "#c8281e", "Reihe 2: 25 Würfe"}},
     true,
     0,
     std::nullopt,
     {"Versuche (logarithmisch)", 0, 5, {{0, "1"}, {1, "10"}, {2, "100"}, {3, "1.000"}, {4, "10.000"}, {5, "100.000"}}},
     {"", 45, 55, prozentmarken(45, 55, 1)},
     {0, 5}},
    {"linear bis zum Ziel",
     {{0, 24, 0, 100, 49.1404, 0, 100, 39.1419, 59.1389, "#1f4eb4", "Reihe 1: 24 Würfe"}},
     false,
     100,
     std::nullopt,
     {"Versuche", 0, 100, {{0, "0"}, {20, "20"}, {40, "40"}, {60, "60"}, {80, "80"}, {100, "100"}}},
     {"", 0, 100, prozentmarken(0, 100, 10)},
     {1, 100}},
};

// The series of a case, run to their trials.
inline std::vector<wuerfel::Anteilsverlauf> reihenDes(const Verlaufsfall& fall)
{
    std::vector<wuerfel::Anteilsverlauf> reihen;
    wuerfel::Rechenfaeden faeden(1);
    for (const Verlaufsfall::Reihe& reihe : fall.reihen) {
        reihen.emplace_back(reihe.wuerfe, reihe.start);
        while (reihen.back().stand().versuche < reihe.versuche) {
            reihen.back().rechne(reihe.versuche - reihen.back().stand().versuche, faeden);
        }
    }
    return reihen;
}

inline std::vector<int> nummernDes(const Verlaufsfall& fall)
{
    std::vector<int> nummern;
    for (const Verlaufsfall::Reihe& reihe : fall.reihen) nummern.push_back(reihe.nummer);
    return nummern;
}
