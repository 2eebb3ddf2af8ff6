// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>

// The language a program speaks, and where its catalogues lie. No Qt: the
// core, the writer and wuerfel-sim use it as the windows do.

namespace wuerfel {

// German is the programs' own language, the source of every text; English
// is the one translation.
enum class Sprache { Deutsch, Englisch };

// The language for an environment, by the rule every program follows: the
// locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty; where that is C or POSIX (or nothing is set), German,
// whatever LANGUAGE says, as GNU programs do. Otherwise LANGUAGE, a list
// "fr:de:en", decides by its first entry we have (de… or en…), else the
// locale's language: German for de…, English for every other.
using Umgebung = std::function<const char*(const char* name)>;
Sprache SpracheAus(const Umgebung& umgebung);
Sprache SpracheDerUmgebung();

// "de", "en": the ending of a catalogue's name (wuerfel_en.mo).
std::string_view Kuerzel(Sprache sprache);

// The folder of the catalogues for a program at `programmpfad`: beside it as
// it lies in the build tree and in any installation, PREFIX/bin/PROGRAM (or a
// window's PREFIX/libexec/wuerfel/PROGRAM) and PREFIX/share/wuerfel/sprachen
// (the paths between them are set when the programs are built, from the
// install folders).
std::string SprachordnerFuer(std::string_view programmpfad);
// The same for the running program (/proc/self/exe); empty where that
// cannot be read.
std::string Sprachordner();

}  // namespace wuerfel
