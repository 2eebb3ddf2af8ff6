// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <cstdint>

// The core's German numbers (sim/zahlen.h) as Qt's strings: grouped
// thousands ("1.234.567"), a decimal comma, a true minus sign.
QString Ganzzahl(std::int64_t zahl);
QString Kommazahl(double zahl, int nachkommastellen);
// A share from 0 to 1 in percent, "49,14 %".
QString Prozent(double anteil, int nachkommastellen = 2);
// A power of ten on the trials axis: "1", "1.000", "1 Mio.", "10 Mrd."
QString Zehnerpotenz(int exponent);
// A large count rounded for reading: "208 Mio.", "1,5 Mrd."
QString Gerundet(double zahl);
