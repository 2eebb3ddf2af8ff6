// SPDX-License-Identifier: MIT

#include "theorieansicht.h"

#include "arbeitsblatt.h"
#include "ausfuhr.h"
#include "beobachtung.h"
#include "deutsch.h"
#include "diagrammachsen.h"
#include "fliesslayout.h"
#include "laboreinstellungen.h"
#include "laborworte.h"
#include "laborzugang.h"
#include "legende.h"
#include "speicherknopf.h"
#include "theorie.h"
#include "theoriebild.h"
#include "verlaufsbild.h"
#include "worte.h"
#include "zahlen.h"

#include <QAction>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using wuerfel::Versuchsart;

namespace {

// A percent sign never stands alone at the start of a line.
QString festesProzent(double chance)
{
    return Prozent(chance).replace(u' ', QChar::Nbsp);
}

QString wuerfeMitChance(Versuchsart art, int wuerfe)
{
    return Theorieansicht::tr("%1 Würfe: %2")
        .arg(wuerfe)
        .arg(festesProzent(wuerfel::Trefferwahrscheinlichkeit(art, wuerfe)));
}

QLabel* neuerSatz(const QString& name)
{
    auto* satz = new QLabel;
    satz->setObjectName(name);
    satz->setAlignment(Qt::AlignCenter);
    satz->setWordWrap(true);
    return satz;
}

}  // namespace

