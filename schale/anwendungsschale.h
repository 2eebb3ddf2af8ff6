// SPDX-License-Identifier: MIT

#pragma once

#include "grenzen.h"
#include "uebersetzung.h"

#include <QString>

#include <memory>

class QApplication;
class QWidget;

// What sets one window program apart in the shell.
struct Programm {
    QString befehl;           // the command, the first word of its messages and the class of its window on X11
    const char* anzeigename;  // the name in window titles, where it differs from the command:
                              // QT_TRANSLATE_NOOP("Programm", …); or none
    QString kennung;          // the menu entry's name, the window's app id under Wayland: "org.wuerfel.wuerfel"
    QString symbol;           // the window's icon, a resource
    const char* zweck;        // what the window is for, a sentence for --help: QT_TRANSLATE_NOOP("Programm", …)
    QString katalog;          // its translation, i18n/KATALOG_en.ts; none: German in every locale
    Bedarf bedarf;            // of the system, checked before Qt starts
};

// The application around a window, the same for both windows: chooses the
// language (Programmtexte), reads the command line (--help, --version),
// checks the limits, builds the application with its texts and the
// program's names, and runs the window until it closes, on an ending signal
// too. Whatever ends the program before the window opens says so in one
// line: status 0 after --help and --version, 1 where the system lacks
// something, 2 for a bad command line.
class Anwendungsschale {
public:
    Anwendungsschale(int argc, char** argv, const Programm& programm);
    ~Anwendungsschale();

    // Shows `fenster`, closes it on SIGTERM, SIGINT and SIGHUP as its frame's
    // close box would, and returns the status once the event loop has ended.
    int fuehreAus(QWidget& fenster);

private:
    int qtArgc_ = 1;                           // Qt sees only the program's name
    std::unique_ptr<QApplication> anwendung_;  // made once the limits are checked
    // Chosen first, before the command line; its translators go before the application.
    Programmtexte texte_;
};
