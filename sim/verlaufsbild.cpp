// SPDX-License-Identifier: MIT

#include "verlaufsbild.h"

#include "katalog.h"
#include "theorie.h"
#include "worte.h"

#include <algorithm>
#include <cmath>

namespace wuerfel {

namespace {

// The band is drawn through this many counts across the axis.
constexpr int bandstellen = 80;
// Runs that stop at this many trials or fewer are shown on a linear axis.
constexpr std::int64_t linearBis = 1000;
// The bands' fill: opaque enough to stand 1.5:1 against the white chart on a
// washed-out projector; each band's edge in its series' colour keeps
// overlapping bands apart.
constexpr double bandDeckkraft = 90 / 255.0;
constexpr double bandDeckkraftImVortrag = 110 / 255.0;
// The class's band lies over the lab's series, which stay as they are beneath it.
constexpr double klassenbandDeckkraft = 40 / 255.0;

// A step of 1, 2 or 5 times a power of ten that cuts 0 … `ende` into at most
// `hoechstens` parts.
std::int64_t runderSchritt(std::int64_t ende, int hoechstens)
{
    for (std::int64_t zehner = 1;; zehner *= 10) {
        for (const std::int64_t faktor : {1, 2, 5}) {
            if (ende <= faktor * zehner * hoechstens) return faktor * zehner;
        }
    }
}

Verlaufspunkt standVon(const Verlaufsreihe& reihe)
{
    return reihe.punkte.empty() ? Verlaufspunkt{} : reihe.punkte.back();
}

std::string namensanfang(const Verlaufsreihe& reihe)
{
    if (reihe.klasse) return Wortlaut("Klasse: ");
    return reihe.nummer ? Reihenanfang(*reihe.nummer) : std::string();
}

// The x-axis and the counts the bands are drawn through.
struct Versuchsachse {
    Achse achse;
    std::vector<std::int64_t> bandZahlen;
};

Versuchsachse linearDurch(std::int64_t hoechste, const Verlaufswahl& wahl)
{
    // From no trial to the run's end, or to a round count above the trials so far.
    const int teile = static_cast<int>(std::clamp(wahl.markenplatz, 2.0, 10.0));
    const std::int64_t bis = wahl.ziel > 0 ? wahl.ziel : hoechste;
    const std::int64_t schritt = runderSchritt(bis, teile);
    const std::int64_t ende = wahl.ziel > 0 ? wahl.ziel : (bis + schritt - 1) / schritt * schritt;
    Versuchsachse x{{Wortlaut("Versuche"), 0, static_cast<double>(ende), {}}, {}};
    for (std::int64_t wert = 0; wert <= ende; wert += schritt) {
        x.achse.marken.push_back({static_cast<double>(wert), Ganzzahl(wert)});
    }
    for (int i = 1; i <= bandstellen; ++i) {
        const std::int64_t zahl = std::max<std::int64_t>(1, ende * i / bandstellen);
        if (x.bandZahlen.empty() || zahl != x.bandZahlen.back()) x.bandZahlen.push_back(zahl);
    }
    return x;
}

Versuchsachse logarithmischDurch(std::int64_t hoechste, const Verlaufswahl& wahl)
{
    // To the decade the trials reach, labelled every few decades: as many as fit, and two to spare.
    const int dekaden = static_cast<int>(std::ceil(std::log10(static_cast<double>(hoechste)) - 1e-9));
    int schritt = 1;
    while (wahl.markenplatz > 0 && schritt < dekaden && dekaden / schritt + 2 > wahl.markenplatz) ++schritt;
    const int bis = std::max(1, dekaden);
    Versuchsachse x{{Wortlaut("Versuche (logarithmisch)"), 0, static_cast<double>(bis), {}},
                    LogarithmischeStellen(static_cast<std::int64_t>(std::llround(std::pow(10.0, bis))), bandstellen)};
    for (int dekade = 0; dekade <= bis; dekade += schritt) {
        x.achse.marken.push_back({static_cast<double>(dekade), Zehnerpotenz(dekade)});
    }
    return x;
}

Achse anteilsachse(const std::vector<double>& theorien, bool eng, int teile)
{
    double von = 0;
    double bis = 100;
    double schritt = 10;
    if (eng && !theorien.empty()) {
        // A few percent on either side of the theory values, and 50 % always in sight.
        von = std::floor(std::min(50.0, *std::min_element(theorien.begin(), theorien.end())) - 4);
        bis = std::ceil(std::max(50.0, *std::max_element(theorien.begin(), theorien.end())) + 4);
        schritt = bis - von > 20 ? 5 : 1;
    }
    // A label with too little room is cut: a coarser step where the plot is low.
    schritt = Teilungsschritt(bis - von, schritt, teile);
    von = std::max(0.0, std::floor(von / schritt) * schritt);
    bis = std::min(100.0, std::ceil(bis / schritt) * schritt);
    // The chart's title says what the axis shows.
    Achse y{{}, von, bis, {}};
    for (double wert = von; wert <= bis + 1e-9; wert += schritt)
        y.marken.push_back({wert, Kommazahl(wert, 0) + Prozentzeichen()});
    return y;
}

}  // namespace

int Reihenplatz(const std::vector<int>& nummern, std::size_t i)
{
    return i < nummern.size() ? nummern[i] : static_cast<int>(i);
}

std::vector<Verlaufsreihe> Verlaufsreihen(const std::vector<Anteilsverlauf>& reihen, const std::vector<int>& nummern)
{
    std::vector<Verlaufsreihe> gezeichnet;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        gezeichnet.push_back(
            {Reihenplatz(nummern, i), reihen[i].wuerfe(), reihen[i].start(), reihen[i].punkte(), reihen[i].art()});
    }
    return gezeichnet;
}

