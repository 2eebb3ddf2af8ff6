// SPDX-License-Identifier: MIT

#include "anwendungsschale.h"
#include "laborfenster.h"

// Starts the program by describing it to an application shell, building the main window, and
// handing that window to the shell, whose result becomes the exit code.
int main(int argc, char* argv[])
{
    // QT_TRANSLATE_NOOP only marks its text for translation and yields the German literal
    // unchanged; designated initialisers must keep the struct's member order.
    Anwendungsschale schale(
        argc, argv,
        {.befehl = QStringLiteral("wuerfellabor"),
         .anzeigename = QT_TRANSLATE_NOOP("Programm", "Würfellabor"),
         .kennung = QStringLiteral("org.wuerfel.wuerfellabor"),
         .symbol = QStringLiteral(":/wuerfellabor.png"),
         .zweck = QT_TRANSLATE_NOOP("Programm", "Das Würfellabor lässt bis zu vier Reihen von Versuchen "
                                                "nebeneinander laufen\nund zeichnet ihren Anteil der Treffer "
                                                "live in ein Diagramm. Es zeigt auch\neinzelne Versuche Wurf "
                                                "für Wurf, viele Läufe neben der Binomialverteilung\nund die "
                                                "Theorie."),
         .katalog = QStringLiteral("wuerfellabor"),
         .bedarf = {.deskriptoren = 20, .threads = 1, .adressraumMiB = 1024, .zeichnetAufFaeden = true}});
    // Declared after the shell, so it is destroyed before it.
    Laborfenster fenster;
    return schale.fuehreAus(fenster);
}
