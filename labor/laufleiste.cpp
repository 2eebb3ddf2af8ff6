// SPDX-License-Identifier: MIT

#include "laufleiste.h"
#include "einstellungsdatei.h"

#include "deutsch.h"
#include "laborzugang.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Trials a second in each series at each step of the speed slider; 0 is as
// fast as the machine goes.
constexpr std::int64_t tempostufen[] = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 0};
constexpr int anfangsstufe = 3;
// Where a run may stop by itself, trials in each series; 0 runs on.
constexpr std::int64_t ziele[] = {10, 100, 1000, 10'000, 1'000'000, 1'000'000'000, 0};

QString tempotext(std::int64_t tempo)
{
    if (tempo == 0) return QStringLiteral("so schnell wie möglich");
    return tempo == 1 ? QStringLiteral("1 Versuch je Sekunde")
                      : Ganzzahl(tempo) + QStringLiteral(" Versuche je Sekunde");
}

QString zieltext(std::int64_t ziel)
{
    if (ziel == 0) return QStringLiteral("offen");
    const int stellen = static_cast<int>(std::log10(static_cast<double>(ziel)) + 0.5);
    return (stellen >= 6 ? Zehnerpotenz(stellen) : Ganzzahl(ziel)) + QStringLiteral(" Versuchen");
}

}  // namespace

QPushButton* NeuerKnopf(const QString& text, const QString& name)
{
    auto* knopf = new QPushButton(text);
    knopf->setObjectName(name);
    knopf->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral(" …")));
    return knopf;
}

Laufleiste::Laufleiste(QWidget* parent) : QWidget(parent)
{
    auto* zeilen = new QVBoxLayout(this);
    zeilen->setContentsMargins(0, 0, 0, 0);

    auto* lauf = new QHBoxLayout;
    start_ = NeuerKnopf(QStringLiteral("&Start"), QStringLiteral("start"));
    pause_ = NeuerKnopf(QStringLiteral("&Pause"), QStringLiteral("pause"));
    zuruecksetzen_ = NeuerKnopf(QStringLiteral("&Zurücksetzen"), QStringLiteral("zuruecksetzen"));
    // The button pressed goes grey: the keyboard goes on at the one that is next.
    connect(start_, &QPushButton::clicked, this, [this] {
        emit start();
        pause_->setFocus();
    });
    connect(pause_, &QPushButton::clicked, this, &Laufleiste::pauseOderWeiter);
    connect(zuruecksetzen_, &QPushButton::clicked, this, [this] {
        emit zuruecksetzen();
        start_->setFocus();
    });
    einzelschritt_ = NeuerKnopf(QStringLiteral("E&inzelschritt"), QStringLiteral("einzelschritt"));
    einzelschritt_->setToolTip(QStringLiteral("Genau ein Versuch jeder Reihe (F10)"));
    connect(einzelschritt_, &QPushButton::clicked, this, &Laufleiste::einzelschritt);
    for (QPushButton* knopf : {start_, pause_, zuruecksetzen_, einzelschritt_}) lauf->addWidget(knopf);
    hinweis_ = new QLabel;
    hinweis_->setObjectName(QStringLiteral("hinweis"));
    hinweis_->setWordWrap(true);
    lauf->addWidget(hinweis_, 1);

    ziel_ = new QComboBox;
    ziel_->setObjectName(QStringLiteral("ziel"));
    ziel_->setAccessibleName(QStringLiteral("Anhalten bei"));
    for (const std::int64_t ziel : ziele) ziel_->addItem(zieltext(ziel), QVariant::fromValue<qlonglong>(ziel));
    ziel_->setCurrentIndex(ziel_->count() - 1);
    ziel_->setToolTip(QStringLiteral("Jede Reihe hält bei genau so vielen Versuchen an."));
    auto* zielName = new QLabel(QStringLiteral("Anhalten &bei:"));
    zielName->setBuddy(ziel_);
    connect(ziel_, &QComboBox::currentIndexChanged, this, [this] { emit zielGewaehlt(ziel()); });
    lauf->addWidget(zielName);
    lauf->addWidget(ziel_);
    zeilen->addLayout(lauf);

    auto* geschwindigkeit = new QHBoxLayout;
    tempo_ = new Wortregler([](int stufe) { return tempotext(tempostufen[stufe]); });
    tempo_->setObjectName(QStringLiteral("tempo"));
    tempo_->setRange(0, static_cast<int>(std::size(tempostufen)) - 1);
    tempo_->setPageStep(1);
    tempo_->setTickPosition(QSlider::TicksBelow);
    tempo_->setAccessibleName(QStringLiteral("Geschwindigkeit"));
    tempoText_ = new QLabel;
    auto* tempoName = new QLabel(QStringLiteral("&Geschwindigkeit:"));
    tempoName->setBuddy(tempo_);
    tempo_->setValue(anfangsstufe);
    waehleTempo(anfangsstufe);
    connect(tempo_, &QSlider::valueChanged, this, &Laufleiste::waehleTempo);
    geschwindigkeit->addWidget(tempoName);
    geschwindigkeit->addWidget(tempo_, 1);
    geschwindigkeit->addWidget(tempoText_, 1);
    auto* praesentation = NeuerKnopf(QStringLiteral("Präsen&tation"), QStringLiteral("praesentation"));
    praesentation->setToolTip(
        QStringLiteral("Die Ansicht bildschirmfüllend für den Beamer (F11); Esc oder F11 beendet sie. In der "
                       "Präsentation: Leertaste für Start, Pause und Weiter, F10 für einen Einzelschritt, F9 für den "
                       "nächsten Wurf, Strg+Tab für die nächste Ansicht."));
    connect(praesentation, &QPushButton::clicked, this, &Laufleiste::praesentationGewuenscht);
    geschwindigkeit->addWidget(praesentation);
    zeilen->addLayout(geschwindigkeit);
}

