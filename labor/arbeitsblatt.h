// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"
#include "versuchsregel.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <vector>

class Laboransicht;
struct Blattinhalt;
class QPagedPaintDevice;
class QPainter;
class QPushButton;

// The worksheet of the view in front, one A4 page for the class: the
// lesson's question, the view's picture drawn at the page's resolution, its
// caption, the view's table where it has one, and an empty tally of the
// class's own throws, a row for each group. Printed through Qt's print
// dialog, or written as PDF where the dialog's printer is a file.

// The lesson's question for trials of this kind: how likely at least one
// double six is in 24 throws of a pair, or one six in 4 throws of one die.
QString Lektionsfrage(wuerfel::Versuchsart art);
// The question of the kinds shown: their kind's, or where both are among
// them (as in "Zwei Wetten"), which of the two bets is the better one; the
// pair's where none is.
QString Lektionsfrage(const std::vector<wuerfel::Versuchsart>& arten);
// The same for the series shown.
QString Lektionsfrage(const std::vector<wuerfel::Anteilsverlauf>& reihen);

// The worksheet on `blatt` (a printer or a PDF writer), set to A4 here; an
// empty text, or why it could not be drawn.
QString SchreibeArbeitsblatt(Laboransicht& ansicht, QPagedPaintDevice& blatt);

// The view's picture `breite` pixels wide at `dpi`, its shape the screen's,
// its caption beneath it: an export for print (300 dpi over the width of A4
// is 2480 pixels).
QImage Druckbild(Laboransicht& ansicht, int breite, double dpi);
// The same drawn from `maler`'s origin (none: only measured), for any device;
// the size both take.
QSizeF ZeichneMitBeschriftung(Laboransicht& ansicht, QPainter* maler, double breite, double dpi);
// The picture of a view whose table is all it shows ("Echte Würfe"): its
// caption, then the table under its title, `breite` pixels wide at `dpi`.
QImage Tabellenbild(const Blattinhalt& inhalt, int breite, double dpi);
inline constexpr int druckbreite = 2480;
inline constexpr double druckaufloesung = 300;

// The button "Arbeitsblatt …" (object arbeitsblatt): Qt's print dialog for
// the worksheet, on paper or into a PDF file.
QPushButton* NeuerArbeitsblattknopf(Laboransicht* ansicht);
