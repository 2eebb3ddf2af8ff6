// SPDX-License-Identifier: MIT

#include "klassenbogen.h"

#include "katalog.h"
#include "laeufebild.h"
#include "sprache.h"
#include "theorie.h"
#include "theoriebild.h"
#include "verlaufsbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

constexpr auto paar = Versuchsart::Wuerfelpaar;
constexpr auto ein = Versuchsart::EinWuerfel;

// Two groups of the pair, one of one die, and calls of both in turn.
Klassenbogen Beispiel()
{
    Klassenbogen bogen;
    EXPECT_EQ(bogen.fuegeHinzu({"Anna und Ben", paar, 24, 20, 9}), "");
    EXPECT_EQ(bogen.fuegeHinzu({"Gruppe; \"C\"", ein, 4, 12, 7}), "");
    EXPECT_EQ(bogen.fuegeHinzu({"Dana", paar, 24, 30, 16}), "");
    for (const bool treffer : {true, false, false, true, true}) bogen.rufe({paar, 24, treffer});
    bogen.rufe({ein, 4, true});
    bogen.rufe({paar, 24, false});
    return bogen;
}

TEST(Klassenbogen, zurufeMitRuecknahmeUndKlassenergebnis)
{
    Klassenbogen bogen = Beispiel();
    struct Fall {
        Versuchsart art;
        int wuerfe;
        std::int64_t versuche;
        std::int64_t treffer;
    };
    const std::vector<Fall> faelle = {{paar, 24, 56, 28}, {ein, 4, 13, 8}, {paar, 25, 0, 0}};
    for (const Fall& fall : faelle) {
        const Klassenergebnis ergebnis = bogen.ergebnis(fall.art, fall.wuerfe);
        EXPECT_EQ(ergebnis.versuche, fall.versuche) << fall.wuerfe;
        EXPECT_EQ(ergebnis.treffer, fall.treffer) << fall.wuerfe;
        const double p = Trefferwahrscheinlichkeit(fall.art, fall.wuerfe);
        EXPECT_EQ(ergebnis.theorie, p);
        if (fall.versuche == 0) continue;
        EXPECT_EQ(ergebnis.anteil, static_cast<double>(fall.treffer) / static_cast<double>(fall.versuche));
        EXPECT_EQ(ergebnis.band.unten, ZweiSigmaBand(p, fall.versuche).unten);
        EXPECT_EQ(ergebnis.band.oben, ZweiSigmaBand(p, fall.versuche).oben);
    }
    EXPECT_EQ(bogen.arten(), (std::vector<std::pair<Versuchsart, int>>{{paar, 24}, {ein, 4}}));
    // The pair's share as it came in: two rows, then five calls and one more.
    const std::vector<Verlaufspunkt> verlauf = bogen.verlauf(paar, 24);
    ASSERT_EQ(verlauf.size(), 8u);
    EXPECT_EQ(verlauf[1], (Verlaufspunkt{50, 25}));
    EXPECT_EQ(verlauf.back(), (Verlaufspunkt{56, 28}));

    // Undo takes the last call back, whatever its kind, and stops at the first.
    ASSERT_TRUE(bogen.nimmZurueck());
    EXPECT_EQ(bogen.ergebnis(paar, 24).versuche, 55);
    ASSERT_TRUE(bogen.nimmZurueck());
    EXPECT_EQ(bogen.ergebnis(ein, 4).treffer, 7);
    while (bogen.nimmZurueck()) {}
    EXPECT_TRUE(bogen.zurufe().empty());
    EXPECT_EQ(bogen.gruppen().size(), 3u);
    EXPECT_FALSE(bogen.nimmZurueck());
}

