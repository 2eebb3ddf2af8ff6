#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary DESTDIR with prefix /usr and checks the
# tree: the three programs (each window a command and the program it execs),
# the menu entries and metainfo of both windows,
# every icon size (still the drawing's), the manual pages and the licence; then
# validates what was installed as the desktop and a packager would.
#   tests/installation.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
bau=$1
quelle=$2
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

DESTDIR="$ziel" cmake --install "$bau" --prefix /usr >/dev/null
usr="$ziel/usr"
ids=(org.wuerfel.wuerfel org.wuerfel.wuerfellabor)
erwartet=(
    bin/Wuerfel bin/wuerfel-sim bin/wuerfellabor libexec/wuerfel/Wuerfel libexec/wuerfel/wuerfellabor
    share/wuerfel/sprachen/wuerfel_en.mo share/wuerfel/sprachen/wuerfellabor_en.qm
    share/doc/Wuerfel/LICENSE share/bash-completion/completions/wuerfel-sim
)
for id in "${ids[@]}"; do
    erwartet+=(share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg)
    for groesse in 16 22 32 48 64 128 256; do
        erwartet+=("share/icons/hicolor/${groesse}x${groesse}/apps/$id.png")
    done
done
for datei in "${erwartet[@]}"; do
    [ -f "$usr/$datei" ] || fehler "nicht installiert: /usr/$datei"
done
for programm in bin/Wuerfel bin/wuerfel-sim bin/wuerfellabor libexec/wuerfel/Wuerfel libexec/wuerfel/wuerfellabor; do
    [ -x "$usr/$programm" ] || fehler "/usr/$programm nicht ausführbar"
done

version=$("$usr/bin/wuerfel-sim" --version | head -1 | cut -d' ' -f2)
for id in "${ids[@]}"; do
    desktop-file-validate "$usr/share/applications/$id.desktop"
    appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" >/dev/null \
        || appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml"
    grep -q "release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" || fehler "$id: Metainfo ohne Version $version"
done
# The Debian changelog's newest entry is this version, of the day the metainfo names.
aenderungen=$(cat "$quelle/debian/changelog")
[ "$(head -1 <<<"$aenderungen" | cut -d' ' -f2)" = "($version)" ] || fehler "changelog beginnt nicht mit $version"
tag=$(grep -o 'date="[0-9-]*"' "$usr/share/metainfo/${ids[0]}.metainfo.xml" | cut -d'"' -f2)
[ "$(date -u -d "$(grep -m1 '^ -- ' <<<"$aenderungen" | sed 's/.*>  //')" +%F)" = "$tag" ] \
    || fehler "der neueste Eintrag des changelog ist nicht vom $tag"

# The manual pages: English where man looks in every locale without pages of
# its own, German for German locales (LOCPATH has a German one); each names
# the other two programs, the version, and every option that --help names
# (the windows answer --help without a display).
programme=(Wuerfel wuerfel-sim wuerfellabor)
for sprache in en de; do
    for programm in "${programme[@]}"; do
        gefunden=$(MANPATH="$usr/share/man" LANG=C.UTF-8 man -L "$([ $sprache = de ] && echo de_DE.UTF-8 || echo C)" -w "$programm")
        [ $sprache = de ] && ordner=de/man1 || ordner=man1
        [ "$gefunden" = "$usr/share/man/$ordner/$programm.1.gz" ] || fehler "man -L $sprache $programm findet $gefunden"
        text=$(zcat "$gefunden")
        warnungen=$(groff -ww -z -man -K utf8 <<<"$text" 2>&1)
        [ -z "$warnungen" ] || fehler "groff warnt bei $ordner/$programm.1: $warnungen"
        grep -q "Wuerfel $version" <<<"$text" || fehler "$ordner/$programm.1 ohne Version $version"
        verweise=$(sed -n '/^\.SH "*\(SEE ALSO\|SIEHE AUCH\)/,/^\.SH/p' <<<"$text" | sed 's/\\-/-/g')
        for anderes in "${programme[@]}"; do
            [ "$anderes" = "$programm" ] || grep -qx "\.BR $anderes (1),\?" <<<"$verweise" \
                || fehler "$ordner/$programm.1 verweist nicht auf $anderes(1)"
        done
        hilfe=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$programm" --help) || fehler "$programm --help scheitert"
        for option in $(grep -oE '(^|[ ,])--?[a-zA-Z][-a-zA-Z]*' <<<"$hilfe" | tr -d ' ,' | sort -u); do
            grep -qF -- "$option" <<<"$(sed 's/\\-/-/g' <<<"$text")" || fehler "$ordner/$programm.1 nennt $option nicht"
        done
    done
