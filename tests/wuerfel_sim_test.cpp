// SPDX-License-Identifier: MIT

// Runs the wuerfel-sim program itself and checks what it prints and returns.

#include "einzelversuch.h"
#include "laeufe.h"
#include "ordner.h"
#include "programmlauf.h"
#include "texte.h"
#include "theorie.h"
#include "versuch.h"
#include "versuchsstapel.h"
#include "zahlen.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The program where a user without privileges may run it. The build tree can
// lie in a folder that only its owner enters (a fresh clone under mktemp -d),
// so a test run by root runs a copy in a folder open to all.
class ProgrammFuerAlle {
public:
    ProgrammFuerAlle() : pfad_(WUERFEL_SIM)
    {
        if (geteuid() != 0) return;
        char muster[] = "/tmp/wuerfel-sim-programmXXXXXX";
        ordner_ = mkdtemp(muster);
        chmod(ordner_.c_str(), 0755);
        pfad_ = ordner_ + "/wuerfel-sim";
        std::filesystem::copy_file(WUERFEL_SIM, pfad_);
        chmod(pfad_.c_str(), 0755);
    }
    ~ProgrammFuerAlle()
    {
        if (!ordner_.empty()) std::filesystem::remove_all(ordner_);
    }
    const std::string& pfad() const { return pfad_; }

private:
    std::string ordner_;
    std::string pfad_;
};

const std::string& programm()
{
    static const ProgrammFuerAlle kopie;
    return kopie.pfad();
}

// What wuerfel-sim sees of the environment: `lcAll`, `weitere`, and LOCPATH,
// which points at the German locale that the test set-up compiles, and the
// sanitizers' options, which carry their suppressions.
std::vector<std::string> umgebung(const char* lcAll, std::vector<std::string> weitere = {})
{
    weitere.push_back(std::string("LC_ALL=") + lcAll);
    for (const char* name : {"LOCPATH", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* wert = std::getenv(name);
        weitere.push_back(std::string(name) + "=" + (wert ? wert : ""));
    }
    return weitere;
}

// Runs wuerfel-sim with `lcAll` and `weitereUmgebung`; `imKind` runs in the
// child just before the program starts (limits, another user, a umask).
Programmlauf starte(const std::vector<std::string>& argumente, const char* lcAll = "C",
                    Standardausgabe ausgabe = Standardausgabe::Rohr, const std::function<void()>& imKind = {},
                    std::vector<std::string> weitereUmgebung = {})
{
    return fuehreAus({programm(), argumente, umgebung(lcAll, std::move(weitereUmgebung)), ausgabe, imKind});
}

// The user without privileges ("nobody") that a test run by root starts the
// program as, and who owns the folders it writes into.
constexpr uid_t niemand = 65534;

// Makes the child a user without privileges, when the test runs as root:
// `niemand` or another `nutzer`; else the child stays the test's own user.
void ohneVorrechte(uid_t nutzer = niemand)
{
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nutzer) != 0 || setuid(nutzer) != 0)) {
        _exit(126);
    }
}

TEST(WuerfelSim, zwischenstaendeWieImFenster)
{
    const Programmlauf ergebnis = starte({});
    EXPECT_EQ(ergebnis.status, 0);
    EXPECT_EQ(ergebnis.fehler, "");
    EXPECT_EQ(ergebnis.ausgabe, "Versuche\tTreffer\tProzent\n"
                                "10\t1\t10%\n"
                                "100\t36\t36%\n"
                                "1000\t482\t48.2%\n"
                                "10000\t4907\t49.07%\n"
                                "100000\t49008\t49.008%\n"
                                "1000000\t491085\t49.1085%\n");
}

TEST(WuerfelSim, ohneTrefferLeeresFeldUndKommaImDeutschenGebietsschema)
{
    const Programmlauf ergebnis = starte({"5", "7"}, "de_DE.UTF-8");
    EXPECT_EQ(ergebnis.status, 0);
    EXPECT_EQ(ergebnis.ausgabe, "Versuche\tTreffer\tProzent\n5\t0\t\n7\t1\t14,2857%\n");
}

TEST(WuerfelSim, ziehungen)
{
    const Programmlauf ergebnis = starte({"--draws", "6"});
    EXPECT_EQ(ergebnis.status, 0);
    EXPECT_EQ(ergebnis.ausgabe, "0\n0\n5\n1\n1\n4\n");
}

TEST(WuerfelSim, optionenWieBeiGnuProgrammen)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::string beginn;  // of the output
    };
    const std::vector<Fall> faelle = {
        {{"--help"}, "Aufruf: wuerfel-sim"},
        {{"-h"}, "Aufruf: wuerfel-sim"},
        {{"--version"}, "wuerfel-sim "},
        {{"-V"}, "wuerfel-sim "},
        {{"--draws=3"}, "0\n0\n5\n"},
        {{"--draws", "3"}, "0\n0\n5\n"},
        {{"--", "5"}, "Versuche\tTreffer\tProzent\n5\t0\t\n"},
        {{"--start", "00", "5"}, "Versuche\tTreffer\tProzent\n5\t0\t\n"},
        {{"--wuer=25", "--sta", "1", "5"}, "Versuche\tTreffer\tProzent\n5\t"},
        {{"--einzeln=2", "--wuerfe", "3"}, "Versuch\tWürfe\tErgebnis\n1\t1 1 6-2\tkein Treffer\n2\t2 5 2\tkein "},
        {{"--einz", "1"}, "Versuch\tWürfe\tErgebnis\n1\t1 1 6-2 2 5 2 1 3 3 1 3 1 6-1 2 6-3 5 2 5 6-5 2 1 2 3 2\t"},
        // One die, four throws: a six at the third, then none in four.
        {{"--ein-w", "--einzeln=2"}, "Versuch\tWürfe\tErgebnis\n1\t1 1 6\tTreffer\n2\t2 2 5 2\tkein Treffer\n"},
        {{"--ein-wuerfel", "4"}, "Versuche\tTreffer\tProzent\n4\t2\t50%\n"},
        {{"--ein-wuerfel", "--wuerfe=1", "4"}, "Versuche\tTreffer\tProzent\n4\t1\t25%\n"},
        {{"--laeufe", "30", "100"}, "Treffer\tLäufe\n36\t1\n41\t1\n43\t1\n44\t4\n"},
        {{"100", "--lae=30", "--theorie"}, "Treffer\tLäufe\tErwartung\n36\t1\t0.07\n"},
        {{"--laeufe", "1", "--threads", "2", "--", "10"}, "Treffer\tLäufe\n1\t1\n"},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf ergebnis = starte(fall.argumente);
        EXPECT_EQ(ergebnis.status, 0) << fall.argumente.front();
        EXPECT_EQ(ergebnis.fehler, "") << fall.argumente.front();
        EXPECT_EQ(ergebnis.ausgabe.rfind(fall.beginn, 0), 0u) << fall.argumente.front() << ": " << ergebnis.ausgabe;
    }
}

