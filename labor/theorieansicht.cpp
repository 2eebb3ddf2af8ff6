// SPDX-License-Identifier: MIT

#include "theorieansicht.h"

#include "anteilsdiagramm.h"
#include "beobachtung.h"
#include "deutsch.h"
#include "diagrammachsen.h"
#include "theorie.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int wenigstensBisWuerfe = 50;
const std::string xTitel = "Würfe je Versuch (K)";

void ohneLegende(QChart* diagramm, QAbstractSeries* linie)
{
    for (QLegendMarker* marke : diagramm->legend()->markers(linie)) marke->setVisible(false);
}

QString wuerfeMitChance(int wuerfe)
{
    // A percent sign never stands alone at the start of a line.
    return QStringLiteral("%1 Würfe: %2")
        .arg(wuerfe)
        .arg(Prozent(wuerfel::Trefferwahrscheinlichkeit(wuerfe)).replace(u' ', QChar::Nbsp));
}

}  // namespace

Theorieansicht::Theorieansicht(QWidget* parent)
    : Laboransicht(parent),
      formel_(new QLabel(QStringLiteral("P(mindestens eine Doppelsechs in <i>K</i> Würfen) = "
                                        "1 − (35/36)<sup><i>K</i></sup>"))),
      diagramm_(new QChartView),
      schluss_(new QLabel),
      kurve_(new QLineSeries),
      fuenfzig_(new QLineSeries),
      schnitt_(new QAreaSeries(new QLineSeries, new QLineSeries)),
      nachbarn_(new QScatterSeries),
      xAchse_(NeueAchse()),
      yAchse_(NeueAchse())
{
    const int guenstig = wuerfel::KleinsteGuenstigeWuerfezahl();
    formel_->setObjectName(QStringLiteral("formel"));
    formel_->setTextFormat(Qt::RichText);
    formel_->setAlignment(Qt::AlignCenter);
    formel_->setWordWrap(true);
    formel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    schluss_->setObjectName(QStringLiteral("schluss"));
    schluss_->setAlignment(Qt::AlignCenter);
    schluss_->setWordWrap(true);
    schluss_->setText(QStringLiteral("Ab %1 Würfen ist mindestens eine Doppelsechs wahrscheinlicher als keine.\n"
                                     "%2 · %3")
                          .arg(guenstig)
                          .arg(wuerfeMitChance(guenstig - 1), wuerfeMitChance(guenstig)));

    diagramm_->setAccessibleName(QStringLiteral("Diagramm: Wahrscheinlichkeit eines Treffers nach der Zahl der Würfe"));
    diagramm_->setRenderHint(QPainter::Antialiasing);
    diagramm_->setFocusPolicy(Qt::NoFocus);
    diagramm_->viewport()->setFocusPolicy(Qt::NoFocus);
    QChart* diagramm = diagramm_->chart();
    diagramm->setBackgroundRoundness(0);
    diagramm->legend()->setAlignment(Qt::AlignRight);
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    // Without a title: the formula above says what it shows.
    setzeAchse(yAchse_, wuerfel::Teilung({}, 0, 100, " %"));

    schnitt_->upperSeries()->setParent(schnitt_);
    schnitt_->lowerSeries()->setParent(schnitt_);
    schnitt_->upperSeries()->replace({{guenstig - 1.0, 100}, {static_cast<double>(guenstig), 100}});
    schnitt_->lowerSeries()->replace({{guenstig - 1.0, 0}, {static_cast<double>(guenstig), 0}});
    schnitt_->setName(QStringLiteral("Schnitt mit 50 %"));
    kurve_->setName(QStringLiteral("Theorie"));
    kurve_->setPointsVisible(true);
    fuenfzig_->setName(QStringLiteral("50 %"));
    for (const int wuerfe : {guenstig - 1, guenstig}) {
        nachbarn_->append(wuerfe, 100 * wuerfel::Trefferwahrscheinlichkeit(wuerfe));
    }
    nachbarn_->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    nachbarn_->setName(QStringLiteral("%1 und %2 Würfe").arg(guenstig - 1).arg(guenstig));
    // The crossing beneath, the curve over it, the two throws around it on top.
    for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{schnitt_, fuenfzig_, kurve_, nachbarn_}) {
        diagramm->addSeries(linie);
        linie->attachAxis(xAchse_);
        linie->attachAxis(yAchse_);
    }
    // The line below the chart names the crossing and its two throws.
    for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{fuenfzig_, schnitt_, nachbarn_}) {
        ohneLegende(diagramm, linie);
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(formel_);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(schluss_);
    zeichneKurve(wenigstensBisWuerfe);
    gestalte();
}

void Theorieansicht::zeichneKurve(int bisWuerfe)
{
    bisWuerfe_ = bisWuerfe;
    QList<QPointF> punkte;
    for (int wuerfe = 1; wuerfe <= bisWuerfe; ++wuerfe) {
        punkte.append({static_cast<double>(wuerfe), 100 * wuerfel::Trefferwahrscheinlichkeit(wuerfe)});
    }
    kurve_->replace(punkte);
    fuenfzig_->replace({{0, 50}, {static_cast<double>(bisWuerfe), 50}});
    setzeAchse(xAchse_, wuerfel::Teilung(xTitel, 0, bisWuerfe, {}, 1, gross_ ? 5 : 10));
}

