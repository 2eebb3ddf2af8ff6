// SPDX-License-Identifier: MIT

#include "laborlauf.h"

#include "theorie.h"
#include "worte.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

using wuerfel::Anteilsverlauf;

namespace {

// Portions grow while they take less than this, and shrink above four times
// it, so that a pause or a reset is answered within a few screen frames.
constexpr auto portionsdauer = std::chrono::milliseconds(10);
// Stands for "no limit" in grenze() and is the neutral start value of the minimum in
// wenigsteVersuche().
constexpr std::int64_t unbegrenzt = std::numeric_limits<std::int64_t>::max();
// The last trials of each series kept throw by throw, for the view of single trials.
constexpr std::size_t behalteneVersuche = 20;

}  // namespace

std::int64_t Laborstand::wenigsteVersuche() const
{
    std::int64_t wenigste = reihen.empty() ? 0 : unbegrenzt;
    for (const Anteilsverlauf& reihe : reihen) wenigste = std::min(wenigste, reihe.stand().versuche);
    return wenigste;
}

std::int64_t LetzterVersuchDerPeriode(wuerfel::Versuchsart art, int wuerfe)
{
    // Rounding up and taking one off gives the largest whole number strictly below the period,
    // whether or not that is whole: 100.5 gives 101 - 1 = 100, and 100 gives 99.
    return static_cast<std::int64_t>(std::ceil(wuerfel::VersucheJePeriode(art, wuerfe))) - 1;
}

std::int64_t Laborstand::zielDer(std::size_t reihe) const
{
    // Negative goals other than periodenende count as 0, none. The index is used only below, so it
    // must name an existing series there.
    if (ziel != periodenende) return std::max<std::int64_t>(0, ziel);
    return LetzterVersuchDerPeriode(reihen[reihe].art(), reihen[reihe].wuerfe());
}

bool Laborstand::amZiel() const
{
    // Without a goal zielDer() is 0, which every series would pass at once, and an empty list
    // would pass the loop unchecked; neither counts as reached.
    if (ziel == 0 || reihen.empty()) return false;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        if (reihen[i].stand().versuche < zielDer(i)) return false;
    }
    return true;
}

Laborlauf::Laborlauf(QObject* parent, std::function<Uhr::time_point()> uhr, wuerfel::Rechenfaeden faeden,
                     const Fadenstart& fadenstart)
    : QObject(parent),
      takt_(std::move(uhr)),
      faeden_(std::move(faeden)),
      portion_(std::int64_t{1} << 12, unbegrenzt / 2, portionsdauer)
{
    imFenster_.setSingleShot(true);
    connect(&imFenster_, &QTimer::timeout, this, &Laborlauf::arbeiteImFenster);
    std::function<void()> arbeit = [this] {
        // The mutex stays locked through the whole loop except while a portion is calculated or
        // the thread waits. A request therefore cannot slip in between finding nothing to do and
        // starting to wait, which would lose its wake-up.
        std::unique_lock sperre(mutex_);
        while (!ende_) {
            const Uhr::duration warte = arbeiteEinmal(sperre);
            // ende_ is checked again because it may have been set while the portion ran unlocked.
            // The destructor's notify is then already past, and a wait without limit would never
            // end.
            if (ende_ || warte == Uhr::duration::zero()) continue;
            if (warte == Uhr::duration::max()) {
                // No condition is needed: waking for nothing costs one turn, which works out the
                // wait afresh.
                wecker_.wait(sperre);
            } else {
                wecker_.wait_for(sperre, warte);
            }
        }
    };
    // When this fails, faden_ stays without a thread. wecke() recognises that by joinable() and
    // drives the work through the timer instead.
    try {
        faden_ = fadenstart ? fadenstart(std::move(arbeit)) : std::thread(std::move(arbeit));
    } catch (const std::system_error&) {
        const std::lock_guard sperre(mutex_);
        texte_ << QString::fromStdString(wuerfel::KeinFadenImLabor());
        melde(textMeldung);
    }
}

