// SPDX-License-Identifier: MIT

#include "laeufe.h"

#include "theorie.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <cmath>
#include <cstddef>

namespace wuerfel {

// Collects runs as a histogram of hits and works out the shares' mean, spread and number inside
// the 2σ range from those counters alone. Each call of rechne resumes at the generator state the
// last one stored, so the runs may be split over several calls.
Laeufe::Laeufe(std::int64_t versucheJeLauf, int wuerfe, std::uint32_t start)
    : Laeufe(Versuchsart::Wuerfelpaar, versucheJeLauf, wuerfe, start)
{
}

// A run ends with 0 to versucheJeLauf hits, so 10 trials need 11 counters.
Laeufe::Laeufe(Versuchsart art, std::int64_t versucheJeLauf, int wuerfe, std::uint32_t start)
    : art_(art),
      versucheJeLauf_(versucheJeLauf),
      wuerfe_(wuerfe),
      start_(start),
      zustand_(start),
      theorie_(Trefferwahrscheinlichkeit(art, wuerfe)),
      verteilung_(static_cast<std::size_t>(versucheJeLauf + 1), 0)
{
}

std::int64_t Laeufe::rechne(std::int64_t laeufe, unsigned faeden)
{
    if (laeufe <= 0) return 0;
    // The draws advance a local copy; state and run count are updated only once zaehleLaeufe has
    // returned, so an exception leaves both as they were.
    Zufallsquelle quelle{zustand_};
    zaehleLaeufe(art_, laeufe, versucheJeLauf_, quelle, wuerfe_, faeden, verteilung_);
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
    // Two runs of 10 trials with 4 and 6 hits: the mean is 0.5, each share lies 0.1 away, and the
    // root of 0.02 / 2 is 0.1.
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
