#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screen-reader checks on a real accessibility bus (run inside
# dbus-run-session and tests/unter_x11.sh): the names that assistive
# technology reads for the two edit boxes and the rate, the roles of the
# window and its panel, that it hears of a new rate, and that it hears of the
# boxes' changes at most once per frame.
#   tests/barrierefreiheit.sh WUERFEL
set -euo pipefail
programm=$1
hier=$(dirname "$0")
source "$hier/x11_hilfen.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fenster=$(fenster_namens Quirindal)
xdotool mousemove --window "$fenster" $knopf_start click 1
sleep 1.2  # a tick has put the rate into its label
namen=$("$hier/barrierefreiheit.py" namen)
for erwartet in $'text\tAnzahl der Versuche' $'text\tTreffer' $'label\tVersuche pro Sekunde'; do
    grep -qxF "$erwartet" <<<"$namen" || fehler "nicht genannt: $erwartet"$'\n'"$namen"
done
# The window is a frame, its panel a panel, and the rate is read as its text,
# labelled by the label above it; a new rate is announced.
rollen=$("$hier/barrierefreiheit.py" rollen)
for erwartet in $'frame\tQuirindal' $'panel\t' $'label\tmaximal:2\tVersuche pro Sekunde'; do
    grep -qxF "$erwartet" <<<"$rollen" || fehler "keine Rolle: $erwartet"$'\n'"$rollen"
done
"$hier/barrierefreiheit.py" ansage maximal:4 xdotool mousemove --window "$fenster" $knopf_schneller click 1
# At the top speed the boxes change a thousand times a second; a frame lasts
# 16 ms, and each frame tells of each box once (a replaced text is two
# events, its removal and its insertion): at most 2 × 2 × 62.5 a second, and a
# few more for the frames cut at the ends of the measured time.
for _ in 1 2 3 4 5 6 7 8 9; do xdotool mousemove --window "$fenster" $knopf_schneller click 1; done
sleep 0.5
"$hier/barrierefreiheit.py" ereignisse 3 260

echo "ok: Namen für Bildschirmleser, Ansagen höchstens einmal je Bild"
