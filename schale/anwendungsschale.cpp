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
#include <QException>
#include <QIcon>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include <unistd.h>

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

// The line a program that ran out of memory on any thread ends with, made
// while there is memory; and the runtime's own end for anything else.
std::string ohneSpeicher;
std::terminate_handler sonstigesEnde = nullptr;

bool istOhneSpeicher(const std::exception_ptr& fehler)
{
    try {
        if (fehler) std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const QUnhandledException& verpackt) {
        return istOhneSpeicher(verpackt.exception());  // what a task on Qt's thread pool threw
    } catch (...) {
    }
    return false;
}

[[noreturn]] void endeOhneSpeicher()
{
    if (istOhneSpeicher(std::current_exception())) {
        [[maybe_unused]] const ssize_t geschrieben = write(STDERR_FILENO, ohneSpeicher.data(), ohneSpeicher.size());
        _exit(1);
    }
    sonstigesEnde();
    std::abort();
}

}  // namespace

Anwendungsschale::Anwendungsschale(int argc, char** argv, const Programm& programm) : texte_(programm.katalog)
{
    meldeStartstufe("anfang");
    // A file over the size limit (ulimit -f), standard error's too, is a
    // write error with its message, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList argumente;
    for (int i = 0; i < argc; ++i) {
        argumente.append(QString::fromLocal8Bit(argv[i]));
    }
    const Befehlszeile befehlszeile = leseBefehlszeile(argumente);
    const QString& befehl = programm.befehl;
    ohneSpeicher =
        QStringLiteral("%1: %2\n").arg(befehl, QString::fromStdString(wuerfel::Fehlerursache(ENOMEM))).toStdString();
    sonstigesEnde = std::set_terminate(endeOhneSpeicher);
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
    meldeStartstufe("vor-qt");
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
    meldeStartstufe("mit-qt");
}

// Defined here, where QApplication and QTranslator are complete types, as unique_ptr needs to
// delete them. The translator goes first, then the application.
Anwendungsschale::~Anwendungsschale() = default;

int Anwendungsschale::fuehreAus(QWidget& fenster)
{
    meldeStartstufe("fenster");  // built, not shown
    Signalwaechter signale;
    QObject::connect(&signale, &Signalwaechter::beendenVerlangt, &fenster, &QWidget::close);
    fenster.show();
    meldeStartstufe("gezeigt");
    QApplication::exec();
    return 0;
}

#ifdef WUERFEL_SANITIZE
// In the sanitizers' build a module stays loaded to the end: LeakSanitizer
// checks at exit, and memory a module unloaded by then left (Qt's platform
// plugin for Wayland and the graphics drivers it loads) has no library left
// to name it by, so that the suppressions of tests/lsan.supp, which name
// libraries, cannot match it. Taking the place of the runtime's weak
// dlclose, in the program itself.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
