// SPDX-License-Identifier: MIT

#include "klassenbogen.h"

#include "katalog.h"
#include "theorie.h"
#include "zahlen.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace wuerfel {

namespace {

// Keeps a class's own trials in two lists, rows of counts for groups and single calls, and turns
// them into running totals, results and a CSV table and back. A row to be stored passes through
// Zeilenfehler, whose empty text means that it may be kept. ergebnis and beobachtung build on
// verlauf, which adds up the groups before the calls. CsvAusKlassenbogen writes runs of calls as
// rows of letters, and KlassenbogenAusCsv checks such letters against the row's counts before it
// takes them as calls again. Reading stops at the first error and returns its text instead of a
// sheet.
constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr char trefferZeichen = 'T';
constexpr char nietenZeichen = 'N';

std::string Zeilenanfang(std::size_t zeile, std::string_view name)
{
    return name.empty()
               ? ausgefuellt(Wortlaut("Zeile %1: "), {Zahltext(static_cast<std::int64_t>(zeile))})
               : ausgefuellt(Wortlaut("Zeile %1 („%2“): "), {Zahltext(static_cast<std::int64_t>(zeile)), name});
}

// The seven columns stand in the order in which CsvAusKlassenbogen fills them and
// KlassenbogenAusCsv picks them by index. A semicolon may stand only between columns, since the
// writer replaces each one by the separator in use.
std::string Kopf()
{
    return Wortlaut("Gruppe;Versuchsart;Würfe;Versuche;Treffer;Anteil in %;Zurufe: T Treffer / N kein Treffer");
}

// A field as a spreadsheet reads it back: in quotes where it holds the
// separator, a quote or a line break.
std::string Feld(const std::string& text)
{
    if (text.find_first_of(std::string{CsvTrenner(), '"', '\n', '\r'}) == std::string::npos) return text;
    std::string gequotet = "\"";
    // A quote inside the field is doubled, which Felder reads back as one: a"b becomes "a""b".
    for (const char zeichen : text) gequotet += zeichen == '"' ? std::string("\"\"") : std::string(1, zeichen);
    return gequotet + '"';
}

std::string Zeile(const std::vector<std::string>& felder)
{
    std::string zeile;
    for (const std::string& feld : felder) {
        // Comparing addresses finds the first field even when it is empty. Testing the text alone
        // would drop the separator after an empty group name and move every column one to the
        // left.
        if (!zeile.empty() || &feld != &felder.front()) zeile += CsvTrenner();
        zeile += Feld(feld);
    }
    zeile += '\n';
    return zeile;
}

// Without trials the share is 0 instead of a division by zero.
double Anteil(std::int64_t treffer, std::int64_t versuche)
{
    return versuche > 0 ? static_cast<double>(treffer) / static_cast<double>(versuche) : 0.0;
}

// Cuts blanks and tabs only, and returns a view into the caller's text, which must outlive it.
std::string_view OhneRand(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The fields of one line, quotes as a spreadsheet writes them; nothing where a quote is not closed.
std::optional<std::vector<std::string>> Felder(std::string_view zeile, char trenner)
{
    // One field is there from the start and each separator adds another, so "a;;b" gives three
    // fields and an empty line gives one empty field.
    std::vector<std::string> felder(1);
    bool inQuote = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char zeichen = zeile[i];
        if (inQuote) {
            if (zeichen != '"') {
                felder.back() += zeichen;
            } else if (i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += '"';
                ++i;
            } else {
                inQuote = false;
            }
        } else if (zeichen == '"') {
            // A quote opens a quoted stretch anywhere in a field, not just at its start; within it
            // the separator is plain text.
            inQuote = true;
        } else if (zeichen == trenner) {
            felder.emplace_back();
        } else {
            felder.back() += zeichen;
        }
    }
    if (inQuote) return std::nullopt;
    // Trimming comes after the quotes are resolved, so blanks at the edge of a quoted field go as
    // well.
    for (std::string& feld : felder) feld = std::string(OhneRand(feld));
    return felder;
}

// A whole number of plain digits, a leading minus allowed (to name it as such).
std::optional<std::int64_t> Ganzzahlfeld(std::string_view text)
{
    bool negativ = false;
    // The typographic minus takes several bytes in UTF-8, so its whole length is removed, not one
    // character.
    if (text.starts_with("\u2212")) {
        text.remove_prefix(std::string_view("\u2212").size());
        negativ = true;
    } else if (text.starts_with('-')) {
        text.remove_prefix(1);
        negativ = true;
    }
    std::int64_t zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // from_chars stops at the first character that is no digit, so the end must be checked too:
    // "12a" and "1.000" are refused. A number too large for 64 bits comes back as an error, not as
    // a wrapped value.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    return negativ ? -zahl : zahl;
}

// Texts of different length are unequal. The casts are needed because tolower is undefined for
// negative values, which the bytes of an umlaut can be where char is signed.
bool GleichOhneGross(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Takes the name Versuchsartname gives or the fixed German one, without regard to case or
// surrounding blanks, so a sheet with the German names is read whatever Versuchsartname returns.
std::optional<Versuchsart> VersuchsartAus(std::string_view name)
{
    name = OhneRand(name);
    for (const Versuchsart art : {Versuchsart::Wuerfelpaar, Versuchsart::EinWuerfel}) {
        const std::string_view deutsch = art == Versuchsart::EinWuerfel ? "ein Würfel" : "Würfelpaar";
        if (GleichOhneGross(name, Versuchsartname(art)) || GleichOhneGross(name, deutsch)) return art;
    }
    return std::nullopt;
}

// Reports the first rule a row breaks, or an empty text. A missing count passes as 0, so a
// half-filled row is allowed; hits are compared with trials only once both are there. `zeile`
// counts from 1 and serves the message alone.
std::string Zeilenfehler(std::size_t zeile, const Gruppenzeile& gruppe)
{
    std::string grund;
    if (gruppe.versuche.value_or(0) < 0 || gruppe.treffer.value_or(0) < 0) {
        grund = Wortlaut("Versuche und Treffer können nicht negativ sein");
    } else if (gruppe.wuerfe < 1 || gruppe.wuerfe > hoechsteWuerfezahl) {
        grund = ausgefuellt(Wortlaut("%1 Würfe je Versuch gehen nicht, erlaubt sind 1 bis %2"),
                            {Ganzzahl(gruppe.wuerfe), Ganzzahl(hoechsteWuerfezahl)});
    } else if (gruppe.versuche.value_or(0) > hoechstensVersucheJeGruppe) {
        grund = ausgefuellt(Wortlaut("mehr als %1 Versuche"), {Ganzzahl(hoechstensVersucheJeGruppe)});
    } else if (gruppe.vollstaendig() && *gruppe.treffer > *gruppe.versuche) {
        grund = ausgefuellt(Wortlaut("%1 Treffer bei nur %2 Versuchen"),
                            {Ganzzahl(*gruppe.treffer), Ganzzahl(*gruppe.versuche)});
    }
    return grund.empty() ? grund : Zeilenanfang(zeile, gruppe.name) + grund;
}

// Turns typed or read fields into a checked row. The number of throws must be given, while empty
// trials or hits stay unset rather than becoming 0.
std::variant<Gruppenzeile, std::string> GruppenzeileAus(std::size_t zeile, const std::string& name, Versuchsart art,
                                                        std::string_view wuerfe, std::string_view versuche,
                                                        std::string_view treffer)
{
    const auto scheitere = [&](const std::string& grund) { return Zeilenanfang(zeile, name) + grund; };
    wuerfe = OhneRand(wuerfe);
    if (wuerfe.empty()) return scheitere(Wortlaut("die Zahl der Würfe fehlt"));
    std::optional<std::int64_t> zahlen[3];
    const std::string_view felder[] = {wuerfe, OhneRand(versuche), OhneRand(treffer)};
    for (std::size_t j = 0; j < 3; ++j) {
        if (felder[j].empty()) continue;
        zahlen[j] = Ganzzahlfeld(felder[j]);
        if (!zahlen[j]) return scheitere(ausgefuellt(Wortlaut("„%1“ ist keine ganze Zahl"), {std::string(felder[j])}));
    }
    // The clamp comes before the narrowing to int: 4294967297 could otherwise turn into a valid 1.
    // It leaves a value just outside the allowed range, which Zeilenfehler then refuses. The first
    // number is set here, since an empty field returned earlier.
    const Gruppenzeile gruppe{name, art,
                              static_cast<int>(std::clamp<std::int64_t>(*zahlen[0], -1, hoechsteWuerfezahl + 1)),
                              zahlen[1], zahlen[2]};
    if (std::string fehler = Zeilenfehler(zeile, gruppe); !fehler.empty()) return fehler;
    return gruppe;
}

std::string Klassenbogen::fuegeHinzu(const Gruppenzeile& gruppe)
{
    // The message names the line the row would get, one after the last.
    std::string fehler = Zeilenfehler(gruppen_.size() + 1, gruppe);
    if (fehler.empty()) gruppen_.push_back(gruppe);
    return fehler;
}

// Here `zeile` counts from 0, but from 1 in the message. A refused row leaves the old one as it
// was; a valid row with an index past the end makes at() throw.
std::string Klassenbogen::aendere(std::size_t zeile, const Gruppenzeile& gruppe)
{
    std::string fehler = Zeilenfehler(zeile + 1, gruppe);
    if (fehler.empty()) gruppen_.at(zeile) = gruppe;
    return fehler;
}

// `zeile` counts from 0 and must name an existing row, since erase does not check it.
void Klassenbogen::entferne(std::size_t zeile)
{
    gruppen_.erase(gruppen_.begin() + static_cast<std::ptrdiff_t>(zeile));
}

// Takes back the latest call only, never a group's row; false means there was none.
bool Klassenbogen::nimmZurueck()
{
    if (zurufe_.empty()) return false;
    zurufe_.pop_back();
    return true;
}

// Each pair of kind and number of throws appears once, in the order of first appearance, groups
// before calls. Rows with missing counts are included too, unlike in verlauf.
std::vector<std::pair<Versuchsart, int>> Klassenbogen::arten() const
{
    std::vector<std::pair<Versuchsart, int>> arten;
    const auto nimm = [&](Versuchsart art, int wuerfe) {
        if (std::find(arten.begin(), arten.end(), std::pair{art, wuerfe}) == arten.end())
            arten.emplace_back(art, wuerfe);
    };
    for (const Gruppenzeile& gruppe : gruppen_) nimm(gruppe.art, gruppe.wuerfe);
    for (const Zuruf& zuruf : zurufe_) nimm(zuruf.art, zuruf.wuerfe);
    return arten;
}

// Each point is the total so far, not the group's own count: groups with 20 hits in 50 and 15 in
// 30, then a called hit, give 20 of 50, 35 of 80 and 36 of 81. Rows without both counts or with no
// trials add no point.
std::vector<Verlaufspunkt> Klassenbogen::verlauf(Versuchsart art, int wuerfe) const
{
    std::vector<Verlaufspunkt> punkte;
    Verlaufspunkt stand;
    for (const Gruppenzeile& gruppe : gruppen_) {
        if (gruppe.art != art || gruppe.wuerfe != wuerfe || !gruppe.vollstaendig() || *gruppe.versuche == 0) continue;
        stand.versuche += *gruppe.versuche;
        stand.treffer += *gruppe.treffer;
        punkte.push_back(stand);
    }
    for (const Zuruf& zuruf : zurufe_) {
        if (zuruf.art != art || zuruf.wuerfe != wuerfe) continue;
        ++stand.versuche;
        stand.treffer += zuruf.treffer ? 1 : 0;
        punkte.push_back(stand);
    }
    return punkte;
}

Klassenergebnis Klassenbogen::ergebnis(Versuchsart art, int wuerfe) const
{
    const std::vector<Verlaufspunkt> punkte = verlauf(art, wuerfe);
    Klassenergebnis ergebnis{art, wuerfe};
    if (!punkte.empty()) {
        ergebnis.versuche = punkte.back().versuche;
        ergebnis.treffer = punkte.back().treffer;
    }
    ergebnis.anteil = Anteil(ergebnis.treffer, ergebnis.versuche);
    ergebnis.theorie = Trefferwahrscheinlichkeit(art, wuerfe);
    // With no trials there is no standard error to compute, so the band shrinks to the theory's
    // value.
    ergebnis.band = ergebnis.versuche > 0 ? ZweiSigmaBand(ergebnis.theorie, ergebnis.versuche)
                                          : Band{ergebnis.theorie, ergebnis.theorie};
    return ergebnis;
}

std::optional<Beobachtung> Klassenbogen::beobachtung(Versuchsart art, int wuerfe) const
{
    const Klassenergebnis klasse = ergebnis(art, wuerfe);
    if (klasse.versuche == 0) return std::nullopt;
    // The bar is centred on the class's share, while its width comes from the theory.
    // periodeVerbraucht keeps its default false, as real dice have no generator period.
    return Beobachtung{wuerfe, klasse.anteil, ZweiSigmaBandUm(klasse.anteil, klasse.theorie, klasse.versuche)};
}

std::string CsvAusKlassenbogen(const Klassenbogen& bogen)
{
    // A count not yet typed stays an empty field, and so does the share it lacks.
    const auto zeile = [](const std::string& name, Versuchsart art, int wuerfe, std::optional<std::int64_t> versuche,
                          std::optional<std::int64_t> treffer, const std::string& zurufe) {
        const auto zahl = [](std::optional<std::int64_t> wert) { return wert ? Zahltext(*wert) : std::string(); };
        return Zeile({name, Versuchsartname(art), Zahltext(wuerfe), zahl(versuche), zahl(treffer),
                      versuche && treffer ? CsvProzent(Anteil(*treffer, *versuche)) : std::string(), zurufe});
    };
    std::string kopf = Kopf();
    // The header bypasses Zeile and Feld, so its semicolons are exchanged here for the separator
    // the rows use.
    std::replace(kopf.begin(), kopf.end(), ';', CsvTrenner());
    std::string text = kopf + '\n';
    for (const Gruppenzeile& gruppe : bogen.gruppen()) {
        text += zeile(gruppe.name, gruppe.art, gruppe.wuerfe, gruppe.versuche, gruppe.treffer, {});
    }
    const std::vector<Zuruf>& zurufe = bogen.zurufe();
    // Neighbouring calls of the same kind and number of throws share a row: hit, miss, miss
    // becomes "TNN" with 3 trials and 1 hit. A change starts a new row, which keeps the order of
    // the calls. The inner loop always takes at least the call at `anfang`, so the outer one moves
    // on.
    for (std::size_t anfang = 0, ende = 0; anfang < zurufe.size(); anfang = ende) {
        std::string folge;
        std::int64_t treffer = 0;
        for (ende = anfang; ende < zurufe.size() && zurufe[ende].art == zurufe[anfang].art &&
                            zurufe[ende].wuerfe == zurufe[anfang].wuerfe;
             ++ende) {
            folge += zurufe[ende].treffer ? trefferZeichen : nietenZeichen;
            treffer += zurufe[ende].treffer ? 1 : 0;
        }
        text += zeile(Wortlaut("Zurufe"), zurufe[anfang].art, zurufe[anfang].wuerfe,
                      static_cast<std::int64_t>(ende - anfang), treffer, folge);
    }
    return text;
}

std::variant<Klassenbogen, std::string> KlassenbogenAusCsv(std::string_view text)
{
    // A byte order mark left in place would become part of the first header field.
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    std::vector<std::string_view> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        // A last line without a line break ends at the end of the text, and the next start then
        // lies beyond it, which ends the loop.
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        std::string_view zeile = text.substr(anfang, ende - anfang);
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    while (!zeilen.empty() && OhneRand(zeilen.back()).empty()) zeilen.pop_back();
    if (zeilen.empty()) return Wortlaut("Die Tabelle ist leer: Es fehlt schon die Kopfzeile.");
    // The header does not count towards the limit. Blank lines at the end are already gone, but
    // those in between count.
    if (zeilen.size() - 1 > hoechstensGruppen) {
        return ausgefuellt(Wortlaut("Die Tabelle hat mehr als %1 Zeilen."), {Ganzzahl(hoechstensGruppen)});
    }
    // The header says which separator the spreadsheet used.
    const char trenner = zeilen.front().find(';') != std::string_view::npos ? ';' : ',';
    constexpr std::size_t spalten = 7;
    // A sheet without its header would lose its first row.
    if (const auto kopf = Felder(zeilen.front(), trenner); kopf && kopf->size() >= 5 && Ganzzahlfeld((*kopf)[3])) {
        return Zeilenanfang(1, {}) + Wortlaut("die Kopfzeile fehlt");
    }
    Klassenbogen bogen;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const std::size_t nummer = i + 1;
        if (OhneRand(zeilen[i]).empty()) continue;
        const auto felder = Felder(zeilen[i], trenner);
        if (!felder) return Zeilenanfang(nummer, {}) + Wortlaut("ein Anführungszeichen wird nicht geschlossen");
        const std::string& name = felder->front();
        const auto scheitere = [&](const std::string& grund) { return Zeilenanfang(nummer, name) + grund; };
        if (felder->size() < 5 || felder->size() > spalten) {
            return scheitere(ausgefuellt(Wortlaut("%1 Felder statt 5 bis %2"),
                                         {Zahltext(static_cast<std::int64_t>(felder->size())), Zahltext(spalten)}));
        }
        const auto art = VersuchsartAus((*felder)[1]);
        if (!art) {
            return scheitere(ausgefuellt(
                Wortlaut("„%1“ ist keine Versuchsart (%2 oder %3)"),
                {(*felder)[1], Versuchsartname(Versuchsart::Wuerfelpaar), Versuchsartname(Versuchsart::EinWuerfel)}));
        }
        auto gelesen = GruppenzeileAus(nummer, name, *art, (*felder)[2], (*felder)[3], (*felder)[4]);
        if (auto* fehler = std::get_if<std::string>(&gelesen)) return std::move(*fehler);
        const Gruppenzeile& gruppe = std::get<Gruppenzeile>(gelesen);
        // With five or six fields there is no column of calls. The sixth, the share, is never
        // read, because it follows from the counts.
        const std::string zurufe = felder->size() == spalten ? (*felder)[6] : std::string();
        if (zurufe.empty()) {
            // GruppenzeileAus has already applied the same rules, so the returned text is empty
            // here.
            bogen.fuegeHinzu(gruppe);
            continue;
        }
        if (!gruppe.vollstaendig()) {
            return scheitere(gruppe.versuche ? Wortlaut("die Zahl der Treffer fehlt")
                                             : Wortlaut("die Zahl der Versuche fehlt"));
        }
        std::int64_t anzahl = 0;
        std::int64_t treffer = 0;
        for (const char zeichen : zurufe) {
            const char gross = static_cast<char>(std::toupper(static_cast<unsigned char>(zeichen)));
            if (zeichen == ' ') continue;
            if (gross != trefferZeichen && gross != nietenZeichen) {
                return scheitere(Wortlaut("die Zurufe sind nur T (Treffer) und N (kein Treffer)"));
            }
            ++anzahl;
            treffer += gross == trefferZeichen ? 1 : 0;
        }
        // The letters must agree with the typed counts: "TNN" fits only 3 trials and 1 hit, so a
        // cut or altered row is refused rather than half believed.
        if (anzahl != *gruppe.versuche || treffer != *gruppe.treffer) {
            return scheitere(ausgefuellt(
                Wortlaut("die Zurufe zählen %1 Versuche und %2 Treffer, die Zeile %3 und %4"),
                {Ganzzahl(anzahl), Ganzzahl(treffer), Ganzzahl(*gruppe.versuche), Ganzzahl(*gruppe.treffer)}));
        }
        // The row enters as its calls alone, not as a group as well, or verlauf would count its
        // trials twice. Its name is not kept.
        for (const char zeichen : zurufe) {
            if (zeichen != ' ')
                bogen.rufe({*art, gruppe.wuerfe, std::toupper(static_cast<unsigned char>(zeichen)) == trefferZeichen});
        }
    }
    return bogen;
}

}  // namespace wuerfel
