#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader learns of the running window over AT-SPI.

    barrierefreiheit.py namen                 prints role and name of the window's text fields and labels
    barrierefreiheit.py rollen                prints role, name and what labels it, for the window, its
                                              panels and labels
    barrierefreiheit.py ansage NAME BEFEHL …  runs BEFEHL and waits for a label to be renamed NAME
    barrierefreiheit.py druecke NAME          presses the push button NAME, as a screen reader does
    barrierefreiheit.py zaehlt                waits until the count of trials is above 0
    barrierefreiheit.py ereignisse SEKUNDEN [HOECHSTENS]
                                              counts the text and name events the program sends,
                                              and fails above HOECHSTENS a second
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def anwendung(name="Wuerfel", warten=10.0):
    ende = time.monotonic() + warten
    while time.monotonic() < ende:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"keine Anwendung {name} am AT-SPI-Bus")


def knoten(wurzel):
    yield wurzel
    for kind in wurzel:
        if kind is not None:
            yield from knoten(kind)


def namen():
    for k in knoten(anwendung()):
        rolle = k.getRoleName()
        if rolle in ("text", "label", "entry"):
            print(f"{rolle}\t{k.name}")


def rollen():
    for k in knoten(anwendung()):
        rolle = k.getRoleName()
        if rolle in ("frame", "filler", "panel", "label") and (rolle != "filler" or k.name):
            benannt = [
                r.getTarget(i).name
                for r in k.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for i in range(r.getNTargets())
            ]
            print("\t".join([rolle, k.name] + benannt))


def ansage(name, befehl, warten=10.0):
    """Whether a label tells of its new text NAME once BEFEHL has run."""
    anwendung()
    gehoert = []

    def gesehen(ereignis):
        if ereignis.source.getRoleName() == "label" and ereignis.source.name == name:
            gehoert.append(name)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(gesehen, "object:text-changed", "object:property-change:accessible-name")
    GLib.idle_add(lambda: subprocess.run(befehl, check=True) and False)
    GLib.timeout_add(int(warten * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    if not gehoert:
        sys.exit(f"keine Ansage „{name}“ nach {' '.join(befehl)}")


def warte_auf(bedingung, was, warten=60.0):
    ende = time.monotonic() + warten
    while time.monotonic() < ende:
        gefunden = bedingung()
        if gefunden:
            return gefunden
        time.sleep(0.1)
    sys.exit(f"nicht gesehen: {was}")


def druecke(name):
    def knopf():
        for k in knoten(anwendung()):
            if k.getRoleName() == "push button" and k.name == name:
                return k
        return None

    anwendung(warten=60.0)  # a program built with sanitizers starts slowly
    warte_auf(knopf, f"Knopf {name}").queryAction().doAction(0)


def zaehlt():
    anwendung(warten=60.0)

    def anzahl():
        for k in knoten(anwendung()):
            if k.getRoleName() == "text" and k.name == "Anzahl der Versuche":
                return int(k.queryText().getText(0, -1) or "0") > 0
        return False

    warte_auf(anzahl, "Versuche gezählt")


def ereignisse(sekunden):
    anwendung()
    zaehler = {}

    def gesehen(ereignis):
        zaehler[ereignis.type] = zaehler.get(ereignis.type, 0) + 1

    arten = ["object:text-changed", "object:property-change:accessible-name", "object:text-caret-moved"]
    pyatspi.Registry.registerEventListener(gesehen, *arten)
    GLib.timeout_add(int(sekunden * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    gesamt = sum(zaehler.values())
    for art, anzahl in sorted(zaehler.items()):
        print(f"{art}\t{anzahl}\t{anzahl / sekunden:.0f}/s")
    print(f"gesamt\t{gesamt}\t{gesamt / sekunden:.0f}/s")
    return gesamt / sekunden


if __name__ == "__main__":
    if sys.argv[1] == "namen":
        namen()
    elif sys.argv[1] == "rollen":
        rollen()
    elif sys.argv[1] == "ansage":
        ansage(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "druecke":
        druecke(sys.argv[2])
    elif sys.argv[1] == "zaehlt":
        zaehlt()
    else:
        rate = ereignisse(float(sys.argv[2]))
        if len(sys.argv) > 3 and rate > float(sys.argv[3]):
            sys.exit(f"mehr als {sys.argv[3]} Ereignisse je Sekunde")
