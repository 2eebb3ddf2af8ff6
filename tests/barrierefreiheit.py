#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader learns of the running window over AT-SPI.

    barrierefreiheit.py namen                 prints role and name of the window's text fields and labels
    barrierefreiheit.py ereignisse SEKUNDEN [HOECHSTENS]
                                              counts the text and name events the program sends,
                                              and fails above HOECHSTENS a second
"""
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
    else:
        rate = ereignisse(float(sys.argv[2]))
        if len(sys.argv) > 3 and rate > float(sys.argv[3]):
            sys.exit(f"mehr als {sys.argv[3]} Ereignisse je Sekunde")
