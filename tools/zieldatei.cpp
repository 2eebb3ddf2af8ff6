// SPDX-License-Identifier: MIT

#include "zieldatei.h"

#include "ausgabe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

std::string ordnerVon(const std::string& pfad)
{
    const std::size_t schraegstrich = pfad.rfind('/');
    if (schraegstrich == std::string::npos) return ".";
    return schraegstrich == 0 ? "/" : pfad.substr(0, schraegstrich);
}

std::optional<struct stat> standVon(const std::string& pfad)
{
    struct stat stand {};
    if (stat(pfad.c_str(), &stand) != 0) return std::nullopt;
    return stand;
}

// Why the file at `pfad` cannot be made or replaced, as an errno value; 0 if it can.
int hindernis(const std::string& pfad)
{
    const std::string ordner = ordnerVon(pfad);
    const auto ordnerStand = standVon(ordner);
    if (!ordnerStand) return errno;
    if (!S_ISDIR(ordnerStand->st_mode)) return ENOTDIR;
    // The new file is made in the folder and then takes the name there.
    if (faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
    const auto stand = standVon(pfad);
    if (!stand) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(stand->st_mode)) return EISDIR;
    if (faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    // In a sticky folder (/tmp) only the file's or the folder's owner may replace it.
    const uid_t ich = geteuid();
    if ((ordnerStand->st_mode & S_ISVTX) != 0 && ich != 0 && stand->st_uid != ich && ordnerStand->st_uid != ich) {
        return EPERM;
    }
    return 0;
}

}  // namespace

Zieldatei::Zieldatei(std::string pfad) : pfad_(std::move(pfad))
{
    if (const int grund = hindernis(pfad_); grund != 0) {
        const char* was = standVon(pfad_) ? "überschrieben" : "angelegt";
        throw DateiNichtSchreibbar("„" + pfad_ + "“ kann nicht " + was + " werden: " + std::strerror(grund));
    }
}

void Zieldatei::schreibe(std::string_view text) const
{
    const auto scheitere = [&](int grund) {
        throw Schreibfehler("Schreibfehler in „" + pfad_ + "“: " + std::strerror(grund));
    };
    std::string vorlaeufig = pfad_ + ".XXXXXX";
    const int fd = mkstemp(vorlaeufig.data());
    if (fd < 0) {
        scheitere(errno);
    }
    bool gut = true;
    if (const auto bisher = standVon(pfad_)) {
        // Only root may give a file away; for others it stays theirs. The
        // mode comes after, since a change of owner clears set-ID bits.
        [[maybe_unused]] const int uebergeben = fchown(fd, bisher->st_uid, bisher->st_gid);
        gut = fchmod(fd, bisher->st_mode & 07777) == 0;
    } else {
        const mode_t maske = umask(0);
        umask(maske);
        gut = fchmod(fd, 0666 & ~maske) == 0;
    }
    for (std::size_t geschrieben = 0; gut && geschrieben < text.size();) {
        const ssize_t stueck = write(fd, text.data() + geschrieben, text.size() - geschrieben);
        gut = stueck > 0;
        geschrieben += gut ? static_cast<std::size_t>(stueck) : 0;
    }
    gut = gut && fsync(fd) == 0;
    const int fehler = errno;
    gut = close(fd) == 0 && gut;
    if (!gut || rename(vorlaeufig.c_str(), pfad_.c_str()) != 0) {
        const int grund = gut ? errno : fehler;
        unlink(vorlaeufig.c_str());
        scheitere(grund);
    }
}
