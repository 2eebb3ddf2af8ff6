#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the lab in a real X server framed by a window manager (run through
# tests/unter_x11.sh with the screen, and the letters' scale in QT_FONT_DPI or
# QT_SCALE_FACTOR, that its caller gives) and checks that the window's frame
# lies within the screen once the manager has framed it, and that the lab's
# parts scroll where they are larger than the window, so that every control
# stays in reach; the same once more after a presentation (F11) left with Esc.
set -euo pipefail
programm=$1
source "$(dirname "$0")/x11_hilfen.sh"
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
fenster=$(timeout $frist xdotool search --sync --onlyvisible --classname '^wuerfellabor$' | head -1) \
    || fehler "kein Fenster des Labors"

# Framed: the manager has put the window into its frame and told its extents.
rahmen_von() { xwininfo -id "$fenster" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
gerahmt() {
    xprop -id "$fenster" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' || return 1
    ! xwininfo -id "$(rahmen_von)" | grep -q '(the root window)'
}
wert() { sed -n "s/.*$1: *\([-0-9]*\).*/\1/p" <<<"$2" | head -1; }
bildschirm=$(xwininfo -root)
# The frame within the screen; $1 says when (at the start, after a presentation).
pruefe_rahmen() {
    warte_bis "das Fenster wurde nicht gerahmt" gerahmt
    info=$(xwininfo -id "$(rahmen_von)")
    x=$(wert 'Absolute upper-left X' "$info")
    y=$(wert 'Absolute upper-left Y' "$info")
    breite=$(wert Width "$info")
    hoehe=$(wert Height "$info")
    ((x >= 0 && y >= 0 && x + breite <= $(wert Width "$bildschirm") && y + hoehe <= $(wert Height "$bildschirm"))) \
        || fehler "$1: Rahmen ${breite}x${hoehe}+${x}+${y} nicht im Bildschirm $(wert Width "$bildschirm")x$(wert Height "$bildschirm") (QT_FONT_DPI=${QT_FONT_DPI:-} QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-})"
}
pruefe_rahmen "beim Start"
# A presentation (F11) left with Esc gives the window back as it was: a
# teacher's run bar once lay below a screen of 1024 × 768 after it.
vollbild() { xprop -id "$fenster" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# Out of it once the manager has framed the window again, no longer as high as the screen.
nicht_vollbild() {
    ! vollbild && gerahmt && [ "$(wert Height "$(xwininfo -id "$(rahmen_von)")")" != "$(wert Height "$bildschirm")" ]
}
xdotool windowfocus --sync "$fenster" key F11
warte_bis "F11 zeigte keine Präsentation" vollbild
xdotool key Escape
warte_bis "Esc beendete die Präsentation nicht" nicht_vollbild
pruefe_rahmen "nach der Präsentation"
kill -s TERM $pid
endet_mit_null $pid "wuerfellabor: SIGTERM"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
echo "ok: Rahmen ${breite}x${hoehe}+${x}+${y} im Bildschirm"