Theorieansicht::Theorieansicht(QWidget* parent, std::function<wuerfel::Zeitpunkt()> uhr)
    : Laboransicht(parent),
      uhr_(std::move(uhr)),
      formel_(new QLabel),
      ausgabe_(new QWidget(this)),
      diagramm_(new QChartView),
      legende_(new Legende),
      schalter_(new QToolButton),
      paarZeigen_(neuerSchalter(tr("Würfelpaar (&Doppelsechs)"), QStringLiteral("paarZeigen"), true)),
      einWuerfelZeigen_(neuerSchalter(tr("ein Würfel (Se&chs)"), QStringLiteral("einWuerfelZeigen"), false)),
      verhaeltnisZeigen_(neuerSchalter(tr("Verhä&ltnisregel"), QStringLiteral("verhaeltnisZeigen"), false)),
      summeZeigen_(neuerSchalter(tr("Su&mmenregel"), QStringLiteral("summeZeigen"), false)),
      eng_(neuerSchalter(tr("y-Achse &eng um 50 %"), QStringLiteral("eng"), false)),
      periode_(neuerSatz(QStringLiteral("periode"))),
      schluss_(neuerSatz(QStringLiteral("schluss"))),
      schlussEinWuerfel_(neuerSatz(QStringLiteral("schlussEinWuerfel"))),
      verhaeltnisSatz_(neuerSatz(QStringLiteral("verhaeltnisSatz"))),
      summenSatz_(neuerSatz(QStringLiteral("summenSatz"))),
      verborgen_(neuerSatz(QStringLiteral("verborgen"))),
      fuenfzig_(new QLineSeries),
      verhaeltnis_(new QLineSeries),
      luecke_(new QLineSeries),
      xAchse_(NeueAchse()),
      yAchse_(NeueAchse()),
      mass_(Fenstermass(font())),
      standardrand_(diagramm_->chart()->margins())
{
    formel_->setObjectName(QStringLiteral("formel"));
    // A screen reader reads the label's text without its superscript.
    formel_->setAccessibleName(tr("P(mindestens eine Doppelsechs in K Würfen) = 1 − (35/36) hoch K"));
    formel_->setTextFormat(Qt::RichText);
    formel_->setAlignment(Qt::AlignCenter);
    formel_->setWordWrap(true);
    formel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    periode_->hide();
    const int guenstig = wuerfel::KritischeZahl(Versuchsart::Wuerfelpaar);
    const int guenstigEinWuerfel = wuerfel::KritischeZahl(Versuchsart::EinWuerfel);
    const int versprochen = wuerfel::VerhaeltnisregelWuerfe();
    schluss_->setText(tr("Ab %1 Würfen ist mindestens eine Doppelsechs wahrscheinlicher als keine.\n"
                         "%2 · %3")
                          .arg(guenstig)
                          .arg(wuerfeMitChance(Versuchsart::Wuerfelpaar, guenstig - 1),
                               wuerfeMitChance(Versuchsart::Wuerfelpaar, guenstig)));
    // One line each beneath the pair's two: the chart keeps its room.
    schlussEinWuerfel_->setText(tr("Ein Würfel: ab %1 Würfen eher eine Sechs als keine (%2).")
                                    .arg(guenstigEinWuerfel)
                                    .arg(wuerfeMitChance(Versuchsart::EinWuerfel, guenstigEinWuerfel)));
    verhaeltnisSatz_->setText(tr("Verhältnisregel %1/6 = %2/36: versprochen %3, wahr nur %4.")
                                  .arg(guenstigEinWuerfel)
                                  .arg(versprochen)
                                  .arg(festesProzent(wuerfel::VersprocheneChance(versprochen)),
                                       festesProzent(wuerfel::Trefferwahrscheinlichkeit(versprochen))));
    summenSatz_->setText(tr("Summenregel %1 · 1/36 = %2? Ab %3 Würfen wären es über 100 %.")
                             .arg(guenstig - 1)
                             .arg(festesProzent(wuerfel::Summenregel(Versuchsart::Wuerfelpaar, guenstig - 1)))
                             .arg(wuerfel::SummenregelUeberSicher(Versuchsart::Wuerfelpaar)));
    verborgen_->setText(tr("Die Theorie ist verborgen, bis die Klasse geschätzt hat."));

    diagramm_->setAccessibleName(tr("Diagramm: Wahrscheinlichkeit eines Treffers nach der Zahl der Würfe"));
    diagramm_->setRenderHint(QPainter::Antialiasing);
    diagramm_->setFocusPolicy(Qt::NoFocus);
    diagramm_->viewport()->setFocusPolicy(Qt::NoFocus);
    QChart* diagramm = diagramm_->chart();
    diagramm->setBackgroundRoundness(0);
    diagramm->legend()->setAlignment(Qt::AlignRight);
    diagramm->addAxis(xAchse_, Qt::AlignBottom);
    diagramm->addAxis(yAchse_, Qt::AlignLeft);
    const auto neueKurve = [](const QString& schnittname, const QString& nachbarname) {
        Kurvenlinien linien{new QAreaSeries(new QLineSeries, new QLineSeries), new QLineSeries, new QScatterSeries,
                            new QLineSeries, nachbarname};
        linien.schnitt->upperSeries()->setParent(linien.schnitt);
        linien.schnitt->lowerSeries()->setParent(linien.schnitt);
        // Out of the legend, for screen readers: the line below the chart names the crossing and its two throws.
        linien.schnitt->setName(schnittname);
        linien.nachbarn->setName(nachbarname);
        linien.nachbarn->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
        return linien;
    };
    paar_ = neueKurve(tr("Schnitt mit 50 %"), tr("%1 und %2 Würfe").arg(guenstig - 1).arg(guenstig));
    einWuerfel_ = neueKurve(tr("Schnitt mit 50 %, ein Würfel"),
                            tr("%1 und %2 Würfe").arg(guenstigEinWuerfel - 1).arg(guenstigEinWuerfel));
    fuenfzig_->setName(tr("50 %"));
    // The crossings beneath, the rules and curves over them, the throws around 50 % on top.
    for (QAbstractSeries* linie : std::initializer_list<QAbstractSeries*>{
             paar_.schnitt, einWuerfel_.schnitt, fuenfzig_, paar_.summe, einWuerfel_.summe, verhaeltnis_, luecke_,
             paar_.kurve, einWuerfel_.kurve, paar_.nachbarn, einWuerfel_.nachbarn}) {
        diagramm->addSeries(linie);
        linie->attachAxis(xAchse_);
        linie->attachAxis(yAchse_);
    }

    // A menu beside the formula rather than a row of boxes: at 1024 × 768 the chart needs every line.
    schalter_->setObjectName(QStringLiteral("kurven"));
    schalter_->setText(tr("Ku&rven"));
    schalter_->setAccessibleName(tr("Kurven"));
    schalter_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    schalter_->setPopupMode(QToolButton::InstantPopup);
    auto* menue = new QMenu(schalter_);
    for (QAction* schalter : {paarZeigen_, einWuerfelZeigen_, verhaeltnisZeigen_, summeZeigen_}) {
        menue->addAction(schalter);
        connect(schalter, &QAction::toggled, this, [this] {
            schreibeSaetze();
            zeichne(gezeigt_);
        });
    }
    // The window around the crossing (19 to 31 throws, 40 to 60 %), by hand; then no longer by itself.
    menue->addSeparator();
    menue->addAction(eng_);
    eng_->setToolTip(tr("Nur die Würfe um den Schnitt und die Anteile von 40 % bis 60 %"));
    connect(eng_, &QAction::toggled, this, [this] {
        engVonHand_ = true;
        zeichne(gezeigt_);
    });
    schalter_->setMenu(menue);

    // The exports at the end of the curves' menu: a row of buttons, or a button more, would take the
    // chart's height at 1024 × 768. Its entries click the buttons every view has, which stay hidden
    // (and Ctrl+P with them).
    menue->addSeparator();
    auto* knoepfe = new QHBoxLayout(ausgabe_);
    for (QPushButton* knopf : NeueSpeicherknoepfe(this)) {
        knoepfe->addWidget(knopf);
        connect(menue->addAction(knopf->text()), &QAction::triggered, knopf, &QPushButton::click);
    }
    ausgabe_->hide();
    auto* oben = new QHBoxLayout;
    oben->addWidget(formel_, 1);
    oben->addWidget(schalter_, 0, Qt::AlignTop);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(oben);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(legende_);
    for (QLabel* satz : {periode_, schluss_, schlussEinWuerfel_, verhaeltnisSatz_, summenSatz_, verborgen_}) {
        spalte->addWidget(satz);
    }
    schreibeSaetze();
    setzeZeichenmass(mass_);
    beschreibe(diagramm_, schluss_->text());
    // Labels a line apart at least, however low the plot: a label with too little room is cut.
    // Queued: the legend's layout beneath moves the plot while the chart is being drawn, and a
    // drawing within a drawing rebuilt the legend under itself.
    connect(
        diagramm, &QChart::plotAreaChanged, this,
        [this] {
            raeumeFuerDasDiagramm();
            if (Markenplatz(diagramm_->chart()->plotArea().height(), yAchse_->labelsFont()) != anteilsteile_) {
                zeichne(gezeigt_);
            }
        },
        Qt::QueuedConnection);
}

