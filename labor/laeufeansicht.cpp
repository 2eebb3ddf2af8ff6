// SPDX-License-Identifier: MIT

#include "laeufeansicht.h"

#include "arbeitsblatt.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "fliesslayout.h"
#include "laboreinstellungen.h"
#include "laborworte.h"
#include "laeufediagramm.h"
#include "legende.h"
#include "speicherknopf.h"
#include "theorie.h"
#include "worte.h"
#include "zahlen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Lets the user choose a series, a number of runs and the trials in each, has rechner_ compute
// them and shows the outcome as a histogram with its legend. zeige() fills the series list from
// the lab's state, wuerfleOderHalteAn() hands the chosen settings to rechner_, and its pictures
// come back by the signal neueLaeufe. A picture that fits the chosen series becomes bild_, the
// state that drawing, exports and worksheet share. bild_ is dereferenced without a check, so it
// must point to a picture even when there are no runs; an empty one stands for that.
constexpr int hoechstens = 1'000'000;

QSpinBox* neuesZahlenfeld(int wert, const QString& name, const QString& zugangsname)
{
    auto* feld = new QSpinBox;
    feld->setObjectName(name);
    feld->setAccessibleName(zugangsname);
    // The range has to come before the value: a new QSpinBox allows 0 to 99 and clamps, so 100
    // trials set first would become 99.
    feld->setRange(1, hoechstens);
    feld->setValue(wert);
    feld->setLocale(QLocale(QLocale::German, QLocale::Germany));
    feld->setGroupSeparatorShown(true);
    return feld;
}

// A remembered value only where the field offers it; anything else keeps what it has.
void nimmImBereich(QSpinBox* feld, int wert)
{
    // setValue alone would clamp: a remembered 0 would turn into 1 and 2,000,000 into 1,000,000,
    // neither of which was ever chosen.
    if (wert >= feld->minimum() && wert <= feld->maximum()) feld->setValue(wert);
}

// The field with its label before it, which goes to it by its key: a pair
// that a narrow row wraps whole.
QWidget* mitBeschriftung(const QString& text, QWidget* feld)
{
    auto* paar = new QWidget;
    auto* reihe = new QHBoxLayout(paar);
    reihe->setContentsMargins(0, 0, 0, 0);
    auto* beschriftung = new QLabel(text);
    beschriftung->setBuddy(feld);
    reihe->addWidget(beschriftung);
    reihe->addWidget(feld);
    return paar;
}

}  // namespace

// bild_ is initialised from rechner_, which works because the header declares rechner_ before it;
// members are built in the order of declaration, not of this list.
Laeufeansicht::Laeufeansicht(QWidget* parent, std::function<Laeuferechner::Uhr::time_point()> uhr,
                             std::function<wuerfel::Zeitpunkt()> datum)
    : Laboransicht(parent),
      datum_(std::move(datum)),
      rechner_(nullptr, std::move(uhr)),
      bild_(rechner_.bild()),
      diagramm_(new Laeufediagramm),
      legende_(new Legende),
      reihe_(new QComboBox),
      laeufe_(neuesZahlenfeld(Laboreinstellungen().laeufe, QStringLiteral("laeufe"), tr("Läufe"))),
      versucheJeLauf_(neuesZahlenfeld(Laboreinstellungen().versucheJeLauf, QStringLiteral("versucheJeLauf"),
                                      tr("Versuche je Lauf"))),
      wuerfeln_(new QPushButton),
      auswahl_(new QWidget),
      ausgabe_(new QWidget)
{
    reihe_->setObjectName(QStringLiteral("laeufeReihe"));
    reihe_->setAccessibleName(tr("Reihe"));
    reihe_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    wuerfeln_->setObjectName(QStringLiteral("wuerfeln"));
    wuerfeln_->setToolTip(tr("Der erste Lauf beginnt beim Startwert der Reihe, jeder weitere "
                             "dort, wo der vorige endete."));
    connect(wuerfeln_, &QPushButton::clicked, this, &Laeufeansicht::wuerfleOderHalteAn);
    connect(reihe_, &QComboBox::currentIndexChanged, this, &Laeufeansicht::verwirfVeraltetes);
    connect(&rechner_, &Laeuferechner::neueLaeufe, this,
            [this](const std::shared_ptr<const wuerfel::Laeufebild>& bild) {
                // A portion under way when the series changed brings runs of its old settings.
                if (!gehoertZurWahl(*bild)) return;
                bild_ = bild;
                zeichne();
                passeKnopfAn();
            });
    connect(&rechner_, &Laeuferechner::meldung, this, &Laboransicht::meldung);

    // A row that wraps where the window is narrow, as a larger style's
    // fields make it at 1024 × 768, rather than widening the window past the screen.
    auto* wahl = new Fliesslayout(auswahl_);
    wahl->setContentsMargins(0, 0, 0, 0);
    wahl->setzeAbstaende(fontMetrics().averageCharWidth() * 2, -1);
    wahl->addWidget(mitBeschriftung(tr("Rei&he:"), reihe_));
    wahl->addWidget(mitBeschriftung(tr("&Läufe:"), laeufe_));
    wahl->addWidget(mitBeschriftung(tr("Versuche &je Lauf:"), versucheJeLauf_));
    wahl->addWidget(wuerfeln_);

    // A row that wraps where the window is narrow.
    auto* ausgabe = new Fliesslayout(ausgabe_);
    ausgabe->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* knopf : NeueSpeicherknoepfe(this)) ausgabe->addWidget(knopf);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(auswahl_);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(legende_);
    spalte->addWidget(ausgabe_);
    // The chart needs its first, empty picture, and the button, created without a text, gets its
    // words only from passeKnopfAn().
    zeichne();
    passeKnopfAn();
}

