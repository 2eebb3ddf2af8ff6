// SPDX-License-Identifier: MIT

#pragma once

// Chooses Qt's own event loop over GLib's, unless the user has chosen: at the
// top speed the loop wakes once a screen frame, and Qt's own loop does less
// at each wake-up than GLib's (when the window still woke at every tick, it
// took a third less CPU time). Call before the application object.
void waehleSchlankeEreignisschleife();
