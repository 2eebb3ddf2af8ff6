// SPDX-License-Identifier: MIT

#include "laeufebild.h"

#include "katalog.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wuerfel {

namespace {

// The narrowest width of 1, 2, 5, 10, 20, 50, … hits that covers `von` to
// `bis` in at most `hoechstens` classes starting at a multiple of it.
std::int64_t Klassenbreite(std::int64_t von, std::int64_t bis, int hoechstens)
{
    // Ends for `hoechstens` of at least 1, since a width above `bis` leaves a single class.
    for (std::int64_t zehner = 1;; zehner *= 10) {
        for (const std::int64_t faktor : {1, 2, 5}) {
            const std::int64_t breite = faktor * zehner;
            // Counts the multiples touched, partly filled classes included. For 3 to 130 in at
            // most 60 classes, width 1 gives 128, width 2 gives 65 and width 5 gives 27, so 5 is
            // taken.
            if (bis / breite - von / breite + 1 <= hoechstens) return breite;
        }
    }
}

// Where the share's axis starts at 0 %, the origin keeps that label alone: the
// count's "0" beside it would touch it.
void nurEineNullImUrsprung(Laeufezeichnung& zeichnung)
{
    std::vector<Achsenmarke>& anzahlen = zeichnung.y.marken;
    if (zeichnung.x.marken.empty() || zeichnung.x.marken.front().wert != 0) return;
    if (!anzahlen.empty() && anzahlen.front().wert == 0) anzahlen.erase(anzahlen.begin());
}

}  // namespace

// `binomial` is indexed by hits just like the runs' counters, so it needs an entry for each count
// from 0 to the trials of a run.
Laeufebild LaeufebildAus(const Laeufe& laeufe, const std::vector<double>& binomial, std::int64_t geplant,
                         int hoechstensKlassen)
{
    Laeufebild bild;
    bild.versucheJeLauf = laeufe.versucheJeLauf();
    bild.wuerfe = laeufe.wuerfe();
    bild.start = laeufe.start();
    bild.geplant = geplant;
    bild.laeufe = laeufe.laeufe();
    bild.theorie = laeufe.theorie();
    bild.bereich = laeufe.zweiSigmaBereich();
    bild.imBereich = laeufe.imZweiSigmaBereich();
    bild.mittelwert = laeufe.mittelwert();
    bild.streuung = laeufe.streuung();
    bild.art = laeufe.art();

    const std::int64_t n = bild.versucheJeLauf;
    const double mitte = static_cast<double>(n) * bild.theorie;
    // The standard deviation is the root of n·p·(1 − p). With n = 100 and p = 0.5 it is 5, so the
    // half width is 22.5 and the range, rounded outwards, 27 to 73.
    const double breite = 4.5 * std::sqrt(mitte * (1.0 - bild.theorie));
    std::int64_t von = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(mitte - breite)));
    std::int64_t bis = std::min(n, static_cast<std::int64_t>(std::ceil(mitte + breite)));
    const std::vector<std::int64_t>& verteilung = laeufe.verteilung();
    const auto erster = std::find_if(verteilung.begin(), verteilung.end(), [](std::int64_t zahl) { return zahl > 0; });
    // A run far out in the tails would otherwise fall outside the classes and be missing from the
    // histogram. Before the first run the binomial range stands alone.
    if (erster != verteilung.end()) {
        const auto letzter =
            std::find_if(verteilung.rbegin(), verteilung.rend(), [](std::int64_t zahl) { return zahl > 0; });
        von = std::min<std::int64_t>(von, erster - verteilung.begin());
        // Turns the reverse iterator into an index: with 11 counters and the last filled one at 7,
        // rend − letzter is 8, less 1 gives 7.
        bis = std::max<std::int64_t>(bis, verteilung.rend() - letzter - 1);
    }

    const std::int64_t klassenbreite = Klassenbreite(von, bis, hoechstensKlassen);
    // The integer division rounds down to a multiple of the width: 27 with width 5 starts at 25.
    // The first class may thus begin below `von`, and it counts those hits too.
    for (std::int64_t anfang = von / klassenbreite * klassenbreite; anfang <= bis; anfang += klassenbreite) {
        // The last class is cut at n, so that the loop below stays inside both vectors: with n =
        // 100 and width 5, the class from 100 ends at 100, not 104.
        Laeufeklasse klasse{anfang, std::min(n, anfang + klassenbreite - 1), 0, 0.0};
        double anteil = 0.0;
        for (auto treffer = static_cast<std::size_t>(klasse.von); treffer <= static_cast<std::size_t>(klasse.bis);
             ++treffer) {
            klasse.laeufe += verteilung[treffer];
            anteil += binomial[treffer];
        }
        // Scaled to the runs planned, not those made, so the expected heights show where the bars
        // should end up while they are still growing.
        klasse.erwartet = anteil * static_cast<double>(geplant);
        bild.klassen.push_back(klasse);
    }
    return bild;
}

