// SPDX-License-Identifier: MIT

#pragma once

#include "sprache.h"

#include <QString>

class QWidget;

// The lab's handbook in the user's language (labor/hilfe/handbuch_*.html):
// the views, the keys (from the table in tasten.h), the presentation, the
// class's dice, σ and the generator's period. One window beside the lab,
// raised again when asked for again.
void zeigeHandbuch(QWidget* fenster);
// Its text in the language the lab speaks, or in the one given.
QString Handbuchtext();
QString Handbuchtext(wuerfel::Sprache sprache);

// "Über Würfellabor": the version, the copyright, the home page, the bug
// tracker and the licence's text.
void zeigeUeber(QWidget* fenster);
QString Ueberkopf();
QString Lizenztext();
