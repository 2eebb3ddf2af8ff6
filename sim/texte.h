// SPDX-License-Identifier: MIT

#pragma once

#include "zahlen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wuerfel {

// The percent text shown while there are hits ("16,6667%"); none without.
std::optional<std::string> Prozenttext(std::int64_t treffer, std::int64_t anzahl, std::string_view dezimaltrenner);

// The nominal rate for a batch size and its period: "Maximum" at the top
// speed, else "maximal:" and batch × 1024 ÷ period in 32-bit arithmetic,
// truncated. `periode` must not be 0.
std::string Ratentext(std::uint32_t stapel, std::uint32_t periode);

// The separator to use for a locale's decimal point: the candidate when it is
// exactly one (UTF-8) character, else ".".
std::string Dezimaltrenner(std::string_view kandidat);

// The separator of the user's numeric locale as the C library has it
// (LC_ALL, LC_NUMERIC, LANG), read afresh at each call; "." where the named
// locale is not installed. The program's numeric locale is the same after
// the call as before, but changes for its duration: call it where no other
// thread uses the C library's locale. The window and wuerfel-sim both take
// the separator from here, so that they agree.
std::string DezimaltrennerDerUmgebung();

}  // namespace wuerfel