void Theorieansicht::setzeZurueck()
{
    engVonHand_ = false;
    const QSignalBlocker still(eng_);
    eng_->setChecked(false);
    zeichne(gezeigt_);
}

QAction* Theorieansicht::neuerSchalter(const QString& text, const QString& name, bool an)
{
    auto* schalter = new QAction(text, this);
    schalter->setObjectName(name);
    schalter->setCheckable(true);
    schalter->setChecked(an);
    return schalter;
}

QLineSeries* Theorieansicht::summe(Versuchsart art) const
{
    return art == Versuchsart::EinWuerfel ? einWuerfel_.summe : paar_.summe;
}

wuerfel::Theoriewahl Theorieansicht::wahl() const
{
    return {paarZeigen_->isChecked(),
            einWuerfelZeigen_->isChecked(),
            verhaeltnisZeigen_->isChecked(),
            summeZeigen_->isChecked(),
            theorie_,
            eng_->isChecked()};
}

void Theorieansicht::schreibeSaetze()
{
    const wuerfel::Theoriewahl gewaehlt = wahl();
    QStringList formeln;
    if (gewaehlt.paar) {
        formeln << tr("P(mindestens eine Doppelsechs in <i>K</i> Würfen) "
                      "=&nbsp;1&nbsp;−&nbsp;(35/36)<sup><i>K</i></sup>");
    }
    if (gewaehlt.einWuerfel) {
        formeln << tr("P(mindestens eine Sechs in <i>K</i> Würfen eines Würfels) "
                      "=&nbsp;1&nbsp;−&nbsp;(5/6)<sup><i>K</i></sup>");
    }
    formel_->setText(formeln.join(QStringLiteral("<br>")));
    formel_->setVisible(theorie_ && !formeln.isEmpty());
    schluss_->setVisible(theorie_ && gewaehlt.paar);
    schlussEinWuerfel_->setVisible(theorie_ && gewaehlt.einWuerfel);
    verhaeltnisSatz_->setVisible(theorie_ && gewaehlt.verhaeltnisregel);
    summenSatz_->setVisible(theorie_ && gewaehlt.summenregel);
    verborgen_->setVisible(!theorie_);
}

