# SPDX-License-Identifier: MIT
# The middle of each button of the window, in the window's own coordinates
# (Panel1 lies at 32,240; each button's place and size are in ui/Unit1.ui).
# Sourced by the scripts and tests that click the real window.
knopf_start="80 260"
knopf_schneller="173 260"
knopf_stop="260 260"
knopf_weiter="349 260"
knopf_schliessen="437 260"
