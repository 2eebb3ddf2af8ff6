// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// An edit box with the classic two-pixel sunken edge on a white ground,
// drawn directly rather than through a style sheet: the boxes are rewritten
// up to a thousand times a second.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Replaces the text and shows it from its start, as the classic edit box
    // does when its text is set: a long count must show its leading digits.
    void zeigeText(const QString& text);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
