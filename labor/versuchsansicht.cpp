// SPDX-License-Identifier: MIT

#include "versuchsansicht.h"

#include "arbeitsblatt.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "diagrammachsen.h"
#include "fliesslayout.h"
#include "knopf.h"
#include "laborworte.h"
#include "speicherknopf.h"
#include "tasten.h"
#include "verlaufsbild.h"
#include "worte.h"
#include "wuerfelbild.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using wuerfel::Einzelversuch;

namespace {

// "Versuch 6: Treffer nach 13 Würfen"
QString versuchstext(std::int64_t nummer, const QString& was)
{
    // A free function has no tr of its own; the class's keeps the text in the view's translation
    // context.
    return Versuchsansicht::tr("Versuch %1: %2").arg(Ganzzahl(nummer), was);
}

}  // namespace

// Builds the view from the row of choices, the dice's picture with its two texts, the exports and
// the table at the right. The last call fills picture and texts for the state without any series,
// so the view has words before the first zeige.
Versuchsansicht::Versuchsansicht(QWidget* parent, std::function<wuerfel::Zeitpunkt()> uhr)
    : Laboransicht(parent),
      uhr_(std::move(uhr)),
      reihe_(new QComboBox),
      naechsterWurf_(NeuerKnopf(tr("Nächster W&urf"), QStringLiteral("naechsterWurf"))),
      wahl_(new QWidget),
      ausgabe_(new QWidget),
      bild_(new Wuerfelbild),
      ergebnis_(new QLabel),
      regel_(new QLabel),
      tabelle_(new QTableWidget(0, 3))
{
    reihe_->setObjectName(QStringLiteral("gezeigteReihe"));
    reihe_->setAccessibleName(tr("Gezeigte Reihe"));
    reihe_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* reiheName = new QLabel(tr("&Reihe:"));
    reiheName->setBuddy(reihe_);
    // activated comes from a user's choice, not from zeigeReihen refilling the box, so a refresh
    // does not land here. The look ahead belongs to the series left behind and is dropped.
    connect(reihe_, &QComboBox::activated, this, [this] {
        vorschau_.reset();
        // zeige compares the kept trials by newest number and count. Two series that both stand at
        // trial 40 with equally many kept would look the same to it, and the table would go on
        // showing the other one's rows.
        letzte_.clear();
        zeige(zuletzt_);
    });

    naechsterWurf_->setToolTip(tr("Zeigt den nächsten Versuch der Reihe Wurf für Wurf (%1); "
                                  "nach seinem letzten Wurf zählt er wie ein Einzelschritt.")
                                   .arg(Tastenname(Taste::NaechsterWurf)));
    connect(naechsterWurf_, &QPushButton::clicked, this, &Versuchsansicht::naechsterWurf);
    // The key belongs to the view, so that it works in a presentation too, where the button is hidden.
    auto* taste = new QShortcut(Belegung(Taste::NaechsterWurf).folgen.constFirst(), this);
    // The key goes through the button's click and not straight to the slot: a disabled button
    // ignores click, so the key is dead while a run is going, yet it works with the button hidden.
    connect(taste, &QShortcut::activated, naechsterWurf_, &QPushButton::click);

    auto* oben = new QHBoxLayout(wahl_);
    oben->setContentsMargins(0, 0, 0, 0);
    oben->addWidget(reiheName);
    oben->addWidget(reihe_);
    oben->addSpacing(fontMetrics().averageCharWidth() * 2);
    oben->addWidget(naechsterWurf_);
    oben->addStretch(1);

    QFont gross = ergebnis_->font();
    gross.setBold(true);
    ergebnis_->setFont(gross);
    ergebnis_->setObjectName(QStringLiteral("versuchsergebnis"));
    ergebnis_->setWordWrap(true);
    regel_->setWordWrap(true);

    tabelle_->setObjectName(QStringLiteral("letzteVersuche"));
    tabelle_->setAccessibleName(tr("Letzte Versuche"));
    tabelle_->setHorizontalHeaderLabels({tr("Versuch"), tr("Würfe"), tr("Treffer")});
    tabelle_->verticalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed, because fuelleTabelle sets the widths itself when it finds that they have to change.
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabelle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(tabelle_, &QTableWidget::itemSelectionChanged, this, &Versuchsansicht::waehleZeile);

    // A row that wraps where the window is narrow.
    auto* ausgabe = new Fliesslayout(ausgabe_);
    ausgabe->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* knopf : NeueSpeicherknoepfe(this)) ausgabe->addWidget(knopf);

    auto* links = new QVBoxLayout;
    links->addWidget(wahl_);
    links->addWidget(bild_, 1);
    links->addWidget(ergebnis_);
    links->addWidget(regel_);
    links->addWidget(ausgabe_);
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addLayout(links, 1);
    haupt->addWidget(tabelle_);
    zeigeVersuch();
}

