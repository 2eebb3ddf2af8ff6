// SPDX-License-Identifier: MIT

#include "ereignisschleife.h"

#include <QByteArray>
#include <QtGlobal>

// Sets QT_NO_GLIB only where it is missing; even an empty value counts as chosen.
void waehleSchlankeEreignisschleife()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) {
        qputenv("QT_NO_GLIB", QByteArray("1"));
    }
}
