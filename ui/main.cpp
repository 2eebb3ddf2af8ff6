// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "anwendungsschale.h"
#include "programmtitel.h"
#include "zufall.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Anwendungsschale schale(
        argc, argv,
        {.befehl = QStringLiteral("Wuerfel"),
         .anzeigename = nullptr,
         .kennung = QStringLiteral("org.wuerfel.wuerfel"),
         .symbol = QStringLiteral(":/MAINICON"),
         .zweck = QT_TRANSLATE_NOOP("Programm", "Wie wahrscheinlich ist mindestens eine Doppelsechs in 24 Würfen "
                                                "eines Würfelpaars?\nDas Fenster antwortet durch Simulation."),
         .katalog = {},  // the window is German in every locale
         .bedarf = {.deskriptoren = 12, .threads = 0, .adressraumMiB = 512}});
    // The message boxes' title: the executable's name, as the window always had it.
    QApplication::setApplicationName(Programmtitel(QApplication::applicationFilePath()));

    wuerfel::Zufallsquelle zufall;  // the program's one random state: 0 at start, never reset
    TForm1 Form1(zufall);
    return schale.fuehreAus(Form1);
}
