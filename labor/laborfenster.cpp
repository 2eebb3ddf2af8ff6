// SPDX-License-Identifier: MIT

#include "laborfenster.h"

#include "ansichten.h"
#include "einstellungsdatei.h"
#include "gemerkterrahmen.h"
#include "hilfe.h"
#include "laboransicht.h"
#include "laboreinstellungen.h"
#include "laborzugang.h"
#include "laufleiste.h"
#include "praesentation.h"
#include "reihenspalte.h"
#include "takt.h"
#include "tasten.h"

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

// The room a window manager's frame takes at most, around the window.
const QMargins fensterrahmen(8, 40, 8, 8);

}  // namespace

// Joins the lab's parts in one window: the column supplies the series, the bar sends the commands,
// `lauf_` computes and the views draw. A snapshot from the run replaces `stand_` and starts a
// timer, whose timeout calls `zeichne`; this gathers a `Laborlage` and hands it to the view in
// front. `hatLauf_` and `stand_` decide which buttons the bar offers. Settings are read here and
// written in `closeEvent`. A presentation hides column, bar and tabs, switches on its own keys and
// remembers what leaving it must restore.
Laborfenster::Laborfenster(QWidget* parent)
    : QMainWindow(parent),
      stand_(std::make_shared<const Laborstand>()),
      spalte_(new Reihenspalte),
      leiste_(new Laufleiste),
      ansichten_(new QTabWidget),
      praesentation_(new Praesentation)
{
    meldeLaborFuerBildschirmleser();
    setWindowTitle(tr("Würfellabor"));
    ansichten_->setDocumentMode(true);
    ansichten_->setAccessibleName(tr("Ansichten"));
    ansichten_->tabBar()->setAccessibleName(tr("Ansichten"));
    // The views as `Ansichten()` lists them; the window draws the one in front.
    for (const Ansichtsart& art : Ansichten()) fuegeHinzu(art.name, art.neu(), art.titel);
    // Connected after the views are in: the first addTab already emits currentChanged, before
    // `fuegeHinzu` has stored its entry in `seiten_`, and `ansichtVorn` would then look up an
    // entry that is not there.
    connect(ansichten_, &QTabWidget::currentChanged, this, &Laborfenster::zeichne);

    auto* mitte = new QWidget;
    auto* links = new QVBoxLayout;
    links->addWidget(ansichten_, 1);
    links->addWidget(praesentation_);
    links->addWidget(leiste_);
    praesentation_->hide();
    auto* haupt = new QHBoxLayout(mitte);
    haupt->addLayout(links, 1);
    haupt->addWidget(spalte_);
    setCentralWidget(mitte);

    connect(leiste_, &Laufleiste::start, this, &Laborfenster::starte);
    connect(leiste_, &Laufleiste::einzelschritt, this, &Laborfenster::einzelschritt);
    // Slots run in the order of their connection, so the run has the new target before the buttons
    // and the picture are brought up to date.
    connect(leiste_, &Laufleiste::zielGewaehlt, &lauf_, &Laborlauf::setzeZiel);
    connect(leiste_, &Laufleiste::zielGewaehlt, this, &Laborfenster::passeKnoepfeAn);
    connect(leiste_, &Laufleiste::zielGewaehlt, this, &Laborfenster::zeichne);
    connect(leiste_, &Laufleiste::pauseOderWeiter, this, &Laborfenster::pauseOderWeiter);
    connect(leiste_, &Laufleiste::zuruecksetzen, this, &Laborfenster::setzeZurueck);
    connect(leiste_, &Laufleiste::tempoGewaehlt, &lauf_, &Laborlauf::setzeTempo);
    connect(leiste_, &Laufleiste::tempoGewaehlt, this, [this](std::int64_t tempo) {
        for (const Seite& seite : seiten_) seite.ansicht->setzeTempo(tempo);
    });
    connect(leiste_, &Laufleiste::praesentationGewuenscht, this, [this] { setzePraesentation(true); });
    connect(spalte_, &Reihenspalte::geaendert, this, &Laborfenster::zeichne);

    zeichentakt_.setSingleShot(true);
    zeichentakt_.setInterval(Bildabstand);
    connect(&zeichentakt_, &QTimer::timeout, this, &Laborfenster::zeichne);
    // The run reports as it goes; the window keeps what it brings and draws
    // it at most once a frame.
    connect(&lauf_, &Laborlauf::neuerStand, this, [this](const std::shared_ptr<const Laborstand>& stand) {
        stand_ = stand;
        // A running timer is left alone: starting it again would put its timeout off with each
        // report, and reports closer together than `Bildabstand` would keep the picture from being
        // drawn. Those in between merely replace `stand_`.
        if (!zeichentakt_.isActive()) zeichentakt_.start();
    });

    const std::unique_ptr<Einstellungsdatei> gemerkt = OeffneLaboreinstellungen();
    // Bringing the remembered view to the front can already call `zeichne`, which is why `stand_`
    // begins as an empty snapshot and not as null.
    stelleWiederHer(Laboreinstellungen::lies(*gemerkt));
    if (!gemerkt->lesefehler().isEmpty()) leiste_->zeigeHinweis(gemerkt->lesefehler());
    spalte_->passeBreiteAn();
    // Taken from the bar after it was restored, so that the run and the views begin with the
    // remembered speed and target.
    lauf_.setzeTempo(leiste_->tempo());
    for (const Seite& seite : seiten_) seite.ansicht->setzeTempo(leiste_->tempo());
    lauf_.setzeZiel(leiste_->ziel());

    // The action belongs to the window and is added to it, so its shortcut works without a menu
    // showing it. It is returned so that the help menu and `vortragstasten_` can hold the same
    // action.
    const auto neueTaste = [this](Taste taste, auto wirkung) {
        const Tastenbelegung& belegung = Belegung(taste);
        auto* aktion = new QAction(Wirkung(belegung), this);
        aktion->setShortcuts(belegung.folgen);
        connect(aktion, &QAction::triggered, this, wirkung);
        addAction(aktion);
        return aktion;
    };
    QMenu* hilfe = leiste_->hilfemenue();
    hilfe->addAction(neueTaste(Taste::Hilfe, [this] { zeigeHandbuch(this); }));
    hilfe->addAction(tr("Über Würfellabor …"), this, [this] { zeigeUeber(this); });
    neueTaste(Taste::Praesentation, [this] { setzePraesentation(!istPraesentation()); });
    // The bar's step also where the bar is hidden.
    neueTaste(Taste::Einzelschritt, [this] { leiste_->drueckeEinzelschritt(); });
    neueTaste(Taste::Beenden, &QWidget::close);
    // In a presentation too; T alone is the class's call of a hit in "Echte Würfe".
    neueTaste(Taste::TheorieVerbergen, [this] { spalte_->verbergeTheorie(!spalte_->theorieVerborgen()); });
    vortragstasten_ = {
        neueTaste(Taste::PraesentationBeenden, [this] { setzePraesentation(false); }),
        neueTaste(Taste::StartPauseWeiter, &Laborfenster::leertaste),
        neueTaste(Taste::NaechsteAnsicht, [this] { blaettere(1); }),
        neueTaste(Taste::VorigeAnsicht, [this] { blaettere(-1); }),
    };
    // Off until a presentation begins: an enabled shortcut of the window is served before the
    // control with the focus, so the space bar could no longer press a button.
    for (QAction* taste : vortragstasten_) taste->setEnabled(false);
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
    // A screen smaller than the frame would give a negative size; zero is the least.
    const QSize raum = verfuegbar.size().shrunkBy(fensterrahmen).expandedTo(QSize(0, 0));
    // At least the wish and four fifths of the screen, at most the room inside the frame. With
    // 1000 x 700 wished on 1920 x 1040, the room is 1904 x 992 and the window becomes 1536 x 832,
    // placed at (192, 120). On 800 x 600 the room decides: 784 x 552.
    const QSize groesse = gewuenscht.expandedTo(verfuegbar.size() * 0.8).boundedTo(raum);
    // The frame, title bar and all, centred on the screen; the window inside it.
    QRect rahmen(QPoint(), groesse.grownBy(fensterrahmen));
    rahmen.moveCenter(verfuegbar.center());
    return rahmen.marginsRemoved(fensterrahmen);
}

