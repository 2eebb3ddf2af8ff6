// SPDX-License-Identifier: MIT

#include "speicherknopf.h"

#include "ausfuhr.h"
#include "grenzen.h"
#include "laufleiste.h"
#include "zieldatei.h"

#include <QMessageBox>
#include <QPushButton>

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
        return QStringLiteral("Zum Speichern braucht das Labor %1 freie Dateideskriptoren und hat %2 (ulimit -n).")
            .arg(deskriptorenZumSpeichern)
            .arg(frei);
    }
    return {};
}

}  // namespace

QList<QPushButton*> NeueSpeicherknoepfe(QWidget* ansicht, const Ausfuhrnamen& namen,
                                        const std::array<Speichern, 3>& speichern)
{
    const struct {
        const char* endung;
        const char* knopf;
        const QString& was;
        const char* filter;
    } formate[] = {
        {"png", "P&NG …", namen.bild, "PNG-Bild (*.png)"},
        {"svg", "S&VG …", namen.bild, "SVG-Zeichnung (*.svg)"},
        {"csv", "&CSV …", namen.tabelle, "CSV-Tabelle (*.csv)"},
    };
    QList<QPushButton*> knoepfe;
    for (std::size_t i = 0; i < std::size(formate); ++i) {
        const QString endung = QString::fromLatin1(formate[i].endung);
        const QString titel = QStringLiteral("%1 als %2 speichern").arg(formate[i].was, endung.toUpper());
        auto* knopf = NeuerKnopf(QString::fromUtf8(formate[i].knopf), endung);
        knopf->setToolTip(titel);
        QObject::connect(knopf, &QPushButton::clicked, ansicht,
                         [ansicht, titel, datei = namen.datei + u'.' + endung,
                          filter = QString::fromUtf8(formate[i].filter), speichere = speichern[i]] {
                             QString fehler = speichernUnmoeglich();
                             if (fehler.isEmpty()) {
                                 const QString pfad = FrageNachDatei(ansicht, titel, datei, filter);
                                 if (pfad.isEmpty()) return;
                                 fehler = speichere(pfad);
                             }
                             if (!fehler.isEmpty()) {
                                 QMessageBox::warning(ansicht, ansicht->window()->windowTitle(), fehler);
                             }
                         });
        knoepfe.append(knopf);
    }
    return knoepfe;
}
