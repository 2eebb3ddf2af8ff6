// SPDX-License-Identifier: MIT

#include "anteilsdiagramm.h"

#include "deutsch.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

using wuerfel::Anteilsverlauf;

namespace {

// The band is drawn through this many counts across the axis.
constexpr int bandstellen = 80;

double logAchse(std::int64_t versuche)
{
    return std::log10(static_cast<double>(versuche));
}

void ohneLegende(QChart* diagramm, QAbstractSeries* linie)
{
    for (QLegendMarker* marke : diagramm->legend()->markers(linie)) marke->setVisible(false);
}

// A category axis labels the upper ends of its categories; this one starts a
// hair below its first label, so that the axis' lower end is labelled too.
void beschrifte(QCategoryAxis* achse, double von, double bis, double schritt, const auto& text)
{
    for (const QString& alt : achse->categoriesLabels()) achse->remove(alt);
    achse->setStartValue(von - 1e-9);
    for (double wert = von; wert <= bis + 1e-9; wert += schritt) achse->append(text(wert), wert);
    achse->setRange(von, bis);
}

}  // namespace

QColor Reihenfarbe(std::size_t reihe)
{
    static const QColor farben[] = {QColor(0x1f, 0x4e, 0xb4), QColor(0xc8, 0x28, 0x1e), QColor(0x1b, 0x7a, 0x2e),
                                    QColor(0x7b, 0x2c, 0x9e)};
    return farben[reihe % std::size(farben)];
}

Anteilsdiagramm::Anteilsdiagramm(QWidget* parent)
    : QChartView(parent), fuenfzig_(new QLineSeries), xAchse_(new QCategoryAxis), yAchse_(new QCategoryAxis)
{
    setAccessibleName(QStringLiteral("Diagramm: Anteil der Treffer"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);  // nothing in it to operate: its figures stand beside it as text
    viewport()->setFocusPolicy(Qt::NoFocus);
    QChart* diagramm = chart();
    diagramm->setTitle(QStringLiteral("Anteil der Treffer"));
    diagramm->legend()->setAlignment(Qt::AlignRight);
    diagramm->setBackgroundRoundness(0);
    xAchse_->setTitleText(QStringLiteral("Versuche (logarithmisch)"));
    yAchse_->setTitleText(QStringLiteral("Anteil der Treffer"));
    yAchse_->setTitleVisible(false);  // the chart's title says it
    for (QCategoryAxis* achse : {xAchse_, yAchse_}) {
        achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    fuenfzig_->setName(QStringLiteral("50 %"));
    diagramm->addSeries(fuenfzig_);
    fuenfzig_->attachAxis(xAchse_);
    fuenfzig_->attachAxis(yAchse_);
    ohneLegende(diagramm, fuenfzig_);
    connect(diagramm, &QChart::plotAreaChanged, this, [this] {
        if (dekadenJeMarke() != schritt_) passeAchsenAn();
    });
    zeige({});
}

void Anteilsdiagramm::zeige(const std::vector<Anteilsverlauf>& reihen)
{
    const bool andere = reihen.size() != linien_.size() ||
                        !std::equal(reihen.begin(), reihen.end(), linien_.begin(), [](const auto& r, const Linien& l) {
                            return r.wuerfe() == l.wuerfe && r.start() == l.start;
                        });
    if (andere) baueLinien(reihen);

    std::int64_t hoechste = 10;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        QList<QPointF> punkte;
        for (const wuerfel::Verlaufspunkt& punkt : reihen[i].punkte()) {
            punkte.append({logAchse(punkt.versuche),
                           100.0 * static_cast<double>(punkt.treffer) / static_cast<double>(punkt.versuche)});
        }
        linien_[i].kurve->replace(punkte);
        hoechste = std::max(hoechste, reihen[i].stand().versuche);
    }
    const int dekaden = static_cast<int>(std::ceil(logAchse(hoechste) - 1e-9));
    if (andere || dekaden != dekaden_) {
        dekaden_ = dekaden;
        passeAchsenAn();
    }
}

void Anteilsdiagramm::baueLinien(const std::vector<Anteilsverlauf>& reihen)
{
    QChart* diagramm = chart();
    for (const Linien& alt : linien_) {
        for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{alt.kurve, alt.theorie, alt.band}) {
            diagramm->removeSeries(linie);
            delete linie;
        }
    }
    linien_.clear();
    theorien_.clear();
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        const Anteilsverlauf& reihe = reihen[i];
        Linien linien{reihe.wuerfe(), reihe.start(), new QLineSeries, new QLineSeries, nullptr};
        // The area does not own its edges: they are its children, to go with it.
        linien.band = new QAreaSeries;
        linien.band->setUpperSeries(new QLineSeries(linien.band));
        linien.band->setLowerSeries(new QLineSeries(linien.band));
        linien.band->setName(QStringLiteral("2σ-Bereich"));
        linien.theorie->setName(QStringLiteral("Theorie ") + Prozent(reihe.theorie()));
        linien.kurve->setName(QStringLiteral("%1 Würfe, Start %2").arg(reihe.wuerfe()).arg(reihe.start()));
        // The band beneath, the theory above it, the run on top.
        for (QAbstractSeries* linie :
             std::initializer_list<QAbstractSeries*>{linien.band, linien.theorie, linien.kurve}) {
            diagramm->addSeries(linie);
            linie->attachAxis(xAchse_);
            linie->attachAxis(yAchse_);
        }
        linien_.push_back(linien);
        theorien_.push_back(100.0 * reihe.theorie());
    }
    gestalte();
}