Laborlauf::~Laborlauf()
{
    {
        const std::lock_guard sperre(mutex_);
        ende_ = true;
    }
    wecker_.notify_all();
    // A portion under way is finished first. The join must come before the members go, since the
    // thread uses them up to its last turn.
    if (faden_.joinable()) faden_.join();
}

void Laborlauf::starte(const std::vector<Reihenwahl>& wahl, bool sofort)
{
    {
        const std::lock_guard sperre(mutex_);
        ersetzeReihen(wahl, sofort);
    }
    // Called only after the lock is released: it takes the same non-recursive mutex itself, and
    // slots of its signal may send further requests.
    veroeffentliche();
    wecke();
}

void Laborlauf::pausiere()
{
    {
        const std::lock_guard sperre(mutex_);
        stand_.laeuft = false;
        schrittBis_.clear();
        ausstehendeSchritte_ = 0;
        // Only noted here, as a portion may still be under way. Its trials are kept, since the
        // generation stays the same, and the next turn gives the answer.
        pauseGewuenscht_ = true;
    }
    veroeffentliche();
    wecke();
}

void Laborlauf::setzeZurueck()
{
    {
        const std::lock_guard sperre(mutex_);
        ersetzeReihen({}, false);
        // laufeAb() leaves this request alone, so a start right after a reset does not swallow the
        // reset's answer.
        zuruecksetzenGewuenscht_ = true;
    }
    veroeffentliche();
    wecke();
}

void Laborlauf::ersetzeReihen(const std::vector<Reihenwahl>& wahl, bool laeuft)
{
    stand_.reihen.clear();
    for (const Reihenwahl& reihe : wahl) {
        stand_.reihen.emplace_back(reihe.art, reihe.wuerfe, reihe.start);
        stand_.reihen.back().behalteLetzteVersuche(behalteneVersuche);
    }
    // A portion calculated from the old series sees the changed number when it comes back and is
    // thrown away.
    ++generation_;
    laufeAb(laeuft && !wahl.empty());
}

void Laborlauf::laufeAb(bool laeuft)
{
    stand_.laeuft = laeuft;
    schrittBis_.clear();
    ausstehendeSchritte_ = 0;
    pauseGewuenscht_ = false;
    // An answer to an earlier pause or goal that is still waiting for delivery would otherwise
    // reach the window after the new start and look like the end of this run.
    ausstehendeMeldungen_ &= ~(angehaltenMeldung | zielMeldung);
    beginneTakt();
}

void Laborlauf::setzeFort()
{
    {
        const std::lock_guard sperre(mutex_);
        if (stand_.reihen.empty()) return;
        laufeAb(true);
    }
    veroeffentliche();
    wecke();
}

void Laborlauf::setzeTempo(std::int64_t versucheJeSekunde)
{
    {
        const std::lock_guard sperre(mutex_);
        takt_.setzeTempo(versucheJeSekunde);
        beginneTakt();
    }
    wecke();
}

void Laborlauf::setzeZiel(std::int64_t versucheJeReihe)
{
    {
        const std::lock_guard sperre(mutex_);
        stand_.ziel =
            versucheJeReihe == Laborstand::periodenende ? versucheJeReihe : std::max<std::int64_t>(0, versucheJeReihe);
    }
    veroeffentliche();
    wecke();
}

void Laborlauf::einzelschritt(std::int64_t versuche)
{
    {
        const std::lock_guard sperre(mutex_);
        if (stand_.reihen.empty() || versuche <= 0) return;
        stand_.laeuft = false;
        // Counted from where the series stand when the work takes the step, after any portion under way.
        ausstehendeSchritte_ += versuche;
        // The step ends with its own angehalten or zielErreicht, so an open pause needs no
        // separate answer.
        pauseGewuenscht_ = false;
        ausstehendeMeldungen_ &= ~(angehaltenMeldung | zielMeldung);
    }
    veroeffentliche();
    wecke();
}

