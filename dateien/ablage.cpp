// SPDX-License-Identifier: MIT

#include "ablage.h"

#include "fehlerursache.h"
#include "katalog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace wuerfel {

namespace {

// No settings file is this large; a larger one is not read into memory.
constexpr off_t hoechstensLesen = 1 << 20;

}  // namespace

Ablage::Ablage(const char* basis, const char* ersatz, std::string relativ) : relativ_(std::move(relativ))
{
    const char* gesetzt = std::getenv(basis);
    const char* heim = std::getenv("HOME");
    if (gesetzt != nullptr && gesetzt[0] == '/') {
        basis_ = gesetzt;
    } else if (heim != nullptr && heim[0] == '/') {
        basis_ = std::string(heim) + (std::string(heim).ends_with('/') ? "" : "/") + ersatz;
    } else {
        return;
    }
    pfad_ = basis_ + "/" + relativ_;
}

std::optional<std::string> Ablage::lies() const
{
    if (pfad_.empty()) return std::nullopt;
    // Not blocking on a pipe put in its place; the last name not followed.
    const int fd = open(pfad_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    // `text` with the file's quoted path for %1 and `grund` for %2.
    const auto scheitere = [&](const std::string& text, const std::string& grund = {}) {
        throw DateiNichtSchreibbar(ausgefuellt(text, {Zitat(pfad_), grund}));
    };
    if (fd < 0) {
        if (errno == ELOOP) scheitere(Wortlaut("%1 ist eine symbolische Verknüpfung"));
        scheitere(Wortlaut("%1 kann nicht gelesen werden: %2"), Fehlerursache(errno));
    }
    struct stat stand {};
    std::string inhalt;
    const bool gewoehnlich = fstat(fd, &stand) == 0 && S_ISREG(stand.st_mode);
    if (gewoehnlich && stand.st_size <= hoechstensLesen) {
        inhalt.resize(static_cast<std::size_t>(stand.st_size));
        std::size_t gelesen = 0;
        while (gelesen < inhalt.size()) {
            const ssize_t stueck = read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
            if (stueck < 0 && errno == EINTR) continue;
            if (stueck <= 0) break;
            gelesen += static_cast<std::size_t>(stueck);
        }
        inhalt.resize(gelesen);
    }
    close(fd);
    if (!gewoehnlich) scheitere(Wortlaut("%1 ist keine gewöhnliche Datei"));
    if (stand.st_size > hoechstensLesen) scheitere(Wortlaut("%1 ist zu groß"));
    return inhalt;
}

void Ablage::schreibe(std::string_view inhalt) const
{
    if (pfad_.empty()) {
        throw DateiNichtSchreibbar(Wortlaut("kein Ort zum Speichern: HOME ist nicht gesetzt"));
    }
    const auto scheitere = [&](int grund) {
        throw DateiNichtSchreibbar(
            ausgefuellt(Wortlaut("%1 kann nicht angelegt werden: %2"), {Zitat(pfad_), Fehlerursache(grund)}));
    };
    // The base may be missing (a new user's ~/.config), its parent never:
    // no folder is made outside a home that exists.
    const std::size_t schraegstrich = basis_.rfind('/');
    const std::string oben = schraegstrich == 0 ? "/" : basis_.substr(0, schraegstrich);
    int ordner = open(oben.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0) scheitere(errno);
    std::string rest = basis_.substr(schraegstrich + 1) + "/" + relativ_;
    // Each folder below it made private; a link there is followed only where
    // it is the user's own (root's run with another user's HOME does not go
    // where that user's link points), as the kernel guards links in /tmp.
    std::string bisher = oben;
    for (std::size_t ende; (ende = rest.find('/')) != std::string::npos; rest.erase(0, ende + 1)) {
        const std::string name = rest.substr(0, ende);
        if (name.empty()) continue;
        bisher += (bisher.ends_with('/') ? "" : "/") + name;
        int darunter = -1;
        if (mkdirat(ordner, name.c_str(), 0700) == 0 || errno == EEXIST) {
            darunter = openat(ordner, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat stand {};
            if (darunter < 0 && fstatat(ordner, name.c_str(), &stand, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(stand.st_mode)) {
                if (stand.st_uid != geteuid()) {
                    close(ordner);
                    throw DateiNichtSchreibbar(
                        ausgefuellt(Wortlaut("%1 kann nicht angelegt werden: %2 ist die symbolische Verknüpfung "
                                             "eines anderen Benutzers"),
                                    {Zitat(pfad_), Zitat(bisher)}));
                }
                darunter = openat(ordner, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            }
        }
        const int grund = errno;
        close(ordner);
        if (darunter < 0) scheitere(grund);
        ordner = darunter;
    }
    close(ordner);
    Zieldatei(pfad_).schreibe(inhalt);
}

}  // namespace wuerfel
