#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# When the window cannot open, the program says in one German line what is
# missing, gives Qt's diagnosis on a second, and ends with status 1: DISPLAY
# unset, naming no server, or malformed; a platform Qt has no module for;
# Wayland chosen where Qt's Wayland module may be missing. Every case for
# each window program named.
#   tests/ohne_bildschirm.sh PROGRAMM ...
set -uo pipefail
fehler=0
# A program that hangs instead is ended after a minute (status 124).
# A runtime directory of its own, so that neither Qt nor Wayland's library
# warns of a missing one.
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# environment | what the German line begins with (an extended regular expression)
faelle=$(cat <<'FAELLE'
|kein nutzbarer X-Bildschirm \(DISPLAY ist nicht gesetzt\)
DISPLAY=:987|kein nutzbarer X-Bildschirm \(DISPLAY=:987\)
DISPLAY=nonsense|kein nutzbarer X-Bildschirm \(DISPLAY=nonsense\)
DISPLAY=:987 QT_QPA_PLATFORM=nonesuch|Qt hat kein Modul für die Plattform „nonesuch“$
DISPLAY=:987 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nirgends|das Wayland-Modul von Qt fehlt \(Paket qt6-wayland\)$|kein nutzbarer Wayland-Bildschirm \(WAYLAND_DISPLAY=nirgends\)$
FAELLE
)
for programm in "$@"; do
    name=$(basename "$programm")
    while IFS='|' read -r umgebung erwartet; do
        ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $umgebung timeout 60 "$programm" 2>&1 >/dev/null)
        status=$?
        zeilen=$(printf '%s\n' "$ausgabe" | wc -l)
        erste=$(head -1 <<<"$ausgabe")
        zweite=$(sed -n 2p <<<"$ausgabe")
        if [ $status -ne 1 ] || [ "$zeilen" -ne 2 ] || ! [[ "$erste" =~ ^$name:\ ($erwartet) ]] || [[ "$zweite" != "Qt: "?* ]]; then
            echo "FEHLER: $name bei „$umgebung“: Status $status, $zeilen Zeilen:"$'\n'"$ausgabe" >&2
            fehler=1
        fi
    done <<<"$faelle"
done
[ $fehler -eq 0 ] && echo "ok: eine deutsche Zeile, der Befund von Qt und Status 1 ohne Bildschirm"
exit $fehler
