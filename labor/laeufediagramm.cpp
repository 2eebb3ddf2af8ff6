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
      balken_(new QAreaSeries(new QLineSeries, new QLineSeries)),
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
    balken_->lowerSeries()->setParent(balken_);
    bereich_->upperSeries()->setParent(bereich_);
    bereich_->lowerSeries()->setParent(bereich_);
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    // The range beneath, the bars on it, the theory and the expectation on top.
    for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{bereich_, balken_, theorie_, binomial_}) {
        diagramm->addSeries(linie);
        linie->attachAxis(xAchse_);
        linie->attachAxis(yAchse_);
    }
    setzeGross(false);
    zeige({});
}

QLineSeries* Laeufediagramm::balken() const
{
    return balken_->upperSeries();
}

void Laeufediagramm::zeige(const Laeufebild& bild)
{
    const wuerfel::Laeufezeichnung zeichnung = wuerfel::LaeufezeichnungAus(bild, gross_);
    QChart* diagramm = chart();
    setzeAchse(xAchse_, zeichnung.x);
    setzeAchse(yAchse_, zeichnung.y);
    setzeFlaeche(diagramm, bereich_, zeichnung.bereich);
    setzeFlaeche(diagramm, balken_, zeichnung.balken);
    setzeLinie(diagramm, theorie_, zeichnung.theorie);
    setzeLinie(diagramm, binomial_, zeichnung.binomial);
    if (bild.klassen.empty()) {
        diagramm->setTitle(QStringLiteral("<b>Viele Läufe</b><br>Noch keine Läufe: „Würfeln“ beginnt sie."));
        return;
    }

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
    gestalteDiagramm(chart(), gross_ ? 16 : 10, gross_);
    QFont titelschrift = chart()->titleFont();
    titelschrift.setPointSizeF(gross_ ? 13 : 10);
    chart()->setTitleFont(titelschrift);
}
