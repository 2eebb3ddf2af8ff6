// SPDX-License-Identifier: MIT

#include "periode.h"

#include "sprung.h"
#include "stapel/befehlssatz.h"

#include <array>
#include <optional>

namespace wuerfel {
namespace {

struct Strecke {
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
    std::size_t ausgang = 0;
};

// A whole period entered in each phase, from the chunks.
const std::array<Strecke, periodenphasen>& ganzePerioden()
{
    static const auto perioden = [] {
        std::array<Strecke, periodenphasen> ergebnis{};
        for (std::size_t eingang = 0; eingang < periodenphasen; ++eingang) {
            Strecke strecke{0, 0, eingang};
            for (const auto& abschnitt : periodentabelle) {
                const Periodeneintrag& eintrag = abschnitt[strecke.ausgang];
                strecke = {strecke.versuche + eintrag.versuche, strecke.treffer + eintrag.treffer, eintrag.ausgang};
            }
            ergebnis[eingang] = strecke;
        }
        return ergebnis;
    }();
    return perioden;
}

}  // namespace

std::int64_t TrefferAusDerPeriode(std::int64_t anzahl)
{
    const auto& perioden = ganzePerioden();
    std::int64_t versuche = 0;
    std::int64_t treffer = 0;
    std::size_t phase = 0;  // the run starts with a trial, at the period's start

    // Whole periods; once a phase comes back, the periods between repeat and are skipped at once.
    std::array<std::optional<std::pair<std::int64_t, std::int64_t>>, periodenphasen> gesehen{};
    bool uebersprungen = false;
    while (perioden[phase].versuche < anzahl - versuche) {
        if (!uebersprungen && gesehen[phase]) {
            const auto [versucheDavor, trefferDavor] = *gesehen[phase];
            const std::int64_t kreis = versuche - versucheDavor;
            const std::int64_t runden = (anzahl - 1 - versuche) / kreis;
            versuche += runden * kreis;
            treffer += runden * (treffer - trefferDavor);
            uebersprungen = true;
            continue;
        }
        gesehen[phase] = {versuche, treffer};
        versuche += perioden[phase].versuche;
        treffer += perioden[phase].treffer;
        phase = perioden[phase].ausgang;
    }

    // Whole chunks of the last period, then the batch within the chunk where the end lies.
    std::size_t abschnitt = 0;
    for (; periodentabelle[abschnitt][phase].versuche < anzahl - versuche; ++abschnitt) {
        const Periodeneintrag& eintrag = periodentabelle[abschnitt][phase];
        versuche += eintrag.versuche;
        treffer += eintrag.treffer;
        phase = eintrag.ausgang;
    }
    Zufallsquelle quelle{SprungUm(abschnitt * woerterJePeriodenabschnitt * 64)(0)};
    // Counted from the chunk's start, so that counts near 2^63 cannot overflow within it.
    return treffer + setzeStapelFort(besterBefehlssatz(), anzahl - versuche, quelle,
                                     stapel::StandInPhase(static_cast<int>(phase)), wuerfeProVersuch);
}

}  // namespace wuerfel
