// SPDX-License-Identifier: MIT

// Runs the wuerfel-sim program itself and checks what it prints and returns.

#include "texte.h"
#include "versuch.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Ergebnis {
    int status = -1;
    std::string ausgabe;
    std::string fehler;
};

std::string liesAlles(int fd)
{
    std::string text;
    std::array<char, 4096> puffer{};
    ssize_t gelesen = 0;
    while ((gelesen = read(fd, puffer.data(), puffer.size())) > 0) {
        text.append(puffer.data(), static_cast<std::size_t>(gelesen));
    }
    close(fd);
    return text;
}

// Where the program's standard output goes.
enum class Ziel { Rohr, VollesGeraet, Geschlossen };

Ergebnis starte(const std::vector<std::string>& argumente, const char* lcAll = "C", Ziel ziel = Ziel::Rohr)
{
    int aus[2];
    int err[2];
    if (pipe(aus) != 0 || pipe(err) != 0) return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    switch (ziel) {
    case Ziel::Rohr: posix_spawn_file_actions_adddup2(&aktionen, aus[1], STDOUT_FILENO); break;
    case Ziel::VollesGeraet:
        posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case Ziel::Geschlossen: posix_spawn_file_actions_addclose(&aktionen, STDOUT_FILENO); break;
    }
    posix_spawn_file_actions_adddup2(&aktionen, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, aus[0]);
    posix_spawn_file_actions_addclose(&aktionen, err[0]);

    std::vector<std::string> alle = {WUERFEL_SIM};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string lc = std::string("LC_ALL=") + lcAll;
    // LOCPATH points at the German locale that the test set-up compiles.
    const char* locpath = std::getenv("LOCPATH");
    std::string lp = std::string("LOCPATH=") + (locpath ? locpath : "");
    std::vector<char*> umgebung = {lc.data(), lp.data(), nullptr};

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, WUERFEL_SIM, &aktionen, nullptr, argv.data(), umgebung.data());
    posix_spawn_file_actions_destroy(&aktionen);
    close(aus[1]);
    close(err[1]);
    Ergebnis ergebnis;
    if (rc != 0) return ergebnis;
    // Small outputs only: reading one pipe after the other cannot block here.
    ergebnis.ausgabe = liesAlles(aus[0]);
    ergebnis.fehler = liesAlles(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ergebnis.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ergebnis;
}

TEST(WuerfelSim, zwischenstaendeWieImFenster)
{
    const Ergebnis ergebnis = starte({});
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
    const Ergebnis ergebnis = starte({"5", "7"}, "de_DE.UTF-8");
    EXPECT_EQ(ergebnis.status, 0);
    EXPECT_EQ(ergebnis.ausgabe, "Versuche\tTreffer\tProzent\n5\t0\t\n7\t1\t14,2857%\n");
}

TEST(WuerfelSim, ziehungen)
{
    const Ergebnis ergebnis = starte({"--draws", "6"});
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
    };
    for (const Fall& fall : faelle) {
        const Ergebnis ergebnis = starte(fall.argumente);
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
    const std::string zuGross = " ist zu groß (höchstens 9223372036854775807)";
    const std::vector<Fall> faelle = {
        {{"--schnell"}, "unbekannte Option „--schnell“ (siehe --help)"},
        {{"10", "-x"}, "unbekannte Option „-x“ (siehe --help)"},
        {{"--draws"}, "„--draws“ braucht einen Wert"},
        {{"--draws", "3", "4"}, "überzähliges Argument „4“"},
        {{"--help", "X"}, "überzähliges Argument „X“"},
        {{"10", "--version"}, "überzähliges Argument „10“"},
        {{"--draws", "0"}, "„0“ muss größer als 0 sein"},
        {{"--draws=x"}, "„x“ ist keine ganze Zahl"},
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
        {{"--wuerfe", "0"}, "„0“ muss zwischen 1 und 1000 liegen"},
        {{"--wuerfe=1001"}, "„1001“ muss zwischen 1 und 1000 liegen"},
        {{"--start", "4294967296"}, "„4294967296“ muss zwischen 0 und 4294967295 liegen"},
        {{"--start", "-1"}, "„-1“ muss zwischen 0 und 4294967295 liegen"},
        {{"--verlauf", "x.svg", "10", "20"}, "überzähliges Argument „20“"},
        {{"--verlauf", "/nicht/da/x.svg"}, "„/nicht/da/x.svg“ kann nicht angelegt werden: No such file or directory"},
    };
    for (const Fall& fall : faelle) {
        const Ergebnis ergebnis = starte(fall.argumente);
        const std::string wofuer = fall.argumente.front() + " …";
        EXPECT_EQ(ergebnis.status, 2) << wofuer;
        EXPECT_EQ(ergebnis.ausgabe, "") << wofuer;
        EXPECT_EQ(ergebnis.fehler, "wuerfel-sim: " + fall.meldung + "\n") << wofuer;
    }
}

