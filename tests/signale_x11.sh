#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP close the window as its frame's close box does:
# no theory box, exit status 0 (run through tests/unter_x11.sh).
set -euo pipefail
set -m  # background jobs keep SIGINT, as a program started from a terminal has it
programm=$1
source "$(dirname "$0")/../script/knoepfe.sh"

fehler() { echo "FEHLER: $*" >&2; exit 1; }

for signal in TERM INT HUP; do
    "$programm" &
    pid=$!
    fenster=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quirindal$' | head -1) \
        || fehler "SIG$signal: kein Fenster"
    xdotool mousemove --window "$fenster" $knopf_start click 1
    sleep 0.3
    kill -s "$signal" $pid
    status=0
    timeout 10 tail --pid=$pid -f /dev/null || { kill -9 $pid; fehler "SIG$signal: das Programm endete nicht"; }
    wait $pid || status=$?
    [ "$status" -eq 0 ] || fehler "SIG$signal: Exit-Status $status"
done
echo "ok: SIGTERM, SIGINT und SIGHUP schließen das Fenster mit Status 0"