// Turns the series number held by the box into its place in zuletzt_.nummern: with the numbers 0
// and 2 and the second chosen, the place is 1. The place is valid for nummern and is used for wahl
// too, but reihen may be shorter before a run, so callers compare it with reihen().size() first.
std::optional<std::size_t> Versuchsansicht::gezeigtePlatz() const
{
    const int nummer = reihe_->currentData().toInt();
    const auto platz = std::find(zuletzt_.nummern.begin(), zuletzt_.nummern.end(), nummer);
    // An empty box gives invalid data, which toInt turns into 0, and 0 can be a series' number;
    // the index tells the two apart.
    if (reihe_->currentIndex() < 0 || platz == zuletzt_.nummern.end()) return std::nullopt;
    return static_cast<std::size_t>(platz - zuletzt_.nummern.begin());
}

void Versuchsansicht::zeige(const Laborlage& lage)
{
    // The snapshot and the box come first, since gezeigtePlatz reads both.
    zuletzt_ = lage;
    zeigeReihen(lage);
    const std::optional<std::size_t> platz = gezeigtePlatz();

    std::vector<Einzelversuch> neue;
    std::int64_t versuche = 0;
    // A series that has not run stands at its start value with no trials; one that has run brings
    // its own count and generator state. naechsterWurf derives the two the same way, which is what
    // makes the comparison with a look ahead below meaningful.
    std::uint32_t zustand = platz ? lage.wahl[*platz].start : 0;
    if (platz && *platz < lage.reihen().size()) {
        const wuerfel::Anteilsverlauf& reihe = lage.reihen()[*platz];
        neue = reihe.letzteVersuche();
        versuche = reihe.stand().versuche;
        zustand = reihe.zustand();
    }
    // A look ahead holds only while the series stands where it was made.
    if (vorschau_ && (!platz || vorschau_->reihe != lage.nummern[*platz] || vorschau_->versuche != versuche ||
                      vorschau_->zustand != zustand)) {
        // Made at 12 trials, a look ahead ends here once the run has counted trial 13. This has to
        // precede fuelleTabelle, which selects the newest row only when no look ahead is left.
        vorschau_.reset();
    }
    const auto nummer = [](const std::vector<Einzelversuch>& liste) {
        return liste.empty() ? std::int64_t{0} : liste.back().nummer;
    };
    // Comparing newest number and count spares comparing the throws at every refresh; an empty
    // list counts as number 0. Another series, or the same one begun anew, can reach equal values,
    // so whoever switches to it has to empty letzte_ first, as the box's handler and setzeZurueck
    // do.
    if (nummer(neue) != nummer(letzte_) || neue.size() != letzte_.size()) {
        letzte_ = std::move(neue);
        // 0 means the newest trial. New trials thus end a choice made in the table, and the view
        // follows the series again.
        gewaehlt_ = 0;
        fuelleTabelle();
    }
    naechsterWurf_->setEnabled(platz && !lage.laeuft());
    zeigeVersuch();
}

void Versuchsansicht::setzeZeichenmass(const Zeichenmass& mass)
{
    // What is operated by hand disappears in a presentation; the picture, the result and the rule
    // remain.
    wahl_->setVisible(!mass.vortrag);
    tabelle_->setVisible(!mass.vortrag);
    ausgabe_->setVisible(!mass.vortrag);
    // In a presentation the words as large as a chart's labels, the result larger; otherwise the window's.
    const QFont schrift = mass.vortrag ? mass.schrift : font();
    bild_->setFont(schrift);
    regel_->setFont(schrift);
    // In a presentation the result gets 1.25 times the size of the other words; in the window it
    // differs from them by its weight alone.
    QFont fett = mass.vortrag ? Skaliert(schrift, 1.25) : schrift;
    fett.setBold(true);
    ergebnis_->setFont(fett);
}