void Laborlauf::wecke()
{
    wecker_.notify_all();
    // The zero timeout fires from the event loop, so the request returns before any trial is
    // calculated here too.
    if (!faden_.joinable()) imFenster_.start(0);
}

void Laborlauf::melde(unsigned was)
{
    // An answer brings the series as they stand.
    if (standZurueck_ && (was & ~textMeldung) != 0) was |= standMeldung;
    if ((was & standMeldung) != 0) {
        standZurueck_ = false;
        standGemeldetUm_ = Uhr::now();
    }
    // At most one delivery is posted at a time; whatever is added before it begins travels with
    // it. The caller must hold the mutex, as stelleZu() takes and clears the same fields.
    if (!zustellungUnterwegs_) {
        QMetaObject::invokeMethod(this, &Laborlauf::stelleZu, Qt::QueuedConnection);
        zustellungUnterwegs_ = true;
    }
    ausstehendeMeldungen_ |= was;
}

void Laborlauf::stelleZu()
{
    unsigned was = 0;
    QStringList texte;
    {
        const std::lock_guard sperre(mutex_);
        was = ausstehendeMeldungen_;
        ausstehendeMeldungen_ = 0;
        // Cleared together with the messages, under one lock: whatever the work reports from here
        // on posts a new delivery and is not lost.
        zustellungUnterwegs_ = false;
        if ((was & standMeldung) != 0) veroeffentlicht_ = std::make_shared<const Laborstand>(stand_);
        texte.swap(texte_);
    }
    // The state goes first, so that slots of the answers below already find it in stand().
    if ((was & standMeldung) != 0) emit neuerStand(veroeffentlicht_);
    for (const QString& text : texte) emit meldung(text);
    if ((was & zurueckgesetztMeldung) != 0) emit zurueckgesetzt();
    if ((was & angehaltenMeldung) != 0) emit angehalten();
    if ((was & zielMeldung) != 0) emit zielErreicht();
}

void Laborlauf::veroeffentliche()
{
    {
        const std::lock_guard sperre(mutex_);
        // What a delivery on its way would bring is brought now.
        ausstehendeMeldungen_ &= ~standMeldung;
        standZurueck_ = false;
        veroeffentlicht_ = std::make_shared<const Laborstand>(stand_);
    }
    emit neuerStand(veroeffentlicht_);
}

void Laborlauf::sageWenigerFaeden(unsigned vorher, unsigned nachher)
{
    // rechne() calls this while arbeiteEinmal() has the mutex released, so it must be locked here.
    const std::lock_guard sperre(mutex_);
    texte_ << QString::fromStdString(wuerfel::WenigerFaedenImLabor(vorher, nachher));
    melde(textMeldung);
}

void Laborlauf::beginneTakt()
{
    takt_.beginne(stand_.wenigsteVersuche());
}

std::int64_t Laborlauf::grenze(std::size_t reihe) const
{
    // The nearer end wins: with a goal of 1000 and a step up to 1005, the series stops at 1000.
    const std::int64_t ziel = stand_.ziel != 0 ? stand_.zielDer(reihe) : unbegrenzt;
    return schrittBis_.empty() ? ziel : std::min(ziel, schrittBis_[reihe]);
}

void Laborlauf::arbeiteImFenster()
{
    std::unique_lock sperre(mutex_);
    const Uhr::duration warte = arbeiteEinmal(sperre);
    sperre.unlock();
    // Rounded up, since a wait of 0.4 ms cut to 0 would fire again and again before the trial is
    // due. After max() no timer runs until wecke() starts it.
    if (warte != Uhr::duration::max()) imFenster_.start(std::chrono::ceil<std::chrono::milliseconds>(warte));
}

void Laborlauf::meldeStandImTakt()
{
    // Twice a frame: the window's frame timer, started by a delivery, finds
    // one at most half a frame old, and draws as often as with one a portion.
    if (Uhr::now() - standGemeldetUm_ >= Bildabstand / 2) {
        melde(standMeldung);
    } else {
        standZurueck_ = true;
    }
}