bool IstLinear(const Verlaufswahl& wahl)
{
    return wahl.linear.value_or(wahl.ziel > 0 && wahl.ziel <= linearBis);
}

Verlaufsbild VerlaufsbildAus(const std::vector<Verlaufsreihe>& reihen, const Verlaufswahl& wahl)
{
    const bool linear = IstLinear(wahl);
    std::int64_t hoechste = 10;
    std::vector<double> theorien;
    std::vector<double> mitten;  // what a narrowed y-axis lies around
    for (const Verlaufsreihe& reihe : reihen) {
        const Verlaufspunkt stand = standVon(reihe);
        hoechste = std::max(hoechste, stand.versuche);
        theorien.push_back(100 * Trefferwahrscheinlichkeit(reihe.art, reihe.wuerfe));
        if (wahl.theorie) mitten.push_back(theorien.back());
        // The class's few trials may lie far from the theory: its share stays in sight.
        if ((!wahl.theorie || reihe.klasse) && stand.versuche > 0) {
            mitten.push_back(100 * static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche));
        }
    }
    const auto xWert = [linear](std::int64_t versuche) {
        return linear ? static_cast<double>(versuche) : std::log10(static_cast<double>(versuche));
    };
    Versuchsachse x = linear ? linearDurch(hoechste, wahl) : logarithmischDurch(hoechste, wahl);

    Verlaufsbild bild;
    bild.titel = Wortlaut("Anteil der Treffer");
    bild.x = std::move(x.achse);
    bild.y = anteilsachse(mitten, wahl.eng, wahl.anteilsplatz);
    const double breite = wahl.linie;
    bild.fuenfzig = {{}, {schwarz, breite}, {{bild.x.von, 50}, {bild.x.bis, 50}}};
    bool erstesEnde = true;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        const Verlaufsreihe& reihe = reihen[i];
        const Farbe farbe = (reihe.klasse ? Klassenfarbe : Reihenfarbe)(reihe.nummer.value_or(0));
        // The class's few trials: its theory and band over its own entries, from
        // the first to the last, not over the lab's billions nor over its first
        // trial's band, which fills the whole height.
        const std::int64_t klassenversuche = std::max<std::int64_t>(1, standVon(reihe).versuche);
        const std::int64_t ersteKlassenversuche = reihe.punkte.empty() ? 1 : reihe.punkte.front().versuche;
        const double links = reihe.klasse ? xWert(ersteKlassenversuche) : bild.x.von;
        const double rechts = reihe.klasse ? xWert(klassenversuche) : bild.x.bis;
        const std::string name = namensanfang(reihe);
        const double p = theorien[i] / 100;
        Verlaufsbild::Reihe linien;

        linien.band = {name + Wortlaut("2σ-Bereich"),
                       farbe,
                       reihe.klasse   ? klassenbandDeckkraft
                       : wahl.vortrag ? bandDeckkraftImVortrag
                                      : bandDeckkraft,
                       {farbe, breite / 2, Strichart::gepunktet},
                       {},
                       {}};
        std::vector<std::int64_t> bandZahlen;
        if (reihe.klasse) bandZahlen.push_back(ersteKlassenversuche);
        for (const std::int64_t versuche : x.bandZahlen) {
            if (reihe.klasse && versuche <= ersteKlassenversuche) continue;
            if (reihe.klasse && versuche >= klassenversuche) break;
            bandZahlen.push_back(versuche);
        }
        if (reihe.klasse && klassenversuche > ersteKlassenversuche) bandZahlen.push_back(klassenversuche);
        for (const std::int64_t versuche : bandZahlen) {
            const Band band = ZweiSigmaBand(p, versuche);
            linien.band.oben.push_back({xWert(versuche), 100 * band.oben});
            linien.band.unten.push_back({xWert(versuche), 100 * band.unten});
        }
        linien.theorie = {name + ausgefuellt(Wortlaut("Theorie %1"), {Prozent(p)}),
                          {farbe, breite, Strichart::gestrichelt},
                          {{links, theorien[i]}, {rechts, theorien[i]}}};
        if (!wahl.theorie) {
            linien.band = {{}, farbe, linien.band.deckkraft, linien.band.rand, {}, {}};
            linien.theorie = {{}, linien.theorie.stift, {}};
        }
        // Each of the class's entries a mark: a single group's row is a point, not a line.
        linien.kurve = {name + Wuerfeanzahl(reihe.art, reihe.wuerfe, wahl.paarNennen),
                        {farbe, 1.5 * breite, Reihenstrich(reihe.nummer.value_or(0))},
                        {},
                        reihe.klasse ? 2 * breite : 0};
        for (const Verlaufspunkt& punkt : reihe.punkte) {
            linien.kurve.punkte.push_back({xWert(punkt.versuche), 100 * static_cast<double>(punkt.treffer) /
                                                                      static_cast<double>(punkt.versuche)});
        }

        // One entry in the legend says what the marks mean.
        const double ende = VersucheJePeriode(reihe.art, reihe.wuerfe);
        linien.periodenende.stift = {farbe, breite, Strichart::strichpunktiert};
        if (!reihe.klasse && static_cast<double>(standVon(reihe).versuche) >= ende) {
            const double stelle = xWert(static_cast<std::int64_t>(ende));
            linien.periodenende.punkte = {{stelle, bild.y.von}, {stelle, bild.y.bis}};
            if (erstesEnde) linien.periodenende.name = Wortlaut("ab hier wiederholt sich die Zufallsfolge");
            erstesEnde = false;
        }
        bild.reihen.push_back(std::move(linien));
    }
    return bild;
}