TEST(Klassenbogen, falscheZeileWirdNichtGenommenUndNichtsGehtVerloren)
{
    struct Fall {
        const char* name;
        Versuchsart art;
        int wuerfe;
        std::int64_t versuche;
        std::int64_t treffer;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {"Emil", paar, 24, 10, 12, "Zeile 4 („Emil“): 12 Treffer bei nur 10 Versuchen"},
        {"", paar, 24, -1, 0, "Zeile 4: Versuche und Treffer können nicht negativ sein"},
        {"F", ein, 4, 5, -2, "Zeile 4 („F“): Versuche und Treffer können nicht negativ sein"},
        {"G", ein, 0, 5, 2, "Zeile 4 („G“): 0 Würfe je Versuch gehen nicht, erlaubt sind 1 bis 1.000"},
        {"H", paar, 1001, 5, 2, "Zeile 4 („H“): 1.001 Würfe je Versuch gehen nicht, erlaubt sind 1 bis 1.000"},
        {"I", paar, 24, 1'000'000'001, 2, "Zeile 4 („I“): mehr als 1.000.000.000 Versuche"},
    };
    for (const Fall& fall : faelle) {
        const Gruppenzeile gruppe{fall.name, fall.art, fall.wuerfe, fall.versuche, fall.treffer};
        Klassenbogen bogen = Beispiel();
        const Klassenbogen vorher = bogen;
        EXPECT_EQ(bogen.fuegeHinzu(gruppe), fall.fehler);
        EXPECT_EQ(bogen, vorher);
        // Changing a row the same way names that row and keeps it as it was.
        EXPECT_EQ(bogen.aendere(1, gruppe), "Zeile 2" + fall.fehler.substr(std::string("Zeile 4").size()));
        EXPECT_EQ(bogen, vorher);
    }
}

// A row the teacher is still typing is kept as typed, in the file too, but
// enters the class's result only once its trials and its hits are both there.
TEST(Klassenbogen, halbGetippteZeileZaehltErstGanz)
{
    Klassenbogen bogen = Beispiel();
    const Klassenergebnis vorher = bogen.ergebnis(paar, 24);
    const std::size_t punkte = bogen.verlauf(paar, 24).size();
    ASSERT_EQ(bogen.fuegeHinzu({"Emil", paar, 24, {}, {}}), "");
    const struct {
        std::optional<std::int64_t> versuche, treffer;
        std::string fehler;
    } halb[] = {{10, {}, ""}, {{}, 4, ""}, {{}, 12, ""}, {10, 12, "Zeile 4 („Emil“): 12 Treffer bei nur 10 Versuchen"}};
    for (const auto& fall : halb) {
        EXPECT_EQ(bogen.aendere(3, {"Emil", paar, 24, fall.versuche, fall.treffer}), fall.fehler);
        EXPECT_EQ(bogen.ergebnis(paar, 24).versuche, vorher.versuche);
        EXPECT_EQ(bogen.ergebnis(paar, 24).treffer, vorher.treffer);
        EXPECT_EQ(bogen.verlauf(paar, 24).size(), punkte);
    }
    const std::string csv = CsvAusKlassenbogen(bogen);
    EXPECT_NE(csv.find("\nEmil;Würfelpaar;24;;12;;\n"), std::string::npos) << csv;
    const auto gelesen = KlassenbogenAusCsv(csv);
    ASSERT_TRUE(std::holds_alternative<Klassenbogen>(gelesen)) << std::get<std::string>(gelesen);
    EXPECT_EQ(std::get<Klassenbogen>(gelesen), bogen);
    EXPECT_EQ(bogen.aendere(3, {"Emil", paar, 24, 10, 4}), "");
    EXPECT_EQ(bogen.ergebnis(paar, 24).versuche, vorher.versuche + 10);
    EXPECT_EQ(bogen.ergebnis(paar, 24).treffer, vorher.treffer + 4);

    // The table's cells as typed: an empty count is not yet typed, anything else a whole number.
    const struct {
        const char *wuerfe, *versuche, *treffer;
        std::variant<Gruppenzeile, std::string> erwartet;
    } felder[] = {
        {"24", " 10 ", "", Gruppenzeile{"Emil", paar, 24, 10, {}}},
        {"24", "", "", Gruppenzeile{"Emil", paar, 24, {}, {}}},
        {"", "10", "4", "Zeile 4 („Emil“): die Zahl der Würfe fehlt"},
        {"24", "zehn", "", "Zeile 4 („Emil“): „zehn“ ist keine ganze Zahl"},
        {"24", "", "-1", "Zeile 4 („Emil“): Versuche und Treffer können nicht negativ sein"},
    };
    for (const auto& fall : felder) {
        EXPECT_EQ(GruppenzeileAus(4, "Emil", paar, fall.wuerfe, fall.versuche, fall.treffer), fall.erwartet)
            << fall.versuche;
    }
}

TEST(Klassenbogen, csvGeschriebenUndGelesenGleich)
{
    const Klassenbogen bogen = Beispiel();
    const std::string csv = CsvAusKlassenbogen(bogen);
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "Gruppe;Versuchsart;Würfe;Versuche;Treffer;Anteil in %;Zurufe: T Treffer / N kein Treffer\n"
              "Anna und Ben;Würfelpaar;24;20;9;45,0000;\n");
    EXPECT_NE(csv.find("\n\"Gruppe; \"\"C\"\"\";ein Würfel;4;12;7;58,3333;\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nZurufe;Würfelpaar;24;5;3;60,0000;TNNTT\nZurufe;ein Würfel;4;1;1;100,0000;T\n"
                       "Zurufe;Würfelpaar;24;1;0;0,0000;N\n"),
              std::string::npos)
        << csv;
    // As the lab's export saves it, with a byte-order mark.
    const auto gelesen = KlassenbogenAusCsv("\xEF\xBB\xBF" + csv);
    ASSERT_TRUE(std::holds_alternative<Klassenbogen>(gelesen)) << std::get<std::string>(gelesen);
    EXPECT_EQ(std::get<Klassenbogen>(gelesen), bogen);
    {
        // An English spreadsheet's: commas and the kinds' English names, read back the same.
        const Sprachwahl englisch(Sprache::Englisch, Sprachordner());
        const std::string text = CsvAusKlassenbogen(bogen);
        EXPECT_TRUE(text.starts_with("Group,Kind of trial,Throws,Trials,Hits,Share in %,Calls: T hit / N no hit\n"
                                     "Anna und Ben,pair of dice,24,20,9,45.0000,\n"))
            << text;
        const auto englischGelesen = KlassenbogenAusCsv(text);
        ASSERT_TRUE(std::holds_alternative<Klassenbogen>(englischGelesen)) << std::get<std::string>(englischGelesen);
        EXPECT_EQ(std::get<Klassenbogen>(englischGelesen), bogen);
    }
    // A sheet typed in a spreadsheet: its own separator, line ends, case, no share column.
    const auto getippt = KlassenbogenAusCsv("Gruppe,Art,Würfe,Versuche,Treffer\r\nA, würfelpaar ,24,10,4\r\n\r\n");
    ASSERT_TRUE(std::holds_alternative<Klassenbogen>(getippt)) << std::get<std::string>(getippt);
    EXPECT_EQ(std::get<Klassenbogen>(getippt).gruppen(), (std::vector<Gruppenzeile>{{"A", paar, 24, 10, 4}}));
}