void Laeufeansicht::zeige(const Laborlage& lage)
{
    if (lage.theorie != theorie_) {
        theorie_ = lage.theorie;
        // This only sets a flag in the diagram; the theory appears or goes with the redraw that
        // follows.
        diagramm_->zeigeTheorie(theorie_);
        zeichne();
    }
    // Compares the pointers, not the results: another sheet object leads to a redraw. This and the
    // theory are handled first because the return below leaves when the series are unchanged.
    if (lage.klasse != klasse_) {
        klasse_ = lage.klasse;
        zeichne();
    }
    if (lage.nummern == nummern_ && lage.wahl == wahl_ && lage.artenGemischt() == artenGemischt_) return;
    nummern_ = lage.nummern;
    wahl_ = lage.wahl;
    artenGemischt_ = lage.artenGemischt();
    // The same series stays chosen while it is offered.
    const int gewaehlt = reihe_->currentIndex() < 0 ? gewuenschteReihe_ : reihe_->currentData().toInt();
    // clear() and the first addItem() move the current index. Unblocked, each move would call
    // verwirfVeraltetes() on a half-filled list and throw away runs that still fit; the check is
    // made once by hand at the end instead.
    const QSignalBlocker still(reihe_);
    reihe_->clear();
    // Entry i of the list must stay the series in nummern_[i] and wahl_[i], since the other
    // methods use the current index to look into both. The entry's data is the series' number, by
    // which it is found again when its position changes.
    for (std::size_t i = 0; i < nummern_.size() && i < wahl_.size(); ++i) {
        reihe_->addItem(QString::fromStdString(
                            wuerfel::ReiheMitWuerfen(nummern_[i], wahl_[i].art, wahl_[i].wuerfe, artenGemischt_)),
                        nummern_[i]);
    }
    // findData() gives -1 for a series no longer offered, which makes the first one the choice.
    reihe_->setCurrentIndex(std::max(0, reihe_->findData(gewaehlt)));
    // Even if the same number stays chosen, its throws, start value or kind may have changed under
    // it, and then the runs shown no longer fit.
    verwirfVeraltetes();
}

bool Laeufeansicht::gehoertZurWahl(const wuerfel::Laeufebild& bild) const
{
    if (bild.geplant == 0) return true;
    // With no series chosen the index is -1, which becomes the largest size_t and fails the bounds
    // check below, so the answer is false. The runs and trials fields are not compared: changing
    // them leaves a finished picture standing until the next start.
    const auto i = static_cast<std::size_t>(reihe_->currentIndex());
    return i < wahl_.size() && wahl_[i].wuerfe == bild.wuerfe && wahl_[i].start == bild.start &&
           wahl_[i].art == bild.art;
}

void Laeufeansicht::verwirfVeraltetes()
{
    if (gehoertZurWahl(*bild_)) return;
    // Halted before passeKnopfAn(), which reads the button's words from laeuft().
    if (rechner_.laeuft()) rechner_.halteAn();
    bild_ = std::make_shared<const wuerfel::Laeufebild>();
    zeichne();
    passeKnopfAn();
}

