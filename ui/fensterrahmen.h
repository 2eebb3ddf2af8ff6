// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// A window's frame is drawn by the window manager, and its thickness is only
// known once the window has been framed, some time after it was shown. This
// calls `anpassen` with the frame's thickness when `fenster` is shown and
// again whenever that thickness changes, so that what depends on the outer
// rectangle can be put right.
void folgeDemRahmen(QWidget* fenster, std::function<void(const QMargins& rahmen)> anpassen);

// Keeps the outer rectangle of `fenster`, frame included, at `aussen`: once
// the frame is known, the client area is sized to fit, whatever the extent of
// the controls inside (what does not fit is scrolled). Without a frame (no
// window manager) nothing changes.
void halteAussenmass(QWidget* fenster, QRect aussen);
