// SPDX-License-Identifier: MIT

// Speed of the simulation core: trials one by one against the exact batch,
// on one thread for several numbers of throws, the limit that making the
// draws sets, and the cost of one tick at each batch size.

#include "laufsteuerung.h"
#include "sprung.h"
#include "stapel/befehlssatz.h"
#include "stapel/nebeneinander.h"
#include "stapel/sechserbits.h"
#ifndef WUERFEL_PORTABEL
#include "stapel/avx2.h"
#include "stapel/avx512.h"
#include "stapel/sechserbits_avx2.h"
#include "stapel/sechserbits_avx512.h"
#endif
#include "texte.h"
#include "theorie.h"
#include "versuch.h"
#include "versuchsstapel.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace wuerfel;

constexpr std::int64_t versucheJeDurchlauf = 1 << 20;

void setzeRate(benchmark::State& state, std::int64_t versuche)
{
    state.counters["Versuche/s"] = benchmark::Counter(static_cast<double>(versuche), benchmark::Counter::kIsRate);
}

void Einzeln(benchmark::State& state)
{
    Zufallsquelle quelle;
    std::int64_t versuche = 0;
    for (auto _ : state) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < versucheJeDurchlauf; ++i) {
            treffer += Versuch(quelle);
        }
        benchmark::DoNotOptimize(treffer);
        versuche += versucheJeDurchlauf;
    }
    setzeRate(state, versuche);
}

void Stapel(benchmark::State& state, Befehlssatz befehlssatz)
{
    if (!verfuegbar(befehlssatz)) {
        state.SkipWithError("der Prozessor hat diesen Befehlssatz nicht");
        return;
    }
    Zufallsquelle quelle;
    std::int64_t versuche = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Versuchsstapel(befehlssatz, versucheJeDurchlauf, quelle));
        versuche += versucheJeDurchlauf;
    }
    setzeRate(state, versuche);
}

// What wuerfel-sim --threads 1 runs: the batch in chunks on the calling
// thread, for a number of throws, a pair's trials or one die's. Draws a
// second as well, counted from the generator's state, since a trial of one
// die takes fewer than a pair's.
void einFaden(benchmark::State& state, Versuchsart art)
{
    const int wuerfe = static_cast<int>(state.range(0));
    Zufallsquelle quelle{1};
    std::int64_t versuche = 0;
    double ziehungen = 0;
    for (auto _ : state) {
        const std::uint32_t vorher = StelleInDerPeriode(quelle.zustand);
        benchmark::DoNotOptimize(VersuchsstapelInAbschnitten(art, 16 * versucheJeDurchlauf, quelle, wuerfe, 1));
        versuche += 16 * versucheJeDurchlauf;
        state.PauseTiming();
        ziehungen += static_cast<double>(StelleInDerPeriode(quelle.zustand) - vorher);
        state.ResumeTiming();
    }
    setzeRate(state, versuche);
    state.counters["Ziehungen/s"] = benchmark::Counter(ziehungen, benchmark::Counter::kIsRate);
}

void EinFaden(benchmark::State& state)
{
    einFaden(state, Versuchsart::Wuerfelpaar);
}

void EinFadenEinWuerfel(benchmark::State& state)
{
    einFaden(state, Versuchsart::EinWuerfel);
}

#ifndef WUERFEL_PORTABEL  // the sets beyond the portable path

// The limit that making the draws sets, in the instruction set the batch
// uses: the draws made as bits and each pair of neighbours tested for a
// double six, nothing else. With AVX2 a word of one sequence at a time, as
// the sequential batch makes them; with AVX-512 half words of sixteen
// sequences, as its chunk summaries make them. The rate is in
// trials of 24 throws (20.6 draws on average).
constexpr std::size_t woerterJeDurchlauf = std::size_t{1} << 20;

WUERFEL_MIT_AVX2 std::uint64_t paareMitDoppelsechsAvx2(std::uint32_t zustand)
{
    std::array<std::uint64_t, stapel::woerterJeBlock> block{};
    std::uint64_t paare = 0;
    for (std::size_t w = 0; w < woerterJeDurchlauf; w += block.size()) {
        stapel::sechserbits::erzeuge<8>(zustand, block.data(), block.size());
        for (const std::uint64_t sechsen : block)
            paare += static_cast<std::uint64_t>(std::popcount(sechsen & (sechsen >> 1)));
        zustand = SprungUm(64 * block.size())(zustand);
    }
    return paare;
}