QString Laeufeansicht::angaben() const
{
    const auto i = static_cast<std::size_t>(std::max(0, reihe_->currentIndex()));
    const int nummer = i < nummern_.size() ? nummern_[i] : 0;
    const Laeufeplan gezeigt = plan();
    return tr("%1 · Startwert %2 · Stand: %3")
        .arg(QString::fromStdString(wuerfel::ReiheMitWuerfen(nummer, gezeigt.art, gezeigt.wuerfe, artenGemischt_)),
             QString::number(gezeigt.start), QString::fromStdString(wuerfel::Datumstext(datum_())));
}

Laeufeplan Laeufeansicht::plan() const
{
    // Runs already made keep their own settings: with 30 runs of 100 on show and the field moved
    // to 200, the plan still says 100, so exports and worksheet describe what is drawn.
    if (bild_->versucheJeLauf > 0) {
        return {bild_->wuerfe, bild_->start, bild_->versucheJeLauf, bild_->geplant, bild_->art};
    }
    const auto i = static_cast<std::size_t>(std::max(0, reihe_->currentIndex()));
    // With no series offered, the usual throws and start value 0 stand in, so that a sheet or
    // picture can still be made.
    const Reihenwahl gewaehlt = i < wahl_.size() ? wahl_[i] : Reihenwahl{wuerfel::wuerfeProVersuch, 0};
    return {gewaehlt.wuerfe, gewaehlt.start, versucheJeLauf_->value(), laeufe_->value(), gewaehlt.art};
}

void Laeufeansicht::setzeZeichenmass(const Zeichenmass& mass)
{
    auswahl_->setVisible(!mass.vortrag);
    ausgabe_->setVisible(!mass.vortrag);
    diagramm_->setzeZeichenmass(mass);
    legende_->setFont(mass.schrift);
    // The diagram only stores the new line width; it takes a redraw to show it.
    zeichne();
}

void Laeufeansicht::zeichne()
{
    // The class's groups of a pair with as many trials and throws as these runs, among them.
    std::vector<std::int64_t> gruppentreffer;
    for (const wuerfel::Gruppenzeile& gruppe : klasse_ ? klasse_->gruppen() : std::vector<wuerfel::Gruppenzeile>{}) {
        // Hit counts compare only at equal n: beside runs of 100 trials a group with 120 is left
        // out. vollstaendig() has to be asked before treffer is dereferenced below.
        if (gruppe.art == bild_->art && gruppe.wuerfe == bild_->wuerfe && gruppe.vollstaendig() &&
            gruppe.versuche == bild_->versucheJeLauf) {
            gruppentreffer.push_back(*gruppe.treffer);
        }
    }
    diagramm_->zeige(*bild_, gruppentreffer);
    legende_->folge(diagramm_->chart());
}

const QChart* Laeufeansicht::legendenquelle() const
{
    return diagramm_->chart();
}

bool Laeufeansicht::schalteEigeneRechnung()
{
    // The answer is true even where no series is offered and nothing starts.
    wuerfleOderHalteAn();
    return true;
}

void Laeufeansicht::setzeTempo(std::int64_t versucheJeSekunde)
{
    rechner_.setzeTempo(versucheJeSekunde);
}

void Laeufeansicht::stelleWiederHer(const Laboreinstellungen& einstellungen)
{
    nimmImBereich(laeufe_, einstellungen.laeufe);
    nimmImBereich(versucheJeLauf_, einstellungen.versucheJeLauf);
    gewuenschteReihe_ = einstellungen.laeufeReihe;
    // If the list does not offer the series yet, the number waits in gewuenschteReihe_ until
    // zeige() fills it. If it does, the change of index runs verwirfVeraltetes(), which drops runs
    // of another series.
    if (const int i = reihe_->findData(gewuenschteReihe_); i >= 0) reihe_->setCurrentIndex(i);
}

void Laeufeansicht::merke(Laboreinstellungen& einstellungen) const
{
    einstellungen.laeufe = laeufe_->value();
    einstellungen.versucheJeLauf = versucheJeLauf_->value();
    // While the list is empty the restored number is passed on, so saving before the first series
    // arrive does not lose it.
    einstellungen.laeufeReihe = reihe_->currentIndex() < 0 ? gewuenschteReihe_ : reihe_->currentData().toInt();
}

void Laeufeansicht::wuerfleOderHalteAn()
{
    if (rechner_.laeuft()) {
        rechner_.halteAn();
    } else if (const auto i = static_cast<std::size_t>(reihe_->currentIndex()); i < wahl_.size()) {
        // Takes the fields rather than plan(), which would repeat the settings of the runs on show
        // and ignore a new entry.
        rechner_.starte({wahl_[i].wuerfe, wahl_[i].start, versucheJeLauf_->value(), laeufe_->value(), wahl_[i].art});
    }
    passeKnopfAn();
}

