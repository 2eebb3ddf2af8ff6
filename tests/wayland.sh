#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window under a Wayland compositor (a headless weston) through Qt's
# Wayland plugin, run inside dbus-run-session: it starts, counts, and ends
# with status 0 through "Schließen" and the theory box, and through SIGTERM.
# Without a pointer to move there, the buttons are pressed as a screen reader
# presses them.
#   tests/wayland.sh WUERFEL
set -euo pipefail
programm=$1
hier=$(dirname "$0")
source "$hier/x11_hilfen.sh"
eigener_barrierefreiheitsbus  # the compositor's socket there too
weston --backend=headless-backend.so --socket=wuerfel --idle-time=0 >/dev/null 2>&1 &
compositor=$!
pid=
trap 'kill $pid $compositor 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
warte_auf_server $compositor weston test -S "$XDG_RUNTIME_DIR/wuerfel"
unset DISPLAY
export WAYLAND_DISPLAY=wuerfel QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

for ende in Schließen SIGTERM; do
    "$programm" &
    pid=$!
    "$hier/barrierefreiheit.py" druecke Start
    "$hier/barrierefreiheit.py" zaehlt
    if [ $ende = SIGTERM ]; then
        kill -TERM $pid
    else
        "$hier/barrierefreiheit.py" druecke Schließen
        "$hier/barrierefreiheit.py" druecke OK
    fi
    endet_mit_null $pid "Wayland, $ende"
done
echo "ok: unter Wayland gestartet, gezählt, mit Schließen und SIGTERM Status 0"
