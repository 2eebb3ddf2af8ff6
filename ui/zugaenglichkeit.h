// SPDX-License-Identifier: MIT

#pragma once

// Tells assistive technology what the window's own classes are: `TForm1` is
// a top-level window (a frame), `TPanel` a panel, and a `TLabel` static text
// whose text can be read as text, so that a change of it is heard. Qt would
// take the first for a plain area (a filler), the second, as a frame, for
// another window, and would name the labels only. Installs itself once,
// whatever the number of calls.
void meldeRollenFuerBildschirmleser();
