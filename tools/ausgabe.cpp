// SPDX-License-Identifier: MIT

#include "ausgabe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

void Ausgabe::schreibe(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), strom_) != text.size()) {
        scheitere();
    }
}

void Ausgabe::leere()
{
    if (std::fflush(strom_) != 0) {
        scheitere();
    }
}

void Ausgabe::schliesse()
{
    leere();
    if (std::ferror(strom_)) {
        scheitere();
    }
}

void Ausgabe::scheitere()
{
    throw Schreibfehler(std::string("Schreibfehler: ") + std::strerror(errno));
}

void schreibeDateiGanz(const std::string& pfad, std::string_view text)
{
    std::string vorlaeufig = pfad + ".XXXXXX";
    const int fd = mkstemp(vorlaeufig.data());
    if (fd < 0) {
        throw DateiNichtAnlegbar("„" + pfad + "“ kann nicht angelegt werden: " + std::strerror(errno));
    }
    const mode_t maske = umask(0);
    umask(maske);
    bool gut = fchmod(fd, 0666 & ~maske) == 0;  // as a file made with open() would be
    for (std::size_t geschrieben = 0; gut && geschrieben < text.size();) {
        const ssize_t stueck = write(fd, text.data() + geschrieben, text.size() - geschrieben);
        gut = stueck > 0;
        geschrieben += gut ? static_cast<std::size_t>(stueck) : 0;
    }
    gut = gut && fsync(fd) == 0;
    const int fehler = errno;
    gut = close(fd) == 0 && gut;
    if (!gut || rename(vorlaeufig.c_str(), pfad.c_str()) != 0) {
        const int grund = gut ? errno : fehler;
        unlink(vorlaeufig.c_str());
        throw Schreibfehler(std::string("Schreibfehler: ") + std::strerror(grund));
    }
}
