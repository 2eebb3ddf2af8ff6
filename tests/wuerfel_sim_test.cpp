// Runs the wuerfel-sim program itself and checks what it prints and returns.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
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

Ergebnis starte(const std::vector<std::string>& argumente, const char* lcAll = "C")
{
    int aus[2];
    int err[2];
    if (pipe(aus) != 0 || pipe(err) != 0) return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, aus[1], STDOUT_FILENO);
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

TEST(WuerfelSim, hilfeUndVersion)
{
    const Ergebnis hilfe = starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: wuerfel-sim", 0), 0u);
    const Ergebnis version = starte({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.ausgabe.rfind("wuerfel-sim ", 0), 0u);
}

TEST(WuerfelSim, falscheArgumente)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::string genannt;  // the argument the message must name
    };
    const std::vector<Fall> faelle = {
        {{"--schnell"}, "--schnell"},
        {{"10", "-x"}, "-x"},
        {{"--draws"}, "--draws"},
        {{"--draws", "3", "4"}, "4"},
        {{"--draws", "0"}, "0"},
        {{"zehn"}, "zehn"},
        {{"10", "1e3"}, "1e3"},
        {{"+5"}, "+5"},
        {{"0"}, "0"},
        {{"-5"}, "-5"},
        {{"9223372036854775808"}, "9223372036854775808"},
        {{"99999999999999999999999"}, "99999999999999999999999"},
        {{"100", "10"}, "10"},
        {{"10", "10"}, "10"},
        {{""}, "„“"},
    };
    for (const Fall& fall : faelle) {
        const Ergebnis ergebnis = starte(fall.argumente);
        const std::string wofuer = fall.argumente.front() + " …";
        EXPECT_EQ(ergebnis.status, 2) << wofuer;
        EXPECT_EQ(ergebnis.ausgabe, "") << wofuer;
        EXPECT_EQ(ergebnis.fehler.rfind("wuerfel-sim: ", 0), 0u) << wofuer;
        EXPECT_NE(ergebnis.fehler.find(fall.genannt), std::string::npos) << ergebnis.fehler;
        EXPECT_EQ(ergebnis.fehler.find('\n'), ergebnis.fehler.size() - 1) << "one line: " << ergebnis.fehler;
    }
}

}  // namespace
