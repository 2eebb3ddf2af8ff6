// SPDX-License-Identifier: MIT

#include "speicherknopf.h"

#include "arbeitsblatt.h"
#include "ausfuhr.h"
#include "grenzen.h"
#include "knopf.h"
#include "laboransicht.h"
#include "tasten.h"
#include "zieldatei.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {

// The descriptors an export needs free: the dialog's one for its thread's
// event loop (without it Qt ends the program), then the writer's.
constexpr long deskriptorenZumSpeichern = std::max(1, wuerfel::Zieldatei::deskriptoren);

// Why saving cannot begin, or an empty text: at a descriptor limit lowered
// while the lab runs, it says so rather than open the dialog.
QString speichernUnmoeglich()
{
    if (const long frei = FreieDeskriptoren(); frei < deskriptorenZumSpeichern) {
        return QCoreApplication::translate("Speicherknopf",
                                           "Zum Speichern braucht das Labor %1 freie Dateideskriptoren und hat %2 "
                                           "(ulimit -n).")
            .arg(deskriptorenZumSpeichern)
            .arg(frei);
    }
    return {};
}

// The PNG dialog's two sizes: the screen's, and 300 dpi over the width of A4.
QString bildschirmPng()
{
    return QCoreApplication::translate("Speicherknopf", "PNG-Bild wie auf dem Bildschirm (*.png)");
}

QString druckPng()
{
    return QCoreApplication::translate("Speicherknopf", "PNG-Bild für den Druck, 300 dpi (*.png)");
}

// The button's keys, its letter and `weitere`, work wherever its view is shown,
// also where the view keeps its buttons hidden (Theorie lists them in a menu):
// they belong to the view, and the button keeps its letter only to show it.
void tastenDerAnsicht(Laboransicht* ansicht, QPushButton* knopf, const QList<QKeySequence>& weitere = {})
{
    auto* taste = new QShortcut(ansicht);
    taste->setKeys(QList<QKeySequence>{QKeySequence::mnemonic(knopf->text())} + weitere);
    knopf->setShortcut(QKeySequence());
    QObject::connect(taste, &QShortcut::activated, knopf, &QPushButton::click);
}

}  // namespace

QList<QPushButton*> NeueSpeicherknoepfe(Laboransicht* ansicht)
{
    const Ausfuhrnamen namen = ansicht->ausfuhrnamen().value_or(Ausfuhrnamen{});
    const struct {
        Ausfuhrformat format;
        const char* endung;
        QString knopf;
        const QString& was;
        QString filter;
    } formate[] = {
        {Ausfuhrformat::Png, "png", QCoreApplication::translate("Speicherknopf", "P&NG …"), namen.bild,
         bildschirmPng() + QStringLiteral(";;") + druckPng()},
        {Ausfuhrformat::Svg, "svg", QCoreApplication::translate("Speicherknopf", "S&VG …"), namen.bild,
         QCoreApplication::translate("Speicherknopf", "SVG-Zeichnung (*.svg)")},
        {Ausfuhrformat::Csv, "csv", QCoreApplication::translate("Speicherknopf", "&CSV …"), namen.tabelle,
         QCoreApplication::translate("Speicherknopf", "CSV-Tabelle (*.csv)")},
    };
    QList<QPushButton*> knoepfe;
    for (const auto& format : formate) {
        if (format.was.isEmpty()) continue;  // a view without a picture has only its table
        const QString endung = QString::fromLatin1(format.endung);
        const QString titel =
            QCoreApplication::translate("Speicherknopf", "%1 als %2 speichern").arg(format.was, endung.toUpper());
        auto* knopf = NeuerKnopf(format.knopf, endung);
        knopf->setToolTip(titel);
        QObject::connect(
            knopf, &QPushButton::clicked, ansicht,
            [ansicht, titel, datei = namen.datei + u'.' + endung, filter = format.filter, art = format.format] {
                QString fehler = speichernUnmoeglich();
                if (fehler.isEmpty()) {
                    QString gewaehlt;
                    const QString pfad = FrageNachDatei(ansicht, titel, datei, filter, &gewaehlt);
                    if (pfad.isEmpty()) return;
                    fehler = art == Ausfuhrformat::Png && gewaehlt == druckPng() ? SpeichereDruckPng(*ansicht, pfad)
                                                                                 : ansicht->speichere(art, pfad);
                }
                if (!fehler.isEmpty()) {
                    QMessageBox::warning(ansicht, ansicht->window()->windowTitle(), fehler);
                }
            });
        tastenDerAnsicht(ansicht, knopf);
        knoepfe.append(knopf);
    }
    // Kopieren and the worksheet also where the view's table is its picture.
    auto* kopieren = NeuerKnopf(QCoreApplication::translate("Speicherknopf", "&Kopieren"), QStringLiteral("kopieren"));
    kopieren->setToolTip(
        namen.bild.isEmpty()
            ? QCoreApplication::translate("Speicherknopf",
                                          "Legt die Tabelle in die Zwischenablage, als Text und als Bild")
            : QCoreApplication::translate("Speicherknopf", "Legt das Bild und die Tabelle in die Zwischenablage"));
    QObject::connect(kopieren, &QPushButton::clicked, ansicht, &Laboransicht::kopiere);
    tastenDerAnsicht(ansicht, kopieren);
    QPushButton* arbeitsblatt = NeuerArbeitsblattknopf(ansicht);
    tastenDerAnsicht(ansicht, arbeitsblatt, Belegung(Taste::Arbeitsblatt).folgen);
    return QList<QPushButton*>{kopieren} + knoepfe + QList<QPushButton*>{arbeitsblatt};
}
