// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// Output that could not be written: a full disk, a closed descriptor.
struct Schreibfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes to a stream and reports every failure as a Schreibfehler naming its
// cause, so that lost output never ends in success.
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
