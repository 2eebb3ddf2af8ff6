// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace wuerfel {

// Why a file could not be written, for an errno value, in the chosen
// language: "kein Platz mehr auf dem Gerät", "keine Berechtigung". The
// program's own texts, so that the cause reads the same whatever locale data
// the machine has. Causes a
// user does not meet when writing a file are named by their system name.
std::string Fehlerursache(int fehlernummer);

// What every program says when its standard output fails, with the cause:
// "Schreibfehler in der Standardausgabe: kein Platz mehr auf dem Gerät".
std::string StandardausgabeFehler(int fehlernummer);

}  // namespace wuerfel
