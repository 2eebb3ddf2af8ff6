// SPDX-License-Identifier: MIT

#include "versuchsreihe.h"

#include "sechserbits.h"
#include "sprung.h"
#include "theorie.h"
#include "versuch.h"
#include "vierspuren.h"

#include <algorithm>
#include <array>
#include <bit>
#include <thread>
#include <type_traits>
#include <vector>

// Many trials at once. A trial only asks of each draw whether it shows a six,
// so the draws are made 64 at a time as bits (see sechserbits.h), and the
// trials are read off those bits word by word:
//
// - Draws pair up into throws independently of where trials begin: a throw
//   starts with a first die, and only a six as first die makes the next draw
//   a second die. So within a run of sixes the draws alternate first, second,
//   first, …, and the draw after a run is a second die when the run has odd
//   length.
// - A trial ends at a double six (a hit) or after 24 throws without one. So
//   between two double sixes lie ⌊n / 24⌋ misses for the n plain throws, and
//   the rest of them belongs to the hit.
//
// The trial that completes the batch is found draw by draw within its word,
// and the source is then jumped to just after that trial's last draw, as if
// the trials had been run one by one.
//
// The whole of it is compiled once for every instruction set, from the same
// code; which one runs is chosen when the program runs.

namespace wuerfel {
namespace {

// Below this the plain loop is faster than setting up a block of bits
// (measured: about even at 3 trials, the batch twice as fast at 8).
constexpr std::int64_t reiheAb = 4;
// Words of draws made in one go: enough that setting up the lanes (64 jumps)
// costs little per word, few enough (2048 draws, about 100 trials) that the
// block stays in the L1 cache and a small batch makes few draws it never uses.
constexpr std::size_t woerterJeBlock = 32;
constexpr std::int64_t versucheJeWort = 3;  // 64 draws, about 21 a trial

constexpr std::uint64_t geradeStellen = 0x5555555555555555u;
constexpr std::uint64_t ungeradeStellen = ~geradeStellen;

using Stand = Laufstand;

struct ZweiteWuerfel {
    std::uint64_t stellen;
    bool naechstesWortBeginntDamit;
};

// Which draws of a word are second dice. Each run of sixes starts with a first
// die; adding its lowest bit carries across the run and marks the run and the
// draw after it. Of that span, the draws at an odd distance from the run's
// start are second dice.
[[gnu::always_inline]] inline ZweiteWuerfel zweiteWuerfel(std::uint64_t sechsen, bool ersterIstZweiter)
{
    const std::uint64_t ersterBit = ersterIstZweiter ? 1 : 0;
    const std::uint64_t frei = sechsen & ~ersterBit;
    const std::uint64_t anfaenge = frei & ~(frei << 1);
    const std::uint64_t spanneGerade = (frei + (anfaenge & geradeStellen)) ^ frei;
    std::uint64_t summe = 0;
    const bool uebertrag = __builtin_add_overflow(frei, anfaenge & ungeradeStellen, &summe);
    const std::uint64_t spanneUngerade = summe ^ frei;
    return {(spanneGerade & ungeradeStellen) | (spanneUngerade & geradeStellen) | ersterBit, uebertrag};
}

// `Wuerfe` is the number of throws in a trial: the window's 24 as a constant,
// so that the divisions by it are looked up, or any other number as an int.
using FensterWuerfe = std::integral_constant<int, wuerfeProVersuch>;

struct Teilung {
    int quotient;
    int rest;
};

// Within a word the divisions by the throws of a trial only meet numbers
// below 64 + 2 × wuerfe: a word has 64 draws, the trial under way fewer than
// `wuerfe` throws, and rounding up adds wuerfe − 1. For the window's 24 they
// are looked up.
constexpr auto durchFensterWuerfe = [] {
    std::array<std::array<std::uint8_t, 2>, 64 + 2 * wuerfeProVersuch> tabelle{};
    for (std::size_t x = 0; x < tabelle.size(); ++x) {
        tabelle[x] = {static_cast<std::uint8_t>(x / wuerfeProVersuch), static_cast<std::uint8_t>(x % wuerfeProVersuch)};
    }
    return tabelle;
}();

template <typename Wuerfe>
[[gnu::always_inline]] inline Teilung teile(int x, Wuerfe wuerfe)
{
    if constexpr (std::is_same_v<Wuerfe, FensterWuerfe>) {
        const auto& eintrag = durchFensterWuerfe[static_cast<std::size_t>(x)];
        return {eintrag[0], eintrag[1]};
    }
    return {x / wuerfe, x % wuerfe};
}

// Double sixes counted without a branch each: a word holds 1.5 on average,
// and at most four in 98 % of words. A loop takes any more.
constexpr int doppelsechsenOhneVerzweigung = 4;

// Counts the trials a word ends. Throws are counted by their ends; `ende` is
// the throw after which the last counted trial ended, before the word a
// negative number for the throws of the trial under way. A double six ends its
// trial and, before it, a miss for every 24 throws since `ende`: ⌈n / 24⌉
// trials for the n throws up to and including it.
template <typename Wuerfe>
[[gnu::always_inline]] inline void zaehleWort(std::uint64_t sechsen, Stand& stand, Wuerfe wuerfe)
{
    const auto [zweite, weiter] = zweiteWuerfel(sechsen, stand.zweiterWuerfel);
    const std::uint64_t wurfenden = zweite | ~sechsen;  // a first die without a six ends its throw too
    const std::uint64_t doppelsechsen = zweite & sechsen;
    const int wuerfeImWort = std::popcount(wurfenden);
    const int treffer = std::popcount(doppelsechsen);

    // Counts the trials up to and including the lowest double six of
    // `offen`; with none left, up to the word's end, rounded up: one too many
    // where the last is unfinished, which is taken back below.
    int ende = -stand.wuerfeOhneDoppelsechs;
    int versuche = 0;
    const auto zaehleBisZurErsten = [&](std::uint64_t offen) {
        const int bis = std::popcount(wurfenden & (offen ^ (offen - 1)));
        versuche += teile(bis - ende + wuerfe - 1, wuerfe).quotient;
        ende = bis;
    };
    std::uint64_t offen = doppelsechsen;
    for (int i = 0; i < doppelsechsenOhneVerzweigung; ++i) {
        zaehleBisZurErsten(offen);
        offen &= offen - 1;
    }
    for (; offen != 0; offen &= offen - 1) {
        zaehleBisZurErsten(offen);
    }
    versuche += teile(wuerfeImWort - ende, wuerfe).quotient;  // past the fourth double six

    // Throws of the trial still under way at the word's end.
    const int nachDerLetzten =
        wuerfeImWort - std::popcount(wurfenden & (~std::uint64_t{0} >> std::countl_zero(doppelsechsen | 1)));
    // Chosen by a mask: a branch here would go wrong in a fifth of all words.
    const int ohneTreffer = -static_cast<int>(treffer == 0);
    const int unterwegs =
        (nachDerLetzten & ~ohneTreffer) | ((stand.wuerfeOhneDoppelsechs + wuerfeImWort) & ohneTreffer);
    const int uebrig = teile(unterwegs, wuerfe).rest;
    stand.versuche += versuche - ((treffer < doppelsechsenOhneVerzweigung) & (uebrig != 0));
    stand.treffer += treffer;
    stand.wuerfeOhneDoppelsechs = uebrig;
    stand.zweiterWuerfel = weiter;
}

// Goes draw by draw through a word until `fehlend` more trials have ended and
// returns the position of the last draw of the last of them.
template <typename Wuerfe>
[[gnu::always_inline]] inline int beendeImWort(std::uint64_t sechsen, Stand& stand, std::int64_t fehlend, Wuerfe wuerfe)
{
    for (int stelle = 0;; ++stelle) {
        const bool zeigtSechs = (sechsen >> stelle) & 1;
        if (!stand.zweiterWuerfel && zeigtSechs) {
            stand.zweiterWuerfel = true;
            continue;
        }
        const bool doppelsechs = stand.zweiterWuerfel && zeigtSechs;
        stand.zweiterWuerfel = false;
        bool versuchEndet = false;
        if (doppelsechs) {
            ++stand.treffer;
            stand.wuerfeOhneDoppelsechs = 0;
            versuchEndet = true;
        } else if (++stand.wuerfeOhneDoppelsechs == wuerfe) {
            stand.wuerfeOhneDoppelsechs = 0;
            versuchEndet = true;
        }
        if (versuchEndet) {
            ++stand.versuche;
            if (--fehlend == 0) {
                return stelle;
            }
        }
    }
}

// Runs trials until `anzahl` have ended, from `stand` (a run under way, the
// next draw made from `quelle`), and returns the hits; `quelle` is left just
// after the last trial's last draw.
template <int Spuren, typename Wuerfe>
[[gnu::always_inline]] inline std::int64_t reihe(std::int64_t anzahl, Zufallsquelle& quelle, Stand stand, Wuerfe wuerfe)
{
    std::array<std::uint64_t, woerterJeBlock> block{};
    std::uint32_t zustand = quelle.zustand;  // before the block's first draw
    for (;;) {
        const auto woerter = static_cast<std::size_t>(
            std::clamp<std::int64_t>((anzahl - stand.versuche) / versucheJeWort + 1, 1, woerterJeBlock));
        sechserbits::erzeuge<Spuren>(zustand, block.data(), woerter);
        for (std::size_t w = 0; w < woerter; ++w) {
            Stand danach = stand;
            zaehleWort(block[w], danach, wuerfe);
            if (danach.versuche >= anzahl) {
                const int letzte = beendeImWort(block[w], stand, anzahl - stand.versuche, wuerfe);
                quelle.zustand = sprungUm(64 * w + static_cast<std::uint64_t>(letzte) + 1)(zustand);
                return stand.treffer;
            }
            stand = danach;
        }
        zustand = sprungUm(64 * woerter)(zustand);
    }
}

// Draws a trial of up to `wuerfe` throws takes on average: 7/6 draws a
// throw, and 36 × (1 − (35/36)^wuerfe) throws, 36 times the chance of a hit.
double ziehungenJeVersuch(int wuerfe)
{
    return 42.0 * Trefferwahrscheinlichkeit(wuerfe);
}

// A run continued by another: where the second leaves it, with the counts of both.
Stand verkette(const Stand& erster, const Stand& zweiter)
{
    return {zweiter.zweiterWuerfel, zweiter.wuerfeOhneDoppelsechs, erster.versuche + zweiter.versuche,
            erster.treffer + zweiter.treffer};
}

// Counts the words [von, bis) of the sequence from `zustand` (the state
// before word 0) into `stand`.
template <int Spuren, typename Wuerfe>
[[gnu::always_inline]] inline void zaehleWoerter(std::uint32_t zustand, std::size_t von, std::size_t bis, Stand& stand,
                                                 Wuerfe wuerfe)
{
    std::array<std::uint64_t, woerterJeBlock> block{};
    zustand = sprungUm(64 * von)(zustand);
    for (std::size_t w = von; w < bis;) {
        const std::size_t anzahl = std::min(woerterJeBlock, bis - w);
        sechserbits::erzeuge<Spuren>(zustand, block.data(), anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) {
            zaehleWort(block[i], stand, wuerfe);
        }
        w += anzahl;
        zustand = sprungUm(64 * anzahl)(zustand);
    }
}

// Runs entered in every phase, followed through the words from `zustand`
// until they agree (after a few dozen draws) or `hoechstens` words are done.
struct Anlauf {
    std::vector<Stand> staende;  // indexed by the phase entered in
    std::size_t woerter = 0;
    bool vereint = false;
};

template <int Spuren, typename Wuerfe>
[[gnu::always_inline]] inline Anlauf laufeAn(std::uint32_t zustand, std::size_t hoechstens, Wuerfe wuerfe)
{
    Anlauf anlauf;
    for (int phase = 0; phase < 2 * wuerfe; ++phase) {
        anlauf.staende.push_back(StandInPhase(phase));
    }
    std::array<std::uint64_t, woerterJeBlock> block{};
    while (anlauf.woerter < hoechstens) {
        const std::size_t anzahl = std::min(woerterJeBlock, hoechstens - anlauf.woerter);
        sechserbits::erzeuge<Spuren>(zustand, block.data(), anzahl);
        for (std::size_t w = 0; w < anzahl; ++w) {
            for (Stand& stand : anlauf.staende) zaehleWort(block[w], stand, wuerfe);
            ++anlauf.woerter;
            anlauf.vereint = std::all_of(anlauf.staende.begin(), anlauf.staende.end(),
                                         [&](const Stand& s) { return Phase(s) == Phase(anlauf.staende[0]); });
            if (anlauf.vereint) return anlauf;
        }
        zustand = sprungUm(64 * anzahl)(zustand);
    }
    return anlauf;
}

// What a chunk of words does for each phase it may be entered in: the trials
// ended and hits within it, and the phase it leaves. Runs from different
// phases agree after a few dozen draws, so all of them are followed only
// until then, and one run does the rest.
template <int Spuren, typename Wuerfe>
[[gnu::always_inline]] inline std::vector<Stand> fasseEinspurigZusammen(std::uint32_t zustand, std::size_t woerter,
                                                                        Wuerfe wuerfe)
{
    Anlauf anlauf = laufeAn<Spuren>(zustand, woerter, wuerfe);
    if (anlauf.vereint) {
        Stand gemeinsam = StandInPhase(Phase(anlauf.staende[0]));
        zaehleWoerter<Spuren>(zustand, anlauf.woerter, woerter, gemeinsam, wuerfe);
        for (Stand& stand : anlauf.staende) stand = verkette(stand, gemeinsam);
    }
    return anlauf.staende;
}

// The same for the window's 24 throws with AVX2, for chunks large enough:
// the chunk is cut into quarters, each summarised in the same way, and the
// one run of each quarter goes on in a lane of its own, four at once.
constexpr std::size_t vierspurigAb = 4096;  // words; the quarters' starts cost a few hundred

[[gnu::target("avx2,popcnt,bmi,bmi2")]] std::vector<Stand> fasseVierspurigZusammen(std::uint32_t zustand,
                                                                                   std::size_t woerter)
{
    constexpr FensterWuerfe wuerfe;
    constexpr std::size_t spuren = 4;
    const std::size_t viertel = woerter / spuren;
    std::array<std::uint32_t, spuren> anfang{};
    std::array<Anlauf, spuren> anlaeufe;
    std::size_t gleichAb = 0;  // the word from which all four runs go on in step
    for (std::size_t v = 0; v < spuren; ++v) {
        anfang[v] = sprungUm(64 * viertel * v)(zustand);
        anlaeufe[v] = laufeAn<8>(anfang[v], viertel, wuerfe);
        if (!anlaeufe[v].vereint) return fasseEinspurigZusammen<8>(zustand, woerter, wuerfe);
        gleichAb = std::max(gleichAb, anlaeufe[v].woerter);
    }

    std::array<Stand, spuren> laeufe;
    vierspuren::Staende imTakt;
    for (std::size_t v = 0; v < spuren; ++v) {
        laeufe[v] = StandInPhase(Phase(anlaeufe[v].staende[0]));
        zaehleWoerter<8>(anfang[v], anlaeufe[v].woerter, gleichAb, laeufe[v], wuerfe);
        imTakt.zweiterWuerfel[v] = laeufe[v].zweiterWuerfel ? 1 : 0;
        imTakt.wuerfeOhneDoppelsechs[v] = static_cast<std::uint64_t>(laeufe[v].wuerfeOhneDoppelsechs);
        imTakt.versuche[v] = static_cast<std::uint64_t>(laeufe[v].versuche);
        imTakt.treffer[v] = static_cast<std::uint64_t>(laeufe[v].treffer);
    }
    std::array<std::uint32_t, spuren> zustaende{};
    for (std::size_t v = 0; v < spuren; ++v) zustaende[v] = sprungUm(64 * gleichAb)(anfang[v]);
    std::array<std::uint64_t, spuren * woerterJeBlock> block{};  // word w of lane v at spuren × w + v
    for (std::size_t w = gleichAb; w < viertel;) {
        const std::size_t anzahl = std::min(woerterJeBlock, viertel - w);
        for (std::size_t v = 0; v < spuren; ++v) {
            sechserbits::erzeuge<8>(zustaende[v], block.data() + v, anzahl, spuren);
            zustaende[v] = sprungUm(64 * anzahl)(zustaende[v]);
        }
        vierspuren::zaehle(block.data(), anzahl, imTakt);
        w += anzahl;
    }
    for (std::size_t v = 0; v < spuren; ++v) {
        laeufe[v] = {imTakt.zweiterWuerfel[v] != 0, static_cast<int>(imTakt.wuerfeOhneDoppelsechs[v]),
                     static_cast<std::int64_t>(imTakt.versuche[v]), static_cast<std::int64_t>(imTakt.treffer[v])};
    }
    // The last quarter takes the words the division left over.
    zaehleWoerter<8>(anfang[spuren - 1], viertel, woerter - viertel * (spuren - 1), laeufe[spuren - 1], wuerfe);

    std::vector<Stand> staende;
    for (int phase = 0; phase < 2 * wuerfe; ++phase) {
        Stand stand = StandInPhase(phase);
        for (std::size_t v = 0; v < spuren; ++v) {
            stand = verkette(stand, verkette(anlaeufe[v].staende[static_cast<std::size_t>(Phase(stand))], laeufe[v]));
        }
        staende.push_back(stand);
    }
    return staende;
}

// Chunks run side by side, one a thread, and are then joined in order, each
// entered in the phase its predecessor left. Each round takes a little less
// than the trials still wanted, so that the end is found by the plain batch
// from the last chunk boundary; where a chunk does reach past it, the batch
// runs that chunk again from its start. Fixed chunk sizes (for tests) go on
// in rounds until a chunk reaches the end.
template <typename Wuerfe>
using Zusammenfasser = std::vector<Stand> (*)(std::uint32_t zustand, std::size_t woerter, Wuerfe wuerfe);

template <int Spuren, typename Wuerfe>
[[gnu::always_inline]] inline std::int64_t parallelreihe(std::int64_t anzahl, Zufallsquelle& quelle, Wuerfe wuerfe,
                                                         unsigned faeden, std::size_t festeAbschnitte,
                                                         Zusammenfasser<Wuerfe> fasse)
{
    constexpr double mindestensWoerter = 1024;  // below that, threads cost more than they save
    Stand stand;
    std::uint32_t zustand = quelle.zustand;
    for (;;) {
        const double woerterGeschaetzt =
            0.98 * static_cast<double>(anzahl - stand.versuche) * ziehungenJeVersuch(wuerfe) / 64.0 / faeden;
        if (festeAbschnitte == 0 && woerterGeschaetzt < mindestensWoerter) {
            break;
        }
        const std::size_t woerter =
            festeAbschnitte != 0 ? festeAbschnitte : static_cast<std::size_t>(woerterGeschaetzt);
        std::vector<std::vector<Stand>> abschnitte(faeden);
        {
            std::vector<std::jthread> arbeiter;
            for (unsigned f = 0; f < faeden; ++f) {
                const std::uint32_t anfang = sprungUm(64 * woerter * f)(zustand);
                arbeiter.emplace_back([&, f, anfang] { abschnitte[f] = fasse(anfang, woerter, wuerfe); });
            }
        }
        for (const std::vector<Stand>& abschnitt : abschnitte) {
            const Stand& ende = abschnitt[static_cast<std::size_t>(Phase(stand))];
            if (stand.versuche + ende.versuche >= anzahl) {
                quelle.zustand = zustand;
                return reihe<Spuren>(anzahl, quelle, stand, wuerfe);
            }
            stand = verkette(stand, ende);
            zustand = sprungUm(64 * woerter)(zustand);
        }
    }
    quelle.zustand = zustand;
    return reihe<Spuren>(anzahl, quelle, stand, wuerfe);
}

std::int64_t fortsetzenGrund(std::int64_t anzahl, Zufallsquelle& quelle, Stand stand, int wuerfe)
{
    return wuerfe == wuerfeProVersuch ? reihe<4>(anzahl, quelle, stand, FensterWuerfe{})
                                      : reihe<4>(anzahl, quelle, stand, wuerfe);
}

[[gnu::target("avx2,popcnt,bmi,bmi2")]] std::int64_t fortsetzenAvx2(std::int64_t anzahl, Zufallsquelle& quelle,
                                                                    Stand stand, int wuerfe)
{
    return wuerfe == wuerfeProVersuch ? reihe<8>(anzahl, quelle, stand, FensterWuerfe{})
                                      : reihe<8>(anzahl, quelle, stand, wuerfe);
}

// The summaries of chunks, each in its instruction set, for the threads.
template <typename Wuerfe>
std::vector<Stand> fasseGrund(std::uint32_t zustand, std::size_t woerter, Wuerfe wuerfe)
{
    return fasseEinspurigZusammen<4>(zustand, woerter, wuerfe);
}

template <typename Wuerfe>
[[gnu::target("avx2,popcnt,bmi,bmi2")]] std::vector<Stand> fasseAvx2(std::uint32_t zustand, std::size_t woerter,
                                                                     Wuerfe wuerfe)
{
    if constexpr (std::is_same_v<Wuerfe, FensterWuerfe>) {
        if (woerter >= vierspurigAb) return fasseVierspurigZusammen(zustand, woerter);
    }
    return fasseEinspurigZusammen<8>(zustand, woerter, wuerfe);
}

std::int64_t parallelGrund(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                           std::size_t abschnitt)
{
    return wuerfe == wuerfeProVersuch
               ? parallelreihe<4>(anzahl, quelle, FensterWuerfe{}, faeden, abschnitt, &fasseGrund<FensterWuerfe>)
               : parallelreihe<4>(anzahl, quelle, wuerfe, faeden, abschnitt, &fasseGrund<int>);
}

[[gnu::target("avx2,popcnt,bmi,bmi2")]] std::int64_t parallelAvx2(std::int64_t anzahl, Zufallsquelle& quelle,
                                                                  int wuerfe, unsigned faeden, std::size_t abschnitt)
{
    return wuerfe == wuerfeProVersuch
               ? parallelreihe<8>(anzahl, quelle, FensterWuerfe{}, faeden, abschnitt, &fasseAvx2<FensterWuerfe>)
               : parallelreihe<8>(anzahl, quelle, wuerfe, faeden, abschnitt, &fasseAvx2<int>);
}

}  // namespace

bool verfuegbar(Befehlssatz befehlssatz)
{
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return befehlssatz == Befehlssatz::Grund || avx2;
}

std::int64_t Versuchsreihe(Befehlssatz befehlssatz, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    if (anzahl < reiheAb) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < anzahl; ++i) {
            treffer += Versuch(quelle, wuerfe);
        }
        return treffer;
    }
    return befehlssatz == Befehlssatz::Avx2 ? fortsetzenAvx2(anzahl, quelle, Stand{}, wuerfe)
                                            : fortsetzenGrund(anzahl, quelle, Stand{}, wuerfe);
}

