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
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Many runs one after the other, at about the cost of one series of as many
// trials. The draws are cut into stretches at common boundaries (strecke.h),
// which the threads count side by side in groups, each stretch from its own
// start, sixteen at once with AVX-512, leaving waymarks. Adding up the
// stretches in order then says which trial each begins with, and so where in
// it the runs end (at every versucheJeLauf-th trial); a thread finds each
// such end from the waymark before it, or from the end before it where that
// is nearer. A run between two ends in one stretch is counted by the thread
// that found them, one across stretches when the groups are closed in order.
// Memory holds a ring of groups, kept for the next call, and each thread's
// counts, whatever the runs.

namespace wuerfel {
namespace stapel {
namespace {

// Words a stretch takes: long ones make the groups few, and with them the
// steps taken under the lock; short ones let the last groups be cut to the
// trials still wanted on every thread.
constexpr std::size_t kuerzesteStrecke = 512;
constexpr std::size_t laengsteStrecke = 4096;
// The groups of stretches under way at once for each thread: a thread kept
// from its group (by others' work on the machine) holds the rest up only once
// the others have worked through all of them.
constexpr std::size_t gruppenJeFaden = 6;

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

// The waymarks of a stretch, written by another thread and so read as few as
// can be: the one before a trial guessed from the stretch's trials a waymark
// and then stepped to. The guesses for a group's ends are read ahead all at
// once, so that the waits for memory overlap.
class Markensuche {
public:
    explicit Markensuche(const Strecke& strecke)
        : marken_(strecke.marken),
          jeVersuch_(
              (strecke.ziehungen << 32) /
              (64 * woerterJeMarke * static_cast<std::uint64_t>(std::max<std::int64_t>(strecke.summe.versuche, 1))))
    {
    }

    // The last waymark before trial `versuch`, from waymark `ab` on.
    std::size_t vor(std::int64_t versuch, std::size_t ab) const
    {
        std::size_t marke = std::max(geschaetzt(versuch), ab);
        while (marke > ab && marken_[marke].versuche >= versuch) --marke;
        while (marke + 1 < marken_.size() && marken_[marke + 1].versuche < versuch) ++marke;
        return marke;
    }

    void liesVoraus(std::int64_t versuch) const { __builtin_prefetch(&marken_[geschaetzt(versuch)]); }

private:
    std::size_t geschaetzt(std::int64_t versuch) const
    {
        return std::min(static_cast<std::size_t>((static_cast<std::uint64_t>(versuch - 1) * jeVersuch_) >> 32),
                        marken_.size() - 1);
    }