std::int64_t Laufleiste::tempo() const
{
    return tempostufen[tempo_->value()];
}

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

void Laufleiste::passeAn(bool hatLauf, bool laeuft, bool amZiel)
{
    start_->setEnabled(!hatLauf);
    // At its goal a run goes on only once the goal is put further.
    pause_->setEnabled(hatLauf && (laeuft || !amZiel));
    einzelschritt_->setEnabled(!amZiel);
    // The line on the goal goes with it; a line of the run's stays.
    if (amZiel) {
        zielHinweis_ = QStringLiteral("Angehalten bei ") + zieltext(ziel()) + QStringLiteral(" je Reihe.");
        hinweis_->setText(zielHinweis_);
    } else if (!zielHinweis_.isEmpty() && hinweis_->text() == zielHinweis_) {
        hinweis_->clear();
    }
    pause_->setText(hatLauf && !laeuft ? QStringLiteral("&Weiter") : QStringLiteral("&Pause"));
    pause_->setAccessibleName(hatLauf && !laeuft ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
    zuruecksetzen_->setEnabled(hatLauf);
}

void Laufleiste::drueckeEinzelschritt()
{
    if (einzelschritt_->isEnabled()) emit einzelschritt();
}

void Laufleiste::drueckeStartOderPause()
{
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

namespace {

const QString tempoSchluessel = QStringLiteral("lauf/tempo");
const QString zielSchluessel = QStringLiteral("lauf/ziel");

}  // namespace

void Laufleiste::merke(Einstellungsdatei& einstellungen) const
{
    einstellungen.setValue(tempoSchluessel, QVariant::fromValue<qlonglong>(tempo()));
    einstellungen.setValue(zielSchluessel, QVariant::fromValue<qlonglong>(ziel()));
}

void Laufleiste::stelleWiederHer(const Einstellungsdatei& einstellungen)
{
    // Only values the bar offers; anything else keeps what it has.
    const std::int64_t tempo = einstellungen.value(tempoSchluessel, -1).toLongLong();
    const auto stufe = std::find(std::begin(tempostufen), std::end(tempostufen), tempo);
    if (stufe != std::end(tempostufen)) tempo_->setValue(static_cast<int>(stufe - std::begin(tempostufen)));
    const int zielStelle = ziel_->findData(einstellungen.value(zielSchluessel, -1).toLongLong());
    if (zielStelle >= 0) ziel_->setCurrentIndex(zielStelle);
}
