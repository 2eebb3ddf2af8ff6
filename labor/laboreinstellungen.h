// SPDX-License-Identifier: MIT

#pragma once

#include "laborlauf.h"
#include "versuchsregel.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class Einstellungsdatei;

// The lab's settings file, `wuerfel/wuerfellabor.conf` in the user's
// configuration folder: made here alone, so that its format is chosen in one
// place; read and written by the program itself (schale/einstellungsdatei).
std::unique_ptr<Einstellungsdatei> OeffneLaboreinstellungen();

// The start value series `reihe` (from 0) is given until a user changes it.
std::uint32_t Anfangsstart(int reihe);

// The lesson as the lab keeps it between starts, with its first values: what
// a new user finds, and what a setting missing from the file, or one the file
// holds in a form this version cannot read, stands for.
struct Laboreinstellungen {
    static constexpr int hoechstensReihen = 4;

    struct Reihe {
        bool dabei;     // switched on; the first series always is
        int wuerfe;     // throws per trial
        QString start;  // the start value as typed; empty for the series' first state
        wuerfel::Versuchsart art = wuerfel::Versuchsart::Wuerfelpaar;  // older files know only the pair
    };
    std::array<Reihe, hoechstensReihen> reihen{{
        {true, 24, QString::number(Anfangsstart(0))},
        {true, 25, QString::number(Anfangsstart(1))},
        {false, 12, QString::number(Anfangsstart(2))},
        {false, 36, QString::number(Anfangsstart(3))},
    }};
    bool gleicheFolge = false;  // every series draws the first one's numbers
    std::int64_t tempo = 1000;  // trials a second in each series; 0 as fast as the machine goes
    // The trials each series stops at; 0 runs on. At first each stops before
    // its generator's period ends (`Laborstand::periodenende`): a lesson at
    // full speed reaches it within seconds, and past it the picture repeats.
    std::int64_t ziel = Laborstand::periodenende;
    QString ansicht;    // the view in front, by its name; empty for the first
    QByteArray rahmen;  // the window's place and size, as QWidget::saveGeometry has them
    int laeufe = 30;    // many runs: a class of 30, each pupil with 100 trials
    int versucheJeLauf = 100;
    int laeufeReihe = 0;            // the series whose runs they are, by its number from 0
    bool theorieVerborgen = false;  // every theory value hidden until the teacher reveals it
    // What the view "Theorie" draws besides the series' shares.
    struct Theoriekurven {
        bool paar = true;
        bool einWuerfel = false;
        bool verhaeltnisregel = false;
        bool summenregel = false;
    } theoriekurven;

    // Reads every setting the file holds in a form it can take; the others
    // keep the values above.
    static Laboreinstellungen lies(const Einstellungsdatei& datei);
    void schreibe(Einstellungsdatei& datei) const;
};
