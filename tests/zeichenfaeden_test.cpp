// SPDX-License-Identifier: MIT

// Qt fills a large area in parts on its global thread pool and waits for
// every part; a part handed to a thread the system refuses to start is never
// drawn. The lab's shell starts that pool's threads at once and keeps them
// (halteZeichenfaedenBereit), so that drawing, whatever limit is set later,
// never starts a thread. Every thread start of the process passes through
// this file's pthread_create, which counts them.

#include "zeichenweg.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QThreadPool>

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>

namespace {

std::atomic<int> threadstarts{0};

// Draws a picture the size of a large window the ways Qt spreads over its
// pool: a translucent area and curve (the lab's bands), a picture scaled
// smoothly and one converted to another format; says whether all were drawn.
bool zeichneGrosseFlaechen()
{
    QImage bild(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.fillRect(QRect(0, 0, 1600, 1200), QColor(0xff, 0x00, 0x00, 0x80));
    QPainterPath kurve;
    kurve.moveTo(0, 1200);
    kurve.cubicTo(400, -400, 1200, 1600, 1600, 0);
    kurve.lineTo(1600, 1200);
    maler.fillPath(kurve, QColor(0x00, 0x00, 0xff, 0x80));
    QImage klein(400, 300, QImage::Format_ARGB32_Premultiplied);
    klein.fill(QColor(0x00, 0x80, 0x00));
    maler.drawImage(QRect(0, 0, 800, 600), klein);
    maler.end();
    const QImage umgewandelt = bild.convertToFormat(QImage::Format_RGB888);
    return umgewandelt.pixelColor(100, 100) == QColor(0x00, 0x80, 0x00) &&
           umgewandelt.pixelColor(1599, 1199).blue() > umgewandelt.pixelColor(1599, 1199).green();
}

}  // namespace

// Counts each thread start, then starts the thread with the C library's own function.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* eigenschaften, void* (*start)(void*),
                              void* argument)
{
    using Start = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto echt = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "pthread_create"));
    ++threadstarts;
    return echt(thread, eigenschaften, start, argument);
}

class ZeichenfaedenTest : public QObject {
    Q_OBJECT

private slots:
    void zeichnenStartetKeinenThread()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        // A pool that lets each thread go the moment it is idle shows at once
        // a thread that is not kept.
        pool->setExpiryTimeout(0);
        // First, that such drawing starts threads of the pool and the count sees them.
        threadstarts = 0;
        QVERIFY(zeichneGrosseFlaechen());
        QVERIFY2(threadstarts > 0, "ohne Threads gezeichnet: der Test sähe nichts");
        pool->waitForDone();  // ends and removes every thread of the pool

        halteZeichenfaedenBereit();
        QTRY_COMPARE(pool->activeThreadCount(), 0);  // the pool's threads ready and idle
        threadstarts = 0;
        for (int mal = 0; mal < 5; ++mal) QVERIFY(zeichneGrosseFlaechen());
        QCOMPARE(threadstarts.load(), 0);
    }
};

QTEST_APPLESS_MAIN(ZeichenfaedenTest)
#include "zeichenfaeden_test.moc"
