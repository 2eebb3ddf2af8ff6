// SPDX-License-Identifier: MIT

#include "faedengruppe.h"
#include "versuchsstapel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace wuerfel {
namespace {

// What the tasks of rounds saw: the number of each, and on which thread.
struct Protokoll {
    std::mutex mutex;
    std::vector<unsigned> nummern;
    std::set<std::thread::id> faeden;
    std::thread::id nullteAuf;

    std::function<void(unsigned)> aufgabe()
    {
        return [this](unsigned nummer) {
            const std::lock_guard sperre(mutex);
            nummern.push_back(nummer);
            if (nummer == 0) {
                nullteAuf = std::this_thread::get_id();
            } else {
                faeden.insert(std::this_thread::get_id());
            }
        };
    }
};

// Each round runs every task once, the first on the calling thread and the
// others on the group's threads, which start once, as many as the largest
// round asks for, and serve every later round.
TEST(Faedengruppe, jedeAufgabeEinmalAufDenFaedenDerGruppe)
{
    int gestartet = 0;
    Faedengruppe gruppe([&](std::function<void()> arbeit) {
        ++gestartet;
        return std::thread(std::move(arbeit));
    });
    Protokoll protokoll;
    for (const unsigned anzahl : {3u, 1u, 5u, 2u, 5u, 4u}) {
        protokoll.nummern.clear();
        gruppe.fuehreAus(anzahl, protokoll.aufgabe());
        std::sort(protokoll.nummern.begin(), protokoll.nummern.end());
        std::vector<unsigned> erwartet(anzahl);
        for (unsigned i = 0; i < anzahl; ++i) erwartet[i] = i;
        EXPECT_EQ(protokoll.nummern, erwartet) << anzahl;
        EXPECT_EQ(protokoll.nullteAuf, std::this_thread::get_id());
    }
    EXPECT_EQ(gestartet, 4);
    EXPECT_EQ(gruppe.faeden(), 4u);
    EXPECT_EQ(protokoll.faeden.size(), 4u);
    EXPECT_EQ(protokoll.faeden.count(std::this_thread::get_id()), 0u);
}

// A thread that cannot start stops the round before any task began; the
// threads that did start serve the rounds they suffice for.
TEST(Faedengruppe, fadenDerNichtStartetWirftVorDerArbeit)
{
    Faedengruppe gruppe([erlaubt = 2](std::function<void()> arbeit) mutable {
        if (erlaubt-- == 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(arbeit));
    });
    std::atomic<int> begonnen = 0;
    const auto zaehle = [&](unsigned) { ++begonnen; };
    EXPECT_THROW(gruppe.fuehreAus(4, zaehle), std::system_error);
    EXPECT_EQ(begonnen, 0);
    EXPECT_EQ(gruppe.faeden(), 2u);
    gruppe.fuehreAus(3, zaehle);
    EXPECT_EQ(begonnen, 3);
}

// A round goes to the group bound to the thread it runs on, the innermost
// binding while it lives; on another thread, and once the binding has gone,
// a round starts threads of its own. The batch in chunks takes the group
// and counts what it counts on threads of its own.
TEST(Faedengruppe, bindungGiltFuerIhrenFadenUndDenStapel)
{
    Faedengruppe aussen;
    Faedengruppe innen;
    Protokoll protokoll;
    {
        const Faedengruppe::Bindung bindung(aussen);
        {
            const Faedengruppe::Bindung naeher(innen);
            Nebeneinander(3, protokoll.aufgabe());
            std::thread([&] { Nebeneinander(5, protokoll.aufgabe()); }).join();
        }
        Nebeneinander(2, protokoll.aufgabe());
        for (const Versuchsart art : {Versuchsart::Wuerfelpaar, Versuchsart::EinWuerfel}) {
            Zufallsquelle inAbschnitten{4711};
            Zufallsquelle einzeln{4711};
            for (int portion = 0; portion < 3; ++portion) {
                EXPECT_EQ(VersuchsstapelInAbschnitten(art, 1'000'003, inAbschnitten, 24, 4),
                          Versuchsstapel(art, 1'000'003, einzeln, 24));
                EXPECT_EQ(inAbschnitten.zustand, einzeln.zustand);
            }
        }
    }
    Nebeneinander(6, protokoll.aufgabe());
    EXPECT_EQ(innen.faeden(), 2u);
    EXPECT_EQ(aussen.faeden(), 3u);
    EXPECT_EQ(protokoll.nummern.size(), 3u + 5u + 2u + 6u);
}

}  // namespace
}  // namespace wuerfel
