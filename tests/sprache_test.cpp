// SPDX-License-Identifier: MIT

#include "katalog.h"
#include "sprache.h"
#include "worte.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

// Checks how the language is chosen from environment variables, how the folder of catalogues
// follows from a program's path, what is accepted as a catalogue, and how words, numbers and dates
// read in each language. The text functions take no language argument: they follow the choice made
// by constructing a Sprachwahl. A test that expects a certain language therefore constructs one
// before it makes its first text. The cases of choosing a language pass in their own lookup
// instead of reading the process's environment.
TEST(Sprache, nachDerUmgebung)
{
    struct Fall {
        std::map<std::string, std::string> umgebung;
        Sprache sprache;
    };
    const auto de = Sprache::Deutsch;
    const auto en = Sprache::Englisch;
    // With nothing set, or with C or POSIX, German is expected; a locale that is neither German
    // nor one of these gives English. LANGUAGE alone counts for nothing, as the last row shows.
    const std::vector<Fall> faelle = {
        {{}, de},
        {{{"LANG", "de_DE.UTF-8"}}, de},
        {{{"LANG", "de_AT@euro"}}, de},
        {{{"LANG", "C.UTF-8"}}, de},
        {{{"LANG", "POSIX"}}, de},
        {{{"LANG", "en_US.UTF-8"}}, en},
        {{{"LANG", "fr_FR.UTF-8"}}, en},
        {{{"LANG", "deu"}}, en},  // not a German locale's name
        // The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, en},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "en_US.UTF-8"}}, de},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, de},
        // LANGUAGE before them, by its first entry we have, unless the locale is C.
        {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, en},
        {{{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}}, de},
        {{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, de},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, en},
        {{{"LANGUAGE", "en_US:de"}, {"LC_ALL", "C.UTF-8"}}, de},
        {{{"LANGUAGE", "en"}}, de},
    };
    for (const Fall& fall : faelle) {
        // A variable missing from the map yields nullptr, one set to nothing yields an empty
        // string, so the rows can tell the two apart. The pointer stays valid because the map
        // outlives the call.
        const Sprache sprache = SpracheAus([&](const char* name) -> const char* {
            const auto wert = fall.umgebung.find(name);
            return wert == fall.umgebung.end() ? nullptr : wert->second.c_str();
        });
        std::string beschreibung;
        for (const auto& [name, wert] : fall.umgebung) beschreibung += name + "=" + wert + " ";
        EXPECT_EQ(sprache, fall.sprache) << beschreibung;
    }
}

TEST(Sprache, ordnerNebenDemProgramm)
{
    EXPECT_EQ(SprachordnerFuer("/usr/bin/wuerfel-sim"), "/usr/bin/" WUERFEL_SPRACHORDNER_VOM_PROGRAMM);
    EXPECT_EQ(SprachordnerFuer("wuerfel-sim"), "./" WUERFEL_SPRACHORDNER_VOM_PROGRAMM);
    // A window's program, in its folder beside bin/, and one in a folder whose name only ends alike.
    EXPECT_EQ(SprachordnerFuer("/usr/" WUERFEL_PROGRAMMORDNER_INSTALLIERT "/wuerfellabor"),
              "/usr/" WUERFEL_PROGRAMMORDNER_INSTALLIERT "/" WUERFEL_SPRACHORDNER_VOM_FENSTERPROGRAMM);
    // The installed folder's name has to match from a slash on: with an x before it, the path gets
    // the ordinary program's folder.
    EXPECT_EQ(SprachordnerFuer("/usr/x" WUERFEL_PROGRAMMORDNER_INSTALLIERT "/wuerfellabor"),
              "/usr/x" WUERFEL_PROGRAMMORDNER_INSTALLIERT "/" WUERFEL_SPRACHORDNER_VOM_PROGRAMM);
}

