// SPDX-License-Identifier: MIT

#include "knopf.h"

#include <QPushButton>

// Makes the button without a parent, so the caller must place it in a layout or own it.
QPushButton* NeuerKnopf(const QString& text, const QString& name)
{
    auto* knopf = new QPushButton(text);
    knopf->setObjectName(name);
    knopf->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral(" …")));
    return knopf;
}
