// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QPushButton;

// A push button of the lab with its mnemonic (`text`, "&Start"), its object
// name, and the same words for a screen reader, without the '&' and the " …"
// of a button that opens a dialog.
QPushButton* NeuerKnopf(const QString& text, const QString& name);