void Theorieansicht::zeige(const Laborbild& bild)
{
    int bis = wenigstensBisWuerfe;
    for (const wuerfel::Anteilsverlauf& reihe : bild.reihen) bis = std::max(bis, reihe.wuerfe());
    // A series beyond 50 throws widens the axis to the next ten.
    bis = (bis + 9) / 10 * 10;
    if (bis != bisWuerfe_) zeichneKurve(bis);

    QChart* diagramm = diagramm_->chart();
    if (reihen_.size() != bild.reihen.size()) {
        for (const Reihenlinien& alt : reihen_) {
            for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{alt.punkt, alt.balken}) {
                diagramm->removeSeries(linie);
                delete linie;
            }
        }
        reihen_.clear();
        for (std::size_t i = 0; i < bild.reihen.size(); ++i) {
            Reihenlinien linien{new QScatterSeries, new QLineSeries};
            for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{linien.balken, linien.punkt}) {
                diagramm->addSeries(linie);
                linie->attachAxis(xAchse_);
                linie->attachAxis(yAchse_);
            }
            ohneLegende(diagramm, linien.balken);
            reihen_.push_back(linien);
        }
        // The two throws around 50 % stay in sight over the series' points.
        diagramm->removeSeries(nachbarn_);
        diagramm->addSeries(nachbarn_);
        nachbarn_->attachAxis(xAchse_);
        nachbarn_->attachAxis(yAchse_);
        ohneLegende(diagramm, nachbarn_);
        gestalte();
    }

    QStringList beschreibung;
    for (std::size_t i = 0; i < bild.reihen.size(); ++i) {
        const wuerfel::Anteilsverlauf& reihe = bild.reihen[i];
        const int nummer = i < bild.nummern.size() ? bild.nummern[i] : static_cast<int>(i);
        const auto beobachtung = wuerfel::BeobachtungAus(reihe);
        QString name = QStringLiteral("Reihe %1: ").arg(nummer + 1);
        if (beobachtung) {
            const double k = beobachtung->wuerfe;
            const double unten = 100 * beobachtung->balken.unten;
            const double oben = 100 * beobachtung->balken.oben;
            // The bar with a short cap at either end.
            reihen_[i].balken->replace(
                {{k - 0.4, unten}, {k + 0.4, unten}, {k, unten}, {k, oben}, {k - 0.4, oben}, {k + 0.4, oben}});
            reihen_[i].punkt->replace({{k, 100 * beobachtung->anteil}});
            name += Prozent(beobachtung->anteil);
            beschreibung << QStringLiteral("Reihe %1, %2 Würfe: %3 in %4 Versuchen, 2σ-Balken %5 bis %6")
                                .arg(nummer + 1)
                                .arg(reihe.wuerfe())
                                .arg(Prozent(beobachtung->anteil), Ganzzahl(reihe.stand().versuche),
                                     Prozent(beobachtung->balken.unten), Prozent(beobachtung->balken.oben));
        } else {
            reihen_[i].balken->clear();
            reihen_[i].punkt->clear();
            name += QStringLiteral("noch kein Versuch");
        }
        reihen_[i].punkt->setName(name);
        const QColor farbe = Reihenfarbe(static_cast<std::size_t>(nummer));
        reihen_[i].punkt->setColor(farbe);
        reihen_[i].punkt->setBorderColor(farbe);
        reihen_[i].balken->setColor(farbe);
    }
    beschreibung.prepend(schluss_->text());
    diagramm_->setAccessibleDescription(beschreibung.join(QStringLiteral("; ")));
}

void Theorieansicht::setzeGross(bool gross)
{
    gross_ = gross;
    gestalte();
}

void Theorieansicht::gestalte()
{
    // Larger than the lab's other charts: this view is read from the back of the room.
    QFont schrift = font();
    schrift.setPointSizeF(gross_ ? 20 : 15);
    formel_->setFont(schrift);
    schrift.setPointSizeF(gross_ ? 16 : 13);
    schluss_->setFont(schrift);
    gestalteDiagramm(diagramm_->chart(), gross_ ? 15 : 12, gross_);
    setzeAchse(xAchse_, wuerfel::Teilung(xTitel, 0, bisWuerfe_, {}, 1, gross_ ? 5 : 10));
    const qreal breite = gross_ ? 4 : 3;
    kurve_->setPen(QPen(Farbe(wuerfel::theoriekurvenfarbe), breite));
    kurve_->setMarkerSize(5);
    fuenfzig_->setPen(QPen(Qt::black, breite, Qt::DashLine, Qt::FlatCap));
    schnitt_->setBrush(Farbe(wuerfel::schnittfarbe, wuerfel::schnittdeckkraft));
    schnitt_->setPen(Qt::NoPen);
    // An outline only, around the curve's point and a series' point that lies on it.
    nachbarn_->setBrush(Qt::NoBrush);
    nachbarn_->setPen(QPen(Farbe(wuerfel::schnittfarbe), breite));
    nachbarn_->setMarkerSize(gross_ ? 30 : 22);
    for (const Reihenlinien& linien : reihen_) {
        linien.punkt->setMarkerSize(gross_ ? 16 : 11);
        QPen stift = linien.balken->pen();
        stift.setWidthF(breite);
        linien.balken->setPen(stift);
    }
}