void Theorieansicht::passeSaetzeEin()
{
    if (!mass_.vortrag) return;
    schreibeSaetze();
    const int breite = width();
    const auto hoch = [breite](const QWidget* teil) { return teil->isHidden() ? 0 : teil->heightForWidth(breite); };
    // Beside the plot its axes' labels and title: as laid out, or about four lines of the chart's letters.
    const QChart* diagramm = diagramm_->chart();
    const int achsen = diagramm->plotArea().isEmpty()
                           ? QFontMetrics(yAchse_->labelsFont()).height() * 4
                           : static_cast<int>(std::ceil(diagramm_->height() - diagramm->plotArea().height()));
    int frei = height() - static_cast<int>(std::ceil(0.5 * screen()->geometry().height())) - achsen - hoch(formel_) -
               hoch(legende_) - hoch(periode_);
    for (QLabel* satz : {schluss_, schlussEinWuerfel_, verhaeltnisSatz_, summenSatz_, verborgen_}) {
        const int noetig = hoch(satz) + layout()->spacing();
        if (satz->isHidden()) continue;
        if (noetig > frei) {
            satz->hide();
        } else {
            frei -= noetig;
        }
    }
}

void Theorieansicht::raeumeFuerDasDiagramm()
{
    // What the estimate of `passeSaetzeEin` missed, as laid out: the last sentence goes.
    if (!mass_.vortrag || diagramm_->chart()->plotArea().height() >= 0.5 * screen()->geometry().height()) return;
    for (QLabel* satz : {verborgen_, summenSatz_, verhaeltnisSatz_, schlussEinWuerfel_, schluss_}) {
        if (!satz->isHidden()) {
            satz->hide();
            return;
        }
    }
}

void Theorieansicht::resizeEvent(QResizeEvent* ereignis)
{
    Laboransicht::resizeEvent(ereignis);
    passeSaetzeEin();
}

