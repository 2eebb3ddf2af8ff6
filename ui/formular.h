// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// What Qt's form files cannot say about the window's form, applied after
// setupUi: font heights in pixels, labels that size themselves to their text,
// substitute faces for the classic ones, the button-face colour of the window
// and the scroll extent of its controls.
void richteFormularEin(QWidget* form);
