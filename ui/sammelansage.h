// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>

class QWidget;

// Tells assistive technology of new texts in fast-changing controls once per
// change and control. An edit box given a new text also reports the moves of
// its caret that setting the text makes, which would double what a screen
// reader hears at the top speed: what the controls report while their texts
// are set is held back, and then each changed control's text is announced
// once, as one update from its old text to its new.
class Sammelansage {
public:
    explicit Sammelansage(QList<QWidget*> anzeigen);
    ~Sammelansage();
    Sammelansage(const Sammelansage&) = delete;
    Sammelansage& operator=(const Sammelansage&) = delete;

    // Runs `aenderung`, which sets the controls' texts, and announces them.
    void aendere(const std::function<void()>& aenderung);

private:
    bool haelteZurueck(QAccessibleEvent* ereignis);
    // Stands between all controls and assistive technology while any
    // Sammelansage lives, and passes on what none of them holds back.
    static void vermittle(QAccessibleEvent* ereignis);
    static void sendeWeiter(QAccessibleEvent* ereignis);

    QHash<QObject*, QString> angesagt_;  // the text assistive technology last heard of
    bool haeltZurueck_ = false;
    QSet<QObject*> zurueckgehalten_;
    static QList<Sammelansage*> alle_;
    static QAccessible::UpdateHandler vorheriger_;
};