void Laborfenster::stelleWiederHer(const Laboreinstellungen& einstellungen)
{
    spalte_->stelleWiederHer(einstellungen);
    leiste_->stelleWiederHer(einstellungen);
    for (const Seite& seite : seiten_) seite.ansicht->stelleWiederHer(einstellungen);
    // By its name; an older version kept the tab's place, which still counts.
    bool platz = false;
    const int alt = einstellungen.ansicht.toInt(&platz);
    // With neither a known name nor a valid place, the tab already in front stays.
    if (ansicht(einstellungen.ansicht) != nullptr) {
        zeigeAnsicht(einstellungen.ansicht);
    } else if (platz && alt >= 0 && alt < static_cast<int>(seiten_.size())) {
        ansichten_->setCurrentIndex(alt);
    }
    // The remembered place and size within a screen that is there now.
    if (!stelleRahmenWiederHer(*this, einstellungen.rahmen, fensterrahmen)) {
        setGeometry(Anfangsrahmen(QSize(1000, 700), screen()->availableGeometry()));
    }
}

void Laborfenster::closeEvent(QCloseEvent* ereignis)
{
    const std::unique_ptr<Einstellungsdatei> datei = OeffneLaboreinstellungen();
    // Begins with the first values, so a setting that no part fills in below is written as its
    // default.
    Laboreinstellungen einstellungen;
    spalte_->merke(einstellungen);
    leiste_->merke(einstellungen);
    for (const Seite& seite : seiten_) seite.ansicht->merke(einstellungen);
    einstellungen.ansicht = vorn();
    // A presentation is not remembered: the lab opens as its window was.
    einstellungen.rahmen = istPraesentation() ? rahmenVorPraesentation_ : saveGeometry();
    einstellungen.schreibe(*datei);
    datei->speichere();  // a failure is said on standard error; the window is closing
    QMainWindow::closeEvent(ereignis);
}

