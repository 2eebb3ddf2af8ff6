// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as a German reader expects them, in UTF-8, for every program that
// writes them for people rather than for other programs: grouped thousands,
// a decimal comma, a true minus sign, "Mio." and "Mrd.".

namespace wuerfel {

// The digits grouped in threes from the right, with `trenner` between the
// groups and "-" before a negative number: Gruppiert(1234567, ".") is "1.234.567".
std::string Gruppiert(std::int64_t zahl, std::string_view trenner);

// "1.234.567", "−5".
std::string Ganzzahl(std::int64_t zahl);

// `nachkommastellen` decimals after a comma, the thousands grouped: "1.234,50",
// "−0,45"; never "−0,00".
std::string Kommazahl(double zahl, int nachkommastellen);

// A share from 0 to 1 in percent: "49,14 %".
std::string Prozent(double anteil, int nachkommastellen = 2);

// A power of ten as a count of trials: "1", "1.000", "1 Mio.", "10 Mrd.".
std::string Zehnerpotenz(int exponent);

}  // namespace wuerfel
