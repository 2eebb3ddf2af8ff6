#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The error box when no timer can be had, in a real X server (run through
# tests/unter_x11.sh): the program's descriptor limit is lowered from outside
# while it runs, so "Start" cannot get a timer. The box must appear and take
# Enter twice over, and once the limit is raised again the program must run
# and end as usual through "Schließen" and the theory box.
set -euo pipefail
programm=$1
source "$(dirname "$0")/../script/knoepfe.sh"

fehler() { echo "FEHLER: $*" >&2; exit 1; }

"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fenster=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quirindal$' | head -1) \
    || fehler "kein Fenster namens Quirindal"
sleep 0.5

# Every descriptor below the lowest free one is in use; that becomes the limit.
frei=0
while [ -e /proc/$pid/fd/$frei ]; do frei=$((frei + 1)); done
normal=$(prlimit --pid $pid --nofile --noheadings --output SOFT)
prlimit --pid $pid --nofile=$frei:

kasten_bestaetigen() {
    local box
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Wuerfel$' | head -1) \
        || fehler "$1: kein Kasten mit dem Titel Wuerfel"
    # A box that hangs before it is drawn never takes the key, and stays.
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Wuerfel$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fehler "$1: der Kasten ging auf Enter nicht zu (das Programm hängt)"
}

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

status=0
timeout 10 tail --pid=$pid -f /dev/null || fehler "das Programm endete nicht nach dem Theoriekasten"
wait $pid || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fehler "Exit-Status $status"
echo "ok: Fehlerkasten zweimal bestätigt, danach Lauf, Theorie und Exit-Status 0"
