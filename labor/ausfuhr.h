// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QString>

#include <vector>

class Anteilsdiagramm;
class QChartView;
class QWidget;

// The chart and the series as they leave the program. Each saving function
// draws into memory and hands the bytes to the program's one file writer
// (wuerfel::Zieldatei): the file is replaced whole or not at all, and only
// a regular file is. A name without an extension gets the format's; another
// extension is refused. Each returns an empty text on success, else the
// reason in German, naming the file.

// Asks for the file, with `endung` ("png") appended to a name without one
// before the dialog asks whether to replace it. Empty if the user cancels.
QString FrageNachDatei(QWidget* eltern, const QString& titel, const QString& endung, const QString& filter);

// The chart as it is shown, pixel for pixel.
QString SpeicherePng(QChartView& diagramm, const QString& pfad);
// The chart as a vector drawing, with `titel` as the drawing's title.
QString SpeichereSvg(Anteilsdiagramm& diagramm, const QString& pfad, const QString& titel);

// Every point of every series, one line each, as German spreadsheets read them.
QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen);
// Saved in UTF-8 with a byte-order mark, without which Excel takes the umlauts
// and σ for another encoding.
QString SpeichereCsv(const QString& text, const QString& pfad);

// The chart as a picture and the series as text with tabs on the clipboard,
// so that a document takes the picture and a spreadsheet the table.
void Kopiere(QChartView& diagramm, const QString& csv);
