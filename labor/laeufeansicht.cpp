// SPDX-License-Identifier: MIT

#include "laeufeansicht.h"

#include "ausfuhr.h"
#include "deutsch.h"
#include "fliesslayout.h"
#include "laeufediagramm.h"
#include "legende.h"
#include "speicherknopf.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A class of 30, each pupil with 100 trials.
constexpr int anfangsLaeufe = 30;
constexpr int anfangsVersuche = 100;
constexpr int hoechstens = 1'000'000;

QSpinBox* neuesZahlenfeld(int wert, const QString& name, const QString& zugangsname)
{
    auto* feld = new QSpinBox;
    feld->setObjectName(name);
    feld->setAccessibleName(zugangsname);
    feld->setRange(1, hoechstens);
    feld->setValue(wert);
    feld->setLocale(QLocale(QLocale::German, QLocale::Germany));
    feld->setGroupSeparatorShown(true);
    return feld;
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

Laeufeansicht::Laeufeansicht(QWidget* parent, std::function<Laeufelauf::Uhr::time_point()> uhr)
    : Laboransicht(parent),
      lauf_(nullptr, std::move(uhr)),
      diagramm_(new Laeufediagramm),
      legende_(new Legende),
      reihe_(new QComboBox),
      laeufe_(neuesZahlenfeld(anfangsLaeufe, QStringLiteral("laeufe"), QStringLiteral("Läufe"))),
      versucheJeLauf_(
          neuesZahlenfeld(anfangsVersuche, QStringLiteral("versucheJeLauf"), QStringLiteral("Versuche je Lauf"))),
      wuerfeln_(new QPushButton),
      auswahl_(new QWidget),
      ausgabe_(new QWidget)
{
    reihe_->setObjectName(QStringLiteral("laeufeReihe"));
    reihe_->setAccessibleName(QStringLiteral("Reihe"));
    reihe_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    wuerfeln_->setObjectName(QStringLiteral("wuerfeln"));
    wuerfeln_->setToolTip(QStringLiteral("Der erste Lauf beginnt beim Startwert der Reihe, jeder weitere "
                                         "dort, wo der vorige endete."));
    connect(wuerfeln_, &QPushButton::clicked, this, &Laeufeansicht::wuerfleOderHalteAn);
    connect(&lauf_, &Laeufelauf::neuesBild, this, [this] {
        zeichne();
        passeKnopfAn();
    });

    // A row that wraps where the window is narrow, as a larger style's
    // fields make it at 1024 × 768, rather than widening the window past the screen.
    auto* wahl = new Fliesslayout(auswahl_);
    wahl->setContentsMargins(0, 0, 0, 0);
    wahl->setzeAbstaende(fontMetrics().averageCharWidth() * 2, -1);
    wahl->addWidget(mitBeschriftung(QStringLiteral("Rei&he:"), reihe_));
    wahl->addWidget(mitBeschriftung(QStringLiteral("&Läufe:"), laeufe_));
    wahl->addWidget(mitBeschriftung(QStringLiteral("Versuche &je Lauf:"), versucheJeLauf_));
    wahl->addWidget(wuerfeln_);

    auto* ausgabe = new QHBoxLayout(ausgabe_);
    ausgabe->setContentsMargins(0, 0, 0, 0);
    ausgabe->addStretch(1);
    for (QPushButton* knopf : NeueSpeicherknoepfe(
             this, {QStringLiteral("Läufe"), QStringLiteral("Läufe"), QStringLiteral("wuerfellabor-laeufe")})) {
        ausgabe->addWidget(knopf);
    }

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(auswahl_);
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(legende_);
    spalte->addWidget(ausgabe_);
    zeichne();
    passeKnopfAn();
}

void Laeufeansicht::zeige(const Laborbild& bild)
{
    if (bild.nummern == nummern_ && std::equal(bild.wahl.begin(), bild.wahl.end(), wahl_.begin(), wahl_.end(),
                                               [](const Reihenwahl& a, const Reihenwahl& b) {
                                                   return a.wuerfe == b.wuerfe && a.start == b.start;
                                               })) {
        return;
    }
    nummern_ = bild.nummern;
    wahl_ = bild.wahl;
    // The same series stays chosen while it is offered.
    const int gewaehlt = reihe_->currentIndex() < 0 ? -1 : reihe_->currentData().toInt();
    const QSignalBlocker still(reihe_);
    reihe_->clear();
    for (std::size_t i = 0; i < nummern_.size() && i < wahl_.size(); ++i) {
        reihe_->addItem(
            QStringLiteral("Reihe %1: %2").arg(nummern_[i] + 1).arg(Anzahl(wahl_[i].wuerfe, "Wurf", "Würfe")),
            nummern_[i]);
    }
    reihe_->setCurrentIndex(std::max(0, reihe_->findData(gewaehlt)));
}

void Laeufeansicht::setzeZeichenmass(const Zeichenmass& mass)
{
    auswahl_->setVisible(!mass.vortrag);
    ausgabe_->setVisible(!mass.vortrag);
    diagramm_->setzeZeichenmass(mass);
    legende_->setFont(mass.schrift);
    zeichne();
}

void Laeufeansicht::zeichne()
{
    diagramm_->zeige(lauf_.bild());
    legende_->folge(diagramm_->chart());
}

const QChart* Laeufeansicht::legendenquelle() const
{
    return diagramm_->chart();
}

bool Laeufeansicht::schalteEigenenLauf()
{
    wuerfleOderHalteAn();
    return true;
}

void Laeufeansicht::setzeTempo(std::int64_t versucheJeSekunde)
{
    lauf_.setzeTempo(versucheJeSekunde);
}

void Laeufeansicht::wuerfleOderHalteAn()
{
    if (lauf_.laeuft()) {
        lauf_.halteAn();
    } else if (const auto i = static_cast<std::size_t>(reihe_->currentIndex()); i < wahl_.size()) {
        lauf_.starte({wahl_[i].wuerfe, wahl_[i].start, versucheJeLauf_->value(), laeufe_->value()});
    }
    passeKnopfAn();
}

void Laeufeansicht::passeKnopfAn()
{
    const bool laeuft = lauf_.laeuft();
    wuerfeln_->setText(laeuft ? QStringLiteral("&Anhalten") : QStringLiteral("Wü&rfeln"));
    wuerfeln_->setAccessibleName(laeuft ? QStringLiteral("Anhalten") : QStringLiteral("Würfeln"));
    for (QWidget* feld : std::initializer_list<QWidget*>{reihe_, laeufe_, versucheJeLauf_}) feld->setEnabled(!laeuft);
}

QString Laeufeansicht::speicherePngAls(const QString& pfad)
{
    return SpeicherePng(*diagramm_, pfad);
}

QString Laeufeansicht::speichereSvgAls(const QString& pfad)
{
    return SpeichereSvg(*diagramm_, pfad, window()->windowTitle());
}

QString Laeufeansicht::speichereCsvAls(const QString& pfad)
{
    return SpeichereCsv(QString::fromStdString(wuerfel::LaeufeCsv(lauf_.bild())), pfad);
}
