// SPDX-License-Identifier: MIT

#pragma once

// Chooses Qt's own event loop over GLib's, unless the user has chosen: it
// wakes with a good part less CPU time, and where a new thread finds no
// descriptor for its loop it reports a message the program can answer,
// where GLib's stops the process with a trap. Call before the application
// object.
void waehleSchlankeEreignisschleife();
