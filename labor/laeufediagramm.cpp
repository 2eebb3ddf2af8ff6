// SPDX-License-Identifier: MIT

#include "laeufediagramm.h"

#include "deutsch.h"
#include "diagrammachsen.h"
#include "laborworte.h"
#include "laborzugang.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

using wuerfel::Laeufebild;
using wuerfel::Laeufeklasse;

namespace {

// Decimals for the shares of runs of this spread: three significant digits
// of σ, two decimals at least.
int Stellen(const Laeufebild& bild)
{
    // The logarithm needs a σ above zero. In percent, a σ of 5 gives 2 decimals, 0.5 gives 3 and
    // 0.05 gives 4; 50 would give 1 and is raised to 2, 0.005 would give 5 and is cut to 4.
    const double sigma = 100 * wuerfel::Standardfehler(bild.theorie, bild.versucheJeLauf);
    return std::clamp(2 - static_cast<int>(std::floor(std::log10(sigma))), 2, 4);
}

QString laeufeImBereich(const Laeufebild& bild, bool theorie)
{
    if (bild.laeufe == 0) return Laeufediagramm::tr("Noch kein Lauf ist fertig.");
    const QString noch = bild.laeufe < bild.geplant
                             ? Laeufediagramm::tr(", noch %1").arg(Ganzzahl(bild.geplant - bild.laeufe))
                             : QString();
    // The range is the theory's: hidden with it.
    if (!theorie) return Laeufediagramm::tr("%1 fertig").arg(Laeufe(bild.laeufe)) + noch + u'.';
    const QString bereich =
        Laeufediagramm::tr(" (%1 bis %2)")
            .arg(Prozent(bild.bereich.unten, Stellen(bild)), Prozent(bild.bereich.oben, Stellen(bild)));
    QString text = Gezaehlt(bild.imBereich, "Laeufediagramm", "%1 von %2 liegt im 2σ-Bereich",
                            QT_TRANSLATE_N_NOOP("Laeufediagramm", "%1 von %2 liegen im 2σ-Bereich"))
                       .arg(Gezaehlt(bild.laeufe, "Laeufediagramm", "%1 Lauf",
                                     QT_TRANSLATE_N_NOOP("Laeufediagramm", "%1 Läufen"))) +
                   bereich;
    return text + noch + u'.';
}

}  // namespace

QString Laeufetext(std::int64_t laeufe, std::int64_t versucheJeLauf)
{
    return Laeufediagramm::tr("%1 zu je %2").arg(Laeufe(laeufe), VersuchenDativ(versucheJeLauf));
}

Laeufediagramm::Laeufediagramm(QWidget* parent)
    : QChartView(parent),
      balken_(new QAreaSeries(new QLineSeries, new QLineSeries)),
      binomial_(new QLineSeries),
      bereich_(new QAreaSeries(new QLineSeries, new QLineSeries)),
      theorielinie_(new QLineSeries),
      gruppen_(new QScatterSeries),
      xAchse_(NeueAchse()),
      yAchse_(NeueAchse()),
      mass_(Fenstermass(font())),
      standardrand_(chart()->margins())
{
    setAccessibleName(tr("Diagramm: Anteil der Treffer in vielen Läufen"));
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
    for (QAbstractSeries* linie :
         std::initializer_list<QAbstractSeries*>{bereich_, balken_, theorielinie_, binomial_, gruppen_}) {
        diagramm->addSeries(linie);
        linie->attachAxis(xAchse_);
        linie->attachAxis(yAchse_);
    }
    setzeZeichenmass(mass_);
    zeige(bild_);  // the empty chart, its title and description before any run
    // Labels a line apart at least, however low the plot, and side by side
    // however narrow: a label with too little room is cut.
    connect(diagramm, &QChart::plotAreaChanged, this, [this] {
        if (raum().xTeile != raum_.xTeile || raum().yTeile != raum_.yTeile) zeige(bild_, gruppentreffer_);
    });
}

QLineSeries* Laeufediagramm::balken() const
{
    return balken_->upperSeries();
}

