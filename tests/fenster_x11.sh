#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program in a real X server (run through tests/unter_x11.sh),
# finds its window and checks where it stands, clicks "Start" and then
# "Schließen", confirms the theory box with Enter and expects the program to
# end with status 0. Qt's own command-line options must change nothing.
set -euo pipefail
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"

"$programm" -qwindowtitle Fremd -qwindowgeometry 100x100+0+0 -reverse &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fenster=$(fenster_namens Quirindal)

# Without a window manager the client area is the window; with one, its frame
# measures 528 × 325 at 136,125.
if grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)"; then
    sleep 0.5  # the frame is sized once the window manager has told its extents
    rahmen=$(xwininfo -id "$fenster" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    info=$(xwininfo -id "$rahmen")
    erwartet=('Absolute upper-left X:  136' 'Absolute upper-left Y:  125' 'Width: 528' 'Height: 325')
else
    info=$(xwininfo -id "$fenster")
    erwartet=('Absolute upper-left X:  136' 'Absolute upper-left Y:  125' 'Width: 520' 'Height: 298')
fi
for zeile in "${erwartet[@]}"; do
    grep -qF "$zeile" <<<"$info" || fehler "Fenster nicht an seinem Platz: $zeile erwartet"$'\n'"$info"
done
klasse=$(xprop -id "$fenster" WM_CLASS)
grep -q '"Wuerfel"' <<<"$klasse" || fehler "WM_CLASS: $klasse"
titel=$(xprop -id "$fenster" _NET_WM_NAME)
grep -q '= "Quirindal"$' <<<"$titel" || fehler "Titel: $titel"

xdotool mousemove --window "$fenster" $knopf_start click 1
sleep 1
xdotool mousemove --window "$fenster" $knopf_schliessen click 1

kasten_bestaetigen "Theoriekasten"
endet_mit_null $pid "nach dem Theoriekasten"
trap - EXIT
echo "ok: Fenster, Start, Schließen, Theorie, Exit-Status 0"