TEST(WuerfelSim, falscheArgumente)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;  // the whole line after "wuerfel-sim: "
    };
    const Ordner ordner(niemand);
    const std::string einOrdner = ordner / "ordner.svg";
    const std::string eineDatei = ordner / "datei";
    ASSERT_EQ(mkdir(einOrdner.c_str(), 0755), 0);
    std::ofstream(eineDatei) << "x";
    const std::string zuGross = " ist zu groß (höchstens 9223372036854775807)";
    const std::vector<Fall> faelle = {
        {{"--schnell"}, "unbekannte Option „--schnell“ (siehe --help)"},
        {{"--schnell=3"}, "unbekannte Option „--schnell“ (siehe --help)"},
        {{"10", "-x"}, "unbekannte Option „-x“ (siehe --help)"},
        {{"--t"}, "„--t“ ist mehrdeutig: --theorie, --threads"},
        {{"--ver", "-5.svg"}, "„--ver“ ist mehrdeutig: --version, --verlauf"},
        {{"--theorie=1"}, "„--theorie=1“: --theorie nimmt keinen Wert an"},
        {{"--ein"}, "„--ein“ ist mehrdeutig: --einzeln, --ein-wuerfel"},
        {{"--ein-wuerfel=1"}, "„--ein-wuerfel=1“: --ein-wuerfel nimmt keinen Wert an"},
        {{"--ein-wuerfel", "--draws=3"}, "--draws und --ein-wuerfel schließen einander aus"},
        {{"-V", "--ein-wuerfel"}, "--version und --ein-wuerfel schließen einander aus"},
        {{"--ein-wuerfel", "5", "--ein-wuerfel"}, "--ein-wuerfel ist mehrfach angegeben"},
        {{"--help=x"}, "„--help=x“: --help nimmt keinen Wert an"},
        {{"--draws"}, "„--draws“ braucht einen Wert"},
        {{"--draws", "3", "4"}, "überzähliges Argument „4“"},
        {{"--help", "X"}, "überzähliges Argument „X“"},
        {{"10", "--version"}, "überzähliges Argument „10“"},
        {{"--help", "--wuerfe=25"}, "--help und --wuerfe schließen einander aus"},
        {{"--start=1", "-V"}, "--version und --start schließen einander aus"},
        {{"--help", "--version"}, "--help und --version schließen einander aus"},
        {{"-hV"}, "--help und --version schließen einander aus"},
        {{"-h", "--help"}, "--help ist mehrfach angegeben"},
        {{"-VV"}, "--version ist mehrfach angegeben"},
        {{"--draws", "0"}, "„0“ für --draws muss größer als 0 sein"},
        {{"--draws=x"}, "„x“ für --draws ist keine ganze Zahl"},
        {{"--draws", "99999999999999999999"}, "„99999999999999999999“ für --draws" + zuGross},
        {{"zehn"}, "„zehn“ ist keine ganze Zahl"},
        {{"10", "1e3"}, "„1e3“ ist keine ganze Zahl"},
        {{"+5"}, "„+5“ ist keine ganze Zahl"},
        {{"0"}, "„0“ muss größer als 0 sein"},
        {{"-5"}, "„-5“ muss größer als 0 sein"},
        {{"--", "-5"}, "„-5“ muss größer als 0 sein"},
        {{"9223372036854775808"}, "„9223372036854775808“" + zuGross},
        {{"18446744073709551616"}, "„18446744073709551616“" + zuGross},
        {{"99999999999999999999999"}, "„99999999999999999999999“" + zuGross},
        {{"100", "10"}, "„10“ muss größer sein als der vorige Wert 100"},
        {{"10", "10"}, "„10“ muss größer sein als der vorige Wert 10"},
        {{""}, "„“ ist keine ganze Zahl"},
        {{"1\n2"}, "„1\\n2“ ist keine ganze Zahl"},
        {{"a\tb\x1b"}, "„a\\tb\\x1B“ ist keine ganze Zahl"},
        {{"--wuerfe", "0"}, "„0“ für --wuerfe muss zwischen 1 und 1000 liegen"},
        {{"--wuerfe=1001"}, "„1001“ für --wuerfe muss zwischen 1 und 1000 liegen"},
        {{"--wuerfe", "99999999999999999999"}, "„99999999999999999999“ für --wuerfe muss zwischen 1 und 1000 liegen"},
        {{"--wuer", "-5"}, "„-5“ für --wuerfe muss zwischen 1 und 1000 liegen"},
        {{"--start", "4294967296"}, "„4294967296“ für --start muss zwischen 0 und 4294967295 liegen"},
        {{"--start", "-1"}, "„-1“ für --start muss zwischen 0 und 4294967295 liegen"},
        {{"--threads", "0"}, "„0“ für --threads muss zwischen 1 und 256 liegen"},
        {{"--wuerfe", "24", "--wuerfe", "25"}, "--wuerfe ist mehrfach angegeben"},
        {{"--theorie", "10", "--theorie"}, "--theorie ist mehrfach angegeben"},
        {{"--draws=3", "--verlauf=q.svg"}, "--draws und --verlauf schließen einander aus"},
        {{"--draws=3", "--theorie"}, "--draws und --theorie schließen einander aus"},
        {{"--wuerfe=5", "--draws=3"}, "--draws und --wuerfe schließen einander aus"},
        {{"--draws=3", "--threads=2"}, "--draws und --threads schließen einander aus"},
        {{"--verlauf=q.svg", "--theorie"}, "--verlauf und --theorie schließen einander aus"},
        {{"--einzeln", "0"}, "„0“ für --einzeln muss größer als 0 sein"},
        {{"--einzeln", "3", "5"}, "überzähliges Argument „5“"},
        {{"--einzeln=3", "--theorie"}, "--einzeln und --theorie schließen einander aus"},
        {{"--threads=2", "--einzeln=3"}, "--einzeln und --threads schließen einander aus"},
        {{"--einzeln=3", "--laeufe=3", "10"}, "--einzeln und --laeufe schließen einander aus"},
        {{"--einzeln=3", "--draws=3"}, "--draws und --einzeln schließen einander aus"},
        {{"--verlauf=q.svg", "--einzeln=3"}, "--verlauf und --einzeln schließen einander aus"},
        {{"--laeufe", "30"}, "zu --laeufe fehlt N, die Zahl der Versuche je Lauf"},
        {{"--laeufe", "30", "100", "200"}, "überzähliges Argument „200“"},
        {{"--laeufe", "0", "100"}, "„0“ für --laeufe muss zwischen 1 und 1000000000 liegen"},
        {{"--laeufe", "1000000001", "100"}, "„1000000001“ für --laeufe muss zwischen 1 und 1000000000 liegen"},
        {{"--laeufe", "30", "0"}, "„0“ für die Versuche je Lauf muss zwischen 1 und 10000000 liegen"},
        {{"--laeufe", "30", "10000001"}, "„10000001“ für die Versuche je Lauf muss zwischen 1 und 10000000 liegen"},
        {{"--laeufe", "30", "--verlauf=q.svg", "100"}, "--verlauf und --laeufe schließen einander aus"},
        {{"--laeufe", "30", "--draws=3"}, "--draws und --laeufe schließen einander aus"},
        {{"--laeufe=3", "-V"}, "--version und --laeufe schließen einander aus"},
        {{"--verlauf", "x.svg", "10", "20"}, "überzähliges Argument „20“"},
        {{"--verlauf", "bild.png"}, "„bild.png“ für --verlauf endet nicht auf .svg"},
        {{"--verlauf", "bild.svg.png"}, "„bild.svg.png“ für --verlauf endet nicht auf .svg"},
        {{"--verlauf", ""}, "„“ nennt keine Datei"},
        {{"--verlauf", einOrdner + "/"}, "„" + einOrdner + "/“ nennt keine Datei"},
        {{"--verlauf", "/nicht/da/x.svg"}, "„/nicht/da/x.svg“ kann nicht angelegt werden: Ordner nicht gefunden"},
        {{"--verlauf", eineDatei + "/x.svg"},
         "„" + eineDatei + "/x.svg“ kann nicht angelegt werden: ein Teil des Pfads ist kein Ordner"},
        {{"--verlauf", einOrdner}, "„" + einOrdner + "“ ist ein Ordner"},
        {{"--verlauf", ordner / std::string(252, 'x') + ".svg"},
         "„" + ordner / std::string(252, 'x') + ".svg“ kann nicht angelegt werden: Name zu lang"},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf ergebnis = starte(fall.argumente);
        const std::string wofuer = fall.argumente.front() + " …";
        EXPECT_EQ(ergebnis.status, 2) << wofuer;
        EXPECT_EQ(ergebnis.ausgabe, "") << wofuer;
        EXPECT_EQ(ergebnis.fehler, "wuerfel-sim: " + fall.meldung + "\n") << wofuer;
    }
}

