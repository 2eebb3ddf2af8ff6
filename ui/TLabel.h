// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label of the form. Its own class lets assistive technology read its text
// as text (ui/zugaenglichkeit.cpp), so that a changing one, the rate, is
// heard when it changes.
class TLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};