void Theorieansicht::zeige(const Laborlage& lage)
{
    lage_ = lage;
    // A series of one die brings its own curve, on which its share stands
    // ("Zwei Wetten" among them); once, so that the teacher may switch it off.
    const bool mitEinemWuerfel = std::any_of(
        lage.wahl.begin(), lage.wahl.end(), [](const Reihenwahl& wahl) { return wahl.art == Versuchsart::EinWuerfel; });
    if (mitEinemWuerfel && !mitEinemWuerfel_) einWuerfelZeigen_->setChecked(true);
    mitEinemWuerfel_ = mitEinemWuerfel;
    if (lage.theorie != theorie_) {
        theorie_ = lage.theorie;
        schreibeSaetze();
        passeSaetzeEin();
    }
    std::vector<wuerfel::Theoriereihe> reihen;
    QStringList beschreibung;
    for (const QLabel* satz : {schluss_, schlussEinWuerfel_, verhaeltnisSatz_, summenSatz_, verborgen_}) {
        if (!satz->isHidden()) beschreibung << satz->text();
    }
    QStringList periode;
    for (std::size_t i = 0; i < lage.reihen().size(); ++i) {
        const wuerfel::Anteilsverlauf& reihe = lage.reihen()[i];
        const int nummer = i < lage.nummern.size() ? lage.nummern[i] : static_cast<int>(i);
        const auto beobachtung = wuerfel::BeobachtungAus(reihe);
        reihen.push_back({nummer, reihe.wuerfe(), beobachtung, false, reihe.art()});
        if (!beobachtung) continue;
        const QString anfang =
            QString::fromStdString(wuerfel::ReihenanfangMitWuerfen(nummer, reihe.art(), reihe.wuerfe())) +
            tr("%1 in %2").arg(Prozent(beobachtung->anteil), VersuchenDativ(reihe.stand().versuche));
        if (beobachtung->periodeVerbraucht) {
            periode << QString::fromStdString(wuerfel::Reihenanfang(nummer)) +
                           Periodensatz(reihe.wuerfe(), reihe.art());
            beschreibung << tr("%1, ohne 2σ-Balken. %2").arg(anfang, periode.back());
        } else if (theorie_) {
            beschreibung << tr("%1, 2σ-Balken %2 bis %3")
                                .arg(anfang, Prozent(beobachtung->balken.unten), Prozent(beobachtung->balken.oben));
        } else {
            beschreibung << anfang;
        }
    }
    // The class's own throws of either kind, at their number of throws.
    int klassenreihe = 0;
    for (const auto& [art, wuerfe] : lage.klasse->arten()) {
        const auto beobachtung = lage.klasse->beobachtung(art, wuerfe);
        if (!beobachtung) continue;
        reihen.push_back({klassenreihe++, wuerfe, beobachtung, true, art});
        const QString anfang =
            tr("Klasse, %1: %2 in %3")
                .arg(QString::fromStdString(wuerfel::Wuerfeanzahl(art, wuerfe)), Prozent(beobachtung->anteil),
                     VersuchenDativ(lage.klasse->ergebnis(art, wuerfe).versuche));
        beschreibung << (theorie_
                             ? tr("%1, 2σ-Balken %2 bis %3")
                                   .arg(anfang, Prozent(beobachtung->balken.unten), Prozent(beobachtung->balken.oben))
                             : anfang);
    }
    // Once every share lies near 50 %, the window around the crossing, unless the user chose.
    if (!engVonHand_ && !eng_->isChecked() && wuerfel::LiegtUmFuenfzig(reihen)) {
        const QSignalBlocker still(eng_);
        eng_->setChecked(true);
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
    formel_->setFont(Skaliert(mass_.schrift, vortrag ? 1 : 1.5));
    const QFont satzschrift = Skaliert(mass_.schrift, vortrag ? 1.1 : 1.3);
    for (QLabel* satz : {schluss_, verborgen_}) satz->setFont(satzschrift);
    const QFont diagrammschrift = Skaliert(mass_.schrift, vortrag ? 1 : 1.2);
    // The companion bet and the rules in the chart's letters: with all of them
    // the chart keeps its room at 1024 × 768.
    for (QLabel* satz : {schlussEinWuerfel_, verhaeltnisSatz_, summenSatz_}) satz->setFont(diagrammschrift);
    // However many sentences stand beneath it, the chart keeps room for its axes;
    // in a presentation the sentences give way to it (`passeSaetzeEin`).
    diagramm_->setMinimumHeight(QFontMetrics(diagrammschrift).height() * (vortrag ? 6 : 12));
    gestalteDiagramm(diagramm_->chart(), diagrammschrift, vortrag);
    // The last label of the throws' axis, centred on the plot's right edge, needs
    // half its width beyond it, the top one of the shares' half its height.
    const QFontMetrics marken(diagrammschrift);
    QMargins rand = standardrand_;
    rand.setRight(std::max(rand.right(), marken.horizontalAdvance(QStringLiteral("100")) / 2 + 4));
    rand.setTop(std::max(rand.top(), marken.height() / 2 + 2));
    diagramm_->chart()->setMargins(rand);
    legende_->setFont(diagrammschrift);
    periode_->setFont(diagrammschrift);
    schalter_->setVisible(!vortrag);
    schreibeSaetze();
    zeichne(gezeigt_);
}

const QChart* Theorieansicht::legendenquelle() const
{
    return diagramm_->chart();
}

void Theorieansicht::stelleWiederHer(const Laboreinstellungen& einstellungen)
{
    const Laboreinstellungen::Theoriekurven& kurven = einstellungen.theoriekurven;
    paarZeigen_->setChecked(kurven.paar);
    einWuerfelZeigen_->setChecked(kurven.einWuerfel);
    verhaeltnisZeigen_->setChecked(kurven.verhaeltnisregel);
    summeZeigen_->setChecked(kurven.summenregel);
}

void Theorieansicht::merke(Laboreinstellungen& einstellungen) const
{
    einstellungen.theoriekurven = {paarZeigen_->isChecked(), einWuerfelZeigen_->isChecked(),
                                   verhaeltnisZeigen_->isChecked(), summeZeigen_->isChecked()};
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
        // The throws around 50 % stay in sight over the series' points.
        for (QScatterSeries* nachbarn : {paar_.nachbarn, einWuerfel_.nachbarn}) {
            diagramm->removeSeries(nachbarn);
            diagramm->addSeries(nachbarn);
            nachbarn->attachAxis(xAchse_);
            nachbarn->attachAxis(yAchse_);
        }
    }
    gezeigt_ = std::move(reihen);
    // The series' marks as large as a line of the chart's letters.
    const double zeile = QFontInfo(yAchse_->labelsFont()).pixelSize();
    anteilsteile_ = Markenplatz(diagramm->plotArea().height(), yAchse_->labelsFont());
    wuerfel::Theoriebild bild = wuerfel::TheoriebildAus(
        gezeigt_, wahl(),
        {.linie = mass_.linie, .marke = 0.7 * zeile, .xTeile = mass_.vortrag ? 5 : 10, .yTeile = anteilsteile_});
    // Relabelling an axis makes the chart lay itself out anew: only when its ticks change.
    if (bild.x != bild_.x) setzeAchse(xAchse_, bild.x);
    if (bild.y != bild_.y) setzeAchse(yAchse_, bild.y);
    setzeLinie(diagramm, fuenfzig_, bild.fuenfzig);
    for (const auto& [linien, kurve] :
         {std::pair<Kurvenlinien, const wuerfel::Theoriekurve&>{paar_, bild},
          std::pair<Kurvenlinien, const wuerfel::Theoriekurve&>{einWuerfel_, bild.einWuerfel}}) {
        // A legend's entries come back with a series added anew: the throws
        // around 50 % lose their name with their marks.
        const QString nachbarn = kurve.nachbarn.punkte.empty() ? QString() : linien.nachbarnName;
        if (linien.nachbarn->name() != nachbarn) linien.nachbarn->setName(nachbarn);
        setzeFlaeche(diagramm, linien.schnitt, kurve.schnitt);
        setzeLinie(diagramm, linien.kurve, kurve.kurve);
        setzeMarken(diagramm, linien.nachbarn, kurve.nachbarn, false);
        setzeLinie(diagramm, linien.summe, kurve.summe);
    }
    setzeLinie(diagramm, verhaeltnis_, bild.verhaeltnis);
    setzeLinie(diagramm, luecke_, bild.luecke);
    for (std::size_t i = 0; i < reihenlinien_.size(); ++i) {
        setzeLinie(diagramm, reihenlinien_[i].balken, bild.reihen[i].balken);
        setzeMarken(diagramm, reihenlinien_[i].punkt, bild.reihen[i].punkt, bild.reihen[i].gefuellt);
    }
    bild_ = std::move(bild);
    legende_->folge(diagramm);
    if (const int hoehe = legende_->heightForWidth(width()); mass_.vortrag && hoehe != legendenhoehe_) {
        legendenhoehe_ = hoehe;
        passeSaetzeEin();
    }
}

