// SPDX-License-Identifier: MIT

#include "laufleiste.h"

#include "deutsch.h"
#include "knopf.h"
#include "laboreinstellungen.h"
#include "laborworte.h"
#include "laborzugang.h"
#include "tasten.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Trials a second in each series at each step of the speed slider; 0 is as
// fast as the machine goes.
constexpr std::int64_t tempostufen[] = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 0};
// Where a run may stop by itself, trials in each series; 0 runs on.
constexpr std::int64_t ziele[] = {10, 100, 1000, 10'000, 1'000'000, 1'000'000'000, 0};

// Where `tempo` stands among the steps, or at the last where it is none of them.
int stufeVon(std::int64_t tempo)
{
    // The search leaves out the last step, so a value it doesn't find yields that step's place:
    // 1000 gives 3, while 500 and 0 both give 7. The result is thus a valid index into
    // `tempostufen` for whatever value comes in.
    return static_cast<int>(std::find(std::begin(tempostufen), std::end(tempostufen) - 1, tempo) -
                            std::begin(tempostufen));
}

QString tempotext(std::int64_t tempo)
{
    if (tempo == 0) return Laufleiste::tr("so schnell wie möglich");
    return Gezaehlt(tempo, "Laufleiste", "%1 Versuch je Sekunde",
                    QT_TRANSLATE_N_NOOP("Laufleiste", "%1 Versuche je Sekunde"));
}

QString zieltext(std::int64_t ziel)
{
    if (ziel == 0) return Laufleiste::tr("offen");
    // Adding 0.5 before the cast rounds to the nearest whole number, so a logarithm a hair below 6
    // doesn't become 5. This counts the zeros of a power of ten, which is what `ziele` holds
    // besides 0: 10'000 gives 4 and is written out, 1'000'000 gives 6 and is shown as a power. The
    // 0 has to be gone by here, as its logarithm is minus infinity.
    const int stellen = static_cast<int>(std::log10(static_cast<double>(ziel)) + 0.5);
    return Laufleiste::tr("%1 Versuchen").arg(stellen >= 6 ? Zehnerpotenz(stellen) : Ganzzahl(ziel));
}

}  // namespace

