// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// What every program says of itself, in the chosen language: the same lines
// in all three.

namespace wuerfel {

// --version: "wuerfel-sim 1.1.0", the copyright and the licence.
std::string Versionstext(std::string_view befehl);

// The end of --help: where to report a fault, and the home page.
std::string Meldehinweis();

}  // namespace wuerfel
