// SPDX-License-Identifier: MIT

#include "rechenfaeden.h"

#include "versuchsstapel.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>

namespace wuerfel {

namespace {

// Half as many; where that is one, the calling thread, which is there for sure.
unsigned wenigerFaeden(unsigned faeden)
{
    // Starting from 8 the counts run 4, 2, 0, and 3 goes straight to 0. A halving never yields 1,
    // since one extra thread would gain nothing over the calling thread.
    return faeden / 2 > 1 ? faeden / 2 : 0;
}

}  // namespace

// hardware_concurrency may return 0 when the count is unknown, so the maximum keeps `faeden_` at 1
// or more here; only a failed run brings it to 0.
Rechenfaeden::Rechenfaeden(unsigned gewuenscht, Stapel stapel, double ziehungenJeFaden)
    : faeden_(gewuenscht != 0 ? gewuenscht : std::max(1u, std::thread::hardware_concurrency())),
      stapel_(stapel
                  ? std::move(stapel)
                  : [](Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                       unsigned faeden) { return VersuchsstapelInAbschnitten(art, anzahl, quelle, wuerfe, faeden); }),
      ziehungenJeFaden_(ziehungenJeFaden)
{
}

std::int64_t Rechenfaeden::versuchsstapel(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                          const Meldung& meldung)
{
    return versuchsstapel(Versuchsart::Wuerfelpaar, anzahl, quelle, wuerfe, meldung);
}

std::int64_t Rechenfaeden::versuchsstapel(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                          const Meldung& meldung)
{
    // A batch that cannot start its threads leaves `quelle` as it was.
    return mitFaeden(
        [&](unsigned faeden) {
            // A count of 0 bypasses `stapel_`, so even one that throws at every count cannot block
            // the last attempt.
            return faeden == 0 ? Versuchsstapel(art, anzahl, quelle, wuerfe)
                               : stapel_(art, anzahl, quelle, wuerfe,
                                         LohnendeFaeden(art, anzahl, wuerfe, faeden, ziehungenJeFaden_));
        },
        meldung);
}

// The reduced count stays in `faeden_`, so later runs start from it and it never rises again.
// Other exceptions pass straight through.
std::int64_t Rechenfaeden::mitFaeden(const std::function<std::int64_t(unsigned faeden)>& rechnung,
                                     const Meldung& meldung)
{
    const unsigned vorher = faeden_;
    const auto sage = [&] {
        if (faeden_ != vorher && meldung) meldung(vorher, faeden_);
    };
    while (faeden_ > 0) {
        try {
            const std::int64_t ergebnis = rechnung(faeden_);
            sage();
            return ergebnis;
        } catch (const std::system_error&) {
            faeden_ = wenigerFaeden(faeden_);
        } catch (const std::bad_alloc&) {
            faeden_ = wenigerFaeden(faeden_);  // fewer take less memory: a stack and an arena each
        }
    }
    // Told before the last attempt, so the message goes out even if that one throws.
    sage();
    return rechnung(0);
}

Portionsgroesse::Portionsgroesse(std::int64_t anfang, std::int64_t hoechstens, std::chrono::nanoseconds dauer)
    : groesse_(anfang), hoechstens_(hoechstens), dauer_(dauer)
{
}

void Portionsgroesse::gemessen(std::int64_t gerechnet, std::chrono::nanoseconds dauer)
{
    // With `dauer_` at 10 ms, 9 ms doubles the size, while 10 to 40 ms keeps it, so a doubled
    // portion taking about 18 ms does not swing back.
    if (gerechnet == groesse_ && dauer < dauer_) groesse_ = std::min(2 * groesse_, hoechstens_);
    if (dauer > 4 * dauer_ && groesse_ > 1) groesse_ /= 2;
}

}  // namespace wuerfel
