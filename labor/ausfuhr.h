// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QString>

#include <vector>

class Anteilsdiagramm;
class QChartView;

// The chart and the series as they leave the program. Each saving function
// returns an empty text on success, else the reason in German.

// The chart as it is shown, pixel for pixel.
QString SpeicherePng(QChartView& diagramm, const QString& pfad);
// The chart as a vector drawing, with `titel` as the drawing's title.
QString SpeichereSvg(QChartView& diagramm, const QString& pfad, const QString& titel);
// The same with the lines held within the axes, which the SVG generator does not clip.
QString SpeichereSvg(Anteilsdiagramm& diagramm, const QString& pfad, const QString& titel);

// Every point of every series, one line each, as German spreadsheets read them.
QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen);
// Saved in UTF-8 with a byte-order mark, without which Excel takes the umlauts
// and σ for another encoding.
QString SpeichereCsv(const QString& text, const QString& pfad);

// The chart as a picture and the series as text with tabs on the clipboard,
// so that a document takes the picture and a spreadsheet the table.
void Kopiere(QChartView& diagramm, const QString& csv);
