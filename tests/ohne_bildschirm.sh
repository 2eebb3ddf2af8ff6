#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a usable display the program says so in one German line on stderr
# and ends with status 1: DISPLAY unset, naming no server, or malformed.
set -uo pipefail
programm=$1
fehler=0
# A program that hangs instead is ended after a minute (status 124).
for anzeige in "" ":987" "nonsense"; do
    if [ -z "$anzeige" ]; then
        ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$programm" 2>&1 >/dev/null)
    else
        ausgabe=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$anzeige" timeout 60 "$programm" 2>&1 >/dev/null)
    fi
    status=$?
    zeilen=$(printf '%s\n' "$ausgabe" | wc -l)
    if [ $status -ne 1 ] || [ "$zeilen" -ne 1 ] || [[ "$ausgabe" != "Wuerfel: kein nutzbarer Bildschirm"* ]]; then
        echo "FEHLER bei DISPLAY=„$anzeige“: Status $status, $zeilen Zeilen:"$'\n'"$ausgabe" >&2
        fehler=1
    fi
done
[ $fehler -eq 0 ] && echo "ok: eine deutsche Zeile und Status 1 ohne Bildschirm"
exit $fehler