// Builds two rows, the run's buttons with the goal above the speed with presentation and help.
// Nobody can be connected to the bar's signals yet, so an owner reads the first values from
// `tempo()` and `ziel()`.
Laufleiste::Laufleiste(QWidget* parent) : QWidget(parent)
{
    auto* zeilen = new QVBoxLayout(this);
    zeilen->setContentsMargins(0, 0, 0, 0);

    auto* lauf = new QHBoxLayout;
    start_ = NeuerKnopf(tr("&Start"), QStringLiteral("start"));
    pause_ = NeuerKnopf(tr("&Pause"), QStringLiteral("pause"));
    zuruecksetzen_ = NeuerKnopf(tr("&Zurücksetzen"), QStringLiteral("zuruecksetzen"));
    // The button pressed goes grey: the keyboard goes on at the one that is next.
    connect(start_, &QPushButton::clicked, this, [this] {
        // The signal goes out before the focus moves: a disabled widget takes no focus, and a slot
        // that calls `passeAn` directly has enabled Pause by the time `emit` returns.
        emit start();
        pause_->setFocus();
    });
    // One signal serves both meanings of the button. Whoever receives it has to tell pausing from
    // going on by the state of the run, not by the signal.
    connect(pause_, &QPushButton::clicked, this, &Laufleiste::pauseOderWeiter);
    connect(zuruecksetzen_, &QPushButton::clicked, this, [this] {
        emit zuruecksetzen();
        start_->setFocus();
    });
    einzelschritt_ = NeuerKnopf(tr("E&inzelschritt"), QStringLiteral("einzelschritt"));
    einzelschritt_->setToolTip(tr("Genau ein Versuch jeder Reihe (%1)").arg(Tastenname(Taste::Einzelschritt)));
    connect(einzelschritt_, &QPushButton::clicked, this, &Laufleiste::einzelschritt);
    for (QPushButton* knopf : {start_, pause_, zuruecksetzen_, einzelschritt_}) lauf->addWidget(knopf);
    hinweis_ = new QLabel;
    hinweis_->setObjectName(QStringLiteral("hinweis"));
    hinweis_->setWordWrap(true);
    lauf->addWidget(hinweis_, 1);

    ziel_ = new QComboBox;
    ziel_->setObjectName(QStringLiteral("ziel"));
    ziel_->setAccessibleName(tr("Anhalten bei"));
    // The goal travels as the item's data in trials, stored as `qlonglong`. `ziel()` reads it back
    // and `stelleWiederHer` looks it up with the same type, so neither depends on the translated
    // text.
    for (const std::int64_t ziel : ziele) ziel_->addItem(zieltext(ziel), QVariant::fromValue<qlonglong>(ziel));
    // The last entry is the open goal, 0. It is chosen before the connection below exists, so no
    // `zielGewaehlt` goes out for it.
    ziel_->setCurrentIndex(ziel_->count() - 1);
    ziel_->setToolTip(tr("Jede Reihe hält bei genau so vielen Versuchen an."));
    auto* zielName = new QLabel(tr("Anhalten &bei:"));
    zielName->setBuddy(ziel_);
    connect(ziel_, &QComboBox::currentIndexChanged, this, [this] { emit zielGewaehlt(ziel()); });
    lauf->addWidget(zielName);
    lauf->addWidget(ziel_);
    // `lauf` was made without a parent; being added here gives it and the widgets in it this bar
    // as their parent, which then deletes them.
    zeilen->addLayout(lauf);

    auto* geschwindigkeit = new QHBoxLayout;
    // The slider counts steps, not trials, and both this function and `tempo()` use its value as
    // an index. The range set below, 0 to 7, has to match the table.
    tempo_ = new Wortregler([](int stufe) { return tempotext(tempostufen[stufe]); });
    tempo_->setObjectName(QStringLiteral("tempo"));
    tempo_->setRange(0, static_cast<int>(std::size(tempostufen)) - 1);
    tempo_->setPageStep(1);
    tempo_->setTickPosition(QSlider::TicksBelow);
    tempo_->setAccessibleName(tr("Geschwindigkeit"));
    tempoText_ = new QLabel;
    auto* tempoName = new QLabel(tr("&Geschwindigkeit:"));
    tempoName->setBuddy(tempo_);
    const int anfangsstufe = stufeVon(Laboreinstellungen().tempo);
    tempo_->setValue(anfangsstufe);
    // Setting the value reaches no slot, since the connection follows only below, and a slider
    // doesn't signal a value it already has. The direct call therefore gives the label its first
    // text.
    waehleTempo(anfangsstufe);
    connect(tempo_, &QSlider::valueChanged, this, &Laufleiste::waehleTempo);
    geschwindigkeit->addWidget(tempoName);
    geschwindigkeit->addWidget(tempo_, 1);
    geschwindigkeit->addWidget(tempoText_, 1);
    auto* praesentation = NeuerKnopf(tr("Präsen&tation"), QStringLiteral("praesentation"));
    praesentation->setToolTip(
        tr("Die Ansicht bildschirmfüllend für den Beamer (%1); %2 oder %1 beendet sie. In der Präsentation: %3 "
           "für Start, Pause und Weiter, %4 für einen Einzelschritt, %5 für den nächsten Wurf, %6 für die nächste "
           "Ansicht.")
            .arg(Tastenname(Taste::Praesentation), Tastenname(Taste::PraesentationBeenden),
                 Tastenname(Taste::StartPauseWeiter), Tastenname(Taste::Einzelschritt),
                 Tastenname(Taste::NaechsterWurf), Tastenname(Taste::NaechsteAnsicht)));
    connect(praesentation, &QPushButton::clicked, this, &Laufleiste::praesentationGewuenscht);
    geschwindigkeit->addWidget(praesentation);
    // No letter of its own: every one of the word's is taken, and F1 opens the handbook.
    auto* hilfe = NeuerKnopf(tr("Hilfe"), QStringLiteral("hilfe"));
    // `setMenu` doesn't take ownership, so the button is made the menu's parent here.
    hilfe_ = new QMenu(hilfe);
    hilfe->setMenu(hilfe_);
    geschwindigkeit->addWidget(hilfe);
    zeilen->addLayout(geschwindigkeit);
}