Laborlauf::Uhr::duration Laborlauf::arbeiteEinmal(std::unique_lock<std::mutex>& sperre)
{
    if (standZurueck_) meldeStandImTakt();
    // Between two turns no portion is under way: a reset is done.
    if (zuruecksetzenGewuenscht_) {
        zuruecksetzenGewuenscht_ = false;
        melde(zurueckgesetztMeldung);
    }
    if (ausstehendeSchritte_ > 0) {
        // The ends are set once and then only moved on. Series at 100 and 120 with a step of 5
        // stop at 105 and 125; a second step before they get there makes it 110 and 130.
        if (schrittBis_.empty()) {
            for (const Anteilsverlauf& reihe : stand_.reihen) schrittBis_.push_back(reihe.stand().versuche);
        }
        for (std::int64_t& bis : schrittBis_) bis += ausstehendeSchritte_;
        ausstehendeSchritte_ = 0;
    }
    if (!stand_.laeuft && schrittBis_.empty()) {
        if (pauseGewuenscht_) {
            pauseGewuenscht_ = false;
            melde(angehaltenMeldung);
        }
        // No further turn follows by itself, so a state held back for the frame rate must go out
        // now.
        if (standZurueck_) melde(standMeldung);
        return Uhr::duration::max();
    }

    // The series furthest behind goes next, so that all grow alike; one at its goal or its step's end waits.
    std::size_t naechste = stand_.reihen.size();
    for (std::size_t i = 0; i < stand_.reihen.size(); ++i) {
        const std::int64_t versuche = stand_.reihen[i].stand().versuche;
        if (versuche < grenze(i) &&
            (naechste == stand_.reihen.size() || versuche < stand_.reihen[naechste].stand().versuche)) {
            naechste = i;
        }
    }
    // No series is below its limit: the goal or the step's end is reached. amZiel() tells the two
    // apart, and the window gets just one of the two answers.
    if (naechste == stand_.reihen.size()) {
        stand_.laeuft = false;
        schrittBis_.clear();
        pauseGewuenscht_ = false;
        melde(standMeldung | (stand_.amZiel() ? zielMeldung : angehaltenMeldung));
        return Uhr::duration::max();
    }
    const std::int64_t versuche = stand_.reihen[naechste].stand().versuche;
    std::int64_t bis = grenze(naechste);
    // Single steps ignore the speed, and speed 0 knows no due trials.
    if (schrittBis_.empty() && takt_.tempo() > 0) {
        const std::int64_t faellig = takt_.faellig();
        // Up to speed: wait for the next trial's turn, or one frame.
        if (versuche >= faellig) return takt_.bisZumNaechsten();
        // With 40 trials done, 50 due and a goal of 45, this portion runs at most 5.
        bis = std::min(bis, faellig);
    }

    // Calculated on a copy, so that requests and snapshots can use stand_ while the mutex is free.
    Anteilsverlauf reihe = stand_.reihen[naechste];
    const std::uint64_t generation = generation_;
    sperre.unlock();
    const auto beginn = Uhr::now();
    std::int64_t gerechnet = 0;
    {
        const wuerfel::Faedengruppe::Bindung aufDerGruppe(gruppe_);
        gerechnet = reihe.rechne(std::min(portion_.groesse(), bis - versuche), faeden_,
                                 [this](unsigned vorher, unsigned nachher) { sageWenigerFaeden(vorher, nachher); });
    }
    // Needs no lock, as portion_ is touched only by the turns of the work, which never overlap.
    portion_.gemessen(gerechnet, Uhr::now() - beginn);
    sperre.lock();

    // After a start or reset the index may belong to another series or to none, so the result is
    // dropped.
    if (generation == generation_) {
        stand_.reihen[naechste] = std::move(reihe);
        meldeStandImTakt();
    }
    return Uhr::duration::zero();
}
