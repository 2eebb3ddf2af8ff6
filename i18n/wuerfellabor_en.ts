<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Befehlszeile</name>
    <message>
        <location filename="../schale/befehlszeile.cpp" line="+15"/>
        <source>zeigt diese Hilfe und endet</source>
        <translation>shows this help and ends</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zeigt die Versionsnummer und endet</source>
        <translation>shows the version number and ends</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 ist mehrdeutig: %2</source>
        <translation>%1 is ambiguous: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+10"/>
        <source>unbekannte Option %1 (siehe --help)</source>
        <translation>unknown option %1 (see --help)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1: --%2 nimmt keinen Wert an</source>
        <translation>%1: --%2 takes no value</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>unverständlicher Aufruf (siehe --help)</source>
        <translation>call not understood (see --help)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>überzähliges Argument %1</source>
        <translation>surplus argument %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 ist mehrfach angegeben</source>
        <translation>--%1 is given more than once</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--help und --version schließen einander aus</source>
        <translation>--help and --version exclude each other</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Aufruf: %1 [-h|--help|-V|--version]

%2

%3
Lange Optionen dürfen abgekürzt werden, solange sie eindeutig bleiben.
Optionen von Qt wie -platform nimmt das Programm nicht an; die Plattform
wählt die Umgebungsvariable QT_QPA_PLATFORM. Mehr in: man %1

Exit-Status: 0, wenn das Fenster geschlossen wurde; 1, wenn es sich nicht
öffnen ließ, ihm das System zu wenig gab oder es seinen Bildschirm verlor;
2 bei einem falschen Aufruf.
</source>
        <translation>Usage: %1 [-h|--help|-V|--version]

%2

%3
Long options may be shortened as long as they stay unique.
The program takes none of Qt’s options such as -platform; the environment
variable QT_QPA_PLATFORM chooses the platform. More in: man %1

Exit status: 0 when the window was closed; 1 when it could not open, the
system gave it too little or it lost its display; 2 for a wrong call.
</translation>
    </message>
</context>
<context>
    <name>Bildschirm</name>
    <message>
        <location filename="../schale/bildschirm.cpp" line="+38"/>
        <source>%1 ist nicht gesetzt</source>
        <translation>%1 is not set</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>die Verbindung zum Bildschirm (%1) ist abgebrochen</source>
        <translation>the connection to the display (%1) has broken off</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ein neuer Thread bekam keinen Dateideskriptor mehr (ulimit -n)</source>
        <translation>a new thread found no file descriptor left (ulimit -n)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>das Wayland-Modul von Qt fehlt (Paket qt6-wayland)</source>
        <translation>Qt’s Wayland module is missing (package qt6-wayland)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt hat kein Modul für die Plattform „%1“</source>
        <translation>Qt has no module for the platform “%1”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kein nutzbarer X-Bildschirm (%1)</source>
        <translation>no usable X display (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kein nutzbarer Wayland-Bildschirm (%1)</source>
        <translation>no usable Wayland display (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>die Plattform „%1“ lässt sich nicht starten</source>
        <translation>the platform “%1” cannot be started</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>auf einem virtuellen X-Bildschirm: xvfb-run %1</source>
        <translation>on a virtual X display: xvfb-run %1</translation>
    </message>
</context>
<context>
    <name>Einstellungsdatei</name>
    <message>
        <location filename="../schale/einstellungsdatei.cpp" line="+234"/>
        <source>Einstellungen nicht gelesen: %1</source>
        <translation>Settings not read: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Einstellungen nicht gespeichert: %1</source>
        <translation>Settings not saved: %1</translation>
    </message>
</context>
<context>
    <name>Grenzen</name>
    <message>
        <location filename="../schale/grenzen.cpp" line="+68"/>
        <source>das Fenster braucht %1 MiB Adressraum, erlaubt sind %2 MiB (ulimit -v)</source>
        <translation>the window needs %1 MiB of address space, %2 MiB are allowed (ulimit -v)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>das Fenster braucht %1 freie Dateideskriptoren und hat %2 (ulimit -n)</source>
        <translation>the window needs %1 free file descriptors and has %2 (ulimit -n)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>das Fenster braucht %1 weitere Threads, das System startet %2 (ulimit -u)</source>
        <translation>the window needs %1 more threads, the system starts %2 (ulimit -u)</translation>
    </message>
</context>
<context>
    <name>Laborprogramm</name>
    <message>
        <location filename="../labor/main.cpp" line="+13"/>
        <source>Würfellabor</source>
        <translation>Würfellabor</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <location line="+3"/>
        <source>Das Würfellabor lässt bis zu vier Reihen von Versuchen nebeneinander laufen
und zeichnet ihren Anteil der Treffer live in ein Diagramm. Es zeigt auch
einzelne Versuche Wurf für Wurf, viele Läufe neben der Binomialverteilung
und die Theorie.</source>
        <translation>Würfellabor runs up to four series of trials side by side
and draws their share of hits live in a chart. It also shows
single trials throw by throw, many runs beside the binomial distribution
and the theory.</translation>
    </message>
</context>
</TS>
