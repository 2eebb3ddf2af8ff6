// SPDX-License-Identifier: MIT

#include "praesentation.h"

#include "fliesslayout.h"
#include "laboransicht.h"
#include "reihenanzeige.h"

#include <QFontMetricsF>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Shares of the screen's height, read from the back of a classroom.
constexpr double beschriftungsanteil = 0.03;
constexpr double anzeigeanteil = 0.04;
constexpr double linienanteil = 0.004;

}  // namespace

double Ziffernhoehe(const QFont& schrift)
{
    return QFontMetricsF(schrift).tightBoundingRect(QStringLiteral("0123456789")).height();
}

QFont MitZiffernhoehe(QFont schrift, double hoehe)
{
    schrift.setPixelSize(100);
    int pixel = std::max(1, static_cast<int>(std::ceil(100 * hoehe / Ziffernhoehe(schrift))) - 1);
    // Hinting rounds the digits at each size a little differently: from just below the estimate up.
    schrift.setPixelSize(pixel);
    while (Ziffernhoehe(schrift) < hoehe) schrift.setPixelSize(++pixel);
    return schrift;
}

Zeichenmass Vortragsmass(int hoehe, const QFont& schrift)
{
    return {MitZiffernhoehe(schrift, beschriftungsanteil * hoehe), std::ceil(2 * linienanteil * hoehe) / 2, true};
}

QFont Anzeigeschrift(int hoehe, const QFont& schrift)
{
    return MitZiffernhoehe(schrift, anzeigeanteil * hoehe);
}

Praesentation::Praesentation(QWidget* parent)
    : QWidget(parent), anzeigen_(new QWidget), anzeigenfluss_(new Fliesslayout(anzeigen_))
{
    setObjectName(QStringLiteral("praesentation"));
    anzeigenfluss_->setContentsMargins(0, 0, 0, 0);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(anzeigen_);
}

void Praesentation::setzeHoehe(int hoehe)
{
    if (hoehe == hoehe_) return;
    hoehe_ = hoehe;
    anzeigen_->setFont(Anzeigeschrift(hoehe, font()));
    zahlenschrift_ = Vortragsmass(hoehe, font()).schrift;
    // Room between the readouts of a line as wide as a few of their letters.
    anzeigenfluss_->setzeAbstaende(QFontMetrics(anzeigen_->font()).averageCharWidth() * 2, 0);
}

void Praesentation::zeige(const Laborlage& lage, const Laboransicht& ansicht)
{
    lage_ = lage;
    ansicht_ = &ansicht;
    const std::size_t reihen = ansicht.zeigtReihen() ? lage.nummern.size() : 0;
    // The class's own results after the series, each kind and throws it has.
    std::vector<wuerfel::Klassenergebnis> klasse;
    for (const auto& [art, wuerfe] : reihen > 0 ? lage.klasse->arten() : decltype(lage.klasse->arten()){}) {
        if (const wuerfel::Klassenergebnis ergebnis = lage.klasse->ergebnis(art, wuerfe); ergebnis.versuche > 0) {
            klasse.push_back(ergebnis);
        }
    }
    const std::size_t anzahl = reihen + klasse.size();
    while (static_cast<std::size_t>(anzeigenfluss_->count()) > anzahl) {
        QLayoutItem* teil = anzeigenfluss_->takeAt(anzeigenfluss_->count() - 1);
        delete teil->widget();
        delete teil;
    }
    while (static_cast<std::size_t>(anzeigenfluss_->count()) < anzahl) anzeigenfluss_->addWidget(new Reihenanzeige);
    // Without readouts no room beneath the view, however high they stood before.
    anzeigen_->setVisible(anzahl > 0);
    anzeigen_->updateGeometry();
    const auto anzeige = [this](std::size_t i) {
        return static_cast<Reihenanzeige*>(anzeigenfluss_->itemAt(static_cast<int>(i))->widget());
    };
    // Before it is laid out, the width of the screen it fills. One readout a
    // line, or two a line, each broken where it must: whichever takes fewer
    // lines, which leave the chart the more room.
    const int ganz = testAttribute(Qt::WA_Resized) ? width() : screen()->geometry().width();
    // The lines all readouts take, shown `breite` wide, `jeZeile` to a line.
    const auto zeigeAlle = [&](int breite, std::size_t jeZeile) {
        std::size_t zeilen = 0;
        std::size_t hoechste = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (i < reihen) {
                anzeige(i)->zeige(lage.nummern[i], lage.wahl[i].wuerfe,
                                  i < lage.reihen().size() ? &lage.reihen()[i] : nullptr, lage.wahl[i].art,
                                  zahlenschrift_, breite);
            } else {
                anzeige(i)->zeigeKlasse(static_cast<int>(i - reihen), klasse[i - reihen], zahlenschrift_, breite);
            }
            hoechste =
                std::max(hoechste, static_cast<std::size_t>(anzeige(i)->text().count(QStringLiteral("<br>"))) + 1);
            if (i % jeZeile == jeZeile - 1 || i + 1 == anzahl) {
                zeilen += hoechste;
                hoechste = 0;
            }
        }
        return zeilen;
    };
    const int halb = (ganz - QFontMetrics(anzeigen_->font()).averageCharWidth() * 2) / 2 - 1;
    const std::size_t jeEine = zeigeAlle(ganz, 1);
    if (anzahl < 2 || zeigeAlle(halb, 2) >= jeEine) {
        zeigeAlle(ganz, 1);
        return;
    }
    // Counts too long even for half the width: one readout a line after all.
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (anzeige(i)->sizeHint().width() > halb) {
            zeigeAlle(ganz, 1);
            break;
        }
    }
}

void Praesentation::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    if (lage_ && ansicht_) zeige(*lage_, *ansicht_);
}

std::vector<Reihenanzeige*> Praesentation::anzeigen() const
{
    std::vector<Reihenanzeige*> alle;
    for (int i = 0; i < anzeigenfluss_->count(); ++i) {
        alle.push_back(static_cast<Reihenanzeige*>(anzeigenfluss_->itemAt(i)->widget()));
    }
    return alle;
}
