#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The error box when no timer can be had, in a real X server (run through
# tests/unter_x11.sh): the program's descriptor limit is lowered from outside
# while it runs, so "Start" cannot get a timer. The box must appear and take
# Enter twice over, and once the limit is raised again the program must run
# and end as usual through "Schließen" and the theory box.
set -euo pipefail
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"

"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fenster=$(fenster_namens Quirindal)
sleep 0.5

# Every descriptor below the lowest free one is in use; that becomes the limit.
frei=0
while [ -e /proc/$pid/fd/$frei ]; do frei=$((frei + 1)); done
normal=$(prlimit --pid $pid --nofile --noheadings --output SOFT)
prlimit --pid $pid --nofile=$frei:

# "Start" stores 512 without a timer; "Schneller" tries again with 256.
xdotool mousemove --window "$fenster" $knopf_start click 1
kasten_bestaetigen "Fehlerkasten nach Start"
xdotool mousemove --window "$fenster" $knopf_schneller click 1
kasten_bestaetigen "Fehlerkasten nach Schneller"

prlimit --pid $pid --nofile="$normal":
xdotool mousemove --window "$fenster" $knopf_schneller click 1   # a timer can be had again
sleep 0.5
xdotool mousemove --window "$fenster" $knopf_schliessen click 1
kasten_bestaetigen "Theoriekasten"

endet_mit_null $pid "nach dem Theoriekasten"
trap - EXIT
echo "ok: Fehlerkasten zweimal bestätigt, danach Lauf, Theorie und Exit-Status 0"
