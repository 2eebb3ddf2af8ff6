# SPDX-License-Identifier: MIT
# Helpers of the tests that drive the real program in an X server; sourced.
source "$(dirname "${BASH_SOURCE[0]}")/../script/knoepfe.sh"

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# Finds the visible window with this exact title, or fails.
fenster_namens() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1 || fehler "kein Fenster namens $1"
}

# Confirms the box titled "Wuerfel" with Enter and waits until it has gone:
# a box that hangs before it is drawn never takes the key, and stays.
kasten_bestaetigen() {
    local box
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Wuerfel$' | head -1) \
        || fehler "$1: kein Kasten mit dem Titel Wuerfel"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Wuerfel$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fehler "$1: der Kasten ging auf Enter nicht zu (das Programm hängt)"
}

# Waits for the program to end and expects status 0.
endet_mit_null() {
    local status=0
    timeout 10 tail --pid="$1" -f /dev/null || fehler "$2: das Programm endete nicht"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fehler "$2: Exit-Status $status"
}

# Waits until a server started in the background is ready, as the test after
# its pid and name tells; fails if the server ends or does not become ready.
warte_auf_server() {
    local server=$1 name=$2
    shift 2
    for _ in $(seq 200); do
        "$@" && return 0
        kill -0 "$server" 2>/dev/null || fehler "$name startete nicht"
        sleep 0.05
    done
    fehler "$name wurde nicht bereit"
}