TEST(Klassenbogen, kaputteOderFeindlicheCsvWirdMitIhrerZeileAbgelehnt)
{
    const std::string kopf = "Gruppe;Versuchsart;Würfe;Versuche;Treffer;Anteil in %;Zurufe\n";
    const std::string gut = "A;Würfelpaar;24;10;4;40,0000;\n";
    struct Fall {
        std::string csv;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {"", "Die Tabelle ist leer: Es fehlt schon die Kopfzeile."},
        {gut, "Zeile 1: die Kopfzeile fehlt"},
        {kopf + gut + "B;Würfelpaar;24;10;11;;\n", "Zeile 3 („B“): 11 Treffer bei nur 10 Versuchen"},
        {kopf + gut + "B;Würfelpaar;24;−3;0;;\n", "Zeile 3 („B“): Versuche und Treffer können nicht negativ sein"},
        {kopf + gut + "B;ein Würfel;0;3;0\n",
         "Zeile 3 („B“): 0 Würfe je Versuch gehen nicht, erlaubt sind 1 bis 1.000"},
        {kopf + gut + "B;ein Würfel;99999999999999999999;3;0\n",
         "Zeile 3 („B“): „99999999999999999999“ ist keine ganze Zahl"},
        {kopf + gut + "B;Würfelpaar;24;10", "Zeile 3 („B“): 4 Felder statt 5 bis 7"},
        {kopf + gut + "B;Würfelpaar;24;10;2;;;x\n", "Zeile 3 („B“): 8 Felder statt 5 bis 7"},
        {kopf + "\"A;Würfelpaar;24;10;4\n", "Zeile 2: ein Anführungszeichen wird nicht geschlossen"},
        {kopf + "A;Dreier;24;10;4\n", "Zeile 2 („A“): „Dreier“ ist keine Versuchsart (Würfelpaar oder ein Würfel)"},
        {kopf + "A;Würfelpaar;24;1e3;4\n", "Zeile 2 („A“): „1e3“ ist keine ganze Zahl"},
        {kopf + "A;Würfelpaar;;10;4\n", "Zeile 2 („A“): die Zahl der Würfe fehlt"},
        {kopf + "Zurufe;Würfelpaar;24;3;;;TNN\n", "Zeile 2 („Zurufe“): die Zahl der Treffer fehlt"},
        {kopf + "Zurufe;Würfelpaar;24;3;1;;TNX\n",
         "Zeile 2 („Zurufe“): die Zurufe sind nur T (Treffer) und N (kein Treffer)"},
        {kopf + "Zurufe;Würfelpaar;24;3;2;;TNN\n",
         "Zeile 2 („Zurufe“): die Zurufe zählen 3 Versuche und 1 Treffer, die Zeile 3 und 2"},
    };
    for (const Fall& fall : faelle) {
        const auto gelesen = KlassenbogenAusCsv(fall.csv);
        ASSERT_TRUE(std::holds_alternative<std::string>(gelesen)) << fall.csv;
        EXPECT_EQ(std::get<std::string>(gelesen), fall.fehler);
    }
    std::string lang = kopf;
    for (std::size_t i = 0; i <= hoechstensGruppen; ++i) lang += gut;
    EXPECT_EQ(std::get<std::string>(KlassenbogenAusCsv(lang)), "Die Tabelle hat mehr als 10.000 Zeilen.");
}

