// SPDX-License-Identifier: MIT

#include "verlaufsansicht.h"

#include "anteilsdiagramm.h"
#include "arbeitsblatt.h"
#include "ausfuhr.h"
#include "fliesslayout.h"
#include "laborworte.h"
#include "laborzugang.h"
#include "legende.h"
#include "speicherknopf.h"
#include "theorie.h"
#include "worte.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using wuerfel::Anteilsverlauf;

namespace {

// The y-axis narrows by itself once every band is narrower than this (as a share).
constexpr double engeBandbreite = 0.02;

}  // namespace

// The widgets are created without a parent; the two layouts below hand them to bedienung_ and to
// this view, which then own them. `uhr` is stored here and read when a CSV file or a worksheet is
// made, so those carry the moment of the export and not that of construction.
Verlaufsansicht::Verlaufsansicht(QWidget* parent, std::function<wuerfel::Zeitpunkt()> uhr)
    : Laboransicht(parent),
      uhr_(std::move(uhr)),
      diagramm_(new Anteilsdiagramm),
      legende_(new Legende),
      bedienung_(new QWidget)
{
    eng_ = new QCheckBox(tr("&y-Achse eng um die Theorie"));
    eng_->setObjectName(QStringLiteral("eng"));
    eng_->setAccessibleName(tr("y-Achse eng um die Theorie"));
    // toggled also fires when code sets the box, and this slot takes such a change for the user's.
    // Code that ticks or clears the box by itself therefore has to block its signals and call
    // setzeEng directly, as zeige and setzeZurueck do.
    connect(eng_, &QCheckBox::toggled, this, [this](bool eng) {
        engVonHand_ = true;
        diagramm_->setzeEng(eng);
    });
    // A run that stops early gets a linear x-axis by itself; the box shows
    // which axis is drawn and lets a user choose the other.
    linear_ = new QCheckBox(tr("lineare &Achse"));
    linear_->setObjectName(QStringLiteral("linear"));
    linear_->setAccessibleName(tr("lineare Achse"));
    linear_->setToolTip(tr("Versuche auf einer linearen statt einer logarithmischen Achse"));
    connect(linear_, &QCheckBox::toggled, diagramm_, &Anteilsdiagramm::setzeLinear);
    auto* unten = new QHBoxLayout(bedienung_);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(eng_);
    unten->addWidget(linear_);
    unten->addStretch(1);
    unten->addWidget(baueAusgabe(), 1);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(legende_);
    spalte->addWidget(bedienung_);
}

QWidget* Verlaufsansicht::baueAusgabe()
{
    auto* ausgabe = new QWidget;
    ausgabe->setAccessibleName(tr("Ausgabe"));
    // The buttons wrap onto a second line where the window is narrow, rather
    // than widening it past a screen of 1024 pixels.
    auto* reihe = new Fliesslayout(ausgabe);
    reihe->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* knopf : NeueSpeicherknoepfe(this)) reihe->addWidget(knopf);
    return ausgabe;
}

