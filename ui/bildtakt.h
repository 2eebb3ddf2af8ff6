// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class QWidget;

// Paints fast-changing controls at most once per screen frame. At the top
// speed their texts change a thousand times a second, far more often than a
// screen shows a frame. The texts always go into the controls at once, but
// within a frame only the first change is painted; the frame's end paints the
// latest texts.
class Bildtakt : public QObject {
    Q_OBJECT

public:
    Bildtakt(QList<QWidget*> anzeigen, QObject* parent);

    // Call before the controls' texts change.
    void vorAenderung();

private:
    void setzeMalbar(bool malbar);

    QList<QWidget*> anzeigen_;
    QTimer bildende_;
};
