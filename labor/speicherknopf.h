// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

class Laboransicht;
class QPushButton;

// The buttons of a view with exports: "Kopieren" (object kopieren, the
// view's `kopiere`); "PNG …", "SVG …" and "CSV …" (objects png, svg and csv),
// each asking for a file name (at first the one the view offers, in the home
// folder) and saving there with the view's `speichere`, the PNG as on the
// screen or, chosen in its dialog, for print (300 dpi); a failure is shown in
// a box over the view; and "Arbeitsblatt …" (`NeuerArbeitsblattknopf`).
// A view whose exports name no picture has no PNG and SVG button: its
// table is its picture, on the worksheet and in "Kopieren".
QList<QPushButton*> NeueSpeicherknoepfe(Laboransicht* ansicht);
