#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogues against the sources.
#   uebersetzungen.sh --pruefen     QUELLEN "GETTEXT-ORDNER" "LINGUIST-ORDNER"
#     fails, naming them, while a text of the sources has no translation in
#     i18n/wuerfel_en.po or i18n/wuerfellabor_en.ts
#   uebersetzungen.sh --auffrischen QUELLEN "GETTEXT-ORDNER" "LINGUIST-ORDNER"
#     brings new texts into both catalogues, untranslated, and drops the gone
set -euo pipefail
art=$1 quellen=$2
read -r -a gettext_ordner <<<"$3"
read -r -a linguist_ordner <<<"$4"
: "${XGETTEXT:=xgettext}" "${MSGMERGE:=msgmerge}" "${MSGATTRIB:=msgattrib}" "${LUPDATE:=lupdate}"
cd "$quellen"
po=i18n/wuerfel_en.po
ts=i18n/wuerfellabor_en.ts
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# Every text the Qt-free code hands Wortlaut (sprache/katalog.h); its
# placeholders are %1 … %9, never printf's.
find "${gettext_ordner[@]}" -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$arbeit/dateien"
"$XGETTEXT" --from-code=UTF-8 --language=C++ --keyword= --keyword=Wortlaut:1,1t --keyword=Wortlaut:1c,2,2t \
    --keyword=Wortlaut:1,2,3t --flag=Wortlaut:1:no-c-format --flag=Wortlaut:2:no-c-format \
    --add-location=file --sort-by-file --package-name=wuerfel --files-from="$arbeit/dateien" \
    --output="$arbeit/wuerfel.pot"
# The moment of the extraction is no part of the catalogue.
sed -i '/^"POT-Creation-Date: /d; /^"Report-Msgid-Bugs-To: /d' "$arbeit/wuerfel.pot"

if [ "$art" = --auffrischen ]; then
    "$MSGMERGE" --quiet --no-wrap --no-fuzzy-matching "$po" "$arbeit/wuerfel.pot" --output-file="$arbeit/neu.po"
    "$MSGATTRIB" --no-wrap --no-obsolete "$arbeit/neu.po" --output-file="$po"
    "$LUPDATE" -silent -no-obsolete -locations relative "${linguist_ordner[@]}" -ts "$ts"
    exit 0
fi

fehler=0
# The catalogue as the sources need it: every text of theirs without a
# translation, or with one marked fuzzy, is a fault.
"$MSGMERGE" --quiet --no-fuzzy-matching "$po" "$arbeit/wuerfel.pot" --output-file="$arbeit/zusammen.po"
for art_der_luecke in --untranslated --only-fuzzy; do
    luecken=$("$MSGATTRIB" "$art_der_luecke" --no-obsolete "$arbeit/zusammen.po")
    if [ -n "$luecken" ]; then
        echo "$po: Texte ohne Übersetzung (cmake --build BUILD --target sprachen-auffrischen, dann übersetzen):" >&2
        echo "$luecken" >&2
        fehler=1
    fi
done
cp "$ts" "$arbeit/katalog.ts"
"$LUPDATE" -silent -no-obsolete "${linguist_ordner[@]}" -ts "$arbeit/katalog.ts"
if grep -q 'type="unfinished"' "$arbeit/katalog.ts"; then
    echo "$ts: Texte ohne Übersetzung:" >&2
    grep -B2 'type="unfinished"' "$arbeit/katalog.ts" | grep '<source>' >&2
    fehler=1
fi
exit "$fehler"
