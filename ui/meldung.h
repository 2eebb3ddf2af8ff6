// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message box: the application title as caption, one "OK",
// application-modal, centred on the screen of the main window. Line breaks
// in `text` may be single carriage returns.
void zeigeMeldung(QWidget* hauptfenster, const QString& text, QMessageBox::Icon symbol);

// A message as the error box shows it: a "." is added after a final
// character whose code lies above that of ".".
QString mitSchlusspunkt(const QString& meldung);
