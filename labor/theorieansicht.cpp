// SPDX-License-Identifier: MIT

#include "theorieansicht.h"

#include "beobachtung.h"
#include "deutsch.h"
#include "diagrammachsen.h"
#include "laborworte.h"
#include "laborzugang.h"
#include "legende.h"
#include "theorie.h"
#include "theoriebild.h"
#include "worte.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

namespace {

QString wuerfeMitChance(int wuerfe)
{
    // A percent sign never stands alone at the start of a line.
    return Theorieansicht::tr("%1 Würfe: %2")
        .arg(wuerfe)
        .arg(Prozent(wuerfel::Trefferwahrscheinlichkeit(wuerfe)).replace(u' ', QChar::Nbsp));
}

}  // namespace

Theorieansicht::Theorieansicht(QWidget* parent)
    : Laboransicht(parent),
      formel_(new QLabel(tr("P(mindestens eine Doppelsechs in <i>K</i> Würfen) "
                            "=&nbsp;1&nbsp;−&nbsp;(35/36)<sup><i>K</i></sup>"))),
      diagramm_(new QChartView),
      legende_(new Legende),
      periode_(new QLabel),
      schluss_(new QLabel),
      kurve_(new QLineSeries),
      fuenfzig_(new QLineSeries),
      schnitt_(new QAreaSeries(new QLineSeries, new QLineSeries)),
      nachbarn_(new QScatterSeries),
      xAchse_(NeueAchse()),
      yAchse_(NeueAchse()),
      mass_(Fenstermass(font()))
{
    const int guenstig = wuerfel::KleinsteGuenstigeWuerfezahl();
    formel_->setObjectName(QStringLiteral("formel"));
    // A screen reader reads the label's text without its superscript.
    formel_->setAccessibleName(tr("P(mindestens eine Doppelsechs in K Würfen) = 1 − (35/36) hoch K"));
    formel_->setTextFormat(Qt::RichText);
    formel_->setAlignment(Qt::AlignCenter);
    formel_->setWordWrap(true);
    formel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    periode_->setObjectName(QStringLiteral("periode"));
    periode_->setAlignment(Qt::AlignCenter);
    periode_->setWordWrap(true);
    periode_->hide();
    schluss_->setObjectName(QStringLiteral("schluss"));
    schluss_->setAlignment(Qt::AlignCenter);
    schluss_->setWordWrap(true);
    schluss_->setText(tr("Ab %1 Würfen ist mindestens eine Doppelsechs wahrscheinlicher als keine.\n"
                         "%2 · %3")
                          .arg(guenstig)
                          .arg(wuerfeMitChance(guenstig - 1), wuerfeMitChance(guenstig)));

    diagramm_->setAccessibleName(tr("Diagramm: Wahrscheinlichkeit eines Treffers nach der Zahl der Würfe"));
    diagramm_->setRenderHint(QPainter::Antialiasing);
    diagramm_->setFocusPolicy(Qt::NoFocus);
    diagramm_->viewport()->setFocusPolicy(Qt::NoFocus);
    QChart* diagramm = diagramm_->chart();
    diagramm->setBackgroundRoundness(0);
    diagramm->legend()->setAlignment(Qt::AlignRight);
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    schnitt_->upperSeries()->setParent(schnitt_);
    schnitt_->lowerSeries()->setParent(schnitt_);
    // Out of the legend, for screen readers: the line below the chart names the crossing and its two throws.
    schnitt_->setName(tr("Schnitt mit 50 %"));
    fuenfzig_->setName(tr("50 %"));
    nachbarn_->setName(tr("%1 und %2 Würfe").arg(guenstig - 1).arg(guenstig));
    nachbarn_->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    // The crossing beneath, the curve over it, the two throws around it on top.
    for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{schnitt_, fuenfzig_, kurve_, nachbarn_}) {
        diagramm->addSeries(linie);
        linie->attachAxis(xAchse_);
        linie->attachAxis(yAchse_);
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(formel_);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(legende_);
    spalte->addWidget(periode_);
    spalte->addWidget(schluss_);
    setzeZeichenmass(mass_);
    beschreibe(diagramm_, schluss_->text());
    // Labels a line apart at least, however low the plot: a label with too little room is cut.
    connect(diagramm, &QChart::plotAreaChanged, this, [this] {
        if (Markenplatz(diagramm_->chart()->plotArea().height(), yAchse_->labelsFont()) != anteilsteile_) {
            zeichne(gezeigt_);
        }
    });
}

