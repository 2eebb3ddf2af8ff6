// SPDX-License-Identifier: MIT

// Memory that runs out on one of the runs' threads, made to at a chosen
// allocation by the program's own operator new (hence a binary of its own).

#include "laeufe.h"
#include "versuch.h"
#include "zufall.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// The allocations still to come, on any thread, before one fails; below 0, none fails.
std::atomic<long> bisZumFehlschlag{-1};

void* hole(std::size_t groesse)
{
    if (bisZumFehlschlag.load(std::memory_order_relaxed) >= 0 && bisZumFehlschlag.fetch_sub(1) == 0) {
        return nullptr;
    }
    return std::malloc(groesse != 0 ? groesse : 1);
}

void* holeOderWirf(std::size_t groesse)
{
    void* stelle = hole(groesse);
    if (stelle == nullptr) throw std::bad_alloc();
    return stelle;
}

}  // namespace

void* operator new(std::size_t groesse)
{
    return holeOderWirf(groesse);
}
void* operator new[](std::size_t groesse)
{
    return holeOderWirf(groesse);
}
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept
{
    return hole(groesse);
}
void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept
{
    return hole(groesse);
}
void operator delete(void* stelle) noexcept
{
    std::free(stelle);
}
void operator delete[](void* stelle) noexcept
{
    std::free(stelle);
}
void operator delete(void* stelle, std::size_t) noexcept
{
    std::free(stelle);
}
void operator delete[](void* stelle, std::size_t) noexcept
{
    std::free(stelle);
}
void operator delete(void* stelle, const std::nothrow_t&) noexcept
{
    std::free(stelle);
}
void operator delete[](void* stelle, const std::nothrow_t&) noexcept
{
    std::free(stelle);
}

namespace wuerfel {
namespace {

// Each allocation of a call fails once in turn, on whatever thread makes it
// (the calling one or a helper, as the work fell to them), after a call from
// another start and a single throw has left its ends in the memory the runs
// keep between calls:
// a call that fails leaves the runs as they were, and the call made again
// then counts them exactly, never from what the failed one left half done.
TEST(Speichermangel, einFehlschlagAufEinemFadenLaesstDieLaeufeWieSieWaren)
{
    constexpr std::int64_t versucheJeLauf = 1000;
    constexpr std::int64_t laeufe = 4000;
    constexpr int wuerfe = 24;
    constexpr std::uint32_t start = 4711;
    Zufallsquelle einzeln{start};
    std::vector<std::int64_t> erwartet(versucheJeLauf + 1, 0);
    for (std::int64_t lauf = 0; lauf < laeufe; ++lauf) {
        std::int64_t treffer = 0;
        for (std::int64_t i = 0; i < versucheJeLauf; ++i) treffer += Versuch(einzeln, wuerfe);
        ++erwartet[static_cast<std::size_t>(treffer)];
    }
    for (const unsigned faeden : {2u, 3u, 4u}) {
        int fehlschlaege = 0;
        bool ohneFehlschlag = false;
        for (long nummer = 0; !ohneFehlschlag; ++nummer) {
            const std::string wofuer = std::to_string(faeden) + " threads, allocation " + std::to_string(nummer);
            // More threads than this call, so that its groups' places held
            // other groups, and far fewer hits, so that their ends lie far behind.
            Laeufe(versucheJeLauf, 1, start + 1).rechne(laeufe, 8);
            Laeufe geteilt(versucheJeLauf, wuerfe, start);
            bisZumFehlschlag = nummer;
            try {
                geteilt.rechne(laeufe, faeden);
                ohneFehlschlag = true;
            } catch (const std::bad_alloc&) {
                ++fehlschlaege;
                EXPECT_EQ(geteilt.laeufe(), 0) << wofuer;
                EXPECT_EQ(geteilt.zustand(), start) << wofuer;
                EXPECT_EQ(geteilt.verteilung(), std::vector<std::int64_t>(versucheJeLauf + 1, 0)) << wofuer;
            }
            bisZumFehlschlag = -1;
            if (!ohneFehlschlag) geteilt.rechne(laeufe, faeden);
            ASSERT_EQ(geteilt.verteilung(), erwartet) << wofuer;
            ASSERT_EQ(geteilt.zustand(), einzeln.zustand) << wofuer;
        }
        // Beyond those before the threads start, so that the helpers' failures were there to be seen.
        EXPECT_GT(fehlschlaege, 8) << faeden << " threads";
    }
}

}  // namespace
}  // namespace wuerfel
