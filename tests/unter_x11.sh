#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a fresh virtual X server (Xvfb) of 1024 × 768 pixels or
# the size --bildschirm gives, with the openbox window manager framing its
# windows unless --ohne-wm is given.
#   tests/unter_x11.sh [--ohne-wm] [--bildschirm BREITExHOEHE] BEFEHL [ARGUMENT ...]
# Xvfb picks a free display itself (-displayfd), so that several of these may
# start at once. BILDSCHIRM=BREITExHOEHE sets the screen's size (1024x768).
set -euo pipefail
source "$(dirname "$0")/x11_hilfen.sh"
mit_wm=1
bildschirm=${BILDSCHIRM:-1024x768}
while true; do
    case "${1:-}" in
    --ohne-wm) mit_wm=0 ;;
    --bildschirm) bildschirm=$2 && shift ;;
    *) break ;;
    esac
    shift
done
anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${bildschirm}x24" -nolisten tcp 3>"$anzeige" 2>/dev/null &
xserver=$!
trap 'kill $xserver 2>/dev/null || true; rm -f "$anzeige"' EXIT
# Xvfb writes its display's number once it takes clients.
bereit_oder_beendet() { [ -s "$anzeige" ] || ! kill -0 $xserver 2>/dev/null; }
warte_bis "unter_x11: Xvfb nahm keine Verbindungen an" bereit_oder_beendet
[ -s "$anzeige" ] || fehler "unter_x11: Xvfb startete nicht"
export DISPLAY=":$(head -1 "$anzeige")"
if [ $mit_wm -eq 1 ]; then
    wm_meldungen=$(mktemp)
    starte_openbox() {
        openbox >/dev/null 2>>"$wm_meldungen" &
        wm=$!
    }
    starte_openbox
    trap 'kill $wm $xserver 2>/dev/null || true; rm -f "$anzeige" "$wm_meldungen"' EXIT
    # An openbox that ended before it took the screen is started again; what
    # it said stands in the message should it never take it.
    ende=$((SECONDS + frist))
    until grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)"; do
        kill -0 $wm 2>/dev/null || starte_openbox
        [ $SECONDS -lt $ende ] ||
            fehler "unter_x11: openbox übernahm den Bildschirm nicht (nach $frist s)"$'\n'"$(cat "$wm_meldungen")"
        sleep 0.05
    done
    export FENSTERMANAGER=$wm  # for a driver's message where a window does not come
fi
export QT_QPA_PLATFORM=xcb
"$@"
