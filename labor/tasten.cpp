// SPDX-License-Identifier: MIT

#include "tasten.h"

#include <QCoreApplication>

#include <algorithm>

// Holds one constant table of keys and answers from it: the row of a key, its effect in the user's
// language, its sequences as text. `Tastenfolgen` supplies the rows that follow a standard binding
// of the platform, rewritten to the keys pressed. The table is built at the first request and
// shared by all callers; the lookups by `Taste` go through `Belegung`, while texts are translated
// and named anew at each call.
QList<QKeySequence> Tastenfolgen(QKeySequence::StandardKey taste)
{
    QList<QKeySequence> folgen;
    for (const QKeySequence& folge : QKeySequence::keyBindings(taste)) {
        // Qt names Shift+Tab by the key X sends for it, "Rück-Tab"; the key
        // the user presses is Tab, which Qt's shortcuts match for Backtab too.
        const QKeyCombination erste = folge[0];
        // Ctrl+Backtab becomes Ctrl+Shift+Tab; where Shift is already among the modifiers, the OR
        // leaves it as it is. Other sequences pass unchanged.
        const QKeySequence gedrueckt = erste.key() == Qt::Key_Backtab
                                           ? QKeySequence(erste.keyboardModifiers() | Qt::ShiftModifier | Qt::Key_Tab)
                                           : folge;
        // Two bindings can become equal by the rewriting, such as Ctrl+Backtab and
        // Ctrl+Shift+Backtab. The first keeps its place, and the order counts: `Tastenname(Taste)`
        // shows the first sequence.
        if (!folgen.contains(gedrueckt)) folgen << gedrueckt;
    }
    return folgen;
}

const std::vector<Tastenbelegung>& Tasten()
{
    // Static, so the references that `Tasten` and `Belegung` hand out stay valid after the call.
    // QT_TRANSLATE_NOOP only marks the texts for translation and leaves them German here;
    // `Wirkung` translates them when asked, so the table doesn't fix the language.
    static const std::vector<Tastenbelegung> tasten{
        {Taste::Hilfe, QT_TRANSLATE_NOOP("Tasten", "Handbuch"), {QKeySequence(Qt::Key_F1)}, false},
        {Taste::Praesentation,
         QT_TRANSLATE_NOOP("Tasten", "Präsentation beginnen oder beenden"),
         {QKeySequence(Qt::Key_F11)},
         false},
        {Taste::Einzelschritt,
         QT_TRANSLATE_NOOP("Tasten", "Einzelschritt: genau ein Versuch jeder Reihe"),
         {QKeySequence(Qt::Key_F10)},
         false},
        {Taste::NaechsterWurf,
         QT_TRANSLATE_NOOP("Tasten", "Nächster Wurf (in „Einzelne Versuche“)"),
         {QKeySequence(Qt::Key_F9)},
         false},
        {Taste::Treffer,
         QT_TRANSLATE_NOOP("Tasten", "Zuruf: Treffer (in „Echte Würfe“)"),
         {QKeySequence(Qt::Key_T)},
         false},
        {Taste::KeinTreffer,
         QT_TRANSLATE_NOOP("Tasten", "Zuruf: kein Treffer (in „Echte Würfe“)"),
         {QKeySequence(Qt::Key_N)},
         false},
        {Taste::Zuruecknehmen,
         QT_TRANSLATE_NOOP("Tasten", "Den letzten Zuruf zurücknehmen (in „Echte Würfe“)"),
         {QKeySequence(Qt::Key_Backspace), QKeySequence(QKeySequence::Undo)},
         false},
        {Taste::TheorieVerbergen,
         QT_TRANSLATE_NOOP("Tasten", "Theorie verbergen oder zeigen"),
         {QKeySequence(Qt::CTRL | Qt::Key_T)},
         false},
        // In every view with a picture, also where its buttons are hidden.
        {Taste::Arbeitsblatt, QT_TRANSLATE_NOOP("Tasten", "Arbeitsblatt der Ansicht drucken oder als PDF speichern"),
         Tastenfolgen(QKeySequence::Print), false},
        {Taste::Beenden, QT_TRANSLATE_NOOP("Tasten", "Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, false},
        {Taste::PraesentationBeenden,
         QT_TRANSLATE_NOOP("Tasten", "Präsentation beenden"),
         {QKeySequence(Qt::Key_Escape)},
         true},
        {Taste::StartPauseWeiter,
         QT_TRANSLATE_NOOP("Tasten", "Start, Pause, Weiter"),
         {QKeySequence(Qt::Key_Space)},
         true},
        // From anywhere in the window, not only from the tabs.
        {Taste::NaechsteAnsicht, QT_TRANSLATE_NOOP("Tasten", "Nächste Ansicht"), Tastenfolgen(QKeySequence::NextChild),
         false},
        {Taste::VorigeAnsicht, QT_TRANSLATE_NOOP("Tasten", "Vorige Ansicht"), Tastenfolgen(QKeySequence::PreviousChild),
         false},
    };
    return tasten;
}

const Tastenbelegung& Belegung(Taste taste)
{
    const auto& tasten = Tasten();
    // Relies on a row for each `Taste`, as the result is dereferenced without a comparison with
    // the end: a new enumerator needs its row in `Tasten` too.
    return *std::find_if(tasten.begin(), tasten.end(), [taste](const Tastenbelegung& b) { return b.taste == taste; });
}

QString Wirkung(const Tastenbelegung& belegung)
{
    return QCoreApplication::translate("Tasten", belegung.wirkung);
}

QString Tastenname(const Tastenbelegung& belegung)
{
    QStringList namen;
    for (const QKeySequence& folge : belegung.folgen) namen << folge.toString(QKeySequence::NativeText);
    return namen.join(QStringLiteral(", "));
}

QString Tastenname(Taste taste)
{
    // Needs at least one sequence in the row. For `Taste::Zuruecknehmen` this names Backspace
    // alone, where the other overload adds the undo key.
    return Belegung(taste).folgen.constFirst().toString(QKeySequence::NativeText);
}
