// SPDX-License-Identifier: MIT

#include "meldung.h"

#include "fensterrahmen.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>

void zeigeMeldung(QWidget* hauptfenster, const QString& text, QMessageBox::Icon symbol)
{
    QMessageBox box(symbol, QCoreApplication::applicationName(), QString(text).replace('\r', '\n'), QMessageBox::Ok,
                    hauptfenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain "OK", as message boxes have
    box.setWindowModality(Qt::ApplicationModal);
    // Centred on the main window's screen, frame included, and again once
    // the window manager has framed it.
    folgeDemRahmen(&box, [&box, bildschirm = hauptfenster->screen()](const QMargins& rahmen) {
        QRect aussen = box.geometry().marginsAdded(rahmen);
        aussen.moveCenter(bildschirm->geometry().center());
        box.setGeometry(aussen.marginsRemoved(rahmen));
    });
    box.exec();
}

QString mitSchlusspunkt(const QString& meldung)
{
    if (!meldung.isEmpty() && meldung.back() > QChar('.')) {
        return meldung + '.';
    }
    return meldung;
}
