// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>

// A panel with a one-pixel raised bevel (light top and left, dark bottom and
// right) around the window's own colour, whatever the widget style draws for
// its frames.
class TPanel : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
