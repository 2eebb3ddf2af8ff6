// SPDX-License-Identifier: MIT

#include "verlaufsansicht.h"

#include "anteilsdiagramm.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "laborzugang.h"
#include "laufleiste.h"
#include "reihenspalte.h"
#include "theorie.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using wuerfel::Anteilsverlauf;

namespace {

// The y-axis narrows by itself once every band is narrower than this (as a share).
constexpr double engeBandbreite = 0.02;

}  // namespace

Verlaufsansicht::Verlaufsansicht(const Laborlauf& lauf, QWidget* parent)
    : Laboransicht(parent), lauf_(lauf), diagramm_(new Anteilsdiagramm)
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
    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(eng_);
    unten->addWidget(linear_);
    unten->addStretch(1);
    unten->addWidget(baueAusgabe());

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(diagramm_, 1);
    spalte->addLayout(unten);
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
    const struct {
        const char* knopf;
        const char* titel;
        const char* endung;
        const char* filter;
        QString (Verlaufsansicht::*speichere)(const QString&);
    } formate[] = {
        {"P&NG …", "Diagramm als PNG speichern", "png", "PNG-Bild (*.png)", &Verlaufsansicht::speicherePngAls},
        {"S&VG …", "Diagramm als SVG speichern", "svg", "SVG-Zeichnung (*.svg)", &Verlaufsansicht::speichereSvgAls},
        {"&CSV …", "Reihen als CSV speichern", "csv", "CSV-Tabelle (*.csv)", &Verlaufsansicht::speichereCsvAls},
    };
    for (const auto& format : formate) {
        auto* knopf = NeuerKnopf(QString::fromUtf8(format.knopf), QString::fromLatin1(format.endung));
        knopf->setToolTip(QString::fromUtf8(format.titel));
        connect(knopf, &QPushButton::clicked, this, [this, format] {
            const QString pfad = FrageNachDatei(this, QString::fromUtf8(format.titel),
                                                QStringLiteral("wuerfellabor.") + QString::fromLatin1(format.endung),
                                                QString::fromUtf8(format.filter));
            if (pfad.isEmpty()) return;
            const QString fehler = (this->*format.speichere)(pfad);
            if (!fehler.isEmpty()) QMessageBox::warning(this, window()->windowTitle(), fehler);
        });
        reihe->addWidget(knopf);
    }
    return ausgabe;
}

void Verlaufsansicht::zeige(const Laborbild& bild)
{
    diagramm_->setzeZiel(bild.ziel);
    {
        const QSignalBlocker still(linear_);
        linear_->setChecked(diagramm_->istLinear());
    }
    diagramm_->zeige(bild.reihen, bild.nummern);
    // Before a run, the series chosen and their theory.
    QStringList beschreibung;
    if (bild.reihen.empty()) beschreibung << QStringLiteral("Noch kein Versuch");
    for (std::size_t i = 0; i < bild.nummern.size() && i < bild.wahl.size(); ++i) {
        const int wuerfe = bild.wahl[i].wuerfe;
        beschreibung << QStringLiteral("Reihe %1, %2 Würfe: ").arg(bild.nummern[i] + 1).arg(wuerfe) +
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

void Verlaufsansicht::setzeGross(bool gross)
{
    diagramm_->setzeGross(gross);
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

QString Verlaufsansicht::speicherePngAls(const QString& pfad)
{
    return SpeicherePng(*diagramm_, pfad);
}

QString Verlaufsansicht::speichereSvgAls(const QString& pfad)
{
    return SpeichereSvg(*diagramm_, pfad, window()->windowTitle());
}

QString Verlaufsansicht::speichereCsvAls(const QString& pfad)
{
    return SpeichereCsv(CsvText(lauf_.stand().reihen), pfad);
}

void Verlaufsansicht::kopiere()
{
    Kopiere(*diagramm_, CsvText(lauf_.stand().reihen));
}
