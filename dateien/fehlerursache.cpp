// SPDX-License-Identifier: MIT

#include "fehlerursache.h"

#include "katalog.h"

#include <cerrno>
#include <cstring>

namespace wuerfel {

// Turns the number it is given into a text and never reads errno itself, so a caller must save
// errno before a cleanup call such as close() can change it.
std::string Fehlerursache(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC: return Wortlaut("kein Platz mehr auf dem Gerät");
    case EDQUOT: return Wortlaut("Speicherkontingent erschöpft");
    // Reaches write() as an error only while SIGXFSZ does not end the process; VorlaeufigeDatei
    // ignores that signal where its default action was set.
    case EFBIG: return Wortlaut("Datei zu groß");
    case EACCES: return Wortlaut("keine Berechtigung");
    // Zieldatei::pruefe also passes this itself, for another user's file in a sticky folder.
    case EPERM: return Wortlaut("nicht erlaubt");
    case EROFS: return Wortlaut("Dateisystem nur lesbar");
    // Every path this program writes is checked folder by folder.
    case ENOENT: return Wortlaut("Ordner nicht gefunden");
    case ENOTDIR: return Wortlaut("ein Teil des Pfads ist kein Ordner");
    case EISDIR: return Wortlaut("ein Ordner");
    case ENAMETOOLONG: return Wortlaut("Name zu lang");
    // Ablage::lies words ELOOP from its O_NOFOLLOW open itself, so that case does not come here.
    case ELOOP: return Wortlaut("zu viele symbolische Verknüpfungen im Pfad");
    // Zieldatei::schreibe also passes EIO when a write returns 0, which sets no errno.
    case EIO: return Wortlaut("Ein-/Ausgabefehler");
    case EBADF: return Wortlaut("Ausgabe nicht geöffnet");
    case EPIPE: return Wortlaut("der Empfänger hat die Verbindung geschlossen");
    case EMFILE: return Wortlaut("zu viele offene Dateien");
    case ENFILE: return Wortlaut("zu viele offene Dateien im System");
    case ENOMEM: return Wortlaut("nicht genug Speicher");
    case EBUSY: return Wortlaut("Gerät oder Datei belegt");
    case ETXTBSY: return Wortlaut("Programmdatei in Gebrauch");
    case EXDEV: return Wortlaut("auf einem anderen Dateisystem");
    }
    // Null for a number the C library does not know; the number itself then stands in the text:
    // EINVAL gives "Systemfehler EINVAL", 99999 gives "Systemfehler 99999".
    const char* name = strerrorname_np(fehlernummer);
    return ausgefuellt(Wortlaut("Systemfehler %1"),
                       {name != nullptr ? std::string(name) : std::to_string(fehlernummer)});
}

std::string StandardausgabeFehler(int fehlernummer)
{
    return ausgefuellt(Wortlaut("Schreibfehler in der Standardausgabe: %1"), {Fehlerursache(fehlernummer)});
}

}  // namespace wuerfel
