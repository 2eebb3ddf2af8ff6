// SPDX-License-Identifier: MIT

// The program's one file writer against the faults a file meets: a full file
// system, a failing device, a node, links, long names, the size limit, and a
// signal during the writing.

#include "ablage.h"
#include "ordner.h"
#include "zieldatei.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace wuerfel {
namespace {

void legeAn(const std::string& pfad, const std::string& inhalt = "bisher")
{
    std::ofstream(pfad) << inhalt;
}

// Failing calls in place of the system's: a write that stores a part and
// then finds the device full; a flush that fails.
ssize_t bisDasGeraetVollIst(int fd, const void* daten, std::size_t laenge)
{
    if (lseek(fd, 0, SEEK_CUR) > 0) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, daten, std::min<std::size_t>(laenge, 10));
}

int ohneFlush(int)
{
    errno = EIO;
    return -1;
}

// Path faults are found when the file is named, before any work; write
// faults while writing. Either way the message names the file and the cause
// in German, and nothing changes, neither in the folder nor where a link
// points.
TEST(Zieldatei, fehlerLassenAllesWieEsWar)
{
    struct Fall {
        std::string name;  // in the test's folder
        std::function<void(const std::string& pfad, const std::string& anderswo)> vorher;
        std::string meldung;  // % for the path
        Schreibaufrufe aufrufe = {};
        bool vorDerArbeit = true;
    };
    const auto nichts = [](const std::string&, const std::string&) {};
    const auto datei = [](const std::string& pfad, const std::string&) { legeAn(pfad); };
    const std::vector<Fall> faelle = {
        {"fehlt/x.csv", nichts, "„%“ kann nicht angelegt werden: Ordner nicht gefunden"},
        {"datei/x.csv", [](const std::string& pfad, const std::string&) { legeAn(pfad.substr(0, pfad.size() - 6)); },
         "„%“ kann nicht angelegt werden: ein Teil des Pfads ist kein Ordner"},
        {"ordner.csv", [](const std::string& pfad, const std::string&) { ASSERT_EQ(mkdir(pfad.c_str(), 0755), 0); },
         "„%“ ist ein Ordner"},
        {"rohr.csv", [](const std::string& pfad, const std::string&) { ASSERT_EQ(mkfifo(pfad.c_str(), 0666), 0); },
         "„%“ ist keine gewöhnliche Datei"},
        {"verknuepft.csv",
         [](const std::string& pfad, const std::string& anderswo) {
             legeAn(anderswo + "/fremd", "fremd");
             ASSERT_EQ(symlink((anderswo + "/fremd").c_str(), pfad.c_str()), 0);
         },
         "„%“ ist eine symbolische Verknüpfung"},
        {"ins_leere.csv",
         [](const std::string& pfad, const std::string& anderswo) {
             ASSERT_EQ(symlink((anderswo + "/neu").c_str(), pfad.c_str()), 0);
         },
         "„%“ ist eine symbolische Verknüpfung"},
        {std::string(252, 'x') + ".csv", nichts, "„%“ kann nicht angelegt werden: Name zu lang"},
        {std::string(PATH_MAX, '/') + "x.csv", nichts, "„%“ kann nicht angelegt werden: Name zu lang"},
        {"voll.csv",
         datei,
         "Schreibfehler in „%“: kein Platz mehr auf dem Gerät",
         {bisDasGeraetVollIst, ::fsync},
         false},
        {"neu_voll.csv",
         nichts,
         "Schreibfehler in „%“: kein Platz mehr auf dem Gerät",
         {bisDasGeraetVollIst, ::fsync},
         false},
        {"platte.csv", datei, "Schreibfehler in „%“: Ein-/Ausgabefehler", {::write, ohneFlush}, false},
    };
    for (const Fall& fall : faelle) {
        const Ordner ordner;
        const Ordner anderswo;
        const std::string pfad = ordner / fall.name;
        fall.vorher(pfad, anderswo.pfad);
        const auto bisher = inhalt(ordner.pfad);
        const auto anderswoBisher = inhalt(anderswo.pfad);
        std::string meldung = fall.meldung;
        meldung.replace(meldung.find('%'), 1, pfad);
        try {
            const Zieldatei ziel(pfad, fall.aufrufe);
            EXPECT_FALSE(fall.vorDerArbeit) << fall.name << ": not refused when named";
            ziel.schreibe(std::string(100'000, 'x'));
            ADD_FAILURE() << fall.name << ": written";
        } catch (const DateiNichtSchreibbar& fehler) {
            EXPECT_TRUE(fall.vorDerArbeit) << fall.name;
            EXPECT_EQ(fehler.what(), meldung);
        } catch (const Schreibfehler& fehler) {
            EXPECT_FALSE(fall.vorDerArbeit) << fall.name;
            EXPECT_EQ(fehler.what(), meldung);
        }
        EXPECT_EQ(inhalt(ordner.pfad), bisher) << fall.name;
        EXPECT_EQ(inhalt(anderswo.pfad), anderswoBisher) << fall.name;
    }
}

// A device is never replaced by a file, not even by root.
TEST(Zieldatei, geraetBleibtGeraet)
{
    const Ordner ordner;
    const std::string pfad = ordner / "null.csv";
    if (mknod(pfad.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "only root makes a device node here: " << std::strerror(errno);
    }
    try {
        Zieldatei{pfad};
        ADD_FAILURE() << "the device was taken";
    } catch (const DateiNichtSchreibbar& fehler) {
        EXPECT_EQ(fehler.what(), "„" + pfad + "“ ist keine gewöhnliche Datei");
    }
    struct stat stand {};
    ASSERT_EQ(lstat(pfad.c_str(), &stand), 0);
    EXPECT_TRUE(S_ISCHR(stand.st_mode));
}

// A real full file system: a tmpfs of 64 KiB, mounted where the test may.
TEST(Zieldatei, vollesDateisystem)
{
    const Ordner ordner;
    if (mount("tmpfs", ordner.pfad.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs (root only): " << std::strerror(errno);
    }
    const std::string pfad = ordner / "voll.csv";
    legeAn(pfad);
    try {
        Zieldatei(pfad).schreibe(std::string(200'000, 'x'));
        ADD_FAILURE() << "written";
    } catch (const Schreibfehler& fehler) {
        EXPECT_EQ(fehler.what(), "Schreibfehler in „" + pfad + "“: kein Platz mehr auf dem Gerät");
    }
    EXPECT_EQ(inhalt(ordner.pfad), std::vector<std::string>{"voll.csv: bisher"});
    EXPECT_EQ(umount(ordner.pfad.c_str()), 0);
}

// A read-only file system is refused when the file is named.
TEST(Zieldatei, nurLesbaresDateisystem)
{
    const Ordner ordner;
    if (mount("tmpfs", ordner.pfad.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs (root only): " << std::strerror(errno);
    }
    const std::string pfad = ordner / "x.csv";
    try {
        Zieldatei{pfad};
        ADD_FAILURE() << "not refused";
    } catch (const DateiNichtSchreibbar& fehler) {
        EXPECT_EQ(fehler.what(), "„" + pfad + "“ kann nicht angelegt werden: Dateisystem nur lesbar");
    }
    EXPECT_EQ(umount(ordner.pfad.c_str()), 0);
}

// Over the process's size limit the write fails with a message; SIGXFSZ,
// which would end the program, is held off while the file is written.
TEST(Zieldatei, groesserAlsDieGrenze)
{
    const Ordner ordner;
    const std::string pfad = ordner / "gross.csv";
    legeAn(pfad);
    ASSERT_EQ(signal(SIGXFSZ, SIG_DFL), SIG_DFL);
    rlimit grenze{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &grenze), 0);
    const rlimit klein{1000, grenze.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    std::string meldung;
    try {
        Zieldatei(pfad).schreibe(std::string(5000, 'x'));
    } catch (const Schreibfehler& fehler) {
        meldung = fehler.what();
    }
    setrlimit(RLIMIT_FSIZE, &grenze);
    EXPECT_EQ(meldung, "Schreibfehler in „" + pfad + "“: Datei zu groß");
    EXPECT_EQ(inhalt(ordner.pfad), std::vector<std::string>{"gross.csv: bisher"});
    EXPECT_EQ(signal(SIGXFSZ, SIG_DFL), SIG_DFL) << "SIGXFSZ not given back";
}

// A signal that ends the program while the file is written ends it as it
// would, and takes the new file with it: the old one stays, nothing beside.
int signalBeimSchreiben = 0;

ssize_t schreibeUndWerdeBeendet(int fd, const void* daten, std::size_t laenge)
{
    const ssize_t geschrieben = ::write(fd, daten, laenge / 2);
    raise(signalBeimSchreiben);
    return geschrieben;
}

TEST(Zieldatei, signalBeimSchreibenEntferntDieNeueDatei)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const Ordner ordner;
        const std::string pfad = ordner / "ziel.csv";
        legeAn(pfad);
        const pid_t kind = fork();
        if (kind == 0) {
            signalBeimSchreiben = signal;
            Zieldatei(pfad, {schreibeUndWerdeBeendet, ::fsync}).schreibe(std::string(100'000, 'x'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << ": " << status;
        EXPECT_EQ(inhalt(ordner.pfad), std::vector<std::string>{"ziel.csv: bisher"}) << strsignal(signal);
    }
}

// The new file has no name until it is complete, so that a death at any
// moment of the writing (SIGKILL included) leaves the folder as it was.
std::string* ordnerBeimSchreiben = nullptr;
std::vector<std::string> gesehenBeimSchreiben;

ssize_t schreibeUndSieh(int fd, const void* daten, std::size_t laenge)
{
    gesehenBeimSchreiben = inhalt(*ordnerBeimSchreiben);
    return ::write(fd, daten, laenge);
}

TEST(Zieldatei, ohneNamenBisSieFertigIst)
{
    Ordner ordner;
    const std::string pfad = ordner / "ziel.csv";
    legeAn(pfad);
    ordnerBeimSchreiben = &ordner.pfad;
    Zieldatei(pfad, {schreibeUndSieh, ::fsync}).schreibe("neu");
    ordnerBeimSchreiben = nullptr;
    EXPECT_EQ(gesehenBeimSchreiben, std::vector<std::string>{"ziel.csv: bisher"});
    EXPECT_EQ(inhalt(ordner.pfad), std::vector<std::string>{"ziel.csv: neu"});
}

// The descriptors the writing takes are there when the file is named, or it
// is refused then, before any work.
TEST(Zieldatei, deskriptorenVorDerArbeit)
{
    const Ordner ordner;
    const int frei = dup(0);  // the lowest free descriptor; those above it are free too
    close(frei);
    rlimit grenze{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &grenze), 0);
    for (const int mehr : {Zieldatei::deskriptoren - 1, Zieldatei::deskriptoren}) {
        const rlimit knapp{static_cast<rlim_t>(frei + mehr), grenze.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &knapp), 0);
        std::string meldung;
        try {
            Zieldatei(ordner / "x.csv").schreibe("neu");
        } catch (const std::exception& fehler) {
            meldung = fehler.what();
        }
        setrlimit(RLIMIT_NOFILE, &grenze);
        EXPECT_EQ(meldung, mehr < Zieldatei::deskriptoren
                               ? "„" + (ordner / "x.csv") + "“ kann nicht geschrieben werden: zu viele offene Dateien"
                               : "")
            << mehr;
    }
    EXPECT_EQ(inhalt(ordner.pfad), std::vector<std::string>{"x.csv: neu"});
}

// The new file's name fits beside a target whose name has the longest length
// the folder allows.
TEST(Zieldatei, laengsterNameGeht)
{
    const Ordner ordner;
    const std::string name(255, 'x');
    legeAn(ordner / name);
    Zieldatei(ordner / name).schreibe("neu");
    EXPECT_EQ(inhalt(ordner.pfad), std::vector<std::string>{name + ": neu"});
}

TEST(Zieldatei, endungDesFormats)
{
    struct Fall {
        std::string pfad;
        std::string ergebnis;  // empty: refused
    };
    std::vector<Fall> faelle = {
        {"bild", "bild.png"},
        {"bild.png", "bild.png"},
        {"BILD.PNG", "BILD.PNG"},
        {"a.b/bild", "a.b/bild.png"},
        {".bild", ".bild.png"},
        {"/tmp/", "/tmp/"},
        {"b.jpg", ""},
        {"bild.png.jpg", ""},
        {"bild.", ""},
        // A name that exists is the target as given, for the writer to judge.
        {"/dev/null", "/dev/null"},
        {"/tmp", "/tmp"},
    };
    const Ordner ordner;
    legeAn(ordner / "ohne");
    faelle.push_back({ordner / "ohne", ordner / "ohne"});
    for (const Fall& fall : faelle) {
        try {
            EXPECT_EQ(MitEndung(fall.pfad, "png"), fall.ergebnis) << fall.pfad;
        } catch (const DateiNichtSchreibbar& fehler) {
            EXPECT_EQ(fall.ergebnis, "") << fall.pfad;
            EXPECT_EQ(fehler.what(), "„" + fall.pfad + "“ endet nicht auf .png");
        }
    }
}

// The program's own file in the home: written where the home exists, through
// no link (but the user's own link to a folder), read through none.
TEST(Ablage, nurImHeimUndOhneFremdeVerknuepfung)
{
    struct Fall {
        std::string name;
        std::function<void(const std::string& heim, const std::string& anderswo)> vorher;
        std::string home;     // % for the test's home; "-" unset
        std::string meldung;  // of reading and writing, %D the file's path, %H the home; empty: written
        bool lesbar = true;   // reading says nothing
        bool nurAlsRoot = false;
    };
    const auto nichts = [](const std::string&, const std::string&) {};
    const auto wuerfelOrdner = [](const std::string& heim) {
        std::filesystem::create_directories(heim + "/.config/wuerfel");
        return heim + "/.config/wuerfel/x.conf";
    };
    const std::vector<Fall> faelle = {
        {"neu", nichts, "%", ""},
        {"vorhanden", [&](const std::string& heim, const std::string&) { legeAn(wuerfelOrdner(heim)); }, "%", ""},
        {"verknuepft",
         [&](const std::string& heim, const std::string& anderswo) {
             legeAn(anderswo + "/fremd", "fremd");
             ASSERT_EQ(symlink((anderswo + "/fremd").c_str(), wuerfelOrdner(heim).c_str()), 0);
         },
         "%", "„%D“ ist eine symbolische Verknüpfung", false},
        {"ins Leere",
         [&](const std::string& heim, const std::string& anderswo) {
             ASSERT_EQ(symlink((anderswo + "/neu").c_str(), wuerfelOrdner(heim).c_str()), 0);
         },
         "%", "„%D“ ist eine symbolische Verknüpfung", false},
        {"Ordner verknüpft",
         [](const std::string& heim, const std::string& anderswo) {
             ASSERT_EQ(symlink(anderswo.c_str(), (heim + "/.config").c_str()), 0);
         },
         "%", ""},
        {"fremder Ordner verknüpft",
         [](const std::string& heim, const std::string& anderswo) {
             ASSERT_EQ(symlink(anderswo.c_str(), (heim + "/.config").c_str()), 0);
             ASSERT_EQ(lchown((heim + "/.config").c_str(), 65534, 65534), 0);
         },
         "%", "„%D“ kann nicht angelegt werden: „%H/.config“ ist die symbolische Verknüpfung eines anderen Benutzers",
         true, true},
        {"kein Heim", nichts, "%/fehlt", "„%D“ kann nicht angelegt werden: Ordner nicht gefunden"},
        {"HOME nicht gesetzt", nichts, "-", "kein Ort zum Speichern: HOME ist nicht gesetzt"},
    };
    const char* bisher = std::getenv("HOME");
    const std::string bisherHome = bisher != nullptr ? bisher : "";
    unsetenv("XDG_CONFIG_HOME");
    for (const Fall& fall : faelle) {
        if (fall.nurAlsRoot && geteuid() != 0) continue;
        const Ordner heim;
        const Ordner anderswo;
        fall.vorher(heim.pfad, anderswo.pfad);
        std::string home = fall.home;
        if (home == "-") {
            unsetenv("HOME");
        } else {
            home.replace(home.find('%'), 1, heim.pfad);
            setenv("HOME", home.c_str(), 1);
        }
        const Ablage ablage("XDG_CONFIG_HOME", ".config", "wuerfel/x.conf");
        EXPECT_EQ(ablage.pfad(), home == "-" ? "" : home + "/.config/wuerfel/x.conf") << fall.name;
        std::string meldung = fall.meldung;
        for (std::size_t stelle; (stelle = meldung.find("%D")) != std::string::npos;)
            meldung.replace(stelle, 2, ablage.pfad());
        for (std::size_t stelle; (stelle = meldung.find("%H")) != std::string::npos;)
            meldung.replace(stelle, 2, heim.pfad);
        const auto anderswoBisher = inhalt(anderswo.pfad);
        std::string gelesen;
        try {
            ablage.lies();
        } catch (const DateiNichtSchreibbar& fehler) {
            gelesen = fehler.what();
        }
        EXPECT_EQ(gelesen, fall.lesbar ? "" : meldung) << fall.name;
        std::string geschrieben;
        try {
            ablage.schreibe("neu");
        } catch (const std::exception& fehler) {
            geschrieben = fehler.what();
        }
        EXPECT_EQ(geschrieben, meldung) << fall.name;
        if (meldung.empty()) {
            EXPECT_EQ(inhalt(std::filesystem::path(ablage.pfad()).parent_path()),
                      std::vector<std::string>{"x.conf: neu"})
                << fall.name;
        } else {
            EXPECT_EQ(inhalt(anderswo.pfad), anderswoBisher) << fall.name;
            EXPECT_FALSE(std::filesystem::exists(heim.pfad + "/fehlt")) << fall.name;
        }
    }
    setenv("HOME", bisherHome.c_str(), 1);
}

}  // namespace
}  // namespace wuerfel
