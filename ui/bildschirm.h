// SPDX-License-Identifier: MIT

#pragma once

// Without a usable display Qt ends the program with an abort and an English
// hint to reinstall it. While the application object is being built, these
// hold Qt's messages back; should Qt give up on the display, the program says
// so in one German line on stderr instead and ends with status 1. Once the
// application stands, the held-back messages go out as usual.
void halteStartmeldungenZurueck();
void gibStartmeldungenWeiter();
