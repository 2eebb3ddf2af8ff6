// SPDX-License-Identifier: MIT

#pragma once

// Chooses Qt's own event loop over GLib's, unless the user has chosen: at the
// top speed the loop wakes a thousand times a second, and Qt's own loop does
// that with a good part less CPU time. Call before the application object.
void waehleSchlankeEreignisschleife();
