// SPDX-License-Identifier: MIT

#include "laeufediagramm.h"

#include "deutsch.h"
#include "diagrammachsen.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

using wuerfel::Laeufebild;
using wuerfel::Laeufeklasse;

namespace {

const std::string xTitel = "Anteil der Treffer im Lauf";
const std::string yTitel = "Läufe";

// Decimals for the shares of runs of this spread: three significant digits
// of σ, two decimals at least.
int Stellen(const Laeufebild& bild)
{
    const double sigma = 100 * wuerfel::Standardfehler(bild.theorie, bild.versucheJeLauf);
    return std::clamp(2 - static_cast<int>(std::floor(std::log10(sigma))), 2, 4);
}

QString laeufeImBereich(const Laeufebild& bild)
{
    if (bild.laeufe == 0) return QStringLiteral("Noch kein Lauf ist fertig.");
    const QString bereich =
        QStringLiteral(" (%1 bis %2)")
            .arg(Prozent(bild.bereich.unten, Stellen(bild)), Prozent(bild.bereich.oben, Stellen(bild)));
    QString text =
        QStringLiteral("%1 von %2 %3 im 2σ-Bereich")
            .arg(Ganzzahl(bild.imBereich),
                 bild.laeufe == 1 ? QStringLiteral("1 Lauf") : Ganzzahl(bild.laeufe) + QStringLiteral(" Läufen"),
                 bild.imBereich == 1 ? QStringLiteral("liegt") : QStringLiteral("liegen")) +
        bereich;
    if (bild.laeufe < bild.geplant) text += QStringLiteral(", noch ") + Ganzzahl(bild.geplant - bild.laeufe);
    return text + u'.';
}

}  // namespace

QString Laeufetext(std::int64_t laeufe, std::int64_t versucheJeLauf)
{
    return (laeufe == 1 ? QStringLiteral("1 Lauf") : Ganzzahl(laeufe) + QStringLiteral(" Läufe")) +
           QStringLiteral(" zu je ") +
           (versucheJeLauf == 1 ? QStringLiteral("1 Versuch")
                                : Ganzzahl(versucheJeLauf) + QStringLiteral(" Versuchen"));
}

