// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

class QWidget;

// Shows fast-changing controls at most once per screen frame. At the top
// speed their texts change a thousand times a second, far more often than a
// screen shows a frame or a screen reader can speak. The texts always go
// into the controls at once, but a change is painted at once only when no
// frame runs; within a frame the frame's end paints the latest texts, and
// the next frame begins there. Their texts are laid out without shaping,
// which Latin digits and signs do not need. Assistive technology
// hears of the changes once per frame too: what the controls tell it while
// the frame runs is held back, and the frame's end announces each changed
// control's latest text.
class Bildtakt : public QObject {
    Q_OBJECT

public:
    Bildtakt(QList<QWidget*> anzeigen, QObject* parent);
    ~Bildtakt() override;

    // Call before the controls' texts change.
    void vorAenderung();

private:
    void setzeMalbar(bool malbar);
    void beendeBild();
    bool haelteZurueck(QAccessibleEvent* ereignis);
    // Stands between all controls and assistive technology while any
    // Bildtakt lives, and passes on what none of them holds back.
    static void vermittle(QAccessibleEvent* ereignis);
    static void sendeWeiter(QAccessibleEvent* ereignis);

    QList<QWidget*> anzeigen_;
    QTimer bildende_;
    bool spaeterGeaendert_ = false;  // a change after the frame's first
    QSet<QObject*> zurueckgehalten_;
    QHash<QObject*, QString> angesagt_;  // the text assistive technology last heard of
    static QList<Bildtakt*> alle_;
    static QAccessible::UpdateHandler vorheriger_;
};
