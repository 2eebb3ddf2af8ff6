// SPDX-License-Identifier: MIT

#pragma once

#include <QLayout>

#include <vector>

// Its items side by side in their preferred sizes, as many to a line as fit
// the width, the rest wrapped onto further lines; nothing is squeezed or cut.
class Fliesslayout : public QLayout {
public:
    explicit Fliesslayout(QWidget* parent = nullptr);
    ~Fliesslayout() override;

    // The room between two items of a line and between two lines; the style's where not set.
    void setzeAbstaende(int nebeneinander, int untereinander);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    // Every item, from the last: what a new set of items replaces.
    void leere();

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (or only measures, without `setzen`) and
    // returns the height they take.
    int ordne(const QRect& rect, bool setzen) const;
    int abstand(Qt::Orientation richtung) const;

    std::vector<QLayoutItem*> teile_;
    int nebeneinander_ = -1;
    int untereinander_ = -1;
};
