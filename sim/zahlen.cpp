// SPDX-License-Identifier: MIT

#include "zahlen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wuerfel {

namespace {

constexpr std::string_view minuszeichen = "\u2212";

std::string mitMinuszeichen(std::string text)
{
    if (!text.empty() && text.front() == '-') text.replace(0, 1, minuszeichen);
    return text;
}

Zeitpunkt zeitpunktAus(const std::tm& zeit)
{
    return {zeit.tm_year + 1900, zeit.tm_mon + 1, zeit.tm_mday, zeit.tm_hour, zeit.tm_min};
}

}  // namespace

std::string Zahltext(std::int64_t zahl)
{
    return std::to_string(zahl);
}

std::string Dezimaltext(double wert, int nachkommastellen, std::string_view dezimaltrenner)
{
    // Not printf, whose separator is the numeric locale's, which a window program sets.
    char puffer[400];  // room for DBL_MAX in full
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, nachkommastellen);
    std::string text(puffer, ende.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);  // no "-0,00"
    }
    const auto punkt = text.find('.');
    if (punkt != std::string::npos) {
        text.replace(punkt, 1, dezimaltrenner);
    }
    return text;
}

std::string Gruppiert(std::int64_t zahl, std::string_view trenner)
{
    const std::string ziffern = Zahltext(zahl);
    const std::size_t vorzeichen = zahl < 0 ? 1 : 0;
    std::string text = ziffern.substr(0, vorzeichen);
    for (std::size_t i = vorzeichen; i < ziffern.size(); ++i) {
        if (i > vorzeichen && (ziffern.size() - i) % 3 == 0) text += trenner;
        text += ziffern[i];
    }
    return text;
}

std::string Ganzzahl(std::int64_t zahl)
{
    return mitMinuszeichen(Gruppiert(zahl, "."));
}

std::string Kommazahl(double zahl, int nachkommastellen)
{
    // Dezimaltext gives "-12345,50" (and never "-0,00"); the whole part is grouped here.
    const std::string text = Dezimaltext(zahl, nachkommastellen, ",");
    const std::size_t komma = std::min(text.find(','), text.size());
    const bool negativ = text.front() == '-';
    const std::string ganz = text.substr(negativ ? 1 : 0, komma - (negativ ? 1 : 0));
    const std::string gruppiert = Gruppiert(std::strtoll(ganz.c_str(), nullptr, 10), ".");
    return (negativ ? std::string{minuszeichen} : std::string{}) + gruppiert + text.substr(komma);
}

std::string Prozent(double anteil, int nachkommastellen)
{
    return Kommazahl(100.0 * anteil, nachkommastellen) + " %";
}

std::string Zehnerpotenz(int exponent)
{
    static const char* const namen[] = {"Mio.", "Mrd.", "Bio."};
    if (exponent < 6) return Ganzzahl(static_cast<std::int64_t>(std::llround(std::pow(10, exponent))));
    const int stufe = std::min((exponent - 6) / 3, 2);
    const int rest = exponent - 6 - 3 * stufe;
    return Ganzzahl(static_cast<std::int64_t>(std::llround(std::pow(10, rest)))) + ' ' + namen[stufe];
}

std::string Gerundet(double zahl)
{
    // The unit from the rounded figure, so that 999,6 million reads "1,0 Mrd.", not "1.000 Mio.".
    if (zahl >= 999.5e6) return Kommazahl(zahl / 1e9, 1) + " Mrd.";
    if (zahl >= 999'999.5) return Ganzzahl(static_cast<std::int64_t>(std::llround(zahl / 1e6))) + " Mio.";
    return Ganzzahl(static_cast<std::int64_t>(std::llround(zahl)));
}

std::string Anzahl(std::int64_t zahl, std::string_view einzahl, std::string_view mehrzahl)
{
    return Ganzzahl(zahl) + ' ' + std::string(zahl == 1 ? einzahl : mehrzahl);
}

Zeitpunkt OrtszeitAus(std::time_t sekunden)
{
    std::tm zeit{};
    localtime_r(&sekunden, &zeit);
    return zeitpunktAus(zeit);
}

Zeitpunkt WeltzeitAus(std::time_t sekunden)
{
    std::tm zeit{};
    gmtime_r(&sekunden, &zeit);
    return zeitpunktAus(zeit);
}

Zeitpunkt Jetzt()
{
    const char* festgelegt = std::getenv("SOURCE_DATE_EPOCH");
    char* ende = nullptr;
    const long long sekunden = festgelegt != nullptr ? std::strtoll(festgelegt, &ende, 10) : 0;
    if (festgelegt != nullptr && *festgelegt != '\0' && *ende == '\0') return WeltzeitAus(sekunden);
    return OrtszeitAus(std::time(nullptr));
}

std::string Datumstext(const Zeitpunkt& zeitpunkt)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%02d.%02d.%04d, %02d:%02d Uhr", zeitpunkt.tag, zeitpunkt.monat,
                  zeitpunkt.jahr, zeitpunkt.stunde, zeitpunkt.minute);
    return text.data();
}

}  // namespace wuerfel
