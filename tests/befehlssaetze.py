#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The core's object files hold instructions beyond what every x86-64
processor has (SSE2) only where the code of the set that needs them lives:
the AVX2 set's source VEX-coded instructions, ymm registers and BMI, the
AVX-512 sets' zmm and mask registers as well; every other source (the SSE2
set, the choice, the rest of the core) none of them. A function that several
objects define (an inline function or a template, of which the linker keeps
any one copy) needs the same in every copy, so that the copy the linker keeps
never brings a set's instructions into another set's path.

    befehlssaetze.py OBJEKTDATEI...
"""
import collections
import os
import re
import subprocess
import sys

AVX2 = {"vex", "ymm", "bmi"}
AVX512 = AVX2 | {"zmm"}
ERLAUBT = {"einstiege_avx2": AVX2, "einstiege_avx512": AVX512, "einstiege_avx512_vpopcnt": AVX512}
# BMI, BMI2, LZCNT and POPCNT, which SSE2 lacks (AT&T names may end in a size).
BMI = {"andn", "bextr", "blsi", "blsmsk", "blsr", "bzhi", "lzcnt", "mulx", "pdep", "pext", "popcnt", "rorx", "sarx",
       "shlx", "shrx", "tzcnt"}


def erweiterungen(befehl):
    """What one instruction, as objdump writes it, needs beyond SSE2."""
    name, _, operanden = befehl.strip().partition(" ")
    noetig = set()
    if re.search(r"%zmm|%k[0-7]\b", operanden):
        noetig.add("zmm")
    if "%ymm" in operanden:
        noetig.add("ymm")
    if name.startswith("v"):  # VEX and EVEX coding, SSE's instructions included
        noetig.add("vex")
    if name in BMI or name[:-1] in BMI:
        noetig.add("bmi")
    return noetig


def erweiterungen_je_funktion(pfad):
    """{function (mangled): what its instructions need beyond SSE2}."""
    text = subprocess.run(["objdump", "-d", "--no-show-raw-insn", pfad], check=True, capture_output=True,
                          text=True).stdout
    funktionen = {}
    aktuell = None
    for zeile in text.splitlines():
        anfang = re.match(r"^[0-9a-f]+ <(.+)>:$", zeile)
        befehl = re.match(r"^\s+[0-9a-f]+:\s+(.*)$", zeile)
        if anfang:
            aktuell = funktionen.setdefault(anfang.group(1), set())
        elif befehl and aktuell is not None:
            aktuell.update(erweiterungen(befehl.group(1).split("#")[0]))
    return funktionen


def geteilte_funktionen(pfad):
    """The code an object defines for the linker to merge: global and weak symbols."""
    text = subprocess.run(["nm", "--defined-only", pfad], check=True, capture_output=True, text=True).stdout
    return {teile[2] for teile in (z.split() for z in text.splitlines()) if len(teile) == 3 and teile[1] in "TW"}


fehler = []
gesehen = collections.defaultdict(set)  # source -> what its code needs
kopien = collections.defaultdict(dict)  # shared function -> {object: what it needs}
for pfad in sys.argv[1:]:
    datei = os.path.basename(pfad)
    erlaubt = ERLAUBT.get(datei.split(".")[0], set())
    funktionen = erweiterungen_je_funktion(pfad)
    for funktion, noetig in funktionen.items():
        gesehen[datei.split(".")[0]] |= noetig
        if noetig - erlaubt:
            fehler.append(f"{datei}: {funktion} braucht {', '.join(sorted(noetig - erlaubt))}")
    for funktion in geteilte_funktionen(pfad) & funktionen.keys():
        kopien[funktion][datei] = frozenset(funktionen[funktion])

mehrfach = [je_datei for je_datei in kopien.values() if len(je_datei) > 1]
for funktion, je_datei in kopien.items():
    if len(set(je_datei.values())) > 1:
        arten = "; ".join(f"{datei}: {', '.join(sorted(n)) or 'SSE2'}" for datei, n in sorted(je_datei.items()))
        fehler.append(f"{funktion} in verschiedenen Befehlssätzen ({arten})")

# What the check must see to show anything: each set's instructions where its
# code lies, and functions that several objects define.
for satz, noetig in ERLAUBT.items():
    if satz != "einstiege_avx512_vpopcnt" and not noetig <= gesehen[satz]:
        fehler.append(f"{satz}: keine Befehle mit {', '.join(sorted(noetig - gesehen[satz]))}, die Prüfung sieht nichts")
if not mehrfach:
    fehler.append("keine Funktion in mehreren Objektdateien: die Prüfung der Kopien sieht nichts")

for zeile in fehler:
    print(f"FEHLER: {zeile}", file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"ok: {len(sys.argv) - 1} Objektdateien, {len(mehrfach)} Funktionen in mehreren, in jeder gleich übersetzt")