// Counts the lanes whose half word has a pair, sixteen half words a step,
// made as the set's kernel makes them.
template <stapel::Bitzaehlung Zaehlung>
WUERFEL_MIT_AVX512 std::uint64_t paareMitDoppelsechsAvx512(std::uint32_t zustand)
{
    std::array<std::uint32_t, stapel::folgenAvx512> anfang{};
    for (std::size_t l = 0; l < anfang.size(); ++l) {
        anfang[l] = SprungUm(64 * woerterJeDurchlauf / anfang.size() * l)(zustand);
    }
    using Spur = stapel::sechserbits::Vektor<16>::Spur;
    typename stapel::sechserbits::SechzehnFolgen<Zaehlung>::Ring ring;
    stapel::sechserbits::SechzehnFolgen<Zaehlung> folgen(anfang, ring);
    std::uint64_t paare = 0;
    for (std::size_t s = 0; s < 2 * woerterJeDurchlauf / anfang.size(); ++s) {
        const __m512i sechsen = folgen.naechstesHalbwort();
        paare += static_cast<std::uint64_t>(
            std::popcount(static_cast<unsigned>(_mm512_test_epi32_mask(sechsen, (__m512i)((Spur)sechsen >> 1)))));
    }
    return paare;
}

void Erzeugungsgrenze(benchmark::State& state)
{
    const Befehlssatz satz = besterBefehlssatz();
    if (satz == Befehlssatz::Grund) {
        state.SkipWithError("der Prozessor hat kein AVX2");
        return;
    }
    std::uint32_t zustand = 1;
    double ziehungen = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(satz == Befehlssatz::Avx2 ? paareMitDoppelsechsAvx2(zustand)
                                 : satz == Befehlssatz::Avx512
                                     ? paareMitDoppelsechsAvx512<stapel::Bitzaehlung::tabelle>(zustand)
                                     : paareMitDoppelsechsAvx512<stapel::Bitzaehlung::vpopcnt>(zustand));
        zustand = SprungUm(64 * woerterJeDurchlauf)(zustand);
        ziehungen += 64.0 * woerterJeDurchlauf;
    }
    state.counters["Versuche/s"] =
        benchmark::Counter(ziehungen / ZiehungenJeVersuch(wuerfeProVersuch), benchmark::Counter::kIsRate);
    state.counters["Ziehungen/s"] = benchmark::Counter(ziehungen, benchmark::Counter::kIsRate);
}

// The honest limit: the tightest loop that makes draws 1, 2, … of one
// sequence, as Zufall does, and tests every neighbouring pair of them for
// two sixes, across the borders of words too; nothing is counted but the
// pairs. Each instruction set's loop returns the pairs among draws 1 to
// 64 × woerter after `zustand` and is held against the plain generator
// before it is measured (pruefeGrenzen).
using Grenzschleife = std::uint64_t (*)(std::uint32_t zustand, std::size_t woerter);

// Pairs in a word whose draw before it (bit 63 of the word before) was `vorher`.
[[gnu::always_inline]] inline std::uint64_t paareImWort(std::uint64_t sechsen, std::uint64_t& vorher)
{
    const auto paare = static_cast<std::uint64_t>(std::popcount(sechsen & (sechsen << 1 | vorher)));
    vorher = sechsen >> 63;
    return paare;
}

// SSE2 and AVX2: the batch's own way of making words (mul, add, compare,
// then packs and a movemask a group of four vectors).
template <int ZustaendeJeVektor>
[[gnu::always_inline]] inline std::uint64_t paareMitErzeugeIn(std::uint32_t zustand, std::size_t woerter)
{
    std::uint64_t paare = 0;
    std::uint64_t vorher = 0;
    stapel::sechserbits::erzeugeIn<ZustaendeJeVektor>(
        zustand, woerter, [&](std::size_t, std::uint64_t sechsen) { paare += paareImWort(sechsen, vorher); });
    return paare;
}

std::uint64_t grenzeGrund(std::uint32_t zustand, std::size_t woerter)
{
    return paareMitErzeugeIn<4>(zustand, woerter);
}

WUERFEL_MIT_AVX2 std::uint64_t grenzeAvx2(std::uint32_t zustand, std::size_t woerter)
{
    return paareMitErzeugeIn<8>(zustand, woerter);
}

