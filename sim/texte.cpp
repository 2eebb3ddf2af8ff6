// SPDX-License-Identifier: MIT

#include "texte.h"

#include "katalog.h"
#include "stapel.h"
#include "zahlen.h"

#include <clocale>

namespace wuerfel {

std::optional<std::string> Prozenttext(std::int64_t treffer, std::int64_t anzahl, std::string_view dezimaltrenner)
{
    // Without hits there is no text at all rather than a zero percentage, so callers must handle
    // the empty optional.
    if (treffer <= 0) {
        return std::nullopt;
    }
    return formatiereProzentbild(Prozentwert(treffer, anzahl), dezimaltrenner) + "%";
}

std::string Ratentext(std::uint32_t stapel, std::uint32_t periode)
{
    if (stapel == stapelBeiHoechstemTempo) {
        return Wortlaut("Maximum");
    }
    // Multiplies before dividing, in 32 bits and rounding down: 3 and 2000 give 3072 / 2000 = 1.
    // `periode` must not be 0, and `stapel` must stay below 2^22.
    return Wortlaut("maximal:") + std::to_string(stapel * 1024u / periode);
}

std::string Dezimaltrenner(std::string_view kandidat)
{
    // The length a UTF-8 lead byte announces; 0 for a continuation byte, which no non-empty
    // candidate's size matches.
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
        // Copied into a string before the locale is restored, as a later setlocale may overwrite
        // what localeconv points to.
        trenner = Dezimaltrenner(std::localeconv()->decimal_point);
    }
    std::setlocale(LC_NUMERIC, bisher.c_str());
    return trenner;
}

}  // namespace wuerfel
