// SPDX-License-Identifier: MIT

#include "laeufe.h"

#include "theorie.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <thread>

namespace wuerfel {

namespace {

// Runs this long are each cut into chunks on the threads (VersuchsstapelInAbschnitten);
// measured, that costs less from about 30,000 trials a run on. Shorter runs go
// side by side, a share of them a thread, each run a sequential batch, which
// costs two to three times as much a trial as the chunks with their runs in
// the lanes of AVX2.
constexpr std::int64_t langerLauf = 50000;

// Counts `laeufe` runs one after the other from `quelle` into `verteilung`.
void zaehleNacheinander(std::int64_t laeufe, std::int64_t versucheJeLauf, int wuerfe, Zufallsquelle& quelle,
                        std::vector<std::int64_t>& verteilung)
{
    for (std::int64_t i = 0; i < laeufe; ++i) {
        ++verteilung[static_cast<std::size_t>(Versuchsstapel(versucheJeLauf, quelle, wuerfe))];
    }
}

}  // namespace

Laeufe::Laeufe(std::int64_t versucheJeLauf, int wuerfe, std::uint32_t start)
    : versucheJeLauf_(versucheJeLauf),
      wuerfe_(wuerfe),
      start_(start),
      zustand_(start),
      theorie_(Trefferwahrscheinlichkeit(wuerfe)),
      verteilung_(static_cast<std::size_t>(versucheJeLauf + 1), 0)
{
}

std::int64_t Laeufe::rechne(std::int64_t laeufe, unsigned faeden)
{
    if (laeufe <= 0) return 0;
    Zufallsquelle quelle{zustand_};
    const auto anteile = static_cast<std::int64_t>(std::max(faeden, 1u));
    if (faeden > 1 && versucheJeLauf_ >= langerLauf) {
        // Each run counts as soon as it is done: a thread that fails to start
        // leaves the runs before it counted.
        for (std::int64_t i = 0; i < laeufe; ++i) {
            ++verteilung_[static_cast<std::size_t>(
                VersuchsstapelInAbschnitten(versucheJeLauf_, quelle, wuerfe_, faeden))];
            zustand_ = quelle.zustand;
            ++laeufe_;
        }
        return laeufe;
    }
    if (faeden <= 1 || laeufe < anteile) {
        zaehleNacheinander(laeufe, versucheJeLauf_, wuerfe_, quelle, verteilung_);
    } else {
        // Each thread takes a share of the runs. Where each share begins is
        // found first, by the batch on all threads over the shares before it;
        // then the shares are counted side by side, each into a histogram of
        // its own, joined once all are done.
        std::vector<std::uint32_t> anfaenge;
        std::vector<std::int64_t> laeufeJeAnteil;
        for (std::int64_t a = 0; a < anteile; ++a) {
            laeufeJeAnteil.push_back(laeufe * (a + 1) / anteile - laeufe * a / anteile);
            anfaenge.push_back(quelle.zustand);
            if (a + 1 < anteile) {
                VersuchsstapelInAbschnitten(laeufeJeAnteil.back() * versucheJeLauf_, quelle, wuerfe_, faeden);
            }
        }
        std::vector<std::vector<std::int64_t>> teile(static_cast<std::size_t>(anteile),
                                                     std::vector<std::int64_t>(verteilung_.size(), 0));
        {
            const auto zaehleAnteil = [&](std::size_t a, Zufallsquelle& eigene) {
                zaehleNacheinander(laeufeJeAnteil[a], versucheJeLauf_, wuerfe_, eigene, teile[a]);
            };
            std::vector<std::jthread> arbeiter;
            for (std::size_t a = 0; a + 1 < anfaenge.size(); ++a) {
                arbeiter.emplace_back([&, a] {
                    Zufallsquelle eigene{anfaenge[a]};
                    zaehleAnteil(a, eigene);
                });
            }
            // The last share on the calling thread, from where the shares before it end.
            zaehleAnteil(anfaenge.size() - 1, quelle);
        }
        for (const std::vector<std::int64_t>& teil : teile) {
            std::transform(teil.begin(), teil.end(), verteilung_.begin(), verteilung_.begin(), std::plus<>{});
        }
    }
    zustand_ = quelle.zustand;
    laeufe_ += laeufe;
    return laeufe;
}

double Laeufe::mittelwert() const
{
    if (laeufe_ == 0) return 0.0;
    double summe = 0.0;
    for (std::size_t treffer = 0; treffer < verteilung_.size(); ++treffer) {
        summe += static_cast<double>(treffer) * static_cast<double>(verteilung_[treffer]);
    }
    return summe / static_cast<double>(laeufe_) / static_cast<double>(versucheJeLauf_);
}

double Laeufe::streuung() const
{
    if (laeufe_ == 0) return 0.0;
    const double mittel = mittelwert();
    double summe = 0.0;
    for (std::size_t treffer = 0; treffer < verteilung_.size(); ++treffer) {
        const double abstand = static_cast<double>(treffer) / static_cast<double>(versucheJeLauf_) - mittel;
        summe += abstand * abstand * static_cast<double>(verteilung_[treffer]);
    }
    return std::sqrt(summe / static_cast<double>(laeufe_));
}

std::int64_t Laeufe::imZweiSigmaBereich() const
{
    const Band band = zweiSigmaBereich();
    std::int64_t laeufe = 0;
    for (std::size_t treffer = 0; treffer < verteilung_.size(); ++treffer) {
        const double anteil = static_cast<double>(treffer) / static_cast<double>(versucheJeLauf_);
        if (anteil >= band.unten && anteil <= band.oben) laeufe += verteilung_[treffer];
    }
    return laeufe;
}

}  // namespace wuerfel
