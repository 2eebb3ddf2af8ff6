// SPDX-License-Identifier: MIT

#include "tickplan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace wuerfel {
namespace {

using namespace std::chrono_literals;

// Gives Tickplan made-up times instead of a clock, so the expected counts are exact. One test asks
// for the ticks due at a series of wake-ups, the other for the interval between wake-ups, which is
// as many whole periods as fit into a frame, but at least one.
constexpr Tickplan::Zeit bild60Hz = std::chrono::nanoseconds(16'666'667);

// Both lists need the same length: entry i of ticks belongs to wake-up i.
struct Fall {
    const char* was;
    std::chrono::milliseconds periode;
    std::vector<Tickplan::Zeit> weckrufe;  // after the period was set
    std::vector<std::uint32_t> ticks;      // run at each
};

TEST(TickplanTest, jederWeckrufLaesstDieFaelligenTicksLaufen)
{
    // In the second row 16 + 24 + 7 + 17 = 64 ticks by 64 ms: lateness shifts ticks but loses
    // none. At 15 ms, 30 ms late runs two, while the gap up to 1 s runs one.
    const std::vector<Fall> faelle = {
        {"1 ms, on time", 1ms, {16ms, 32ms, 48ms}, {16, 16, 16}},
        {"1 ms, a wake-up late and one early", 1ms, {16ms, 40ms, 47ms, 64ms}, {16, 24, 7, 17}},
        {"1 ms, up to a whole interval late: caught up", 1ms, {16ms, 48ms}, {16, 32}},
        {"1 ms, a stall: one interval's ticks, the rest dropped", 1ms, {16ms, 10s, 10s + 16ms}, {16, 16, 16}},
        {"1 ms, woken before a tick is due", 1ms, {500us, 999us, 1ms}, {0, 0, 1}},
        {"2 ms", 2ms, {16ms, 32ms, 33ms}, {8, 8, 0}},
        {"3 ms: five ticks to a wake-up", 3ms, {15ms, 30ms}, {5, 5}},
        {"8 ms", 8ms, {16ms, 32ms}, {2, 2}},
        {"15 ms: a frame's worth is one tick", 15ms, {15ms, 30ms, 60ms, 1s}, {1, 1, 2, 1}},
        {"512 ms", 512ms, {512ms, 1024ms, 5s}, {1, 1, 1}},
    };
    for (const Fall& fall : faelle) {
        // A fresh plan per row, as faellig carries over what has already run.
        Tickplan plan(1000s, fall.periode, bild60Hz);
        std::vector<std::uint32_t> ticks;
        for (const Tickplan::Zeit weckruf : fall.weckrufe) ticks.push_back(plan.faellig(1000s + weckruf));
        EXPECT_EQ(ticks, fall.ticks) << fall.was;
    }
}

TEST(TickplanTest, weckabstandIstDieZahlDerTickeJeBild)
{
    // At 3 ms five periods make 15 ms, a sixth would pass 16.67 ms; 512 ms exceeds the frame and
    // stays one period.
    const std::vector<std::pair<std::chrono::milliseconds, Tickplan::Zeit>> faelle = {
        {1ms, 16ms}, {2ms, 16ms}, {3ms, 15ms}, {7ms, 14ms}, {8ms, 16ms}, {15ms, 15ms}, {16ms, 16ms}, {512ms, 512ms}};
    for (const auto& [periode, abstand] : faelle) {
        EXPECT_EQ(Tickplan(0s, periode, bild60Hz).weckabstand(), abstand) << periode.count() << " ms";
    }
    // A frame of about 6.94 ms holds six periods of 1 ms.
    EXPECT_EQ(Tickplan(0s, 1ms, Tickplan::Zeit(1s) / 144).weckabstand(), 6ms) << "a faster screen wakes more often";
}

}  // namespace
}  // namespace wuerfel
