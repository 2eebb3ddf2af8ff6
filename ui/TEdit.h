// SPDX-License-Identifier: MIT

#pragma once

#include "zeichentinte.h"

#include <QLineEdit>
#include <QRectF>

// An edit box with the classic two-pixel sunken edge on a white ground,
// drawn directly rather than through a style sheet: the boxes are rewritten
// once a frame at the top speed.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Replaces the text and shows it from its start, as the classic edit box
    // does when its text is set: a long count must show its leading digits.
    void zeigeText(const QString& text);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    // Whether the box shows only the text zeigeText gave it, from its start,
    // with no caret or selection: what the box shows while a run counts.
    bool zeigtNurGegebenenText() const;
    // Paints that text as the line edit would, without its machinery for
    // editing, and only in `bereich`.
    void zeichneGegebenenText(const QRegion& bereich);
    // The line the box's text stands in, inside its edge.
    QRect textzeile() const;
    // Where the ink of the characters that differ between `alt` and `neu`,
    // shown so, lies: all that changes on the screen.
    QRect geaenderterTeil(const QString& alt, const QString& neu) const;

    QString gegeben_;
    Zeichentinte tinte_;
    QObject* zeilensteuerung_ = nullptr;
};
