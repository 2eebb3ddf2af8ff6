// SPDX-License-Identifier: MIT

#include "katalog.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace wuerfel {

namespace {

// The first word of a catalogue, compared as read and again with its bytes reversed, which tells
// both whether this is a catalogue and which byte order it has.
constexpr std::uint32_t kennung = 0x950412de;

// A catalogue's 32-bit words in its own byte order.
struct Leser {
    std::string_view inhalt;
    bool vertauscht;

    std::optional<std::uint32_t> wort(std::size_t stelle) const
    {
        // The first test keeps the subtraction from wrapping below zero. With 20 bytes, a word at
        // 16 is the last that fits; at 17 only three bytes remain.
        if (stelle > inhalt.size() || inhalt.size() - stelle < 4) return std::nullopt;
        std::uint32_t wert;
        // Copied rather than read through a cast pointer, since a place taken from the contents
        // need not be aligned for a 32-bit word.
        std::memcpy(&wert, inhalt.data() + stelle, 4);
        return vertauscht ? __builtin_bswap32(wert) : wert;
    }

    // The i-th string of the table at `tabelle`: its length, then its place.
    std::optional<std::string_view> text(std::uint32_t tabelle, std::uint32_t i) const
    {
        // Each entry takes 8 bytes: with the table at 28, string 2 has its length at 44 and its
        // place at 48. The sum is formed in size_t, so that a 64-bit build does not wrap it at 32
        // bits.
        const std::size_t eintrag = std::size_t{tabelle} + 8 * std::size_t{i};
        const auto laenge = wort(eintrag);
        const auto stelle = wort(eintrag + 4);
        if (!laenge || !stelle || *stelle > inhalt.size() || inhalt.size() - *stelle < *laenge) return std::nullopt;
        return inhalt.substr(*stelle, *laenge);
    }
};

Sprache gewaehlt = Sprache::Deutsch;
std::optional<Katalog> geladen;

}  // namespace

std::optional<Katalog> Katalog::aus(std::string_view inhalt)
{
    Leser leser{inhalt, false};
    const auto magisch = leser.wort(0);
    if (!magisch) return std::nullopt;
    // The first word was read unswapped; the flag has to be set before any further word is read.
    leser.vertauscht = *magisch != kennung;
    if (leser.vertauscht && __builtin_bswap32(*magisch) != kennung) return std::nullopt;
    const auto anzahl = leser.wort(8);
    const auto quellen = leser.wort(12);
    const auto uebersetzungen = leser.wort(16);
    if (!anzahl || !quellen || !uebersetzungen) return std::nullopt;
    Katalog katalog;
    // A count too large for the contents ends at the first entry outside them, and the whole
    // catalogue is refused rather than kept in part.
    for (std::uint32_t i = 0; i < *anzahl; ++i) {
        const auto quelle = leser.text(*quellen, i);
        const auto uebersetzung = leser.text(*uebersetzungen, i);
        if (!quelle || !uebersetzung) return std::nullopt;
        // The key of a text with a plural is its singular ("Wurf\0Würfe").
        const std::string_view schluessel = quelle->substr(0, quelle->find('\0'));
        // The empty key, under which gettext keeps the catalogue's header, is left out. Of two
        // equal keys the first stays. Both strings are copied, so the catalogue outlives `inhalt`.
        if (!schluessel.empty()) katalog.eintraege_.emplace(schluessel, *uebersetzung);
    }
    return katalog;
}

std::optional<Katalog> Katalog::lies(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return std::nullopt;
    const std::string inhalt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    if (datei.bad()) return std::nullopt;
    return aus(inhalt);
}

const std::string* Katalog::finde(std::string_view quelltext) const
{
    const auto eintrag = eintraege_.find(std::string(quelltext));
    // An empty translation counts as none, so the callers fall back to the German. The pointer
    // leads into the map and holds only as long as this catalogue does.
    return eintrag == eintraege_.end() || eintrag->second.empty() ? nullptr : &eintrag->second;
}

Sprache waehleSprache(Sprache sprache, const std::string& sprachordner)
{
    // Back to German without a catalogue first, so that a failed reading leaves nothing of an
    // earlier choice.
    geladen.reset();
    gewaehlt = Sprache::Deutsch;
    if (sprache == Sprache::Deutsch) return gewaehlt;
    geladen = Katalog::lies(sprachordner + "/wuerfel_" + std::string(Kuerzel(sprache)) + ".mo");
    if (geladen) gewaehlt = sprache;
    return gewaehlt;
}

Sprache gewaehlteSprache()
{
    return gewaehlt;
}

std::string Wortlaut(const char* quelltext)
{
    const std::string* uebersetzung = geladen ? geladen->finde(quelltext) : nullptr;
    return uebersetzung ? *uebersetzung : std::string(quelltext);
}

std::string Wortlaut(const char* kontext, const char* quelltext)
{
    // A catalogue keys such a text as context, EOT, text.
    const std::string* uebersetzung = geladen ? geladen->finde(std::string(kontext) + '\x04' + quelltext) : nullptr;
    // The fallback is the text alone, without its context.
    return uebersetzung ? *uebersetzung : std::string(quelltext);
}

std::string Wortlaut(const char* einzahl, const char* mehrzahl, std::int64_t anzahl)
{
    // Both languages have two forms, the first for exactly one.
    const std::string* formen = geladen ? geladen->finde(einzahl) : nullptr;
    if (!formen) return anzahl == 1 ? einzahl : mehrzahl;
    const auto trenner = formen->find('\0');
    // With "Throw\0Throws" the separator is at 5: a count of 1 gives "Throw", 0 or 2 the rest from
    // 6 on. A translation without a separator serves for every count.
    if (anzahl == 1 || trenner == std::string::npos) return formen->substr(0, trenner);
    return formen->substr(trenner + 1);
}

std::string ausgefuellt(std::string_view muster, std::initializer_list<std::string_view> werte)
{
    std::string text;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        // A character below '1' wraps to a huge index and a final '%' gets werte.size(), so both
        // stay as they are, as does %3 with two values. Inserted values are not searched for marks
        // again.
        const std::size_t stelle = i + 1 < muster.size() ? static_cast<std::size_t>(muster[i + 1] - '1') : werte.size();
        if (muster[i] == '%' && stelle < werte.size()) {
            text += *(werte.begin() + stelle);
            ++i;
        } else {
            text += muster[i];
        }
    }
    return text;
}

Sprachwahl::Sprachwahl(Sprache sprache, const std::string& sprachordner)
    : vorher_(gewaehlt), katalog_(std::move(geladen))
{
    // The members have taken over the previous state by now; this call would otherwise discard it.
    waehleSprache(sprache, sprachordner);
}

Sprachwahl::~Sprachwahl()
{
    gewaehlt = vorher_;
    // Nested objects must end in reverse order of their creation, or an outer state is replaced by
    // an inner one.
    geladen = std::move(katalog_);
}

}  // namespace wuerfel
