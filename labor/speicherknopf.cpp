// SPDX-License-Identifier: MIT

#include "speicherknopf.h"

#include "ausfuhr.h"
#include "laufleiste.h"

#include <QMessageBox>
#include <QPushButton>

QPushButton* NeuerSpeicherknopf(QWidget* ansicht, const Speicherformat& format,
                                std::function<QString(const QString&)> speichere)
{
    auto* knopf = NeuerKnopf(QString::fromUtf8(format.knopf), QString::fromUtf8(format.name));
    knopf->setToolTip(QString::fromUtf8(format.titel));
    QObject::connect(knopf, &QPushButton::clicked, ansicht, [ansicht, format, speichere = std::move(speichere)] {
        const QString pfad = FrageNachDatei(ansicht, QString::fromUtf8(format.titel), QString::fromUtf8(format.datei),
                                            QString::fromUtf8(format.filter));
        if (pfad.isEmpty()) return;
        const QString fehler = speichere(pfad);
        if (!fehler.isEmpty()) QMessageBox::warning(ansicht, ansicht->window()->windowTitle(), fehler);
    });
    return knopf;
}
