// SPDX-License-Identifier: MIT

#include "laufleiste.h"

#include "deutsch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Trials a second in each series at each step of the speed slider; 0 is as
// fast as the machine goes.
constexpr std::int64_t tempostufen[] = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 0};
constexpr int anfangsstufe = 3;

QString tempotext(std::int64_t tempo)
{
    if (tempo == 0) return QStringLiteral("so schnell wie möglich");
    return tempo == 1 ? QStringLiteral("1 Versuch je Sekunde")
                      : Ganzzahl(tempo) + QStringLiteral(" Versuche je Sekunde");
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
    for (QPushButton* knopf : {start_, pause_, zuruecksetzen_}) lauf->addWidget(knopf);
    lauf->addStretch(1);
    zeilen->addLayout(lauf);

    auto* geschwindigkeit = new QHBoxLayout;
    tempo_ = new QSlider(Qt::Horizontal);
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
    grossKasten_ = new QCheckBox(QStringLiteral("Gr&oße Ansicht (Strg++)"));
    grossKasten_->setAccessibleName(QStringLiteral("Große Ansicht"));
    connect(grossKasten_, &QCheckBox::toggled, this, &Laufleiste::grossGewaehlt);
    geschwindigkeit->addWidget(grossKasten_);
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
    tempo_->setAccessibleDescription(tempotext(tempo));
    emit tempoGewaehlt(tempo);
}

void Laufleiste::passeAn(bool hatLauf, bool laeuft)
{
    start_->setEnabled(!hatLauf);
    pause_->setEnabled(hatLauf);
    pause_->setText(hatLauf && !laeuft ? QStringLiteral("&Weiter") : QStringLiteral("&Pause"));
    pause_->setAccessibleName(hatLauf && !laeuft ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
    zuruecksetzen_->setEnabled(hatLauf);
}

void Laufleiste::setzeGross(bool gross)
{
    const QSignalBlocker still(grossKasten_);
    grossKasten_->setChecked(gross);
}