void Versuchsansicht::setzeZurueck()
{
    // Drops the look ahead, the kept trials and the choice, and empties the table. Picture and
    // texts keep their last content until zeige is called next.
    vorschau_.reset();
    letzte_.clear();
    gewaehlt_ = 0;
    fuelleTabelle();
}

void Versuchsansicht::zeigeReihen(const Laborlage& lage)
{
    // Remembered before the box is cleared, so that the same series can be found again by its
    // number even if its place has moved.
    const int vorher = reihe_->currentData().toInt();
    QStringList namen;
    for (std::size_t i = 0; i < lage.nummern.size(); ++i)
        namen << QString::fromStdString(
            wuerfel::ReiheMitWuerfen(lage.nummern[i], lage.wahl[i].art, lage.wahl[i].wuerfe, lage.artenGemischt()));
    QStringList bisher;
    for (int i = 0; i < reihe_->count(); ++i) bisher << reihe_->itemText(i);
    // Refilling only when a name has changed leaves the box alone during a run, when zeige comes
    // again and again.
    if (namen == bisher) return;
    const QSignalBlocker still(reihe_);
    reihe_->clear();
    for (std::size_t i = 0; i < lage.nummern.size(); ++i) reihe_->addItem(namen[static_cast<int>(i)], lage.nummern[i]);
    // findData gives -1 for a series that is gone, and max turns that into the first entry. With
    // no series left the box has no current entry, and gezeigtePlatz returns nothing.
    reihe_->setCurrentIndex(std::max(0, reihe_->findData(vorher)));
}

