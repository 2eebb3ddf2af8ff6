// SPDX-License-Identifier: MIT

#include "befehlssatz.h"
#include "einwuerfel.h"
#include "ersterfehler.h"
#include "folgenstand.h"
#include "nebeneinander.h"
#include "sprung.h"
#include "strecke.h"
#include "versuchsstapel.h"
#include "wort.h"
#include "zufall.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

// Many runs one after the other, at about the cost of one series of as many
// trials. The draws are cut into stretches at common boundaries (strecke.h),
// which the threads count side by side in rounds, each stretch from its own
// start, eight at once with AVX2, leaving waymarks. Adding up a round's
// stretches in order then says which trial each begins with, and so where in
// it the runs end (at every versucheJeLauf-th trial); the threads find each
// such end from the waymark before it, or from the end before it where that
// is nearer. A run between two ends in one stretch is counted by the thread
// that found them, one across stretches when the round is joined. Memory
// holds a round's stretches and each thread's counts, whatever the runs.

namespace wuerfel {
namespace stapel {
namespace {

// Words a stretch takes: long ones make the rounds few, since each round
// waits for its slowest thread; short ones let the last rounds be cut to the
// trials still wanted on every thread.
constexpr std::size_t kuerzesteStrecke = 512;
constexpr std::size_t laengsteStrecke = 4096;
// The groups of stretches a round has for each thread: threads that finish
// early take another.
constexpr std::size_t gruppenJeFaden = 4;

// Runs counted by their hits in a window of hit numbers that grows as needed:
// the runs of a million trials a thread sees cover a few thousand numbers, not
// a million.
class Trefferfenster {
public:
    void zaehle(std::int64_t treffer)
    {
        if (zaehler_.empty()) von_ = treffer;
        const auto bis = von_ + static_cast<std::int64_t>(zaehler_.size());
        if (treffer < von_ || treffer >= bis) {
            // Twice the span at least, so that it grows a few times only.
            const std::int64_t rand = std::max<std::int64_t>(bis - von_, 16);
            const std::int64_t neuVon = std::max<std::int64_t>(std::min(von_, treffer) - rand, 0);
            const std::int64_t neuBis = std::max(bis, treffer + 1) + rand;
            std::vector<std::int64_t> neu(static_cast<std::size_t>(neuBis - neuVon), 0);
            std::copy(zaehler_.begin(), zaehler_.end(), neu.begin() + (von_ - neuVon));
            zaehler_ = std::move(neu);
            von_ = neuVon;
        }
        ++zaehler_[static_cast<std::size_t>(treffer - von_)];
    }