// Other starting states and numbers of throws give what the plain loop gives.
TEST(WuerfelSim, startzustandUndWurfzahlWieDieEinfacheSchleife)
{
    for (const std::uint32_t start : {0u, 1u, 1654u, 4294967295u}) {
        for (const int wuerfe : {1, 24, 25}) {
            wuerfel::Zufallsquelle quelle{start};
            std::string erwartet = "Versuche\tTreffer\tProzent\n";
            std::int64_t treffer = 0;
            for (std::int64_t anzahl = 1; anzahl <= 1000; ++anzahl) {
                treffer += wuerfel::Versuch(quelle, wuerfe);
                if (anzahl == 7 || anzahl == 1000) {
                    erwartet += std::to_string(anzahl) + "\t" + std::to_string(treffer) + "\t" +
                                wuerfel::Prozenttext(treffer, anzahl, ".").value_or("") + "\n";
                }
            }
            const Ergebnis ergebnis =
                starte({"--start", std::to_string(start), "--wuerfe=" + std::to_string(wuerfe), "7", "1000"});
            EXPECT_EQ(ergebnis.status, 0);
            EXPECT_EQ(ergebnis.ausgabe, erwartet) << "start " << start << ", " << wuerfe << " throws";
        }
        wuerfel::Zufallsquelle quelle{start};
        std::string ziehungen;
        for (int i = 0; i < 5; ++i) ziehungen += std::to_string(wuerfel::Zufall(6, quelle)) + "\n";
        EXPECT_EQ(starte({"--start", std::to_string(start), "--draws", "5"}).ausgabe, ziehungen) << start;
    }
}

TEST(WuerfelSim, theorieSpalten)
{
    const Ergebnis ergebnis = starte({"--theorie", "--wuerfe", "25", "100", "1000000"}, "de_DE.UTF-8");
    EXPECT_EQ(ergebnis.status, 0);
    EXPECT_EQ(ergebnis.ausgabe, "Versuche\tTreffer\tProzent\tTheorie\tAbweichung\n"
                                "100\t37\t37%\t50,5532%\t-2,71\n"
                                "1000000\t505135\t50,5135%\t50,5532%\t-0,79\n");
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
    char ordner[] = "/tmp/verlaufXXXXXX";
    ASSERT_NE(mkdtemp(ordner), nullptr);
    const std::string datei = std::string(ordner) + "/verlauf.svg";
    const Ergebnis ergebnis = starte({"--verlauf", datei, "1000000"}, "de_DE.UTF-8");
    ASSERT_EQ(ergebnis.status, 0) << ergebnis.fehler;
    std::ifstream strom(datei);
    const std::string svg((std::istreambuf_iterator<char>(strom)), std::istreambuf_iterator<char>());

    EXPECT_EQ(std::system(("xmllint --noout " + datei).c_str()), 0);
    EXPECT_EQ(std::system(("rsvg-convert -o " + datei + ".png " + datei).c_str()), 0);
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

    std::filesystem::remove_all(ordner);
}