void Versuchsansicht::fuelleTabelle()
{
    // At full speed every row changes every frame: the cells stay and take
    // new texts (sixty new cells held the event loop 13 to 27 ms a frame), and
    // the columns fit their contents here, not by themselves (another 10 ms of
    // processor time a frame), and only when a column's longest text grew or
    // shrank: digits are as wide as each other, so texts of the same length
    // take the same room.
    const QSignalBlocker still(tabelle_);
    // The old row count has to be read before setRowCount: rows from this index on are new and
    // have no cells yet, while rows cut off lose theirs.
    const int vorher = tabelle_->rowCount();
    tabelle_->setRowCount(static_cast<int>(letzte_.size()));
    std::array<qsizetype, 3> laengste{};
    int zeile = 0;
    // letzte_ runs from oldest to newest and is read backwards, so row 0 holds the newest trial.
    // waehleZeile relies on this order.
    for (auto versuch = letzte_.rbegin(); versuch != letzte_.rend(); ++versuch, ++zeile) {
        const QString felder[] = {Ganzzahl(versuch->nummer),
                                  Ganzzahl(static_cast<std::int64_t>(versuch->wuerfe.size())),
                                  versuch->treffer ? tr("ja") : tr("nein")};
        for (int spalte = 0; spalte < 3; ++spalte) {
            // item() gives null for a cell never set, so the new rows get theirs before the text
            // is written below.
            if (zeile >= vorher) {
                auto* feld = new QTableWidgetItem;
                feld->setTextAlignment(spalte < 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
                tabelle_->setItem(zeile, spalte, feld);
            }
            QTableWidgetItem* feld = tabelle_->item(zeile, spalte);
            // An unchanged text is not set again, which spares the cell an update.
            if (feld->text() != felder[spalte]) feld->setText(felder[spalte]);
            laengste[static_cast<std::size_t>(spalte)] =
                std::max(laengste[static_cast<std::size_t>(spalte)], felder[spalte].size());
        }
    }
    // When the newest trial goes from 99 to 100, the first column's longest text grows from two
    // characters to three and the columns are fitted once; up to 999 that column gives no further
    // cause.
    if (laengste != spaltenFuer_) {
        spaltenFuer_ = laengste;
        tabelle_->resizeColumnsToContents();
    }
    // The table's signals are still blocked, so waehleZeile does not run. It need not: both
    // callers have set gewaehlt_ to 0, which stands for this row. During a look ahead no row is
    // marked, as its trial is not in the table yet.
    if (!letzte_.empty() && !vorschau_) tabelle_->selectRow(0);
}

void Versuchsansicht::waehleZeile()
{
    const QList<QTableWidgetItem*> gewaehlt = tabelle_->selectedItems();
    if (gewaehlt.isEmpty()) return;
    const int zeile = gewaehlt.first()->row();
    // Row 0 is stored as 0, the newest, and other rows as their trial's number. With trials 41 to
    // 50 kept, row 3 is index 10 - 1 - 3 = 6, trial 47.
    gewaehlt_ = zeile == 0 ? 0 : letzte_[letzte_.size() - 1 - static_cast<std::size_t>(zeile)].nummer;
    // Choosing a row ends a look ahead. The series has not moved, so the next press starts again
    // from the same generator state at the first throw.
    vorschau_.reset();
    zeigeVersuch();
}

// The first press rolls the whole next trial from a copy of the series' generator and shows one
// throw; later presses uncover one more. The series itself is not touched: when the last throw is
// shown, the signal asks for a single step, which is to count the trial.
void Versuchsansicht::naechsterWurf()
{
    const std::optional<std::size_t> platz = gezeigtePlatz();
    if (!platz || zuletzt_.laeuft()) return;
    if (!vorschau_) {
        std::int64_t versuche = 0;
        // A series that has not run yet begins at its start value; otherwise the state reached so
        // far replaces it.
        wuerfel::Zufallsquelle quelle{zuletzt_.wahl[*platz].start};
        if (*platz < zuletzt_.reihen().size()) {
            versuche = zuletzt_.reihen()[*platz].stand().versuche;
            quelle.zustand = zuletzt_.reihen()[*platz].zustand();
        }
        // A braced list is evaluated from left to right, so quelle.zustand is stored before the
        // throws can advance the generator. It must be the state before the trial, because zeige
        // compares it with the series' own.
        vorschau_ =
            Vorschau{zuletzt_.nummern[*platz], versuche, quelle.zustand,
                     wuerfel::VersuchMitWuerfen(zuletzt_.wahl[*platz].art, quelle, zuletzt_.wahl[*platz].wuerfe)};
        // The number the trial will have once it is counted, so the heading does not change then.
        vorschau_->versuch.nummer = versuche + 1;
        const QSignalBlocker still(tabelle_);
        tabelle_->clearSelection();
    }
    // Its last throw shown, the trial waits for the run to count it.
    const auto wuerfe = static_cast<int>(vorschau_->versuch.wuerfe.size());
    // For a trial of three throws the third press sends the signal and a fourth does nothing, so
    // one trial is not asked for twice while zeige has yet to replace the look ahead.
    if (vorschau_->gezeigt == wuerfe) return;
    ++vorschau_->gezeigt;
    zeigeVersuch();
    // Sent last, after the final throw has been drawn. A receiver may call zeige at once, which
    // can drop vorschau_, so nothing here may read it afterwards.
    if (vorschau_->gezeigt == wuerfe) emit einzelschrittGewuenscht();
}

// Chooses what picture and result show: a look ahead first, then the trial selected or the newest,
// and without either an empty picture with a hint on how to begin. With no series the pair's rule
// and zero throws stand in.
void Versuchsansicht::zeigeVersuch()
{
    const std::optional<std::size_t> platz = gezeigtePlatz();
    const int hoechstens = platz ? zuletzt_.wahl[*platz].wuerfe : 0;
    const wuerfel::Versuchsart art = platz ? zuletzt_.wahl[*platz].art : wuerfel::Versuchsart::Wuerfelpaar;
    regel_->setText(art == wuerfel::Versuchsart::EinWuerfel
                        ? tr("Ein Würfel je Wurf. Rot umrandet: die erste Sechs. Danach wird nicht weitergewürfelt.")
                        : tr("Der zweite Würfel wird nur geworfen, wenn der erste eine Sechs zeigt; "
                             "sonst bleibt er leer. Rot umrandet: die Doppelsechs. Danach wird nicht "
                             "weitergewürfelt."));
    if (vorschau_) {
        const Einzelversuch& versuch = vorschau_->versuch;
        // The picture gets the whole trial together with the number of throws uncovered; the
        // result is named once that number reaches the trial's length.
        bild_->zeige(versuch, hoechstens, vorschau_->gezeigt, art);
        ergebnis_->setText(
            versuchstext(versuch.nummer,
                         vorschau_->gezeigt == static_cast<int>(versuch.wuerfe.size())
                             ? Ergebnistext(versuch)
                             : tr("Wurf %1 von höchstens %2").arg(Ganzzahl(vorschau_->gezeigt), Ganzzahl(hoechstens))));
        return;
    }
    // Searched from the newest backwards: with gewaehlt_ at 0 the first trial looked at matches.
    // The end is reached when no trials are kept or the chosen number is not among them.
    const auto versuch = std::find_if(letzte_.rbegin(), letzte_.rend(), [this](const Einzelversuch& v) {
        return gewaehlt_ == 0 || v.nummer == gewaehlt_;
    });
    if (versuch == letzte_.rend()) {
        bild_->leere(hoechstens, art);
        ergebnis_->setText(tr("Noch kein Versuch. „Einzelschritt“ (%1) würfelt einen Versuch jeder "
                              "Reihe, „Nächster Wurf“ (%2) einen Wurf nach dem anderen.")
                               .arg(Tastenname(Taste::Einzelschritt), Tastenname(Taste::NaechsterWurf)));
        return;
    }
    bild_->zeige(*versuch, hoechstens, static_cast<int>(versuch->wuerfe.size()), art);
    ergebnis_->setText(versuchstext(versuch->nummer, Ergebnistext(*versuch)));
}

namespace {

// The trials a worksheet lists throw by throw, the first the series kept.
constexpr std::size_t versucheAufDemBlatt = 10;

}  // namespace

std::optional<Ausfuhrnamen> Versuchsansicht::ausfuhrnamen() const
{
    return Ausfuhrnamen{tr("Würfel"), tr("Versuche"), QStringLiteral("wuerfellabor-versuche")};
}

QString Versuchsansicht::speichere(Ausfuhrformat format, const QString& pfad)
{
    switch (format) {
    case Ausfuhrformat::Png: return SpeicherePng(*this, pfad);
    case Ausfuhrformat::Svg: return SpeichereSvg(*this, pfad, window()->windowTitle());
    // The table is not written by a single call like the pictures: it is put together below.
    case Ausfuhrformat::Csv: break;
    }
    const std::optional<std::size_t> platz = gezeigtePlatz();
    // A series may be chosen and not have run. Then the file has its header and the moment but no
    // settings, and the pair's heading is used.
    const bool mitReihe = platz && *platz < zuletzt_.reihen().size();
    const wuerfel::Versuchsart art = mitReihe ? zuletzt_.reihen()[*platz].art() : wuerfel::Versuchsart::Wuerfelpaar;
    const bool einWuerfel = art == wuerfel::Versuchsart::EinWuerfel;
    const QChar trenner(wuerfel::CsvTrenner());
    QString text = QStringList{tr("Reihe"),         tr("Versuch"),        tr("Wurf"),
                               tr("erster Würfel"), tr("zweiter Würfel"), einWuerfel ? tr("Sechs") : tr("Doppelsechs")}
                       .join(trenner) +
                   u'\n';
    // Writes all trials kept, not just the one in the picture, one line per throw and the oldest
    // first, the reverse of the table on the screen.
    for (const Einzelversuch& versuch : letzte_) {
        for (std::size_t i = 0; i < versuch.wuerfe.size(); ++i) {
            // Series are numbered from 0 inside and from 1 in the file. For the first series'
            // trial 5, a pair's throw of 6 and 2 gives the fields 1, 5, 1, 6, 2, nein; a following
            // 4 gives 1, 5, 2, 4, an empty field and nein.
            const wuerfel::Wurf wurf = versuch.wuerfe[i];
            // A second die not thrown stays an empty field.
            text += QStringList{QString::number(platz ? zuletzt_.nummern[*platz] + 1 : 0),
                                QString::number(versuch.nummer),
                                QString::number(i + 1),
                                QString::number(wurf.erster),
                                wurf.zweiter == 0 ? QString() : QString::number(wurf.zweiter),
                                wurf.erster == 6 && (einWuerfel || wurf.zweiter == 6) ? tr("ja") : tr("nein")}
                        .join(trenner) +
                    u'\n';
        }
    }
    // The series' settings beneath, and the moment.
    QList<QStringList> angaben;
    if (mitReihe) {
        const wuerfel::Anteilsverlauf& reihe = zuletzt_.reihen()[*platz];
        angaben = {{tr("Versuchsart"), QString::fromStdString(wuerfel::Versuchsartname(art))},
                   {tr("Würfe je Versuch"), QString::number(reihe.wuerfe())},
                   {tr("Startwert"), QString::number(reihe.start())}};
    }
    angaben.append(QStringList{tr("Stand"), QString::fromStdString(wuerfel::Datumstext(uhr_()))});
    return SpeichereCsv(text + CsvAngaben(angaben), pfad);
}

Blattinhalt Versuchsansicht::blattinhalt() const
{
    const std::optional<std::size_t> platz = gezeigtePlatz();
    const bool mitReihe = platz && *platz < zuletzt_.reihen().size();
    Blattinhalt inhalt;
    inhalt.frage = Lektionsfrage(mitReihe ? zuletzt_.reihen()[*platz].art() : wuerfel::Versuchsart::Wuerfelpaar);
    // Taken from the label, so the sheet says what the screen says, a look ahead in progress
    // included.
    inhalt.beschriftung << ergebnis_->text();
    std::vector<wuerfel::Verlaufsreihe> reihe;
    if (mitReihe) {
        // Its points where the snapshot holds them.
        const wuerfel::Anteilsverlauf& gezeigt = zuletzt_.reihen()[*platz];
        // The list holds at most the series shown; without a run it stays empty and the caption is
        // made from that.
        reihe.push_back({zuletzt_.nummern[*platz], gezeigt.wuerfe(), gezeigt.start(), gezeigt.punkte(), gezeigt.art()});
    }
    for (const std::string& zeile : wuerfel::Beschriftung(reihe, uhr_(), zuletzt_.theorie, zuletzt_.artenGemischt())) {
        inhalt.beschriftung << QString::fromStdString(zeile);
    }
    // The first trials while the series keeps them from its first on, else the newest; a pair's
    // throws explained, one die's need no words.
    const bool vomAnfang = letzte_.empty() || letzte_.front().nummer == 1;
    // With trials 141 to 200 kept, ab is 60 - 10 = 50 and the sheet lists 191 to 200; with 1 to 60
    // kept it lists 1 to 10. The min keeps the unsigned subtraction from wrapping round when fewer
    // than ten are kept.
    const std::size_t ab = vomAnfang ? 0 : letzte_.size() - std::min(letzte_.size(), versucheAufDemBlatt);
    const bool einWuerfel = mitReihe && zuletzt_.reihen()[*platz].art() == wuerfel::Versuchsart::EinWuerfel;
    inhalt.tabellentitel =
        vomAnfang ? tr("Die ersten Versuche Wurf für Wurf") : tr("Die letzten Versuche Wurf für Wurf");
    if (!einWuerfel) {
        inhalt.tabellentitel += u' ' + tr("(„6-2“: erst eine Sechs, dann der zweite Würfel; eine Zahl allein: "
                                          "keine Sechs, der zweite Würfel wird nicht geworfen)");
    }
    inhalt.tabelle = {{tr("Versuch"), tr("Würfe"), tr("Treffer")}};
    for (std::size_t i = ab; i < letzte_.size() && i < ab + versucheAufDemBlatt; ++i) {
        const Einzelversuch& versuch = letzte_[i];
        inhalt.tabelle.append({Ganzzahl(versuch.nummer), QString::fromStdString(wuerfel::Wurftext(versuch)),
                               versuch.treffer ? tr("ja") : tr("nein")});
    }
    inhalt.bild = bild_->size();
    return inhalt;
}

void Versuchsansicht::zeichneBild(QPainter& maler, const QRectF& ziel, const QSizeF& groesse)
{
    // The dice's pictures as fine as the device draws them, up to four times the screen's.
    const qreal verhaeltnis = std::min<qreal>(4, maler.device()->devicePixelRatioF() * ziel.width() / groesse.width());
    // Saved and restored so that the caller's painter keeps its own transformation.
    maler.save();
    maler.translate(ziel.topLeft());
    // The picture is laid out in `groesse` and stretched onto `ziel`, width and height separately,
    // so neither side of `groesse` may be zero. From 400 to 1200 wide the scale is 3, and on a
    // device with pixel ratio 1 the dice are drawn three times as fine; at 2400 the scale is 6
    // while the fineness stops at 4.
    maler.scale(ziel.width() / groesse.width(), ziel.height() / groesse.height());
    bild_->male(maler, QRectF(QPointF(0, 0), groesse), verhaeltnis);
    maler.restore();
}
