// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <qdrawutil.h>

#include <algorithm>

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
    const QString alt = QLineEdit::text();
    const bool nurGeaendertesMalen = zeilensteuerung_ != nullptr && zeigtNurGegebenenText();
    {
        // While the box shows only texts given here, the line edit's requests
        // to paint the whole box again are held back, and only the part of
        // the line that changed is painted (below).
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

QRect TEdit::geaenderterTeil(const QString& alt, const QString& neu) const
{
    const QRect innen = contentsRect();
    qsizetype gleich = 0;
    while (gleich < alt.size() && gleich < neu.size() && alt[gleich] == neu[gleich]) {
        ++gleich;
    }
    if (gleich == alt.size() && gleich == neu.size()) {
        return {};
    }
    // From where the first changed character begins, a glyph reaching left
    // of its place and a pixel of rounding included, to the box's inner
    // right edge. The texts are not shaped, so their characters stand side
    // by side at their advances.
    const QFontMetricsF masse(font());
    qreal anfang = innen.x() + textabstand + std::min<qreal>(0, masse.minLeftBearing()) - 1;
    for (qsizetype i = 0; i < gleich; ++i) {
        anfang += masse.horizontalAdvance(neu[i]);
    }
    const int links = std::max(innen.left(), static_cast<int>(std::floor(anfang)));
    return QRect(QPoint(links, innen.top()), innen.bottomRight());
}

void TEdit::zeichneGegebenenText(const QRegion& bereich)
{
    // Where the line edit puts a line of text that begins at its left edge.
    const QRect innen = contentsRect();
    const QFontMetricsF masse(font());
    const int zeilenhoehe = std::max(qRound(masse.height()), fontMetrics().height());
    const int oben = innen.y() + (innen.height() - zeilenhoehe + 1) / 2;
    QPainter maler(this);
    maler.setClipRegion(bereich & innen);
    maler.fillRect(innen, palette().brush(QPalette::Base));
    maler.setPen(palette().color(QPalette::Text));
    maler.drawText(QPointF(innen.x() + textabstand, oben + masse.ascent()), gegeben_);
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
