// SPDX-License-Identifier: MIT

#include "knopfleiste.h"

#include <QKeyEvent>
#include <QPushButton>

// Watches the key presses of a row of buttons through an event filter and turns arrows into focus
// moves and Enter into a click. Handled keys return true, so the button itself does not see them;
// others pass on.
Knopfleiste::Knopfleiste(QList<QPushButton*> knoepfe, QObject* parent) : QObject(parent), knoepfe_(std::move(knoepfe))
{
    for (QPushButton* knopf : knoepfe_) {
        knopf->installEventFilter(this);
    }
}

bool Knopfleiste::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf == nullptr || ereignis->type() != QEvent::KeyPress) {
        return false;
    }
    switch (static_cast<QKeyEvent*>(ereignis)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: wechsle(knopf, +1); return true;
    case Qt::Key_Left:
    case Qt::Key_Up: wechsle(knopf, -1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: knopf->click(); return true;
    default: return false;
    }
}

void Knopfleiste::wechsle(QPushButton* von, int schritt)
{
    const qsizetype anzahl = knoepfe_.size();
    const qsizetype stelle = knoepfe_.indexOf(von);
    // Adding `anzahl` keeps the sum from going negative: with five buttons, back from 0 gives 4,
    // forward from 4 gives 0.
    knoepfe_[(stelle + schritt + anzahl) % anzahl]->setFocus(Qt::TabFocusReason);
}
