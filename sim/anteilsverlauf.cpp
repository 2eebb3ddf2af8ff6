// SPDX-License-Identifier: MIT

#include "anteilsverlauf.h"

#include "worte.h"

#include "katalog.h"
#include "theorie.h"
#include "zahlen.h"
#include "zufall.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wuerfel {

// Neighbouring places can round to the same count: at 50 a decade the step is 0.02, so places 0 to
// 8 all give 1 and place 9 (10^0.18 = 1.51) gives 2. Callers must skip such repeats.
std::int64_t Rasterstelle(int i, double dekadenJeSchritt)
{
    return std::llround(std::pow(10.0, i * dekadenJeSchritt));
}

std::vector<std::int64_t> LogarithmischeStellen(std::int64_t bis, int stellen)
{
    std::vector<std::int64_t> zahlen;
    // A single count has no neighbour to be spaced from; the 0.0 avoids a division by zero, and
    // that count is then `bis`.
    const double schritt = stellen > 1 ? std::log10(static_cast<double>(bis)) / (stellen - 1) : 0.0;
    for (int i = 0; i < stellen && (zahlen.empty() || zahlen.back() < bis); ++i) {
        const std::int64_t vorige = zahlen.empty() ? 0 : zahlen.back();
        // At least one above the previous count keeps the list strictly ascending, and the loop's
        // condition keeps that lower bound from passing `bis`. For `bis` 3 and 5 places the grid
        // gives 1, 1, 2, which becomes 1, 2, 3, and the loop ends there. The last place takes
        // `bis` itself, free of rounding in the power.
        zahlen.push_back(i == stellen - 1 ? bis : std::clamp(Rasterstelle(i, schritt), vorige + 1, bis));
    }
    return zahlen;
}

Band ZweiSigmaBandUm(double mitte, double p, std::int64_t anzahl)
{
    const double fehler = 2.0 * Standardfehler(p, anzahl);
    // Cut at 0 and 1, as a share cannot lie outside; near the ends the band is therefore not
    // symmetric.
    return {std::max(0.0, mitte - fehler), std::min(1.0, mitte + fehler)};
}

Band ZweiSigmaBand(double p, std::int64_t anzahl)
{
    return ZweiSigmaBandUm(p, p, anzahl);
}

Anteilsverlauf::Anteilsverlauf(int wuerfe, std::uint32_t start, int stellenJeDekade)
    : Anteilsverlauf(Versuchsart::Wuerfelpaar, wuerfe, start, stellenJeDekade)
{
}

Anteilsverlauf::Anteilsverlauf(Versuchsart art, int wuerfe, std::uint32_t start, int stellenJeDekade)
    : art_(art),
      wuerfe_(wuerfe),
      start_(start),
      theorie_(Trefferwahrscheinlichkeit(art, wuerfe)),
      dekadenJeSchritt_(1.0 / stellenJeDekade),
      zustand_(start)
{
}

