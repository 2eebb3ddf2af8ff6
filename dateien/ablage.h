// SPDX-License-Identifier: MIT

#pragma once

#include "zieldatei.h"

#include <optional>
#include <string>
#include <string_view>

namespace wuerfel {

// A file the program keeps for itself in the user's home (its settings; a
// class's results): read without following a link, written through
// Zieldatei, its folders made only inside a home that exists. Nothing there
// follows or makes a link.
class Ablage {
public:
    // `relativ` ("wuerfel/wuerfellabor.conf") in the folder that the variable
    // `basis` names ("XDG_CONFIG_HOME") where it is set to an absolute path,
    // else in `ersatz` (".config") in HOME.
    Ablage(const char* basis, const char* ersatz, std::string relativ);

    // The path, or empty where HOME is not set (nothing is then read or written).
    const std::string& pfad() const { return pfad_; }

    // What the file holds; nothing where it is missing. Throws
    // DateiNichtSchreibbar naming the file and why it is not read (a link,
    // not a regular file, no permission).
    std::optional<std::string> lies() const;

    // Writes the file whole or not at all, making its folders where they are
    // missing: the base and those below it, only in a folder that exists.
    // Throws DateiNichtSchreibbar or Schreibfehler naming the file and the cause.
    void schreibe(std::string_view inhalt) const;

private:
    std::string basis_;  // the folder the file's folders are made in, from the home
    std::string pfad_;
    std::string relativ_;  // of the file below the base: folders first
};

}  // namespace wuerfel
