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

#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <map>
#include <string>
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
// sequences in registers, as its chunk summaries make them. The rate is in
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

// Counts the lanes whose half word has a pair, sixteen half words a step.
WUERFEL_MIT_AVX512 std::uint64_t paareMitDoppelsechsAvx512(std::uint32_t zustand)
{
    std::array<std::uint32_t, stapel::folgenAvx512> anfang{};
    for (std::size_t l = 0; l < anfang.size(); ++l) {
        anfang[l] = SprungUm(64 * woerterJeDurchlauf / anfang.size() * l)(zustand);
    }
    using Spur = stapel::sechserbits::Vektor<16>::Spur;
    stapel::sechserbits::SechzehnFolgen folgen(anfang);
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
                                                           : paareMitDoppelsechsAvx512(zustand));
        zustand = SprungUm(64 * woerterJeDurchlauf)(zustand);
        ziehungen += 64.0 * woerterJeDurchlauf;
    }
    state.counters["Versuche/s"] =
        benchmark::Counter(ziehungen / ZiehungenJeVersuch(wuerfeProVersuch), benchmark::Counter::kIsRate);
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
BENCHMARK(EinFaden)->ArgName("Wuerfe")->Arg(24)->Arg(25)->Arg(1000)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(EinFadenEinWuerfel)
    ->ArgName("Wuerfe")
    ->Arg(4)
    ->Arg(24)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
#ifndef WUERFEL_PORTABEL
BENCHMARK(Erzeugungsgrenze)->Unit(benchmark::kMillisecond);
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
            const auto rate = run.counters.find("Versuche/s");
            if (run.aggregate_name == "median" && rate != run.counters.end()) {
                const std::string& argumente = run.run_name.args;
                const std::string name = run.run_name.function_name + (argumente.empty() ? "" : "/" + argumente);
                median[name] = rate->second;
                const auto ziehungen = run.counters.find("Ziehungen/s");
                if (ziehungen != run.counters.end()) ziehungenImMedian[name] = ziehungen->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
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
    benchmark::Shutdown();
}
