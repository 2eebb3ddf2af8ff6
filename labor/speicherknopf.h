// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

class Laboransicht;
class QPushButton;

// The buttons "PNG …", "SVG …" and "CSV …" (objects png, svg and csv) of a
// view with exports, each asking for a file name (at first the one the view
// offers, in the home folder) and saving there with the view's `speichere`;
// a failure is shown in a box over the view. A view whose exports name no
// picture has only the CSV button.
QList<QPushButton*> NeueSpeicherknoepfe(Laboransicht* ansicht);
