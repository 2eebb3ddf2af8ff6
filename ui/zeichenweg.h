// SPDX-License-Identifier: MIT

#pragma once

// Has the window drawn through its connection to the X server alone, without
// the server's shared-memory buffers. Each new window (the error box among
// them) would get its buffer as a file descriptor; at a low descriptor limit
// none can be received, and the connection would wait for it forever. The
// window's few changing texts cost no more this way. Call before the
// application object.
void zeichneOhneGeteiltenSpeicher();
