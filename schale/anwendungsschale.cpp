// SPDX-License-Identifier: MIT

#include "anwendungsschale.h"

#include "angaben.h"
#include "befehlszeile.h"
#include "bildschirm.h"
#include "ereignisschleife.h"
#include "fehlerursache.h"
#include "signalwaechter.h"
#include "wuerfel_version.h"
#include "zeichenweg.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Ends before the window with `text` on stdout (status 0) or stderr; output
// that cannot be written is a failure, told as wuerfel-sim tells it (an
// error that cannot reach stderr leaves only its status).
[[noreturn]] void endeMit(int status, const QString& text, const QString& befehl)
{
    std::FILE* ziel = status == 0 ? stdout : stderr;
    if (std::fputs(qPrintable(text), ziel) < 0 || std::fflush(ziel) != 0) {
        if (ziel == stdout) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(befehl), wuerfel::StandardausgabeFehler(errno).c_str());
        }
        status = status == 0 ? 1 : status;
    }
    std::exit(status);
}

}  // namespace

Anwendungsschale::Anwendungsschale(int argc, char** argv, const Programm& programm) : texte_(programm.katalog)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i) {
        argumente.append(QString::fromLocal8Bit(argv[i]));
    }
    const Befehlszeile befehlszeile = leseBefehlszeile(argumente);
    const QString& befehl = programm.befehl;
    switch (befehlszeile.art) {
    case Befehlszeile::Art::Hilfe:
        endeMit(0, Hilfetext(befehl, Programmtexte::translate("Programm", programm.zweck)), befehl);
    case Befehlszeile::Art::Version:
        endeMit(0, QString::fromStdString(wuerfel::Versionstext(befehl.toStdString())), befehl);
    case Befehlszeile::Art::Fehler: endeMit(2, QStringLiteral("%1: %2\n").arg(befehl, befehlszeile.fehler), befehl);
    case Befehlszeile::Art::Fenster: break;
    }
    if (const QString mangel = Grenzmangel(programm.bedarf); !mangel.isEmpty()) {
        endeMit(1, QStringLiteral("%1: %2\n").arg(befehl, mangel), befehl);
    }

    waehleSchlankeEreignisschleife();
    zeichneOhneGeteiltenSpeicher();
    if (programm.bedarf.zeichnetAufFaeden) halteZeichenfaedenBereit();
    halteStartmeldungenZurueck(programm.befehl);
    anwendung_ = std::make_unique<QApplication>(qtArgc_, argv);
    gibStartmeldungenWeiter();

    QApplication::setApplicationName(programm.befehl);
    if (programm.anzeigename != nullptr) {
        QApplication::setApplicationDisplayName(Programmtexte::translate("Programm", programm.anzeigename));
    }
    QApplication::setApplicationVersion(QStringLiteral(WUERFEL_VERSION));
    // On X11 the window's class, under Wayland its app id: a taskbar finds
    // the menu entry by it.
    QApplication::setDesktopFileName(programm.kennung);
    QApplication::setWindowIcon(QIcon(programm.symbol));
    texte_.installiere();
}

Anwendungsschale::~Anwendungsschale() = default;

int Anwendungsschale::fuehreAus(QWidget& fenster)
{
    Signalwaechter signale;
    QObject::connect(&signale, &Signalwaechter::beendenVerlangt, &fenster, &QWidget::close);
    fenster.show();
    QApplication::exec();
    return 0;
}
