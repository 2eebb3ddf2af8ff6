// SPDX-License-Identifier: MIT

#include "zahlen.h"

#include "katalog.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace wuerfel {

// Where a long double holds fewer bits, the 64-bit values would not fit it.
static_assert(std::numeric_limits<long double>::digits >= 64, "long double braucht mindestens 64 Bit Mantisse.");

namespace {

// Formats numbers by reworking digit strings: grouping comes first and the typographic minus last,
// because grouping counts bytes and that sign takes three in UTF-8.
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

__extension__ using u128 = unsigned __int128;

int bitlaenge(u128 x)
{
    const auto hoch = static_cast<std::uint64_t>(x >> 64);
    return hoch != 0 ? 128 - std::countl_zero(hoch) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// A positive value of the 80-bit format: mantisse × 2^exponent, 2^63 <= mantisse < 2^64.
struct Wert64 {
    std::uint64_t mantisse;
    int exponent;

    bool operator<(const Wert64& w) const
    {
        return exponent != w.exponent ? exponent < w.exponent : mantisse < w.mantisse;
    }
};

// ganz × 2^exponent (ganz > 0) rounded to 64 bits, to nearest, ties to even;
// `rest` tells of a nonzero part below ganz's last bit, which breaks a tie.
Wert64 gerundet(u128 ganz, int exponent, bool rest = false)
{
    int weg = bitlaenge(ganz) - 64;
    if (weg <= 0) return {static_cast<std::uint64_t>(ganz << -weg), exponent + weg};
    u128 oben = ganz >> weg;
    const u128 unten = ganz - (oben << weg);
    const u128 haelfte = u128{1} << (weg - 1);
    if (unten > haelfte || (unten == haelfte && (rest || (oben & 1) != 0))) ++oben;
    if (bitlaenge(oben) > 64) {  // carried into a new bit: 2^64, exactly 2^63 × 2
        oben >>= 1;
        ++weg;
    }
    return {static_cast<std::uint64_t>(oben), exponent + weg};
}

Wert64 mal(Wert64 wert, std::uint64_t faktor)
{
    return gerundet(u128{wert.mantisse} * faktor, wert.exponent);
}

// For 0 < teiler < 2^63: the quotient of mantisse × 2^64 then has at least
// 65 bits, one below the 64 kept, and the remainder decides the rest.
Wert64 durch(Wert64 wert, std::uint64_t teiler)
{
    const u128 zaehler = u128{wert.mantisse} << 64;
    return gerundet(zaehler / teiler, wert.exponent - 64, zaehler % teiler != 0);
}

Wert64 alsWert64(std::uint64_t ganz)
{
    return gerundet(ganz, 0);
}

// A positive long double rounded to 64 bits (exactly itself where it has 64).
Wert64 alsWert64(long double betrag)
{
    int exponent = 0;
    const long double mantisse = std::nearbyint(std::ldexp(std::frexp(betrag, &exponent), 64));  // ties to even
    if (mantisse >= 0x1p64L) return {std::uint64_t{1} << 63, exponent - 63};
    return {static_cast<std::uint64_t>(mantisse), exponent - 64};
}

long double alsLongDouble(Wert64 wert)
{
    return std::ldexp(static_cast<long double>(wert.mantisse), wert.exponent);
}

// The integer part of a value, or the largest there is where it reaches 2^64.
std::uint64_t ganzteil(Wert64 wert)
{
    if (wert.exponent >= 0) return std::numeric_limits<std::uint64_t>::max();
    return wert.exponent <= -64 ? 0 : wert.mantisse >> -wert.exponent;
}

// wert × 10^stellen, by 5^stellen and 2^stellen, 5^27 being the largest power
// of five below 2^63; a wider scale takes more than one rounded step.
Wert64 skaliert(Wert64 wert, int stellen)
{
    constexpr int hoechsteStellen = 27;
    const auto fuenfHoch = [](int n) {
        std::uint64_t p = 1;
        for (int i = 0; i < n; ++i) p *= 5;
        return p;
    };
    while (stellen > 0) {
        const int schritt = std::min(stellen, hoechsteStellen);
        wert = mal(wert, fuenfHoch(schritt));
        wert.exponent += schritt;
        stellen -= schritt;
    }
    while (stellen < 0) {
        const int schritt = std::min(-stellen, hoechsteStellen);
        wert = durch(wert, fuenfHoch(schritt));
        wert.exponent -= schritt;
        stellen += schritt;
    }
    return wert;
}

// The magnitude as 18 digits d1..d18 and an exponent e with
// betrag ≈ 0.d1d2…d18 × 10^e.
struct Dezimalzahl {
    std::string ziffern;
    int exponent = 0;
};

Dezimalzahl achtzehnStellen(Wert64 betrag)
{
    constexpr std::uint64_t untergrenze = 100'000'000'000'000'000;  // 10^17
    constexpr std::uint64_t obergrenze = 10 * untergrenze;

    // A first guess from the binary exponent, put right below.
    int exponent = static_cast<int>(std::floor((betrag.exponent + 64) * 0.30102999566398120)) + 1;
    Wert64 wert = skaliert(betrag, signifikanteStellen - exponent);
    while (ganzteil(wert) >= obergrenze) {
        ++exponent;
        wert = skaliert(betrag, signifikanteStellen - exponent);
    }
    while (ganzteil(wert) < untergrenze) {
        --exponent;
        wert = skaliert(betrag, signifikanteStellen - exponent);
    }
    // To the nearest integer, ties to even: 4 to 7 of the 64 bits lie below the point.
    const int bruchbits = -wert.exponent;
    std::uint64_t ziffern = wert.mantisse >> bruchbits;
    const std::uint64_t bruch = wert.mantisse - (ziffern << bruchbits);
    const std::uint64_t haelfte = std::uint64_t{1} << (bruchbits - 1);
    if (bruch > haelfte || (bruch == haelfte && (ziffern & 1) != 0)) ++ziffern;
    if (ziffern >= obergrenze) {
        ziffern = untergrenze;
        ++exponent;
    }
    return {std::to_string(ziffern), exponent};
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

long double Prozentwert(std::int64_t treffer, std::int64_t anzahl)
{
    if (treffer == 0) return 0.0L;
    const Wert64 quotient = durch(alsWert64(static_cast<std::uint64_t>(treffer)), static_cast<std::uint64_t>(anzahl));
    return alsLongDouble(mal(quotient, 100));
}

std::string formatiereProzentbild(long double wert, std::string_view dezimaltrenner)
{
    if (wert == 0.0L) {
        return {};
    }
    const Wert64 betrag = alsWert64(std::fabs(wert));
    Dezimalzahl zahl = achtzehnStellen(betrag);
    rundeAuf(zahl, zahl.exponent + prozentNachkommastellen);
    while (!zahl.ziffern.empty() && zahl.ziffern.back() == '0') {
        zahl.ziffern.pop_back();
    }
    if (zahl.ziffern.empty()) {
        // Decided on the value itself, in its own precision, not on its
        // 18 digits: those may round a value below 0.00001 up to it.
        const Wert64 hunderttausendstel = durch(alsWert64(std::uint64_t{1}), 100'000);
        return betrag < hunderttausendstel ? std::string{} : std::string{dezimaltrenner} + "0000";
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
        // Counts the digits still to come: 1234567 gets a separator before i = 1 and i = 4. The
        // first test keeps one from following the sign in -123.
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
