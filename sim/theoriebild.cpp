// SPDX-License-Identifier: MIT

#include "theoriebild.h"

#include "katalog.h"
#include "theorie.h"
#include "worte.h"
#include "zahlen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace wuerfel {

namespace {

constexpr int wenigstensBisWuerfe = 50;
// The narrow window: throws either side of the crossing, shares in percent.
constexpr int engeWuerfe = 6;
constexpr double engVon = 40;
constexpr double engBis = 60;

}  // namespace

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

Theoriebild TheoriebildAus(const std::vector<Theoriereihe>& reihen, const Zeichenraum& raum, bool eng)
{
    int bis = wenigstensBisWuerfe;
    for (const Theoriereihe& reihe : reihen) {
        bis = std::max(bis, reihe.wuerfe);
    }
    // A series beyond 50 throws widens the axis to the next ten.
    bis = (bis + 9) / 10 * 10;
    int von = 0;
    const double yVon = eng ? engVon : 0;
    const double yBis = eng ? engBis : 100;
    const double breite = 1.5 * raum.linie;
    const int guenstig = KleinsteGuenstigeWuerfezahl();
    const auto unter = static_cast<double>(guenstig - 1);
    const auto ueber = static_cast<double>(guenstig);
    if (eng) {
        von = guenstig - engeWuerfe;
        bis = guenstig + engeWuerfe;
    }

    Theoriebild bild;
    // The narrow window's dozen throws take half as many labels as the whole axis.
    bild.x =
        Teilung(Wortlaut("Würfe je Versuch (K)"), von, bis, {}, 1, eng ? std::max(1, raum.xTeile / 2) : raum.xTeile);
    // Without a title: the formula above the chart says what it shows.
    bild.y = Teilung({}, yVon, yBis, Prozentzeichen(), 0, raum.yTeile);
    bild.schnitt = {{},
                    schnittfarbe,
                    schnittdeckkraft,
                    {schnittfarbe, 0, Strichart::keine},
                    {{unter, yBis}, {ueber, yBis}},
                    {{unter, yVon}, {ueber, yVon}}};
    bild.fuenfzig = {{},
                     {schwarz, breite, Strichart::gestrichelt},
                     {{static_cast<double>(von), 50}, {static_cast<double>(bis), 50}}};
    bild.kurve = {Wortlaut("Theorie"), {theoriekurvenfarbe, breite}, {}, 5};
    for (int wuerfe = std::max(1, von); wuerfe <= bis; ++wuerfe) {
        bild.kurve.punkte.push_back({static_cast<double>(wuerfe), 100 * Trefferwahrscheinlichkeit(wuerfe)});
    }
    // Named in the legend at every size: the two throws the lesson is about.
    bild.nachbarn = {
        ausgefuellt(Wortlaut("%1 und %2 Würfe"), {Zahltext(guenstig - 1), Zahltext(guenstig)}),
        {schnittfarbe, breite},
        {{unter, 100 * Trefferwahrscheinlichkeit(guenstig - 1)}, {ueber, 100 * Trefferwahrscheinlichkeit(guenstig)}},
        2 * raum.marke};
    for (const Theoriereihe& reihe : reihen) {
        const Farbe farbe = (reihe.klasse ? Klassenfarbe : Reihenfarbe)(reihe.nummer);
        const std::string name = reihe.klasse ? Wortlaut("Klasse: ") : Reihenanfang(reihe.nummer);
        Theoriebild::Reihe linien{{{}, {farbe, breite}, {}}, {name, {farbe, 1}, {}, raum.marke}};
        if (const auto& beobachtung = reihe.beobachtung) {
            const double k = beobachtung->wuerfe;
            const double unten = 100 * beobachtung->balken.unten;
            const double oben = 100 * beobachtung->balken.oben;
            if (beobachtung->periodeVerbraucht) {
                linien.gefuellt = false;
            } else {
                linien.balken.punkte = {{k - 0.4, unten}, {k + 0.4, unten}, {k, unten},
                                        {k, oben},        {k - 0.4, oben},  {k + 0.4, oben}};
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
