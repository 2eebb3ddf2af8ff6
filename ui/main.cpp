// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "bildschirm.h"
#include "ereignisschleife.h"
#include "programmtitel.h"
#include "signalwaechter.h"
#include "zeichenweg.h"
#include "zufall.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // The program reads no command line: Qt is given only the program's name,
    // so that options such as -qwindowtitle cannot change the window.
    int qtArgc = argc > 0 ? 1 : 0;
    waehleSchlankeEreignisschleife();
    zeichneOhneGeteiltenSpeicher();
    halteStartmeldungenZurueck();
    QApplication anwendung(qtArgc, argv);
    gibStartmeldungenWeiter();
    QApplication::setApplicationName(Programmtitel(QApplication::applicationFilePath()));
    QApplication::setApplicationVersion(WUERFEL_VERSION);
    QApplication::setDesktopFileName("org.wuerfel.wuerfel");  // the menu entry, metainfo and icons
    QApplication::setWindowIcon(QIcon(":/MAINICON"));

    wuerfel::Zufallsquelle zufall;  // the program's one random state: 0 at start, never reset
    TForm1 Form1(zufall);
    // Ending signals close the window as its frame's close box does.
    Signalwaechter signale;
    QObject::connect(&signale, &Signalwaechter::beendenVerlangt, &Form1, &QWidget::close);
    Form1.show();
    anwendung.exec();
    return 0;
}
