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

starte "$programm"
# Once the window has painted its texts, the program has opened what it opens on its own.
warte_bis "das Fenster malt seine Texte nicht" zeigt_text Simulation

# Every descriptor below the lowest free one is in use; that becomes the limit.
frei=0
while [ -e /proc/$pid/fd/$frei ]; do frei=$((frei + 1)); done
normal=$(prlimit --pid $pid --nofile --noheadings --output SOFT)
prlimit --pid $pid --nofile=$frei:

# "Start" stores 512 without a timer; "Schneller" tries again with 256.
klicke Start
kasten_bestaetigen "Fehlerkasten nach Start"
klicke Schneller
kasten_bestaetigen "Fehlerkasten nach Schneller"

prlimit --pid $pid --nofile="$normal":
klicke Schneller  # a timer can be had again
warte_bis "mit Timer zählt das Fenster nicht" zeigt_text EAnzahl
beende_ueber_die_theorie
echo "ok: Fehlerkasten zweimal bestätigt, danach Lauf, Theorie und Exit-Status 0"