TEST(Katalog, nurWasEinKatalogIst)
{
    EXPECT_FALSE(Katalog::aus(""));
    EXPECT_FALSE(Katalog::aus("kein Katalog, nur Text"));
    // A header that claims a string beyond the end.
    const std::string kopf("\xde\x12\x04\x95\0\0\0\0\x01\0\0\0\x14\0\0\0\x1c\0\0\0", 20);
    // The explicit lengths matter: built from the bare literal, the string would end at its first
    // zero byte.
    EXPECT_FALSE(Katalog::aus(kopf + std::string("\x05\0\0\0\xff\0\0\0\0\0\0\0\x24\0\0\0", 16)));
    // The same header with an empty pair of strings at its end reads.
    EXPECT_TRUE(Katalog::aus(kopf + std::string("\0\0\0\0\x24\0\0\0\0\0\0\0\x24\0\0\0", 16)));
    EXPECT_FALSE(Katalog::lies("/nicht/da/wuerfel_en.mo"));
}

TEST(Katalog, ohneKatalogBleibtEsDeutsch)
{
    // English is asked for where no catalogue can be read; the choice falls back to German as a
    // whole, so numbers keep their German grouping too.
    const Sprachwahl wahl(Sprache::Englisch, "/nicht/da");
    EXPECT_EQ(gewaehlteSprache(), Sprache::Deutsch);
    EXPECT_EQ(Wortlaut("Theorie"), "Theorie");
    EXPECT_EQ(Ganzzahl(1234567), "1.234.567");
}

// The English catalogue as the build compiled it, beside the tests' programs.
TEST(Katalog, englisch)
{
    const Sprachwahl wahl(Sprache::Englisch, Sprachordner());
    // Stops here if the catalogue was not loaded, as the table below would then be filled with
    // German texts.
    ASSERT_EQ(gewaehlteSprache(), Sprache::Englisch) << "kein Katalog in " << Sprachordner();
    struct Fall {
        std::string text;
        std::string erwartet;
    };
    // The texts are made while this table is built, so wahl has to exist by then. A text without a
    // translation comes back unchanged, and series count from 0 inside but from 1 in print: 1
    // gives "Series 2".
    const std::vector<Fall> faelle = {
        {Wortlaut("Theorie"), "Theory"},
        {Wortlaut("Wurf", "Würfe", 1), "throw"},
        {Wortlaut("Wurf", "Würfe", 2), "throws"},
        {Wortlaut("Ergebnis", "kein Treffer"), "no hit"},
        {Wortlaut("nicht im Katalog"), "nicht im Katalog"},
        {ReihenanfangMitWuerfen(1, 24), "Series 2, 24 throws: "},
        {Reihenanzeigeanfang(0, 1), "Series 1 · 1 throw: "},
        {ReiheMitWuerfen(1, Versuchsart::Wuerfelpaar, 24, true), "Series 2: pair of dice, 24 throws"},
        {Ganzzahl(-1234567), "−1,234,567"},
        {Kommazahl(1234.5, 2), "1,234.50"},
        {Prozent(0.4914), "49.14%"},
        {Zehnerpotenz(7), "10 million"},
        {Gerundet(1.5e9), "1.5 billion"},
        {Datumstext({2025, 3, 14, 9, 5}), "2025-03-14, 09:05"},
        {CsvProzent(0.5) + CsvTrenner() + CsvZahl(-0.25, 2), "50.0000,-0.25"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(fall.text, fall.erwartet);
}

TEST(Katalog, deutschUnveraendert)
{
    const Sprachwahl wahl(Sprache::Deutsch, Sprachordner());
    EXPECT_EQ(Wortlaut("Wurf", "Würfe", 2), "Würfe");
    EXPECT_EQ(Kommazahl(1234.5, 2), "1.234,50");
    EXPECT_EQ(Prozent(0.4914), "49,14 %");
    EXPECT_EQ(Datumstext({2025, 3, 14, 9, 5}), "14.03.2025, 09:05 Uhr");
    // The field separator changes along with the decimal sign: a comma inside the numbers needs
    // the semicolon between them.
    EXPECT_EQ(CsvProzent(0.5) + CsvTrenner() + CsvZahl(-0.25, 2), "50,0000;-0,25");
}

TEST(Katalog, ausgefuellt)
{
    EXPECT_EQ(ausgefuellt("%2 vor %1", {"a", "b"}), "b vor a");
    // A percent sign without a digit after it stays, and so does %3 when just one value is given.
    EXPECT_EQ(ausgefuellt("100% von %1, %3", {"x"}), "100% von x, %3");
    EXPECT_EQ(ausgefuellt("am Ende %", {"x"}), "am Ende %");
}

}  // namespace
}  // namespace wuerfel
