#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader learns of the Würfellabor on a real accessibility bus
# (run inside dbus-run-session and tests/unter_x11.sh): its chart is a
# graphic with a description before any run, the speed slider's value is the
# speed in words, the series' fields are read-only while a run holds them,
# and at the top speed each figure's description is told only when it
# changed, at most once a frame, and every change is told.
#   tests/labor_barrierefreiheit.sh WUERFELLABOR
set -euo pipefail
programm=$1
hier=$(dirname "$0")
source "$hier/x11_hilfen.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME
eigener_barrierefreiheitsbus
XDG_CONFIG_HOME=$(mktemp -d)  # a lesson of its own: two series, 1.000 trials a second
"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null && wait $pid; rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
fenster=$(timeout $frist xdotool search --sync --onlyvisible --classname '^wuerfellabor$' | head -1)

# Whether what barrierefreiheit.py labor prints holds each line given; if
# not, the first line missing and what was read.
liest() {
    local gelesen erwartet
    gelesen=$("$hier/barrierefreiheit.py" labor)
    for erwartet in "$@"; do
        grep -qxF "$erwartet" <<<"$gelesen" || {
            echo "$erwartet"$'\n'"$gelesen"
            return 1
        }
    done
}
# Waits for them: what the keys set reaches the bus a moment later.
zeigt() { warte_bis "nicht gelesen" liest "$@"; }

zeigt $'image\tDiagramm: Anteil der Treffer\tNoch kein Versuch; Reihe 1, 24 Würfe: Theorie 49,14 %; Reihe 2, 25 Würfe: Theorie 50,55 %' \
    $'image\tWürfe des Versuchs\tNoch kein Wurf' \
    $'slider\tGeschwindigkeit\t1.000 Versuche je Sekunde' \
    $'spin button\tWürfe je Versuch in Reihe 1\tenabled' \
    $'text\tStartwert der Reihe 2\teditable\tenabled'
xdotool windowfocus --sync "$fenster" key alt+g End alt+s  # the top speed, then Start
# Held by the run, the fields stay enabled; Qt's spin box tells no read-only
# state (its own widget test sees it), the start field does.
zeigt $'slider\tGeschwindigkeit\tso schnell wie möglich' \
    $'spin button\tWürfe je Versuch in Reihe 1\tenabled' \
    $'text\tStartwert der Reihe 2\teditable\tread-only\tenabled'
# The lab draws a frame at most every 33 ms.
"$hier/barrierefreiheit.py" beschreibungen 3 33

echo "ok: Bilder mit Beschreibung, das Tempo in Worten, Felder im Lauf nur lesbar, jede Änderung einmal angesagt"
