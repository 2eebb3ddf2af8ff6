// SPDX-License-Identifier: MIT

// Speed of the simulation core: trials one by one against the exact batch,
// and the cost of one tick at each batch size.

#include "laufsteuerung.h"
#include "reihe/befehlssatz.h"
#include "texte.h"
#include "versuch.h"
#include "versuchsreihe.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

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

void Reihe(benchmark::State& state, Befehlssatz befehlssatz)
{
    if (!verfuegbar(befehlssatz)) {
        state.SkipWithError("der Prozessor hat diesen Befehlssatz nicht");
        return;
    }
    Zufallsquelle quelle;
    std::int64_t versuche = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Versuchsreihe(befehlssatz, versucheJeDurchlauf, quelle));
        versuche += versucheJeDurchlauf;
    }
    setzeRate(state, versuche);
}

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
BENCHMARK_CAPTURE(Reihe, Grund, Befehlssatz::Grund)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reihe, Avx2, Befehlssatz::Avx2)->Unit(benchmark::kMillisecond);
BENCHMARK(Tick)->ArgName("Periode")->Arg(512)->Arg(64)->Arg(8)->Arg(1)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps the medians, to set the batch against the loop.
class MitVerhaeltnis : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    std::map<std::string, double> median;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("Versuche/s");
            if (run.aggregate_name == "median" && rate != run.counters.end()) {
                median[run.run_name.function_name] = rate->second;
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
    for (const char* satz : {"Grund", "Avx2"}) {
        const double reihe = bericht.median[std::string("Reihe/") + satz];
        if (einzeln > 0 && reihe > 0) {
            std::printf("Reihe (%s) gegen einzeln: %.1f-mal so viele Versuche je Sekunde (Median)\n", satz,
                        reihe / einzeln);
        }
    }
    benchmark::Shutdown();
}
