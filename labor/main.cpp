// SPDX-License-Identifier: MIT

#include "laborfenster.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wuerfellabor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Würfellabor"));
    QApplication::setApplicationVersion(QStringLiteral(WUERFEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.wuerfel.wuerfellabor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wuerfellabor.png")));

    Laborfenster fenster;
    fenster.show();
    return anwendung.exec();
}
