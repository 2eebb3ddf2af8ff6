// SPDX-License-Identifier: MIT

#pragma once

#include "einzelversuch.h"
#include "rechenfaeden.h"
#include "theorie.h"
#include "versuchsregel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wuerfel {

// Trials ended and hits among them, at one moment of a run.
struct Verlaufspunkt {
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
    bool operator==(const Verlaufspunkt&) const = default;
};

// The i-th count of a logarithmic grid whose neighbours lie `dekadenJeSchritt`
// decades apart: 10^(i · dekadenJeSchritt), rounded. Where that grid is
// narrower than one trial, its users go on one by one instead.
std::int64_t Rasterstelle(int i, double dekadenJeSchritt);

// `stellen` counts spread evenly on a logarithmic axis from 1 to `bis`, fewer
// where the grid is narrower than one trial; ascending, the last one `bis`.
std::vector<std::int64_t> LogarithmischeStellen(std::int64_t bis, int stellen);

// The range of ± 2 standard errors around p, within 0 and 1: where the share
// of hits lies in about 95 runs out of 100.
struct Band {
    double unten;
    double oben;
};
Band ZweiSigmaBand(double p, std::int64_t anzahl);
// The same width, ± 2 standard errors of p, around another share `mitte`
// (a series' share), within 0 and 1.
Band ZweiSigmaBandUm(double mitte, double p, std::int64_t anzahl);

// One series of trials with its own number of throws and start state, growing
// while it runs. It keeps the hits at the counts of a logarithmic grid with
// `stellenJeDekade` counts a decade, and the latest count after them: however
// long it runs, a few hundred points a series. On request it also keeps its
// last trials throw by throw.
class Anteilsverlauf {
public:
    Anteilsverlauf(int wuerfe, std::uint32_t start, int stellenJeDekade = 50);
    // The same for trials of either kind.
    Anteilsverlauf(Versuchsart art, int wuerfe, std::uint32_t start, int stellenJeDekade = 50);

    // Runs at most `hoechstens` trials on the threads `faeden` starts,
    // stopping early at the grid's next count; returns the trials run. The
    // last trials kept throw by throw are run one by one, the rest as a
    // batch: the same hits.
    std::int64_t rechne(std::int64_t hoechstens, Rechenfaeden& faeden, const Rechenfaeden::Meldung& meldung = {});

    // Keeps the last `anzahl` trials throw by throw from the next portion on
    // (none unless asked, which keeps a copy of the series cheap).
    void behalteLetzteVersuche(std::size_t anzahl);

    Versuchsart art() const { return art_; }
    int wuerfe() const { return wuerfe_; }
    std::uint32_t start() const { return start_; }
    double theorie() const { return theorie_; }
    Verlaufspunkt stand() const { return stand_; }
    // The grid counts passed and, last, the latest count if it lies between them.
    const std::vector<Verlaufspunkt>& punkte() const { return punkte_; }
    // The last trials kept, the newest last.
    const std::vector<Einzelversuch>& letzteVersuche() const { return letzteVersuche_; }
    // The generator's state now: the next trial may be looked at from a copy
    // without running it.
    std::uint32_t zustand() const { return zustand_; }

private:
    void kuerzeLetzteVersuche();

    Versuchsart art_;
    int wuerfe_;
    std::uint32_t start_;
    double theorie_;
    double dekadenJeSchritt_;
    std::uint32_t zustand_;
    Verlaufspunkt stand_;
    int naechsteStelle_ = 0;
    std::int64_t naechsteZahl_ = 1;
    bool zwischenstand_ = false;  // the last point lies between two grid counts
    std::vector<Verlaufspunkt> punkte_;
    std::size_t behalten_ = 0;
    std::vector<Einzelversuch> letzteVersuche_;
};

// The series as a table a German spreadsheet reads as numbers (CsvZahl,
// csvTrenner in zahlen.h), the series' kind last. The header:
std::string CsvKopf();
// One line (with its "\n") for a point of series number `reihe` (from 1).
std::string CsvZeile(int reihe, const Anteilsverlauf& verlauf, const Verlaufspunkt& punkt);
// The same for a point of the class's own throws of a kind and number of
// throws (Klassenbogen::verlauf): named "Klasse", without a start value.
std::string CsvZeileDerKlasse(Versuchsart art, int wuerfe, const Verlaufspunkt& punkt);

}  // namespace wuerfel
