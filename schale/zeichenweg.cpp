// SPDX-License-Identifier: MIT

#include "zeichenweg.h"

#include <QByteArray>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <memory>

void zeichneOhneGeteiltenSpeicher()
{
    qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

int Zeichenfaeden()
{
    // A window's fill is a few megabytes: more threads only take more of the system's.
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

void halteZeichenfaedenBereit()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int anzahl = Zeichenfaeden();
    pool->setMaxThreadCount(anzahl);
    pool->setExpiryTimeout(-1);  // never let a thread go
    // Each part holds its thread until all are handed out, so that the pool
    // starts a thread for each; none is waited for here.
    const auto frei = std::make_shared<QSemaphore>();
    for (int i = 0; i < anzahl; ++i) pool->start([frei] { frei->acquire(); });
    frei->release(anzahl);
}
