// SPDX-License-Identifier: MIT

#include "anteilsdiagramm.h"

#include "deutsch.h"
#include "diagrammachsen.h"
#include "legende.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

using wuerfel::Anteilsverlauf;

namespace {

// The room Qt leaves around the chart's parts, the same on every side.
qreal aussenrandVon(QChart* diagramm)
{
    qreal links = 0, oben = 0, rechts = 0, unten = 0;
    diagramm->layout()->getContentsMargins(&links, &oben, &rechts, &unten);
    return oben;
}

}  // namespace

QColor Reihenfarbe(std::size_t reihe)
{
    return Farbe(wuerfel::Reihenfarbe(static_cast<int>(reihe)));
}

Anteilsdiagramm::Anteilsdiagramm(QWidget* parent)
    : QChartView(parent),
      fuenfzig_(new QLineSeries),
      xAchse_(NeueAchse()),
      yAchse_(NeueAchse()),
      mass_(Fenstermass(font())),
      standardrand_(chart()->margins()),
      standardaussenrand_(aussenrandVon(chart()))
{
    setAccessibleName(tr("Diagramm: Anteil der Treffer"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);  // nothing in it to operate: its figures stand beside it as text
    viewport()->setFocusPolicy(Qt::NoFocus);
    QChart* diagramm = chart();
    diagramm->legend()->setAlignment(Qt::AlignRight);
    diagramm->setBackgroundRoundness(0);
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    fuenfzig_->setName(tr("50 %"));
    diagramm->addSeries(fuenfzig_);
    fuenfzig_->attachAxis(xAchse_);
    fuenfzig_->attachAxis(yAchse_);
    // The x-axis labels as many ticks as its width has room for.
    connect(diagramm, &QChart::plotAreaChanged, this, &Anteilsdiagramm::zeichne);
    gestalte();
    zeige({}, {});
}

void Anteilsdiagramm::zeige(const std::vector<Anteilsverlauf>& reihen, const std::vector<int>& nummern,
                            const wuerfel::Klassenbogen* klasse)
{
    std::vector<Gezeigt> neu;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        neu.push_back({wuerfel::Reihenplatz(nummern, i), reihen[i].wuerfe(), reihen[i].start(), reihen[i].punkte(),
                       reihen[i].art(), false});
    }
    int klassenreihe = 0;
    for (const auto& [art, wuerfe] : klasse ? klasse->arten() : std::vector<std::pair<wuerfel::Versuchsart, int>>{}) {
        if (auto punkte = klasse->verlauf(art, wuerfe); !punkte.empty()) {
            neu.push_back({klassenreihe++, wuerfe, 0, std::move(punkte), art, true});
        }
    }
    const bool andere =
        !std::equal(neu.begin(), neu.end(), gezeigt_.begin(), gezeigt_.end(), [](const Gezeigt& a, const Gezeigt& b) {
            return a.nummer == b.nummer && a.wuerfe == b.wuerfe && a.start == b.start && a.art == b.art &&
                   a.klasse == b.klasse;
        });
    gezeigt_ = std::move(neu);
    if (andere) baueLinien();
    zeichne();
}

std::vector<wuerfel::Verlaufsreihe> Anteilsdiagramm::reihen() const
{
    std::vector<wuerfel::Verlaufsreihe> reihen;
    for (const Gezeigt& reihe : gezeigt_) {
        reihen.push_back({reihe.nummer, reihe.wuerfe, reihe.start, reihe.punkte, reihe.art, reihe.klasse});
    }
    return reihen;
}

void Anteilsdiagramm::baueLinien()
{
    QChart* diagramm = chart();
    for (const Linien& alt : linien_) {
        for (QAbstractSeries* linie :
             std::initializer_list<QAbstractSeries*>{alt.kurve, alt.theorie, alt.band, alt.periodenende}) {
            diagramm->removeSeries(linie);
            delete linie;
        }
    }
    linien_.clear();
    for (std::size_t i = 0; i < gezeigt_.size(); ++i) {
        Linien linien{new QLineSeries, new QLineSeries, new QAreaSeries, new QLineSeries};
        // The area does not own its edges: they are its children, to go with it.
        linien.band->setUpperSeries(new QLineSeries(linien.band));
        linien.band->setLowerSeries(new QLineSeries(linien.band));
        // The band beneath, the theory above it, the run on top.
        for (QAbstractSeries* linie :
             std::initializer_list<QAbstractSeries*>{linien.band, linien.theorie, linien.kurve, linien.periodenende}) {
            diagramm->addSeries(linie);
            linie->attachAxis(xAchse_);
            linie->attachAxis(yAchse_);
        }
        // One entry each in a presentation's legend: the series' readouts draw their lines
        // and say whose colour is whose.
        SetzeKurzname(linien.theorie, tr("Theorie"));
        SetzeKurzname(linien.band, tr("2σ-Bereich"));
        OhneKompaktenEintrag(linien.kurve);
        linien_.push_back(linien);
    }
}

