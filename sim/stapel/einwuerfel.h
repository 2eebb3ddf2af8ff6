// SPDX-License-Identifier: MIT

#pragma once

#include "folgenstand.h"
#include "versuch.h"
#include "wort.h"
#include "zufall.h"

#include <bit>
#include <cstdint>

// The word kernel for trials of one die: every draw is a throw, and a trial
// ends at its first six (a hit) or after K throws without one. So the draws
// between two sixes hold ⌊n / K⌋ misses for their n throws, and the rest of
// them belongs to the trial the next six ends.
//
// A run of one die is a Folgenstand whose next draw is never a second die:
// `wuerfeOhneDoppelsechs` holds the throws of the trial under way, and its
// phase (Phase) is twice that. Summaries stay indexed by Phase, so that the
// pair's joining serves them; their odd phases repeat the even ones.
//
// The batch's templates take the throws as a Wurfzahl for the pair or as a
// WurfzahlEinesWuerfels for one die; the type chooses the kernel below by
// overloading, so each template is written once for both kinds.

namespace wuerfel::stapel {

struct WurfzahlEinesWuerfels : Wurfzahl {
    static constexpr Versuchsart art = Versuchsart::EinWuerfel;
    explicit constexpr WurfzahlEinesWuerfels(int wuerfe) : Wurfzahl(wuerfe) {}
};

// Counts the trials a word ends, as zaehleWort does for the pair. `anfang`
// is the draw after the last six, before the word a negative number for the
// throws under way; every division meets fewer than 64 + K throws.
[[gnu::always_inline]] inline void zaehleWort(std::uint64_t sechsen, Folgenstand& stand,
                                              const WurfzahlEinesWuerfels& wuerfe)
{
    int anfang = -stand.wuerfeOhneDoppelsechs;
    std::int64_t versuche = 0;
    for (std::uint64_t offen = sechsen; offen != 0; offen &= offen - 1) {
        // Its place by counting bits: SSE2 has no instruction for trailing zeros.
        const int sechs = std::popcount(offen ^ (offen - 1)) - 1;
        versuche += teile(sechs - anfang, wuerfe).quotient + 1;
        anfang = sechs + 1;
    }
    const Teilung danach = teile(64 - anfang, wuerfe);
    stand.versuche += versuche + danach.quotient;
    stand.treffer += std::popcount(sechsen);
    stand.wuerfeOhneDoppelsechs = danach.rest;
    stand.zweiterWuerfel = false;
}

// Goes draw by draw through a word until `fehlend` more trials have ended and
// returns the position of the last draw of the last of them.
[[gnu::always_inline]] inline int beendeImWort(std::uint64_t sechsen, Folgenstand& stand, std::int64_t fehlend,
                                               const WurfzahlEinesWuerfels& wuerfe)
{
    for (int stelle = 0;; ++stelle) {
        const bool sechs = (sechsen >> stelle) & 1;
        if (sechs || ++stand.wuerfeOhneDoppelsechs == wuerfe.anzahl) {
            stand.treffer += sechs ? 1 : 0;
            stand.wuerfeOhneDoppelsechs = 0;
            ++stand.versuche;
            if (--fehlend == 0) return stelle;
        }
    }
}

// The draws from `zustand` after which every run of one die, whatever it did
// before, stands between two trials: up to and including the first six.
inline std::uint64_t ZiehungenBisZurGemeinsamenGrenzeEinesWuerfels(std::uint32_t zustand)
{
    Zufallsquelle quelle{zustand};
    std::uint64_t ziehungen = 1;
    while (Zufall(6, quelle) != wertDerSechs) ++ziehungen;
    return ziehungen;
}

}  // namespace wuerfel::stapel
