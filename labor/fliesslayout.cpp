// SPDX-License-Identifier: MIT

#include "fliesslayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

// Places items from left to right and starts a further line when the width runs out. One routine,
// ordne, both measures and places: heightForWidth runs it without moving anything, and setGeometry
// runs it again on the real rectangle, so both follow the same rule for line breaks. The items in
// teile_ belong to the layout, and their order there is their order on screen.
Fliesslayout::Fliesslayout(QWidget* parent) : QLayout(parent) {}

Fliesslayout::~Fliesslayout()
{
    for (QLayoutItem* teil : teile_) delete teil;
}

void Fliesslayout::setzeAbstaende(int nebeneinander, int untereinander)
{
    nebeneinander_ = nebeneinander;
    untereinander_ = untereinander;
    invalidate();
}

void Fliesslayout::addItem(QLayoutItem* item)
{
    teile_.push_back(item);
}

int Fliesslayout::count() const
{
    return static_cast<int>(teile_.size());
}

QLayoutItem* Fliesslayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index past the end is an
    // ordinary question.
    return index >= 0 && index < count() ? teile_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* Fliesslayout::takeAt(int index)
{
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* teil = teile_[static_cast<std::size_t>(index)];
    teile_.erase(teile_.begin() + index);
    invalidate();  // the height for a width is one line less, perhaps
    return teil;
}

// On an empty layout the index is -1, for which takeAt returns null, and the loop ends. Deleting
// an item does not delete its widget, so the widget is dealt with separately.
void Fliesslayout::leere()
{
    // The widgets leave at once and are deleted once the event in hand is
    // done: a chart laid out anew while its view is shown can empty its
    // legend from within Qt's walk over a copy of the children being shown.
    while (QLayoutItem* teil = takeAt(count() - 1)) {
        if (QWidget* widget = teil->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete teil;
    }
}

Qt::Orientations Fliesslayout::expandingDirections() const
{
    return {};
}

bool Fliesslayout::hasHeightForWidth() const
{
    return true;
}

int Fliesslayout::heightForWidth(int width) const
{
    // The zero height does no harm, since ordne breaks lines by width alone.
    return ordne(QRect(0, 0, width, 0), false);
}

QSize Fliesslayout::minimumSize() const
{
    // As wide as the widest item: narrower, it would be cut.
    QSize groesse;
    for (const QLayoutItem* teil : teile_) groesse = groesse.expandedTo(teil->sizeHint());
    const QMargins rand = contentsMargins();
    return groesse + QSize(rand.left() + rand.right(), rand.top() + rand.bottom());
}

QSize Fliesslayout::sizeHint() const
{
    // All on one line.
    int breite = 0;
    int hoehe = 0;
    for (const QLayoutItem* teil : teile_) {
        if (breite > 0) breite += abstand(Qt::Horizontal);
        breite += teil->sizeHint().width();
        hoehe = std::max(hoehe, teil->sizeHint().height());
    }
    const QMargins rand = contentsMargins();
    return {breite + rand.left() + rand.right(), hoehe + rand.top() + rand.bottom()};
}

void Fliesslayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    ordne(rect, true);
}

int Fliesslayout::ordne(const QRect& rect, bool setzen) const
{
    const QRect innen = rect.marginsRemoved(contentsMargins());
    int x = innen.x();
    int y = innen.y();
    int zeilenhoehe = 0;
    for (QLayoutItem* teil : teile_) {
        if (teil->isEmpty()) continue;
        const QSize groesse = teil->sizeHint();
        // QRect::right() is the last pixel inside, hence the + 1. With 100 pixels and gaps of 10,
        // items 40 and 50 wide end exactly at 100 and share a line; a third wraps. The first
        // condition keeps an item wider than the line from leaving an empty line above it.
        if (x > innen.x() && x + groesse.width() > innen.right() + 1) {
            x = innen.x();
            y += zeilenhoehe + abstand(Qt::Vertical);
            zeilenhoehe = 0;
        }
        if (setzen) teil->setGeometry(QRect(QPoint(x, y), groesse));
        x += groesse.width() + abstand(Qt::Horizontal);
        zeilenhoehe = std::max(zeilenhoehe, groesse.height());
    }
    // The top margin is already in y. Two lines of 20 with a gap of 6 and margins of 9 give 35 +
    // 20 + 9 = 64.
    return y + zeilenhoehe - rect.y() + contentsMargins().bottom();
}

int Fliesslayout::abstand(Qt::Orientation richtung) const
{
    const int gesetzt = richtung == Qt::Horizontal ? nebeneinander_ : untereinander_;
    // Zero is a valid gap; only a negative value falls back to the style.
    if (gesetzt >= 0) return gesetzt;
    const QWidget* eltern = parentWidget();
    if (eltern == nullptr) return 0;
    return eltern->style()->pixelMetric(richtung == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                                   : QStyle::PM_LayoutVerticalSpacing,
                                        nullptr, eltern);
}
