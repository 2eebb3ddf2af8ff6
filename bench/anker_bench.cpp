// SPDX-License-Identifier: MIT

// A yardstick for the batch outside the program: the trial as a C++ user
// writes it with the standard library's Mersenne Twister, a die by
// std::uniform_int_distribution, the second only after a six.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

void Mt19937(benchmark::State& state)
{
    constexpr std::int64_t versucheJeDurchlauf = 1 << 20;
    std::mt19937 zufall(1);
    std::uniform_int_distribution<int> wuerfel(1, 6);
    std::int64_t versuche = 0;
    for (auto _ : state) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < versucheJeDurchlauf; ++i) {
            for (int wurf = 0; wurf < 24; ++wurf) {
                if (wuerfel(zufall) == 6 && wuerfel(zufall) == 6) {
                    ++treffer;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(treffer);
        versuche += versucheJeDurchlauf;
    }
    state.counters["Versuche/s"] = benchmark::Counter(static_cast<double>(versuche), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Mt19937)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