std::int64_t Laufleiste::tempo() const
{
    return tempostufen[tempo_->value()];
}

// Runs for a drag of the slider and also when `stelleWiederHer` moves it, so a restored speed is
// announced like a chosen one.
void Laufleiste::waehleTempo(int stufe)
{
    const std::int64_t tempo = tempostufen[stufe];
    tempoText_->setText(tempotext(tempo));
    emit tempoGewaehlt(tempo);
}

std::int64_t Laufleiste::ziel() const
{
    return ziel_->currentData().toLongLong();
}

// Sets every button from the three flags alone, so the calls may come in any order. With a run
// going (true, true, false) all but Start can be pressed; halted at the goal (true, false, true)
// only Zurücksetzen can.
void Laufleiste::passeAn(bool hatLauf, bool laeuft, bool amZiel)
{
    start_->setEnabled(!hatLauf);
    // At its goal a run goes on only once the goal is put further.
    pause_->setEnabled(hatLauf && (laeuft || !amZiel));
    einzelschritt_->setEnabled(!amZiel);
    // The line on the goal goes with it; a line of the run's stays.
    if (amZiel) {
        // The text is kept so that a later call can tell it from one `zeigeHinweis` has put in its
        // place: only an equal text is cleared.
        zielHinweis_ = tr("Angehalten bei %1 je Reihe.").arg(zieltext(ziel()));
        hinweis_->setText(zielHinweis_);
    } else if (!zielHinweis_.isEmpty() && hinweis_->text() == zielHinweis_) {
        hinweis_->clear();
    }
    pause_->setText(hatLauf && !laeuft ? tr("&Weiter") : tr("&Pause"));
    // The accessible name is set along with the text, because the text carries the `&` of its
    // shortcut and changes its meaning.
    pause_->setAccessibleName(hatLauf && !laeuft ? tr("Weiter") : tr("Pause"));
    zuruecksetzen_->setEnabled(hatLauf);
}

void Laufleiste::drueckeEinzelschritt()
{
    if (einzelschritt_->isEnabled()) emit einzelschritt();
}

void Laufleiste::drueckeStartOderPause()
{
    // After `passeAn` at most one of the two is enabled, and at the goal neither, so the key then
    // does nothing. The signal is sent directly instead of clicking the button, which would also
    // move the focus.
    if (start_->isEnabled()) {
        emit start();
    } else if (pause_->isEnabled()) {
        emit pauseOderWeiter();
    }
}

void Laufleiste::zeigeHinweis(const QString& text)
{
    hinweis_->setText(text);
}

void Laufleiste::merke(Laboreinstellungen& einstellungen) const
{
    einstellungen.tempo = tempo();
    einstellungen.ziel = ziel();
}

void Laufleiste::stelleWiederHer(const Laboreinstellungen& einstellungen)
{
    // Only values the bar offers; anything else keeps what it has.
    const auto stufe = std::find(std::begin(tempostufen), std::end(tempostufen), einstellungen.tempo);
    // Unlike `stufeVon`, this search covers the whole table, so an unknown speed such as 500
    // leaves the slider alone. `setValue` signals only a real change, which then reaches
    // `waehleTempo`.
    if (stufe != std::end(tempostufen)) tempo_->setValue(static_cast<int>(stufe - std::begin(tempostufen)));
    const int zielStelle = ziel_->findData(QVariant::fromValue<qlonglong>(einstellungen.ziel));
    if (zielStelle >= 0) ziel_->setCurrentIndex(zielStelle);
}
