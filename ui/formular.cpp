// SPDX-License-Identifier: MIT

#include "formular.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace {

constexpr int rollschritt = 8;

// Faces with the same widths where the classic ones are not installed.
void ersetzeFehlendeSchriften()
{
    for (const char* klassisch : {"MS Sans Serif", "Arial"}) {
        if (QFont::substitutes(klassisch).isEmpty()) {
            QFont::insertSubstitution(klassisch, "Liberation Sans");
        }
    }
}

// The form stores font heights in pixels ("schrifthoehe"); Qt's form files
// only know points.
void wendeSchrifthoehenAn(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        const QVariant hoehe = widget->property("schrifthoehe");
        if (hoehe.isValid()) {
            QFont schrift = widget->font();
            schrift.setPixelSize(hoehe.toInt());
            widget->setFont(schrift);
        }
    }
}

// Labels are single-line text at their top left, sized to their text unless
// the form turns that off ("autoSize").
void richteBeschriftungenEin(QWidget* form)
{
    for (QLabel* beschriftung : form->findChildren<QLabel*>()) {
        beschriftung->setTextFormat(Qt::PlainText);
        beschriftung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        beschriftung->setAutoFillBackground(true);
        if (beschriftung->property("autoSize").toBool()) {
            beschriftung->adjustSize();
        }
    }
}

// Scroll bars appear when the client area is smaller than the controls'
// extent: their right and bottom edges as they stand, after the labels have
// sized themselves to their text.
void setzeRollbereich(QScrollArea* rollbereich)
{
    QWidget* flaeche = rollbereich->widget();
    QSize ausdehnung = flaeche->minimumSize();
    for (const QWidget* steuerelement : flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ausdehnung =
            ausdehnung.expandedTo({steuerelement->geometry().right() + 1, steuerelement->geometry().bottom() + 1});
    }
    flaeche->setMinimumSize(ausdehnung);
    rollbereich->horizontalScrollBar()->setSingleStep(rollschritt);
    rollbereich->verticalScrollBar()->setSingleStep(rollschritt);
}

}  // namespace

void richteFormularEin(QWidget* form)
{
    ersetzeFehlendeSchriften();
    QPalette farben = form->palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    form->setPalette(farben);
    wendeSchrifthoehenAn(form);
    richteBeschriftungenEin(form);
    setzeRollbereich(form->findChild<QScrollArea*>());
}
