// SPDX-License-Identifier: MIT

#include "anteilsdiagramm.h"

#include "deutsch.h"
#include "diagrammachsen.h"
#include "theorie.h"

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
// Runs that stop at this many trials or fewer are shown on a linear axis.
constexpr std::int64_t linearBis = 1000;
// The bands' fill: opaque enough to stand 1.5:1 against the white chart on a
// washed-out projector; each band's edge in its series' colour keeps
// overlapping bands apart.
constexpr int bandDeckkraft = 90;
constexpr int bandDeckkraftGross = 110;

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

// A step of 1, 2 or 5 times a power of ten that cuts 0 … `ende` into at most
// `hoechstens` parts.
std::int64_t runderSchritt(std::int64_t ende, int hoechstens)
{
    for (std::int64_t zehner = 1;; zehner *= 10) {
        for (const std::int64_t faktor : {1, 2, 5}) {
            if (ende <= faktor * zehner * hoechstens) return faktor * zehner;
        }
    }
}

QString wurftext(int wuerfe)
{
    return wuerfe == 1 ? QStringLiteral("1 Wurf") : QStringLiteral("%1 Würfe").arg(wuerfe);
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
        if (markenschritt() != schritt_) passeAchsenAn();
    });
    zeige({}, {});
}

void Anteilsdiagramm::zeige(const std::vector<Anteilsverlauf>& reihen, const std::vector<int>& nummern)
{
    std::vector<int> plaetze = nummern;
    for (std::size_t i = plaetze.size(); i < reihen.size(); ++i) plaetze.push_back(static_cast<int>(i));
    punkte_.clear();
    for (const Anteilsverlauf& reihe : reihen) punkte_.push_back(reihe.punkte());
    bool andere = reihen.size() != linien_.size();
    for (std::size_t i = 0; !andere && i < reihen.size(); ++i) {
        andere = reihen[i].wuerfe() != linien_[i].wuerfe || reihen[i].start() != linien_[i].start ||
                 plaetze[i] != linien_[i].nummer;
    }
    if (andere) baueLinien(reihen, plaetze);

    std::int64_t hoechste = 10;
    for (const Anteilsverlauf& reihe : reihen) hoechste = std::max(hoechste, reihe.stand().versuche);
    const int dekaden = static_cast<int>(std::ceil(logAchse(hoechste) - 1e-9));
    // A linear axis without an end of its own grows with the trials.
    const bool linearWaechst = istLinear() && ziel_ == 0 && hoechste != hoechste_;
    hoechste_ = hoechste;
    if (andere || dekaden != dekaden_ || linearWaechst) {
        dekaden_ = dekaden;
        passeAchsenAn();
    } else {
        zeichneKurven();
    }
}

void Anteilsdiagramm::zeichneKurven()
{
    bool erstesEnde = true;
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        QList<QPointF> punkte;
        for (const wuerfel::Verlaufspunkt& punkt : punkte_[i]) {
            punkte.append({xWert(punkt.versuche),
                           100.0 * static_cast<double>(punkt.treffer) / static_cast<double>(punkt.versuche)});
        }
        linien_[i].kurve->replace(punkte);

        // Once a series has used the whole period, its line marks where.
        const double ende = linien_[i].versucheJePeriode;
        const bool erreicht = !punkte_[i].empty() && static_cast<double>(punkte_[i].back().versuche) >= ende;
        QList<QPointF> strich;
        if (erreicht) {
            const double x = xWert(static_cast<std::int64_t>(ende));
            strich = {{x, yAchse_->min()}, {x, yAchse_->max()}};
        }
        linien_[i].periodenende->replace(strich);
        // One entry in the legend says what the lines mean.
        for (QLegendMarker* marke : chart()->legend()->markers(linien_[i].periodenende)) {
            marke->setVisible(erreicht && erstesEnde);
        }
        if (erreicht) erstesEnde = false;
    }
}