    const std::vector<Folgenstand>& marken_;
    std::uint64_t jeVersuch_;  // waymarks a trial, times 2^32
};

// Finds the ends of runs in a stretch that begins after `versucheDavor` trials
// with `trefferDavor` hits: each run ends with a trial whose number is a
// multiple of `versucheJeLauf`, up to `gesamt`. The runs between two of these
// ends go into `fenster`; where the last run ends here, `endzustand` is set to
// the state after its last draw. `zurMarke[m]` jumps from the stretch's start
// to its waymark m.
Laufenden findeLaufenden(Befehlssatz befehlssatz, Versuchsart art, const std::vector<Sprung>& zurMarke,
                         const Strecke& strecke, std::int64_t versucheDavor, std::int64_t trefferDavor,
                         std::int64_t versucheJeLauf, std::int64_t gesamt, int wuerfe, Trefferfenster& fenster,
                         std::uint32_t& endzustand)
{
    Laufenden enden;
    const std::int64_t bis = std::min(versucheDavor + strecke.summe.versuche, gesamt);
    std::size_t marke = 0;
    Zufallsquelle quelle;
    std::int64_t voriges = 0;  // the trial of the end before, within the stretch; 0 for none
    std::int64_t trefferBisDahin = 0;
    const Markensuche suche(strecke);
    for (std::int64_t ende = (versucheDavor / versucheJeLauf + 1) * versucheJeLauf; ende <= bis;
         ende += versucheJeLauf) {
        const std::int64_t versuch = ende - versucheDavor;
        marke = suche.vor(versuch, marke);
        const Folgenstand& vonDort = strecke.marken[marke];
        std::int64_t treffer = 0;
        if (voriges > vonDort.versuche) {
            // The end before lies past the waymark: on from there, between two trials.
            treffer = trefferBisDahin + Versuchsstapel(befehlssatz, art, versuch - voriges, quelle, wuerfe);
        } else {
            quelle.zustand =
                (marke < zurMarke.size() ? zurMarke[marke] : SprungUm(64 * woerterJeMarke * marke))(strecke.zustand);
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

// A group of stretches in the ring of zaehleLaeufe.
struct Gruppe {
    std::vector<Strecke> strecken;
    std::vector<std::int64_t> versucheDavor;
    std::vector<std::int64_t> trefferDavor;
    std::vector<Laufenden> enden;
    std::uint64_t suche = 0;  // draws before its first stretch's search for a boundary
    std::size_t woerter = 0;  // of each stretch, as planned
    bool gezaehlt = false;
    bool geloest = false;
};

// The ring's memory, kept from one call to the next: callers make their runs
// in portions (wuerfel-sim between its reports, the lab a frame's worth), and
// memory given back to the system at each would come back as fresh pages,
// each cleared by the system and faulted in again by all threads at once.
// Holds the largest ring lent out, one at a time; a call while it is out has
// a ring of its own.
class Ringvorrat {
public:
    class Leihe {
    public:
        Leihe(std::size_t plaetze, std::size_t streckenJeGruppe)
        {
            {
                const std::lock_guard gesperrt(vorrat().sperre_);
                ring_ = std::exchange(vorrat().ring_, {});
            }
            // Places beyond those used keep their memory for a later call with more threads.
            if (ring_.size() < plaetze) ring_.resize(plaetze);
            for (Gruppe& gruppe : ring_) {
                gruppe.strecken.resize(streckenJeGruppe);
                gruppe.versucheDavor.resize(streckenJeGruppe);
                gruppe.trefferDavor.resize(streckenJeGruppe);
                gruppe.enden.resize(streckenJeGruppe);
            }
        }
        ~Leihe()
        {
            const std::lock_guard gesperrt(vorrat().sperre_);
            if (ring_.size() >= vorrat().ring_.size()) vorrat().ring_ = std::move(ring_);
        }
        Leihe(const Leihe&) = delete;
        Leihe& operator=(const Leihe&) = delete;

        std::vector<Gruppe>& ring() { return ring_; }

    private:
        std::vector<Gruppe> ring_;
    };

private:
    static Ringvorrat& vorrat()
    {
        static Ringvorrat einziger;
        return einziger;
    }

    std::mutex sperre_;
    std::vector<Gruppe> ring_;
};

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
        woerterJeStrecke != 0 ? std::max(faeden, 1u) : LohnendeFaeden(art, gesamt, wuerfe, faeden);
    const std::uint32_t anfangszustand = quelle.zustand;

    // The groups of stretches under way live in a ring of places: a group is
    // taken (its stretches planned), counted, put in order (where its
    // stretches begin in the trials), its ends found, and closed (its runs
    // across stretches added up), each step in the groups' order where order
    // matters and on whichever thread is free where it does not. No thread
    // waits for the others at a common point; one only waits when the ring
    // is full behind the oldest group still being worked on.
    const std::size_t plaetze = gruppenJeFaden * arbeiter;
    Ringvorrat::Leihe leihe(plaetze, jeAufruf);
    std::vector<Gruppe>& ring = leihe.ring();
    std::vector<Trefferfenster> fenster(arbeiter);
    // The runs across stretches. Like the threads' windows, added to
    // `verteilung` only at the end: a call that fails leaves it as it was.
    Trefferfenster ueberGrenzen;
    ErsterFehler fehler;
    constexpr std::size_t keine = std::numeric_limits<std::size_t>::max();
    // The jump from a stretch's start to each of its waymarks.
    std::vector<Sprung> zurMarke(std::max(laengsteStrecke, woerterJeStrecke) / woerterJeMarke + 2);
    for (std::size_t m = 1; m < zurMarke.size(); ++m)
        zurMarke[m] = zurMarke[m - 1].dann(sprungUmWoerter(woerterJeMarke));

    // Under `sperre`: the groups taken, put in order, handed out for their
    // ends and closed, each a count of groups since the call began.
    std::mutex sperre;
    std::condition_variable weiter;
    std::size_t genommen = 0;
    std::size_t geordnet = 0;
    std::size_t verteilt = 0;
    std::size_t geschlossen = 0;
    std::uint64_t naechsteSuche = 0;
    double woerterGeplant = woerterFuer(gesamt);
    std::int64_t versucheBisher = 0;
    std::int64_t trefferBisher = 0;
    std::int64_t trefferAmLetztenEnde = 0;
    std::size_t letzte = keine;  // the stretch in which the last run ends, counted since the call began
    bool fertig = false;
    std::uint32_t endzustand = anfangszustand;

    const auto beginn = [&](std::uint64_t suche) {
        if (suche == 0) return std::uint64_t{0};
        const std::uint32_t dort = SprungUm(suche)(anfangszustand);
        return suche + (art == Versuchsart::EinWuerfel ? ZiehungenBisZurGemeinsamenGrenzeEinesWuerfels(dort)
                                                       : ZiehungenBisZurGemeinsamenGrenze(dort));
    };
    // Long stretches while many trials are wanted, as few groups then do the
    // work; short ones towards the end, so that all threads share the last.
    const auto nimm = [&] {
        Gruppe& gruppe = ring[genommen % plaetze];
        const double offen = woerterGeplant - static_cast<double>(naechsteSuche / 64);
        gruppe.woerter =
            woerterJeStrecke != 0
                ? woerterJeStrecke
                : std::clamp(static_cast<std::size_t>(std::max(offen, 0.0) / static_cast<double>(plaetze * jeAufruf)),
                             kuerzesteStrecke, laengsteStrecke);
        gruppe.suche = naechsteSuche;
        gruppe.gezaehlt = false;
        gruppe.geloest = false;
        naechsteSuche += 64 * gruppe.woerter * jeAufruf;
        return genommen++;
    };
    const auto kannNehmen = [&] {
        if (letzte != keine || genommen >= geschlossen + plaetze) return false;
        if (static_cast<double>(naechsteSuche / 64) < woerterGeplant) return true;
        // Chance gave more draws a trial than planned: on, once all taken are in order.
        if (geordnet < genommen) return false;
        woerterGeplant += static_cast<double>(kuerzesteStrecke * jeAufruf);
        return true;
    };
    const auto zaehle = [&](Gruppe& gruppe) {
        std::uint64_t von = beginn(gruppe.suche);
        for (std::size_t s = 0; s < jeAufruf; ++s) {
            const std::uint64_t bis = beginn(gruppe.suche + 64 * gruppe.woerter * (s + 1));
            gruppe.strecken[s].zustand = SprungUm(von)(anfangszustand);
            gruppe.strecken[s].ziehungen = bis - von;
            von = bis;
        }
        zaehleStrecken(befehlssatz, art, gruppe.strecken.data(), wuerfe);
    };
    // Under `sperre`: where the stretches of the counted groups begin in the trials, in order.
    const auto ordne = [&] {
        for (; geordnet < genommen && letzte == keine && ring[geordnet % plaetze].gezaehlt; ++geordnet) {
            Gruppe& gruppe = ring[geordnet % plaetze];
            for (std::size_t s = 0; s < jeAufruf; ++s) {
                gruppe.versucheDavor[s] = versucheBisher;
                gruppe.trefferDavor[s] = trefferBisher;
                versucheBisher += gruppe.strecken[s].summe.versuche;
                trefferBisher += gruppe.strecken[s].summe.treffer;
                if (letzte == keine && versucheBisher >= gesamt) letzte = geordnet * jeAufruf + s;
            }
        }
    };
    // `bisLetzte`: `letzte` as the group was handed out; it stands for the group's stretches once it is in order.
    const auto loese = [&](std::size_t nummer, std::size_t bisLetzte, Trefferfenster& eigenes) {
        Gruppe& gruppe = ring[nummer % plaetze];
        for (std::size_t s = 0; s < jeAufruf && nummer * jeAufruf + s <= bisLetzte; ++s) {
            // The first few ends of each stretch (all of them unless the runs are very short).
            const Markensuche suche(gruppe.strecken[s]);
            const std::int64_t davor = gruppe.versucheDavor[s];
            for (std::int64_t ende = (davor / versucheJeLauf + 1) * versucheJeLauf, n = 0;
                 ende <= davor + gruppe.strecken[s].summe.versuche && n < 64; ende += versucheJeLauf, ++n)
                suche.liesVoraus(ende - davor);
        }
        for (std::size_t s = 0; s < jeAufruf && nummer * jeAufruf + s <= bisLetzte; ++s) {
            gruppe.enden[s] =
                findeLaufenden(befehlssatz, art, zurMarke, gruppe.strecken[s], gruppe.versucheDavor[s],
                               gruppe.trefferDavor[s], versucheJeLauf, gesamt, wuerfe, eigenes, endzustand);
        }
    };
    // Under `sperre`: the runs across stretches of the groups whose ends are found, in order.
    const auto schliesse = [&] {
        for (; geschlossen < verteilt && ring[geschlossen % plaetze].geloest; ++geschlossen) {
            const Gruppe& gruppe = ring[geschlossen % plaetze];
            for (std::size_t s = 0; s < jeAufruf && geschlossen * jeAufruf + s <= letzte; ++s) {
                if (!gruppe.enden[s].gefunden) continue;
                fehler.fange([&] { ueberGrenzen.zaehle(gruppe.enden[s].erstes - trefferAmLetztenEnde); });
                trefferAmLetztenEnde = gruppe.enden[s].letztes;
            }
            if (letzte != keine && geschlossen == letzte / jeAufruf) fertig = true;
        }
    };
    const auto arbeite = [&](std::size_t faden) {
        std::unique_lock gesperrt(sperre);
        while (!fertig) {
            const std::size_t vorher = geordnet + geschlossen;
            // Ends first: they free the ring's places.
            if (verteilt < geordnet) {
                const std::size_t nummer = verteilt++;
                const std::size_t bisLetzte = letzte;
                gesperrt.unlock();
                const bool geloest = fehler.fange([&] { loese(nummer, bisLetzte, fenster[faden]); });
                gesperrt.lock();
                // A group whose step failed is never marked, so never read:
                // its ends, or its stretches, hold what was there before.
                if (geloest) {
                    ring[nummer % plaetze].geloest = true;
                    schliesse();
                }
            } else if (kannNehmen()) {
                const std::size_t nummer = nimm();
                gesperrt.unlock();
                const bool gezaehlt = fehler.fange([&] { zaehle(ring[nummer % plaetze]); });
                gesperrt.lock();
                if (gezaehlt) {
                    ring[nummer % plaetze].gezaehlt = true;
                    ordne();
                }
            } else {
                weiter.wait(gesperrt);
                continue;
            }
            // Memory ran out on some thread: every thread leaves.
            if (fehler.da()) fertig = true;
            // A thread for each group ordered (its ends) and each place closed
            // (a group to take), beyond the one this thread takes next; waking
            // all at every step would keep the waiting ones from their cores.
            if (fertig) {
                weiter.notify_all();
            } else {
                for (std::size_t neu = geordnet + geschlossen - vorher; neu > 1; --neu) weiter.notify_one();
            }
        }
    };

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
