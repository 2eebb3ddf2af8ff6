// SPDX-License-Identifier: MIT

#include "speicherknopf.h"

#include "ausfuhr.h"
#include "laufleiste.h"

#include <QMessageBox>
#include <QPushButton>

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
                             const QString pfad = FrageNachDatei(ansicht, titel, datei, filter);
                             if (pfad.isEmpty()) return;
                             const QString fehler = speichere(pfad);
                             if (!fehler.isEmpty()) {
                                 QMessageBox::warning(ansicht, ansicht->window()->windowTitle(), fehler);
                             }
                         });
        knoepfe.append(knopf);
    }
    return knoepfe;
}
