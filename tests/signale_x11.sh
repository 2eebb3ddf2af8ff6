#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP close the running window as its frame's close
# box does: no theory box, exit status 0 (run through tests/unter_x11.sh).
set -euo pipefail
set -m  # background jobs keep SIGINT, as a program started from a terminal has it
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"

for signal in TERM INT HUP; do
    starte_mit_tempo 0 "$programm"
    warte_bis "SIG$signal: das Fenster zählt nicht" zeigt_text EAnzahl
    kill -s "$signal" $pid
    endet_mit_null $pid "SIG$signal"
done
trap - EXIT
echo "ok: SIGTERM, SIGINT und SIGHUP schließen das Fenster mit Status 0"
