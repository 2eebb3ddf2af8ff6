// SPDX-License-Identifier: MIT

#include "anteilsverlauf.h"

#include "texte.h"
#include "theorie.h"
#include "zufall.h"

#include <algorithm>
#include <cmath>

namespace wuerfel {

std::int64_t Rasterstelle(int i, double dekadenJeSchritt)
{
    return std::llround(std::pow(10.0, i * dekadenJeSchritt));
}

std::vector<std::int64_t> LogarithmischeStellen(std::int64_t bis, int stellen)
{
    std::vector<std::int64_t> zahlen;
    const double schritt = stellen > 1 ? std::log10(static_cast<double>(bis)) / (stellen - 1) : 0.0;
    for (int i = 0; i < stellen && (zahlen.empty() || zahlen.back() < bis); ++i) {
        const std::int64_t vorige = zahlen.empty() ? 0 : zahlen.back();
        zahlen.push_back(i == stellen - 1 ? bis : std::clamp(Rasterstelle(i, schritt), vorige + 1, bis));
    }
    return zahlen;
}

double Standardfehler(double p, std::int64_t anzahl)
{
    return std::sqrt(p * (1.0 - p) / static_cast<double>(anzahl));
}

Band ZweiSigmaBand(double p, std::int64_t anzahl)
{
    const double fehler = 2.0 * Standardfehler(p, anzahl);
    return {std::max(0.0, p - fehler), std::min(1.0, p + fehler)};
}

Anteilsverlauf::Anteilsverlauf(int wuerfe, std::uint32_t start, int stellenJeDekade)
    : wuerfe_(wuerfe),
      start_(start),
      theorie_(Trefferwahrscheinlichkeit(wuerfe)),
      dekadenJeSchritt_(1.0 / stellenJeDekade),
      zustand_(start)
{
}

std::int64_t Anteilsverlauf::rechne(std::int64_t hoechstens, Rechenfaeden& faeden, const Rechenfaeden::Meldung& meldung)
{
    const std::int64_t anzahl = std::min(hoechstens, naechsteZahl_ - stand_.versuche);
    if (anzahl <= 0) return 0;
    Zufallsquelle quelle{zustand_};
    stand_.treffer += faeden.versuchsreihe(anzahl, quelle, wuerfe_, meldung);
    stand_.versuche += anzahl;
    zustand_ = quelle.zustand;

    // The latest count replaces the one before it unless that one was on the grid.
    if (zwischenstand_) punkte_.pop_back();
    punkte_.push_back(stand_);
    zwischenstand_ = stand_.versuche != naechsteZahl_;
    if (!zwischenstand_) {
        while (Rasterstelle(naechsteStelle_, dekadenJeSchritt_) <= stand_.versuche) ++naechsteStelle_;
        naechsteZahl_ = Rasterstelle(naechsteStelle_, dekadenJeSchritt_);
    }
    return anzahl;
}

std::string CsvKopf()
{
    return "Reihe;Würfe;Startzustand;Versuche;Treffer;Anteil in %;Theorie in %;2σ-Bereich von %;2σ-Bereich bis %;"
           "Abweichung in σ\n";
}

std::string CsvZeile(int reihe, const Anteilsverlauf& verlauf, const Verlaufspunkt& punkt)
{
    const double p = verlauf.theorie();
    const Band band = ZweiSigmaBand(p, punkt.versuche);
    const auto prozent = [](double anteil) { return Dezimaltext(100.0 * anteil, 4, ","); };
    const double anteil = static_cast<double>(punkt.treffer) / static_cast<double>(punkt.versuche);
    return std::to_string(reihe) + ';' + std::to_string(verlauf.wuerfe()) + ';' + std::to_string(verlauf.start()) +
           ';' + Zahltext(punkt.versuche) + ';' + Zahltext(punkt.treffer) + ';' + prozent(anteil) + ';' + prozent(p) +
           ';' + prozent(band.unten) + ';' + prozent(band.oben) + ';' +
           Dezimaltext(Abweichung(punkt.treffer, punkt.versuche, p), 2, ",") + '\n';
}

}  // namespace wuerfel