// The class beside the series: in the running share its own curve against
// the theory of its kind and throws, and in the theory its share with the
// bar at its throws, each named "Klasse" in the class's colour.
TEST(Klassenbogen, nebenDenReihen)
{
    const Klassenbogen bogen = Beispiel();
    const std::vector<Verlaufspunkt> punkte = bogen.verlauf(paar, 24);
    const Verlaufsbild verlauf = VerlaufsbildAus({{0, 24, 0, punkte, paar}, {{}, 24, 0, punkte, paar, true}}, {});
    ASSERT_EQ(verlauf.reihen.size(), 2u);
    const Verlaufsbild::Reihe& klasse = verlauf.reihen[1];
    EXPECT_EQ(klasse.kurve.name, "Klasse: 24 Würfe");
    EXPECT_EQ(klasse.kurve.stift.farbe, Klassenfarbe(0));
    // Its band and theory over its own entries only, from the first row's 20
    // trials to its last trial: not from the first trial, whose band fills the
    // chart's height over the lab's series.
    EXPECT_DOUBLE_EQ(klasse.theorie.punkte.front().x, std::log10(20.0));
    EXPECT_DOUBLE_EQ(klasse.band.oben.front().x, std::log10(20.0));
    EXPECT_DOUBLE_EQ(klasse.band.unten.front().x, std::log10(20.0));
    EXPECT_DOUBLE_EQ(klasse.theorie.punkte.back().x, std::log10(56.0));
    EXPECT_DOUBLE_EQ(klasse.band.oben.back().x, std::log10(56.0));
    EXPECT_EQ(verlauf.reihen[0].theorie.punkte.front().x, verlauf.x.von);
    EXPECT_EQ(verlauf.reihen[0].theorie.punkte.back().x, verlauf.x.bis);
    // Drawn over the lab's series, its fill is far lighter than theirs.
    EXPECT_LT(klasse.band.deckkraft, verlauf.reihen[0].band.deckkraft / 2);
    // Each entry a mark, so that a single group's row is seen; the lab's series have none.
    EXPECT_GT(klasse.kurve.marke, 0);
    EXPECT_EQ(verlauf.reihen[0].kurve.marke, 0);
    EXPECT_EQ(klasse.theorie.name, "Klasse: Theorie 49,14 %");
    ASSERT_EQ(klasse.kurve.punkte.size(), punkte.size());
    EXPECT_DOUBLE_EQ(klasse.kurve.punkte.back().y, 50.0);
    EXPECT_EQ(verlauf.reihen[0].kurve.name, "Reihe 1: 24 Würfe");

    const std::optional<Beobachtung> beobachtung = bogen.beobachtung(ein, 4);
    ASSERT_TRUE(beobachtung.has_value());
    const Band balken = ZweiSigmaBandUm(8.0 / 13, Trefferwahrscheinlichkeit(ein, 4), 13);
    EXPECT_EQ(beobachtung->balken.unten, balken.unten);
    EXPECT_EQ(beobachtung->balken.oben, balken.oben);
    EXPECT_FALSE(bogen.beobachtung(paar, 25).has_value());
    const Theoriebild theorie = TheoriebildAus({{0, 24, bogen.beobachtung(paar, 24), true}});
    ASSERT_EQ(theorie.reihen.size(), 1u);
    EXPECT_EQ(theorie.reihen[0].punkt.name, "Klasse: 24 Würfe, Anteil 50,00 %");
    EXPECT_EQ(theorie.reihen[0].punkt.stift.farbe, Klassenfarbe(0));
    ASSERT_EQ(theorie.reihen[0].punkt.punkte.size(), 1u);
    EXPECT_EQ(theorie.reihen[0].punkt.punkte[0].x, 24);
}

