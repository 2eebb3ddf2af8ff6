// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>

class QPushButton;

// A row of buttons in their keyboard order. While one of them has the focus,
// the arrow keys move it along the row, round and round (Right and Down
// forward, Left and Up back), and Enter clicks it, as the space bar does.
class Knopfleiste : public QObject {
    Q_OBJECT

public:
    Knopfleiste(QList<QPushButton*> knoepfe, QObject* parent);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void wechsle(QPushButton* von, int schritt);

    QList<QPushButton*> knoepfe_;
};
