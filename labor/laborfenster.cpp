// SPDX-License-Identifier: MIT

#include "laborfenster.h"

#include "einstellungsdatei.h"
#include "gemerkterrahmen.h"
#include "laboransicht.h"
#include "laborzugang.h"
#include "laeufeansicht.h"
#include "laufleiste.h"
#include "praesentation.h"
#include "reihenspalte.h"
#include "theorieansicht.h"
#include "verlaufsansicht.h"
#include "versuchsansicht.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto bildabstand = std::chrono::milliseconds(33);

Einstellungsdatei einstellungen()
{
    return Einstellungsdatei(QStringLiteral("wuerfel/wuerfellabor.conf"));
}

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
      laeufe_(new Laeufeansicht),
      praesentation_(new Praesentation)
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
    links->addWidget(praesentation_);
    links->addWidget(leiste_);
    praesentation_->hide();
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
    connect(leiste_, &Laufleiste::praesentationGewuenscht, this, [this] { setzePraesentation(true); });
    connect(spalte_, &Reihenspalte::geaendert, this, &Laborfenster::zeichne);
    stelleWiederHer();
    spalte_->passeBreiteAn();
    lauf_.setzeTempo(leiste_->tempo());
    laeufe_->setzeTempo(leiste_->tempo());
    lauf_.setzeZiel(leiste_->ziel());

    const auto neueTaste = [this](const QString& name, const QList<QKeySequence>& tasten, auto wirkung) {
        auto* aktion = new QAction(name, this);
        aktion->setShortcuts(tasten);
        connect(aktion, &QAction::triggered, this, wirkung);
        addAction(aktion);
        return aktion;
    };
    neueTaste(QStringLiteral("Präsentation"), {QKeySequence(Qt::Key_F11)},
              [this] { setzePraesentation(!istPraesentation()); });
    // The bar's step also where the bar is hidden.
    neueTaste(QStringLiteral("Einzelschritt"), {QKeySequence(Qt::Key_F10)},
              [this] { leiste_->drueckeEinzelschritt(); });
    neueTaste(QStringLiteral("Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &QWidget::close);
    vortragstasten_ = {
        neueTaste(QStringLiteral("Präsentation beenden"), {QKeySequence(Qt::Key_Escape)},
                  [this] { setzePraesentation(false); }),
        neueTaste(QStringLiteral("Start, Pause, Weiter"), {QKeySequence(Qt::Key_Space)}, &Laborfenster::leertaste),
        neueTaste(QStringLiteral("Nächste Ansicht"), QKeySequence::keyBindings(QKeySequence::NextChild),
                  [this] { blaettere(1); }),
        neueTaste(QStringLiteral("Vorige Ansicht"), QKeySequence::keyBindings(QKeySequence::PreviousChild),
                  [this] { blaettere(-1); }),
    };
    for (QAction* taste : vortragstasten_) taste->setEnabled(false);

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
    const Einstellungsdatei gemerkt = einstellungen();
    spalte_->stelleWiederHer(gemerkt);
    leiste_->stelleWiederHer(gemerkt);
    ansichten_->setCurrentIndex(gemerkt.value(seitenSchluessel, 0).toInt());
    // The remembered place and size within a screen that is there now.
    if (!stelleRahmenWiederHer(*this, gemerkt.value(rahmenSchluessel).toByteArray(), fensterrahmen)) {
        setGeometry(Anfangsrahmen(QSize(1000, 700), screen()->availableGeometry()));
    }
}

void Laborfenster::closeEvent(QCloseEvent* ereignis)
{
    Einstellungsdatei gemerkt = einstellungen();
    spalte_->merke(gemerkt);
    leiste_->merke(gemerkt);
    gemerkt.setValue(seitenSchluessel, ansichten_->currentIndex());
    // A presentation is not remembered: the lab opens as its window was.
    gemerkt.setValue(rahmenSchluessel, istPraesentation() ? rahmenVorPraesentation_ : saveGeometry());
    gemerkt.speichere();  // a failure is said on standard error; the window is closing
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

void Laborfenster::setzePraesentation(bool an)
{
    if (an == istPraesentation()) return;
    if (an) {
        rahmenVorPraesentation_ = saveGeometry();
        zustandVorPraesentation_ = windowState();
        fokusVorPraesentation_ = QApplication::focusWidget();
    }
    for (QWidget* teil : {static_cast<QWidget*>(spalte_), static_cast<QWidget*>(leiste_),
                          static_cast<QWidget*>(ansichten_->tabBar())}) {
        teil->setVisible(!an);
    }
    praesentation_->setVisible(an);
    for (QAction* taste : vortragstasten_) taste->setEnabled(an);
    if (an) {
        praesentationshoehe_ = screen()->geometry().height();
        passeAn(Vortragsmass(praesentationshoehe_, font()));
        showFullScreen();
        // The keys go to the window, not to a control now hidden.
        setFocus();
    } else {
        rahmenVorPraesentation_.clear();
        praesentationshoehe_ = 0;
        passeAn(Fenstermass(font()));
        if (zustandVorPraesentation_ & Qt::WindowMaximized) {
            showMaximized();
        } else {
            showNormal();
        }
        if (fokusVorPraesentation_) fokusVorPraesentation_->setFocus();
    }
    zeichne();
}

void Laborfenster::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    // Moved to another screen, the presentation takes its size.
    if (istPraesentation() && screen()->geometry().height() != praesentationshoehe_) {
        praesentationshoehe_ = screen()->geometry().height();
        passeAn(Vortragsmass(praesentationshoehe_, font()));
    }
}

void Laborfenster::contextMenuEvent(QContextMenuEvent* ereignis)
{
    if (!istPraesentation()) {
        QMainWindow::contextMenuEvent(ereignis);
        return;
    }
    QMenu menue(this);
    menue.addActions(QList<QAction*>(vortragstasten_.begin(), vortragstasten_.end()));
    menue.exec(ereignis->globalPos());
}

void Laborfenster::passeAn(const Zeichenmass& mass)
{
    if (mass.vortrag) praesentation_->setzeHoehe(praesentationshoehe_);
    for (Laboransicht* ansicht : alleAnsichten_) ansicht->setzeZeichenmass(mass);
}

void Laborfenster::leertaste()
{
    if (!static_cast<Laboransicht*>(ansichten_->currentWidget())->schalteEigenenLauf()) {
        leiste_->drueckeStartOderPause();
    }
}

void Laborfenster::blaettere(int schritt)
{
    const int seiten = ansichten_->count();
    ansichten_->setCurrentIndex((ansichten_->currentIndex() + schritt + seiten) % seiten);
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
    auto* vorn = static_cast<Laboransicht*>(ansichten_->currentWidget());
    vorn->zeige(bild);
    if (istPraesentation()) praesentation_->zeige(bild, *vorn);
}
