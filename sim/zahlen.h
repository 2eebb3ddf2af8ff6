// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, for all three programs: plain digits and decimals for
// tables other programs read, and, for people, numbers as a reader of the
// chosen language (gewaehlteSprache) expects them, in UTF-8: a German one
// grouped thousands with ".", a decimal comma, a true minus sign, "Mio." and
// "Mrd."; an English one "1,234.5", "million" and "billion". The examples
// below are German.

namespace wuerfel {

// Plain decimal digits, a leading "-" for negative values, nothing else:
// for tables that other programs read.
std::string Zahltext(std::int64_t zahl);

// A number with `nachkommastellen` decimals and the given separator ("-0,45",
// never "-0,00"), whatever the C library's numeric locale (Qt sets the user's).
std::string Dezimaltext(double wert, int nachkommastellen, std::string_view dezimaltrenner);

// The digits grouped in threes from the right, with `trenner` between the
// groups and "-" before a negative number: Gruppiert(1234567, ".") is "1.234.567".
std::string Gruppiert(std::int64_t zahl, std::string_view trenner);

// The percent figures are those of the 80-bit extended format (a 64-bit
// significand), on every processor: its values and its rounding (to nearest,
// ties to even) are computed in integer arithmetic, and such a value fits any
// long double of at least 64 bits exactly.

// Treffer ÷ Anzahl × 100, the quotient and the product each rounded to a
// 64-bit significand. 0 <= treffer, 0 < anzahl.
long double Prozentwert(std::int64_t treffer, std::int64_t anzahl);

// The picture "###.####" of `wert`, first rounded to a 64-bit significand:
// 18 significant digits (ties to even, scaled by the power of ten in that
// precision), then half up at the fourth decimal, no leading zero, no trailing
// zeros. The separator stands where the picture has its ".".
std::string formatiereProzentbild(long double wert, std::string_view dezimaltrenner);

// "1.234.567", "−5".
std::string Ganzzahl(std::int64_t zahl);

// `nachkommastellen` decimals after a comma, the thousands grouped: "1.234,50",
// "−0,45"; never "−0,00".
std::string Kommazahl(double zahl, int nachkommastellen);

// A share from 0 to 1 in percent: "49,14 %".
std::string Prozent(double anteil, int nachkommastellen = 2);
// What follows a number in percent: " %" (English "%").
std::string Prozentzeichen();

// The numbers of the lab's CSV files, as a spreadsheet of the chosen
// language reads them: fields apart by `CsvTrenner()`, no grouping; in
// German ";" and a decimal comma, in English "," and a decimal point.
char CsvTrenner();
std::string CsvZahl(double wert, int nachkommastellen);
// A share from 0 to 1 in percent with four decimals: "49,1400".
std::string CsvProzent(double anteil);

// A power of ten as a count of trials: "1", "1.000", "1 Mio.", "10 Mrd.".
std::string Zehnerpotenz(int exponent);

// A large count rounded for reading: "4.321", "208 Mio.", "1,5 Mrd.".
std::string Gerundet(double zahl);

// A count with its noun: Anzahl(1, "Wurf", "Würfe") is "1 Wurf",
// Anzahl(1234, "Versuch", "Versuche") "1.234 Versuche".
std::string Anzahl(std::int64_t zahl, std::string_view einzahl, std::string_view mehrzahl);

// A moment to the minute, as a clock shows it.
struct Zeitpunkt {
    int jahr = 1970;
    int monat = 1;  // 1 to 12
    int tag = 1;
    int stunde = 0;
    int minute = 0;
};
// The moment `sekunden` after 1970 began (UTC), in the local time zone or in UTC.
Zeitpunkt OrtszeitAus(std::time_t sekunden);
Zeitpunkt WeltzeitAus(std::time_t sekunden);
// The moment SOURCE_DATE_EPOCH gives (in seconds after 1970), if it gives one.
std::optional<std::time_t> FestgelegteZeit();
// Now, in the local time zone; where SOURCE_DATE_EPOCH gives a moment, that
// moment in UTC, so that a picture can be made again the same.
Zeitpunkt Jetzt();
// "14.03.2025, 09:05 Uhr".
std::string Datumstext(const Zeitpunkt& zeitpunkt);

}  // namespace wuerfel
