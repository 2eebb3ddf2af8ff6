# SPDX-License-Identifier: MIT
# The harness of everything that drives the real program in an X server: the
# tests here and the scripts that show or measure the window (sourced, inside
# tests/unter_x11.sh). Places and sizes come from the window's form,
# ui/Unit1.ui; every wait is for a condition, with a deadline that only ends a
# hung run.
formular="$(dirname "${BASH_SOURCE[0]}")/../ui/Unit1.ui"
frist=60  # seconds

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# Runs BEFEHL … until it succeeds; after the deadline, fails with MELDUNG and
# what BEFEHL printed the last time.
#   warte_bis MELDUNG BEFEHL [ARGUMENT ...]
warte_bis() {
    local meldung=$1 ende=$((SECONDS + frist)) befund
    shift
    until befund=$("$@"); do
        [ $SECONDS -lt $ende ] || fehler "$meldung (nach $frist s)${befund:+$'\n'$befund}"
        sleep 0.05
    done
}

# A value from the form: an XPath 1.0 expression over ui/Unit1.ui.
aus_dem_formular() { xmllint --xpath "$1" "$formular"; }

# "X Y BREITE HOEHE" of a rectangle property of the window's form.
formularrechteck() {
    local r="/ui/widget/property[@name='$1']/rect"
    aus_dem_formular "concat($r/x, ' ', $r/y, ' ', $r/width, ' ', $r/height)"
}

# "X Y BREITE HOEHE" of the control named NAME (Button1) or labelled so
# (Start), in the window's own coordinates: its place plus the places of the
# widgets it lies in.
steuerelement() {
    local w="//widget[@name='$1' or property[@name='text']/string='$1']"
    local r="$w/property[@name='geometry']/rect"
    local summe="$w/ancestor-or-self::widget[parent::widget]/property[@name='geometry']/rect"
    aus_dem_formular "concat(sum($summe/x), ' ', sum($summe/y), ' ', $r/width, ' ', $r/height)"
}

# Clicks the middle of a control of the window $fenster.
klicke() {
    local x y b h
    read -r x y b h <<<"$(steuerelement "$1")"
    xdotool mousemove --window "$fenster" $((x + b / 2)) $((y + h / 2)) click 1
}

# Whether a control shows text: dark pixels inside its edges, right of where
# an edit box's cursor blinks.
zeigt_text() {
    local x y b h
    read -r x y b h <<<"$(steuerelement "$1")"
    [ "$(import -window "$fenster" -crop "$((b - 8))x$((h - 6))+$((x + 5))+$((y + 3))" \
        -format '%[fx:minima.intensity < 0.3]' info: 2>/dev/null)" = 1 ]
}

# Finds the visible window with this exact title, waiting for it, or fails.
fenster_namens() {
    local gefunden
    gefunden=$(timeout $frist xdotool search --sync --onlyvisible --name "^$1\$") || fehler "kein Fenster namens $1"
    echo "${gefunden%%$'\n'*}"
}

kein_fenster_namens() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Where a program whose window does not come stands: alive or not, its
# state, and where its threads wait (with gdb); and whether the window
# manager, which maps the window, still lives.
zustand_von() {
    ps -o pid=,stat=,etime=,wchan=,args= -p "$1" 2>/dev/null || echo "das Programm ($1) lebt nicht mehr"
    if [ -n "${FENSTERMANAGER:-}" ] && ! kill -0 "$FENSTERMANAGER" 2>/dev/null; then
        echo "openbox ($FENSTERMANAGER) lebt nicht mehr"
    fi
    if command -v gdb >/dev/null; then
        timeout 30 gdb -batch -p "$1" -ex 'thread apply all bt' 2>/dev/null | grep '^#\|^Thread'
    fi
}

# Starts the program in the background and waits for its window: sets pid
# and fenster, and ends the program when the caller ends.
#   starte PROGRAMM [ARGUMENT ...]
starte() {
    "$@" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    fenster=$(fenster_namens Quirindal) ||
        fehler "das Programm zeigte sein Fenster nicht ($(xdotool search --name '^Quirindal$' 2>/dev/null | wc -l) ungezeigt):"$'\n'"$(zustand_von $pid)"
}

# Starts the program, clicks "Start" and then "Schneller" N times: 0 runs at
# 512 ms a tick, 9 at the top speed.
#   starte_mit_tempo N PROGRAMM [ARGUMENT ...]
starte_mit_tempo() {
    local schneller=$1 i
    shift
    starte "$@"
    klicke Start
    for ((i = 0; i < schneller; i++)); do klicke Schneller; done
}

# Confirms the box titled "Wuerfel" with Enter and waits until it has gone:
# a box that hangs before it is drawn never takes the key, and stays.
kasten_bestaetigen() {
    local box
    box=$(fenster_namens Wuerfel) || fehler "$1: kein Kasten mit dem Titel Wuerfel"
    xdotool windowfocus --sync "$box" key Return
    warte_bis "$1: der Kasten ging auf Enter nicht zu (das Programm hängt)" kein_fenster_namens Wuerfel
}

# Ends the program as its user does: "Schließen", then Enter on the theory
# box; expects status 0, and no longer ends the program when the caller ends.
beende_ueber_die_theorie() {
    klicke Schließen
    kasten_bestaetigen "Theoriekasten"
    endet_mit_null $pid "nach dem Theoriekasten"
    trap - EXIT
}

# Waits for the program to end and expects status 0.
endet_mit_null() {
    local status=0
    timeout $frist tail --pid="$1" -f /dev/null || fehler "$2: das Programm endete nicht"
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

# Gives the session bus's accessibility bus a runtime folder of this test's
# own: without one its socket lies in the user's cache, one path for every
# session on the machine, and sessions testing at once take it from each
# other. Before anything asks for that bus; the folder goes with the test.
#   eigener_barrierefreiheitsbus
eigener_barrierefreiheitsbus() {
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    dbus-update-activation-environment XDG_RUNTIME_DIR
}
