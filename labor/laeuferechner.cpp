// SPDX-License-Identifier: MIT

#include "laeuferechner.h"

#include "theorie.h"
#include "worte.h"

#include <QtConcurrent>

#include <algorithm>

namespace {

// A portion runs on the threads of `Rechenfaeden` once it is large enough to
// pay for starting them, a smaller one on a thread of the pool alone.
constexpr std::int64_t portionFuerAlleKerne = std::int64_t{1} << 20;
// Portions begin at about this many trials, grow while they take less than
// `portionsdauer` and shrink above four times it: the picture moves on about
// as often as the lab's chart is drawn.
constexpr std::int64_t anfangsportion = 1 << 12;
constexpr auto portionsdauer = std::chrono::milliseconds(25);

}  // namespace

struct Laeuferechner::Rechnung {
    wuerfel::Laeufe laeufe;
    std::int64_t geplant;
    std::vector<double> binomial;  // made with the first portion, which may take a few milliseconds
};

Laeuferechner::Laeuferechner(QObject* parent, std::function<Uhr::time_point()> uhr, wuerfel::Rechenfaeden faeden,
                             Rechnen rechnen)
    : QObject(parent),
      bild_(std::make_shared<const wuerfel::Laeufebild>()),
      portion_(1, 1, portionsdauer),
      takt_(std::move(uhr)),
      faeden_(std::make_shared<wuerfel::Rechenfaeden>(std::move(faeden))),
      rechnen_(rechnen ? std::move(rechnen) : [](wuerfel::Laeufe& laeufe, std::int64_t anzahl, unsigned anzahlFaeden) {
          laeufe.rechne(anzahl, anzahlFaeden);
      })
{
    weiterTakt_.setInterval(Bildabstand);
    connect(&weiterTakt_, &QTimer::timeout, this, &Laeuferechner::weiter);
    connect(&wache_, &QFutureWatcher<Portion>::finished, this, &Laeuferechner::uebernimm);
}

Laeuferechner::~Laeuferechner()
{
    wache_.waitForFinished();
}

void Laeuferechner::starte(const Laeufeplan& plan)
{
    rechnung_ = std::make_shared<Rechnung>(
        Rechnung{wuerfel::Laeufe(plan.art, plan.versucheJeLauf, plan.wuerfe, plan.start), plan.laeufe, {}});
    bild_ = std::make_shared<const wuerfel::Laeufebild>();
    angehalten_ = false;
    portion_ = wuerfel::Portionsgroesse(std::clamp<std::int64_t>(anfangsportion / plan.versucheJeLauf, 1, plan.laeufe),
                                        plan.laeufe, portionsdauer);
    beginneTakt();
    weiterTakt_.start();
    weiter();
}

void Laeuferechner::halteAn()
{
    angehalten_ = true;
    weiterTakt_.stop();
}

void Laeuferechner::setzeTempo(std::int64_t versucheJeSekunde)
{
    takt_.setzeTempo(versucheJeSekunde);
    beginneTakt();
    weiter();
}

bool Laeuferechner::laeuft() const
{
    return rechnung_ && !angehalten_ && (bild_->geplant == 0 || bild_->laeufe < bild_->geplant);
}

void Laeuferechner::beginneTakt()
{
    const std::int64_t versucheJeLauf = rechnung_ ? rechnung_->laeufe.versucheJeLauf() : 1;
    takt_.beginne(bild_->laeufe * versucheJeLauf);
}

void Laeuferechner::weiter()
{
    if (!laeuft() || rechnet_) return;
    // The first portion makes the binomial distribution and the first picture, runs or none.
    const bool erstesBild = bild_->geplant == 0;
    const std::int64_t versucheJeLauf = rechnung_->laeufe.versucheJeLauf();
    const std::int64_t ziel = std::min(rechnung_->geplant, takt_.faellig() / versucheJeLauf);
    const std::int64_t anzahl = std::clamp<std::int64_t>(ziel - bild_->laeufe, 0, portion_.groesse());
    if (anzahl == 0 && !erstesBild) return;

    const bool aufAllenKernen = anzahl * versucheJeLauf >= portionFuerAlleKerne;
    rechnet_ = true;
    wache_.setFuture(
        QtConcurrent::run([rechnung = rechnung_, faeden = faeden_, rechnen = rechnen_, anzahl, aufAllenKernen] {
            const auto beginn = Uhr::now();
            wuerfel::Laeufe& laeufe = rechnung->laeufe;
            if (rechnung->binomial.empty()) {
                rechnung->binomial = wuerfel::Binomialverteilung(laeufe.versucheJeLauf(), laeufe.theorie());
            }
            QString meldung;
            if (aufAllenKernen) {
                // Where threads cannot start, the runs are left as they were and go on with fewer.
                faeden->mitFaeden(
                    [&](unsigned anzahlFaeden) {
                        rechnen(laeufe, anzahl, std::max(1u, anzahlFaeden));
                        return std::int64_t{0};
                    },
                    [&](unsigned vorher, unsigned nachher) {
                        meldung = QString::fromStdString(wuerfel::WenigerFaedenImLabor(vorher, nachher));
                    });
            } else {
                laeufe.rechne(anzahl, 1);
            }
            return Portion{rechnung,
                           std::make_shared<const wuerfel::Laeufebild>(
                               wuerfel::LaeufebildAus(laeufe, rechnung->binomial, rechnung->geplant)),
                           anzahl, Uhr::now() - beginn, meldung};
        }));
}

void Laeuferechner::uebernimm()
{
    const Portion portion = wache_.result();
    rechnet_ = false;
    if (!portion.meldung.isEmpty()) emit meldung(portion.meldung);
    if (portion.rechnung == rechnung_) {
        portion_.gemessen(portion.laeufe, portion.dauer);
        bild_ = portion.bild;
        if (!laeuft()) weiterTakt_.stop();
        emit neueLaeufe(bild_);
    }
    weiter();
}