    void addiereIn(std::vector<std::int64_t>& verteilung) const
    {
        for (std::size_t i = 0; i < zaehler_.size(); ++i) {
            if (zaehler_[i] != 0) verteilung[static_cast<std::size_t>(von_) + i] += zaehler_[i];
        }
    }

private:
    std::int64_t von_ = 0;
    std::vector<std::int64_t> zaehler_;
};

// The ends of runs within one stretch, as hits since the first run began.
struct Laufenden {
    bool gefunden = false;
    std::int64_t erstes = 0;
    std::int64_t letztes = 0;
};

// Finds the ends of runs in a stretch that begins after `versucheDavor` trials
// with `trefferDavor` hits: each run ends with a trial whose number is a
// multiple of `versucheJeLauf`, up to `gesamt`. The runs between two of these
// ends go into `fenster`; where the last run ends here, `endzustand` is set to
// the state after its last draw.
Laufenden findeLaufenden(Befehlssatz befehlssatz, Versuchsart art, const Strecke& strecke, std::int64_t versucheDavor,
                         std::int64_t trefferDavor, std::int64_t versucheJeLauf, std::int64_t gesamt, int wuerfe,
                         Trefferfenster& fenster, std::uint32_t& endzustand)
{
    Laufenden enden;
    const std::int64_t bis = std::min(versucheDavor + strecke.summe.versuche, gesamt);
    std::size_t marke = 0;
    Zufallsquelle quelle;
    std::int64_t voriges = 0;  // the trial of the end before, within the stretch; 0 for none
    std::int64_t trefferBisDahin = 0;
    for (std::int64_t ende = (versucheDavor / versucheJeLauf + 1) * versucheJeLauf; ende <= bis;
         ende += versucheJeLauf) {
        const std::int64_t versuch = ende - versucheDavor;
        while (marke + 1 < strecke.marken.size() && strecke.marken[marke + 1].versuche < versuch) ++marke;
        const Folgenstand& vonDort = strecke.marken[marke];
        std::int64_t treffer = 0;
        if (voriges > vonDort.versuche) {
            // The end before lies past the waymark: on from there, between two trials.
            treffer = trefferBisDahin + Versuchsstapel(befehlssatz, art, versuch - voriges, quelle, wuerfe);
        } else {
            quelle.zustand = SprungUm(64 * woerterJeMarke * marke)(strecke.zustand);
            treffer = setzeStapelFort(befehlssatz, art, versuch, quelle, vonDort, wuerfe);
        }
        if (enden.gefunden) {
            fenster.zaehle(treffer - trefferBisDahin);
        } else {
            enden = {true, trefferDavor + treffer, 0};
        }
        voriges = versuch;
        trefferBisDahin = treffer;
        if (ende == gesamt) endzustand = quelle.zustand;
    }
    enden.letztes = trefferDavor + trefferBisDahin;
    return enden;
}

}  // namespace
}  // namespace stapel

void zaehleLaeufe(Befehlssatz befehlssatz, std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle,
                  int wuerfe, unsigned faeden, std::vector<std::int64_t>& verteilung, std::size_t woerterJeStrecke)
{
    zaehleLaeufe(befehlssatz, Versuchsart::Wuerfelpaar, laeufe, versucheJeLauf, quelle, wuerfe, faeden, verteilung,
                 woerterJeStrecke);
}

void zaehleLaeufe(Befehlssatz befehlssatz, Versuchsart art, std::int64_t laeufe, std::int64_t versucheJeLauf,
                  Zufallsquelle& quelle, int wuerfe, unsigned faeden, std::vector<std::int64_t>& verteilung,
                  std::size_t woerterJeStrecke)
{
    using namespace stapel;
    if (laeufe <= 0) return;
    const std::int64_t gesamt = laeufe * versucheJeLauf;
    const std::size_t jeAufruf = streckenJeAufruf(befehlssatz, art);
    // The words `versuche` trials take, with a margin for chance.
    const double woerterJeVersuch = ZiehungenJeVersuch(art, wuerfe) / 64.0;
    const auto woerterFuer = [&](std::int64_t versuche) {
        return 1.02 * static_cast<double>(versuche) * woerterJeVersuch + 1.0;
    };
    const double gruppenGesamt = woerterFuer(gesamt) / static_cast<double>(jeAufruf * kuerzesteStrecke);
    if (!zaehlbar(wuerfe) || (woerterJeStrecke == 0 && gruppenGesamt < 1.0)) {
        // Too few for a group of stretches: one run after the other.
        for (std::int64_t i = 0; i < laeufe; ++i) {
            ++verteilung[static_cast<std::size_t>(Versuchsstapel(befehlssatz, art, versucheJeLauf, quelle, wuerfe))];
        }
        return;
    }
    const unsigned arbeiter =
        woerterJeStrecke != 0
            ? std::max(faeden, 1u)
            : static_cast<unsigned>(std::clamp(gruppenGesamt, 1.0, static_cast<double>(std::max(faeden, 1u))));

    const std::uint32_t anfangszustand = quelle.zustand;
    const std::size_t hoechstensGruppen = gruppenJeFaden * arbeiter;
    std::vector<Strecke> strecken(hoechstensGruppen * jeAufruf + 1);
    std::vector<std::int64_t> versucheDavor(strecken.size());
    std::vector<std::int64_t> trefferDavor(strecken.size());
    std::vector<Laufenden> enden(strecken.size());
    std::vector<Trefferfenster> fenster(arbeiter);
    // The runs across stretches. Like the threads' windows, added to
    // `verteilung` only at the end: a call that fails leaves it as it was.
    Trefferfenster ueberGrenzen;
    ErsterFehler fehler;

    // The round: its stretches begin at common boundaries found from draws
    // `woerter` words apart, the first at `ersteGrenze` (the call begins
    // between two trials).
    struct Runde {
        std::uint64_t anfang = 0;  // draws before the first stretch's search begins
        std::uint64_t ersteGrenze = 0;
        std::size_t woerter = 0;
        std::size_t gruppen = 0;
    } runde;
    std::int64_t versucheVorher = 0;
    std::int64_t trefferVorher = 0;
    std::int64_t trefferAmLetztenEnde = 0;
    constexpr std::size_t keine = std::numeric_limits<std::size_t>::max();
    std::size_t letzte = keine;  // the stretch in which the last run ends
    std::uint32_t endzustand = anfangszustand;
    bool fertig = false;
    std::atomic<std::size_t> naechsteGruppe{0};

    const auto plane = [&] {
        const double woerter = woerterFuer(gesamt - versucheVorher);
        runde.woerter =
            woerterJeStrecke != 0
                ? woerterJeStrecke
                : std::clamp(static_cast<std::size_t>(woerter / static_cast<double>(hoechstensGruppen * jeAufruf)),
                             kuerzesteStrecke, laengsteStrecke);
        runde.gruppen = std::clamp<std::size_t>(
            static_cast<std::size_t>(std::ceil(woerter / static_cast<double>(runde.woerter * jeAufruf))), 1,
            hoechstensGruppen);
    };
    const auto beginn = [&](std::size_t strecke) {
        if (strecke == 0) return runde.ersteGrenze;
        const std::uint64_t suche = runde.anfang + 64 * runde.woerter * strecke;
        const std::uint32_t dort = SprungUm(suche)(anfangszustand);
        return suche + (art == Versuchsart::EinWuerfel ? ZiehungenBisZurGemeinsamenGrenzeEinesWuerfels(dort)
                                                       : ZiehungenBisZurGemeinsamenGrenze(dort));
    };
    const auto zaehleGruppe = [&](std::size_t gruppe) {
        std::uint64_t von = beginn(gruppe * jeAufruf);
        for (std::size_t s = gruppe * jeAufruf; s < (gruppe + 1) * jeAufruf; ++s) {
            const std::uint64_t bis = beginn(s + 1);
            strecken[s].zustand = SprungUm(von)(anfangszustand);
            strecken[s].ziehungen = bis - von;
            von = bis;
        }
        zaehleStrecken(befehlssatz, art, &strecken[gruppe * jeAufruf], wuerfe);
    };
    const auto loeseGruppe = [&](std::size_t gruppe, Trefferfenster& eigenes) {
        for (std::size_t s = gruppe * jeAufruf; s < (gruppe + 1) * jeAufruf && s <= letzte; ++s) {
            enden[s] = findeLaufenden(befehlssatz, art, strecken[s], versucheDavor[s], trefferDavor[s], versucheJeLauf,
                                      gesamt, wuerfe, eigenes, endzustand);
        }
    };
    // After the counting: where each stretch begins in the trials, and which is the last.
    const auto addiereAuf = [&] {
        std::int64_t versuche = versucheVorher;
        std::int64_t treffer = trefferVorher;
        for (std::size_t s = 0; s < runde.gruppen * jeAufruf; ++s) {
            versucheDavor[s] = versuche;
            trefferDavor[s] = treffer;
            versuche += strecken[s].summe.versuche;
            treffer += strecken[s].summe.treffer;
            if (letzte == keine && versuche >= gesamt) letzte = s;
        }
        versucheDavor[runde.gruppen * jeAufruf] = versuche;
        trefferDavor[runde.gruppen * jeAufruf] = treffer;
    };
    // After the ends are found: the runs across stretches, and the next round.
    const auto schliesseRundeAb = [&] {
        const std::size_t anzahl = runde.gruppen * jeAufruf;
        for (std::size_t s = 0; s < anzahl && s <= letzte; ++s) {
            if (!enden[s].gefunden) continue;
            fehler.fange([&] { ueberGrenzen.zaehle(enden[s].erstes - trefferAmLetztenEnde); });
            trefferAmLetztenEnde = enden[s].letztes;
        }
        if (letzte != keine) {
            fertig = true;
            return;
        }
        versucheVorher = versucheDavor[anzahl];
        trefferVorher = trefferDavor[anzahl];
        runde.ersteGrenze = beginn(anzahl);
        runde.anfang += 64 * runde.woerter * anzahl;
        plane();
    };
    bool gezaehlt = false;
    const auto halbeRundeZuEnde = [&]() noexcept {
        if (fehler.da()) {
            fertig = true;  // every thread leaves at the next look
            return;
        }
        gezaehlt = !gezaehlt;
        if (gezaehlt) {
            addiereAuf();
        } else {
            schliesseRundeAb();
        }
        naechsteGruppe = 0;
    };
    std::barrier takt(static_cast<std::ptrdiff_t>(arbeiter), halbeRundeZuEnde);
    const auto arbeite = [&](std::size_t faden) {
        while (!fertig) {
            fehler.fange([&] {
                for (std::size_t g; !fehler.da() && (g = naechsteGruppe.fetch_add(1)) < runde.gruppen;) zaehleGruppe(g);
            });
            takt.arrive_and_wait();
            if (fertig) break;
            fehler.fange([&] {
                for (std::size_t g; !fehler.da() && (g = naechsteGruppe.fetch_add(1)) < runde.gruppen;) {
                    loeseGruppe(g, fenster[faden]);
                }
            });
            takt.arrive_and_wait();
        }
    };

    plane();
    {
        // All threads are started before any work, so that one that cannot
        // start leaves everything as it was.
        enum Tor : int { zu, offen, aufgegeben };
        std::atomic<int> tor{zu};
        std::vector<std::jthread> gestartet;
        try {
            for (unsigned f = 1; f < arbeiter; ++f) {
                gestartet.emplace_back([&, f] {
                    tor.wait(zu);
                    if (tor == offen) arbeite(f);
                });
            }
        } catch (...) {
            tor = aufgegeben;
            tor.notify_all();
            throw;
        }
        tor = offen;
        tor.notify_all();
        arbeite(0);
    }
    // Memory that ran out on a thread: the caller's to tell, the source as it was.
    fehler.wirfWeiter();
    for (const Trefferfenster& eigenes : fenster) eigenes.addiereIn(verteilung);
    ueberGrenzen.addiereIn(verteilung);
    quelle.zustand = endzustand;
}

}  // namespace wuerfel
