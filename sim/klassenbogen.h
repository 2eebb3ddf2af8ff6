// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "beobachtung.h"
#include "versuchsregel.h"
#include "worte.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wuerfel {

// The most trials one row of the class's sheet may hold: far beyond any
// class, and small enough that thousands of rows add up without overflow.
inline constexpr std::int64_t hoechstensVersucheJeGruppe = 1'000'000'000;
// The most rows a sheet read from a file may have.
inline constexpr std::size_t hoechstensGruppen = 10'000;

// What the class threw in one group (or, for the calls, in the whole class),
// as the teacher types it: the group's name, its kind of trial and throws,
// its trials and hits. A count not yet typed is empty; the row enters the
// class's result once both are there, so that the pooled share does not drop
// between the trials and the hits typed.
struct Gruppenzeile {
    std::string name;
    Versuchsart art = Versuchsart::Wuerfelpaar;
    int wuerfe = wuerfeProVersuch;
    std::optional<std::int64_t> versuche;
    std::optional<std::int64_t> treffer;
    bool vollstaendig() const { return versuche && treffer; }
    bool operator==(const Gruppenzeile&) const = default;
};

// One trial called out by the pupils, "Treffer" or "kein Treffer", of the
// kind and throws chosen for the calls.
struct Zuruf {
    Versuchsart art = Versuchsart::Wuerfelpaar;
    int wuerfe = wuerfeProVersuch;
    bool treffer = false;
    bool operator==(const Zuruf&) const = default;
};

// The class's result for one kind and number of throws: every group's and
// call's trials of that kind added up, the share against the theory, and the
// range of ± 2 standard errors around the theory where the share of so many
// trials lies in about 95 classes out of 100.
struct Klassenergebnis {
    Versuchsart art;
    int wuerfe;
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
    double anteil = 0;  // 0 without a trial
    double theorie = 0;
    Band band{0, 0};
};

// Why a row cannot be taken, in the user's language, naming the row: "Zeile 3
// (Gruppe „Anna“): 12 Treffer bei nur 10 Versuchen". Empty where it can.
std::string Zeilenfehler(std::size_t zeile, const Gruppenzeile& gruppe);
// Row `zeile` from its fields as typed, the counts as text (an empty one not
// yet typed), or why not, naming the row: a count that is no whole number,
// no throws, or what Zeilenfehler names.
std::variant<Gruppenzeile, std::string> GruppenzeileAus(std::size_t zeile, const std::string& name, Versuchsart art,
                                                        std::string_view wuerfe, std::string_view versuche,
                                                        std::string_view treffer);

// The kind a name as the sheet writes it stands for (Versuchsartname in
// worte.h: "Würfelpaar", "ein Würfel"), in the chosen language or in German.
std::optional<Versuchsart> VersuchsartAus(std::string_view name);

// The class's own results: the groups' rows and the calls in the order they
// came. Nothing that fails its check enters, and what is there stays.
class Klassenbogen {
public:
    const std::vector<Gruppenzeile>& gruppen() const { return gruppen_; }
    const std::vector<Zuruf>& zurufe() const { return zurufe_; }
    bool leer() const { return gruppen_.empty() && zurufe_.empty(); }

    // Each returns why the row is refused, naming it, or an empty text.
    std::string fuegeHinzu(const Gruppenzeile& gruppe);
    std::string aendere(std::size_t zeile, const Gruppenzeile& gruppe);
    void entferne(std::size_t zeile);

    void rufe(const Zuruf& zuruf) { zurufe_.push_back(zuruf); }
    // Takes the last call back; false where there is none.
    bool nimmZurueck();

    // The kinds and throws that rows or calls have, in the order they first appear.
    std::vector<std::pair<Versuchsart, int>> arten() const;
    Klassenergebnis ergebnis(Versuchsart art, int wuerfe) const;
    // That result as the theory view marks it: the share with ± 2 standard
    // errors of the theory around it; nothing before the first trial.
    std::optional<Beobachtung> beobachtung(Versuchsart art, int wuerfe) const;
    // The class's share as its trials of that kind came in: after each row,
    // then after each call.
    std::vector<Verlaufspunkt> verlauf(Versuchsart art, int wuerfe) const;

    bool operator==(const Klassenbogen&) const = default;

private:
    std::vector<Gruppenzeile> gruppen_;
    std::vector<Zuruf> zurufe_;
};

// The sheet as a table a spreadsheet of the chosen language reads: the
// header, a line per group, and the calls as lines of their
// own, those of one kind in a row together, their trials as "T" (Treffer) and
// "N" (kein Treffer) in the last column.
std::string CsvAusKlassenbogen(const Klassenbogen& bogen);
// The sheet such a table holds, or why it is refused: one line naming the
// first row that fails. Either separator of the lab's CSV is read, a byte-
// order mark before it, and the kinds' names in the chosen language or in German.
std::variant<Klassenbogen, std::string> KlassenbogenAusCsv(std::string_view text);

}  // namespace wuerfel
