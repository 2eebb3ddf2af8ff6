#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Both windows started under low limits (run through tests/unter_x11.sh):
# too few descriptors, threads or address space end the program before Qt
# starts, with one German line naming the limit and status 1, where Qt
# aborted, waited for ever or crashed; with enough the window opens, and its
# X11 class is the one its menu entry names (StartupWMClass), and SIGTERM
# ends it with 0, also where its settings cannot be saved (a file size limit).
#   tests/grenzen_beim_start_x11.sh WUERFEL WUERFELLABOR PROGRAMM PROGRAMM
# (the commands, then the programs they exec, starter/)
# With WUERFEL_SANITIZE=1 (a build with the sanitizers, which reserve far
# more address space than any limit here) the address space stays unlimited,
# and the leak check, which needs a thread of its own at the end, is off.
set -euo pipefail
source "$(dirname "$0")/x11_hilfen.sh"
daten="$(dirname "$0")/../data"
# A user of its own, as the limit on processes counts all of a user's and
# binds no root; its copies of the programs, which every user may run. The
# user is one no process runs as, so that two checkouts testing at once on
# one machine do not count each other's threads.
nutzer=
for kandidat in $(shuf -i 60000-65000 -n 50); do
    if ! ps -u "$kandidat" >/dev/null 2>&1 && ! getent passwd "$kandidat" >/dev/null; then
        nutzer=$kandidat
        break
    fi
done
[ -n "$nutzer" ] || { echo "FEHLER: kein freier Nutzer für den Test" >&2; exit 1; }
ordner=$(mktemp -d)
pid=
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$ordner"' EXIT
# The commands and beside them their programs, where they look for them.
mkdir "$ordner/bin"
programme="$ordner/bin/$(realpath --relative-to="$(dirname "$1")" "$(dirname "$3")")"
mkdir -p "$programme"
cp "$1" "$2" "$ordner/bin/"
cp "$3" "$4" "$programme/"
chmod -R a+rX "$ordner"
export HOME="$ordner/heim" XDG_RUNTIME_DIR="$ordner/laufzeit"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
als_nutzer=()
if [ "$(id -u)" -eq 0 ]; then
    chown $nutzer:$nutzer "$HOME" "$XDG_RUNTIME_DIR"
    als_nutzer=(setpriv --reuid=$nutzer --regid=$nutzer --clear-groups)
fi

# Runs BEFEHL with stdin, stdout and stderr alone, as from a shell: a
# descriptor the test inherited (from ctest) would count against the limit.
nur_die_drei() {
    local deskriptor
    for deskriptor in $(ls /proc/$BASHPID/fd); do
        [ "$deskriptor" -le 2 ] || eval "exec $deskriptor>&-"
    done
    exec "$@"
}

# Whether the program has ended or shows its window (class KLASSE).
beendet_oder_sichtbar() { ! kill -0 $pid 2>/dev/null || xdotool search --onlyvisible --classname "^$1\$" >/dev/null; }

# program | prlimit's options | "Fenster", or the end of its one line (an extended regular expression)
while IFS='|' read -r name grenze erwartet; do
    if [ "${WUERFEL_SANITIZE:-0}" = 1 ]; then
        export ASAN_OPTIONS=detect_leaks=0
        [[ "$erwartet" != *Adressraum* ]] || continue
        grenze=${grenze/--as=*/}
    fi
    programm="$ordner/bin/$name"
    meldungen="$ordner/meldungen"
    (nur_die_drei "${als_nutzer[@]}" prlimit $grenze -- "$programm") 2>"$meldungen" &
    pid=$!
    fall="$name unter prlimit $grenze"
    warte_bis "$fall: weder ein Fenster noch ein Ende (das Programm hängt)" beendet_oder_sichtbar "$name"
    if [ "$erwartet" = Fenster ]; then
        kill -0 $pid 2>/dev/null || fehler "$fall: kein Fenster:"$'\n'"$(cat "$meldungen")"
        klasse=$(sed -n 's/^StartupWMClass=//p' "$daten/org.wuerfel.${name,,}.desktop")
        fenster=$(xdotool search --onlyvisible --classname "^$name\$" | head -1)
        [ "$(xprop -id "$fenster" WM_CLASS)" = "WM_CLASS(STRING) = \"$name\", \"$klasse\"" ] \
            || fehler "$fall: $(xprop -id "$fenster" WM_CLASS), der Menüeintrag nennt $klasse"
        # It ends with 0 on SIGTERM, its settings saved or the failure said,
        # and leaves no lock file (a file size limit makes the save fail).
        kill $pid
        status=0
        wait $pid || status=$?
        [ $status -eq 0 ] || fehler "$fall: Status $status nach SIGTERM:"$'\n'"$(cat "$meldungen")"
        [ -z "$(find "$HOME" -name '*.lock')" ] || fehler "$fall: eine Sperrdatei blieb: $(find "$HOME" -name '*.lock')"
    else
        status=0
        wait $pid || status=$?
        [ $status -eq 1 ] && [[ "$(cat "$meldungen")" =~ ^$name:\ das\ Fenster\ braucht\ $erwartet$ ]] \
            || fehler "$fall: Status $status, Meldungen:"$'\n'"$(cat "$meldungen")"
    fi
done <<'FAELLE'
Wuerfel|--nofile=8|12 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
Wuerfel|--nofile=7|12 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
Wuerfel|--nofile=6|12 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
Wuerfel|--nofile=5|12 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
Wuerfel|--nofile=4|12 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
Wuerfel|--nproc=1|[0-9]+ weitere Threads, das System startet 0 \(ulimit -u\)
Wuerfel|--nproc=2|[0-9]+ weitere Threads, das System startet 1 \(ulimit -u\)
Wuerfel|--nproc=3|Fenster
Wuerfel|--as=409600000|512 MiB Adressraum, erlaubt sind 390 MiB \(ulimit -v\)
Wuerfel|--nproc=64 --nofile=64 --as=536870912|Fenster
Wuerfel|--fsize=100|Fenster
wuerfellabor|--nofile=8|20 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
wuerfellabor|--nofile=7|20 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
wuerfellabor|--nofile=6|20 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
wuerfellabor|--nofile=5|20 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
wuerfellabor|--nofile=4|20 freie Dateideskriptoren und hat [0-9] \(ulimit -n\)
wuerfellabor|--nproc=1|[0-9]+ weitere Threads, das System startet 0 \(ulimit -u\)
wuerfellabor|--nproc=2|[0-9]+ weitere Threads, das System startet 1 \(ulimit -u\)
wuerfellabor|--nproc=3|[0-9]+ weitere Threads, das System startet 2 \(ulimit -u\)
wuerfellabor|--nproc=4|[0-9]+ weitere Threads, das System startet 3 \(ulimit -u\)
wuerfellabor|--as=409600000|1024 MiB Adressraum, erlaubt sind 390 MiB \(ulimit -v\)
wuerfellabor|--nproc=64 --nofile=64 --as=1073741824|Fenster
wuerfellabor|--fsize=100|Fenster
FAELLE
pid=
echo "ok: unter niedrigen Grenzen eine deutsche Zeile und Status 1, mit genug das Fenster mit der Klasse seines Menüeintrags"
