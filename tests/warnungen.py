#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The house's warnings reach every source the house wrote and no code the
build generates (moc's, rcc's, the period table), as the build tree's
compile_commands.json says. The flags every source gets (CMAKE_CXX_FLAGS, a
packager's CXXFLAGS, which often hold -Wall) are not the house's: a source
has the house's warnings where its command holds them, in their order, more
often than those flags do.

    warnungen.py BUILDORDNER "FLAGS FÜR ALLE" WARNUNG...
"""
import json
import os
import shlex
import sys

build = os.path.realpath(sys.argv[1])
fuer_alle = shlex.split(sys.argv[2])
des_hauses = sys.argv[3:]
with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as datei:
    befehle = json.load(datei)


def vorkommen(folge, argumente):
    """How often `folge` stands in `argumente`, one after another."""
    n = len(folge)
    return sum(1 for i in range(len(argumente) - n + 1) if argumente[i:i + n] == folge)


eigene, erzeugte, fehler = 0, 0, []
for eintrag in befehle:
    quelle = os.path.realpath(os.path.join(eintrag["directory"], eintrag["file"]))
    mit_warnungen = vorkommen(des_hauses, shlex.split(eintrag["command"])) > vorkommen(des_hauses, fuer_alle)
    if quelle.startswith(build + os.sep):
        erzeugte += 1
        if mit_warnungen:
            fehler.append(f"erzeugt, aber mit den Warnungen des Hauses: {quelle}")
    else:
        eigene += 1
        if not mit_warnungen:
            fehler.append(f"ohne die Warnungen des Hauses: {quelle}")

if not des_hauses:
    fehler.append("keine Warnungen des Hauses genannt")
if eigene == 0 or erzeugte == 0:
    fehler.append(f"{eigene} eigene und {erzeugte} erzeugte Quellen: zu wenig, um etwas zu zeigen")
for zeile in fehler:
    print(f"FEHLER: {zeile}", file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"ok: {eigene} eigene Quellen mit den Warnungen des Hauses, {erzeugte} erzeugte ohne")
