// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class Anteilsdiagramm;
class QChartView;
class QImage;
class QWidget;

// The chart and the series as they leave the program. Each saving function
// draws into memory and hands the bytes to the program's one file writer
// (wuerfel::Zieldatei): the file is replaced whole or not at all, and only
// a regular file is. A name without an extension gets the format's; another
// extension is refused. Each returns an empty text on success, else the
// reason in German, naming the file.

// Asks for the file, offering `datei` ("wuerfellabor.png") in the home folder;
// its extension is appended to a name without one before the dialog asks
// whether to replace it. Empty if the user cancels.
QString FrageNachDatei(QWidget* eltern, const QString& titel, const QString& datei, const QString& filter);

// The chart as it is shown, pixel for pixel, with its own legend beside it.
QImage Bild(QChartView& diagramm);
QString SpeicherePng(QChartView& diagramm, const QString& pfad);
// The chart as a vector drawing, its legend beside it, with `titel` as the drawing's title.
QString SpeichereSvg(QChartView& diagramm, const QString& pfad, const QString& titel);
// The same with the lines held within the axes, which the SVG generator does not clip.
QString SpeichereSvg(Anteilsdiagramm& diagramm, const QString& pfad, const QString& titel);

// Every point of every series, one line each, as German spreadsheets read them;
// `nummern[i]` is the place of `reihen[i]` in the lab (from 0), which the
// table names it by.
QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern);
// Saved in UTF-8 with a byte-order mark, without which Excel takes the umlauts
// and σ for another encoding.
QString SpeichereCsv(const QString& text, const QString& pfad);

// The series as they stand, one row each below the CSV's header, in the CSV's fields.
QList<QStringList> Reihentabelle(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern);
// The table as text with tabs, which a spreadsheet splits into cells, and as
// HTML, which a word processor pastes as a table.
QString TabelleAlsText(const QList<QStringList>& tabelle);
QString TabelleAlsHtml(const QList<QStringList>& tabelle);
// The picture and the table, in both forms, on the clipboard: each program
// takes the form it reads best.
void Kopiere(const QImage& bild, const QList<QStringList>& tabelle);