Laeufediagramm::Laeufediagramm(QWidget* parent)
    : QChartView(parent),
      balken_(new QAreaSeries(new QLineSeries)),
      binomial_(new QLineSeries),
      bereich_(new QAreaSeries(new QLineSeries, new QLineSeries)),
      theorie_(new QLineSeries),
      xAchse_(NeueAchse()),
      yAchse_(NeueAchse())
{
    setAccessibleName(QStringLiteral("Diagramm: Anteil der Treffer in vielen Läufen"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    QChart* diagramm = chart();
    diagramm->setBackgroundRoundness(0);
    diagramm->legend()->setAlignment(Qt::AlignBottom);
    // The area series does not own its edges: they are its children, to go with it.
    balken_->upperSeries()->setParent(balken_);
    bereich_->upperSeries()->setParent(bereich_);
    bereich_->lowerSeries()->setParent(bereich_);
    bereich_->setName(QStringLiteral("2σ-Bereich"));
    balken_->setName(QStringLiteral("Läufe"));
    binomial_->setName(QStringLiteral("Binomialverteilung"));
    binomial_->setPointsVisible(true);
    theorie_->setName(QStringLiteral("Theorie"));
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    // The range beneath, the bars on it, the theory and the expectation on top.
    for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{bereich_, balken_, theorie_, binomial_}) {
        diagramm->addSeries(linie);
        linie->attachAxis(xAchse_);
        linie->attachAxis(yAchse_);
    }
    gestalte();
    zeige({});
}

QLineSeries* Laeufediagramm::balken() const
{
    return balken_->upperSeries();
}

void Laeufediagramm::zeige(const Laeufebild& bild)
{
    if (bild.klassen.empty()) {
        chart()->setTitle(QStringLiteral("<b>Viele Läufe</b><br>Noch keine Läufe: „Würfeln“ beginnt sie."));
        for (QLineSeries* linie : {balken(), binomial_, theorie_, bereich_->upperSeries(), bereich_->lowerSeries()}) {
            linie->clear();
        }
        setzeAchse(xAchse_, wuerfel::Teilung(xTitel, 0, 100, " %"));
        setzeAchse(yAchse_, wuerfel::Teilung(yTitel, 0, 10, {}, 1));
        return;
    }
    const auto n = static_cast<double>(bild.versucheJeLauf);
    const auto prozent = [n](double treffer) { return std::clamp(100.0 * treffer / n, 0.0, 100.0); };
    QList<QPointF> balken;
    QList<QPointF> erwartet;
    double hoechste = 1;
    for (const Laeufeklasse& klasse : bild.klassen) {
        const double links = prozent(static_cast<double>(klasse.von) - 0.5);
        const double rechts = prozent(static_cast<double>(klasse.bis) + 0.5);
        const auto laeufe = static_cast<double>(klasse.laeufe);
        balken << QPointF(links, 0) << QPointF(links, laeufe) << QPointF(rechts, laeufe) << QPointF(rechts, 0);
        erwartet << QPointF((links + rechts) / 2, klasse.erwartet);
        hoechste = std::max({hoechste, laeufe, klasse.erwartet});
    }
    balken_->upperSeries()->replace(balken);
    binomial_->replace(erwartet);

    // The y-axis counts whole runs and ends at a label, a little above the highest bar or point.
    const double schritt = wuerfel::Teilungsschritt(1.08 * hoechste, 1);
    const double oben = std::ceil(1.08 * hoechste / schritt) * schritt;
    setzeAchse(yAchse_, wuerfel::Teilung(yTitel, 0, oben, {}, 1));
    setzeAchse(xAchse_, wuerfel::Teilung(xTitel, balken.first().x(), balken.last().x(), " %", 0, gross_ ? 5 : 10));
    const double unten = 100 * bild.bereich.unten;
    const double ende = 100 * bild.bereich.oben;
    bereich_->upperSeries()->replace({{unten, oben}, {ende, oben}});
    bereich_->lowerSeries()->replace({{unten, 0}, {ende, 0}});
    theorie_->replace({{100 * bild.theorie, 0}, {100 * bild.theorie, oben}});

    const QString plan = Laeufetext(bild.geplant, bild.versucheJeLauf);
    const QString titel =
        (bild.geplant == 30 && bild.versucheJeLauf == 100 ? QStringLiteral("Eine Klasse: ") + plan : plan) +
        QStringLiteral(" (%1 Würfe)").arg(bild.wuerfe);
    QString mittel;
    if (bild.laeufe > 0) {
        // Short lines: a title line too wide for the chart cuts the whole title to one.
        mittel = QStringLiteral("<br>Mittelwert der Anteile %1 (Theorie %2)<br>Streuung %3 (Theorie σ = %4)")
                     .arg(Prozent(bild.mittelwert, Stellen(bild)), Prozent(bild.theorie, Stellen(bild)),
                          Prozent(bild.streuung, Stellen(bild)),
                          Prozent(wuerfel::Standardfehler(bild.theorie, bild.versucheJeLauf), Stellen(bild)));
    }
    chart()->setTitle(QStringLiteral("<b>") + titel + QStringLiteral("</b><br>") + laeufeImBereich(bild) + mittel);
    setAccessibleDescription(chart()
                                 ->title()
                                 .remove(QStringLiteral("<b>"))
                                 .remove(QStringLiteral("</b>"))
                                 .replace(QStringLiteral("<br>"), QStringLiteral("; ")));
}

void Laeufediagramm::setzeGross(bool gross)
{
    gross_ = gross;
    gestalte();
}

void Laeufediagramm::gestalte()
{
    gestalteDiagramm(chart(), gross_ ? 16 : 10, gross_);
    QFont titelschrift = chart()->titleFont();
    titelschrift.setPointSizeF(gross_ ? 13 : 10);
    chart()->setTitleFont(titelschrift);
    const qreal breite = gross_ ? 4 : 2;
    balken_->setBrush(Farbe(wuerfel::balkenfarbe));
    balken_->setPen(QPen(Farbe(wuerfel::balkenrand), gross_ ? 2 : 1));
    binomial_->setPen(QPen(Farbe(wuerfel::binomialfarbe), breite));
    binomial_->setMarkerSize(5);
    bereich_->setBrush(Farbe(wuerfel::bereichsfarbe, wuerfel::bereichsdeckkraft));
    bereich_->setPen(Qt::NoPen);
    theorie_->setPen(QPen(Qt::black, breite, Qt::DashLine, Qt::FlatCap));
}
