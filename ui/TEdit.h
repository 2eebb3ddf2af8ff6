#pragma once

#include <QLineEdit>

// An edit box with the classic two-pixel sunken edge on a white ground,
// drawn directly rather than through a style sheet: the boxes are rewritten
// up to a thousand times a second.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
