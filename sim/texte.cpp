// SPDX-License-Identifier: MIT

#include "texte.h"

#include "stapel.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace wuerfel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Die Prozentanzeige braucht long double im 80-Bit-Format (64-Bit-Mantisse), "
              "etwa GCC oder Clang auf x86-64.");

namespace {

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

long double Prozentwert(std::int64_t treffer, std::int64_t anzahl)
{
    const long double quotient = static_cast<long double>(treffer) / static_cast<long double>(anzahl);
    return quotient * 100.0L;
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

std::optional<std::string> Prozenttext(std::int64_t treffer, std::int64_t anzahl, std::string_view dezimaltrenner)
{
    if (treffer <= 0) {
        return std::nullopt;
    }
    return formatiereProzentbild(Prozentwert(treffer, anzahl), dezimaltrenner) + "%";
}

std::string Ratentext(std::uint32_t stapel, std::uint32_t periode)
{
    if (stapel == stapelBeiHoechstemTempo) {
        return "Maximum";
    }
    return "maximal:" + std::to_string(stapel * 1024u / periode);
}

std::string Dezimaltrenner(std::string_view kandidat)
{
    const auto zeichenlaenge = [](unsigned char fuehrend) -> std::size_t {
        if (fuehrend < 0x80) return 1;
        if ((fuehrend & 0xE0) == 0xC0) return 2;
        if ((fuehrend & 0xF0) == 0xE0) return 3;
        if ((fuehrend & 0xF8) == 0xF0) return 4;
        return 0;
    };
    if (!kandidat.empty() && zeichenlaenge(static_cast<unsigned char>(kandidat.front())) == kandidat.size()) {
        return std::string{kandidat};
    }
    return ".";
}

std::string DezimaltrennerDerUmgebung()
{
    // The numeric locale is set for the moment and then restored: newlocale
    // would leave it alone, but leaks the search path whenever LOCPATH is set.
    const std::string bisher = std::setlocale(LC_NUMERIC, nullptr);
    std::string trenner = ".";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        trenner = Dezimaltrenner(std::localeconv()->decimal_point);
    }
    std::setlocale(LC_NUMERIC, bisher.c_str());
    return trenner;
}

}  // namespace wuerfel
