// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// What a window program's command line asks for. Both windows know only
// -h/--help and -V/--version, each at most once and alone; everything else is
// refused, Qt's own options (-platform, -qwindowtitle …) too, so that nothing
// from the command line changes the window: the platform is chosen with
// QT_QPA_PLATFORM.
struct Befehlszeile {
    enum class Art { Fenster, Hilfe, Version, Fehler };
    Art art = Art::Fenster;
    QString fehler;  // with Art::Fehler: why, in one German line
};

// `argumente` as main() has them, the program's name first.
Befehlszeile leseBefehlszeile(const QStringList& argumente);

// The text of --help: the usage, `zweck` (a sentence on what the window is
// for), the options and the exit statuses.
QString Hilfetext(const QString& befehl, const QString& zweck);
