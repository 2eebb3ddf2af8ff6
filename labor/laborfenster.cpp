// SPDX-License-Identifier: MIT

#include "laborfenster.h"

#include "laboransicht.h"
#include "laborzugang.h"
#include "laeufeansicht.h"
#include "laufleiste.h"
#include "reihenspalte.h"
#include "theorieansicht.h"
#include "verlaufsansicht.h"
#include "versuchsansicht.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto bildabstand = std::chrono::milliseconds(33);

QSettings einstellungen()
{
    return QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor"));
}

const QString grossSchluessel = QStringLiteral("ansicht/gross");
const QString seitenSchluessel = QStringLiteral("ansicht/seite");
const QString rahmenSchluessel = QStringLiteral("fenster/rahmen");

// The room a window manager's frame takes at most, around the window.
const QMargins fensterrahmen(8, 40, 8, 8);

std::int64_t wenigsteVersuche(const Laborstand& stand)
{
    if (stand.reihen.empty()) return 0;
    std::int64_t wenigste = stand.reihen.front().stand().versuche;
    for (const wuerfel::Anteilsverlauf& reihe : stand.reihen) wenigste = std::min(wenigste, reihe.stand().versuche);
    return wenigste;
}

}  // namespace

Laborfenster::Laborfenster(QWidget* parent)
    : QMainWindow(parent),
      spalte_(new Reihenspalte),
      leiste_(new Laufleiste),
      ansichten_(new QTabWidget),
      verlauf_(new Verlaufsansicht(lauf_)),
      laeufe_(new Laeufeansicht)
{
    meldeLaborFuerBildschirmleser();
    setWindowTitle(QStringLiteral("Würfellabor"));
    ansichten_->setDocumentMode(true);
    ansichten_->setAccessibleName(QStringLiteral("Ansichten"));
    ansichten_->tabBar()->setAccessibleName(QStringLiteral("Ansichten"));
    // Each view is one line here; the window draws the one in front.
    fuegeHinzu(verlauf_, QStringLiteral("Verlauf"));
    fuegeHinzu(new Versuchsansicht, QStringLiteral("Einzelne Versuche"));
    fuegeHinzu(laeufe_, QStringLiteral("Viele Läufe"));
    fuegeHinzu(new Theorieansicht, QStringLiteral("Theorie"));
    connect(ansichten_, &QTabWidget::currentChanged, this, &Laborfenster::zeichne);

    auto* seite = new QWidget;
    auto* links = new QVBoxLayout;
    links->addWidget(ansichten_, 1);
    links->addWidget(leiste_);
    auto* haupt = new QHBoxLayout(seite);
    haupt->addLayout(links, 1);
    haupt->addWidget(spalte_);
    setCentralWidget(seite);

    connect(leiste_, &Laufleiste::start, this, &Laborfenster::starte);
    connect(leiste_, &Laufleiste::einzelschritt, this, &Laborfenster::einzelschritt);
    connect(leiste_, &Laufleiste::zielGewaehlt, &lauf_, &Laborlauf::setzeZiel);
    connect(leiste_, &Laufleiste::zielGewaehlt, this, &Laborfenster::passeKnoepfeAn);
    connect(leiste_, &Laufleiste::zielGewaehlt, this, &Laborfenster::zeichne);
    connect(leiste_, &Laufleiste::pauseOderWeiter, this, &Laborfenster::pauseOderWeiter);
    connect(leiste_, &Laufleiste::zuruecksetzen, this, &Laborfenster::setzeZurueck);
    connect(leiste_, &Laufleiste::tempoGewaehlt, &lauf_, &Laborlauf::setzeTempo);
    connect(leiste_, &Laufleiste::tempoGewaehlt, laeufe_, &Laeufeansicht::setzeTempo);
    connect(leiste_, &Laufleiste::grossGewaehlt, this, &Laborfenster::setzeGross);
    connect(spalte_, &Reihenspalte::geaendert, this, &Laborfenster::zeichne);
    stelleWiederHer();
    lauf_.setzeTempo(leiste_->tempo());
    laeufe_->setzeTempo(leiste_->tempo());
    lauf_.setzeZiel(leiste_->ziel());

    auto* groesser = new QAction(QStringLiteral("Große Ansicht"), this);
    groesser->setShortcuts(QKeySequence::ZoomIn);
    connect(groesser, &QAction::triggered, this, [this] { setzeGross(true); });
    auto* kleiner = new QAction(QStringLiteral("Normale Ansicht"), this);
    kleiner->setShortcuts(QKeySequence::ZoomOut);
    connect(kleiner, &QAction::triggered, this, [this] { setzeGross(false); });
    auto* beenden = new QAction(QStringLiteral("Beenden"), this);
    beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(beenden, &QAction::triggered, this, &QWidget::close);
    addActions({groesser, kleiner, beenden});

    bildtakt_.setSingleShot(true);
    bildtakt_.setInterval(bildabstand);
    connect(&bildtakt_, &QTimer::timeout, this, &Laborfenster::zeichne);
    // The run reports as it goes; the window draws at most once a frame.
    connect(&lauf_, &Laborlauf::neuerStand, this, [this] {
        if (!bildtakt_.isActive()) bildtakt_.start();
    });
    // Once the series stand still, the window shows where at once, and the
    // buttons follow a run that stopped by itself.
    for (const auto steht : {&Laborlauf::angehalten, &Laborlauf::zielErreicht}) {
        connect(&lauf_, steht, this, [this] {
            zeichne();
            passeKnoepfeAn();
        });
    }
    connect(&lauf_, &Laborlauf::meldung, leiste_, &Laufleiste::zeigeHinweis);

    setzeGross(einstellungen().value(grossSchluessel, false).toBool());
    passeKnoepfeAn();
    zeichne();
}

