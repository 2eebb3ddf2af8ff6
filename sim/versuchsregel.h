// SPDX-License-Identifier: MIT

#pragma once

namespace wuerfel {

// The throws of the window's trial: at most 24 for a double six. Every other
// number of throws is the caller's choice.
inline constexpr int wuerfeProVersuch = 24;
inline constexpr int wuerfeEinesWuerfels = 4;  // the old bet beside the pair's: a six in four throws
// The most throws a trial may have, of either kind.
inline constexpr int hoechsteWuerfezahl = 1000;

// The two kinds of trial: up to K throws of a pair until a double six, or up
// to K throws of one die until a six.
enum class Versuchsart { Wuerfelpaar, EinWuerfel };

// The throws a trial of that kind has unless said otherwise.
constexpr int Standardwuerfe(Versuchsart art)
{
    return art == Versuchsart::EinWuerfel ? wuerfeEinesWuerfels : wuerfeProVersuch;
}

}  // namespace wuerfel
