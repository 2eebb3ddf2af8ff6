#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screen-reader checks on a real accessibility bus (run inside
# dbus-run-session and tests/unter_x11.sh): the names that assistive
# technology reads for the two edit boxes and the rate, the roles of the
# window and its panel, that it hears of a new rate, and that it hears of the
# boxes' changes at least once per frame in which they changed, and at most
# once per frame.
#   tests/barrierefreiheit.sh WUERFEL
set -euo pipefail
programm=$1
hier=$(dirname "$0")
source "$hier/x11_hilfen.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
eigener_barrierefreiheitsbus

starte_mit_tempo 0 "$programm"
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
warte_bis "kein Tick zeigte eine Rate" zeigt_text LGeschwindigkeit  # its own text is not its name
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
read -r x y b h <<<"$(steuerelement Schneller)"
"$hier/barrierefreiheit.py" ansage maximal:4 \
    xdotool mousemove --window "$fenster" $((x + b / 2)) $((y + h / 2)) click 1
for _ in 1 2 3 4 5 6 7 8; do klicke Schneller; done  # on to the top speed
# At the top speed the boxes change once a frame, every 16 ms (the ticks due
# in a frame run together), and each frame tells of each box once (a
# replaced text is two events, its removal and its insertion): at most
# 2 × 2 × 62.5 a second, and a few more for the frames cut at the ends of
# the measured time. Fewer frames on a busy machine only lower that count;
# the floor is checked against the texts shown, whatever the speed.
"$hier/barrierefreiheit.py" ereignisse 3 260

echo "ok: Namen für Bildschirmleser, Ansagen mindestens und höchstens einmal je Bild"