void Theorieansicht::zeige(const Laborlage& lage)
{
    std::vector<wuerfel::Theoriereihe> reihen;
    QStringList beschreibung{schluss_->text()};
    QStringList periode;
    for (std::size_t i = 0; i < lage.reihen().size(); ++i) {
        const wuerfel::Anteilsverlauf& reihe = lage.reihen()[i];
        const int nummer = i < lage.nummern.size() ? lage.nummern[i] : static_cast<int>(i);
        const auto beobachtung = wuerfel::BeobachtungAus(reihe);
        reihen.push_back({nummer, reihe.wuerfe(), beobachtung});
        if (!beobachtung) continue;
        const QString anfang = QString::fromStdString(wuerfel::ReihenanfangMitWuerfen(nummer, reihe.wuerfe())) +
                               tr("%1 in %2").arg(Prozent(beobachtung->anteil), VersuchenDativ(reihe.stand().versuche));
        if (beobachtung->periodeVerbraucht) {
            periode << QString::fromStdString(wuerfel::Reihenanfang(nummer)) + Periodensatz(reihe.wuerfe());
            beschreibung << tr("%1, ohne 2σ-Balken. %2").arg(anfang, periode.back());
        } else {
            beschreibung << tr("%1, 2σ-Balken %2 bis %3")
                                .arg(anfang, Prozent(beobachtung->balken.unten), Prozent(beobachtung->balken.oben));
        }
    }
    // The class's own throws of a pair, at their number of throws.
    int klassenreihe = 0;
    for (const auto& [art, wuerfe] : lage.klasse->arten()) {
        const auto beobachtung = lage.klasse->beobachtung(art, wuerfe);
        if (art != wuerfel::Versuchsart::Wuerfelpaar || !beobachtung) continue;
        reihen.push_back({klassenreihe++, wuerfe, beobachtung, true});
        beschreibung << tr("Klasse, %1: %2 in %3, 2σ-Balken %4 bis %5")
                            .arg(QString::fromStdString(wuerfel::Wuerfeanzahl(wuerfe)), Prozent(beobachtung->anteil),
                                 VersuchenDativ(lage.klasse->ergebnis(art, wuerfe).versuche),
                                 Prozent(beobachtung->balken.unten), Prozent(beobachtung->balken.oben));
    }
    zeichne(std::move(reihen));
    periode_->setText(periode.join(u'\n'));
    periode_->setVisible(!periode.isEmpty());
    beschreibe(diagramm_, beschreibung.join(QStringLiteral("; ")));
}

void Theorieansicht::setzeZeichenmass(const Zeichenmass& mass)
{
    mass_ = mass;
    // Larger than the lab's other charts: this view is read from the back of the room.
    // In a presentation every chart's letters are large: there the chart's
    // are as large as the others', the formula a little larger.
    const bool vortrag = mass_.vortrag;
    formel_->setFont(Skaliert(mass_.schrift, vortrag ? 1.25 : 1.5));
    schluss_->setFont(Skaliert(mass_.schrift, vortrag ? 1.1 : 1.3));
    const QFont diagrammschrift = Skaliert(mass_.schrift, vortrag ? 1 : 1.2);
    gestalteDiagramm(diagramm_->chart(), diagrammschrift, vortrag);
    legende_->setFont(diagrammschrift);
    periode_->setFont(diagrammschrift);
    zeichne(gezeigt_);
}

const QChart* Theorieansicht::legendenquelle() const
{
    return diagramm_->chart();
}

void Theorieansicht::zeichne(std::vector<wuerfel::Theoriereihe> reihen)
{
    QChart* diagramm = diagramm_->chart();
    if (reihen.size() != reihenlinien_.size()) {
        for (const Reihenlinien& alt : reihenlinien_) {
            for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{alt.punkt, alt.balken}) {
                diagramm->removeSeries(linie);
                delete linie;
            }
        }
        reihenlinien_.clear();
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            Reihenlinien linien{new QScatterSeries, new QLineSeries};
            for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{linien.balken, linien.punkt}) {
                diagramm->addSeries(linie);
                linie->attachAxis(xAchse_);
                linie->attachAxis(yAchse_);
            }
            reihenlinien_.push_back(linien);
        }
        // The two throws around 50 % stay in sight over the series' points.
        diagramm->removeSeries(nachbarn_);
        diagramm->addSeries(nachbarn_);
        nachbarn_->attachAxis(xAchse_);
        nachbarn_->attachAxis(yAchse_);
    }
    gezeigt_ = std::move(reihen);
    // The series' marks as large as a line of the chart's letters.
    const double zeile = QFontInfo(yAchse_->labelsFont()).pixelSize();
    anteilsteile_ = Markenplatz(diagramm->plotArea().height(), yAchse_->labelsFont());
    wuerfel::Theoriebild bild = wuerfel::TheoriebildAus(
        gezeigt_,
        {.linie = mass_.linie, .marke = 0.7 * zeile, .xTeile = mass_.vortrag ? 5 : 10, .yTeile = anteilsteile_});
    // Relabelling an axis makes the chart lay itself out anew: only when its ticks change.
    if (bild.x != bild_.x) setzeAchse(xAchse_, bild.x);
    if (bild.y != bild_.y) setzeAchse(yAchse_, bild.y);
    setzeFlaeche(diagramm, schnitt_, bild.schnitt);
    setzeLinie(diagramm, fuenfzig_, bild.fuenfzig);
    setzeLinie(diagramm, kurve_, bild.kurve);
    setzeMarken(diagramm, nachbarn_, bild.nachbarn, false);
    for (std::size_t i = 0; i < reihenlinien_.size(); ++i) {
        setzeLinie(diagramm, reihenlinien_[i].balken, bild.reihen[i].balken);
        setzeMarken(diagramm, reihenlinien_[i].punkt, bild.reihen[i].punkt, bild.reihen[i].gefuellt);
    }
    bild_ = std::move(bild);
    legende_->folge(diagramm);
}
