<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ansichten</name>
    <message>
        <location filename="../labor/ansichten.cpp" line="+31"/>
        <source>Verlauf</source>
        <translation>Running share</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einzelne Versuche</source>
        <translation>Single trials</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viele Läufe</source>
        <translation>Many runs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Theorie</source>
        <translation>Theory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Echte Würfe</source>
        <translation>Real throws</translation>
    </message>
</context>
<context>
    <name>Anteilsdiagramm</name>
    <message>
        <location filename="../labor/anteilsdiagramm.cpp" line="+61"/>
        <source>Diagramm: Anteil der Treffer</source>
        <translation>Chart: share of hits</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>50 %</source>
        <translation>50%</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Theorie</source>
        <translation>Theory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2σ-Bereich</source>
        <translation>2σ range</translation>
    </message>
</context>
<context>
    <name>Arbeitsblatt</name>
    <message>
        <location filename="../labor/arbeitsblatt.cpp" line="+104"/>
        <source>Wie wahrscheinlich ist mindestens eine Sechs, wenn man einen Würfel %1-mal wirft?</source>
        <translation>How likely is at least one six when one die is thrown %1 times?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wie wahrscheinlich ist mindestens eine Doppelsechs, wenn man zwei Würfel %1-mal wirft?</source>
        <translation>How likely is at least one double six when two dice are thrown %1 times?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Worauf wettet man besser: auf mindestens eine Sechs in %1 Würfen eines Würfels oder auf mindestens eine Doppelsechs in %2 Würfen zweier Würfel?</source>
        <translation>Which is the better bet: at least one six in %1 throws of one die, or at least one double six in %2 throws of two dice?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.</source>
        <translation>The worksheet could not be printed.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuche</source>
        <translation>Trials</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Treffer</source>
        <translation>Hits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gruppe %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zusammen</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsere eigenen Würfe: Jede Gruppe trägt ihre Versuche und Treffer ein.</source>
        <translation>Our own throws: each group enters its trials and hits.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Arbeitsblatt &amp;drucken …</source>
        <translation>Print wor&amp;ksheet …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Druckt ein Arbeitsblatt dieser Ansicht auf A4 oder speichert es als PDF (%1)</source>
        <translation>Prints a worksheet of this view on A4 or saves it as PDF (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Würfellabor – Arbeitsblatt</source>
        <translation>Dice lab – worksheet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
</context>
<context>
    <name>Ausfuhr</name>
    <message>
        <location filename="../labor/ausfuhr.cpp" line="+39"/>
        <source>„%1“ konnte nicht gespeichert werden: nicht genug Speicher für das Bild</source>
        <translation>“%1” could not be saved: not enough memory for the picture</translation>
    </message>
    <message>
        <location line="+87"/>
        <location line="+62"/>
        <source>Gezeichnet mit dem Würfellabor</source>
        <translation>Drawn with Dice lab</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Würfellabor</source>
        <translation>Dice lab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Würfellabor – Arbeitsblatt</source>
        <translation>Dice lab – worksheet</translation>
    </message>
</context>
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
    <name>Hilfe</name>
    <message>
        <location filename="../labor/hilfe.cpp" line="+45"/>
        <source>Nur in der Präsentation</source>
        <translation>Only in the presentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Überall im Fenster</source>
        <translation>Anywhere in the window</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Handbuch</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;h3&gt;Würfellabor %1&lt;/h3&gt;&lt;p&gt;Copyright © %2&lt;br&gt;Lizenz MIT, freie Software ohne jede Gewährleistung&lt;/p&gt;&lt;p&gt;Homepage: %3&lt;br&gt;Fehler melden: %4&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dice lab %1&lt;/h3&gt;&lt;p&gt;Copyright © %2&lt;br&gt;Licence MIT, free software without any warranty&lt;/p&gt;&lt;p&gt;Home page: %3&lt;br&gt;Report faults to: %4&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Über Würfellabor</source>
        <translation>About Dice lab</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lizenz</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>Klassenansicht</name>
    <message>
        <location filename="../labor/klassenansicht.cpp" line="+96"/>
        <source>Gruppen der Klasse</source>
        <translation>Groups of the class</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuchsart</source>
        <translation>Kind of trial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Würfe</source>
        <translation>Throws</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuche</source>
        <translation>Trials</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Treffer</source>
        <translation>Hits</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Neue Gr&amp;uppe</source>
        <translation>New gro&amp;up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gruppe entfer&amp;nen</source>
        <translation>Re&amp;move group</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Versuchsart der Zurufe</source>
        <translation>Kind of trial of the calls</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Würfe je Versuch der Zurufe</source>
        <translation>Throws per trial of the calls</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>T&amp;reffer</source>
        <translation>H&amp;it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kein Treffer</source>
        <translation>No hit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zurückne&amp;hmen</source>
        <translation>U&amp;ndo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Neue Kl&amp;asse …</source>
        <translation>New c&amp;lass …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV &amp;laden …</source>
        <translation>Load CS&amp;V …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabelle der Klasse laden</source>
        <translation>Load the class’s table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV-Tabelle (*.csv);;Alle Dateien (*)</source>
        <translation>CSV table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ergebnisse der Gruppen</source>
        <translation>Results of the groups</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zurufe: jeder Versuch einzeln</source>
        <translation>Calls: each trial on its own</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Versuchsart:</source>
        <translation>Kind o&amp;f trial:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Würfe &amp;je Versuch:</source>
        <translation>Thr&amp;ows per trial:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Die gespeicherten Würfe der Klasse („%1“) lassen sich nicht lesen: %2. Die Datei bleibt, wie sie ist; neue Einträge werden erst nach „Neue Klasse“ gespeichert.</source>
        <translation>The class’s saved throws (“%1”) cannot be read: %2. The file stays as it is; new entries are saved only after “New class”.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ergebnisse der Klasse</source>
        <translation>Results of the class</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Gruppe %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Die Zeile zählt zur Klasse, sobald Versuche und Treffer eingetragen sind.</source>
        <translation>The row counts for the class once its trials and hits are entered.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Versuchsart der Zeile %1</source>
        <translation>Kind of trial of row %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Zurufe (%1, %2): %3, davon %4 Treffer.</source>
        <translation>Calls (%1, %2): %3, %4 of them hits.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zuletzt: Treffer.</source>
        <translation>Last: hit.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zuletzt: kein Treffer.</source>
        <translation>Last: no hit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Klasse · %1: %2&lt;/b&gt; (%3, %4 Treffer)</source>
        <translation>&lt;b&gt;Class · %1: %2&lt;/b&gt; (%3, %4 hits)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1. Bei %2 liegt der Anteil in etwa 95 von 100 Klassen zwischen %3 und %4 (2σ‑Bereich). %5</source>
        <translation>%1. At %2 the share lies between %3 and %4 in about 95 classes of 100 (2σ range). %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Euer Anteil liegt darin.</source>
        <translation>Your share lies in it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Euer Anteil liegt außerhalb; das kommt in etwa 5 von 100 Klassen vor.</source>
        <translation>Your share lies outside it; that happens in about 5 classes of 100.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Noch keine Würfe der Klasse: die Ergebnisse der Gruppen in die Tabelle, oder jeden Versuch mit T (Treffer) und N (kein Treffer).</source>
        <translation>No throws of the class yet: the groups’ results into the table, or each trial with T (hit) and N (no hit).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>„%1“ ist zu groß für eine Tabelle der Klasse.</source>
        <translation>“%1” is too large for a table of the class.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>„%1“ lässt sich nicht öffnen: %2.</source>
        <translation>“%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>„%1“ ist nicht geladen: %2.</source>
        <translation>“%1” is not loaded: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aus „%1“ geladen: %2 und %3.</source>
        <translation>Loaded from “%1”: %2 and %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 Gruppen</source>
        <translation>
            <numerusform>%1 group</numerusform>
            <numerusform>%1 groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 Zurufe</source>
        <translation>
            <numerusform>%1 call</numerusform>
            <numerusform>%1 calls</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Alle Einträge der Klasse löschen und mit einer leeren Tabelle beginnen? Was nicht als CSV gespeichert ist, ist dann verloren.</source>
        <translation>Delete all entries of the class and begin with an empty table? What is not saved as CSV is then lost.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Die Einträge der Klasse werden nicht gespeichert: %1</source>
        <translation>The class’s entries are not saved: %1</translation>
    </message>
    <message>
        <location filename="../labor/klassenblatt.cpp" line="+0"/>
        <source>Noch keine Würfe der Klasse.</source>
        <translation>No throws of the class yet.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Würfe der Klasse</source>
        <translation>The class’s throws</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Theorie</source>
        <translation>Theory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2σ-Bereich</source>
        <translation>2σ range</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zurufe</source>
        <translation>Calls</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ganze Klasse</source>
        <translation>Whole class</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>Laborfenster</name>
    <message>
        <location filename="../labor/laborfenster.cpp" line="+81"/>
        <source>Würfellabor</source>
        <translation>Dice lab</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Ansichten</source>
        <translation>Views</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Über Würfellabor …</source>
        <translation>About Dice lab …</translation>
    </message>
</context>
<context>
    <name>Laborworte</name>
    <message numerus="yes">
        <location filename="../labor/laborworte.cpp" line="+43"/>
        <source>%1 Würfen</source>
        <translation>
            <numerusform>%1 throw</numerusform>
            <numerusform>%1 throws</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 Versuche</source>
        <translation>
            <numerusform>%1 trial</numerusform>
            <numerusform>%1 trials</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 Versuchen</source>
        <translation>
            <numerusform>%1 trial</numerusform>
            <numerusform>%1 trials</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 Läufe</source>
        <translation>
            <numerusform>%1 run</numerusform>
            <numerusform>%1 runs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Theorie %1</source>
        <translation>Theory %1</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 Treffer, Anteil&#xa0;%2</source>
        <translation>
            <numerusform>%1 hit, share&#xa0;%2</numerusform>
            <numerusform>%1 hits, share&#xa0;%2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abweichung %1 σ</source>
        <translation>Deviation %1 σ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Die Zufallsfolge wiederholt sich ab etwa %1 Versuchen; die Abweichung sagt danach nichts mehr über die Würfel.</source>
        <translation>The random sequence repeats from about %1 trials on; after that the deviation tells nothing more about the dice.</translation>
    </message>
</context>
<context>
    <name>Laeufeansicht</name>
    <message>
        <location filename="../labor/laeufeansicht.cpp" line="+72"/>
        <location line="+172"/>
        <location line="+11"/>
        <source>Läufe</source>
        <translation>Runs</translation>
    </message>
    <message>
        <location line="-181"/>
        <location line="+182"/>
        <source>Versuche je Lauf</source>
        <translation>Trials per run</translation>
    </message>
    <message>
        <location line="-176"/>
        <source>Reihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der erste Lauf beginnt beim Startwert der Reihe, jeder weitere dort, wo der vorige endete.</source>
        <translation>The first run begins at the series’ seed, each further one where the one before ended.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rei&amp;he:</source>
        <translation>Ser&amp;ies:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Läufe:</source>
        <translation>R&amp;uns:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versuche &amp;je Lauf:</source>
        <translation>Tria&amp;ls per run:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 · Startwert %2 · Stand: %3</source>
        <translation>%1 · seed %2 · as of %3</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>&amp;Anhalten</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wü&amp;rfeln</source>
        <translation>R&amp;oll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Würfeln</source>
        <translation>Roll</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Würfe je Versuch</source>
        <translation>Throws per trial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versuchsart</source>
        <translation>Kind of trial</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stand</source>
        <translation>As of</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 mit %2, %3, Startwert %4</source>
        <translation>%1 with %2, %3, seed %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, Theorie %2</source>
        <translation>%1, theory %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 von %2 Läufen fertig</source>
        <translation>%1 of %2 runs done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand: %1</source>
        <translation>As of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Läufe</source>
        <translation>The runs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Läufe (M)</source>
        <translation>Runs (M)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuche je Lauf (n)</source>
        <translation>Trials per run (n)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Würfe je Versuch (K)</source>
        <translation>Throws per trial (K)</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+31"/>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
</context>
<context>
    <name>Laeufediagramm</name>
    <message>
        <location filename="../labor/laeufediagramm.cpp" line="+35"/>
        <source>Noch kein Lauf ist fertig.</source>
        <translation>No run has finished yet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> (%1 bis %2)</source>
        <translation> (%1 to %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 von %2 liegen im 2σ-Bereich</source>
        <translation>
            <numerusform>%1 of %2 lies in the 2σ range</numerusform>
            <numerusform>%1 of %2 lie in the 2σ range</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 Läufen</source>
        <translation>
            <numerusform>%1 run</numerusform>
            <numerusform>%1 runs</numerusform>
        </translation>
    </message>
    <message>
        <location line="-10"/>
        <source>, noch %1</source>
        <translation>, %1 to go</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 fertig</source>
        <translation>%1 done</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 zu je %2</source>
        <translation>%1 of %2 each</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Diagramm: Anteil der Treffer in vielen Läufen</source>
        <translation>Chart: share of hits in many runs</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&lt;b&gt;Viele Läufe&lt;/b&gt;&lt;br&gt;Noch keine Läufe: „Würfeln“ beginnt sie.</source>
        <translation>&lt;b&gt;Many runs&lt;/b&gt;&lt;br&gt;No runs yet: “Roll” starts them.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 mit %2</source>
        <translation>%1 with %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eine Klasse: %1</source>
        <translation>A class: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 eines Würfels</source>
        <translation>%1 of one die</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;Mittelwert der Anteile %1&lt;br&gt;Streuung %2</source>
        <translation>&lt;br&gt;Mean of the shares %1&lt;br&gt;Spread %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;br&gt;Mittelwert der Anteile %1 (Theorie %2)&lt;br&gt;Streuung %3 (Theorie σ = %4)</source>
        <translation>&lt;br&gt;Mean of the shares %1 (theory %2)&lt;br&gt;Spread %3 (theory σ = %4)</translation>
    </message>
</context>
<context>
    <name>Laufleiste</name>
    <message>
        <location filename="../labor/laufleiste.cpp" line="+42"/>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 Versuche je Sekunde</source>
        <translation>
            <numerusform>%1 trial per second</numerusform>
            <numerusform>%1 trials per second</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>offen</source>
        <translation>never</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ende der Periode</source>
        <translation>end of the period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Versuchen</source>
        <translation>%1 trials</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+102"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>&amp;Zurücksetzen</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>E&amp;inzelschritt</source>
        <translation>Sin&amp;gle step</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Genau ein Versuch jeder Reihe (%1)</source>
        <translation>Exactly one trial of each series (%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Jede Reihe hält bei genau so vielen Versuchen an; am Ende der Periode, bevor sich ihre Zufallsfolge wiederholt.</source>
        <translation>Each series stops at exactly this many trials; at the end of the period, before its random sequence repeats.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Die Ansicht bildschirmfüllend für den Beamer (%1); %2 oder %1 beendet sie. In der Präsentation: %3 für Start, Pause und Weiter, %4 für einen Einzelschritt, %5 für den nächsten Wurf, %6 für die nächste Ansicht.</source>
        <translation>The view full screen for the projector (%1); %2 or %1 ends it. In the presentation: %3 for Start, Pause and Resume, %4 for a single step, %5 for the next throw, %6 for the next view.</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Anhalten bei</source>
        <translation>Stop at</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anhalten &amp;bei:</source>
        <translation>Stop &amp;at:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Geschwindigkeit:</source>
        <translation>Spee&amp;d:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Präsen&amp;tation</source>
        <translation>Presen&amp;tation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Angehalten vor dem Ende der Periode: danach wiederholte sich die Zufallsfolge.</source>
        <translation>Stopped before the end of the period: after it the random sequence would repeat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angehalten bei %1 je Reihe.</source>
        <translation>Stopped at %1 per series.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Weiter</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Legende</name>
    <message>
        <location filename="../labor/legende.cpp" line="+113"/>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <location filename="../labor/main.cpp" line="+11"/>
        <source>Würfellabor</source>
        <translation>Dice lab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Würfellabor lässt bis zu vier Reihen von Versuchen nebeneinander laufen
und zeichnet ihren Anteil der Treffer live in ein Diagramm. Es zeigt auch
einzelne Versuche Wurf für Wurf, viele Läufe neben der Binomialverteilung
und die Theorie.</source>
        <translation>The dice lab runs up to four series of trials side by side
and draws their share of hits live in a chart. It also shows
single trials throw by throw, many runs beside the binomial distribution
and the theory.</translation>
    </message>
</context>
<context>
    <name>Reihenanzeige</name>
    <message>
        <location filename="../labor/reihenanzeige.cpp" line="+31"/>
        <source>noch kein Versuch</source>
        <translation>no trial yet</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Klasse · %1: </source>
        <translation>Class · %1: </translation>
    </message>
</context>
<context>
    <name>Reihenspalte</name>
    <message>
        <location filename="../labor/reihenspalte.cpp" line="+45"/>
        <source>Reihe &amp;%1</source>
        <translation>Series &amp;%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Art der Reihe %1</source>
        <translation>Kind of series %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Würfe je Versuch in Reihe %1</source>
        <translation>Throws per trial in series %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Startwert der Reihe %1</source>
        <translation>Seed of series %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mit demselben Startwert wiederholt sich die Reihe genau: wuerfel-sim --wuerfe K --start S N rechnet sie nach, für einen Würfel mit --ein-wuerfel.</source>
        <translation>With the same seed the series repeats exactly: wuerfel-sim --wuerfe K --start S N recomputes it, for one die with --ein-wuerfel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ergebnis der Reihe %1</source>
        <translation>Result of series %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Würfe:</source>
        <translation>Throws:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startwert:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>gleiche Zufalls&amp;folge</source>
        <translation>same random se&amp;quence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gleiche Zufallsfolge</source>
        <translation>same random sequence</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dann würfeln alle Reihen mit denselben Zahlen, und ihre Ergebnisse hängen voneinander ab.</source>
        <translation>Then all series throw with the same numbers, and their results depend on one another.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>σ ist die Standardabweichung des Anteils. Im 2σ-Bereich liegt der Anteil in etwa 95 von 100 Läufen.</source>
        <translation>σ is the standard deviation of the share. The share lies in the 2σ range in about 95 runs of 100.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zw&amp;ei Wetten</source>
        <translation>T&amp;wo bets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reihe 1: ein Würfel, 4 Würfe (eine Sechs); Reihe 2: Würfelpaar, 24 Würfe (eine Doppelsechs)</source>
        <translation>Series 1: one die, 4 throws (a six); series 2: pair of dice, 24 throws (a double six)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The&amp;orie verbergen</source>
        <translation>&amp;Hide the theory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Theorie verbergen</source>
        <translation>Hide the theory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbirgt jeden Wert, jede Linie und jede Kurve der Theorie, bis die Klasse geschätzt hat (Strg+T)</source>
        <translation>Hides every value, line and curve of the theory until the class has guessed (Ctrl+T)</translation>
    </message>
</context>
<context>
    <name>Speicherknopf</name>
    <message>
        <location filename="../labor/speicherknopf.cpp" line="+29"/>
        <source>Zum Speichern braucht das Labor %1 freie Dateideskriptoren und hat %2 (ulimit -n).</source>
        <translation>To save, the lab needs %1 free file descriptors and has %2 (ulimit -n).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>PNG-Bild wie auf dem Bildschirm (*.png)</source>
        <translation>PNG image as on the screen (*.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PNG-Bild für den Druck, 300 dpi (*.png)</source>
        <translation>PNG image for print, 300 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P&amp;NG …</source>
        <translation>P&amp;NG …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;VG …</source>
        <translation>S&amp;VG …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG-Zeichnung (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;CSV …</source>
        <translation>&amp;CSV …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 als %2 speichern</source>
        <translation>Save %1 as %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Kopieren</source>
        <translation>Clip&amp;board</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Legt die Tabelle in die Zwischenablage, als Text und als Bild</source>
        <translation>Puts the table on the clipboard, as text and as a picture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Legt das Bild und die Tabelle in die Zwischenablage</source>
        <translation>Puts the picture and the table on the clipboard</translation>
    </message>
</context>
<context>
    <name>Tasten</name>
    <message>
        <location filename="../labor/tasten.cpp" line="+27"/>
        <source>Handbuch</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Präsentation beginnen oder beenden</source>
        <translation>Start or end the presentation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Einzelschritt: genau ein Versuch jeder Reihe</source>
        <translation>Single step: exactly one trial of each series</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nächster Wurf (in „Einzelne Versuche“)</source>
        <translation>Next throw (in “Single trials”)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zuruf: Treffer (in „Echte Würfe“)</source>
        <translation>Call: hit (in “Real throws”)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zuruf: kein Treffer (in „Echte Würfe“)</source>
        <translation>Call: no hit (in “Real throws”)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Den letzten Zuruf zurücknehmen (in „Echte Würfe“)</source>
        <translation>Take the last call back (in “Real throws”)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theorie verbergen oder zeigen</source>
        <translation>Hide or show the theory</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arbeitsblatt der Ansicht drucken oder als PDF speichern</source>
        <translation>Print the view’s worksheet or save it as PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Präsentation beenden</source>
        <translation>End the presentation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start, Pause, Weiter</source>
        <translation>Start, Pause, Resume</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nächste Ansicht</source>
        <translation>Next view</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vorige Ansicht</source>
        <translation>Previous view</translation>
    </message>
</context>
<context>
    <name>Theorieansicht</name>
    <message>
        <location filename="../labor/theorieansicht.cpp" line="+49"/>
        <source>%1 Würfe: %2</source>
        <translation>%1 throws: %2</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>P(mindestens eine Doppelsechs in &lt;i&gt;K&lt;/i&gt; Würfen) =&amp;nbsp;1&amp;nbsp;−&amp;nbsp;(35/36)&lt;sup&gt;&lt;i&gt;K&lt;/i&gt;&lt;/sup&gt;</source>
        <translation>P(at least one double six in &lt;i&gt;K&lt;/i&gt; throws) =&amp;nbsp;1&amp;nbsp;−&amp;nbsp;(35/36)&lt;sup&gt;&lt;i&gt;K&lt;/i&gt;&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>P(mindestens eine Doppelsechs in K Würfen) = 1 − (35/36) hoch K</source>
        <translation>P(at least one double six in K throws) = 1 − (35/36) to the power K</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Würfelpaar (&amp;Doppelsechs)</source>
        <translation>pair of dice (dou&amp;ble six)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ein Würfel (Se&amp;chs)</source>
        <translation>one die (si&amp;x)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verhä&amp;ltnisregel</source>
        <translation>proportion ru&amp;le</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Su&amp;mmenregel</source>
        <translation>su&amp;m rule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y-Achse &amp;eng um 50 %</source>
        <translation>&amp;y-axis close around 50%</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ab %1 Würfen ist mindestens eine Doppelsechs wahrscheinlicher als keine.
%2 · %3</source>
        <translation>From %1 throws on, at least one double six is more likely than none.
%2 · %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ein Würfel: ab %1 Würfen eher eine Sechs als keine (%2).</source>
        <translation>One die: from %1 throws on, a six is more likely than none (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verhältnisregel %1/6 = %2/36: versprochen %3, wahr nur %4.</source>
        <translation>Proportion rule %1/6 = %2/36: promised %3, true only %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summenregel %1 · 1/36 = %2? Ab %3 Würfen wären es über 100 %.</source>
        <translation>Sum rule %1 · 1/36 = %2? From %3 throws on it would be over 100%.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Theorie ist verborgen, bis die Klasse geschätzt hat.</source>
        <translation>The theory is hidden until the class has guessed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagramm: Wahrscheinlichkeit eines Treffers nach der Zahl der Würfe</source>
        <translation>Chart: chance of a hit by the number of throws</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Schnitt mit 50 %</source>
        <translation>Crossing with 50%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schnitt mit 50 %, ein Würfel</source>
        <translation>Crossing with 50%, one die</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>50 %</source>
        <translation>50%</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ku&amp;rven</source>
        <translation>C&amp;urves</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nur die Würfe um den Schnitt und die Anteile von 40 % bis 60 %</source>
        <translation>Only the throws around the crossing and the shares from 40% to 60%</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Klasse, %1: %2 in %3</source>
        <translation>Class, %1: %2 in %3</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Theorie</source>
        <translation>Theory</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wahrscheinlichkeiten</source>
        <translation>Chances</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Würfe je Versuch (K)</source>
        <translation>Throws per trial (K)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wahrscheinlichkeit in %</source>
        <translation>Chance in %</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die Wahrscheinlichkeit um %1 Würfe</source>
        <translation>The chance around %1 throws</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Würfe (K)</source>
        <translation>Throws (K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P(K)</source>
        <translation>P(K)</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+2"/>
        <source>%1 und %2 Würfe</source>
        <translation>%1 and %2 throws</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kurven</source>
        <translation>Curves</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>P(mindestens eine Sechs in &lt;i&gt;K&lt;/i&gt; Würfen eines Würfels) =&amp;nbsp;1&amp;nbsp;−&amp;nbsp;(5/6)&lt;sup&gt;&lt;i&gt;K&lt;/i&gt;&lt;/sup&gt;</source>
        <translation>P(at least one six in &lt;i&gt;K&lt;/i&gt; throws of one die) =&amp;nbsp;1&amp;nbsp;−&amp;nbsp;(5/6)&lt;sup&gt;&lt;i&gt;K&lt;/i&gt;&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, ohne 2σ-Balken. %2</source>
        <translation>%1, without a 2σ bar. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <source>%1, 2σ-Balken %2 bis %3</source>
        <translation>%1, 2σ bar %2 to %3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuchsart</source>
        <translation>Kind of trial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stand</source>
        <translation>As of</translation>
    </message>
</context>
<context>
    <name>Verlaufsansicht</name>
    <message>
        <location filename="../labor/verlaufsansicht.cpp" line="+40"/>
        <source>&amp;y-Achse eng um die Theorie</source>
        <translation>&amp;y-axis close around the theory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y-Achse eng um die Theorie</source>
        <translation>y-axis close around the theory</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>lineare &amp;Achse</source>
        <translation>&amp;linear axis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lineare Achse</source>
        <translation>linear axis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Versuche auf einer linearen statt einer logarithmischen Achse</source>
        <translation>Trials on a linear instead of a logarithmic axis</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ausgabe</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Noch kein Versuch</source>
        <translation>No trial yet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>noch kein Versuch</source>
        <translation>no trial yet</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reihen</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stand</source>
        <translation>As of</translation>
    </message>
</context>
<context>
    <name>Versuchsansicht</name>
    <message>
        <location filename="../labor/versuchsansicht.cpp" line="+39"/>
        <source>Versuch %1: %2</source>
        <translation>Trial %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nächster W&amp;urf</source>
        <translation>Ne&amp;xt throw</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Der zweite Würfel wird nur geworfen, wenn der erste eine Sechs zeigt; sonst bleibt er leer. Rot umrandet: die Doppelsechs. Danach wird nicht weitergewürfelt.</source>
        <translation>The second die is thrown only when the first shows a six; otherwise it stays empty. Framed in red: the double six. After it, the trial throws no more.</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Gezeigte Reihe</source>
        <translation>Series shown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reihe:</source>
        <translation>Ser&amp;ies:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zeigt den nächsten Versuch der Reihe Wurf für Wurf (%1); nach seinem letzten Wurf zählt er wie ein Einzelschritt.</source>
        <translation>Shows the series’ next trial throw by throw (%1); after its last throw it counts as a single step.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Letzte Versuche</source>
        <translation>Last trials</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+233"/>
        <location line="+40"/>
        <source>Versuch</source>
        <translation>Trial</translation>
    </message>
    <message>
        <location line="-273"/>
        <location line="+273"/>
        <source>Würfe</source>
        <translation>Throws</translation>
    </message>
    <message>
        <location line="-273"/>
        <location line="+273"/>
        <source>Treffer</source>
        <translation>Hit</translation>
    </message>
    <message>
        <location line="-151"/>
        <location line="+124"/>
        <location line="+31"/>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+124"/>
        <location line="+31"/>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Ein Würfel je Wurf. Rot umrandet: die erste Sechs. Danach wird nicht weitergewürfelt.</source>
        <translation>One die per throw. Framed in red: the first six. After it, the trial throws no more.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wurf %1 von höchstens %2</source>
        <translation>Throw %1 of at most %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Noch kein Versuch. „Einzelschritt“ (%1) würfelt einen Versuch jeder Reihe, „Nächster Wurf“ (%2) einen Wurf nach dem anderen.</source>
        <translation>No trial yet. “Single step” (%1) throws one trial of each series, “Next throw” (%2) one throw after another.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Würfel</source>
        <translation>Dice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuche</source>
        <translation>Trials</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wurf</source>
        <translation>Throw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erster Würfel</source>
        <translation>first die</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>zweiter Würfel</source>
        <translation>second die</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Doppelsechs</source>
        <translation>double six</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Die ersten Versuche Wurf für Wurf</source>
        <translation>The first trials throw by throw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die letzten Versuche Wurf für Wurf</source>
        <translation>The last trials throw by throw</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(„6-2“: erst eine Sechs, dann der zweite Würfel; eine Zahl allein: keine Sechs, der zweite Würfel wird nicht geworfen)</source>
        <translation>(“6-2”: a six first, then the second die; a number alone: no six, the second die is not thrown)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sechs</source>
        <translation>six</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versuchsart</source>
        <translation>Kind of trial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Würfe je Versuch</source>
        <translation>Throws per trial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stand</source>
        <translation>As of</translation>
    </message>
</context>
<context>
    <name>Wuerfelbild</name>
    <message>
        <location filename="../labor/wuerfelbild.cpp" line="+78"/>
        <source>Treffer nach %1</source>
        <translation>Hit after %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>kein Treffer in %1</source>
        <translation>no hit in %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Würfe des Versuchs</source>
        <translation>Throws of the trial</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Noch kein Wurf</source>
        <translation>No throw yet</translation>
    </message>
</context>
</TS>
