// SPDX-License-Identifier: MIT

#include "TPanel.h"

#include <QPainter>
#include <qdrawutil.h>

// Leaves out QFrame's own painting, so a frame style set on the panel does not show.
void TPanel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    qDrawShadePanel(&maler, rect(), palette(), false, 1);
}
