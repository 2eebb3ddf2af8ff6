// SPDX-License-Identifier: MIT

#pragma once

// How both windows draw, so that they go on drawing at any limit the system
// sets while they run.

// Has the windows drawn through their connection to the X server alone,
// without the server's shared-memory buffers. Each new window (a message box
// among them) would get its buffer as a file descriptor; at a low descriptor
// limit none can be received, and the connection would wait for it forever.
// A window's few changing parts cost no more this way. Call before the
// application object.
void zeichneOhneGeteiltenSpeicher();

// The threads Qt's drawing fills large areas with: one a core, four at most.
int Zeichenfaeden();

// Qt fills a large area in parts on its global thread pool and waits for
// every part; a part handed to a thread that could not start is never drawn,
// and the window waits for ever. This starts the pool's threads while the
// system still starts threads, just after the limits were checked, and keeps
// them for the program's life: drawing never needs a new thread, nor the
// descriptor a new thread takes for its event loop. Call once, after the
// choice of the event loop and before the application object.
void halteZeichenfaedenBereit();
