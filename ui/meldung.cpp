// SPDX-License-Identifier: MIT

#include "meldung.h"

#include "fensterrahmen.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

// Shows a modal message box and blocks until it is dismissed; a helper completes error texts with
// a full stop.
void zeigeMeldung(QWidget* hauptfenster, const QString& text, QMessageBox::Icon symbol)
{
    QMessageBox box(symbol, QCoreApplication::applicationName(), QString(text).replace('\r', '\n'), QMessageBox::Ok,
                    hauptfenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain "OK", as message boxes have
    box.setWindowModality(Qt::ApplicationModal);
    halteMittig(&box, hauptfenster->screen());  // the main window's screen
    box.exec();
}

QString mitSchlusspunkt(const QString& meldung)
{
    // A final letter gets a full stop; "." itself, "!" and ")" do not, as their codes are not
    // above 46.
    if (!meldung.isEmpty() && meldung.back() > QChar('.')) {
        return meldung + '.';
    }
    return meldung;
}
