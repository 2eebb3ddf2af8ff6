// SPDX-License-Identifier: MIT

#include "bildtakt.h"

#include <QFont>
#include <QWidget>

#include <chrono>
#include <utility>

namespace {
constexpr std::chrono::milliseconds bilddauer{16};  // one frame at 60 Hz

QString textVon(QObject* objekt)
{
    return objekt->property("text").toString();
}
}  // namespace

QList<Bildtakt*> Bildtakt::alle_;
QAccessible::UpdateHandler Bildtakt::vorheriger_ = nullptr;

Bildtakt::Bildtakt(QList<QWidget*> anzeigen, QObject* parent) : QObject(parent), anzeigen_(std::move(anzeigen))
{
    bildende_.setSingleShot(true);
    bildende_.setInterval(bilddauer);
    bildende_.setTimerType(Qt::PreciseTimer);  // a coarse timer may end a frame early
    connect(&bildende_, &QTimer::timeout, this, &Bildtakt::beendeBild);
    for (QWidget* anzeige : anzeigen_) {
        angesagt_.insert(anzeige, textVon(anzeige));
        // Every new text is laid out at once, and shaping it was the larger
        // part of that. Digits, signs and the rate texts look the same
        // without it; scripts that need shaping still get it.
        QFont schrift = anzeige->font();
        schrift.setStyleStrategy(QFont::PreferNoShaping);
        anzeige->setFont(schrift);
    }
    if (alle_.isEmpty()) {
        vorheriger_ = QAccessible::installUpdateHandler(&Bildtakt::vermittle);
    }
    alle_.append(this);
}

Bildtakt::~Bildtakt()
{
    alle_.removeOne(this);
    if (alle_.isEmpty()) {
        QAccessible::installUpdateHandler(vorheriger_);
    }
}

void Bildtakt::vorAenderung()
{
    const bool imBild = bildende_.isActive();
    setzeMalbar(!imBild);
    if (imBild) {
        spaeterGeaendert_ = true;
    } else {
        bildende_.start();
    }
}

void Bildtakt::setzeMalbar(bool malbar)
{
    for (QWidget* anzeige : anzeigen_) {
        anzeige->setUpdatesEnabled(malbar);
    }
}

void Bildtakt::beendeBild()
{
    setzeMalbar(true);
    // The texts painted now open the next frame, so that the next change
    // waits for its end instead of being painted a moment later.
    if (std::exchange(spaeterGeaendert_, false)) {
        bildende_.start();
    }
    const QSet<QObject*> geaendert = std::exchange(zurueckgehalten_, {});
    for (QObject* anzeige : geaendert) {
        const QString text = textVon(anzeige);
        QAccessibleTextUpdateEvent ereignis(anzeige, 0, angesagt_.value(anzeige), text);
        angesagt_.insert(anzeige, text);
        sendeWeiter(&ereignis);
    }
}

void Bildtakt::vermittle(QAccessibleEvent* ereignis)
{
    for (Bildtakt* bildtakt : std::as_const(alle_)) {
        if (bildtakt->haelteZurueck(ereignis)) {
            return;
        }
    }
    sendeWeiter(ereignis);
}

bool Bildtakt::haelteZurueck(QAccessibleEvent* ereignis)
{
    QObject* objekt = ereignis->object();
    if (!bildende_.isActive() || !angesagt_.contains(objekt)) {
        return false;
    }
    switch (ereignis->type()) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::NameChanged:
    case QAccessible::ValueChanged:
    case QAccessible::VisibleDataChanged: zurueckgehalten_.insert(objekt); return true;
    default: return false;
    }
}

void Bildtakt::sendeWeiter(QAccessibleEvent* ereignis)
{
    if (vorheriger_ != nullptr) {
        vorheriger_(ereignis);
        return;
    }
    // Without a handler before this one, Qt hands the event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(&Bildtakt::vermittle);
}