std::optional<Ausfuhrnamen> Theorieansicht::ausfuhrnamen() const
{
    return Ausfuhrnamen{tr("Theorie"), tr("Wahrscheinlichkeiten"), QStringLiteral("wuerfellabor-theorie")};
}

QString Theorieansicht::speichere(Ausfuhrformat format, const QString& pfad)
{
    switch (format) {
    // The curves with their caption beneath: the series' settings, and the moment.
    case Ausfuhrformat::Png: return SpeicherePng(*this, pfad);
    case Ausfuhrformat::Svg: return SpeichereSvg(*this, pfad, window()->windowTitle());
    case Ausfuhrformat::Csv: break;
    }
    const QChar trenner(wuerfel::CsvTrenner());
    QString text = tr("Würfe je Versuch (K)") + trenner + tr("Wahrscheinlichkeit in %") + u'\n';
    for (const wuerfel::Punkt& punkt : bild_.kurve.punkte) {
        text += QString::number(punkt.x) + trenner + QString::fromStdString(wuerfel::CsvZahl(punkt.y, 4)) + u'\n';
    }
    // The pair's curve, and when it was saved.
    return SpeichereCsv(text + CsvAngaben({{tr("Versuchsart"), QString::fromStdString(wuerfel::Versuchsartname(
                                                                   wuerfel::Versuchsart::Wuerfelpaar))},
                                           {tr("Stand"), QString::fromStdString(wuerfel::Datumstext(uhr_()))}}),
                        pfad);
}