// Takes the new state into chart, legend, boxes and spoken description. The copy in lage_ is what
// speichere, blattinhalt and kopiere read later, so they export the state last shown here.
void Verlaufsansicht::zeige(const Laborlage& lage)
{
    lage_ = lage;
    diagramm_->setzeZiel(lage.ziel());
    diagramm_->zeigeTheorie(lage.theorie);
    {
        // Without the blocker, showing the axis the chart has chosen would go back to it through
        // setzeLinear as if a user had asked for it.
        const QSignalBlocker still(linear_);
        linear_->setChecked(diagramm_->istLinear());
    }
    const std::vector<Anteilsverlauf>& reihen = lage.reihen();
    diagramm_->zeige(reihen, lage.nummern, lage.klasse.get());
    legende_->folge(diagramm_->chart());
    // Before a run, the series chosen and their theory.
    QStringList beschreibung;
    if (reihen.empty()) beschreibung << tr("Noch kein Versuch");
    // Series can be chosen before they have run, so reihen may be shorter than nummern. With two
    // numbers and one series run, the first entry gets its results, the second its theoretical
    // chance or, with the theory hidden, the words that there is no trial yet.
    for (std::size_t i = 0; i < lage.nummern.size() && i < lage.wahl.size(); ++i) {
        const Reihenwahl& wahl = lage.wahl[i];
        const QString anfang =
            QString::fromStdString(wuerfel::ReihenanfangMitWuerfen(lage.nummern[i], wahl.art, wahl.wuerfe));
        if (i < reihen.size()) {
            beschreibung << anfang + Ergebniszeilen(reihen[i], lage.theorie).join(QStringLiteral(", "));
        } else if (lage.theorie) {
            beschreibung << anfang + Theorietext(wuerfel::Trefferwahrscheinlichkeit(wahl.art, wahl.wuerfe));
        } else {
            beschreibung << anfang + tr("noch kein Versuch");
        }
    }
    beschreibe(diagramm_, beschreibung.join(QStringLiteral("; ")));

    // The automatic choice goes one way: once the axis is narrow it stays so until the user or
    // setzeZurueck widens it. The test for empty is needed because all_of is true for an empty
    // list, which would narrow the axis before the first trial.
    if (!engVonHand_ && !eng_->isChecked() && !reihen.empty()) {
        const bool schmal = std::all_of(reihen.begin(), reihen.end(), [](const Anteilsverlauf& reihe) {
            const wuerfel::Band band =
                wuerfel::ZweiSigmaBand(reihe.theorie(), std::max<std::int64_t>(1, reihe.stand().versuche));
            // The whole width is compared with 0.04, that is 0.02 to either side. A two-sigma band
            // around a share near one half reaches about 1/√n to either side, so every series
            // needs some 2500 trials.
            return band.oben - band.unten < 2 * engeBandbreite;
        });
        if (schmal) {
            // Blocked so that engVonHand_ stays false; the chart then has to be told in the line
            // after the tick.
            const QSignalBlocker still(eng_);
            eng_->setChecked(true);
            diagramm_->setzeEng(true);
        }
    }
}

// The legend follows the chart again after the new sizes are set. In a presentation the boxes and
// export buttons disappear, while their settings stay in force.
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
    // Gives the choice of the y-axis back to zeige. The box is cleared with its signals blocked,
    // since its slot would set the flag again.
    engVonHand_ = false;
    {
        const QSignalBlocker still(eng_);
        eng_->setChecked(false);
    }
    diagramm_->setzeEng(false);
}

std::optional<Ausfuhrnamen> Verlaufsansicht::ausfuhrnamen() const
{
    return Ausfuhrnamen{tr("Diagramm"), tr("Reihen"), QStringLiteral("wuerfellabor")};
}

QString Verlaufsansicht::speichere(Ausfuhrformat format, const QString& pfad)
{
    if (format == Ausfuhrformat::Csv) {
        return SpeichereCsv(CsvText(lage_.reihen(), lage_.nummern, lage_.klasse.get()) +
                                CsvAngaben({{tr("Stand"), QString::fromStdString(wuerfel::Datumstext(uhr_()))}}),
                            pfad);
    }
    // The chart with its legend and the caption beneath, as the picture for print has them.
    if (format == Ausfuhrformat::Png) return SpeicherePng(*this, pfad);
    QString fehler;
    // The writer's answer leaves the callback through `fehler`, captured by reference, so the
    // callback has to run before ohneUeberstand returns.
    diagramm_->ohneUeberstand([&] { fehler = SpeichereSvg(*this, pfad, window()->windowTitle()); });
    return fehler;
}

Blattinhalt Verlaufsansicht::blattinhalt() const
{
    const std::vector<Anteilsverlauf>& reihen = lage_.reihen();
    Blattinhalt inhalt;
    inhalt.frage = Lektionsfrage(reihen);
    // The series as the chart draws them, the class's after the lab's; the theory only where shown.
    for (const std::string& zeile : wuerfel::Beschriftung(diagramm_->reihen(), uhr_(), lage_.theorie)) {
        inhalt.beschriftung << QString::fromStdString(zeile);
    }
    // The legend beneath the chart, as on the screen.
    inhalt.bild = diagramm_->size() + QSize(0, Legendenhoehe(*diagramm_));
    return inhalt;
}

void Verlaufsansicht::zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse)
{
    ZeichneDiagramm(*diagramm_, maler, ziel, groesse);
}

void Verlaufsansicht::kopiere()
{
    // Picture and table come from the same last shown state, the class's series included in the
    // table.
    Kopiere(Ansichtsbild(*this), Reihentabelle(lage_.reihen(), lage_.nummern, lage_.klasse.get()));
}