// The tab and the entry in `seiten_` are added together, so both have the same index.
// `ansichtVorn` and `vorn` rely on that: tabs must not be moved, inserted or removed without
// changing `seiten_` alike. The tab widget takes ownership of the view; `seiten_` just points to
// it.
void Laborfenster::fuegeHinzu(const QString& name, Laboransicht* ansicht, const QString& titel)
{
    ansichten_->addTab(ansicht, titel);
    seiten_.push_back({name, ansicht});
    connect(ansicht, &Laboransicht::einzelschrittGewuenscht, this, &Laborfenster::einzelschritt);
    connect(ansicht, &Laboransicht::meldung, leiste_, &Laufleiste::zeigeHinweis);
}

Laboransicht* Laborfenster::ansicht(const QString& name) const
{
    for (const Seite& seite : seiten_) {
        if (seite.name == name) return seite.ansicht;
    }
    return nullptr;
}

Laboransicht* Laborfenster::ansichtVorn() const
{
    // Needs at least one tab: without one, currentIndex is -1 and `at` throws.
    return seiten_.at(static_cast<std::size_t>(ansichten_->currentIndex())).ansicht;
}

QString Laborfenster::vorn() const
{
    return seiten_.at(static_cast<std::size_t>(ansichten_->currentIndex())).name;
}

void Laborfenster::zeigeAnsicht(const QString& name)
{
    // An unknown name leaves the view in front as it is.
    if (Laboransicht* gesucht = ansicht(name)) ansichten_->setCurrentWidget(gesucht);
}

