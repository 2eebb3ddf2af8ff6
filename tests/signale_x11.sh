#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP close each running window as its frame's close
# box does: no theory box, exit status 0 (run through tests/unter_x11.sh);
# and so at every stage of the start, where the program sends the signal to
# itself (WUERFEL_SIGNAL_BEIM_START): the program would run on without it.
# The first stage is in the window's command, before the exec of its program
# (starter/): the signal waits through the exec and the dynamic loader's
# work. That the command holds them back from its very first instruction is
# what its file says: no loader, and on x86-64 the entry is the code that
# holds them back.
#   tests/signale_x11.sh BEFEHL ...
set -euo pipefail
set -m  # background jobs keep SIGINT, as a program started from a terminal has it
source "$(dirname "$0")/x11_hilfen.sh"

# Starts the program with a run going: sets pid.
starte_laufend() {
    case $(basename "$1") in
    Wuerfel)
        starte_mit_tempo 0 "$1"
        warte_bis "$1: das Fenster zählt nicht" zeigt_text EAnzahl
        ;;
    wuerfellabor)
        "$1" &
        pid=$!
        trap 'kill $pid 2>/dev/null || true' EXIT
        fenster=$(timeout $frist xdotool search --sync --onlyvisible --classname '^wuerfellabor$') \
            || fehler "$1: kein Fenster"
        xdotool windowfocus --sync "$fenster" key alt+s  # Start
        ;;
    esac
}

for programm in "$@"; do
    kopf=$(readelf -lh "$programm")
    ! grep -q 'INTERP' <<<"$kopf" || fehler "$(basename "$programm") braucht den dynamischen Lader"
    if [ "$(uname -m)" = x86_64 ]; then
        eintritt=$(printf '%x' "$(sed -n 's/^ *Entry point address: *//p' <<<"$kopf")")
        anfang=$(nm "$programm" | sed -n 's/^0*\([0-9a-f]*\) T wuerfelHalteEndsignaleZurueck$/\1/p')
        [ -n "$anfang" ] && [ "$eintritt" = "$anfang" ] \
            || fehler "$(basename "$programm") beginnt bei $eintritt, nicht bei wuerfelHalteEndsignaleZurueck (${anfang:-fehlt})"
    fi
done
for programm in "$@"; do
    for signal in TERM INT HUP; do
        starte_laufend "$programm"
        kill -s "$signal" $pid
        endet_mit_null $pid "$(basename "$programm"): SIG$signal"
    done
done
trap - EXIT
# The lab keeps its settings where the test says, not in the user's home.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
# Each stage with one of the three, in turn: they take one path, as above.
signale=(TERM INT HUP)
for programm in "$@"; do
    n=0
    for stufe in starter anfang vor-qt mit-qt fenster gezeigt; do
        signal=${signale[n++ % 3]}
        WUERFEL_SIGNAL_BEIM_START=$stufe:$(kill -l "$signal") "$programm" &
        endet_mit_null $! "$(basename "$programm"): SIG$signal beim Start ($stufe)"
    done
done
echo "ok: SIGTERM, SIGINT und SIGHUP schließen jedes Fenster mit Status 0, auch während des Starts"
