#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The error box at the lowest descriptor limits, in a real X server (run
# through tests/unter_x11.sh): with the limit lowered from outside to 8 and
# on down to 3 (stdin, stdout and stderr only), "Start" and then each
# "Schneller" (a new period each time) find no timer, and each box must be
# drawn and close on Enter; with the limit raised again the program ends as
# usual through "Schließen".
set -euo pipefail
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"

starte "$programm"
trap 'kill -9 $pid 2>/dev/null || true' EXIT  # a hung program ignores SIGTERM
normal=$(prlimit --pid $pid --nofile --noheadings --output SOFT)

knopf=Start
for grenze in 8 7 6 5 4 3; do
    prlimit --pid $pid --nofile=$grenze:
    klicke $knopf
    knopf=Schneller
    kasten_bestaetigen "Fehlerkasten bei höchstens $grenze Deskriptoren"
done

prlimit --pid $pid --nofile="$normal":
beende_ueber_die_theorie
echo "ok: Fehlerkasten bei 8 bis 3 Deskriptoren gezeichnet und bestätigt, Exit-Status 0"