// The running state is asked for, not announced, so this must follow each start, halt and new
// picture; the call after the last picture turns "Anhalten" back into "Würfeln" and unlocks the
// fields.
void Laeufeansicht::passeKnopfAn()
{
    const bool laeuft = rechner_.laeuft();
    wuerfeln_->setText(laeuft ? tr("&Anhalten") : tr("Wü&rfeln"));
    wuerfeln_->setAccessibleName(laeuft ? tr("Anhalten") : tr("Würfeln"));
    for (QWidget* feld : std::initializer_list<QWidget*>{reihe_, laeufe_, versucheJeLauf_}) feld->setEnabled(!laeuft);
}

std::optional<Ausfuhrnamen> Laeufeansicht::ausfuhrnamen() const
{
    return Ausfuhrnamen{tr("Läufe"), tr("Läufe"), QStringLiteral("wuerfellabor-laeufe")};
}

QString Laeufeansicht::speichere(Ausfuhrformat format, const QString& pfad)
{
    if (format == Ausfuhrformat::Csv) {
        // The settings come from bild_, as the classes do, so both parts of the CSV agree whatever
        // the fields say now. Within this branch the local name hides the method angaben().
        const QString angaben =
            CsvAngaben({{tr("Versuchsart"), QString::fromStdString(wuerfel::Versuchsartname(bild_->art))},
                        {tr("Würfe je Versuch"), QString::number(bild_->wuerfe)},
                        {tr("Startwert"), QString::number(bild_->start)},
                        {tr("Läufe"), QString::number(bild_->geplant)},
                        {tr("Versuche je Lauf"), QString::number(bild_->versucheJeLauf)},
                        {tr("Stand"), QString::fromStdString(wuerfel::Datumstext(datum_()))}});
        return SpeichereCsv(QString::fromStdString(wuerfel::LaeufeCsv(*bild_)) + angaben, pfad);
    }
    QString fehler;
    // The settings beneath, of the runs to come before any is made.
    diagramm_->mitZeile(angaben(), [&] {
        // mitZeile() calls this before it returns, so fehler may be captured by reference and is
        // set when it is returned below.
        fehler = format == Ausfuhrformat::Png ? SpeicherePng(*diagramm_, pfad)
                                              : SpeichereSvg(*diagramm_, pfad, window()->windowTitle());
    });
    return fehler;
}

Blattinhalt Laeufeansicht::blattinhalt() const
{
    // The names bind by position, so they must keep the order of Laeufeplan's members; swapping
    // two numbers there would still compile and mislabel the sheet.
    const auto [wuerfe, start, versuche, laeufe, art] = plan();
    Blattinhalt inhalt;
    inhalt.frage = Lektionsfrage(art);
    // The theory only where shown: a sheet made while it is hidden leaves the class to guess.
    const QString vorhaben =
        tr("%1 mit %2, %3, Startwert %4")
            .arg(Laeufetext(laeufe, versuche), WuerfenDativ(wuerfe),
                 QString::fromStdString(wuerfel::VersuchsartMitTreffer(art)), QString::number(start));
    // The plan gives the total and bild_ the runs done: halted after 12 of 30 the sheet says 12 of
    // 30, before any run 0 of the number in the field.
    inhalt.beschriftung
        << (theorie_ ? tr("%1, Theorie %2").arg(vorhaben, Prozent(wuerfel::Trefferwahrscheinlichkeit(art, wuerfe)))
                     : vorhaben)
        << tr("%1 von %2 Läufen fertig").arg(Ganzzahl(bild_->laeufe), Ganzzahl(laeufe))
        << tr("Stand: %1").arg(QString::fromStdString(wuerfel::Datumstext(datum_())));
    inhalt.tabellentitel = tr("Die Läufe");
    inhalt.tabelle = {
        {tr("Läufe (M)"), tr("Versuche je Lauf (n)"), tr("Würfe je Versuch (K)"), tr("Startwert"), tr("Versuchsart")},
        {Ganzzahl(laeufe), Ganzzahl(versuche), Ganzzahl(wuerfe), QString::number(start),
         QString::fromStdString(wuerfel::Versuchsartname(art))}};
    inhalt.bild = diagramm_->size();
    return inhalt;
}

void Laeufeansicht::zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse)
{
    ZeichneDiagramm(*diagramm_, maler, ziel, groesse);
}