// AVX-512: three vector instructions for 16 draws (multiply, add, compare
// into a mask register), the lanes of a vector 16 successive draws, so that
// a mask is 16 bits of the word as it stands; four masks moved to general
// registers make a word. Eight vectors, two words a step, keep enough
// multiplications under way.
WUERFEL_MIT_AVX512 std::uint64_t grenzeAvx512(std::uint32_t zustand, std::size_t woerter)
{
    constexpr int vektoren = 8;
    __m512i zustaende[vektoren];
    for (int v = 0; v < vektoren; ++v) {
        alignas(64) std::array<std::uint32_t, 16> spur{};
        for (std::size_t l = 0; l < spur.size(); ++l)
            spur[l] = SprungUm(16 * static_cast<std::uint64_t>(v) + l + 1)(zustand);
        zustaende[v] = _mm512_load_si512(spur.data());
    }
    constexpr Sprung weiter = SprungUm(16 * vektoren);
    const __m512i faktor = _mm512_set1_epi32(static_cast<int>(weiter.faktor));
    const __m512i summand = _mm512_set1_epi32(static_cast<int>(weiter.summand));
    const __m512i schwelle = _mm512_set1_epi32(static_cast<int>(stapel::sechserbits::sechsAb));
    std::uint64_t paare = 0;
    std::uint64_t vorher = 0;
    for (std::size_t w = 0; w < woerter; w += vektoren / 4) {
        std::uint64_t teile[vektoren];
#pragma GCC unroll 8
        for (int v = 0; v < vektoren; ++v) {
            teile[v] = _cvtmask16_u32(_mm512_cmpge_epu32_mask(zustaende[v], schwelle));
            zustaende[v] = _mm512_add_epi32(_mm512_mullo_epi32(zustaende[v], faktor), summand);
        }
#pragma GCC unroll 2
        for (int j = 0; j < vektoren / 4; ++j) {
            const std::uint64_t* t = teile + 4 * j;
            paare += paareImWort(t[0] | t[1] << 16 | t[2] << 32 | t[3] << 48, vorher);
        }
    }
    return paare;
}

// The pairs among the first `ziehungen` draws after `zustand`, one by one.
std::uint64_t paareEinzeln(std::uint32_t zustand, std::uint64_t ziehungen)
{
    Zufallsquelle quelle{zustand};
    std::uint64_t paare = 0;
    bool vorher = false;
    for (std::uint64_t i = 0; i < ziehungen; ++i) {
        const bool sechs = Zufall(6, quelle) == 5;
        paare += vorher && sechs;
        vorher = sechs;
    }
    return paare;
}

struct Grenze {
    const char* name;
    Befehlssatz befehlssatz;
    Grenzschleife schleife;
};

// One row an instruction set; a new kind of limit is a new row.
constexpr Grenze grenzen[] = {
    {"Grund", Befehlssatz::Grund, &grenzeGrund},
    {"Avx2", Befehlssatz::Avx2, &grenzeAvx2},
    {"Avx512", Befehlssatz::Avx512, &grenzeAvx512},
};

// Every loop the processor runs against the draws one by one, from a few
// starts (an even number of words, as the AVX-512 loop takes two at a time);
// a wrong loop ends the program before anything is measured.
void pruefeGrenzen()
{
    constexpr std::size_t woerter = 1 << 12;
    for (const Grenze& grenze : grenzen) {
        if (!verfuegbar(grenze.befehlssatz)) continue;
        for (const std::uint32_t start : {0u, 1u, 0x9E3779B9u, 0xFFFFFFFFu}) {
            const std::uint64_t erwartet = paareEinzeln(start, 64 * woerter);
            const std::uint64_t gezaehlt = grenze.schleife(start, woerter);
            if (gezaehlt != erwartet) {
                std::fprintf(stderr, "kern_bench: Grenze %s zählt %llu Paare ab %u, einzeln %llu\n", grenze.name,
                             static_cast<unsigned long long>(gezaehlt), start,
                             static_cast<unsigned long long>(erwartet));
                std::abort();
            }
        }
    }
}

void EhrlicheGrenze(benchmark::State& state, const Grenze& grenze)
{
    if (!verfuegbar(grenze.befehlssatz)) {
        state.SkipWithError("der Prozessor hat diesen Befehlssatz nicht");
        return;
    }
    std::uint32_t zustand = 1;
    double ziehungen = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grenze.schleife(zustand, woerterJeDurchlauf));
        zustand = SprungUm(64 * woerterJeDurchlauf)(zustand);
        ziehungen += 64.0 * woerterJeDurchlauf;
    }
    state.counters["Versuche/s"] =
        benchmark::Counter(ziehungen / ZiehungenJeVersuch(wuerfeProVersuch), benchmark::Counter::kIsRate);
    state.counters["Ziehungen/s"] = benchmark::Counter(ziehungen, benchmark::Counter::kIsRate);
}
#endif

class OhneTimer : public Zeitgeber {
protected:
    void starte(std::uint32_t) override {}
    void halte() override {}
};

