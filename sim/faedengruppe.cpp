// SPDX-License-Identifier: MIT

#include "faedengruppe.h"

#include <utility>

namespace wuerfel {

namespace {

thread_local Faedengruppe* gebundeneGruppe = nullptr;

}  // namespace

// One thread of the group, woken alone for its task, so that a round of two
// wakes no more than one.
struct Faedengruppe::Platz {
    unsigned nummer;
    std::condition_variable wecker;
    const std::function<void(unsigned)>* aufgabe = nullptr;  // under the group's mutex
    std::thread faden;
};

Faedengruppe::Faedengruppe(Fadenstart fadenstart) : fadenstart_(std::move(fadenstart)) {}

Faedengruppe::~Faedengruppe()
{
    {
        const std::lock_guard sperre(mutex_);
        ende_ = true;
    }
    for (const std::unique_ptr<Platz>& platz : plaetze_) platz->wecker.notify_one();
    for (const std::unique_ptr<Platz>& platz : plaetze_) platz->faden.join();
}

Faedengruppe::Bindung::Bindung(Faedengruppe& gruppe) : vorige_(std::exchange(gebundeneGruppe, &gruppe)) {}

Faedengruppe::Bindung::~Bindung()
{
    gebundeneGruppe = vorige_;
}

void Faedengruppe::fuehreAus(unsigned anzahl, const std::function<void(unsigned)>& aufgabe)
{
    const unsigned helfer = anzahl > 0 ? anzahl - 1 : 0;
    {
        const std::lock_guard sperre(mutex_);
        plaetze_.reserve(helfer);  // so that a started thread always finds its place kept
        while (plaetze_.size() < helfer) {
            auto platz = std::make_unique<Platz>();
            platz->nummer = static_cast<unsigned>(plaetze_.size()) + 1;
            std::function<void()> arbeit = [this, &neu = *platz] { bediene(neu); };
            // The thread waits for the mutex this holds before it looks at its place.
            platz->faden = fadenstart_ ? fadenstart_(std::move(arbeit)) : std::thread(std::move(arbeit));
            plaetze_.push_back(std::move(platz));
        }
        offen_ = helfer;
        for (unsigned i = 0; i < helfer; ++i) plaetze_[i]->aufgabe = &aufgabe;
    }
    for (unsigned i = 0; i < helfer; ++i) plaetze_[i]->wecker.notify_one();
    aufgabe(0);
    std::unique_lock sperre(mutex_);
    fertig_.wait(sperre, [this] { return offen_ == 0; });
}

unsigned Faedengruppe::faeden() const
{
    const std::lock_guard sperre(mutex_);
    return static_cast<unsigned>(plaetze_.size());
}

void Faedengruppe::bediene(Platz& platz)
{
    std::unique_lock sperre(mutex_);
    for (;;) {
        platz.wecker.wait(sperre, [&] { return ende_ || platz.aufgabe != nullptr; });
        if (platz.aufgabe == nullptr) return;
        const std::function<void(unsigned)>& aufgabe = *std::exchange(platz.aufgabe, nullptr);
        sperre.unlock();
        aufgabe(platz.nummer);
        sperre.lock();
        if (--offen_ == 0) fertig_.notify_one();
    }
}

void Nebeneinander(unsigned anzahl, const std::function<void(unsigned)>& aufgabe)
{
    if (gebundeneGruppe != nullptr) {
        gebundeneGruppe->fuehreAus(anzahl, aufgabe);
        return;
    }
    // Joined when left, by a throw too.
    std::vector<std::jthread> faeden;
    for (unsigned f = 1; f < anzahl; ++f) faeden.emplace_back(aufgabe, f);
    aufgabe(0);
}

}  // namespace wuerfel