void Laeufediagramm::zeige(const Laeufebild& bild, const std::vector<std::int64_t>& gruppentreffer)
{
    if (&bild != &bild_) bild_ = bild;
    if (&gruppentreffer != &gruppentreffer_) gruppentreffer_ = gruppentreffer;
    raum_ = raum();
    const wuerfel::Laeufezeichnung zeichnung = wuerfel::LaeufezeichnungAus(bild, raum_, gruppentreffer_, theorie_);
    QChart* diagramm = chart();
    // Relabelling an axis makes the chart lay itself out anew: only when its ticks change.
    if (zeichnung.x != x_) {
        x_ = zeichnung.x;
        setzeAchse(xAchse_, *x_);
    }
    if (zeichnung.y != y_) {
        y_ = zeichnung.y;
        setzeAchse(yAchse_, *y_);
    }
    setzeFlaeche(diagramm, bereich_, zeichnung.bereich);
    setzeFlaeche(diagramm, balken_, zeichnung.balken);
    setzeLinie(diagramm, theorielinie_, zeichnung.theorie);
    setzeLinie(diagramm, binomial_, zeichnung.binomial);
    setzeMarken(diagramm, gruppen_, zeichnung.gruppen, true);
    if (bild.klassen.empty()) {
        diagramm->setTitle(tr("<b>Viele Läufe</b><br>Noch keine Läufe: „Würfeln“ beginnt sie."));
        beschreibeTitel();
        return;
    }

    const QString plan = Laeufetext(bild.geplant, bild.versucheJeLauf);
    const QString titel =
        tr("%1 mit %2")
            .arg(bild.geplant == 30 && bild.versucheJeLauf == 100 ? tr("Eine Klasse: %1").arg(plan) : plan,
                 bild.art == wuerfel::Versuchsart::EinWuerfel ? tr("%1 eines Würfels").arg(WuerfenDativ(bild.wuerfe))
                                                              : WuerfenDativ(bild.wuerfe));
    QString mittel;
    if (bild.laeufe > 0 && !theorie_) {
        mittel = tr("<br>Mittelwert der Anteile %1<br>Streuung %2")
                     .arg(Prozent(bild.mittelwert, Stellen(bild)), Prozent(bild.streuung, Stellen(bild)));
    } else if (bild.laeufe > 0) {
        // Short lines: a title line too wide for the chart cuts the whole title to one.
        mittel = tr("<br>Mittelwert der Anteile %1 (Theorie %2)<br>Streuung %3 (Theorie σ = %4)")
                     .arg(Prozent(bild.mittelwert, Stellen(bild)), Prozent(bild.theorie, Stellen(bild)),
                          Prozent(bild.streuung, Stellen(bild)),
                          Prozent(wuerfel::Standardfehler(bild.theorie, bild.versucheJeLauf), Stellen(bild)));
    }
    chart()->setTitle(umbrochen(QStringLiteral("<b>") + titel + QStringLiteral("</b><br>") +
                                laeufeImBereich(bild, theorie_) + mittel));
    beschreibeTitel();
}

QString Laeufediagramm::umbrochen(const QString& titel) const
{
    // Qt elides a title line wider than the chart, and the title with it.
    qreal links = 0, oben = 0, rechts = 0, unten = 0;
    chart()->layout()->getContentsMargins(&links, &oben, &rechts, &unten);
    const double breite = width() - chart()->margins().left() - chart()->margins().right() - links - rechts -
                          2 * QFontMetricsF(chart()->titleFont()).averageCharWidth();
    QFont fett = chart()->titleFont();
    fett.setBold(true);
    QStringList zeilen;
    for (const QString& zeile : titel.split(QStringLiteral("<br>"))) {
        const bool istFett = zeile.startsWith(QStringLiteral("<b>"));
        QString rest = QString(zeile).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        const QFontMetricsF mass(istFett ? fett : chart()->titleFont());
        const auto nimm = [&](const QString& teil) {
            zeilen << (istFett ? QStringLiteral("<b>") + teil + QStringLiteral("</b>") : teil);
        };
        while (mass.horizontalAdvance(rest) > breite) {
            qsizetype bruch = rest.lastIndexOf(u' ');
            while (bruch > 0 && mass.horizontalAdvance(rest.left(bruch)) > breite) {
                bruch = rest.lastIndexOf(u' ', bruch - 1);
            }
            if (bruch <= 0) break;
            nimm(rest.left(bruch));
            rest = rest.mid(bruch + 1);
        }
        nimm(rest);
    }
    return zeilen.join(QStringLiteral("<br>"));
}

void Laeufediagramm::resizeEvent(QResizeEvent* ereignis)
{
    QChartView::resizeEvent(ereignis);
    zeige(bild_, gruppentreffer_);
}

void Laeufediagramm::mitZeile(const QString& zeile, const std::function<void()>& zeichnen)
{
    const QString titel = chart()->title();
    if (!zeile.isEmpty()) chart()->setTitle(titel + QStringLiteral("<br>") + zeile.toHtmlEscaped());
    // Laid out at once, so that the picture taken next shows the line.
    chart()->layout()->activate();
    zeichnen();
    chart()->setTitle(titel);
    chart()->layout()->activate();
}

void Laeufediagramm::beschreibeTitel()
{
    beschreibe(this, chart()
                         ->title()
                         .remove(QStringLiteral("<b>"))
                         .remove(QStringLiteral("</b>"))
                         .replace(QStringLiteral("<br>"), QStringLiteral("; ")));
}

wuerfel::Zeichenraum Laeufediagramm::raum() const
{
    // Qt gives each label of a category axis an equal share of the axis'
    // width and cuts what does not fit: one more label than parts.
    const double breite = chart()->plotArea().width();
    const int marke = QFontMetrics(xAchse_->labelsFont()).horizontalAdvance(QStringLiteral("100,0 %")) + 16;
    const int xTeile = breite > 0 ? std::clamp(static_cast<int>(breite / marke) - 1, 2, 10) : 10;
    return {.linie = mass_.linie,
            .xTeile = xTeile,
            .yTeile = Markenplatz(chart()->plotArea().height(), yAchse_->labelsFont())};
}

void Laeufediagramm::setzeZeichenmass(const Zeichenmass& mass)
{
    mass_ = mass;
    gestalteDiagramm(chart(), mass_.schrift, mass_.vortrag);
    // The last label of the shares' axis, centred on the plot's right edge, needs half its width beyond it.
    QMargins rand = standardrand_;
    rand.setRight(std::max(rand.right(), QFontMetrics(mass_.schrift).horizontalAdvance(Prozent(1, 0)) / 2 + 4));
    chart()->setMargins(rand);
}