std::vector<std::string> Beschriftung(const std::vector<Verlaufsreihe>& reihen, const Zeitpunkt& zeitpunkt,
                                      bool theorie, bool paarNennen)
{
    std::vector<std::string> zeilen;
    for (const Verlaufsreihe& reihe : reihen) {
        const Verlaufspunkt stand = standVon(reihe);
        std::string zeile =
            namensanfang(reihe) + Wuerfeanzahl(reihe.art, reihe.wuerfe, paarNennen) + ", " +
            (reihe.klasse ? std::string() : ausgefuellt(Wortlaut("Startwert %1"), {Zahltext(reihe.start)}) + ", ") +
            Ganzzahl(stand.versuche) + ' ' + Wortlaut("Versuch", "Versuche", stand.versuche) + ", " +
            Ganzzahl(stand.treffer) + ' ' + Wortlaut("Treffer", "Treffer", stand.treffer);
        if (stand.versuche > 0) {
            zeile +=
                ", " + ausgefuellt(Wortlaut("Anteil %1"),
                                   {Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche))});
        }
        if (theorie) {
            zeile += ", " +
                     ausgefuellt(Wortlaut("Theorie %1"), {Prozent(Trefferwahrscheinlichkeit(reihe.art, reihe.wuerfe))});
        }
        zeilen.push_back(std::move(zeile));
    }
    zeilen.push_back(ausgefuellt(Wortlaut("Stand: %1"), {Datumstext(zeitpunkt)}));
    return zeilen;
}

}  // namespace wuerfel