std::int64_t Versuchsreihe(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe)
{
    static const Befehlssatz bester = verfuegbar(Befehlssatz::Avx2) ? Befehlssatz::Avx2 : Befehlssatz::Grund;
    return Versuchsreihe(bester, anzahl, quelle, wuerfe);
}

std::int64_t ParalleleVersuchsreihe(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                                    std::size_t woerterJeAbschnitt)
{
    // With AVX2 even one thread gains from chunks: their summaries count in
    // four lanes at once.
    if (verfuegbar(Befehlssatz::Avx2)) {
        return parallelAvx2(anzahl, quelle, wuerfe, std::max(faeden, 1u), woerterJeAbschnitt);
    }
    if (faeden <= 1) {
        return Versuchsreihe(anzahl, quelle, wuerfe);
    }
    return parallelGrund(anzahl, quelle, wuerfe, faeden, woerterJeAbschnitt);
}

int Phase(const Laufstand& stand)
{
    return stand.wuerfeOhneDoppelsechs * 2 + (stand.zweiterWuerfel ? 1 : 0);
}

Laufstand StandInPhase(int phase)
{
    return {phase % 2 == 1, phase / 2, 0, 0};
}

std::vector<Laufstand> FasseAbschnittZusammen(std::uint32_t zustand, std::size_t woerter, int wuerfe)
{
    const bool avx2 = verfuegbar(Befehlssatz::Avx2);
    if (wuerfe == wuerfeProVersuch) {
        return avx2 ? fasseAvx2(zustand, woerter, FensterWuerfe{}) : fasseGrund(zustand, woerter, FensterWuerfe{});
    }
    return avx2 ? fasseAvx2(zustand, woerter, wuerfe) : fasseGrund(zustand, woerter, wuerfe);
}

std::int64_t SetzeReiheFort(std::int64_t anzahl, Zufallsquelle& quelle, Laufstand stand, int wuerfe)
{
    const bool avx2 = verfuegbar(Befehlssatz::Avx2);
    return avx2 ? fortsetzenAvx2(anzahl, quelle, stand, wuerfe) : fortsetzenGrund(anzahl, quelle, stand, wuerfe);
}

}  // namespace wuerfel
