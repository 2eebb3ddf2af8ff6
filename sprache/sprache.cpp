// SPDX-License-Identifier: MIT

#include "sprache.h"

#include <cstdlib>
#include <limits.h>
#include <unistd.h>

namespace wuerfel {

namespace {

// "de_AT.UTF-8@euro" → "de".
std::string_view sprachteil(std::string_view locale)
{
    // Without any of the three characters, find_first_of gives npos and the whole name is kept.
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool istC(std::string_view locale)
{
    // Compared without its ending, so "C.UTF-8" counts as C too.
    const std::string_view teil = sprachteil(locale);
    return teil == "C" || teil == "POSIX";
}

}  // namespace

Sprache SpracheAus(const Umgebung& umgebung)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wert = umgebung(name);
        if (wert != nullptr && *wert != '\0') {
            locale = wert;
            break;
        }
    }
    // This has to come before LANGUAGE is looked at, for under C the list has no say.
    if (locale.empty() || istC(locale)) return Sprache::Deutsch;
    if (const char* liste = umgebung("LANGUAGE"); liste != nullptr) {
        std::string_view rest = liste;
        while (!rest.empty()) {
            const std::string_view eintrag = rest.substr(0, rest.find(':'));
            // Takes the entry and its colon away; the last entry has no colon, hence the minimum.
            // "fr:de" leaves "de", then nothing, so the loop ends.
            rest.remove_prefix(std::min(rest.size(), eintrag.size() + 1));
            const std::string_view teil = sprachteil(eintrag);
            if (teil == "de") return Sprache::Deutsch;
            if (teil == "en") return Sprache::Englisch;
        }
    }
    // Reached where LANGUAGE is unset, empty or names neither language: "fr_FR" with the list "fr"
    // gives English.
    return sprachteil(locale) == "de" ? Sprache::Deutsch : Sprache::Englisch;
}

Sprache SpracheDerUmgebung()
{
    return SpracheAus([](const char* name) { return std::getenv(name); });
}

std::string_view Kuerzel(Sprache sprache)
{
    return sprache == Sprache::Englisch ? "en" : "de";
}

std::string SprachordnerFuer(std::string_view programmpfad)
{
    const auto schraegstrich = programmpfad.rfind('/');
    const std::string_view ordner =
        schraegstrich == std::string_view::npos ? std::string_view(".") : programmpfad.substr(0, schraegstrich);
    // A window's program lies in PREFIX/libexec/wuerfel/, started by its
    // command in PREFIX/bin/; every other program in PREFIX/bin/.
    constexpr std::string_view fensterprogramme = "/" WUERFEL_PROGRAMMORDNER_INSTALLIERT;
    // The leading slash makes the match begin at a whole folder name; the second comparison takes
    // a relative path that starts with that folder.
    const bool fensterprogramm = ordner.ends_with(fensterprogramme) || ordner == fensterprogramme.substr(1);
    return std::string(ordner) + "/" +
           (fensterprogramm ? WUERFEL_SPRACHORDNER_VOM_FENSTERPROGRAMM : WUERFEL_SPRACHORDNER_VOM_PROGRAMM);
}

std::string Sprachordner()
{
    char pfad[PATH_MAX];
    const ssize_t laenge = readlink("/proc/self/exe", pfad, sizeof pfad);
    // readlink cuts a long path without an error, so a full buffer may hold only a part and is
    // refused.
    if (laenge <= 0 || laenge == static_cast<ssize_t>(sizeof pfad)) return {};
    // readlink writes no final '\0'; the length alone marks the end.
    return SprachordnerFuer(std::string_view(pfad, static_cast<std::size_t>(laenge)));
}

}  // namespace wuerfel