void Anteilsdiagramm::zeichne()
{
    wahl_.markenplatz = markenplatz();
    // Qt cuts a label short that stands less than a line and a half from the next.
    wahl_.anteilsplatz = Markenplatz(chart()->plotArea().height() / 1.2, yAchse_->labelsFont(), 20);
    wuerfel::Verlaufsbild bild = wuerfel::VerlaufsbildAus(reihen(), wahl_);
    // On a projector the title runs up the y-axis: the line it would take above
    // the plot is the plot's, which the readouts and legend beneath leave short.
    if (mass_.vortrag) bild.y.titel = std::exchange(bild.titel, {});
    // Relabelling an axis makes the chart lay itself out anew: only when its ticks change.
    if (bild.x != bild_.x) {
        bild_.x = bild.x;
        setzeAchse(xAchse_, bild.x);
    }
    if (bild.y != bild_.y) {
        bild_.y = bild.y;
        setzeAchse(yAchse_, bild.y);
    }
    QChart* diagramm = chart();
    if (const QString titel = QString::fromStdString(bild.titel); diagramm->title() != titel) diagramm->setTitle(titel);
    setzeLinie(diagramm, fuenfzig_, bild.fuenfzig);
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        const wuerfel::Verlaufsbild::Reihe& reihe = bild.reihen[i];
        setzeFlaeche(diagramm, linien_[i].band, reihe.band);
        setzeLinie(diagramm, linien_[i].theorie, reihe.theorie);
        setzeLinie(diagramm, linien_[i].kurve, reihe.kurve);
        setzeLinie(diagramm, linien_[i].periodenende, reihe.periodenende);
    }
    bild_ = std::move(bild);
}

void Anteilsdiagramm::setzeEng(bool eng)
{
    if (eng == wahl_.eng) return;
    wahl_.eng = eng;
    zeichne();
}

void Anteilsdiagramm::setzeZiel(std::int64_t ziel)
{
    if (ziel == wahl_.ziel) return;
    wahl_.ziel = ziel;
    zeichne();
}

void Anteilsdiagramm::setzeLinear(bool linear)
{
    wahl_.linear = linear;
    zeichne();
}

void Anteilsdiagramm::zeigeTheorie(bool theorie)
{
    if (theorie == wahl_.theorie) return;
    wahl_.theorie = theorie;
    zeichne();
}

void Anteilsdiagramm::setzeZeichenmass(const Zeichenmass& mass)
{
    mass_ = mass;
    wahl_.linie = mass.linie;
    wahl_.vortrag = mass.vortrag;
    gestalte();
    zeichne();
}

double Anteilsdiagramm::markenplatz() const
{
    // Qt gives each label of a category axis an equal share of the axis'
    // width, and cuts what does not fit; so every label must fit its share.
    const int marke = QFontMetrics(xAchse_->labelsFont()).horizontalAdvance(Zehnerpotenz(8)) + 16;
    return chart()->plotArea().width() / marke;
}

void Anteilsdiagramm::gestalte()
{
    QChart* diagramm = chart();
    gestalteDiagramm(diagramm, mass_.schrift, mass_.vortrag);
    QFont titelschrift = mass_.schrift;
    titelschrift.setBold(true);
    diagramm->setTitleFont(titelschrift);
    // Without the legend beside it (it stands beneath the chart), the last label
    // of the trials axis, centred on the plot's right edge, needs half its width beyond it.
    QMargins rand = standardrand_;
    rand.setRight(std::max(rand.right(), QFontMetrics(mass_.schrift).horizontalAdvance(Zehnerpotenz(11)) / 2 + 4));
    // On a projector's screen the legend and the readouts beneath the chart
    // need its height: below it no more room than a hair.
    // Without a title above it, the top label of the y-axis, centred on the plot's edge, needs half its height.
    if (mass_.vortrag) {
        rand.setBottom(std::min(rand.bottom(), 4));
        rand.setTop(std::max(rand.top(), QFontMetrics(mass_.schrift).height() / 2 + 2));
    }
    const qreal aussen = mass_.vortrag ? 0 : standardaussenrand_;
    diagramm->layout()->setContentsMargins(standardaussenrand_, aussen, standardaussenrand_, aussen);
    diagramm->setMargins(rand);
}

void Anteilsdiagramm::ohneUeberstand(const std::function<void()>& zeichnen)
{
    std::vector<QLineSeries*> linien;
    for (const Linien& reihe : linien_) {
        linien.insert(linien.end(), {reihe.kurve, reihe.band->upperSeries(), reihe.band->lowerSeries()});
    }
    std::vector<QList<QPointF>> vorher;
    for (QLineSeries* linie : linien) {
        vorher.push_back(linie->points());
        QList<QPointF> innen = vorher.back();
        for (QPointF& punkt : innen) punkt.setY(std::clamp(punkt.y(), yAchse_->min(), yAchse_->max()));
        linie->replace(innen);
    }
    zeichnen();
    for (std::size_t i = 0; i < linien.size(); ++i) linien[i]->replace(vorher[i]);
}

QLineSeries* Anteilsdiagramm::kurve(std::size_t reihe) const
{
    return linien_.at(reihe).kurve;
}

QLineSeries* Anteilsdiagramm::theorie(std::size_t reihe) const
{
    return linien_.at(reihe).theorie;
}

QAreaSeries* Anteilsdiagramm::band(std::size_t reihe) const
{
    return linien_.at(reihe).band;
}

QLineSeries* Anteilsdiagramm::periodenende(std::size_t reihe) const
{
    return linien_.at(reihe).periodenende;
}
