// SPDX-License-Identifier: MIT

#include "theoriebild.h"

#include "katalog.h"
#include "theorie.h"
#include "worte.h"
#include "zahlen.h"

#include <algorithm>
#include <string>

namespace wuerfel {

namespace {

constexpr int wenigstensBisWuerfe = 50;

}  // namespace

Theoriebild TheoriebildAus(const std::vector<Theoriereihe>& reihen, const Zeichenraum& raum)
{
    int bis = wenigstensBisWuerfe;
    for (const Theoriereihe& reihe : reihen) {
        bis = std::max(bis, reihe.wuerfe);
    }
    // A series beyond 50 throws widens the axis to the next ten.
    bis = (bis + 9) / 10 * 10;
    const double breite = 1.5 * raum.linie;
    const int guenstig = KleinsteGuenstigeWuerfezahl();
    const auto unter = static_cast<double>(guenstig - 1);
    const auto ueber = static_cast<double>(guenstig);

    Theoriebild bild;
    bild.x = Teilung(Wortlaut("Würfe je Versuch (K)"), 0, bis, {}, 1, raum.xTeile);
    // Without a title: the formula above the chart says what it shows.
    bild.y = Teilung({}, 0, 100, Prozentzeichen(), 0, raum.yTeile);
    bild.schnitt = {{},
                    schnittfarbe,
                    schnittdeckkraft,
                    {schnittfarbe, 0, Strichart::keine},
                    {{unter, 100}, {ueber, 100}},
                    {{unter, 0}, {ueber, 0}}};
    bild.fuenfzig = {{}, {schwarz, breite, Strichart::gestrichelt}, {{0, 50}, {static_cast<double>(bis), 50}}};
    bild.kurve = {Wortlaut("Theorie"), {theoriekurvenfarbe, breite}, {}, 5};
    for (int wuerfe = 1; wuerfe <= bis; ++wuerfe) {
        bild.kurve.punkte.push_back({static_cast<double>(wuerfe), 100 * Trefferwahrscheinlichkeit(wuerfe)});
    }
    bild.nachbarn = {
        {},
        {schnittfarbe, breite},
        {{unter, 100 * Trefferwahrscheinlichkeit(guenstig - 1)}, {ueber, 100 * Trefferwahrscheinlichkeit(guenstig)}},
        2 * raum.marke,
        Markenform::Raute};
    for (const Theoriereihe& reihe : reihen) {
        const Farbe farbe = (reihe.klasse ? Klassenfarbe : Reihenfarbe)(reihe.nummer);
        const std::string name = reihe.klasse ? Wortlaut("Klasse: ") : Reihenanfang(reihe.nummer);
        // The class's marks a shape none of the series has.
        Theoriebild::Reihe linien{
            {{}, {farbe, breite}, {}},
            {name, {farbe, 1}, {}, raum.marke, reihe.klasse ? Markenform::Fuenfeck : Reihenmarke(reihe.nummer)}};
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
