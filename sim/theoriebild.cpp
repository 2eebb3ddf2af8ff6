// SPDX-License-Identifier: MIT

#include "theoriebild.h"

#include "katalog.h"
#include "theorie.h"
#include "worte.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace wuerfel {

namespace {

constexpr int wenigstensBisWuerfe = 50;
// With the sum rule the axis goes on past certainty, far enough to see it.
constexpr double summenHoehe = 140;
// The proportional rule: 36 pairs for 6 faces.
constexpr int verhaeltnis = 36 / 6;
// The narrow window: throws either side of the pair's crossing, shares in percent.
constexpr int engeWuerfe = 6;
constexpr double engVon = 40;
constexpr double engBis = 60;

// The outcomes of a throw: 6 faces, or 36 pairs of them.
int Ausgaenge(Versuchsart art)
{
    return art == Versuchsart::EinWuerfel ? 6 : 36;
}

// The curve from `von` to `bis` throws, its crossing from `unten` up to `oben` percent (100 at most).
Theoriekurve kurveVon(Versuchsart art, int von, int bis, double unten, double oben, const Zeichenraum& raum,
                      Farbe farbe, std::string name)
{
    const double breite = 1.5 * raum.linie;
    const int guenstig = KleinsteGuenstigeWuerfezahl(art);
    const auto unter = static_cast<double>(guenstig - 1);
    const auto ueber = static_cast<double>(guenstig);
    const bool einWuerfel = art == Versuchsart::EinWuerfel;
    Theoriekurve kurve;
    kurve.schnitt = {{},
                     schnittfarbe,
                     schnittdeckkraft,
                     {schnittfarbe, 0, Strichart::keine},
                     {{unter, std::min(oben, 100.0)}, {ueber, std::min(oben, 100.0)}},
                     {{unter, unten}, {ueber, unten}}};
    kurve.kurve = {std::move(name), {farbe, breite}, {}, 5};
    for (int wuerfe = std::max(1, von); wuerfe <= bis; ++wuerfe) {
        kurve.kurve.punkte.push_back({static_cast<double>(wuerfe), 100 * Trefferwahrscheinlichkeit(art, wuerfe)});
    }
    // Named in the legend at every size: the two throws the bet is about.
    kurve.nachbarn = {ausgefuellt(Wortlaut("%1 und %2 Würfe"), {Zahltext(guenstig - 1), Zahltext(guenstig)}),
                      {schnittfarbe, breite},
                      {{unter, 100 * Trefferwahrscheinlichkeit(art, guenstig - 1)},
                       {ueber, 100 * Trefferwahrscheinlichkeit(art, guenstig)}},
                      2 * raum.marke,
                      Markenform::Raute};
    // The line ends where it leaves the chart, at its right edge or its top.
    const double ende = std::min(static_cast<double>(bis), oben / 100 * Ausgaenge(art));
    kurve.summe = {einWuerfel ? Wortlaut("Summenregel K · 1/6") : Wortlaut("Summenregel K · 1/36"),
                   {farbe, raum.linie, Strichart::gestrichelt},
                   {{0, 0}, {ende, 100 * ende / Ausgaenge(art)}}};
    return kurve;
}

}  // namespace

int KritischeZahl(Versuchsart art)
{
    return KleinsteGuenstigeWuerfezahl(art);
}

int VerhaeltnisregelWuerfe()
{
    return verhaeltnis * KritischeZahl(Versuchsart::EinWuerfel);
}

double VersprocheneChance(double wuerfe)
{
    return 1.0 - std::pow(5.0 / 6.0, wuerfe / verhaeltnis);
}

double Summenregel(Versuchsart art, int wuerfe)
{
    return static_cast<double>(wuerfe) / Ausgaenge(art);
}

int SummenregelUeberSicher(Versuchsart art)
{
    return Ausgaenge(art) + 1;
}

bool LiegtUmFuenfzig(const std::vector<Theoriereihe>& reihen)
{
    const int guenstig = KleinsteGuenstigeWuerfezahl();
    bool eine = false;
    for (const Theoriereihe& reihe : reihen) {
        if (!reihe.beobachtung) continue;
        const Beobachtung& b = *reihe.beobachtung;
        if (std::abs(b.wuerfe - guenstig) > engeWuerfe || 100 * b.balken.unten < engVon ||
            100 * b.balken.oben > engBis) {
            return false;
        }
        eine = true;
    }
    return eine;
}

