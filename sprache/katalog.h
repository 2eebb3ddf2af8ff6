// SPDX-License-Identifier: MIT

#pragma once

#include "sprache.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wuerfel {

// A compiled gettext catalogue (.mo, as msgfmt writes it from po/*.po), read
// by the program itself: glibc's gettext translates only where setlocale
// succeeds, that is where the user's locale is installed, and follows its own
// choice of language rather than SpracheAus.
class Katalog {
public:
    // Nothing where the bytes are no catalogue or a string lies outside them.
    static std::optional<Katalog> aus(std::string_view inhalt);
    static std::optional<Katalog> lies(const std::string& pfad);

    // The translation of `quelltext`, or nullptr; for a text with a plural,
    // found by its singular, its forms apart by '\0'.
    const std::string* finde(std::string_view quelltext) const;

private:
    // Each key's translations, its plural forms apart by '\0'.
    std::unordered_map<std::string, std::string> eintraege_;
};

// The process's language and catalogue, chosen once at start, before any
// thread reads a text: Deutsch and none, unless a program chooses.
// Where English is asked for and its catalogue cannot be read, the program
// stays German, texts and numbers alike; returns the language it speaks.
Sprache waehleSprache(Sprache sprache, const std::string& sprachordner);
Sprache gewaehlteSprache();

// A text in the chosen language: the German source where the catalogue has
// no translation. `Wortlaut` is also the mark the catalogue's extraction
// looks for (po/CMakeLists.txt), so its argument is always a literal.
std::string Wortlaut(const char* quelltext);
// The same where one German text needs two translations: told apart by a
// word on where it stands, Wortlaut("Spalte", "Treffer").
std::string Wortlaut(const char* kontext, const char* quelltext);
// A text with a count: Wortlaut("Wurf", "Würfe", n), one or other form.
std::string Wortlaut(const char* einzahl, const char* mehrzahl, std::int64_t anzahl);

// `muster` with %1 … %9 replaced by `werte`, in the order the words of the
// language want them: ausgefuellt(Wortlaut("%1 ist zu groß (höchstens %2)"), {a, b}).
std::string ausgefuellt(std::string_view muster, std::initializer_list<std::string_view> werte);

// For tests: a language and catalogue for as long as it lives, then the one before.
class Sprachwahl {
public:
    Sprachwahl(Sprache sprache, const std::string& sprachordner);
    ~Sprachwahl();
    Sprachwahl(const Sprachwahl&) = delete;
    Sprachwahl& operator=(const Sprachwahl&) = delete;

private:
    Sprache vorher_;
    std::optional<Katalog> katalog_;
};

}  // namespace wuerfel
