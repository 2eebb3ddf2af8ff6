// SPDX-License-Identifier: MIT

#include "fehlerursache.h"

#include <cerrno>
#include <cstring>

namespace wuerfel {

std::string Fehlerursache(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC: return "kein Platz mehr auf dem Gerät";
    case EDQUOT: return "Speicherkontingent erschöpft";
    case EFBIG: return "Datei zu groß";
    case EACCES: return "keine Berechtigung";
    case EPERM: return "nicht erlaubt";
    case EROFS: return "Dateisystem nur lesbar";
    // Every path this program writes is checked folder by folder.
    case ENOENT: return "Ordner nicht gefunden";
    case ENOTDIR: return "ein Teil des Pfads ist kein Ordner";
    case EISDIR: return "ein Ordner";
    case ENAMETOOLONG: return "Name zu lang";
    case ELOOP: return "zu viele symbolische Verknüpfungen im Pfad";
    case EIO: return "Ein-/Ausgabefehler";
    case EBADF: return "Ausgabe nicht geöffnet";
    case EPIPE: return "der Empfänger hat die Verbindung geschlossen";
    case EMFILE: return "zu viele offene Dateien";
    case ENFILE: return "zu viele offene Dateien im System";
    case ENOMEM: return "nicht genug Speicher";
    case EBUSY: return "Gerät oder Datei belegt";
    case ETXTBSY: return "Programmdatei in Gebrauch";
    case EXDEV: return "auf einem anderen Dateisystem";
    }
    const char* name = strerrorname_np(fehlernummer);
    return std::string("Systemfehler ") + (name != nullptr ? name : std::to_string(fehlernummer));
}

std::string StandardausgabeFehler(int fehlernummer)
{
    return "Schreibfehler in der Standardausgabe: " + Fehlerursache(fehlernummer);
}

}  // namespace wuerfel