// --help fits a terminal of 80 columns.
TEST(WuerfelSim, hilfeIn80Spalten)
{
    std::istringstream hilfe(starte({"--help"}).ausgabe);
    int zeilen = 0;
    for (std::string zeile; std::getline(hilfe, zeile); ++zeilen) {
        const auto spalten = std::count_if(zeile.begin(), zeile.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(spalten, 80) << zeile;
    }
    EXPECT_GT(zeilen, 20);
}

// Other starting states and numbers of throws give what the plain loop gives.
// Either kind of trial: the pair's, and one die's with --ein-wuerfel.
const struct Art {
    wuerfel::Versuchsart art;
    std::vector<std::string> option;
} beideArten[] = {{wuerfel::Versuchsart::Wuerfelpaar, {}}, {wuerfel::Versuchsart::EinWuerfel, {"--ein-wuerfel"}}};

std::vector<std::string> mit(const Art& art, std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), art.option.begin(), art.option.end());
    return argumente;
}

TEST(WuerfelSim, startzustandUndWurfzahlWieDieEinfacheSchleife)
{
    for (const std::uint32_t start : {0u, 1u, 1654u, 4294967295u}) {
        for (const Art& art : beideArten) {
            for (const int wuerfe : {1, 4, 24, 25}) {
                wuerfel::Zufallsquelle quelle{start};
                std::string erwartet = "Versuche\tTreffer\tProzent\n";
                std::int64_t treffer = 0;
                for (std::int64_t anzahl = 1; anzahl <= 1000; ++anzahl) {
                    treffer += wuerfel::Versuch(art.art, quelle, wuerfe);
                    if (anzahl == 7 || anzahl == 1000) {
                        erwartet += std::to_string(anzahl) + "\t" + std::to_string(treffer) + "\t" +
                                    wuerfel::Prozenttext(treffer, anzahl, ".").value_or("") + "\n";
                    }
                }
                const Programmlauf ergebnis = starte(
                    mit(art, {"--start", std::to_string(start), "--wuerfe=" + std::to_string(wuerfe), "7", "1000"}));
                EXPECT_EQ(ergebnis.status, 0);
                EXPECT_EQ(ergebnis.ausgabe, erwartet)
                    << "start " << start << ", " << wuerfe << " throws" << (art.option.empty() ? "" : ", one die");
            }
        }
        wuerfel::Zufallsquelle quelle{start};
        std::string ziehungen;
        for (int i = 0; i < 5; ++i) ziehungen += std::to_string(wuerfel::Zufall(6, quelle)) + "\n";
        EXPECT_EQ(starte({"--start", std::to_string(start), "--draws", "5"}).ausgabe, ziehungen) << start;
    }
}