void Anteilsdiagramm::baueLinien(const std::vector<Anteilsverlauf>& reihen, const std::vector<int>& nummern)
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
    theorien_.clear();
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        const Anteilsverlauf& reihe = reihen[i];
        Linien linien{nummern[i],      reihe.wuerfe(), reihe.start(),   new QLineSeries,
                      new QLineSeries, nullptr,        new QLineSeries, wuerfel::VersucheJePeriode(reihe.wuerfe())};
        // The area does not own its edges: they are its children, to go with it.
        linien.band = new QAreaSeries;
        linien.band->setUpperSeries(new QLineSeries(linien.band));
        linien.band->setLowerSeries(new QLineSeries(linien.band));
        const QString name = QStringLiteral("Reihe %1: ").arg(nummern[i] + 1);
        linien.band->setName(name + QStringLiteral("2σ-Bereich"));
        linien.theorie->setName(name + QStringLiteral("Theorie ") + Prozent(reihe.theorie()));
        linien.kurve->setName(name + wurftext(reihe.wuerfe()));
        linien.periodenende->setName(QStringLiteral("ab hier wiederholt sich die Zufallsfolge"));
        // The band beneath, the theory above it, the run on top.
        for (QAbstractSeries* linie :
             std::initializer_list<QAbstractSeries*>{linien.band, linien.theorie, linien.kurve, linien.periodenende}) {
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

void Anteilsdiagramm::setzeZiel(std::int64_t ziel)
{
    if (ziel == ziel_) return;
    ziel_ = ziel;
    passeAchsenAn();
}

void Anteilsdiagramm::setzeLinear(bool linear)
{
    linearVonHand_ = linear;
    passeAchsenAn();
}

bool Anteilsdiagramm::istLinear() const
{
    return linearVonHand_.value_or(ziel_ > 0 && ziel_ <= linearBis);
}

double Anteilsdiagramm::xWert(std::int64_t versuche) const
{
    return istLinear() ? static_cast<double>(versuche) : logAchse(versuche);
}

void Anteilsdiagramm::setzeGross(bool gross)
{
    gross_ = gross;
    gestalte();
    passeAchsenAn();
}

int Anteilsdiagramm::markenschritt() const
{
    // Qt gives each label of a category axis an equal share of the axis'
    // width, and cuts what does not fit; so every label must fit its share.
    const double platz = chart()->plotArea().width();
    const int marke = QFontMetrics(xAchse_->labelsFont()).horizontalAdvance(Zehnerpotenz(8)) + 16;
    if (istLinear()) return static_cast<int>(std::clamp<double>(platz / marke, 2, 10));
    int schritt = 1;
    while (platz > 0 && schritt < dekaden_ && (dekaden_ / schritt + 2) * marke > platz) ++schritt;
    return schritt;
}

void Anteilsdiagramm::passeAchsenAn()
{
    schritt_ = markenschritt();
    double xBis = 0;
    std::vector<std::int64_t> bandZahlen;
    if (istLinear()) {
        // From no trial to the run's end, or to a round count above the trials so far.
        const std::int64_t bis = ziel_ > 0 ? ziel_ : hoechste_;
        const std::int64_t schritt = runderSchritt(bis, schritt_);
        const std::int64_t ende = ziel_ > 0 ? ziel_ : (bis + schritt - 1) / schritt * schritt;
        xBis = static_cast<double>(ende);
        xAchse_->setTitleText(QStringLiteral("Versuche"));
        beschrifte(xAchse_, 0, xBis, static_cast<double>(schritt),
                   [](double wert) { return Ganzzahl(std::llround(wert)); });
        for (int i = 1; i <= bandstellen; ++i) {
            const std::int64_t zahl = std::max<std::int64_t>(1, ende * i / bandstellen);
            if (bandZahlen.empty() || zahl != bandZahlen.back()) bandZahlen.push_back(zahl);
        }
    } else {
        // To the decade the trials reach, labelled every few decades.
        xBis = std::max(1, dekaden_);
        xAchse_->setTitleText(QStringLiteral("Versuche (logarithmisch)"));
        beschrifte(xAchse_, 0, xBis, schritt_,
                   [](double wert) { return Zehnerpotenz(static_cast<int>(std::lround(wert))); });
        bandZahlen =
            wuerfel::LogarithmischeStellen(static_cast<std::int64_t>(std::llround(std::pow(10.0, xBis))), bandstellen);
    }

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
        for (const std::int64_t versuche : bandZahlen) {
            const wuerfel::Band band = wuerfel::ZweiSigmaBand(p, versuche);
            oben.append({xWert(versuche), 100.0 * band.oben});
            unten.append({xWert(versuche), 100.0 * band.unten});
        }
        linien_[i].band->upperSeries()->replace(oben);
        linien_[i].band->lowerSeries()->replace(unten);
    }
    zeichneKurven();
}

void Anteilsdiagramm::gestalte()
{
    const qreal breite = gross_ ? 5 : 2;
    QFont schrift = font();
    schrift.setPointSizeF(gross_ ? 16 : 10);
    QFont titelschrift = schrift;
    titelschrift.setBold(true);
    QChart* diagramm = chart();
    gestalteAlsPapier(diagramm);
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
        const QColor farbe = Reihenfarbe(static_cast<std::size_t>(linien_[i].nummer));
        linien_[i].kurve->setPen(QPen(farbe, breite + 1));
        linien_[i].theorie->setPen(QPen(farbe, breite, Qt::DashLine, Qt::FlatCap));
        QColor flaeche = farbe;
        flaeche.setAlpha(gross_ ? bandDeckkraftGross : bandDeckkraft);
        linien_[i].band->setBrush(flaeche);
        linien_[i].band->setPen(QPen(farbe, breite / 2, Qt::DotLine, Qt::FlatCap));
        linien_[i].periodenende->setPen(QPen(farbe, breite, Qt::DashDotLine, Qt::FlatCap));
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
