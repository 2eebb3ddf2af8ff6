// SPDX-License-Identifier: MIT

// The values the core's chart models hold, read where they are computed
// rather than through a widget or an SVG: a series' share with its 2σ bar
// (Beobachtung), the theory view (Theoriebild), the running share
// (Verlaufsbild, over the cases both renderers are held against) and the
// runs' histogram (Laeufebild, Laeufezeichnung). The 2σ widths and the
// chances stand here as numbers, worked out apart from the code.

#include "beobachtung.h"
#include "laeufe.h"
#include "laeufebild.h"
#include "rechenfaeden.h"
#include "theorie.h"
#include "theoriebild.h"
#include "verlaufsbild.h"
#include "verlaufsbild_faelle.h"
#include "versuch.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

Anteilsverlauf gerechnet(int wuerfe, std::uint32_t start, std::int64_t versuche)
{
    Anteilsverlauf reihe(wuerfe, start);
    Rechenfaeden faeden;
    while (reihe.stand().versuche < versuche) reihe.rechne(versuche - reihe.stand().versuche, faeden);
    return reihe;
}

// The hits of `versuche` trials run one by one, as the series must count them.
std::int64_t trefferEinzeln(int wuerfe, std::uint32_t start, std::int64_t versuche)
{
    Zufallsquelle quelle{start};
    std::int64_t treffer = 0;
    for (std::int64_t i = 0; i < versuche; ++i) treffer += Versuch(quelle, wuerfe);
    return treffer;
}

// 1.000 throws take 42 draws a trial: the period's 2^32 draws last 102.261.126 trials.
constexpr std::int64_t vorDerPeriode = 102'200'000;
constexpr std::int64_t nachDerPeriode = 102'300'000;

enum class Schnitt { keiner, unten, oben };