// --einzeln writes each trial as the core throws it, in its form: a first die
// alone, both dice only after a first six, "Treffer" after a double six; for
// one die each throw as its face, "Treffer" after a six. --laeufe counts the
// runs as the core does, the expectation beside them.
TEST(WuerfelSim, einzelneVersucheUndLaeufeWieDerKern)
{
    const std::regex paar(R"((\d+)\t(?:[1-5]|6-[1-6])(?: (?:[1-5]|6-[1-6]))*\t(Treffer|kein Treffer))");
    const std::regex einWuerfel(R"((\d+)\t[1-6](?: [1-6])*\t(Treffer|kein Treffer))");
    for (const std::uint32_t start : {0u, 41u, 4294967295u}) {
        for (const auto& [art, wuerfe] :
             {std::pair{beideArten[0], 1}, std::pair{beideArten[0], 24}, std::pair{beideArten[0], 25},
              std::pair{beideArten[1], 1}, std::pair{beideArten[1], 4}, std::pair{beideArten[1], 24}}) {
            const bool einer = art.art == wuerfel::Versuchsart::EinWuerfel;
            const std::regex& zeile = einer ? einWuerfel : paar;
            const Programmlauf ergebnis = starte(
                mit(art, {"--einzeln", "300", "--start", std::to_string(start), "--wuerfe", std::to_string(wuerfe)}));
            EXPECT_EQ(ergebnis.status, 0);
            std::istringstream zeilen(ergebnis.ausgabe);
            std::string text;
            std::getline(zeilen, text);
            EXPECT_EQ(text, "Versuch\tWürfe\tErgebnis");
            wuerfel::Zufallsquelle quelle{start};
            for (int nummer = 1; nummer <= 300; ++nummer) {
                ASSERT_TRUE(std::getline(zeilen, text)) << start << ", " << wuerfe << ": " << nummer;
                std::smatch teile;
                ASSERT_TRUE(std::regex_match(text, teile, zeile)) << text;
                const bool treffer = teile[2] == "Treffer";
                const std::string wuerfeUndErgebnis = text.substr(text.find('\t') + 1);
                EXPECT_EQ(treffer, wuerfeUndErgebnis.find(einer ? "6\t" : "6-6") != std::string::npos) << text;
                const wuerfel::Einzelversuch versuch = wuerfel::VersuchMitWuerfen(art.art, quelle, wuerfe);
                EXPECT_EQ(text, std::to_string(nummer) + "\t" + wuerfel::Wurftext(versuch) +
                                    (versuch.treffer ? "\tTreffer" : "\tkein Treffer"));
            }
            EXPECT_FALSE(std::getline(zeilen, text)) << text;
        }
    }

    for (const auto& [art, wuerfe] : {std::pair{beideArten[0], 25}, std::pair{beideArten[1], 4}}) {
        wuerfel::Laeufe laeufe(art.art, 40, wuerfe, 7);
        laeufe.rechne(500);
        const std::vector<double> binomial = wuerfel::Binomialverteilung(40, laeufe.theorie());
        std::string erwartet = "Treffer\tLäufe\tErwartung\n";
        for (std::size_t treffer = 0; treffer < laeufe.verteilung().size(); ++treffer) {
            if (laeufe.verteilung()[treffer] == 0) continue;
            erwartet += std::to_string(treffer) + "\t" + std::to_string(laeufe.verteilung()[treffer]) + "\t" +
                        wuerfel::Dezimaltext(500 * binomial[treffer], 2, ",") + "\n";
        }
        const Programmlauf ergebnis =
            starte(mit(art, {"--laeufe", "500", "--wuerfe", std::to_string(wuerfe), "--start", "7", "--theorie", "40"}),
                   "de_DE.UTF-8");
        EXPECT_EQ(ergebnis.status, 0);
        EXPECT_EQ(ergebnis.ausgabe, erwartet) << wuerfe << " throws";
    }
}

TEST(WuerfelSim, theorieSpalten)
{
    const Programmlauf ergebnis = starte({"--theorie", "--wuerfe", "25", "100", "1000000"}, "de_DE.UTF-8");
    EXPECT_EQ(ergebnis.status, 0);
    EXPECT_EQ(ergebnis.ausgabe, "Versuche\tTreffer\tProzent\tTheorie\tAbweichung (σ)\n"
                                "100\t37\t37%\t50,5532%\t-2,71\n"
                                "1000000\t505135\t50,5135%\t50,5532%\t-0,79\n");
}

// The language follows the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
// German for German and C, English for every other, its numbers with a
// decimal point whatever the numeric locale. The program as built, whose
// catalogues lie beside it.
Programmlauf aufEnglisch(const std::vector<std::string>& argumente, std::vector<std::string> sprache)
{
    return fuehreAus({WUERFEL_SIM, argumente, umgebung("", std::move(sprache)), Standardausgabe::Rohr, {}});
}

TEST(WuerfelSim, spracheNachDerUmgebung)
{
    struct Fall {
        std::vector<std::string> umgebung;
        std::string beginn;  // of --help
    };
    const std::vector<Fall> faelle = {
        {{}, "Aufruf: "},
        {{"LANG=C.UTF-8"}, "Aufruf: "},
        {{"LANG=de_DE.UTF-8"}, "Aufruf: "},
        {{"LANG=en_US.UTF-8"}, "Usage: "},
        {{"LANG=fr_FR.UTF-8"}, "Usage: "},
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, "Aufruf: "},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=en"}, "Usage: "},
    };
    for (const Fall& fall : faelle) {
        const Programmlauf ergebnis = aufEnglisch({"--help"}, fall.umgebung);
        EXPECT_EQ(ergebnis.status, 0);
        EXPECT_EQ(ergebnis.ausgabe.rfind(fall.beginn, 0), 0u) << ::testing::PrintToString(fall.umgebung);
    }
}

