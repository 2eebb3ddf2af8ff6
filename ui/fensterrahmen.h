// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QScreen;
class QWidget;

// A window's frame is drawn by the window manager, and its thickness is only
// known once the window has been framed, some time after it was shown. This
// calls `anpassen` with the frame's thickness when `fenster` is shown and
// again whenever that thickness changes, so that what depends on the outer
// rectangle can be put right.
void folgeDemRahmen(QWidget* fenster, std::function<void(const QMargins& rahmen)> anpassen);

// Keeps the outer rectangle of `fenster`, frame included, centred on
// `bildschirm`: when shown, once framed, and whenever its size changes, for a
// window manager may report a passing size of the window while it frames it.
void halteMittig(QWidget* fenster, const QScreen* bildschirm);

// Keeps the outer rectangle of `fenster`, frame included, at `aussen`: once
// the frame is known, the client area is sized to fit, whatever the extent of
// the controls inside (what does not fit is scrolled). Without a frame (no
// window manager) nothing changes.
void halteAussenmass(QWidget* fenster, QRect aussen);

// Where a window whose outer rectangle belongs at `gewuenscht` stands on a
// screen whose free area is `verfuegbar`: at its place where it lies there
// wholly, else moved as little as it takes to lie on it; a window larger than
// the area has its top left corner at the area's.
QRect PlatzAufDemBildschirm(QRect gewuenscht, QRect verfuegbar);

// The same on the screen that holds the corner of `gewuenscht` (or the
// primary one), with its area free of panels and docks.
QRect PlatzAufDemBildschirm(QRect gewuenscht);
