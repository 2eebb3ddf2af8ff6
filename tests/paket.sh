#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (debian/) twice, as two packagers would: in
# folders of different names, under umask 022 and 077, the second a year and
# a day later by the wall clock (faketime; the monotonic clock, which timers
# use, left alone); both must be the same bytes. Then checks the
# package's fields, lintian's verdict on the .changes (pedantic, nothing
# left), the folders' modes, and starts the unpacked windows in a virtual X
# server far enough to see them finish their start-up notification.
# The suite runs around this test, so the builds leave theirs out (nocheck).
#   tests/paket.sh SOURCE_DIR
set -euo pipefail
quelle=$(cd "$1" && pwd)
hier=$(cd "$(dirname "$0")" && pwd)
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

export DEB_BUILD_OPTIONS=nocheck
(umask 022 && "$hier/paketbau.sh" "$quelle" "$ziel/a" >"$ziel/a.log" 2>&1) || fehler "Bau 1:"$'\n'"$(tail -30 "$ziel/a.log")"
(umask 077 && FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f +366d "$hier/paketbau.sh" "$quelle" "$ziel/ein/anderer/ordner" >"$ziel/b.log" 2>&1) \
    || fehler "Bau 2:"$'\n'"$(tail -30 "$ziel/b.log")"
pakete=$(cd "$ziel/a" && ls ./*.deb)
[ -n "$pakete" ] || fehler "kein Paket gebaut"
for deb in $pakete; do
    cmp "$ziel/a/$deb" "$ziel/ein/anderer/ordner/$deb" || fehler "$deb: zwei Bauten desselben Stands sind nicht gleich"
done
paket=$(ls "$ziel"/a/wuerfel_*.deb)

[ "$(dpkg-deb -f "$paket" Section)" = math ] || fehler "Section: $(dpkg-deb -f "$paket" Section)"
abhaengig=$(dpkg-deb -f "$paket" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for noetig in qt6-qpa-plugins fonts-liberation qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 libc6 libstdc++6; do
    grep -qxF "$noetig" <<<"$abhaengig" || fehler "Depends ohne $noetig: $(dpkg-deb -f "$paket" Depends)"
done
grep -q '^ ' <<<"$(dpkg-deb -f "$paket" Description)" || fehler "keine ausführliche Beschreibung"
[ "$(dpkg-deb -f "$paket" Recommends)" = qt6-wayland ] || fehler "Recommends: $(dpkg-deb -f "$paket" Recommends)"
# The folders as Debian wants them, whatever the umask of the build (077 above).
ordner=$(dpkg-deb -c "$paket" | awk '/^d/ && $1 != "drwxr-xr-x" || $2 != "root/root"')
[ -z "$ordner" ] || fehler "Einträge mit anderen Rechten oder Besitzern:"$'\n'"$ordner"

# Every tag lintian knows, pedantic ones too; an override must say why.
befund=$(lintian --allow-root -EviIL +pedantic "$ziel"/a/*.changes 2>&1 | grep -E '^[EWIPX]: ' || true)
[ -z "$befund" ] || fehler "lintian:"$'\n'"$befund"

dpkg-deb -x "$paket" "$ziel/wurzel"
grep -q '^10	1	10%$' <<<"$("$ziel/wurzel/usr/bin/wuerfel-sim" 10)" || fehler "das ausgepackte wuerfel-sim rechnet falsch"
# debian/control names the home page that CMake gives the metainfo.
heimat=$(dpkg-deb -f "$paket" Homepage)
for metainfo in "$ziel"/wurzel/usr/share/metainfo/*.xml; do
    grep -qF "<url type=\"homepage\">$heimat</url>" "$metainfo" || fehler "$(basename "$metainfo") ohne die Homepage $heimat"
done
# Each window, started from its menu entry with a start-up notification
# (StartupNotify=true), tells the desktop once it shows: a message to the root
# window. The watcher first sees a property set on the root window (set anew
# until it does), so that it was listening before the program started.
"$hier/unter_x11.sh" --ohne-wm bash -c '
    source "$1"
    shift
    meldungen=$(mktemp)
    xev -root -event property >>"$meldungen" &
    beobachter=$!
    trap "kill $beobachter 2>/dev/null; rm -f $meldungen" EXIT
    horcht() { xprop -root -f _WUERFEL_HORCHT 8s -set _WUERFEL_HORCHT ja && grep -q _WUERFEL_HORCHT "$meldungen"; }
    warte_bis "xev sah nichts auf dem Wurzelfenster" horcht
    for programm in "$@"; do
        name=$(basename "$programm")
        : >"$meldungen"
        DESKTOP_STARTUP_ID=wuerfel-test_TIME0 "$programm" &
        timeout $frist xdotool search --sync --onlyvisible --classname "^$name\$" >/dev/null \
            || fehler "das ausgepackte $name zeigte kein Fenster"
        warte_bis "$name beendete seine Startmeldung nicht" grep -q _NET_STARTUP_INFO "$meldungen"
        kill $!
        wait $! || true
    done' _ "$hier/x11_hilfen.sh" "$ziel/wurzel/usr/bin/Wuerfel" "$ziel/wurzel/usr/bin/wuerfellabor"
echo "ok: $(cd "$ziel/a" && echo ./*.deb) gleich aus zwei Bauten; lintian ohne Befund; beide Fenster mit Startmeldung"