TEST(WuerfelSim, englisch)
{
    // The German numeric locale, installed for the tests, gives no comma in English.
    const std::vector<std::string> englisch = {"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"};
    const Programmlauf zahlen = aufEnglisch({"--theorie", "--wuerfe", "25", "100", "1000000"}, englisch);
    EXPECT_EQ(zahlen.ausgabe, "Trials\tHits\tPercent\tTheory\tDeviation (σ)\n"
                              "100\t37\t37%\t50.5532%\t-2.71\n"
                              "1000000\t505135\t50.5135%\t50.5532%\t-0.79\n");
    const Programmlauf einzeln = aufEnglisch({"--einzeln", "1", "--wuerfe", "3"}, englisch);
    EXPECT_EQ(einzeln.ausgabe, "Trial\tThrows\tResult\n1\t1 1 6-2\tno hit\n");
    const Programmlauf falsch = aufEnglisch({"--wuerfe", "0"}, englisch);
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.fehler, "wuerfel-sim: “0” for --wuerfe must be between 1 and 1000\n");
    const Programmlauf voll =
        fuehreAus({WUERFEL_SIM, {"--help"}, umgebung("", englisch), Standardausgabe::VollesGeraet, {}});
    EXPECT_EQ(voll.fehler, "wuerfel-sim: write error on standard output: no space left on device\n");
    const Programmlauf version = aufEnglisch({"--version"}, englisch);
    EXPECT_NE(version.ausgabe.find("\nLicence MIT"), std::string::npos) << version.ausgabe;

    const Ordner ordner;
    const std::string datei = ordner / "verlauf.svg";
    ASSERT_EQ(aufEnglisch({"--verlauf", datei, "10000"}, englisch).status, 0);
    std::ifstream strom(datei);
    const std::string svg((std::istreambuf_iterator<char>(strom)), std::istreambuf_iterator<char>());
    for (const char* text : {"<title>Share of hits in 10000 trials of 24 throws each: ", ">Trials (logarithmic)<",
                             ">10,000<", ">24 throws<", "2σ range"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

std::string attribut(const std::string& svg, const std::string& id, const std::string& name)
{
    const std::regex muster("id=\"" + id + "\"[^>]*? " + name + "=\"([^\"]*)\"");
    std::smatch treffer;
    return std::regex_search(svg, treffer, muster) ? treffer[1].str() : "";
}

// The chart: well-formed SVG that a renderer draws, a curve rising along the
// axis inside the plot area and ending at the last checkpoint's share, and
// the theory where it belongs.
TEST(WuerfelSim, verlaufAlsSvg)
{
    const Ordner ordner;
    const std::string datei = ordner / "verlauf.svg";
    const Programmlauf ergebnis = starte({"--verlauf", datei, "1000000"}, "de_DE.UTF-8");
    ASSERT_EQ(ergebnis.status, 0) << ergebnis.fehler;
    std::ifstream strom(datei);
    const std::string svg((std::istreambuf_iterator<char>(strom)), std::istreambuf_iterator<char>());

    const Programmlauf geprueft = fuehreAus({"xmllint", {"--noout", datei}, eigeneUmgebung()});
    EXPECT_EQ(geprueft.status, 0) << geprueft.fehler;
    const Programmlauf gezeichnet = fuehreAus({"rsvg-convert", {"-o", datei + ".png", datei}, eigeneUmgebung()});
    EXPECT_EQ(gezeichnet.status, 0) << gezeichnet.fehler;
    EXPECT_NE(svg.find("<title>Anteil der Treffer in 1000000 Versuchen zu je 24 Würfen: 49,1085%</title>"),
              std::string::npos);

    const double links = 80, oben = 60, breite = 680, hoehe = 380;  // the plot area
    std::istringstream punkte(attribut(svg, "kurve", "points"));
    std::vector<std::pair<double, double>> kurve;
    double x = 0, y = 0;
    char komma = 0;
    while (punkte >> x >> komma >> y) kurve.emplace_back(x, y);
    ASSERT_GE(kurve.size(), 400u);
    for (std::size_t i = 0; i < kurve.size(); ++i) {
        EXPECT_GE(kurve[i].first, links);
        EXPECT_LE(kurve[i].first, links + breite);
        EXPECT_GE(kurve[i].second, oben);
        EXPECT_LE(kurve[i].second, oben + hoehe);
        if (i > 0) {
            EXPECT_GT(kurve[i].first, kurve[i - 1].first) << "point " << i;
        }
    }
    const auto prozent = [&](double hoehePunkt) { return 100.0 * (1.0 - (hoehePunkt - oben) / hoehe); };
    EXPECT_NEAR(prozent(kurve.back().second), 49.1085, 0.01);
    EXPECT_DOUBLE_EQ(kurve.back().first, links + breite);
    EXPECT_NEAR(prozent(std::stod(attribut(svg, "theorie", "y1"))), 49.1404, 0.01);
}

// One trial of one throw is named in the singular in the chart's title.
TEST(WuerfelSim, verlaufstitelInDerEinzahl)
{
    const Ordner ordner;
    const std::string datei = ordner / "verlauf.svg";
    const Programmlauf ergebnis = starte({"--wuerfe", "1", "--verlauf", datei, "1"}, "de_DE.UTF-8");
    ASSERT_EQ(ergebnis.status, 0) << ergebnis.fehler;
    std::ifstream strom(datei);
    const std::string svg((std::istreambuf_iterator<char>(strom)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("<title>Anteil der Treffer in 1 Versuch zu je 1 Wurf: "), std::string::npos)
        << svg.substr(0, 600);
}

// Below the chart its caption names the series and the moment, which
// SOURCE_DATE_EPOCH fixes (in UTC), so that the same picture can be made again.
// The caption names the kind of a series of one die; its title too.
TEST(WuerfelSim, verlaufMitBeschriftung)
{
    wuerfel::Zufallsquelle quelle{3491};
    const std::int64_t treffer = wuerfel::Versuchsstapel(wuerfel::Versuchsart::EinWuerfel, 1000, quelle, 4);
    const struct {
        std::vector<std::string> argumente;
        std::string zeile;
        std::string titel;
    } faelle[] = {
        {{"--wuerfe", "25"},
         "25 Würfe, Startwert 3491, 1.000 Versuche, 488 Treffer, Anteil 48,80 %, Theorie 50,55 %",
         "<title>Anteil der Treffer in 1000 Versuchen zu je 25 Würfen: 48.8%</title>"},
        {{"--ein-wuerfel"},
         "1 Würfel, 4 Würfe, Startwert 3491, 1.000 Versuche, " + std::to_string(treffer) + " Treffer, Anteil " +
             wuerfel::Prozent(static_cast<double>(treffer) / 1000) + ", Theorie 51,77 %",
         "<title>Anteil der Treffer in 1000 Versuchen zu je 4 Würfen eines Würfels: "},
    };
    for (const auto& fall : faelle) {
        const Ordner ordner;
        const std::string datei = ordner / "verlauf.svg";
        std::vector<std::string> argumente = fall.argumente;
        argumente.insert(argumente.end(), {"--start", "3491", "--verlauf", datei, "1000"});
        const Programmlauf ergebnis =
            starte(argumente, "C", Standardausgabe::Rohr, {}, {"SOURCE_DATE_EPOCH=1741943100"});
        ASSERT_EQ(ergebnis.status, 0) << ergebnis.fehler;
        std::ifstream strom(datei);
        const std::string svg((std::istreambuf_iterator<char>(strom)), std::istreambuf_iterator<char>());
        EXPECT_NE(svg.find(fall.titel), std::string::npos) << fall.titel;
        const std::size_t beschriftung = svg.find("<g id=\"beschriftung\"");
        ASSERT_NE(beschriftung, std::string::npos);
        const std::regex zeile("<text[^>]*>([^<]*)</text>");
        std::vector<std::string> zeilen;
        for (auto it = std::sregex_iterator(svg.begin() + static_cast<std::ptrdiff_t>(beschriftung), svg.end(), zeile);
             it != std::sregex_iterator(); ++it) {
            zeilen.push_back((*it)[1]);
        }
        EXPECT_EQ(zeilen, (std::vector<std::string>{fall.zeile, "Stand: 14.03.2025, 09:05 Uhr"}));
    }
}

// A path that cannot take the chart is refused before the work (status 2),
// a failure while writing ends with status 1; both name the file and the cause
// in German, and neither leaves anything behind, not even a part, nor writes
// through a link or into a device. The program runs without privileges, so
// that permissions count as they do for a user, and with SIGXFSZ as a shell
// leaves it.
TEST(WuerfelSim, verlaufGanzOderGarNicht)
{
    struct Fall {
        std::string name;                                // of the chart, in a folder of its own
        std::function<void(const std::string&)> vorher;  // makes what is in the way, given the path
        rlim_t groessteDatei;
        int status;
        std::string meldung;  // after the quoted path
        bool nurAlsRoot = false;
    };
    const auto fremd = [](const std::string& pfad) {
        // Writable for all, but someone else's, in someone else's sticky folder like /tmp.
        std::ofstream(pfad) << "bisher";
        chmod(pfad.c_str(), 0666);
        const std::string ordner = std::filesystem::path(pfad).parent_path();
        EXPECT_EQ(chown(ordner.c_str(), 0, 0), 0);
        chmod(ordner.c_str(), 01777);
    };
    const std::vector<Fall> faelle = {
        {"zu_gross.svg", [](const std::string&) {}, 1000, 1, "Schreibfehler in „%“: Datei zu groß"},
        {"gesperrt.svg",
         [](const std::string& pfad) {
             std::ofstream(pfad) << "bisher";
             if (geteuid() == 0) {
                 EXPECT_EQ(chown(pfad.c_str(), niemand, niemand), 0);
             }
             chmod(pfad.c_str(), 0444);
         },
         RLIM_INFINITY, 2, "„%“ kann nicht überschrieben werden: keine Berechtigung"},
        {"neu.svg", [](const std::string& pfad) { chmod(std::filesystem::path(pfad).parent_path().c_str(), 0555); },
         RLIM_INFINITY, 2, "„%“ kann nicht angelegt werden: keine Berechtigung"},
        {"fremd.svg", fremd, RLIM_INFINITY, 2, "„%“ kann nicht überschrieben werden: nicht erlaubt", true},
        {"verknuepft.svg",
         [](const std::string& pfad) {
             std::ofstream(pfad + ".echt") << "bisher";
             ASSERT_EQ(symlink((pfad + ".echt").c_str(), pfad.c_str()), 0);
         },
         RLIM_INFINITY, 2, "„%“ ist eine symbolische Verknüpfung"},
        {"ins_leere.svg", [](const std::string& pfad) { ASSERT_EQ(symlink((pfad + ".neu").c_str(), pfad.c_str()), 0); },
         RLIM_INFINITY, 2, "„%“ ist eine symbolische Verknüpfung"},
        {"rohr.svg", [](const std::string& pfad) { ASSERT_EQ(mkfifo(pfad.c_str(), 0666), 0); }, RLIM_INFINITY, 2,
         "„%“ ist keine gewöhnliche Datei"},
        {"geraet.svg",
         [](const std::string& pfad) { ASSERT_EQ(mknod(pfad.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },
         RLIM_INFINITY, 2, "„%“ ist keine gewöhnliche Datei", true},
        // A name without extension that is there is the target as given, never NAME.svg beside it.
        {"geraet", [](const std::string& pfad) { ASSERT_EQ(mknod(pfad.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },
         RLIM_INFINITY, 2, "„%“ ist keine gewöhnliche Datei", true},
        {"ordner", [](const std::string& pfad) { ASSERT_EQ(mkdir(pfad.c_str(), 0755), 0); }, RLIM_INFINITY, 2,
         "„%“ ist ein Ordner"},
    };
    for (const Fall& fall : faelle) {
        if (fall.nurAlsRoot && geteuid() != 0) {
            std::cout << "skipped " << fall.name << ": only root can give a file to another user\n";
            continue;
        }
        const Ordner ordner(niemand);
        const std::string ziel = ordner / fall.name;
        fall.vorher(ziel);
        const auto bisher = inhalt(ordner.pfad);
        const Programmlauf ergebnis = starte({"--verlauf", ziel, "1000"}, "C", Standardausgabe::Rohr, [&] {
            const rlimit grenze{fall.groessteDatei, fall.groessteDatei};
            setrlimit(RLIMIT_FSIZE, &grenze);
            ohneVorrechte();
        });
        std::string meldung = fall.meldung;
        meldung.replace(meldung.find('%'), 1, ziel);
        EXPECT_EQ(ergebnis.status, fall.status) << fall.name;
        EXPECT_EQ(ergebnis.fehler, "wuerfel-sim: " + meldung + "\n") << fall.name;
        EXPECT_EQ(inhalt(ordner.pfad), bisher) << fall.name << ": left behind or changed";
        chmod(ordner.pfad.c_str(), 0755);
    }
}

// "-" is standard output; a name that the program completed with ".svg" is
// told; the descriptors the writing takes are checked before the work.
TEST(WuerfelSim, verlaufsnamen)
{
    const Programmlauf ausgabe = starte({"--verlauf", "-", "1000"});
    EXPECT_EQ(ausgabe.status, 0) << ausgabe.fehler;
    EXPECT_EQ(ausgabe.ausgabe.rfind("<?xml", 0), 0u);
    EXPECT_EQ(ausgabe.fehler, "");

    const Ordner ordner;
    const Programmlauf ergaenzt = starte({"--verlauf", ordner / "bild", "1000"});
    EXPECT_EQ(ergaenzt.status, 0) << ergaenzt.fehler;
    EXPECT_EQ(ergaenzt.fehler, "wuerfel-sim: Verlauf geschrieben in „" + ordner / "bild.svg" + "“\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "bild.svg"));

    const Programmlauf knapp = starte({"--verlauf", ordner / "knapp.svg", "1000"}, "C", Standardausgabe::Rohr, [] {
        // Room for the folder and one more, the writer's third missing: from
        // the lowest descriptor the program will find free (the test's pipes close on exec).
        int frei = 0;
        while (fcntl(frei, F_GETFD) >= 0 && (fcntl(frei, F_GETFD) & FD_CLOEXEC) == 0) ++frei;
        const rlimit grenze{static_cast<rlim_t>(frei + 2), static_cast<rlim_t>(frei + 2)};
        setrlimit(RLIMIT_NOFILE, &grenze);
    });
    EXPECT_EQ(knapp.status, 2);
    EXPECT_EQ(knapp.fehler,
              "wuerfel-sim: „" + ordner / "knapp.svg" + "“ kann nicht geschrieben werden: zu viele offene Dateien\n");
}

// A chart written over a file keeps that file's mode and owner; a new one has
// the mode the umask leaves of 0666.
TEST(WuerfelSim, verlaufBehaeltDieRechteDerDatei)
{
    struct Fall {
        int modusVorher;  // -1: no file yet
        mode_t umask;
        int modusNachher;
    };
    const std::vector<Fall> faelle = {
        {0600, 022, 0600}, {0664, 022, 0664}, {0604, 077, 0604}, {-1, 022, 0644}, {-1, 077, 0600},
    };
    for (const Fall& fall : faelle) {
        const Ordner ordner(niemand);
        const std::string ziel = ordner / "verlauf.svg";
        const uid_t besitzer = geteuid() == 0 ? niemand : geteuid();
        if (fall.modusVorher >= 0) {
            std::ofstream(ziel) << "bisher";
            chmod(ziel.c_str(), static_cast<mode_t>(fall.modusVorher));
            ASSERT_EQ(chown(ziel.c_str(), besitzer, besitzer), 0);
        }
        const Programmlauf ergebnis =
            starte({"--verlauf", ziel, "1000"}, "C", Standardausgabe::Rohr, [&] { umask(fall.umask); });
        ASSERT_EQ(ergebnis.status, 0) << ergebnis.fehler;
        struct stat stand {};
        ASSERT_EQ(stat(ziel.c_str(), &stand), 0);
        EXPECT_EQ(stand.st_mode & 07777, static_cast<mode_t>(fall.modusNachher)) << "before: " << fall.modusVorher;
        EXPECT_EQ(stand.st_size > 1000, true) << "the chart was not written";
        if (fall.modusVorher >= 0) {
            EXPECT_EQ(stand.st_uid, besitzer);
        }
    }
}

// Where the system starts no thread, the run goes on in the calling thread,
// says so, and prints what it would have printed.
TEST(WuerfelSim, ohneThreadsImHauptthread)
{
    const auto einThread = [] {
        const rlimit grenze{1, 1};
        setrlimit(RLIMIT_NPROC, &grenze);
        // A user of its own: a process of another test as "nobody" would count.
        ohneVorrechte(65533);
        try {
            std::thread([] {}).join();
            _exit(77);  // the limit holds no thread back here
        } catch (const std::system_error&) {
        }
    };
    // Counts large enough that two threads pay (LohnendeFaeden): 4 million trials.
    const std::vector<std::vector<std::string>> aufrufe = {
        {"--threads", "2", "--start", "1", "1000", "4000000"},
        {"--threads", "2", "--start", "1", "--laeufe", "1000", "4000"},  // runs side by side
        {"--threads", "2", "--start", "1", "--laeufe", "3", "2000000"},  // each run in chunks
    };
    for (const auto& argumente : aufrufe) {
        const std::string wofuer = argumente[4] + " " + argumente.back();
        // The sanitizers' leak check needs a thread of its own at the end.
        const Programmlauf ergebnis =
            starte(argumente, "C", Standardausgabe::Rohr, einThread, {"ASAN_OPTIONS=detect_leaks=0"});
        if (ergebnis.status == 77) {
            GTEST_SKIP() << "RLIMIT_NPROC does not hold threads back here (a user with CAP_SYS_RESOURCE?)";
        }
        EXPECT_EQ(ergebnis.status, 0) << wofuer;
        EXPECT_EQ(ergebnis.ausgabe, starte(argumente).ausgabe) << wofuer;
        EXPECT_EQ(ergebnis.fehler, "wuerfel-sim: 2 Threads lassen sich nicht starten; es geht im Hauptthread weiter\n")
            << wofuer;
    }
}

// Under a small address space the runs step down to fewer threads, with the
// line that says so, and print what they would have printed; where even the
// calling thread finds no memory, one German line and status 1. Never an
// abort, whatever thread the memory ran out on.
TEST(WuerfelSim, unterAdressraumgrenzen)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve far more address space than these limits";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizers reserve far more address space than these limits";
#endif
#endif
    const std::vector<std::vector<std::string>> aufrufe = {
        {"--laeufe", "100000", "1000"},
        {"--laeufe", "1000000", "100"},
        {"--threads", "64", "--laeufe", "100000", "1000"},
        {"--threads", "64", "100000000"},
        {"--verlauf", "-", "10000000"},
    };
    const std::regex zeile("wuerfel-sim: ([0-9]+ Threads lassen sich nicht starten; es geht (mit [0-9]+|im "
                           "Hauptthread) weiter|nicht genug Speicher)\n");
    for (const rlim_t mib : {64, 128, 256, 512}) {
        for (const auto& argumente : aufrufe) {
            const std::string wofuer = std::to_string(mib) + " MiB, " + argumente[argumente.size() - 2];
            const Programmlauf ergebnis = starte(argumente, "C", Standardausgabe::Rohr, [mib] {
                const rlimit grenze{mib << 20, mib << 20};
                setrlimit(RLIMIT_AS, &grenze);
            });
            EXPECT_EQ(ergebnis.signal, 0) << wofuer;
            std::istringstream fehler(ergebnis.fehler);
            bool ohneSpeicher = false;
            for (std::string eine; std::getline(fehler, eine);) {
                EXPECT_TRUE(std::regex_match(eine + "\n", zeile)) << wofuer << ": " << eine;
                ohneSpeicher = ohneSpeicher || eine.ends_with("nicht genug Speicher");
            }
            EXPECT_EQ(ergebnis.status, ohneSpeicher ? 1 : 0) << wofuer;
            if (ohneSpeicher) continue;
            std::string erwartet = starte(argumente).ausgabe;
            if (argumente[0] == "--verlauf") {
                // The chart's caption holds the day and time it was made.
                const std::regex datum("Stand: [^<]* Uhr");
                erwartet = std::regex_replace(erwartet, datum, "");
                EXPECT_EQ(std::regex_replace(ergebnis.ausgabe, datum, ""), erwartet) << wofuer;
            } else {
                EXPECT_EQ(ergebnis.ausgabe, erwartet) << wofuer;
            }
        }
    }
}

// Lost output is a failure with its cause on stderr, never a success.
TEST(WuerfelSim, schreibfehlerSindFehler)
{
    const std::vector<std::vector<std::string>> aufrufe = {{"1000000"}, {"--draws", "1000"}, {"--help"}};
    for (const auto& argumente : aufrufe) {
        const Programmlauf voll = starte(argumente, "C", Standardausgabe::VollesGeraet);
        EXPECT_EQ(voll.status, 1) << argumente.front();
        EXPECT_EQ(voll.fehler, "wuerfel-sim: Schreibfehler in der Standardausgabe: kein Platz mehr auf dem Gerät\n")
            << argumente.front();
    }
    const Programmlauf geschlossen = starte({"1000"}, "C", Standardausgabe::Geschlossen);
    EXPECT_EQ(geschlossen.status, 1);
    EXPECT_EQ(geschlossen.fehler, "wuerfel-sim: Schreibfehler in der Standardausgabe: Ausgabe nicht geöffnet\n");
}

// What a terminal `breite` columns wide shows of text with carriage returns
// and "erase to end of line" sequences: one string per row. A row that is
// full goes on in the next, as on a terminal that wraps.
std::vector<std::string> terminalzeilen(const std::string& roh, std::size_t breite)
{
    std::vector<std::vector<std::string>> zeilen(1);  // one UTF-8 character per cell
    std::size_t spalte = 0;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh.compare(i, 3, "\033[K") == 0) {
            zeilen.back().resize(spalte);
            i += 2;
        } else if (roh[i] == '\r') {
            spalte = 0;
        } else if (roh[i] == '\n') {
            zeilen.emplace_back();
            spalte = 0;
        } else if ((roh[i] & 0xC0) == 0x80) {
            zeilen.back()[spalte - 1] += roh[i];
        } else {
            if (spalte == breite) {
                zeilen.emplace_back();
                spalte = 0;
            }
            auto& zeile = zeilen.back();
            if (spalte < zeile.size()) {
                zeile[spalte] = std::string(1, roh[i]);
            } else {
                zeile.emplace_back(1, roh[i]);
            }
            ++spalte;
        }
    }
    std::vector<std::string> text;
    for (const auto& zeile : zeilen) {
        text.emplace_back();
        for (const auto& zelle : zeile) text.back() += zelle;
    }
    return text;
}

// Runs wuerfel-sim on a terminal `breite` columns wide, its progress line
// from the first report on (or after `ersteAnzeige` milliseconds). With
// `signal`, sends it once the line shows.
Programmlauf aufDemTerminal(const std::vector<std::string>& argumente, unsigned short breite, int signal = 0,
                            const char* ersteAnzeige = "0")
{
    bool gesendet = signal == 0;
    return fuehreAufDemTerminalAus(
        {WUERFEL_SIM, argumente, umgebung("C", {std::string("WUERFEL_SIM_FORTSCHRITT_AB_MS=") + ersteAnzeige})}, breite,
        [&](pid_t pid, const std::string& bisher) {
            if (!gesendet && bisher.find("erledigt") != std::string::npos) {
                kill(pid, signal);
                gesendet = true;
            }
        });
}

// On a terminal the progress line shows while the run lasts, fits the
// terminal's width and is gone before each checkpoint, the chart's run
// included: stdout and stderr share the screen.
TEST(WuerfelSim, fortschrittAufDemTerminalLaesstDieErgebnisseFrei)
{
    struct Fall {
        std::vector<std::string> argumente;  // another start than the window's, so that trials are run
        unsigned short breite;
        // Whether the first line shows a rate of thousands on any machine: the
        // checkpoints' first portion is millions of trials, while the chart's
        // first counts are a handful.
        bool rateInTausenden;
    };
    const Ordner ordner(niemand);
    const std::vector<std::string> zwischenstaende = {"--start", "1", "10000000", "20000000"};
    const std::vector<std::string> bild = {"--start", "1", "--verlauf", ordner / "verlauf.svg", "20000000"};
    const std::vector<Fall> faelle = {
        {zwischenstaende, 120, true}, {zwischenstaende, 30, true}, {zwischenstaende, 10, true}, {bild, 120, false}};
    for (const Fall& fall : faelle) {
        const Programmlauf lauf = aufDemTerminal(fall.argumente, fall.breite);
        ASSERT_EQ(lauf.status, 0) << lauf.ausgabe;
        const std::size_t prozent = lauf.ausgabe.find("% erl");
        ASSERT_NE(prozent, std::string::npos) << "no progress line was shown";
        // The percent sign follows its number as in the results.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(lauf.ausgabe[prozent - 1]))) << lauf.ausgabe;
        if (fall.breite > 60) {
            EXPECT_NE(lauf.ausgabe.find(", noch "), std::string::npos) << "the progress line gives no remaining time";
        }
        if (fall.breite > 60 && fall.rateInTausenden) {
            EXPECT_NE(lauf.ausgabe.find("\u202F"), std::string::npos) << "the rate is not grouped: " << lauf.ausgabe;
        }
        // The results alone, as the same terminal shows them.
        EXPECT_EQ(terminalzeilen(lauf.ausgabe, fall.breite),
                  terminalzeilen(starte(fall.argumente).ausgabe, fall.breite))
            << fall.breite << " columns: " << lauf.ausgabe;
    }
}

// A first showing set beyond what the clock can count means never, not at
// once; the same run shows its line from the start.
TEST(WuerfelSim, fortschrittNieBeiRiesigerErsterAnzeige)
{
    const std::vector<std::string> argumente = {"--start", "1", "10000000", "20000000"};
    ASSERT_NE(aufDemTerminal(argumente, 120).ausgabe.find("erledigt"), std::string::npos);
    for (const char* ersteAnzeige : {"9223372036855", "9223372036854775807", "99999999999999999999"}) {
        const Programmlauf lauf = aufDemTerminal(argumente, 120, 0, ersteAnzeige);
        EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
        EXPECT_EQ(lauf.ausgabe.find("erledigt"), std::string::npos) << ersteAnzeige << ": " << lauf.ausgabe;
    }
}

// A signal that ends the run erases the progress line first.
TEST(WuerfelSim, fortschrittVerschwindetBeimAbbruch)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const Programmlauf lauf = aufDemTerminal({"--start", "1", "1000000000000"}, 120, signal);
        ASSERT_NE(lauf.ausgabe.find("erledigt"), std::string::npos) << "no progress line was shown";
        EXPECT_EQ(lauf.signal, signal) << lauf.status;
        EXPECT_EQ(terminalzeilen(lauf.ausgabe, 120).back(), "") << strsignal(signal) << ": " << lauf.ausgabe;
    }
}

}  // namespace
