// SPDX-License-Identifier: MIT

#pragma once

namespace wuerfel {

// The throws of the window's trial: at most 24 for a double six. Every other
// number of throws is the caller's choice.
inline constexpr int wuerfeProVersuch = 24;

}  // namespace wuerfel