void Laborfenster::starte()
{
    // Stays true through a pause and at the target; `setzeZurueck` clears it.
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
    // Decided by the same snapshot that `passeKnoepfeAn` hands to the bar.
    if (stand_->laeuft) {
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
    // The hidden views are told as well, since each may come to the front later; all have let go
    // of the old run before the drawing below.
    for (const Seite& seite : seiten_) seite.ansicht->setzeZurueck();
    zeichne();
    passeKnoepfeAn();
}

void Laborfenster::setzePraesentation(bool an)
{
    // A second call with true would overwrite the remembered frame with that of the full screen.
    if (an == istPraesentation()) return;
    if (an) {
        rahmenVorPraesentation_ = saveGeometry();
        zustandVorPraesentation_ = windowState();
        fokusVorPraesentation_ = QApplication::focusWidget();
    }
    // The casts give the list one common type, which a braced list in a loop needs.
    for (QWidget* teil : {static_cast<QWidget*>(spalte_), static_cast<QWidget*>(leiste_),
                          static_cast<QWidget*>(ansichten_->tabBar())}) {
        teil->setVisible(!an);
    }
    praesentation_->setVisible(an);
    for (QAction* taste : vortragstasten_) taste->setEnabled(an);
    if (an) {
        // Set before `passeAn`, which hands it to the strip beneath the view, and before the
        // window grows, so that `resizeEvent` finds the height unchanged and does not measure
        // again.
        praesentationshoehe_ = screen()->geometry().height();
        passeAn(Vortragsmass(praesentationshoehe_, font()));
        showFullScreen();
        // The keys go to the window, not to a control now hidden.
        setFocus();
    } else {
        rahmenVorPraesentation_.clear();
        praesentationshoehe_ = 0;
        passeAn(Fenstermass(font()));
        // showNormal alone would bring a maximized window back at its smaller size.
        if (zustandVorPraesentation_ & Qt::WindowMaximized) {
            showMaximized();
        } else {
            showNormal();
        }
        if (fokusVorPraesentation_) fokusVorPraesentation_->setFocus();
    }
    zeichne();
}

// Heights are compared, not screens: going from 1080 to 1440 pixels measures the letters anew,
// while an equally high screen or a mere resize does not.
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
    // With bar and tabs hidden, this menu offers the presentation's keys to the mouse. It can live
    // on the stack because exec returns once it is closed, and the actions still belong to the
    // window.
    QMenu menue(this);
    menue.addActions(QList<QAction*>(vortragstasten_.begin(), vortragstasten_.end()));
    menue.exec(ereignis->globalPos());
}

void Laborfenster::passeAn(const Zeichenmass& mass)
{
    // On leaving a presentation the height is already 0, so it is passed on just for a
    // presentation's measure. The views get either measure, the hidden ones too, as paging may
    // bring them to the front.
    if (mass.vortrag) praesentation_->setzeHoehe(praesentationshoehe_);
    for (const Seite& seite : seiten_) seite.ansicht->setzeZeichenmass(mass);
}

void Laborfenster::leertaste()
{
    // The view in front is asked first; if it has no calculation of its own to start or halt, the
    // key acts on the lab's run.
    if (!ansichtVorn()->schalteEigeneRechnung()) {
        leiste_->drueckeStartOderPause();
    }
}

void Laborfenster::blaettere(int schritt)
{
    const int seiten = ansichten_->count();
    // Wraps at both ends. `seiten` is added because % keeps a negative sign in C++: of five views,
    // one step back from the first gives (0 - 1 + 5) % 5 = 4, the last.
    ansichten_->setCurrentIndex((ansichten_->currentIndex() + schritt + seiten) % seiten);
}

void Laborfenster::passeKnoepfeAn()
{
    // Running and at the target come from the last snapshot, so this is called again when the run
    // reports that it has stopped.
    leiste_->passeAn(hatLauf_, stand_->laeuft, stand_->amZiel());
}

void Laborfenster::zeichne()
{
    Laborlage lage{spalte_->nummern(), spalte_->wahl(), hatLauf_, stand_};
    lage.theorie = !spalte_->theorieVerborgen();
    for (const Seite& seite : seiten_) {
        // Asks the hidden views too, since the class's results may be held by one that is not in
        // front. If none has any, `lage` keeps its empty sheet. This comes before the column and
        // the view are given `lage`, so both see the same results.
        if (auto klasse = seite.ansicht->klassenbogen()) lage.klasse = std::move(klasse);
    }
    spalte_->zeigeErgebnisse(lage);
    Laboransicht* vorn = ansichtVorn();
    vorn->zeige(lage);
    if (istPraesentation()) praesentation_->zeige(lage, *vorn);
}
