#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a fresh virtual X server (Xvfb), with the openbox window
# manager framing its windows unless the first argument is --ohne-wm.
#   tests/unter_x11.sh [--ohne-wm] BEFEHL [ARGUMENT ...]
set -euo pipefail
if [ -z "${WUERFEL_IN_XVFB:-}" ]; then
    export WUERFEL_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
if [ "${1:-}" = --ohne-wm ]; then
    shift
else
    openbox >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi
export QT_QPA_PLATFORM=xcb
"$@"
