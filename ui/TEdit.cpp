// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kante = 2;
// The line edit's margin between its contents and its text, left and right.
constexpr int textabstand = 2;
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setContentsMargins(kante, kante, kante, kante);
    // The ground and the text are set together, so that the text stays
    // readable under a dark scheme of colours.
    QPalette farben = palette();
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::Text, Qt::black);
    setPalette(farben);
    // The box paints all of itself, ground included, so what lies behind it
    // is not painted again when its text changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    tinte_.setzeSchrift(font());
    // The line edit keeps its text in a child object that asks for the whole
    // box to be painted again at every change of the text or the caret. If a
    // later Qt has none, the boxes are painted whole, as before.
    for (QObject* kind : children()) {
        if (kind->inherits("QWidgetLineControl")) {
            zeilensteuerung_ = kind;
        }
    }
}

void TEdit::zeigeText(const QString& text)
{
    if (text == gegeben_ && zeigtNurGegebenenText()) {
        return;  // shown already, from its start: late in a long run the share often stays
    }
    const QString alt = QLineEdit::text();
    const bool nurGeaendertesMalen = zeilensteuerung_ != nullptr && zeigtNurGegebenenText();
    {
        // While the box shows only texts given here, the line edit's requests
        // to paint the whole box again are held back, and only the changed
        // characters are painted (below).
        const QSignalBlocker nichtDasGanzeFeld(nurGeaendertesMalen ? zeilensteuerung_ : nullptr);
        // Setting a text lays it out anew even when it is the same; late in a
        // long run the share stays the same for many ticks.
        if (text != alt) {
            setText(text);
        }
        setCursorPosition(0);
    }
    gegeben_ = text;
    if (nurGeaendertesMalen && zeigtNurGegebenenText()) {
        update(geaenderterTeil(alt, text));
    } else if (nurGeaendertesMalen) {
        update();
    }
}

bool TEdit::zeigtNurGegebenenText() const
{
    return !hasFocus() && !hasSelectedText() && cursorPosition() == 0 && text() == gegeben_ &&
           !gegeben_.isRightToLeft() && echoMode() == QLineEdit::Normal &&
           (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

QRect TEdit::textzeile() const
{
    // Where the line edit puts a line of text: as high as the font's exact
    // height rounded, or its whole one where that is larger, in the middle.
    const QRect innen = contentsRect();
    const int hoehe = std::max(qRound(QFontMetricsF(font()).height()), fontMetrics().height());
    return QRect(innen.x(), innen.y() + (innen.height() - hoehe + 1) / 2, innen.width(), hoehe) & innen;
}

QRect TEdit::geaenderterTeil(const QString& alt, const QString& neu) const
{
    const QRect zeile = textzeile();
    const QRectF tinte =
        tinte_.geaendert(alt, neu, QPointF(zeile.x() + textabstand, zeile.y() + QFontMetricsF(font()).ascent()));
    if (tinte.isEmpty()) {
        return {};  // the same, or blanks only
    }
    // A pixel each way for antialiasing and the rounding of the glyphs' places.
    return tinte.toAlignedRect().adjusted(-1, -1, 1, 1) & contentsRect();
}

void TEdit::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FontChange) {
        tinte_.setzeSchrift(font());
    }
    QLineEdit::changeEvent(ereignis);
}

void TEdit::zeichneGegebenenText(const QRegion& bereich)
{
    const QRect innen = contentsRect();
    const QRect zeile = textzeile();
    // Qt clips the painter to `bereich` already; the rectangle keeps a long
    // text off the edge.
    QPainter maler(this);
    maler.setClipRect(innen);
    maler.fillRect(innen, palette().brush(QPalette::Base));
    maler.setPen(palette().color(QPalette::Text));
    maler.drawText(QPointF(zeile.x() + textabstand, zeile.y() + QFontMetricsF(font()).ascent()), gegeben_);
    if (!innen.contains(bereich.boundingRect())) {
        maler.setClipping(false);
        qDrawWinPanel(&maler, rect(), palette(), true);
    }
}

void TEdit::paintEvent(QPaintEvent* ereignis)
{
    if (zeigtNurGegebenenText()) {
        zeichneGegebenenText(ereignis->region());
        return;
    }
    QPainter(this).fillRect(contentsRect(), palette().brush(QPalette::Base));
    QLineEdit::paintEvent(ereignis);
    QPainter maler(this);
    qDrawWinPanel(&maler, rect(), palette(), true);
}