// A y-axis narrowed around the theory widens to keep the class's share in
// sight, however far from the theory it lies, with the theory shown or hidden.
TEST(Klassenbogen, engeAchseZeigtDenAnteilDerKlasse)
{
    const std::vector<Verlaufspunkt> reihe = {{1'000'000, 491'404}};
    const std::vector<Verlaufspunkt> klasse = {{20, 14}, {60, 39}};  // 65 %
    for (const bool theorie : {true, false}) {
        Verlaufswahl wahl;
        wahl.eng = true;
        wahl.theorie = theorie;
        EXPECT_LT(VerlaufsbildAus({{0, 24, 0, reihe, paar}}, wahl).y.bis, 65) << theorie;
        const Verlaufsbild bild = VerlaufsbildAus({{0, 24, 0, reihe, paar}, {0, 24, 0, klasse, paar, true}}, wahl);
        EXPECT_GE(bild.y.bis, 65) << theorie;
        EXPECT_LE(bild.y.von, 49) << theorie;
    }
}

// Among many runs of as many trials, each group's share a mark on the bar it falls in.
TEST(Klassenbogen, gruppenUnterDenLaeufen)
{
    Laeufe laeufe(20, 24, 0);
    laeufe.rechne(200);
    const Laeufebild bild = LaeufebildAus(laeufe, Binomialverteilung(20, Trefferwahrscheinlichkeit(24)), 200);
    const Laeufezeichnung zeichnung = LaeufezeichnungAus(bild, {}, {9, 0});
    EXPECT_EQ(zeichnung.gruppen.name, "Gruppen der Klasse");
    EXPECT_EQ(zeichnung.gruppen.stift.farbe, Klassenfarbe(0));
    ASSERT_EQ(zeichnung.gruppen.punkte.size(), 2u);
    const auto neun =
        std::find_if(bild.klassen.begin(), bild.klassen.end(), [](const Laeufeklasse& k) { return k.von == 9; });
    ASSERT_NE(neun, bild.klassen.end());
    EXPECT_EQ(zeichnung.gruppen.punkte[0], (Punkt{45, static_cast<double>(neun->laeufe)}));
    EXPECT_EQ(zeichnung.gruppen.punkte[1].x, 0);
    EXPECT_TRUE(LaeufezeichnungAus(bild).gruppen.name.empty());
}

}  // namespace
}  // namespace wuerfel
