#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server goes away under the running window: the program ends with
# status 1 and one German line. It starts its own Xvfb, so as to end it.
#   tests/bildschirm_weg_x11.sh WUERFEL
set -euo pipefail
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"
anzeige=$(mktemp)
meldungen=$(mktemp)
export XDG_RUNTIME_DIR=$(mktemp -d)  # so that Qt warns of nothing else
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$anzeige" 2>/dev/null &
xserver=$!
pid=
trap 'kill $xserver $pid 2>/dev/null || true; rm -rf "$anzeige" "$meldungen" "$XDG_RUNTIME_DIR"' EXIT
warte_auf_server $xserver Xvfb test -s "$anzeige"
export DISPLAY=":$(head -1 "$anzeige")" QT_QPA_PLATFORM=xcb

"$programm" 2>"$meldungen" &
pid=$!
fenster=$(fenster_namens Quirindal)
klicke Start
kill $xserver
status=0
timeout $frist tail --pid=$pid -f /dev/null || fehler "das Programm endete nicht ohne X-Server"
wait $pid || status=$?
erwartet="Wuerfel: die Verbindung zum X-Bildschirm (DISPLAY=$DISPLAY) ist abgebrochen"
[ $status -eq 1 ] && [ "$(cat "$meldungen")" = "$erwartet" ] \
    || fehler "Status $status, Meldungen:"$'\n'"$(cat "$meldungen")"
echo "ok: ohne X-Server eine deutsche Zeile und Status 1"