done
for programm in "${programme[@]}"; do
    [ "$("$usr/bin/$programm" --version | head -1)" = "$programm $version" ] \
        || fehler "$programm --version: $("$usr/bin/$programm" --version)"
    grep -q "^Copyright © .*Wuerfel developers$" <<<"$("$usr/bin/$programm" --version)" \
        || fehler "$programm --version ohne Copyright"
done
# The installed programs find their catalogues beside them, under DESTDIR
# too; the window stays German.
for programm in wuerfel-sim wuerfellabor Wuerfel; do
    erste=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 \
        "$usr/bin/$programm" --help | head -1 | cut -d' ' -f1)
    erwartet=Usage:
    [ "$programm" = Wuerfel ] && erwartet=Aufruf:
    [ "$erste" = "$erwartet" ] || fehler "$programm --help unter LANG=en_US.UTF-8 beginnt mit $erste"
done

# bash completes wuerfel-sim's options, exactly those --help names, and an
# SVG file after --verlauf. Each case: the words typed | what bash offers.
vervollstaendige() {
    (cd "$ziel/ordner" && bash -c 'source /usr/share/bash-completion/bash_completion
        source "$1"
        read -r -a COMP_WORDS <<<"wuerfel-sim $2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE="wuerfel-sim $2"; COMP_POINT=${#COMP_LINE}
        _wuerfel_sim wuerfel-sim "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
        for wort in $(printf "%s\n" "${COMPREPLY[@]}" | sort); do printf "%s " "$wort"; done' _ "$usr/share/bash-completion/completions/wuerfel-sim" "$1")
}
mkdir "$ziel/ordner" && touch "$ziel/ordner/bild.svg" "$ziel/ordner/text.txt"
optionen=$("$usr/bin/wuerfel-sim" --help | grep -oE '(^|[ ,[|])--?[a-zA-Z][-a-zA-Z]*' | tr -d ' ,[|' | sort -u | tr '\n' ' ')
while IFS='|' read -r eingabe erwartet; do
    angeboten=$(vervollstaendige "$eingabe")
    [ "$angeboten" = "$erwartet" ] || fehler "wuerfel-sim $eingabe<Tab>: „$angeboten“, erwartet „$erwartet“"
done <<FAELLE
-|$optionen
--the|--theorie 
--wuerfe 25 --st|--start 
--verlauf |bild.svg 
--wuerfe |
FAELLE

# The PNGs are the drawing at their sizes.
for id in "${ids[@]}"; do
    for groesse in 16 22 32 48 64 128 256; do
        png="$usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
        [ "$(identify -format '%wx%h' "$png")" = "${groesse}x${groesse}" ] || fehler "$png hat die falsche Größe"
        rsvg-convert -w "$groesse" -h "$groesse" "$quelle/data/icons/$id.svg" -o "$ziel/frisch.png"
        unterschied=$(compare -metric AE "$png" "$ziel/frisch.png" null: 2>&1 || true)
        [ "$unterschied" = 0 ] || fehler "$png weicht von der Zeichnung ab ($unterschied Pixel); script/icons macht sie neu"
    done
done
# A window's command whose program cannot be started says why in one German
# line and ends with 1. Each case: what is done to the program | the cause.
while IFS='|' read -r schritt ursache; do
    $schritt "$usr/libexec/wuerfel/Wuerfel"
    status=0
    meldung=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/Wuerfel" 2>&1) || status=$?
    [ $status -eq 1 ] && [ "$meldung" = "Wuerfel: das Programm „$usr/bin/../libexec/wuerfel/Wuerfel“ lässt sich nicht starten: $ursache" ] \
        || fehler "Wuerfel nach $schritt seines Programms: Status $status, „$meldung“"
done <<FAELLE
chmod -x|keine Berechtigung
rm|nicht gefunden
FAELLE
echo "ok: vollständig installiert und gültig"