Blattinhalt Theorieansicht::blattinhalt() const
{
    const std::vector<wuerfel::Anteilsverlauf>& reihen = lage_.reihen();
    const wuerfel::Versuchsart art = reihen.empty() ? wuerfel::Versuchsart::Wuerfelpaar : reihen.front().art();
    Blattinhalt inhalt;
    inhalt.frage = Lektionsfrage(reihen);
    // The formula and the sentences as the view shows them, none while the theory is hidden; the
    // power's exponent after a ^, which print sets raised.
    if (!formel_->isHidden()) {
        inhalt.beschriftung << QTextDocumentFragment::fromHtml(
                                   QString(formel_->text()).replace(QStringLiteral("<sup>"), QStringLiteral("^")))
                                   .toPlainText()
                                   .split(u'\n');
    }
    for (const QLabel* satz : {schluss_, schlussEinWuerfel_, verhaeltnisSatz_, summenSatz_}) {
        if (!satz->isHidden() && !satz->text().isEmpty()) inhalt.beschriftung << satz->text().split(u'\n');
    }
    // The lab's series, then the class's own throws where they stand, as the chart marks them.
    std::vector<wuerfel::Verlaufsreihe> gezeigt = wuerfel::Verlaufsreihen(reihen, lage_.nummern);
    const auto klassenarten = lage_.klasse->arten();
    std::vector<wuerfel::Verlaufspunkt> klassenstand;
    for (const auto& [klassenart, wuerfe] : klassenarten) {
        const wuerfel::Klassenergebnis klasse = lage_.klasse->ergebnis(klassenart, wuerfe);
        klassenstand.push_back({klasse.versuche, klasse.treffer});
    }
    for (std::size_t i = 0, nummer = 0; i < klassenarten.size(); ++i) {
        if (klassenstand[i].versuche == 0) continue;
        gezeigt.push_back({static_cast<int>(nummer++), klassenarten[i].second, 0, std::span(&klassenstand[i], 1),
                           klassenarten[i].first, true});
    }
    for (const std::string& zeile : wuerfel::Beschriftung(gezeigt, uhr_(), theorie_)) {
        inhalt.beschriftung << QString::fromStdString(zeile);
    }
    // The legend beneath the chart, as on the screen.
    inhalt.bild = diagramm_->size() + QSize(0, Legendenhoehe(*diagramm_));
    if (!theorie_) return inhalt;
    // The chances around the crossing, for the class to compare with its own.
    const int guenstig = wuerfel::KleinsteGuenstigeWuerfezahl(art);
    inhalt.tabellentitel = tr("Die Wahrscheinlichkeit um %1 Würfe").arg(guenstig);
    QStringList wuerfe{tr("Würfe (K)")};
    QStringList chancen{tr("P(K)")};
    for (int k = std::max(1, guenstig - 4); k <= guenstig + 4; ++k) {
        wuerfe << QString::number(k);
        chancen << Prozent(wuerfel::Trefferwahrscheinlichkeit(art, k));
    }
    inhalt.tabelle = {wuerfe, chancen};
    return inhalt;
}

void Theorieansicht::zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse)
{
    ZeichneDiagramm(*diagramm_, maler, ziel, groesse);
}
