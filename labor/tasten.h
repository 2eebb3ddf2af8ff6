// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

// The lab's keys, declared once: the window's actions and the view's keys
// take their sequences from here, and the handbook lists this table, so that
// what it says is what the keys do.
enum class Taste {
    Hilfe,
    Praesentation,
    PraesentationBeenden,
    StartPauseWeiter,
    Einzelschritt,
    NaechsterWurf,
    Treffer,
    KeinTreffer,
    Zuruecknehmen,
    NaechsteAnsicht,
    VorigeAnsicht,
    TheorieVerbergen,
    Arbeitsblatt,
    Beenden,
};

struct Tastenbelegung {
    Taste taste;
    const char* wirkung;  // what it does, German, translated in the context "Tasten"
    QList<QKeySequence> folgen;
    bool nurInDerPraesentation;
};

// Every key of the lab, in the order the handbook lists them.
const std::vector<Tastenbelegung>& Tasten();
const Tastenbelegung& Belegung(Taste taste);
// What the key does, in the user's language.
QString Wirkung(const Tastenbelegung& belegung);
// Its sequences as the user's keyboard names them ("Strg+Tab", "Ctrl+Tab"), apart by ", ".
QString Tastenname(const Tastenbelegung& belegung);
// Its first, as a tooltip names the key.
QString Tastenname(Taste taste);

// The keys of a standard binding as the user presses them: Shift+Tab where
// Qt has Backtab, so that a menu shows "Strg+Umschalt+Tab".
QList<QKeySequence> Tastenfolgen(QKeySequence::StandardKey taste);
