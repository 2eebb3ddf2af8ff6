// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// What a button of the exports saves: its object's name, its caption, the
// title of the dialog that asks for the file, the file's name offered first
// and the dialog's filter.
struct Speicherformat {
    const char* name;
    const char* knopf;
    const char* titel;
    const char* datei;
    const char* filter;
};

// A button that asks for a file name (at first `format.datei` in the home
// folder) and saves there with `speichere`, which returns the reason it
// failed or nothing; a failure is shown in a box over `ansicht`.
QPushButton* NeuerSpeicherknopf(QWidget* ansicht, const Speicherformat& format,
                                std::function<QString(const QString&)> speichere);
