// SPDX-License-Identifier: MIT

#pragma once

#include "anteilsverlauf.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <ctime>
#include <functional>
#include <vector>

namespace wuerfel {
class Klassenbogen;
}

class Laboransicht;
class QChartView;
class QImage;
class QPainter;
class QRectF;
class QSizeF;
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
// `filter` may offer several, ";;" apart; `gewaehlt` learns which the user took.
QString FrageNachDatei(QWidget* eltern, const QString& titel, const QString& datei, const QString& filter,
                       QString* gewaehlt = nullptr);

// Checks the path (`endung` appended where it has none), then makes the
// content and writes it whole; the reason it failed, or an empty text.
QString SpeichereDatei(const QString& pfad, const char* endung, const std::function<QByteArray()>& inhalt);

// The chart as it is shown, pixel for pixel, with its `Legende` beneath it.
QImage Bild(QChartView& diagramm);
// The height that legend takes beneath the chart at its width.
int Legendenhoehe(const QChartView& diagramm);
QString SpeicherePng(QChartView& diagramm, const QString& pfad);
// A view's picture for print (`Druckbild`: 2480 pixels wide, 300 dpi, its caption beneath).
QString SpeichereDruckPng(Laboransicht& ansicht, const QString& pfad);
// Its worksheet as a PDF of one A4 page, dated by SOURCE_DATE_EPOCH where
// that is set, so that a build makes it again byte for byte.
QString SpeichereArbeitsblatt(Laboransicht& ansicht, const QString& pfad);
// The PDF with the moment `sekunden` (after 1970, UTC) as its creation date in
// place of the one Qt wrote, which has no setting for it; its length kept, so
// that the offsets in its cross-reference table stay right.
QByteArray MitErstellungsdatum(QByteArray pdf, std::time_t sekunden);
// A view's picture drawn through its `zeichneBild`, at its size on the screen:
// as an image, and as a vector drawing with `titel` as the drawing's title.
QImage Ansichtsbild(Laboransicht& ansicht);
QString SpeicherePng(Laboransicht& ansicht, const QString& pfad);
QString SpeichereSvg(Laboransicht& ansicht, const QString& pfad, const QString& titel);
// The chart laid out `groesse` large, its `Legende` beneath it within that,
// drawn into `ziel` of `maler`; the view keeps its size and layout.
void ZeichneDiagramm(QChartView& diagramm, QPainter& maler, const QRectF& ziel, const QSizeF& groesse);
// The chart as a vector drawing, its legend beneath it, with `titel` as the drawing's title.
QString SpeichereSvg(QChartView& diagramm, const QString& pfad, const QString& titel);

// Every point of every series, one line each, as German spreadsheets read them;
// `nummern[i]` is the place of `reihen[i]` in the lab (from 0), which the
// table names it by. After them the class's own throws, where `klasse` has any.
QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern,
                const wuerfel::Klassenbogen* klasse = nullptr);
// The settings an export was made with, beneath its table after an empty
// line, a "name;value" line each, so that a spreadsheet still reads the
// table's header first.
QString CsvAngaben(const QList<QStringList>& angaben);
// Saved in UTF-8 with a byte-order mark, without which Excel takes the umlauts
// and σ for another encoding.
QString SpeichereCsv(const QString& text, const QString& pfad);

// The series as they stand, one row each below the CSV's header, in the CSV's fields.
QList<QStringList> Reihentabelle(const std::vector<wuerfel::Anteilsverlauf>& reihen, const std::vector<int>& nummern,
                                 const wuerfel::Klassenbogen* klasse = nullptr);
// The table as text with tabs, which a spreadsheet splits into cells, and as
// HTML, which a word processor pastes as a table.
QString TabelleAlsText(const QList<QStringList>& tabelle);
QString TabelleAlsHtml(const QList<QStringList>& tabelle);
// The picture and the table, in both forms, on the clipboard: each program
// takes the form it reads best.
void Kopiere(const QImage& bild, const QList<QStringList>& tabelle);
