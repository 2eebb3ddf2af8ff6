// SPDX-License-Identifier: MIT

#include "sammelansage.h"

#include <QWidget>

#include <utility>

namespace {
// Reads through the property system, so that controls of different classes work alike; without a
// `text` property the result is empty.
QString textVon(QObject* objekt)
{
    return objekt->property("text").toString();
}
}  // namespace

QList<Sammelansage*> Sammelansage::alle_;
QAccessible::UpdateHandler Sammelansage::vorheriger_ = nullptr;

Sammelansage::Sammelansage(QList<QWidget*> anzeigen)
{
    for (QWidget* anzeige : anzeigen) {
        angesagt_.insert(anzeige, textVon(anzeige));
    }
    // Only the first instance installs the handler: a second would get `vermittle` back as the
    // previous one, and `sendeWeiter` would call it without end.
    if (alle_.isEmpty()) {
        vorheriger_ = QAccessible::installUpdateHandler(&Sammelansage::vermittle);
    }
    alle_.append(this);
}

Sammelansage::~Sammelansage()
{
    alle_.removeOne(this);
    if (alle_.isEmpty()) {
        QAccessible::installUpdateHandler(vorheriger_);
    }
}

void Sammelansage::aendere(const std::function<void()>& aenderung)
{
    haeltZurueck_ = true;
    aenderung();
    haeltZurueck_ = false;
    // The set is emptied before the loop, so events held back by a nested change gather in a fresh
    // one.
    const QSet<QObject*> geaendert = std::exchange(zurueckgehalten_, {});
    for (QObject* anzeige : geaendert) {
        const QString text = textVon(anzeige);
        if (text == angesagt_.value(anzeige)) {
            continue;  // only its caret moved
        }
        // With "3" last announced and "5" now, the event replaces "3" by "5" at position 0. It is
        // built before the insert, which overwrites the old text.
        QAccessibleTextUpdateEvent ereignis(anzeige, 0, angesagt_.value(anzeige), text);
        angesagt_.insert(anzeige, text);
        sendeWeiter(&ereignis);
    }
}

void Sammelansage::vermittle(QAccessibleEvent* ereignis)
{
    for (Sammelansage* ansage : std::as_const(alle_)) {
        if (ansage->haelteZurueck(ereignis)) {
            return;
        }
    }
    sendeWeiter(ereignis);
}

bool Sammelansage::haelteZurueck(QAccessibleEvent* ereignis)
{
    QObject* objekt = ereignis->object();
    if (!haeltZurueck_ || !angesagt_.contains(objekt)) {
        return false;
    }
    switch (ereignis->type()) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::NameChanged:
    case QAccessible::ValueChanged:
    // A set keeps one entry per control, however many events a change raises.
    case QAccessible::VisibleDataChanged: zurueckgehalten_.insert(objekt); return true;
    default: return false;
    }
}

void Sammelansage::sendeWeiter(QAccessibleEvent* ereignis)
{
    if (vorheriger_ != nullptr) {
        vorheriger_(ereignis);
        return;
    }
    // Without a handler before this one, Qt hands the event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    // Were `vermittle` still installed, this call would lead straight back to it and recurse.
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(&Sammelansage::vermittle);
}
