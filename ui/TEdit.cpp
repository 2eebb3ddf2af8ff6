// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int kante = 2;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setContentsMargins(kante, kante, kante, kante);
    // The ground and the text are set together, so that the text stays
    // readable under a dark scheme of colours.
    QPalette farben = palette();
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::Text, Qt::black);
    setPalette(farben);
}

void TEdit::zeigeText(const QString& text)
{
    // Setting a text lays it out anew even when it is the same; late in a
    // long run the share stays the same for many ticks.
    if (text != QLineEdit::text()) {
        setText(text);
    }
    setCursorPosition(0);
}

void TEdit::paintEvent(QPaintEvent* ereignis)
{
    QLineEdit::paintEvent(ereignis);
    QPainter maler(this);
    qDrawWinPanel(&maler, rect(), palette(), true);
}
