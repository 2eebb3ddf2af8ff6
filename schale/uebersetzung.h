// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The language of a window program, chosen before Qt starts: the user's by
// the programs' one rule (SpracheDerUmgebung, sprache/sprache.h) for a
// program with a catalogue (i18n/NAME_en.ts, compiled to NAME_en.qm beside
// the core's wuerfel_en.mo), German for one without. For English it loads
// both catalogues; Qt's own texts (the file dialog, the question boxes'
// buttons) are then Qt's English, and German from Qt's translations
// otherwise. Until the application exists and installs them,
// `Programmtexte::translate` asks the catalogue itself.
class Programmtexte {
public:
    explicit Programmtexte(const QString& katalog);
    ~Programmtexte();
    Programmtexte(const Programmtexte&) = delete;
    Programmtexte& operator=(const Programmtexte&) = delete;

    bool englisch() const { return englisch_; }
    // Into the application, once it exists; Qt's German texts where it is German.
    void installiere();

    // QCoreApplication::translate, also before the application exists; the
    // shell's texts go through it (lupdate finds them by the name).
    static QString translate(const char* kontext, const char* quelltext, const char* unterscheidung = nullptr,
                             int n = -1);

private:
    bool englisch_ = false;
    std::unique_ptr<QTranslator> programm_;
    std::unique_ptr<QTranslator> qt_;
};

// Loads Qt's own texts in German (the file dialog, the buttons of question
// boxes, the fields' context menus) into `uebersetzung` and installs it;
// false where the machine lacks them (package qt6-translations-l10n).
bool ladeDeutscheQtTexte(QTranslator& uebersetzung);