Laeufezeichnung LaeufezeichnungAus(const Laeufebild& bild, const Zeichenraum& raum,
                                   const std::vector<std::int64_t>& gruppentreffer, bool theorie)
{
    const std::string xTitel = Wortlaut("Anteil der Treffer im Lauf");
    const std::string yTitel = Wortlaut("Läufe");
    const double breite = raum.linie;
    Laeufezeichnung zeichnung;
    zeichnung.bereich = {
        Wortlaut("2σ-Bereich"), bereichsfarbe, bereichsdeckkraft, {bereichsfarbe, 0, Strichart::keine}, {}, {}};
    zeichnung.balken = {yTitel, balkenfarbe, 1, {balkenrand, breite / 2}, {}, {}};
    zeichnung.theorie = {Wortlaut("Theorie"), {schwarz, breite, Strichart::gestrichelt}, {}};
    zeichnung.binomial = {Wortlaut("Binomialverteilung"), {binomialfarbe, breite}, {}, 2.5 * breite};
    // Emptied names go with empty points: without `theorie` no binomial marks are added, and the
    // function returns before the range and the theory line are filled.
    if (!theorie) {
        for (std::string* name : {&zeichnung.bereich.name, &zeichnung.theorie.name, &zeichnung.binomial.name}) {
            name->clear();
        }
    }
    // A default Laeufebild has no classes and 0 trials a run; it gets bare axes here, before
    // anything is divided by the trials.
    if (bild.klassen.empty()) {
        zeichnung.x = Teilung(xTitel, 0, 100, Prozentzeichen(), 0, raum.xTeile);
        zeichnung.y = Teilung(yTitel, 0, 10, {}, 1, raum.yTeile);
        nurEineNullImUrsprung(zeichnung);
        return zeichnung;
    }
    const auto n = static_cast<double>(bild.versucheJeLauf);
    // The half counts added at the edges reach past 0 and n, so the result is held within 0 to 100
    // %.
    const auto prozent = [n](double treffer) { return std::clamp(100.0 * treffer / n, 0.0, 100.0); };
    // Starting at 1 keeps the y-axis from collapsing while every bar is still empty.
    double hoechste = 1;
    for (const Laeufeklasse& klasse : bild.klassen) {
        // Each hit count takes the space from half a hit below to half a hit above, so
        // neighbouring bars share an edge: in runs of 10 trials, 4 hits span 35 to 45 % and 5 hits
        // begin at 45 %.
        const double links = prozent(static_cast<double>(klasse.von) - 0.5);
        const double rechts = prozent(static_cast<double>(klasse.bis) + 0.5);
        const auto laeufe = static_cast<double>(klasse.laeufe);
        zeichnung.balken.oben.insert(zeichnung.balken.oben.end(),
                                     {{links, 0}, {links, laeufe}, {rechts, laeufe}, {rechts, 0}});
        // The lower outline repeats the x values of the upper one point for point, all at height
        // 0.
        zeichnung.balken.unten.insert(zeichnung.balken.unten.end(), {{links, 0}, {links, 0}, {rechts, 0}, {rechts, 0}});
        if (theorie) zeichnung.binomial.punkte.push_back({(links + rechts) / 2, klasse.erwartet});
        // The expected count is included so that a mark above its bar still fits under the top of
        // the axis.
        hoechste = std::max({hoechste, laeufe, theorie ? klasse.erwartet : 0.0});
    }
    const double schritt = Teilungsschritt(1.08 * hoechste, 1, raum.yTeile);
    // Half a step above the last label: a label stands centred on its tick, and at the plot's top
    // edge it would reach into the title's last line.
    const double oben = (std::ceil(1.08 * hoechste / schritt) + 0.5) * schritt;
    zeichnung.y = Teilung(yTitel, 0, oben, {}, 1, raum.yTeile);
    // The outline has four points for each class and there is at least one class here, so front
    // and back are the outer edges of the first and last bar.
    zeichnung.x = Teilung(xTitel, zeichnung.balken.oben.front().x, zeichnung.balken.oben.back().x, Prozentzeichen(), 0,
                          raum.xTeile);
    // Few parts over most of the range (short runs, large letters) may leave a single label
    // ("50 %"): then the whole range, labelled at its ends too.
    if (zeichnung.x.marken.size() < 3) zeichnung.x = Teilung(xTitel, 0, 100, Prozentzeichen(), 0, raum.xTeile);
    // Only now is the x-axis settled: the fallback to the whole range may have brought in a label
    // at 0.
    nurEineNullImUrsprung(zeichnung);
    if (!theorie) return zeichnung;
    // The range and the theory are shares from 0 to 1, while the axis counts in percent.
    const double unten = 100 * bild.bereich.unten;
    const double ende = 100 * bild.bereich.oben;
    zeichnung.bereich.oben = {{unten, oben}, {ende, oben}};
    zeichnung.bereich.unten = {{unten, 0}, {ende, 0}};
    zeichnung.theorie.punkte = {{100 * bild.theorie, 0}, {100 * bild.theorie, oben}};
    // The class's pentagon, apart from the binomial's round points without colour too.
    zeichnung.gruppen = {gruppentreffer.empty() ? std::string() : Wortlaut("Gruppen der Klasse"),
                         {Klassenfarbe(0), breite},
                         {},
                         6 * breite,
                         Markenform::Fuenfeck};
    for (const std::int64_t treffer : gruppentreffer) {
        const auto klasse = std::find_if(bild.klassen.begin(), bild.klassen.end(),
                                         [&](const Laeufeklasse& k) { return k.von <= treffer && treffer <= k.bis; });
        // A group whose hits lie outside the classes gets its mark on the x-axis, at height 0.
        const double hoehe = klasse == bild.klassen.end() ? 0 : static_cast<double>(klasse->laeufe);
        zeichnung.gruppen.punkte.push_back({prozent(static_cast<double>(treffer)), hoehe});
    }
    return zeichnung;
}

std::string LaeufeCsv(const Laeufebild& bild)
{
    std::string text =
        Wortlaut("Treffer von;Treffer bis;Anteil von in %;Anteil bis in %;Läufe;erwartet (Binomialverteilung)") + '\n';
    // The whole hit counts are converted here, without the half hit the drawing adds: a class of
    // 25 to 29 hits in 100 trials reads 25 and 29 %.
    const auto prozent = [&](std::int64_t treffer) {
        return CsvZahl(100.0 * static_cast<double>(treffer) / static_cast<double>(bild.versucheJeLauf), 4);
    };
    for (const Laeufeklasse& klasse : bild.klassen) {
        for (const std::string& feld : {Zahltext(klasse.von), Zahltext(klasse.bis), prozent(klasse.von),
                                        prozent(klasse.bis), Zahltext(klasse.laeufe)}) {
            text += feld + CsvTrenner();
        }
        text += CsvZahl(klasse.erwartet, 4) + '\n';
    }
    return text;
}

}  // namespace wuerfel
