// SPDX-License-Identifier: MIT

#include "bildschirm.h"

#include "uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// A message and where it came from; the context's strings live in the
// program's read-only data.
struct Meldung {
    QtMsgType art;
    const char* datei;
    int zeile;
    const char* funktion;
    const char* kategorie;
    QString text;
};

QtMessageHandler bisheriger = nullptr;
QList<Meldung> zurueckgehalten;
QByteArray befehlDesProgramms;  // the first word of every line here

QString wert(const std::function<QByteArray(const char*)>& umgebung, const char* name)
{
    const QByteArray inhalt = umgebung(name);
    return inhalt.isEmpty() ? Programmtexte::translate("Bildschirm", "%1 ist nicht gesetzt").arg(QLatin1String(name))
                            : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(inhalt));
}

// The platforms Qt tries, in its order.
QStringList versuchtePlattformen(const std::function<QByteArray(const char*)>& umgebung)
{
    QStringList namen;
    const QByteArray gewaehlt = umgebung("QT_QPA_PLATFORM");
    if (!gewaehlt.isEmpty()) {
        for (const QString& eintrag : QString::fromLocal8Bit(gewaehlt).split(';', Qt::SkipEmptyParts)) {
            namen.append(eintrag.section(':', 0, 0));  // without the plugin's arguments
        }
        return namen;
    }
    if (!umgebung("WAYLAND_DISPLAY").isEmpty() || umgebung("XDG_SESSION_TYPE") == "wayland") {
        namen.append(QStringLiteral("wayland"));
    }
    namen.append(QStringLiteral("xcb"));
    return namen;
}

// Whether any platform module in Qt's plugin folders answers to `name`; the
// modules' metadata is read without loading them.
bool hatPlattformmodul(const QString& name)
{
    QStringList ordner = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts);
    for (const QString& pfad : QCoreApplication::libraryPaths()) {
        ordner.append(pfad + QStringLiteral("/platforms"));
    }
    for (const QString& pfad : std::as_const(ordner)) {
        for (const QString& datei : QDir(pfad).entryList(QDir::Files)) {
            const QJsonObject daten = QPluginLoader(pfad + '/' + datei).metaData().value("MetaData").toObject();
            for (const QJsonValue schluessel : daten.value("Keys").toArray()) {
                if (schluessel.toString().compare(name, Qt::CaseInsensitive) == 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

void halteZurueck(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art != QtFatalMsg) {
        zurueckgehalten.append({art, ort.file, ort.line, ort.function, ort.category, text});
        return;
    }
    // Qt's diagnosis is in the warnings before its fatal message, which only
    // suggests reinstalling.
    QStringList diagnose;
    for (const Meldung& meldung : std::as_const(zurueckgehalten)) {
        if (meldung.art != QtDebugMsg && meldung.art != QtInfoMsg) {
            diagnose.append(meldung.text);
        }
    }
    if (diagnose.isEmpty()) {
        diagnose.append(text.section('\n', 0, 0));
    }
    const QString fehlt = fehlendeAnzeige(
        QString::fromUtf8(befehlDesProgramms), [](const char* name) { return qgetenv(name); }, hatPlattformmodul);
    std::fprintf(stderr, "%s: %s\nQt: %s\n", befehlDesProgramms.constData(), qPrintable(fehlt),
                 qPrintable(diagnose.join(QStringLiteral("; "))));
    std::fflush(stderr);
    std::_Exit(1);  // Qt is half built: no destructors, no exit handlers
}

// Ends the running program at once with status 1 and one German line: the
// window is still standing, and tearing it down needs what is missing.
[[noreturn]] void endeMit(const QString& grund)
{
    std::fprintf(stderr, "%s: %s\n", befehlDesProgramms.constData(), qPrintable(grund));
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt reports a lost connection to the display in English before it ends the
// program with status 1; it says so in German instead. A thread that finds
// no descriptor left for its event loop (the limit lowered while the program
// runs) makes Qt abort; the program ends with status 1 and says why.
void meldeNachDemStart(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    const bool x11 = text.startsWith(QLatin1String("The X11 connection broke"));
    if (art == QtWarningMsg && (x11 || text.startsWith(QLatin1String("The Wayland connection broke")))) {
        const QString anzeige =
            wert([](const char* name) { return qgetenv(name); }, x11 ? "DISPLAY" : "WAYLAND_DISPLAY");
        endeMit(
            Programmtexte::translate("Bildschirm", "die Verbindung zum Bildschirm (%1) ist abgebrochen").arg(anzeige));
    }
    if (art == QtFatalMsg && text.contains(QLatin1String("without a thread pipe"))) {
        endeMit(
            Programmtexte::translate("Bildschirm", "ein neuer Thread bekam keinen Dateideskriptor mehr (ulimit -n)"));
    }
    bisheriger(art, ort, text);
}

}  // namespace

QString fehlendeAnzeige(const QString& befehl, const std::function<QByteArray(const char*)>& umgebung,
                        const std::function<bool(const QString&)>& hatModul)
{
    const QStringList plattformen = versuchtePlattformen(umgebung);
    QStringList fehlt;
    for (const QString& plattform : plattformen) {
        const bool wayland = plattform.startsWith(QLatin1String("wayland"));
        if (!hatModul(plattform)) {
            fehlt.append(
                wayland ? Programmtexte::translate("Bildschirm", "das Wayland-Modul von Qt fehlt (Paket qt6-wayland)")
                        : Programmtexte::translate("Bildschirm", "Qt hat kein Modul für die Plattform „%1“")
                              .arg(plattform));
        } else if (plattform == QLatin1String("xcb")) {
            fehlt.append(Programmtexte::translate("Bildschirm", "kein nutzbarer X-Bildschirm (%1)")
                             .arg(wert(umgebung, "DISPLAY")));
        } else if (wayland) {
            fehlt.append(Programmtexte::translate("Bildschirm", "kein nutzbarer Wayland-Bildschirm (%1)")
                             .arg(wert(umgebung, "WAYLAND_DISPLAY")));
        } else {
            fehlt.append(
                Programmtexte::translate("Bildschirm", "die Plattform „%1“ lässt sich nicht starten").arg(plattform));
        }
    }
    if (plattformen == QStringList{QStringLiteral("xcb")} && hatModul(plattformen.front())) {
        fehlt.append(
            Programmtexte::translate("Bildschirm", "auf einem virtuellen X-Bildschirm: xvfb-run %1").arg(befehl));
    }
    return fehlt.join(QStringLiteral("; "));
}

void halteStartmeldungenZurueck(const QString& programm)
{
    befehlDesProgramms = programm.toUtf8();
    bisheriger = qInstallMessageHandler(halteZurueck);
}

void gibStartmeldungenWeiter()
{
    qInstallMessageHandler(bisheriger);
    for (const Meldung& meldung : std::as_const(zurueckgehalten)) {
        const QMessageLogContext ort(meldung.datei, meldung.zeile, meldung.funktion, meldung.kategorie);
        qt_message_output(meldung.art, ort, meldung.text);
    }
    zurueckgehalten.clear();
    qInstallMessageHandler(meldeNachDemStart);
}
