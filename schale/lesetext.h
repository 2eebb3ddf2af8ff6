// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleInterface>
#include <QString>

// A text that assistive technology can read but neither select nor change:
// one line, the caret at its start. What it reads is `inhalt()`; both
// windows give it with controls whose words change (a label's text, a
// slider's step), so that a change is heard as text.
class Lesetext : public QAccessibleTextInterface {
public:
    virtual QString inhalt() const = 0;

    QString text(int anfang, int ende) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* anfang, int* ende) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override;
};
