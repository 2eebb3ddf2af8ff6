// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>

class QPushButton;
class QWidget;

// What a view's exports are called: the words its dialogs name the picture
// and the table by ("Diagramm", "Reihen"), and the file name offered first,
// without its extension ("wuerfellabor").
struct Ausfuhrnamen {
    QString bild;
    QString tabelle;
    QString datei;
};

// Saves under the name given and returns the reason it failed, or nothing.
using Speichern = std::function<QString(const QString&)>;

// The buttons "PNG …", "SVG …" and "CSV …" (objects png, svg and csv), each
// asking for a file name (at first the one offered, in the home folder) and
// saving there with `speichern`'s function for its format, in that order; a
// failure is shown in a box over `ansicht`.
QList<QPushButton*> NeueSpeicherknoepfe(QWidget* ansicht, const Ausfuhrnamen& namen,
                                        const std::array<Speichern, 3>& speichern);

// The same for a view that saves with speicherePngAls, speichereSvgAls and speichereCsvAls.
template <typename Ansicht>
QList<QPushButton*> NeueSpeicherknoepfe(Ansicht* ansicht, const Ausfuhrnamen& namen)
{
    return NeueSpeicherknoepfe(ansicht, namen,
                               {[ansicht](const QString& pfad) { return ansicht->speicherePngAls(pfad); },
                                [ansicht](const QString& pfad) { return ansicht->speichereSvgAls(pfad); },
                                [ansicht](const QString& pfad) { return ansicht->speichereCsvAls(pfad); }});
}