// A chart that cannot be written leaves nothing at its path, not even a part.
TEST(WuerfelSim, verlaufGanzOderGarNicht)
{
    char ordner[] = "/tmp/verlaufXXXXXX";
    ASSERT_NE(mkdtemp(ordner), nullptr);
    const std::string ziel = std::string(ordner) + "/schon_ein_ordner";
    ASSERT_EQ(mkdir(ziel.c_str(), 0755), 0);
    const Ergebnis ergebnis = starte({"--verlauf", ziel, "1000"});
    EXPECT_EQ(ergebnis.status, 1);
    EXPECT_EQ(ergebnis.fehler, "wuerfel-sim: Schreibfehler: Is a directory\n");
    int eintraege = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        ++eintraege;
        EXPECT_EQ(eintrag.path(), ziel) << "left behind";
    }
    EXPECT_EQ(eintraege, 1);
    std::filesystem::remove_all(ordner);
}

// Lost output is a failure with its cause on stderr, never a success.
TEST(WuerfelSim, schreibfehlerSindFehler)
{
    const std::vector<std::vector<std::string>> aufrufe = {{"1000000"}, {"--draws", "1000"}, {"--help"}};
    for (const auto& argumente : aufrufe) {
        const Ergebnis voll = starte(argumente, "C", Ziel::VollesGeraet);
        EXPECT_EQ(voll.status, 1) << argumente.front();
        EXPECT_EQ(voll.fehler, "wuerfel-sim: Schreibfehler: No space left on device\n") << argumente.front();
    }
    const Ergebnis geschlossen = starte({"1000"}, "C", Ziel::Geschlossen);
    EXPECT_EQ(geschlossen.status, 1);
    EXPECT_EQ(geschlossen.fehler, "wuerfel-sim: Schreibfehler: Bad file descriptor\n");
}

// What a terminal shows of text with carriage returns and "erase to end of
// line" sequences: one string per line.
std::vector<std::string> terminalzeilen(const std::string& roh)
{
    std::vector<std::string> zeilen(1);
    std::size_t spalte = 0;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        std::string& zeile = zeilen.back();
        if (roh.compare(i, 3, "\033[K") == 0) {
            zeile.resize(spalte);
            i += 2;
        } else if (roh[i] == '\r') {
            spalte = 0;
        } else if (roh[i] == '\n') {
            zeilen.emplace_back();
            spalte = 0;
        } else {
            if (spalte < zeile.size()) {
                zeile[spalte] = roh[i];
            } else {
                zeile += roh[i];
            }
            ++spalte;
        }
    }
    return zeilen;
}

// On a terminal the progress line shows while the run lasts and is gone
// before each checkpoint: stdout and stderr share the screen.
TEST(WuerfelSim, fortschrittAufDemTerminalLaesstDieErgebnisseFrei)
{
    int terminal = -1;
    winsize groesse{24, 120, 0, 0};
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &groesse);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("LC_ALL", "C", 1);
        // Another start than the window's, so that the trials are run, not looked up.
        execl(WUERFEL_SIM, WUERFEL_SIM, "--start", "1", "250000000", "500000000", static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string roh;
    std::array<char, 4096> puffer{};
    for (;;) {
        const ssize_t gelesen = read(terminal, puffer.data(), puffer.size());
        if (gelesen <= 0) break;  // EIO once the program has ended
        roh.append(puffer.data(), static_cast<std::size_t>(gelesen));
    }
    close(terminal);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << roh;

    ASSERT_NE(roh.find("erledigt"), std::string::npos) << "no progress line was shown";
    EXPECT_NE(roh.find(", noch "), std::string::npos) << "the progress line gives no remaining time";
    std::string gezeigt;
    for (const std::string& zeile : terminalzeilen(roh)) gezeigt += zeile + "\n";
    EXPECT_EQ(gezeigt, starte({"--start", "1", "250000000", "500000000"}).ausgabe + "\n") << roh;
}

}  // namespace
