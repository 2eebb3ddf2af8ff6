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
                                              and fails above HOECHSTENS a second; fails, too, when
                                              an edit box's text changed and the listener was not told
    barrierefreiheit.py labor                 prints the lab's pictures (role, name, description), its
                                              sliders (role, name, text) and its fields (role, name,
                                              whether editable, read-only, enabled)
    barrierefreiheit.py beschreibungen SEKUNDEN BILDABSTAND_MS
                                              counts the lab's description events: fails when one
                                              tells of a description that stood still, when one object
                                              hears more than once a frame, or when a change went untold
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Samples of the shown texts lie at least this far apart, several frames of
# 16 ms; a busy machine only draws them further apart.
PROBENABSTAND_MS = 50


def anwendung(name="Wuerfel", warten=60.0):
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


def text_von(objekt):
    return objekt.queryText().getText(0, -1)


class Kasten:
    """An edit box (or any object, read by `lese`) as the listener knows it:
    the events that told of its text, and samples of the text it shows, each
    with the count of those events handled before it was asked for and after
    its answer."""

    def __init__(self, objekt, lese=text_von):
        self.objekt = objekt
        self.name = objekt.name
        self.lese = lese
        self.erzaehlt = 0
        self.proben = []  # [text, told before asking, told after the answer or None]

    def probe(self):
        vorher = self.erzaehlt
        self.proben.append([self.lese(self.objekt), vorher, None])

    def nach_der_antwort(self):
        # Events that came before an answer wait behind it in the queue; an
        # idle call runs once they have been handled.
        for probe in self.proben:
            if probe[2] is None:
                probe[2] = self.erzaehlt

    def ungesagte_aenderungen(self):
        """Checks each change seen between two samples k-1 and k: it came after
        the answer to k-1, so its frame ended before any tick that came after
        the answer to k+1 (samples lie frames apart), and such a tick shows in
        the first later sample m > k+1 that differs from the one before it.
        By the answer to m, then, the listener has been told of the box anew.
        Returns the changes checked and those the listener was not told of."""
        proben = [p for p in self.proben if p[2] is not None]
        geprueft, verschwiegen = 0, []
        for k in range(1, len(proben)):
            if proben[k][0] == proben[k - 1][0]:
                continue
            m = next((m for m in range(k + 2, len(proben)) if proben[m][0] != proben[m - 1][0]), None)
            if m is None:
                break
            geprueft += 1
            if proben[m][2] <= proben[k - 1][1]:
                verschwiegen.append(f"{proben[k - 1][0]} → {proben[k][0]}")
        return geprueft, verschwiegen


    def sofort_ungesagte_aenderungen(self):
        """For an object that tells of a change as it makes it: a change seen
        between samples k-1 and k was made after the answer to k-1 and before
        the answer to k, so its event came between the two, and by the
        answer to k the listener has been told."""
        proben = [p for p in self.proben if p[2] is not None]
        aenderungen = [k for k in range(1, len(proben)) if proben[k][0] != proben[k - 1][0]]
        return len(aenderungen), [
            f"{proben[k - 1][0]} → {proben[k][0]}" for k in aenderungen if proben[k][2] <= proben[k - 1][1]
        ]


def zustaende(objekt):
    gesetzt = objekt.getState()
    return [
        wort
        for wort, zustand in (
            ("editable", pyatspi.STATE_EDITABLE),
            ("read-only", pyatspi.STATE_READ_ONLY),
            ("enabled", pyatspi.STATE_ENABLED),
        )
        if gesetzt.contains(zustand)
    ]


