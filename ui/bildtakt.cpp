// SPDX-License-Identifier: MIT

#include "bildtakt.h"

#include <QWidget>

#include <chrono>

namespace {
constexpr std::chrono::milliseconds bilddauer{16};  // one frame at 60 Hz
}

Bildtakt::Bildtakt(QList<QWidget*> anzeigen, QObject* parent) : QObject(parent), anzeigen_(std::move(anzeigen))
{
    bildende_.setSingleShot(true);
    bildende_.setInterval(bilddauer);
    connect(&bildende_, &QTimer::timeout, this, [this] { setzeMalbar(true); });
}

void Bildtakt::vorAenderung()
{
    const bool imBild = bildende_.isActive();
    setzeMalbar(!imBild);
    if (!imBild) {
        bildende_.start();
    }
}

void Bildtakt::setzeMalbar(bool malbar)
{
    for (QWidget* anzeige : anzeigen_) {
        anzeige->setUpdatesEnabled(malbar);
    }
}
