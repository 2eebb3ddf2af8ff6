// SPDX-License-Identifier: MIT

#include "bildschirm.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// A message and where it came from; the context's strings live in the
// program's read-only data.
struct Meldung {
    // These fields mirror what QMessageLogContext holds, because that class cannot be copied into
    // a list.
    QtMsgType art;
    const char* datei;
    int zeile;
    const char* funktion;
    const char* kategorie;
    QString text;
};

QtMessageHandler bisheriger = nullptr;
QList<Meldung> zurueckgehalten;

void halteZurueck(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    // Qt aborts once a handler returns from a fatal message, so the branch below has to end the
    // process itself. Messages held back until then are lost with it.
    if (art != QtFatalMsg) {
        zurueckgehalten.append({art, ort.file, ort.line, ort.function, ort.category, text});
        return;
    }
    const QByteArray anzeige = qgetenv("DISPLAY");
    const QString wo = anzeige.isEmpty() ? QStringLiteral("DISPLAY ist nicht gesetzt")
                                         : QStringLiteral("DISPLAY=%1").arg(QString::fromLocal8Bit(anzeige));
    std::fprintf(stderr, "Wuerfel: kein nutzbarer Bildschirm (%s); mit einem virtuellen geht es so: xvfb-run Wuerfel\n",
                 qPrintable(wo));
    // _Exit need not write out stdio buffers, so the line is flushed first.
    std::fflush(stderr);
    std::_Exit(1);  // Qt is half built: no destructors, no exit handlers
}

}  // namespace

void halteStartmeldungenZurueck()
{
    bisheriger = qInstallMessageHandler(halteZurueck);
}

void gibStartmeldungenWeiter()
{
    // The earlier handler goes back in before the loop: qt_message_output calls whichever handler
    // is installed, and halteZurueck would append to the very list being walked.
    qInstallMessageHandler(bisheriger);
    for (const Meldung& meldung : std::as_const(zurueckgehalten)) {
        const QMessageLogContext ort(meldung.datei, meldung.zeile, meldung.funktion, meldung.kategorie);
        qt_message_output(meldung.art, ort, meldung.text);
    }
    zurueckgehalten.clear();
}
