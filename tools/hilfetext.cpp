// SPDX-License-Identifier: MIT

#include "hilfetext.h"

#include "angaben.h"
#include "katalog.h"

// Builds the text that --help asks for from one long literal, handed to Wortlaut as a single
// piece, and the closing note from Meldehinweis. Limits and defaults are written out as plain
// words and digits, not taken from the constants that leseAufruf checks against. Whoever changes a
// range there, such as 1 to 1000 throws, 1 to 256 threads or meisteLaeufe, has to change the
// number here as well. The same goes for the default checkpoints and for the paragraph on which
// options may stand together, which mirrors the calls of ausgeschlossen.
std::string Hilfetext()
{
    // A raw string keeps its line breaks and spaces as typed, so the first line follows the
    // parenthesis directly and descriptions begin after 21 characters. A closing parenthesis
    // followed by a straight double quote would end the literal; the text therefore keeps to „ and
    // “. The literal ends with a line break, and the "\n" added after it makes the blank line
    // before the note. The period figures belong to the default throws: 2^32 draws over 208100008
    // trials are about 20.6 a trial, fewer than 24 because a hit ends a trial early; with one die
    // it is about 3.1 of 4.
    return wuerfel::Wortlaut(R"(Aufruf: wuerfel-sim [--ein-wuerfel] [--wuerfe K] [--start ZUSTAND]
                    [--threads N] [--theorie] [VERSUCHE ...]
        wuerfel-sim [--ein-wuerfel] [--wuerfe K] [--start ZUSTAND]
                    [--threads N] --verlauf DATEI.svg [N]
        wuerfel-sim [--ein-wuerfel] [--wuerfe K] [--start ZUSTAND] --einzeln N
        wuerfel-sim [--ein-wuerfel] [--wuerfe K] [--start ZUSTAND]
                    [--threads N] [--theorie] --laeufe M N
        wuerfel-sim [--start ZUSTAND] --draws N
        wuerfel-sim -h|--help|-V|--version

Simuliert, wie oft in 24 Würfen eines Würfelpaars mindestens eine Doppelsechs
fällt (mit --ein-wuerfel: in 4 Würfen eines Würfels mindestens eine Sechs),
mit derselben Zufallsfolge wie das Programmfenster.

VERSUCHE             Zwischenstände, aufsteigende ganze Zahlen größer als 0
                     (ohne Angabe: 10 100 1000 10000 100000 1000000). Je
                     Zwischenstand eine Zeile: Versuche, Treffer und der
                     Prozenttext, durch Tabulatoren getrennt; das
                     Dezimalzeichen folgt dem Gebietsschema.
--verlauf DATEI.svg  zeichnet den laufenden Anteil der Treffer für 1 bis N
                     Versuche (ohne N: 1000000) mit der Theorie und ihrem
                     Band von ±2 Standardfehlern als SVG-Bild in DATEI.svg
                     („-“: in die Standardausgabe)
--einzeln N          die ersten N Versuche Wurf für Wurf, je Versuch eine
                     Zeile: seine Nummer, die Würfe durch Leerzeichen
                     getrennt und „Treffer“ oder „kein Treffer“, durch
                     Tabulatoren getrennt. Zeigt der erste Würfel keine
                     Sechs, steht der Wurf als dessen Augenzahl („3“); nur
                     nach einer Sechs wird der zweite Würfel geworfen („6-2“)
--laeufe M N         M Läufe zu je N Versuchen (M: 1 bis 1000000000, N: 1
                     bis 10000000), einer nach dem anderen in der Folge; je
                     Trefferzahl, die vorkommt, eine Zeile: die Treffer und
                     die Zahl der Läufe mit so vielen Treffern
--ein-wuerfel        jeder Versuch wirft einen Würfel statt eines Paars: ein
                     Wurf ist eine Zufallszahl, ein Treffer die erste Sechs;
                     neben --einzeln steht jeder Wurf als seine Augenzahl
--wuerfe K           ein Versuch hat höchstens K Würfe (1 bis 1000; ohne
                     Angabe 24, mit --ein-wuerfel 4)
--start ZUSTAND      der erste Zustand des Zufallsgenerators (0 bis
                     4294967295; ohne Angabe 0, die Folge des Fensters)
--theorie            zwei Spalten mehr: der theoretische Prozentwert für K
                     Würfe und die Abweichung des beobachteten Anteils in
                     Standardfehlern (σ); neben --laeufe eine: die Zahl der
                     Läufe, die die Binomialverteilung erwarten lässt
--threads N          rechnet auf N Threads (1 bis 256; ohne Angabe einer je
                     Prozessorkern); die Ausgabe ist dieselbe
--draws N            die ersten N Zufallszahlen Zufall(6), eine je Zeile
-h, --help           diese Hilfe
-V, --version        die Versionsnummer

Jede Option darf nur einmal stehen, ihr Wert auch nach einem Gleichheitszeichen
(--wuerfe=25); eine lange Option darf abgekürzt werden, solange sie eindeutig
bleibt; neben --draws ist nur --start erlaubt, neben --einzeln nur
--ein-wuerfel, --wuerfe und --start, neben --verlauf nicht --theorie.

Der Zufallsgenerator wiederholt sich nach 2^32 Ziehungen (208100008 Versuchen
vom Anfang, mit --ein-wuerfel und 4 Würfen nach etwa 1382582617): Darüber
hinaus wiederholt sich auch der Anteil der Treffer; er sagt dann etwas über
diesen Generator, nicht mehr über die Würfel. Für die Folge des Fensters
(Zustand 0, 24 Würfe) ist eine Zusammenfassung dieser Periode eingebaut, sodass
jede Anzahl sofort feststeht.

Auf einem Terminal zeigt eine Fortschrittszeile auf der Standardfehlerausgabe
den Stand und die verbleibende Zeit.

Exit-Status: 0 bei Erfolg; 1, wenn das Schreiben der Ausgabe oder des Bildes
scheitert; 2 bei einem falschen Aufruf, auch bei einer Bilddatei, die sich
schon vor dem Rechnen als nicht schreibbar erweist.
)") + "\n" +
           wuerfel::Meldehinweis();
}
