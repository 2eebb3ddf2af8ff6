// SPDX-License-Identifier: MIT

#include "zeichenweg.h"

#include <QByteArray>
#include <QtGlobal>

// Sets the environment variable that Qt's xcb plugin reads at startup.
void zeichneOhneGeteiltenSpeicher()
{
    qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}