Theoriebild TheoriebildAus(const std::vector<Theoriereihe>& reihen, const Theoriewahl& wahl, const Zeichenraum& raum)
{
    int bis = wenigstensBisWuerfe;
    for (const Theoriereihe& reihe : reihen) {
        bis = std::max(bis, reihe.wuerfe);
    }
    // A series beyond 50 throws widens the axis to the next ten.
    bis = (bis + 9) / 10 * 10;
    const double breite = 1.5 * raum.linie;
    const bool summe = wahl.theorie && wahl.summenregel;
    int von = 0;
    double yVon = 0;
    double oben = summe ? summenHoehe : 100;
    if (wahl.eng) {
        const int guenstig = KleinsteGuenstigeWuerfezahl();
        von = guenstig - engeWuerfe;
        bis = guenstig + engeWuerfe;
        yVon = engVon;
        oben = engBis;
    }

    Theoriebild bild;
    // The narrow window's dozen throws take half as many labels as the whole axis.
    bild.x = Teilung(Wortlaut("Würfe je Versuch (K)"), von, bis, {}, 1,
                     wahl.eng ? std::max(1, raum.xTeile / 2) : raum.xTeile);
    // Without a title: the formula above the chart says what it shows.
    bild.y = Teilung({}, yVon, oben, Prozentzeichen(), 0, raum.yTeile);
    if (wahl.theorie) {
        bild.fuenfzig = {{},
                         {schwarz, breite, Strichart::gestrichelt},
                         {{static_cast<double>(von), 50}, {static_cast<double>(bis), 50}}};
    }
    const auto kurve = [&](bool gewaehlt, Versuchsart art, Farbe farbe, std::string name) {
        Theoriekurve gezeichnet = kurveVon(art, von, bis, yVon, oben, raum, farbe, std::move(name));
        // A curve not asked for keeps its pens and names, but has nothing to draw nor to name.
        if (!wahl.theorie || !gewaehlt) {
            gezeichnet.schnitt.oben.clear();
            gezeichnet.schnitt.unten.clear();
            gezeichnet.kurve = {{}, gezeichnet.kurve.stift, {}, gezeichnet.kurve.marke};
            gezeichnet.nachbarn = {{}, gezeichnet.nachbarn.stift, {}, gezeichnet.nachbarn.marke};
        }
        if (!summe || !gewaehlt) gezeichnet.summe = {{}, gezeichnet.summe.stift, {}};
        return gezeichnet;
    };
    // Beside one die's curve the pair's says whose it is.
    static_cast<Theoriekurve&>(bild) = kurve(wahl.paar, Versuchsart::Wuerfelpaar, theoriekurvenfarbe,
                                             wahl.einWuerfel ? Wortlaut("Theorie Würfelpaar") : Wortlaut("Theorie"));
    bild.einWuerfel =
        kurve(wahl.einWuerfel, Versuchsart::EinWuerfel, einWuerfelkurvenfarbe, Wortlaut("Theorie ein Würfel"));

    bild.verhaeltnis = {{}, {regelfarbe, raum.linie, Strichart::gepunktet}, {}, 5};
    bild.luecke = {{}, {regelfarbe, breite}, {}};
    if (wahl.theorie && wahl.verhaeltnisregel) {
        bild.verhaeltnis.name = Wortlaut("Verhältnisregel");
        for (int wuerfe = verhaeltnis; wuerfe <= bis; wuerfe += verhaeltnis) {
            bild.verhaeltnis.punkte.push_back({static_cast<double>(wuerfe), 100 * VersprocheneChance(wuerfe)});
        }
        const int kritisch = VerhaeltnisregelWuerfe();
        bild.luecke.punkte = {{static_cast<double>(kritisch), 100 * VersprocheneChance(kritisch)},
                              {static_cast<double>(kritisch), 100 * Trefferwahrscheinlichkeit(kritisch)}};
    }

    for (const Theoriereihe& reihe : reihen) {
        const Farbe farbe = (reihe.klasse ? Klassenfarbe : Reihenfarbe)(reihe.nummer);
        // The class's kinds by name too: "Klasse: 1 Würfel, 4 Würfe, Anteil …".
        const std::string name = reihe.klasse ? Wortlaut("Klasse: ") + Wuerfeanzahl(reihe.art, reihe.wuerfe) + ", "
                                              : Reihenanfang(reihe.nummer);
        // The class's marks a shape none of the series has, one for each kind.
        const Markenform klassenform =
            reihe.art == Versuchsart::EinWuerfel ? Markenform::Sechseck : Markenform::Fuenfeck;
        Theoriebild::Reihe linien{
            {{}, {farbe, breite}, {}},
            {name, {farbe, 1}, {}, raum.marke, reihe.klasse ? klassenform : Reihenmarke(reihe.nummer)}};
        if (const auto& beobachtung = reihe.beobachtung) {
            const double k = beobachtung->wuerfe;
            const double unten = 100 * beobachtung->balken.unten;
            const double hoch = 100 * beobachtung->balken.oben;
            if (beobachtung->periodeVerbraucht) {
                linien.gefuellt = false;
            } else if (wahl.theorie) {
                linien.balken.punkte = {{k - 0.4, unten}, {k + 0.4, unten}, {k, unten},
                                        {k, hoch},        {k - 0.4, hoch},  {k + 0.4, hoch}};
            }
            linien.punkt.punkte = {{k, 100 * beobachtung->anteil}};
            linien.punkt.name += ausgefuellt(Wortlaut("Anteil %1"), {Prozent(beobachtung->anteil)});
        } else {
            linien.punkt.name += Wortlaut("noch kein Versuch");
        }
        bild.reihen.push_back(std::move(linien));
    }
    return bild;
}

}  // namespace wuerfel
