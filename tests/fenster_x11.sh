#!/usr/bin/env bash
# Starts the program in a real X server (run under xvfb-run), finds its window,
# clicks "Start" and then "Schließen", confirms the theory box with Enter and
# expects the program to end with status 0.
set -euo pipefail
programm=$1

fehler() { echo "FEHLER: $*" >&2; exit 1; }

"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fenster=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quirindal$' | head -1) \
    || fehler "kein Fenster namens Quirindal"

info=$(xwininfo -id "$fenster")
for erwartet in 'Absolute upper-left X:  136' 'Absolute upper-left Y:  125' 'Width: 520' 'Height: 298'; do
    grep -qF "$erwartet" <<<"$info" || fehler "Fenster nicht an seinem Platz: $erwartet erwartet"$'\n'"$info"
done
xprop -id "$fenster" WM_CLASS | grep -q '"Wuerfel"' || fehler "WM_CLASS: $(xprop -id "$fenster" WM_CLASS)"
xprop -id "$fenster" _NET_WM_NAME | grep -q '= "Quirindal"$' || fehler "Titel: $(xprop -id "$fenster" _NET_WM_NAME)"

# Panel1 lies at 32,240; "Start" at 16,8 and "Schließen" at 368,8 inside it.
xdotool mousemove --window "$fenster" 80 260 click 1
sleep 1
xdotool mousemove --window "$fenster" 437 260 click 1

box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Wuerfel$' | head -1) \
    || fehler "kein Theoriekasten mit dem Titel Wuerfel"
kill -0 $pid 2>/dev/null || fehler "das Programm endete vor dem Bestätigen"
xdotool windowfocus --sync "$box" key Return

status=0
timeout 10 tail --pid=$pid -f /dev/null || fehler "das Programm endete nicht nach dem Theoriekasten"
wait $pid || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fehler "Exit-Status $status"
echo "ok: Fenster, Start, Schließen, Theorie, Exit-Status 0"
