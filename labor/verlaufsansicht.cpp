// SPDX-License-Identifier: MIT

#include "verlaufsansicht.h"

#include "anteilsdiagramm.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "laborzugang.h"
#include "laufleiste.h"
#include "legende.h"
#include "reihenspalte.h"
#include "speicherknopf.h"
#include "theorie.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using wuerfel::Anteilsverlauf;

namespace {

// The y-axis narrows by itself once every band is narrower than this (as a share).
constexpr double engeBandbreite = 0.02;

}  // namespace

Verlaufsansicht::Verlaufsansicht(const Laborlauf& lauf, QWidget* parent, std::function<wuerfel::Zeitpunkt()> uhr)
    : Laboransicht(parent),
      lauf_(lauf),
      uhr_(std::move(uhr)),
      diagramm_(new Anteilsdiagramm),
      legende_(new Legende),
      bedienung_(new QWidget)
{
    eng_ = new QCheckBox(QStringLiteral("y-Achse &eng um die Theorie"));
    eng_->setObjectName(QStringLiteral("eng"));
    eng_->setAccessibleName(QStringLiteral("y-Achse eng um die Theorie"));
    connect(eng_, &QCheckBox::toggled, this, [this](bool eng) {
        engVonHand_ = true;
        diagramm_->setzeEng(eng);
    });
    // A run that stops early gets a linear x-axis by itself; the box shows
    // which axis is drawn and lets a user choose the other.
    linear_ = new QCheckBox(QStringLiteral("lineare &Achse"));
    linear_->setObjectName(QStringLiteral("linear"));
    linear_->setAccessibleName(QStringLiteral("lineare Achse"));
    linear_->setToolTip(QStringLiteral("Versuche auf einer linearen statt einer logarithmischen Achse"));
    connect(linear_, &QCheckBox::toggled, diagramm_, &Anteilsdiagramm::setzeLinear);
    auto* unten = new QHBoxLayout(bedienung_);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(eng_);
    unten->addWidget(linear_);
    unten->addStretch(1);
    unten->addWidget(baueAusgabe());

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(legende_);
    spalte->addWidget(bedienung_);
}

QWidget* Verlaufsansicht::baueAusgabe()
{
    auto* ausgabe = new QWidget;
    ausgabe->setAccessibleName(QStringLiteral("Ausgabe"));
    auto* reihe = new QHBoxLayout(ausgabe);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto* kopieren = NeuerKnopf(QStringLiteral("&Kopieren"), QStringLiteral("kopieren"));
    connect(kopieren, &QPushButton::clicked, this, &Verlaufsansicht::kopiere);
    reihe->addWidget(kopieren);
    for (QPushButton* knopf : NeueSpeicherknoepfe(
             this, {QStringLiteral("Diagramm"), QStringLiteral("Reihen"), QStringLiteral("wuerfellabor")})) {
        reihe->addWidget(knopf);
    }
    return ausgabe;
}

void Verlaufsansicht::zeige(const Laborbild& bild)
{
    nummern_ = bild.nummern;
    diagramm_->setzeZiel(bild.ziel);
    {
        const QSignalBlocker still(linear_);
        linear_->setChecked(diagramm_->istLinear());
    }
    diagramm_->zeige(bild.reihen, bild.nummern);
    legende_->folge(diagramm_->chart());
    // Before a run, the series chosen and their theory.
    QStringList beschreibung;
    if (bild.reihen.empty()) beschreibung << QStringLiteral("Noch kein Versuch");
    for (std::size_t i = 0; i < bild.nummern.size() && i < bild.wahl.size(); ++i) {
        const int wuerfe = bild.wahl[i].wuerfe;
        beschreibung << QStringLiteral("Reihe %1, %2: ").arg(bild.nummern[i] + 1).arg(Anzahl(wuerfe, "Wurf", "Würfe")) +
                            (i < bild.reihen.size()
                                 ? Ergebniszeilen(bild.reihen[i]).join(QStringLiteral(", "))
                                 : QStringLiteral("Theorie ") + Prozent(wuerfel::Trefferwahrscheinlichkeit(wuerfe)));
    }
    beschreibe(diagramm_, beschreibung.join(QStringLiteral("; ")));

    if (!engVonHand_ && !eng_->isChecked() && !bild.reihen.empty()) {
        const bool schmal = std::all_of(bild.reihen.begin(), bild.reihen.end(), [](const Anteilsverlauf& reihe) {
            const wuerfel::Band band =
                wuerfel::ZweiSigmaBand(reihe.theorie(), std::max<std::int64_t>(1, reihe.stand().versuche));
            return band.oben - band.unten < 2 * engeBandbreite;
        });
        if (schmal) {
            const QSignalBlocker still(eng_);
            eng_->setChecked(true);
            diagramm_->setzeEng(true);
        }
    }
}

void Verlaufsansicht::setzeZeichenmass(const Zeichenmass& mass)
{
    diagramm_->setzeZeichenmass(mass);
    legende_->setFont(mass.schrift);
    legende_->folge(diagramm_->chart());
    bedienung_->setVisible(!mass.vortrag);
}

const QChart* Verlaufsansicht::legendenquelle() const
{
    return diagramm_->chart();
}

void Verlaufsansicht::setzeZurueck()
{
    engVonHand_ = false;
    {
        const QSignalBlocker still(eng_);
        eng_->setChecked(false);
    }
    diagramm_->setzeEng(false);
}

std::vector<wuerfel::Anteilsverlauf> Verlaufsansicht::zeigeStand()
{
    std::vector<Anteilsverlauf> reihen = lauf_.stand().reihen;
    diagramm_->zeige(reihen, nummern_);
    return reihen;
}

QString Verlaufsansicht::speicherePngAls(const QString& pfad)
{
    zeigeStand();
    QString fehler;
    diagramm_->mitBeschriftung(uhr_(), [&] { fehler = SpeicherePng(*diagramm_, pfad); });
    return fehler;
}

QString Verlaufsansicht::speichereSvgAls(const QString& pfad)
{
    zeigeStand();
    QString fehler;
    diagramm_->mitBeschriftung(uhr_(), [&] { fehler = SpeichereSvg(*diagramm_, pfad, window()->windowTitle()); });
    return fehler;
}

QString Verlaufsansicht::speichereCsvAls(const QString& pfad)
{
    return SpeichereCsv(CsvText(lauf_.stand().reihen, nummern_), pfad);
}

void Verlaufsansicht::kopiere()
{
    const std::vector<Anteilsverlauf> reihen = zeigeStand();
    QImage bild;
    diagramm_->mitBeschriftung(uhr_(), [&] { bild = Bild(*diagramm_); });
    Kopiere(bild, Reihentabelle(reihen, nummern_));
}