void Anteilsdiagramm::setzeEng(bool eng)
{
    if (eng == eng_) return;
    eng_ = eng;
    passeAchsenAn();
}

void Anteilsdiagramm::setzeGross(bool gross)
{
    gross_ = gross;
    gestalte();
    passeAchsenAn();
}

int Anteilsdiagramm::dekadenJeMarke() const
{
    // Qt gives each label of a category axis an equal share of the axis'
    // width, and cuts what does not fit; so every label must fit its share.
    const double platz = chart()->plotArea().width();
    const int marke = QFontMetrics(xAchse_->labelsFont()).horizontalAdvance(Zehnerpotenz(8)) + 16;
    int schritt = 1;
    while (platz > 0 && schritt < dekaden_ && (dekaden_ / schritt + 2) * marke > platz) ++schritt;
    return schritt;
}

void Anteilsdiagramm::passeAchsenAn()
{
    schritt_ = dekadenJeMarke();
    const double xBis = std::max(1, (dekaden_ + schritt_ - 1) / schritt_ * schritt_);
    beschrifte(xAchse_, 0, xBis, schritt_,
               [](double wert) { return Zehnerpotenz(static_cast<int>(std::lround(wert))); });

    double von = 0;
    double bis = 100;
    double schritt = 10;
    if (eng_ && !theorien_.empty()) {
        // A few percent on either side of the theory values, and 50 % always in sight.
        von = std::floor(std::min(50.0, *std::min_element(theorien_.begin(), theorien_.end())) - 4);
        bis = std::ceil(std::max(50.0, *std::max_element(theorien_.begin(), theorien_.end())) + 4);
        schritt = bis - von > 20 ? 5 : 1;
        von = std::max(0.0, std::floor(von / schritt) * schritt);
        bis = std::min(100.0, std::ceil(bis / schritt) * schritt);
    }
    beschrifte(yAchse_, von, bis, schritt, [](double wert) { return Kommazahl(wert, 0) + QStringLiteral(" %"); });

    fuenfzig_->replace({{0, 50}, {xBis, 50}});
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        const double p = theorien_[i] / 100.0;
        linien_[i].theorie->replace({{0, theorien_[i]}, {xBis, theorien_[i]}});
        QList<QPointF> oben;
        QList<QPointF> unten;
        for (const std::int64_t versuche : wuerfel::LogarithmischeStellen(
                 static_cast<std::int64_t>(std::llround(std::pow(10.0, xBis))), bandstellen)) {
            const wuerfel::Band band = wuerfel::ZweiSigmaBand(p, versuche);
            oben.append({logAchse(versuche), 100.0 * band.oben});
            unten.append({logAchse(versuche), 100.0 * band.unten});
        }
        linien_[i].band->upperSeries()->replace(oben);
        linien_[i].band->lowerSeries()->replace(unten);
    }
}

void Anteilsdiagramm::gestalte()
{
    const qreal breite = gross_ ? 5 : 2;
    QFont schrift = font();
    schrift.setPointSizeF(gross_ ? 16 : 10);
    QFont titelschrift = schrift;
    titelschrift.setBold(true);
    QChart* diagramm = chart();
    diagramm->setTitleFont(titelschrift);
    // The legend a little smaller than the axes, so that it leaves the plot its width.
    QFont legendenschrift = schrift;
    legendenschrift.setPointSizeF(gross_ ? 13 : 10);
    diagramm->legend()->setFont(legendenschrift);
    for (QCategoryAxis* achse : {xAchse_, yAchse_}) {
        achse->setLabelsFont(schrift);
        achse->setTitleFont(schrift);
        achse->setLabelsColor(Qt::black);
        achse->setTitleBrush(Qt::black);
        achse->setGridLineColor(gross_ ? QColor(0x90, 0x90, 0x90) : QColor(0xd0, 0xd0, 0xd0));
    }
    fuenfzig_->setPen(QPen(Qt::black, breite, Qt::SolidLine, Qt::FlatCap));
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        const QColor farbe = Reihenfarbe(i);
        linien_[i].kurve->setPen(QPen(farbe, breite + 1));
        linien_[i].theorie->setPen(QPen(farbe, breite, Qt::DashLine, Qt::FlatCap));
        QColor flaeche = farbe;
        flaeche.setAlpha(gross_ ? 70 : 45);
        linien_[i].band->setBrush(flaeche);
        linien_[i].band->setPen(Qt::NoPen);
    }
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

QAreaSeries* Anteilsdiagramm::band(std::size_t reihe) const
{
    return linien_.at(reihe).band;
}
