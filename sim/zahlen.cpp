// SPDX-License-Identifier: MIT

#include "zahlen.h"

#include "katalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace wuerfel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Die Prozentanzeige braucht long double im 80-Bit-Format (64-Bit-Mantisse), "
              "etwa GCC oder Clang auf x86-64.");

namespace {

constexpr std::string_view minuszeichen = "\u2212";

std::string mitMinuszeichen(std::string text)
{
    if (!text.empty() && text.front() == '-') text.replace(0, 1, minuszeichen);
    return text;
}

bool englisch()
{
    return gewaehlteSprache() == Sprache::Englisch;
}

// The separators of the chosen language: "1.234,5" or "1,234.5".
std::string_view tausendertrenner()
{
    return englisch() ? "," : ".";
}

std::string_view dezimalzeichen()
{
    return englisch() ? "." : ",";
}

Zeitpunkt zeitpunktAus(const std::tm& zeit)
{
    return {zeit.tm_year + 1900, zeit.tm_mon + 1, zeit.tm_mday, zeit.tm_hour, zeit.tm_min};
}

constexpr int signifikanteStellen = 18;
constexpr int prozentNachkommastellen = 4;

// 10^0 to 10^27 are exact in the 64-bit significand (5^27 < 2^64).
constexpr std::array<long double, 28> zehnerpotenzen = [] {
    std::array<long double, 28> p{};
    long double wert = 1.0L;
    for (auto& eintrag : p) {
        eintrag = wert;
        wert *= 10.0L;
    }
    return p;
}();

long double zehnHoch(int exponent)
{
    if (exponent >= 0 && exponent < static_cast<int>(zehnerpotenzen.size())) {
        return zehnerpotenzen[static_cast<std::size_t>(exponent)];
    }
    return std::pow(10.0L, static_cast<long double>(exponent));
}

long double skaliere(long double betrag, int exponent)
{
    return exponent >= 0 ? betrag * zehnHoch(exponent) : betrag / zehnHoch(-exponent);
}

// The magnitude as 18 digits d1..d18 and an exponent e with
// betrag ≈ 0.d1d2…d18 × 10^e.
struct Dezimalzahl {
    std::string ziffern;
    int exponent = 0;
};

Dezimalzahl achtzehnStellen(long double betrag)
{
    const long double untergrenze = zehnerpotenzen[signifikanteStellen - 1];
    const long double obergrenze = zehnerpotenzen[signifikanteStellen];

    int exponent = static_cast<int>(std::floor(std::log10(betrag))) + 1;
    long double skaliert = skaliere(betrag, signifikanteStellen - exponent);
    while (skaliert >= obergrenze) {
        ++exponent;
        skaliert = skaliere(betrag, signifikanteStellen - exponent);
    }
    while (skaliert < untergrenze) {
        --exponent;
        skaliert = skaliere(betrag, signifikanteStellen - exponent);
    }
    long double gerundet = std::nearbyint(skaliert);  // ties to even
    if (gerundet >= obergrenze) {
        gerundet = untergrenze;
        ++exponent;
    }
    return {std::to_string(static_cast<std::uint64_t>(gerundet)), exponent};
}

// Rounds half up so that `stellen` digits remain, carrying to the left.
void rundeAuf(Dezimalzahl& zahl, int stellen)
{
    if (stellen >= static_cast<int>(zahl.ziffern.size())) {
        return;
    }
    if (stellen < 0) {
        zahl.ziffern.clear();
        return;
    }
    const bool aufrunden = zahl.ziffern[static_cast<std::size_t>(stellen)] >= '5';
    zahl.ziffern.resize(static_cast<std::size_t>(stellen));
    if (!aufrunden) {
        return;
    }
    for (auto ziffer = zahl.ziffern.rbegin(); ziffer != zahl.ziffern.rend(); ++ziffer) {
        if (*ziffer != '9') {
            ++*ziffer;
            return;
        }
        *ziffer = '0';
    }
    zahl.ziffern.insert(zahl.ziffern.begin(), '1');
    ++zahl.exponent;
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

std::string formatiereProzentbild(long double wert, std::string_view dezimaltrenner)
{
    const long double betrag = std::fabs(wert);
    if (betrag == 0.0L) {
        return {};
    }
    Dezimalzahl zahl = achtzehnStellen(betrag);
    rundeAuf(zahl, zahl.exponent + prozentNachkommastellen);
    while (!zahl.ziffern.empty() && zahl.ziffern.back() == '0') {
        zahl.ziffern.pop_back();
    }
    if (zahl.ziffern.empty()) {
        // Decided on the value itself, in its own precision, not on its
        // 18 digits: those may round a value below 0.00001 up to it.
        return betrag < 0.00001L ? std::string{} : std::string{dezimaltrenner} + "0000";
    }

    std::string text = wert < 0 ? "-" : "";
    const auto ganzeStellen = static_cast<std::size_t>(std::max(zahl.exponent, 0));
    text += zahl.ziffern.substr(0, ganzeStellen);
    if (zahl.ziffern.size() < ganzeStellen) {
        text.append(ganzeStellen - zahl.ziffern.size(), '0');
    } else if (zahl.ziffern.size() > ganzeStellen) {
        text += dezimaltrenner;
        text.append(static_cast<std::size_t>(std::max(-zahl.exponent, 0)), '0');
        text += zahl.ziffern.substr(ganzeStellen);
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
    return mitMinuszeichen(Gruppiert(zahl, tausendertrenner()));
}

std::string Kommazahl(double zahl, int nachkommastellen)
{
    // Dezimaltext gives "-12345.50" (and never "-0.00"); the whole part is grouped here.
    const std::string text = Dezimaltext(zahl, nachkommastellen, dezimalzeichen());
    const std::size_t komma = std::min(text.find(dezimalzeichen()), text.size());
    const bool negativ = text.front() == '-';
    const std::string ganz = text.substr(negativ ? 1 : 0, komma - (negativ ? 1 : 0));
    const std::string gruppiert = Gruppiert(std::strtoll(ganz.c_str(), nullptr, 10), tausendertrenner());
    return (negativ ? std::string{minuszeichen} : std::string{}) + gruppiert + text.substr(komma);
}

std::string Prozent(double anteil, int nachkommastellen)
{
    return Kommazahl(100.0 * anteil, nachkommastellen) + Prozentzeichen();
}

std::string Prozentzeichen()
{
    // English sets the sign close ("49.14%"), German apart ("49,14 %").
    return englisch() ? "%" : " %";
}

char CsvTrenner()
{
    return englisch() ? ',' : ';';
}

std::string CsvZahl(double wert, int nachkommastellen)
{
    return Dezimaltext(wert, nachkommastellen, dezimalzeichen());
}

std::string CsvProzent(double anteil)
{
    return CsvZahl(100.0 * anteil, 4);
}

std::string Zehnerpotenz(int exponent)
{
    const std::string namen[] = {Wortlaut("Mio."), Wortlaut("Mrd."), Wortlaut("Bio.")};
    if (exponent < 6) return Ganzzahl(static_cast<std::int64_t>(std::llround(std::pow(10, exponent))));
    const int stufe = std::min((exponent - 6) / 3, 2);
    const int rest = exponent - 6 - 3 * stufe;
    return Ganzzahl(static_cast<std::int64_t>(std::llround(std::pow(10, rest)))) + ' ' + namen[stufe];
}

std::string Gerundet(double zahl)
{
    // The unit from the rounded figure, so that 999,6 million reads "1,0 Mrd.", not "1.000 Mio.".
    if (zahl >= 999.5e6) return Kommazahl(zahl / 1e9, 1) + ' ' + Wortlaut("Mrd.");
    if (zahl >= 999'999.5)
        return Ganzzahl(static_cast<std::int64_t>(std::llround(zahl / 1e6))) + ' ' + Wortlaut("Mio.");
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

std::optional<std::time_t> FestgelegteZeit()
{
    const char* festgelegt = std::getenv("SOURCE_DATE_EPOCH");
    char* ende = nullptr;
    const long long sekunden = festgelegt != nullptr ? std::strtoll(festgelegt, &ende, 10) : 0;
    if (festgelegt != nullptr && *festgelegt != '\0' && *ende == '\0') return sekunden;
    return std::nullopt;
}

Zeitpunkt Jetzt()
{
    const std::optional<std::time_t> festgelegt = FestgelegteZeit();
    return festgelegt ? WeltzeitAus(*festgelegt) : OrtszeitAus(std::time(nullptr));
}

std::string Datumstext(const Zeitpunkt& zeitpunkt)
{
    const auto stellen = [](int wert, int breite) {
        std::string ziffern = std::to_string(wert);
        return std::string(static_cast<std::size_t>(std::max(0, breite - static_cast<int>(ziffern.size()))), '0') +
               ziffern;
    };
    return ausgefuellt(Wortlaut("%1.%2.%3, %4:%5 Uhr"),
                       {stellen(zeitpunkt.tag, 2), stellen(zeitpunkt.monat, 2), stellen(zeitpunkt.jahr, 4),
                        stellen(zeitpunkt.stunde, 2), stellen(zeitpunkt.minute, 2)});
}

}  // namespace wuerfel