std::int64_t Anteilsverlauf::rechne(std::int64_t hoechstens, Rechenfaeden& faeden, const Rechenfaeden::Meldung& meldung)
{
    // Between calls `naechsteZahl_` lies above the trials run, so a portion ends on the grid count
    // or before it, never past it. The very first portion is a single trial.
    const std::int64_t anzahl = std::min(hoechstens, naechsteZahl_ - stand_.versuche);
    if (anzahl <= 0) return 0;
    Zufallsquelle quelle{zustand_};
    // The single trials come at the portion's end: of 100 trials with 20 to keep, 80 go to the
    // batch and 20 are run one by one. The batch must come first, as both draw from the same
    // `quelle` in turn.
    const auto einzeln = std::min(anzahl, static_cast<std::int64_t>(behalten_));
    const std::int64_t imStapel = anzahl - einzeln;
    if (imStapel > 0) {  // the batch in chunks wants at least one trial
        stand_.treffer += faeden.versuchsstapel(art_, imStapel, quelle, wuerfe_, meldung);
        stand_.versuche += imStapel;
    }
    for (std::int64_t i = 0; i < einzeln; ++i) {
        Einzelversuch versuch = VersuchMitWuerfen(art_, quelle, wuerfe_);
        // Numbered over the whole series, from 1, which is why the batch has been added to
        // `versuche` before this loop.
        versuch.nummer = ++stand_.versuche;
        stand_.treffer += versuch.treffer ? 1 : 0;
        letzteVersuche_.push_back(std::move(versuch));
    }
    kuerzeLetzteVersuche();
    // The next portion goes on from here, so that the division into portions does not restart the
    // random numbers.
    zustand_ = quelle.zustand;

    // The latest count replaces the one before it unless that one was on the grid.
    if (zwischenstand_) punkte_.pop_back();
    punkte_.push_back(stand_);
    zwischenstand_ = stand_.versuche != naechsteZahl_;
    if (!zwischenstand_) {
        while (Rasterstelle(naechsteStelle_, dekadenJeSchritt_) <= stand_.versuche) ++naechsteStelle_;
        // The loop before it has passed the places that round to counts already reached, so this
        // count is larger than the trials run.
        naechsteZahl_ = Rasterstelle(naechsteStelle_, dekadenJeSchritt_);
    }
    return anzahl;
}

// A smaller number drops the oldest trials at once; a larger one cannot bring back trials already
// dropped or run in a batch.
void Anteilsverlauf::behalteLetzteVersuche(std::size_t anzahl)
{
    behalten_ = anzahl;
    kuerzeLetzteVersuche();
}

void Anteilsverlauf::kuerzeLetzteVersuche()
{
    if (letzteVersuche_.size() > behalten_) {
        letzteVersuche_.erase(letzteVersuche_.begin(), letzteVersuche_.end() - static_cast<std::ptrdiff_t>(behalten_));
    }
}

std::string CsvKopf()
{
    return Wortlaut("Reihe;Würfe;Startwert;Versuche;Treffer;Anteil in %;Theorie in %;2σ-Bereich unten in %;"
                    "2σ-Bereich oben in %;Abweichung in σ;Art") +
           '\n';
}

namespace {

std::string csvZeile(const std::string& reihe, Versuchsart art, int wuerfe, const std::string& start,
                     const Verlaufspunkt& punkt)
{
    const double p = Trefferwahrscheinlichkeit(art, wuerfe);
    const Band band = ZweiSigmaBand(p, punkt.versuche);
    const double anteil = static_cast<double>(punkt.treffer) / static_cast<double>(punkt.versuche);
    std::string zeile;
    // The order of the fields must match the columns in CsvKopf(): nine here, then the deviation
    // and the kind.
    for (const std::string& feld : {reihe, Zahltext(wuerfe), start, Zahltext(punkt.versuche), Zahltext(punkt.treffer),
                                    CsvProzent(anteil), CsvProzent(p), CsvProzent(band.unten), CsvProzent(band.oben)}) {
        zeile += feld + CsvTrenner();
    }
    return zeile + CsvZahl(Abweichung(punkt.treffer, punkt.versuche, p), 2) + CsvTrenner() + Versuchsartname(art) +
           '\n';
}

}  // namespace

std::string CsvZeile(int reihe, const Anteilsverlauf& verlauf, const Verlaufspunkt& punkt)
{
    return csvZeile(Zahltext(reihe), verlauf.art(), verlauf.wuerfe(), Zahltext(verlauf.start()), punkt);
}

std::string CsvZeileDerKlasse(Versuchsart art, int wuerfe, const Verlaufspunkt& punkt)
{
    // The empty start value still gets its separator, so the later columns stay under their
    // headings.
    return csvZeile(Wortlaut("Klasse"), art, wuerfe, {}, punkt);
}

}  // namespace wuerfel
