#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree twice (the same bytes, with
# the last commit's time stamp as script/package takes it), checks its
# section, dependencies and lintian's verdict, unpacks it (no system install) and starts both unpacked
# windows in a virtual X server far enough to see them.
#   tests/paket.sh BUILD_DIR
set -euo pipefail
bau=$(cd "$1" && pwd)
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

export SOURCE_DATE_EPOCH=$(git -C "$(dirname "$0")" log -1 --format=%ct)
for ordner in paket zweites; do
    (cd "$ziel" && cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$ziel/$ordner" >/dev/null)
done
paket=$(ls "$ziel"/paket/wuerfel_*.deb)
cmp "$paket" "$ziel/zweites/$(basename "$paket")" || fehler "zwei Bauten desselben Stands sind nicht gleich"
[ "$(dpkg-deb -f "$paket" Section)" = math ] || fehler "Section: $(dpkg-deb -f "$paket" Section)"
abhaengig=$(dpkg-deb -f "$paket" Depends)
for noetig in qt6-qpa-plugins fonts-liberation qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 libc6 libstdc++6; do
    grep -qxF "$noetig" <<<"$(tr -d ' ' <<<"$abhaengig" | tr ',' '\n' | sed 's/(.*//')" || fehler "Depends ohne $noetig: $abhaengig"
done
grep -q '^ ' <<<"$(dpkg-deb -f "$paket" Description)" || fehler "keine ausführliche Beschreibung"
[ "$(dpkg-deb -f "$paket" Recommends)" = qt6-wayland ] || fehler "Recommends: $(dpkg-deb -f "$paket" Recommends)"

befund=$(lintian --allow-root --fail-on error --display-info "$paket") || fehler "lintian:"$'\n'"$befund"
! grep -F binary-has-unneeded-section <<<"$befund" || fehler "Abschnitte, die nicht ins Paket gehören"

dpkg-deb -x "$paket" "$ziel/wurzel"
for programm in Wuerfel wuerfellabor; do
    art=$(file "$ziel/wurzel/usr/bin/$programm")
    grep -q 'stripped' <<<"$art" && ! grep -q 'not stripped' <<<"$art" || fehler "$programm ist nicht gestrippt"
done
grep -q '^10	1	10%$' <<<"$("$ziel/wurzel/usr/bin/wuerfel-sim" 10)" || fehler "das ausgepackte wuerfel-sim rechnet falsch"
hier=$(dirname "$0")
"$hier/unter_x11.sh" --ohne-wm bash -c 'source "$1"; starte "$2"' _ "$hier/x11_hilfen.sh" "$ziel/wurzel/usr/bin/Wuerfel" \
    || fehler "das ausgepackte Wuerfel zeigte kein Fenster"
# The lab's title has an umlaut; its class does not.
"$hier/unter_x11.sh" --ohne-wm bash -c '
    "$1" & trap "kill $! 2>/dev/null" EXIT
    timeout 60 xdotool search --sync --onlyvisible --classname "^wuerfellabor\$" >/dev/null' _ \
    "$ziel/wurzel/usr/bin/wuerfellabor" || fehler "das ausgepackte wuerfellabor zeigte kein Fenster"
echo "ok: $(basename "$paket"): Abhängigkeiten, lintian ohne Fehler, Fenster Quirindal und Würfellabor"