TEST(Beobachtung, anteilUndZweiSigmaBalken)
{
    EXPECT_FALSE(BeobachtungAus(Anteilsverlauf(24, 0)).has_value());
    const struct {
        const char* name;
        int wuerfe;
        std::uint32_t start;
        std::int64_t versuche;
        double zweiSigma;  // 2 × √(p(1 − p)/n) of the theory p
        Schnitt schnitt;   // where the bar meets 0 or 1
    } faelle[] = {
        {"24 throws, 1.000 trials", 24, 0, 1000, 0.0316181028, Schnitt::keiner},
        {"24 throws, 100.000 trials", 24, 3491, 100'000, 0.00316181028, Schnitt::keiner},
        {"1 throw, 10 trials: the bar cut at 0", 1, 0, 10, 0.103934927, Schnitt::unten},
        {"1.000 throws, 10 trials: the bar cut at 1", 1000, 0, 10, 4.8286e-7, Schnitt::oben},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::optional<Beobachtung> b = BeobachtungAus(gerechnet(fall.wuerfe, fall.start, fall.versuche));
        ASSERT_TRUE(b.has_value());
        const double anteil =
            static_cast<double>(trefferEinzeln(fall.wuerfe, fall.start, fall.versuche)) / fall.versuche;
        EXPECT_EQ(b->wuerfe, fall.wuerfe);
        EXPECT_DOUBLE_EQ(b->anteil, anteil);
        EXPECT_NEAR(b->balken.unten, fall.schnitt == Schnitt::unten ? 0.0 : anteil - fall.zweiSigma, 1e-9);
        EXPECT_NEAR(b->balken.oben, fall.schnitt == Schnitt::oben ? 1.0 : anteil + fall.zweiSigma, 1e-9);
        // The cut is the case's own: the bar would reach past 0 or 1.
        EXPECT_EQ(anteil - fall.zweiSigma < 0, fall.schnitt == Schnitt::unten);
        EXPECT_EQ(anteil + fall.zweiSigma > 1, fall.schnitt == Schnitt::oben);
        EXPECT_FALSE(b->periodeVerbraucht);
    }
}

TEST(Beobachtung, periodeVerbrauchtAbIhremLetztenVersuch)
{
    Anteilsverlauf reihe = gerechnet(1000, 0, vorDerPeriode);
    ASSERT_TRUE(BeobachtungAus(reihe).has_value());
    EXPECT_FALSE(BeobachtungAus(reihe)->periodeVerbraucht);
    Rechenfaeden faeden;
    while (reihe.stand().versuche < nachDerPeriode) reihe.rechne(nachDerPeriode - reihe.stand().versuche, faeden);
    EXPECT_TRUE(BeobachtungAus(reihe)->periodeVerbraucht);
}

TEST(Theoriebild, achseKurveUndFuenfzig)
{
    const struct {
        std::vector<int> wuerfe;
        double bis;
    } faelle[] = {
        {{}, 50},
        {{24, 1}, 50},
        {{51}, 60},
        {{24, 1000}, 1000},
    };
    for (const auto& fall : faelle) {
        std::vector<Theoriereihe> reihen;
        for (std::size_t i = 0; i < fall.wuerfe.size(); ++i)
            reihen.push_back({static_cast<int>(i), fall.wuerfe[i], {}});
        const Theoriebild bild = TheoriebildAus(reihen);
        SCOPED_TRACE(fall.bis);
        EXPECT_EQ(bild.x.von, 0);
        EXPECT_EQ(bild.x.bis, fall.bis);
        EXPECT_EQ(bild.y.von, 0);
        EXPECT_EQ(bild.y.bis, 100);
        // The origin labelled once, "0 %".
        EXPECT_EQ(bild.y.marken.front().text, "0 %");
        EXPECT_GT(bild.x.marken.front().wert, 0);
        ASSERT_EQ(bild.kurve.punkte.size(), static_cast<std::size_t>(fall.bis));
        EXPECT_EQ(bild.fuenfzig.punkte, (std::vector<Punkt>{{0, 50}, {fall.bis, 50}}));
        // The crossing lies between 24 and 25 throws whatever the axis.
        EXPECT_EQ(bild.nachbarn.punkte.size(), 2u);
        EXPECT_EQ(bild.nachbarn.punkte[0].x, 24);
        EXPECT_NEAR(bild.nachbarn.punkte[0].y, 49.1403876, 1e-6);
        EXPECT_EQ(bild.nachbarn.punkte[1].x, 25);
        EXPECT_NEAR(bild.nachbarn.punkte[1].y, 50.5531546, 1e-6);
        EXPECT_EQ(bild.schnitt.oben, (std::vector<Punkt>{{24, 100}, {25, 100}}));
        EXPECT_EQ(bild.schnitt.unten, (std::vector<Punkt>{{24, 0}, {25, 0}}));
    }
    // P(K) = 1 − (35/36)^K at a few K.
    const Theoriebild bild = TheoriebildAus({});
    const struct {
        int k;
        double prozent;
    } kurve[] = {{1, 2.7777778}, {24, 49.1403876}, {25, 50.5531546}, {50, 75.5500948}};
    for (const auto& punkt : kurve) {
        const Punkt& p = bild.kurve.punkte[static_cast<std::size_t>(punkt.k - 1)];
        EXPECT_EQ(p.x, punkt.k);
        EXPECT_NEAR(p.y, punkt.prozent, 1e-6) << punkt.k;
    }
}

TEST(Theoriebild, reihenMitBalkenOhneVersuchUndNachDerPeriode)
{
    const Anteilsverlauf vierundzwanzig = gerechnet(24, 0, 1000);
    const Anteilsverlauf tausend = gerechnet(1000, 0, nachDerPeriode);
    const Theoriebild bild = TheoriebildAus(
        {{0, 24, BeobachtungAus(vierundzwanzig)}, {2, 25, std::nullopt}, {3, 1000, BeobachtungAus(tausend)}});
    ASSERT_EQ(bild.reihen.size(), 3u);

    // A share with its bar of ± 2σ in percent, capped at either end.
    const double anteil = 100.0 * static_cast<double>(trefferEinzeln(24, 0, 1000)) / 1000;
    const double unten = anteil - 3.16181028;
    const double oben = anteil + 3.16181028;
    const Theoriebild::Reihe& erste = bild.reihen[0];
    ASSERT_EQ(erste.balken.punkte.size(), 6u);
    const std::vector<Punkt> balken{{23.6, unten}, {24.4, unten}, {24, unten}, {24, oben}, {23.6, oben}, {24.4, oben}};
    for (std::size_t i = 0; i < balken.size(); ++i) {
        EXPECT_NEAR(erste.balken.punkte[i].x, balken[i].x, 1e-9) << i;
        EXPECT_NEAR(erste.balken.punkte[i].y, balken[i].y, 1e-6) << i;
    }
    ASSERT_EQ(erste.punkt.punkte.size(), 1u);
    EXPECT_EQ(erste.punkt.punkte[0].x, 24);
    EXPECT_NEAR(erste.punkt.punkte[0].y, anteil, 1e-9);
    EXPECT_EQ(erste.punkt.name, "Reihe 1: Anteil " + Prozent(anteil / 100));
    EXPECT_TRUE(erste.gefuellt);
    EXPECT_EQ(erste.balken.stift.farbe, Reihenfarbe(0));

    const Theoriebild::Reihe& ohneVersuch = bild.reihen[1];
    EXPECT_TRUE(ohneVersuch.balken.punkte.empty());
    EXPECT_TRUE(ohneVersuch.punkt.punkte.empty());
    EXPECT_EQ(ohneVersuch.punkt.name, "Reihe 3: noch kein Versuch");
    EXPECT_EQ(ohneVersuch.punkt.stift.farbe, Reihenfarbe(2));

    // Past the period a hollow mark at the share, and no bar.
    const Theoriebild::Reihe& verbraucht = bild.reihen[2];
    EXPECT_TRUE(verbraucht.balken.punkte.empty());
    ASSERT_EQ(verbraucht.punkt.punkte.size(), 1u);
    EXPECT_EQ(verbraucht.punkt.punkte[0].x, 1000);
    EXPECT_FALSE(verbraucht.gefuellt);
    EXPECT_EQ(verbraucht.punkt.name.rfind("Reihe 4: Anteil ", 0), 0u) << verbraucht.punkt.name;
}

// On a black-and-white copy the four series stay apart: each curve of the
// running share has dashes of its own, each mark of the theory view a shape of
// its own, and none the diamond of the two throws around 50 %; the class's two
// kinds each another, and its groups among many runs not the binomial's dots.
TEST(Diagramme, reihenOhneFarbeAuseinander)
{
    std::vector<Anteilsverlauf> reihen;
    std::vector<Theoriereihe> theorie;
    for (int nummer = 0; nummer < 4; ++nummer) {
        reihen.push_back(gerechnet(24, static_cast<std::uint32_t>(nummer), 100));
        theorie.push_back({nummer, 24, BeobachtungAus(reihen.back())});
    }
    const Verlaufsbild verlauf = VerlaufsbildAus(Verlaufsreihen(reihen, {0, 1, 2, 3}), {});
    const Theoriebild theoriebild = TheoriebildAus(theorie);
    std::vector<Strichart> striche;
    std::vector<Markenform> formen;
    for (std::size_t i = 0; i < 4; ++i) {
        striche.push_back(verlauf.reihen[i].kurve.stift.art);
        formen.push_back(theoriebild.reihen[i].punkt.form);
    }
    EXPECT_EQ(striche, (std::vector{Strichart::durchgezogen, Strichart::gestrichelt, Strichart::gepunktet,
                                    Strichart::strichpunktiert}));
    EXPECT_EQ(formen, (std::vector{Markenform::Kreis, Markenform::Quadrat, Markenform::Dreieck, Markenform::Stern}));
    EXPECT_EQ(theoriebild.nachbarn.form, Markenform::Raute);
    theorie.push_back({0, 24, BeobachtungAus(reihen[0]), true, Versuchsart::Wuerfelpaar});
    theorie.push_back({1, 4, BeobachtungAus(reihen[1]), true, Versuchsart::EinWuerfel});
    std::set<Markenform> alle{Markenform::Raute};
    for (const Theoriebild::Reihe& reihe : TheoriebildAus(theorie).reihen) alle.insert(reihe.punkt.form);
    EXPECT_EQ(alle.size(), 7u);
    Laeufe laeufe(100, 24, 0);
    laeufe.rechne(30);
    const Laeufezeichnung zeichnung =
        LaeufezeichnungAus(LaeufebildAus(laeufe, Binomialverteilung(100, Trefferwahrscheinlichkeit(24)), 30), {}, {40});
    EXPECT_NE(zeichnung.gruppen.form, zeichnung.binomial.form);
    // Series 3 alone keeps its own dashes and shape: they follow its place, not its order.
    EXPECT_EQ(VerlaufsbildAus(Verlaufsreihen({reihen[2]}, {2}), {}).reihen[0].kurve.stift.art, Strichart::gepunktet);
    EXPECT_EQ(TheoriebildAus({theorie[2]}).reihen[0].punkt.form, Markenform::Dreieck);
}

// The two bets and the two mistakes, each drawn only when asked for, and
// nothing of the theory while it is hidden: only the series' shares.
TEST(Theoriebild, zweiWettenUndZweiFehler)
{
    EXPECT_EQ(KritischeZahl(Versuchsart::Wuerfelpaar), 25);
    EXPECT_EQ(KritischeZahl(Versuchsart::EinWuerfel), 4);
    EXPECT_EQ(VerhaeltnisregelWuerfe(), 24);
    EXPECT_NEAR(VersprocheneChance(24), 0.517746914, 1e-9);
    EXPECT_NEAR(Summenregel(Versuchsart::Wuerfelpaar, 24), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(Summenregel(Versuchsart::EinWuerfel, 4), 2.0 / 3.0, 1e-12);
    EXPECT_EQ(SummenregelUeberSicher(Versuchsart::Wuerfelpaar), 37);
    EXPECT_EQ(SummenregelUeberSicher(Versuchsart::EinWuerfel), 7);

    const auto nahe = [](const std::vector<Punkt>& ist, const std::vector<Punkt>& soll) {
        if (ist.size() != soll.size()) return testing::AssertionFailure() << ist.size() << " Punkte";
        for (std::size_t i = 0; i < ist.size(); ++i) {
            if (std::abs(ist[i].x - soll[i].x) > 1e-9 || std::abs(ist[i].y - soll[i].y) > 1e-6) {
                return testing::AssertionFailure() << i << ": " << ist[i].x << ", " << ist[i].y;
            }
        }
        return testing::AssertionSuccess();
    };
    const Anteilsverlauf einWuerfel = [] {
        Anteilsverlauf reihe(Versuchsart::EinWuerfel, 4, 0);
        Rechenfaeden faeden;
        while (reihe.stand().versuche < 1000) reihe.rechne(1000 - reihe.stand().versuche, faeden);
        return reihe;
    }();
    const std::vector<Theoriereihe> reihen{{0, 4, BeobachtungAus(einWuerfel), false, Versuchsart::EinWuerfel}};
    const struct {
        const char* name;
        Theoriewahl wahl;
    } faelle[] = {
        {"nur das Paar", {}},
        {"ein Würfel", {.einWuerfel = true}},
        {"Verhältnisregel", {.verhaeltnisregel = true}},
        {"Summenregel", {.einWuerfel = true, .summenregel = true}},
        {"alles, verborgen", {true, true, true, true, false}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Theoriewahl& wahl = fall.wahl;
        const Theoriebild bild = TheoriebildAus(reihen, wahl);
        const bool paar = wahl.theorie && wahl.paar;
        const bool eins = wahl.theorie && wahl.einWuerfel;
        const bool summe = wahl.theorie && wahl.summenregel;
        EXPECT_EQ(bild.y.bis, summe ? 140 : 100);
        EXPECT_EQ(bild.fuenfzig.punkte.empty(), !wahl.theorie);
        EXPECT_EQ(bild.kurve.punkte.size(), paar ? 50u : 0u);
        EXPECT_EQ(bild.einWuerfel.kurve.punkte.size(), eins ? 50u : 0u);
        EXPECT_EQ(bild.einWuerfel.kurve.name.empty(), !eins);
        if (eins) {
            // 1 − (5/6)^K crosses 50 % between 3 and 4 throws.
            EXPECT_TRUE(nahe({bild.einWuerfel.kurve.punkte[0], bild.einWuerfel.kurve.punkte[2]},
                             {{1, 16.6666667}, {3, 42.1296296}}));
            EXPECT_TRUE(nahe(bild.einWuerfel.nachbarn.punkte, {{3, 42.1296296}, {4, 51.7746914}}));
            EXPECT_EQ(bild.einWuerfel.schnitt.oben, (std::vector<Punkt>{{3, 100}, {4, 100}}));
            EXPECT_EQ(bild.kurve.name, "Theorie Würfelpaar");
        } else {
            EXPECT_TRUE(bild.einWuerfel.nachbarn.punkte.empty());
            EXPECT_TRUE(bild.einWuerfel.schnitt.oben.empty());
        }
        // The sum rule's dashed lines from (0, 0) past 100 %: the pair's to the axis' end at 50 throws, one
        // die's to the top at 8,4 throws.
        EXPECT_TRUE(nahe(bild.summe.punkte,
                         summe && paar ? std::vector<Punkt>{{0, 0}, {50, 138.8888889}} : std::vector<Punkt>{}));
        EXPECT_TRUE(nahe(bild.einWuerfel.summe.punkte,
                         summe && eins ? std::vector<Punkt>{{0, 0}, {8.4, 140}} : std::vector<Punkt>{}));
        EXPECT_EQ(bild.summe.stift.art, Strichart::gestrichelt);
        // The proportional rule promises the pair at 6 · k throws what one die has at k, and at 24 throws
        // 51,77 % where the truth is 49,14 %.
        if (wahl.theorie && wahl.verhaeltnisregel) {
            ASSERT_EQ(bild.verhaeltnis.punkte.size(), 8u);
            EXPECT_TRUE(
                nahe({bild.verhaeltnis.punkte[0], bild.verhaeltnis.punkte[3]}, {{6, 16.6666667}, {24, 51.7746914}}));
            EXPECT_TRUE(nahe(bild.luecke.punkte, {{24, 51.7746914}, {24, 49.1403876}}));
        } else {
            EXPECT_TRUE(bild.verhaeltnis.punkte.empty());
            EXPECT_TRUE(bild.luecke.punkte.empty());
            EXPECT_TRUE(bild.verhaeltnis.name.empty());
        }
        // One die's series at its 4 throws, its bar ± 2σ of 51,77 % in 1.000 trials, only with the theory.
        const Theoriebild::Reihe& reihe = bild.reihen.at(0);
        const double anteil = 100.0 * static_cast<double>(einWuerfel.stand().treffer) / 1000;
        EXPECT_TRUE(nahe(reihe.punkt.punkte, {{4, anteil}}));
        if (wahl.theorie) {
            ASSERT_EQ(reihe.balken.punkte.size(), 6u);
            EXPECT_NEAR(reihe.balken.punkte[3].y - anteil, 3.1602851, 1e-6);
        } else {
            EXPECT_TRUE(reihe.balken.punkte.empty());
        }
    }
}

// Narrowed, the chart shows the window around the crossing, 24 and 25 throws
// a tenth of its height apart and named in the legend; it narrows by itself
// only where every share lies in that window with its bar.
TEST(Theoriebild, engUmDenSchnitt)
{
    const Theoriebild bild = TheoriebildAus({}, {.eng = true});
    EXPECT_EQ(bild.x.von, 19);
    EXPECT_EQ(bild.x.bis, 31);
    EXPECT_EQ(bild.y.von, 40);
    EXPECT_EQ(bild.y.bis, 60);
    ASSERT_EQ(bild.kurve.punkte.size(), 13u);
    EXPECT_EQ(bild.kurve.punkte.front().x, 19);
    EXPECT_EQ(bild.fuenfzig.punkte, (std::vector<Punkt>{{19, 50}, {31, 50}}));
    EXPECT_EQ(bild.schnitt.oben, (std::vector<Punkt>{{24, 60}, {25, 60}}));
    EXPECT_EQ(bild.schnitt.unten, (std::vector<Punkt>{{24, 40}, {25, 40}}));
    ASSERT_EQ(bild.nachbarn.punkte.size(), 2u);
    EXPECT_EQ(bild.nachbarn.name, "24 und 25 Würfe");
    EXPECT_GT((bild.nachbarn.punkte[1].y - bild.nachbarn.punkte[0].y) / (bild.y.bis - bild.y.von), 0.07);
    for (const Punkt& p : bild.kurve.punkte) {
        EXPECT_TRUE(p.y > 40 && p.y < 60) << p.x;
    }
    // A curve not drawn names nothing in the legend.
    EXPECT_TRUE(bild.einWuerfel.nachbarn.name.empty());
    EXPECT_EQ(TheoriebildAus({}, {.einWuerfel = true}).einWuerfel.nachbarn.name, "3 und 4 Würfe");

    const auto beobachtet = [](int wuerfe, double anteil, double halbeBreite) {
        return Theoriereihe{0, wuerfe, Beobachtung{wuerfe, anteil, {anteil - halbeBreite, anteil + halbeBreite}}};
    };
    const auto klasse = [&](double anteil, double halbeBreite) {
        Theoriereihe reihe = beobachtet(24, anteil, halbeBreite);
        reihe.klasse = true;
        return reihe;
    };
    const struct {
        const char* name;
        std::vector<Theoriereihe> reihen;
        bool eng;
    } faelle[] = {
        {"keine Reihe", {}, false},
        {"kein Versuch", {{0, 24, std::nullopt}}, false},
        {"24 und 25, schmal", {beobachtet(24, 0.49, 0.03), beobachtet(25, 0.51, 0.03)}, true},
        {"ein Balken zu breit", {beobachtet(24, 0.49, 0.03), beobachtet(25, 0.51, 0.2)}, false},
        {"12 Würfe", {beobachtet(24, 0.49, 0.01), beobachtet(12, 0.285, 0.01)}, false},
        {"30 Würfe", {beobachtet(30, 0.57, 0.02), {1, 24, std::nullopt}}, true},
        {"die Klasse mit breitem Balken", {beobachtet(24, 0.49, 0.01), klasse(0.4458, 0.115)}, true},
        {"die Klasse weit unter 50 %", {beobachtet(24, 0.49, 0.01), klasse(0.35, 0.1)}, false},
        {"die Klasse allein", {klasse(0.4458, 0.115)}, false},
    };
    for (const auto& fall : faelle) EXPECT_EQ(LiegtUmFuenfzig(fall.reihen), fall.eng) << fall.name;
    // The class's bar, 33 to 56 %, cut at 40 % with a tip pointing out and capped at 56 %.
    const Theoriebild klassenbild = TheoriebildAus({klasse(0.4458, 0.115)}, {.eng = true});
    EXPECT_EQ(klassenbild.reihen[0].balken.punkte, (std::vector<Punkt>{{23.6, 41},
                                                                       {24, 40},
                                                                       {24.4, 41},
                                                                       {24, 40},
                                                                       {24, 100 * (0.4458 + 0.115)},
                                                                       {23.6, 100 * (0.4458 + 0.115)},
                                                                       {24.4, 100 * (0.4458 + 0.115)}}));
}

// The cases wuerfel-sim's SVG and the lab's chart are held against, in the model itself.
TEST(Verlaufsbild, werteDerFaelle)
{
    for (const Verlaufsfall& fall : verlaufsfaelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Anteilsverlauf> reihen = reihenDes(fall);
        const bool linear = fall.x.titel == "Versuche";
        const Verlaufsbild bild =
            VerlaufsbildAus(Verlaufsreihen(reihen, nummernDes(fall)),
                            {.eng = fall.eng, .linear = fall.linear, .ziel = fall.ziel, .markenplatz = 7});
        for (const auto& [achse, erwartet] : {std::pair{&bild.x, &fall.x}, std::pair{&bild.y, &fall.y}}) {
            EXPECT_EQ(achse->titel, erwartet->titel);
            EXPECT_EQ(achse->von, erwartet->von);
            EXPECT_EQ(achse->bis, erwartet->bis);
            std::vector<std::pair<double, std::string>> marken;
            for (const Achsenmarke& marke : achse->marken) marken.emplace_back(marke.wert, marke.text);
            EXPECT_EQ(marken, erwartet->marken);
        }
        EXPECT_EQ(bild.fuenfzig.punkte.front().y, 50);
        EXPECT_EQ(bild.fuenfzig.punkte.back().y, 50);
        ASSERT_EQ(bild.reihen.size(), fall.reihen.size());
        for (std::size_t i = 0; i < fall.reihen.size(); ++i) {
            const Verlaufsfall::Reihe& erwartet = fall.reihen[i];
            const Verlaufsbild::Reihe& reihe = bild.reihen[i];
            SCOPED_TRACE(erwartet.kurvenname);
            EXPECT_EQ(reihe.kurve.name, erwartet.kurvenname);
            EXPECT_EQ(Hexfarbe(reihe.kurve.stift.farbe), erwartet.farbe);
            EXPECT_EQ(Hexfarbe(reihe.theorie.stift.farbe), erwartet.farbe);
            for (const Punkt& punkt : reihe.theorie.punkte) EXPECT_NEAR(punkt.y, erwartet.theorie, 1e-4);
            ASSERT_FALSE(reihe.band.oben.empty());
            ASSERT_EQ(reihe.band.oben.size(), reihe.band.unten.size());
            EXPECT_NEAR(reihe.band.oben.front().x, fall.bandVonBis.first, 1e-9);
            EXPECT_NEAR(reihe.band.oben.back().x, fall.bandVonBis.second, 1e-9);
            EXPECT_NEAR(reihe.band.oben.front().y, erwartet.obenZuerst, 1e-4);
            EXPECT_NEAR(reihe.band.unten.front().y, erwartet.untenZuerst, 1e-4);
            EXPECT_NEAR(reihe.band.oben.back().y, erwartet.obenZuletzt, 1e-4);
            EXPECT_NEAR(reihe.band.unten.back().y, erwartet.untenZuletzt, 1e-4);
            // The curve: the series' share at each count it kept, the count on the axis' scale.
            const std::vector<Verlaufspunkt>& punkte = reihen[i].punkte();
            ASSERT_EQ(reihe.kurve.punkte.size(), punkte.size());
            for (std::size_t j = 0; j < punkte.size(); ++j) {
                const auto versuche = static_cast<double>(punkte[j].versuche);
                EXPECT_NEAR(reihe.kurve.punkte[j].x, linear ? versuche : std::log10(versuche), 1e-9) << j;
                EXPECT_NEAR(reihe.kurve.punkte[j].y, 100.0 * static_cast<double>(punkte[j].treffer) / versuche, 1e-9)
                    << j;
            }
            EXPECT_TRUE(reihe.periodenende.punkte.empty());
        }
    }
}

TEST(Laeufebild, klassenBereichUndZeichnung)
{
    const struct {
        const char* name;
        std::int64_t versucheJeLauf;
        std::int64_t laeufe;
        std::int64_t geplant;
        int hoechstensKlassen;
        std::int64_t breite;  // of every class but perhaps the last
        std::int64_t von, bis;
        Band bereich;  // p ± 2√(p(1 − p)/n), within 0 and 1
    } faelle[] = {
        {"100 trials a run: a class a hit count", 100, 300, 1000, 60, 1, 26, 72, {0.391418656, 0.591389096}},
        {"10.000 trials: classes of 10", 10'000, 50, 100, 60, 10, 4680, 5149, {0.481405354, 0.501402398}},
        {"10.000 trials, 20 classes at most: of 50", 10'000, 50, 100, 20, 50, 4650, 5149, {0.481405354, 0.501402398}},
        {"1 trial a run: hit or not", 1, 100, 100, 60, 1, 0, 1, {0, 1}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Laeufe laeufe(fall.versucheJeLauf, 24, 0);
        laeufe.rechne(fall.laeufe);
        const double p = Trefferwahrscheinlichkeit(24);
        const Laeufebild bild =
            LaeufebildAus(laeufe, Binomialverteilung(fall.versucheJeLauf, p), fall.geplant, fall.hoechstensKlassen);
        EXPECT_EQ(bild.laeufe, fall.laeufe);
        EXPECT_EQ(bild.geplant, fall.geplant);
        EXPECT_NEAR(bild.bereich.unten, fall.bereich.unten, 1e-9);
        EXPECT_NEAR(bild.bereich.oben, fall.bereich.oben, 1e-9);
        ASSERT_FALSE(bild.klassen.empty());
        EXPECT_EQ(bild.klassen.front().von, fall.von);
        EXPECT_EQ(bild.klassen.back().bis, fall.bis);
        std::int64_t gezaehlt = 0;
        double erwartet = 0;
        for (std::size_t i = 0; i < bild.klassen.size(); ++i) {
            const Laeufeklasse& klasse = bild.klassen[i];
            EXPECT_EQ(klasse.bis - klasse.von + 1, fall.breite) << klasse.von;
            if (i > 0) {
                EXPECT_EQ(klasse.von, bild.klassen[i - 1].bis + 1);
            }
            gezaehlt += klasse.laeufe;
            erwartet += klasse.erwartet;
        }
        EXPECT_EQ(gezaehlt, fall.laeufe);  // every run in a class
        // ± 4.5 standard deviations hold all but a few millionths of the distribution.
        EXPECT_NEAR(erwartet, static_cast<double>(fall.geplant), 1e-4 * static_cast<double>(fall.geplant));

        // The drawing: a bar a class from half a hit below to half above,
        // in percent of the run and within 0 and 100, the expectation at its
        // middle, the range and the theory across, the axis above them all.
        const Laeufezeichnung zeichnung = LaeufezeichnungAus(bild);
        ASSERT_EQ(zeichnung.balken.oben.size(), 4 * bild.klassen.size());
        ASSERT_EQ(zeichnung.binomial.punkte.size(), bild.klassen.size());
        const auto n = static_cast<double>(fall.versucheJeLauf);
        for (std::size_t i = 0; i < bild.klassen.size(); ++i) {
            const Laeufeklasse& klasse = bild.klassen[i];
            const double links = std::max(0.0, 100 * (static_cast<double>(klasse.von) - 0.5) / n);
            const double rechts = std::min(100.0, 100 * (static_cast<double>(klasse.bis) + 0.5) / n);
            const auto hoehe = static_cast<double>(klasse.laeufe);
            EXPECT_EQ(zeichnung.balken.oben[4 * i], (Punkt{links, 0}));
            EXPECT_EQ(zeichnung.balken.oben[4 * i + 1], (Punkt{links, hoehe}));
            EXPECT_EQ(zeichnung.balken.oben[4 * i + 2], (Punkt{rechts, hoehe}));
            EXPECT_EQ(zeichnung.balken.oben[4 * i + 3], (Punkt{rechts, 0}));
            EXPECT_EQ(zeichnung.binomial.punkte[i], (Punkt{(links + rechts) / 2, klasse.erwartet}));
            EXPECT_GE(zeichnung.y.bis, std::max(hoehe, klasse.erwartet));
        }
        EXPECT_NEAR(zeichnung.theorie.punkte.front().x, 49.1403876, 1e-6);
        EXPECT_NEAR(zeichnung.bereich.unten.front().x, 100 * fall.bereich.unten, 1e-7);
        EXPECT_NEAR(zeichnung.bereich.unten.back().x, 100 * fall.bereich.oben, 1e-7);
    }
}

// The origin labelled once, by the share's "0 %", where that axis starts at 0:
// before the first run, and for runs of one trial, whose classes span 0 to 100 %.
TEST(Laeufezeichnung, ursprungEinmalBeschriftet)
{
    Laeufe einzelne(1, 24, 0);
    einzelne.rechne(10);
    for (const Laeufebild& bild :
         {Laeufebild{}, LaeufebildAus(einzelne, Binomialverteilung(1, Trefferwahrscheinlichkeit(24)), 10)}) {
        const Laeufezeichnung zeichnung = LaeufezeichnungAus(bild);
        ASSERT_FALSE(zeichnung.x.marken.empty());
        ASSERT_FALSE(zeichnung.y.marken.empty());
        EXPECT_EQ(zeichnung.x.marken.front().wert, 0);
        EXPECT_GT(zeichnung.y.marken.front().wert, 0);
    }
}

// What a class of one hit count expects: geplant × C(n, k) p^k (1 − p)^(n − k).
TEST(Laeufebild, erwartungEinerKlasse)
{
    const struct {
        std::int64_t versucheJeLauf;
        std::int64_t treffer;
        double erwartet;  // of 1.000 runs planned
    } faelle[] = {{1, 0, 508.596124}, {1, 1, 491.403876}, {100, 49, 79.5736715}};
    for (const auto& fall : faelle) {
        Laeufe laeufe(fall.versucheJeLauf, 24, 0);
        laeufe.rechne(10);
        const Laeufebild bild =
            LaeufebildAus(laeufe, Binomialverteilung(fall.versucheJeLauf, Trefferwahrscheinlichkeit(24)), 1000);
        const auto klasse = std::find_if(bild.klassen.begin(), bild.klassen.end(),
                                         [&](const Laeufeklasse& k) { return k.von == fall.treffer; });
        ASSERT_NE(klasse, bild.klassen.end());
        EXPECT_NEAR(klasse->erwartet, fall.erwartet, 1e-5) << fall.versucheJeLauf << ", " << fall.treffer;
    }
}

}  // namespace
}  // namespace wuerfel
