// SPDX-License-Identifier: MIT

#include "ausgabe.h"

#include "fehlerursache.h"

#include <cerrno>
#include <string>

// Passes text on to a C stream and turns a short write, a failed flush or a set error flag into an
// exception built from errno.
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
    throw wuerfel::Schreibfehler(wuerfel::StandardausgabeFehler(errno));
}
