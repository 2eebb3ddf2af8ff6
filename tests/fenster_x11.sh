#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program in a real X server (run through tests/unter_x11.sh),
# finds its window and checks where it stands, clicks "Start" and then
# "Schließen" once it counts, confirms the theory box with Enter and expects
# the program to end with status 0. Qt's own command-line options are
# refused with status 2.
set -euo pipefail
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"

# Qt's own options are refused before any window: nothing from the command
# line changes the window.
status=0
"$programm" -qwindowtitle Fremd -qwindowgeometry 100x100+0+0 -reverse 2>/dev/null || status=$?
[ $status -eq 2 ] || fehler "Optionen von Qt: Status $status statt 2"
starte "$programm"

# With a window manager, the frame stands at the form's outer rectangle once
# the manager has told its extents; without one, the client area stands at
# its corner, as large as the form says.
read -r x y breite hoehe <<<"$(formularrechteck aussenmass)"
if grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)"; then
    rahmen=$(xwininfo -id "$fenster" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    gemessen=$rahmen
else
    read -r _ _ breite hoehe <<<"$(formularrechteck geometry)"
    gemessen=$fenster
fi
erwartet=("Absolute upper-left X:  $x" "Absolute upper-left Y:  $y" "Width: $breite" "Height: $hoehe")
steht_richtig() {
    local info zeile
    info=$(xwininfo -id "$gemessen")
    for zeile in "${erwartet[@]}"; do
        grep -qF "$zeile" <<<"$info" || { echo "$info"; return 1; }
    done
}
warte_bis "Fenster nicht an seinem Platz: ${erwartet[*]} erwartet" steht_richtig
klasse=$(xprop -id "$fenster" WM_CLASS)
grep -q '"Wuerfel"' <<<"$klasse" || fehler "WM_CLASS: $klasse"
titel=$(xprop -id "$fenster" _NET_WM_NAME)
grep -q '= "Quirindal"$' <<<"$titel" || fehler "Titel: $titel"

klicke Start
warte_bis "nach Start zählt das Fenster nicht" zeigt_text EAnzahl
beende_ueber_die_theorie
echo "ok: Fenster, Start, Schließen, Theorie, Exit-Status 0"
