// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

// `rahmen` within one of `flaechen` (the screens' available areas): the one
// it covers most, or the nearest where it covers none; as large as that one
// at most, and moved onto it. `rahmen` itself where there is no area.
QRect RahmenAufEinerFlaeche(const QRect& rahmen, const QList<QRect>& flaechen);

// Puts back a window's place and size as saveGeometry() gave them, within
// the available area of a screen that is there now, `fensterrahmen` (the
// window manager's frame at most) included: a size that no screen has, or a
// place on a screen gone since, cannot make a window larger than the screen.
// False for bytes that are no such record (the caller then takes its own).
bool stelleRahmenWiederHer(QWidget& fenster, const QByteArray& gemerkt, const QMargins& fensterrahmen);