QRect Anfangsrahmen(QSize gewuenscht, const QRect& verfuegbar)
{
    const QSize raum = verfuegbar.size().shrunkBy(fensterrahmen).expandedTo(QSize(0, 0));
    const QSize groesse = gewuenscht.expandedTo(verfuegbar.size() * 0.8).boundedTo(raum);
    // The frame, title bar and all, centred on the screen; the window inside it.
    QRect rahmen(QPoint(), groesse.grownBy(fensterrahmen));
    rahmen.moveCenter(verfuegbar.center());
    return rahmen.marginsRemoved(fensterrahmen);
}

void Laborfenster::stelleWiederHer()
{
    const QSettings gemerkt = einstellungen();
    spalte_->stelleWiederHer(gemerkt);
    leiste_->stelleWiederHer(gemerkt);
    ansichten_->setCurrentIndex(gemerkt.value(seitenSchluessel, 0).toInt());
    // Qt puts a remembered place back onto a screen that is there now.
    if (!restoreGeometry(gemerkt.value(rahmenSchluessel).toByteArray())) {
        setGeometry(Anfangsrahmen(QSize(1000, 700), screen()->availableGeometry()));
    }
}

void Laborfenster::closeEvent(QCloseEvent* ereignis)
{
    QSettings gemerkt = einstellungen();
    spalte_->merke(gemerkt);
    leiste_->merke(gemerkt);
    gemerkt.setValue(seitenSchluessel, ansichten_->currentIndex());
    gemerkt.setValue(rahmenSchluessel, saveGeometry());
    QMainWindow::closeEvent(ereignis);
}

void Laborfenster::fuegeHinzu(Laboransicht* ansicht, const QString& titel)
{
    ansichten_->addTab(ansicht, titel);
    alleAnsichten_.push_back(ansicht);
    connect(ansicht, &Laboransicht::einzelschrittGewuenscht, this, &Laborfenster::einzelschritt);
}

void Laborfenster::starte()
{
    hatLauf_ = true;
    spalte_->setzeLauf(true);
    lauf_.starte(spalte_->wahl());
    passeKnoepfeAn();
}

void Laborfenster::einzelschritt()
{
    // Before a run, a step starts one that stands still after its first trial.
    if (!hatLauf_) {
        hatLauf_ = true;
        spalte_->setzeLauf(true);
        lauf_.starte(spalte_->wahl(), false);
    }
    lauf_.einzelschritt();
    passeKnoepfeAn();
}

void Laborfenster::pauseOderWeiter()
{
    if (lauf_.stand().laeuft) {
        lauf_.pausiere();
    } else {
        lauf_.setzeFort();
    }
    passeKnoepfeAn();
}

void Laborfenster::setzeZurueck()
{
    lauf_.setzeZurueck();
    hatLauf_ = false;
    spalte_->setzeLauf(false);
    for (Laboransicht* ansicht : alleAnsichten_) ansicht->setzeZurueck();
    zeichne();
    passeKnoepfeAn();
}

void Laborfenster::setzeGross(bool gross)
{
    gross_ = gross;
    QSettings gemerkt = einstellungen();
    if (gemerkt.value(grossSchluessel, false).toBool() != gross) gemerkt.setValue(grossSchluessel, gross);
    leiste_->setzeGross(gross);
    QFont schrift = QApplication::font();
    if (gross) schrift.setPointSizeF(schrift.pointSizeF() * 1.4);
    centralWidget()->setFont(schrift);
    for (Laboransicht* ansicht : alleAnsichten_) ansicht->setzeGross(gross);
    spalte_->passeBreiteAn();
}

void Laborfenster::passeKnoepfeAn()
{
    const Laborstand stand = lauf_.stand();
    leiste_->passeAn(hatLauf_, stand.laeuft, stand.ziel > 0 && wenigsteVersuche(stand) >= stand.ziel);
}

void Laborfenster::zeichne()
{
    Laborstand stand = lauf_.stand();
    const Laborbild bild{spalte_->nummern(), spalte_->wahl(), std::move(stand.reihen),
                         hatLauf_,           stand.laeuft,    stand.ziel};
    spalte_->zeigeErgebnisse(bild);
    static_cast<Laboransicht*>(ansichten_->currentWidget())->zeige(bild);
}
