// SPDX-License-Identifier: MIT

#pragma once

#include "zieldatei.h"

#include <cstdio>
#include <string_view>

// Writes to a stream and reports every failure as a wuerfel::Schreibfehler
// naming its cause, so that lost output never ends in success.
class Ausgabe {
public:
    explicit Ausgabe(std::FILE* strom) : strom_(strom) {}

    void schreibe(std::string_view text);
    void leere();
    // The last flush; call it before reporting success.
    void schliesse();

private:
    [[noreturn]] static void scheitere();

    std::FILE* strom_;
};