def labor():
    for k in knoten(anwendung("wuerfellabor")):
        rolle = k.getRoleName()
        if rolle == "image":
            print(f"{rolle}\t{k.name}\t{k.description}")
        elif rolle == "slider":
            try:
                worte = text_von(k)
            except NotImplementedError:
                worte = "(kein Text)"
            print(f"{rolle}\t{k.name}\t{worte}")
        elif rolle in ("spin button", "text") and "Reihe" in k.name:
            print("\t".join([rolle, k.name] + zustaende(k)))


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
    app = anwendung()
    kaesten = [Kasten(k) for k in knoten(app) if k.getRoleName() == "text"]
    zaehler = {}

    def gesehen(ereignis):
        zaehler[ereignis.type] = zaehler.get(ereignis.type, 0) + 1
        if ereignis.type.startswith("object:text-changed"):
            for kasten in kaesten:
                if ereignis.source == kasten.objekt:
                    kasten.erzaehlt += 1

    def nach_der_antwort():
        for kasten in kaesten:
            kasten.nach_der_antwort()
        return False

    def probe():
        for kasten in kaesten:
            kasten.probe()
        GLib.idle_add(nach_der_antwort)
        GLib.timeout_add(PROBENABSTAND_MS, probe)  # counted from the last answer
        return False

    arten = ["object:text-changed", "object:property-change:accessible-name", "object:text-caret-moved"]
    pyatspi.Registry.registerEventListener(gesehen, *arten)
    GLib.timeout_add(PROBENABSTAND_MS, probe)
    GLib.timeout_add(int(sekunden * 1000), pyatspi.Registry.stop)
    # A busy machine may stop the listener late: the rate is over the time it listened.
    beginn = time.monotonic()
    pyatspi.Registry.start()
    sekunden = time.monotonic() - beginn
    gesamt = sum(zaehler.values())
    for art, anzahl in sorted(zaehler.items()):
        print(f"{art}\t{anzahl}\t{anzahl / sekunden:.0f}/s")
    print(f"gesamt\t{gesamt}\t{gesamt / sekunden:.0f}/s")

    verschwiegen = []
    for kasten in kaesten:
        geprueft, ungesagt = kasten.ungesagte_aenderungen()
        print(f"{kasten.name}\t{len(kasten.proben)} Proben\t{geprueft} Änderungen geprüft\t{len(ungesagt)} verschwiegen")
        if geprueft < 3:
            verschwiegen.append(f"{kasten.name}: zu wenige Änderungen gesehen, um zu prüfen")
        verschwiegen += [f"{kasten.name}: {aenderung}" for aenderung in ungesagt]
    return gesamt / sekunden, verschwiegen


def beschreibungen(sekunden, bildabstand_ms):
    app = anwendung("wuerfellabor")
    beobachtet = [Kasten(k, lambda o: o.description) for k in knoten(app) if k.getRoleName() in ("label", "image")]
    fehler = []

    def gesehen(ereignis):
        for kasten in beobachtet:
            if ereignis.source == kasten.objekt:
                kasten.erzaehlt += 1

    def nach_der_antwort():
        for kasten in beobachtet:
            kasten.nach_der_antwort()
        return False

    def probe():
        for kasten in beobachtet:
            kasten.probe()
        GLib.idle_add(nach_der_antwort)
        GLib.timeout_add(PROBENABSTAND_MS, probe)
        return False

    pyatspi.Registry.registerEventListener(gesehen, "object:property-change:accessible-description")
    probe()
    GLib.timeout_add(int(sekunden * 1000), pyatspi.Registry.stop)
    beginn = time.monotonic()
    pyatspi.Registry.start()
    sekunden = time.monotonic() - beginn
    # The lab draws at most once a frame; a frame cut at either end of the time counts whole.
    hoechstens = sekunden * 1000 / bildabstand_ms + 2
    geprueft = 0
    for kasten in beobachtet:
        texte = {probe[0] for probe in kasten.proben}
        anzahl, ungesagt = kasten.sofort_ungesagte_aenderungen()
        geprueft += anzahl
        if kasten.erzaehlt:
            print(f"{kasten.name}\t{kasten.erzaehlt} Ansagen\t{len(texte)} Texte\t{anzahl} Änderungen geprüft")
        if len(texte) == 1 and kasten.erzaehlt > 0:
            fehler.append(f"{kasten.name}: {kasten.erzaehlt} Ansagen, doch die Beschreibung blieb „{texte.pop()}“")
        if kasten.erzaehlt > hoechstens:
            fehler.append(f"{kasten.name}: {kasten.erzaehlt} Ansagen in {sekunden:.1f} s, mehr als eine je Bild")
        fehler += [f"{kasten.name}: {aenderung}" for aenderung in ungesagt]
    if geprueft < 3:
        fehler.append("zu wenige Änderungen gesehen, um zu prüfen")
    return fehler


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
    elif sys.argv[1] == "labor":
        labor()
    elif sys.argv[1] == "beschreibungen":
        fehler = beschreibungen(float(sys.argv[2]), float(sys.argv[3]))
        if fehler:
            sys.exit("\n".join(fehler))
    else:
        rate, verschwiegen = ereignisse(float(sys.argv[2]))
        if verschwiegen:
            sys.exit("nicht erzählt:\n" + "\n".join(verschwiegen))
        if len(sys.argv) > 3 and rate > float(sys.argv[3]):
            sys.exit(f"mehr als {sys.argv[3]} Ereignisse je Sekunde")
