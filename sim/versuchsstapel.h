// SPDX-License-Identifier: MIT

#pragma once

#include "versuchsregel.h"
#include "zufallsquelle.h"

#include <cstdint>
#include <vector>

// The batch: many trials at once, with exactly the results of trials run one
// by one. Made in sim/stapel/, which chooses the fastest instruction set the
// processor has.

namespace wuerfel {

// Runs `anzahl` trials of up to `wuerfe` throws each and returns how many
// were hits. The result and the state the source is left in are exactly
// those of `anzahl` calls of Versuch, only reached many times faster, for
// every number of throws from 1 to 1000 alike (more run one by one).
std::int64_t Versuchsstapel(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe = wuerfeProVersuch);

// The same for large counts: the draws cut into chunks, each summarised for
// every way a run may enter it, on `faeden` threads (one: the calling
// thread), then joined in order. The same hits, the same state afterwards.
std::int64_t VersuchsstapelInAbschnitten(std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe, unsigned faeden);

// Many runs of `versucheJeLauf` trials each (at least 1), one after the other
// from `quelle`, which stands between two trials: adds one to
// `verteilung[treffer]` for each run with that many hits (the vector holds
// versucheJeLauf + 1 counts) and leaves `quelle` after the last run, as the
// runs made one by one with Versuchsstapel would, on `faeden` threads (one is
// fine too) about as fast as one series of as many trials. Should a thread
// not start, it throws std::system_error, and nothing has changed.
void zaehleLaeufe(std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe, unsigned faeden,
                  std::vector<std::int64_t>& verteilung);

// The same three for trials of either kind: as many calls of Versuch(art, …)
// would give, for every number of throws from 1 to 1000 alike.
std::int64_t Versuchsstapel(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe);
std::int64_t VersuchsstapelInAbschnitten(Versuchsart art, std::int64_t anzahl, Zufallsquelle& quelle, int wuerfe,
                                         unsigned faeden);
void zaehleLaeufe(Versuchsart art, std::int64_t laeufe, std::int64_t versucheJeLauf, Zufallsquelle& quelle, int wuerfe,
                  unsigned faeden, std::vector<std::int64_t>& verteilung);

// Threads pay for a count only where each has a millisecond's work or more
// (with AVX-512; two with AVX2): starting and joining them costs a good part
// of one on a busy machine, and a count of a few milliseconds runs on the
// calling thread.
inline constexpr double lohnendeZiehungenJeFaden = 1 << 25;

// The threads that pay for `anzahl` trials of that kind and `wuerfe`
// throws, at most `faeden`: one for each `ziehungenJeFaden` draws they make,
// and at least one, the calling thread.
unsigned LohnendeFaeden(Versuchsart art, std::int64_t anzahl, int wuerfe, unsigned faeden,
                        double ziehungenJeFaden = lohnendeZiehungenJeFaden);

}  // namespace wuerfel