// One tick as the window runs it: the texts, then the batch for the period.
void Tick(benchmark::State& state)
{
    OhneTimer timer;
    Zufallsquelle quelle;
    Laufsteuerung lauf(timer, quelle);
    lauf.Start();
    timer.setInterval(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(lauf.Tick(","));
    }
    state.SetLabel(std::to_string(Stapelgroesse(timer.Interval())) + " Versuche je Tick");
}

BENCHMARK(Einzeln)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stapel, Grund, Befehlssatz::Grund)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stapel, Avx2, Befehlssatz::Avx2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stapel, Avx512, Befehlssatz::Avx512)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stapel, Avx512Vpopcnt, Befehlssatz::Avx512Vpopcnt)->Unit(benchmark::kMillisecond);
BENCHMARK(EinFaden)->ArgName("Wuerfe")->Arg(9)->Arg(24)->Arg(25)->Arg(1000)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(EinFadenEinWuerfel)
    ->ArgName("Wuerfe")
    ->Arg(4)
    ->Arg(24)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
#ifndef WUERFEL_PORTABEL
BENCHMARK(Erzeugungsgrenze)->Unit(benchmark::kMillisecond);
const bool grenzenAngemeldet = [] {
    for (const Grenze& grenze : grenzen) {
        benchmark::RegisterBenchmark((std::string("EhrlicheGrenze/") + grenze.name).c_str(), EhrlicheGrenze, grenze)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
#endif
BENCHMARK(Tick)->ArgName("Periode")->Arg(512)->Arg(64)->Arg(8)->Arg(1)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps the medians, to set the batch against the loop.
class MitVerhaeltnis : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    std::map<std::string, double> median;
    std::map<std::string, double> ziehungenImMedian;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string& argumente = run.run_name.args;
            const std::string name = run.run_name.function_name + (argumente.empty() ? "" : "/" + argumente);
            if (const auto rate = run.counters.find("Versuche/s"); rate != run.counters.end()) {
                median[name] = rate->second;
            }
            if (const auto ziehungen = run.counters.find("Ziehungen/s"); ziehungen != run.counters.end()) {
                ziehungenImMedian[name] = ziehungen->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Draws a second of one thread for a number of throws, by the process's
// processor time (the chunks run on a thread of their own), over about 2^29
// draws: enough that the start of the chunk's sixteen sequences, which
// follows every phase of a trial (2K of them), costs little as it does in
// wuerfel-sim's long runs.
double ZiehungenJeSekunde(int wuerfe)
{
    const auto versuche = static_cast<std::int64_t>(double{1 << 29} / ZiehungenJeVersuch(wuerfe));
    Zufallsquelle quelle{1};
    timespec anfang{};
    timespec ende{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &anfang);
    benchmark::DoNotOptimize(VersuchsstapelInAbschnitten(versuche, quelle, wuerfe, 1));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ende);
    const double sekunden =
        static_cast<double>(ende.tv_sec - anfang.tv_sec) + 1e-9 * static_cast<double>(ende.tv_nsec - anfang.tv_nsec);
    return static_cast<double>(StelleInDerPeriode(quelle.zustand) - StelleInDerPeriode(1)) / sekunden;
}

// Every number of throws the batch counts, against 24: three rounds, each
// running through 1 to 1000 with 24 measured again after every tenth, so
// that a change of the machine's load falls on both; per number of throws
// the median of its rounds, set against the median of all of 24's.
void vergleicheAlleWurfzahlen()
{
    constexpr int runden = 3;
    std::vector<std::vector<double>> jeWurfzahl(stapel::hoechstensWuerfe + 1);
    std::vector<double> vierundzwanzig;
    for (int runde = 0; runde < runden; ++runde) {
        for (int wuerfe = 1; wuerfe <= stapel::hoechstensWuerfe; ++wuerfe) {
            jeWurfzahl[static_cast<std::size_t>(wuerfe)].push_back(ZiehungenJeSekunde(wuerfe));
            if (wuerfe % 10 == 0) vierundzwanzig.push_back(ZiehungenJeSekunde(wuerfeProVersuch));
        }
    }
    const auto median = [](std::vector<double> werte) {
        std::sort(werte.begin(), werte.end());
        return werte[werte.size() / 2];
    };
    const double bezug = median(vierundzwanzig);
    std::vector<std::pair<double, int>> verhaeltnisse;
    for (int wuerfe = 1; wuerfe <= stapel::hoechstensWuerfe; ++wuerfe) {
        verhaeltnisse.emplace_back(median(jeWurfzahl[static_cast<std::size_t>(wuerfe)]) / bezug, wuerfe);
    }
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    std::printf("Ein Thread, Ziehungen je CPU-Sekunde, 1 bis %d Würfe gegen 24 (%.2f Mrd./s, Median aus %d Runden):\n",
                stapel::hoechstensWuerfe, bezug / 1e9, runden);
    std::printf("  kleinstes Verhältnis %.2f bei %d Würfen; die fünf kleinsten:", verhaeltnisse[0].first,
                verhaeltnisse[0].second);
    for (std::size_t i = 0; i < 5; ++i) std::printf(" %d (%.2f)", verhaeltnisse[i].second, verhaeltnisse[i].first);
    std::printf("\n  größtes %.2f bei %d Würfen, Median %.2f\n", verhaeltnisse.back().first,
                verhaeltnisse.back().second, verhaeltnisse[verhaeltnisse.size() / 2].first);
}

}  // namespace

// With --alle_wurfzahlen, after the benchmarks, every number of throws
// against 24 (about two minutes).
int main(int argc, char** argv)
{
#ifndef WUERFEL_PORTABEL
    pruefeGrenzen();
#endif
    benchmark::Initialize(&argc, argv);
    bool alleWurfzahlen = false;
    for (int i = 1; i < argc; ++i) alleWurfzahlen |= std::string(argv[i]) == "--alle_wurfzahlen";
    MitVerhaeltnis bericht(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&bericht);
    std::fflush(stdout);
    const double einzeln = bericht.median["Einzeln"];
    for (const char* satz : {"Grund", "Avx2", "Avx512", "Avx512Vpopcnt"}) {
        const double stapel = bericht.median[std::string("Stapel/") + satz];
        if (einzeln > 0 && stapel > 0) {
            std::printf("Stapel (%s) gegen einzeln: %.1f-mal so viele Versuche je Sekunde (Median)\n", satz,
                        stapel / einzeln);
        }
    }
    const double einFaden = bericht.median["EinFaden/Wuerfe:24"];
    const double grenze = bericht.median["Erzeugungsgrenze"];
    if (einzeln > 0 && einFaden > 0 && grenze > 0) {
        std::printf("Ein Thread in Abschnitten, 24 Würfe: %.1f-mal so viele Versuche je Sekunde wie einzeln, "
                    "%.0f %% der Erzeugungsgrenze (%.1f-mal einzeln)\n",
                    einFaden / einzeln, 100 * einFaden / grenze, grenze / einzeln);
        for (const int wuerfe : {25, 1000}) {
            const double rate = bericht.median["EinFaden/Wuerfe:" + std::to_string(wuerfe)];
            std::printf("Ein Thread, %d Würfe gegen 24: %.2f-mal so viele Versuche je Sekunde\n", wuerfe,
                        rate / einFaden);
        }
    }
    const double paar = bericht.ziehungenImMedian["EinFaden/Wuerfe:24"];
    const double einWuerfel = bericht.ziehungenImMedian["EinFadenEinWuerfel/Wuerfe:24"];
    if (paar > 0 && einWuerfel > 0) {
        std::printf("Ein Thread, 24 Würfe: ein Würfel %.2f-mal so viele Ziehungen je Sekunde wie das Würfelpaar\n",
                    einWuerfel / paar);
    }
#ifndef WUERFEL_PORTABEL
    // The kernel's draws against the honest limit of the instruction set it runs.
    const double kernZiehungen = bericht.ziehungenImMedian["EinFaden/Wuerfe:24"];
    const Befehlssatz bester = besterBefehlssatz();
    for (const Grenze& ehrlich : grenzen) {
        const double grenzZiehungen = bericht.ziehungenImMedian[std::string("EhrlicheGrenze/") + ehrlich.name];
        if (grenzZiehungen <= 0) continue;
        std::printf("Ehrliche Grenze (%s): %.1f Mrd. Ziehungen je Sekunde", ehrlich.name, grenzZiehungen / 1e9);
        const bool kernSatz = ehrlich.befehlssatz == bester ||
                              (ehrlich.befehlssatz == Befehlssatz::Avx512 && bester == Befehlssatz::Avx512Vpopcnt);
        if (kernSatz && kernZiehungen > 0) {
            std::printf("; ein Thread, 24 Würfe: %.1f Mrd., %.2f davon", kernZiehungen / 1e9,
                        kernZiehungen / grenzZiehungen);
        }
        std::printf("\n");
    }
    if (const double alt = bericht.ziehungenImMedian["Erzeugungsgrenze"]; alt > 0) {
        std::printf("Erzeugungsgrenze: %.1f Mrd. Ziehungen je Sekunde\n", alt / 1e9);
    }
#endif
    if (alleWurfzahlen) vergleicheAlleWurfzahlen();
    benchmark::Shutdown();
}
