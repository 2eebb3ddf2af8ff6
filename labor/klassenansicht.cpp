// SPDX-License-Identifier: MIT

#include "klassenansicht.h"

#include "ablage.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "fliesslayout.h"
#include "knopf.h"
#include "laborworte.h"
#include "praesentation.h"
#include "speicherknopf.h"
#include "tasten.h"
#include "worte.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

using wuerfel::Versuchsart;

// The order is that of the header labels set in the constructor. Spalten comes last and is thereby
// the number of columns, 6; a new column goes before it.
enum Spalte { NameSpalte, ArtSpalte, WuerfeSpalte, VersucheSpalte, TrefferSpalte, AnteilSpalte, Spalten };

// The position here is the index in every box made by NeueArtwahl: 0 the pair, 1 the single die.
// The setCurrentIndex calls below rely on it, so a change of order has to be made there too.
constexpr Versuchsart arten[] = {Versuchsart::Wuerfelpaar, Versuchsart::EinWuerfel};
// No sheet of a class is this large; a larger file is not read into memory.
constexpr qint64 hoechstensLesen = 1 << 20;

QString Artname(Versuchsart art)
{
    return QString::fromStdString(wuerfel::Versuchsartname(art));
}

// Each entry carries its kind as data, so ArtDerWahl reads the kind back without comparing
// translated words.
QComboBox* NeueArtwahl()
{
    auto* wahl = new QComboBox;
    for (const Versuchsart art : arten) wahl->addItem(Artname(art), static_cast<int>(art));
    return wahl;
}

Versuchsart ArtDerWahl(const QComboBox& wahl)
{
    return static_cast<Versuchsart>(wahl.currentData().toInt());
}

// The table keeps the letters typed into it for its cells: T and N are calls only outside it.
class Tastenvorrang : public QObject {
public:
    using QObject::QObject;

protected:
    // Qt asks the focused widget with a ShortcutOverride before it tries the shortcuts. Accepting
    // it makes the key arrive as an ordinary key press, which opens the cell's editor. Backspace
    // has no printable text and Ctrl+Z has a modifier, so both pass on and can still take back a
    // call.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->modifiers() == Qt::NoModifier && !taste->text().isEmpty() && taste->text().front().isPrint()) {
                ereignis->accept();
                return true;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

}  // namespace

// Builds and connects the widgets first, then reads the stored sheet, then shows it. The reading
// comes late because it may set the boxes and the notice, whose handlers write to labels that must
// exist by then. The widgets made here have no parent yet; the layouts hand them to the view.
Klassenansicht::Klassenansicht(QWidget* parent)
    : Laboransicht(parent),
      ablage_(std::make_unique<const wuerfel::Ablage>("XDG_DATA_HOME", ".local/share", "wuerfel/klasse.csv")),
      tabelle_(new QTableWidget(0, Spalten)),
      zurufart_(NeueArtwahl()),
      zurufwuerfe_(new QSpinBox),
      zurufstand_(new QLabel),
      ergebnis_(new QLabel),
      hinweis_(new QLabel),
      eingabe_(new QWidget)
{
    tabelle_->setObjectName(QStringLiteral("gruppen"));
    tabelle_->setAccessibleName(tr("Gruppen der Klasse"));
    tabelle_->setHorizontalHeaderLabels(
        {tr("Gruppe"), tr("Versuchsart"), tr("Würfe"), tr("Versuche"), tr("Treffer"), tr("Anteil")});
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle_->horizontalHeader()->setSectionResizeMode(NameSpalte, QHeaderView::Stretch);
    tabelle_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    tabelle_->installEventFilter(new Tastenvorrang(tabelle_));
    // Fires for any change of a cell, also one made by the program, which is why zeigeZeile blocks
    // the table's signals while it writes.
    connect(tabelle_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* feld) { uebernimmZeile(feld->row()); });

    auto* neueGruppe = NeuerKnopf(tr("Neue Gr&uppe"), QStringLiteral("neueGruppe"));
    auto* entferne = NeuerKnopf(tr("Gruppe entfer&nen"), QStringLiteral("entferneGruppe"));
    connect(neueGruppe, &QPushButton::clicked, this, &Klassenansicht::fuegeGruppeHinzu);
    connect(entferne, &QPushButton::clicked, this, &Klassenansicht::entferneGruppe);

    zurufart_->setObjectName(QStringLiteral("zurufart"));
    zurufart_->setAccessibleName(tr("Versuchsart der Zurufe"));
    zurufwuerfe_->setObjectName(QStringLiteral("zurufwuerfe"));
    zurufwuerfe_->setAccessibleName(tr("Würfe je Versuch der Zurufe"));
    zurufwuerfe_->setRange(1, wuerfel::hoechsteWuerfezahl);
    zurufwuerfe_->setValue(wuerfel::wuerfeProVersuch);
    // Another kind brings its own throws, unless the user had chosen others.
    connect(zurufart_, &QComboBox::currentIndexChanged, this, [this] {
        const Versuchsart art = ArtDerWahl(*zurufart_);
        // There are two kinds and the signal comes only with a real change, so the kind before is
        // the other one. Were the standards 24 for the pair and 4 for one die, a box at 24 would
        // go to 4, while a box at 10 would stay.
        const Versuchsart vorher = art == Versuchsart::EinWuerfel ? Versuchsart::Wuerfelpaar : Versuchsart::EinWuerfel;
        if (zurufwuerfe_->value() == wuerfel::Standardwuerfe(vorher))
            zurufwuerfe_->setValue(wuerfel::Standardwuerfe(art));
        // Needed even though setValue may already have refreshed the result: with throws the user
        // chose, the number stays and only the kind has changed.
        zeigeErgebnis();
    });
    connect(zurufwuerfe_, &QSpinBox::valueChanged, this, &Klassenansicht::zeigeErgebnis);
    auto* treffer = NeuerKnopf(tr("T&reffer"), QStringLiteral("treffer"));
    // No letter of its own: Alt+K is Kopieren's in every view, and N calls it wherever T calls a hit.
    auto* niete = NeuerKnopf(tr("kein Treffer"), QStringLiteral("keinTreffer"));
    auto* zurueck = NeuerKnopf(tr("Zurückne&hmen"), QStringLiteral("zuruecknehmen"));
    treffer->setToolTip(tr("Taste %1").arg(Tastenname(Taste::Treffer)));
    niete->setToolTip(tr("Taste %1").arg(Tastenname(Taste::KeinTreffer)));
    zurueck->setToolTip(Wirkung(Belegung(Taste::Zuruecknehmen)) + QStringLiteral(": ") +
                        Tastenname(Belegung(Taste::Zuruecknehmen)));
    connect(treffer, &QPushButton::clicked, this, [this] { rufe(true); });
    connect(niete, &QPushButton::clicked, this, [this] { rufe(false); });
    connect(zurueck, &QPushButton::clicked, this, &Klassenansicht::nimmZurueck);
    // The keys while the pupils call out: wherever the focus is in the window, but not in a field being typed into.
    const auto neueTaste = [this](Taste taste, auto wirkung) {
        auto* aktion = new QAction(Wirkung(Belegung(taste)), this);
        // One action takes all key sequences of the binding, so keys and tooltips come from the
        // same table.
        aktion->setShortcuts(Belegung(taste).folgen);
        aktion->setShortcutContext(Qt::WindowShortcut);
        connect(aktion, &QAction::triggered, this, wirkung);
        // A shortcut works only for an action that belongs to a widget; being the action's parent
        // is not enough.
        addAction(aktion);
    };
    neueTaste(Taste::Treffer, [this] { rufe(true); });
    neueTaste(Taste::KeinTreffer, [this] { rufe(false); });
    neueTaste(Taste::Zuruecknehmen, &Klassenansicht::nimmZurueck);

    auto* neueKlasse = NeuerKnopf(tr("Neue Kl&asse …"), QStringLiteral("neueKlasse"));
    auto* laden = NeuerKnopf(tr("CSV &laden …"), QStringLiteral("laden"));
    // The local button has the name of the method and hides it here, hence the call through this.
    connect(neueKlasse, &QPushButton::clicked, this, [this] { this->neueKlasse(); });
    connect(laden, &QPushButton::clicked, this, [this] {
        const QString pfad = QFileDialog::getOpenFileName(this, tr("Tabelle der Klasse laden"), QDir::homePath(),
                                                          tr("CSV-Tabelle (*.csv);;Alle Dateien (*)"));
        // The path is empty when the user cancels the dialog.
        if (!pfad.isEmpty()) lade(pfad);
    });

    auto* gruppen = new QGroupBox(tr("Ergebnisse der Gruppen"));
    auto* gruppenspalte = new QVBoxLayout(gruppen);
    gruppenspalte->addWidget(tabelle_, 1);
    auto* gruppenknoepfe = new Fliesslayout;
    gruppenknoepfe->addWidget(neueGruppe);
    gruppenknoepfe->addWidget(entferne);
    gruppenspalte->addLayout(gruppenknoepfe);

    auto* zurufe = new QGroupBox(tr("Zurufe: jeder Versuch einzeln"));
    auto* zurufspalte = new QVBoxLayout(zurufe);
    auto* wahl = new Fliesslayout;
    auto* artbeschriftung = new QLabel(tr("&Versuchsart:"));
    // The buddy makes the letter marked in the label move the focus to the box, as a label cannot
    // take it.
    artbeschriftung->setBuddy(zurufart_);
    auto* wuerfebeschriftung = new QLabel(tr("Würfe &je Versuch:"));
    wuerfebeschriftung->setBuddy(zurufwuerfe_);
    // The casts give the braced list one element type; labels, boxes and buttons side by side
    // would not compile.
    for (QWidget* teil :
         {static_cast<QWidget*>(artbeschriftung), static_cast<QWidget*>(zurufart_),
          static_cast<QWidget*>(wuerfebeschriftung), static_cast<QWidget*>(zurufwuerfe_),
          static_cast<QWidget*>(treffer), static_cast<QWidget*>(niete), static_cast<QWidget*>(zurueck)}) {
        wahl->addWidget(teil);
    }
    zurufspalte->addLayout(wahl);
    zurufstand_->setObjectName(QStringLiteral("zurufstand"));
    zurufstand_->setWordWrap(true);
    zurufspalte->addWidget(zurufstand_);

    auto* dateiknoepfe = new Fliesslayout;
    for (QPushButton* knopf : NeueSpeicherknoepfe(this)) dateiknoepfe->addWidget(knopf);
    dateiknoepfe->addWidget(laden);
    dateiknoepfe->addWidget(neueKlasse);

    // Table, calls and file buttons share one widget, so a presentation hides them in one step and
    // leaves only the result and the notice.
    auto* eingabespalte = new QVBoxLayout(eingabe_);
    eingabespalte->setContentsMargins(0, 0, 0, 0);
    eingabespalte->addWidget(gruppen, 1);
    eingabespalte->addWidget(zurufe);
    eingabespalte->addLayout(dateiknoepfe);

    ergebnis_->setObjectName(QStringLiteral("klassenergebnis"));
    ergebnis_->setWordWrap(true);
    ergebnis_->setTextFormat(Qt::RichText);
    hinweis_->setObjectName(QStringLiteral("klassenhinweis"));
    hinweis_->setWordWrap(true);
    hinweis_->hide();

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(eingabe_, 1);
    spalte->addWidget(ergebnis_);
    spalte->addWidget(hinweis_);

    // The sheet as the last session left it; a file that cannot be read is kept as it is.
    try {
        // No stored text means a first start and leaves the sheet empty without a notice.
        if (const std::optional<std::string> text = ablage_->lies()) {
            auto gelesen = wuerfel::KlassenbogenAusCsv(*text);
            if (auto* bogen = std::get_if<wuerfel::Klassenbogen>(&gelesen)) {
                bogen_ = std::move(*bogen);
            } else {
                // The parser returns its reason as text; thrown, it takes the same way as a
                // failure to read the file.
                throw std::runtime_error(std::get<std::string>(gelesen));
            }
        }
    } catch (const std::runtime_error& fehler) {
        // From here bewahre no longer writes, so the unreadable file survives further entries.
        // Only neueKlasse lifts this.
        bewahren_ = false;
        sage(tr("Die gespeicherten Würfe der Klasse („%1“) lassen sich nicht lesen: %2. Die Datei bleibt, wie sie "
                "ist; neue Einträge werden erst nach „Neue Klasse“ gespeichert.")
                 .arg(QFile::decodeName(ablage_->pfad().c_str()), QString::fromUtf8(fehler.what())));
    }
    if (!bogen_.zurufe().empty()) {
        const wuerfel::Zuruf letzter = bogen_.zurufe().back();
        // The kind comes before the throws: changing it can put the standard number into the box,
        // which the next line then overwrites with the number really used last.
        zurufart_->setCurrentIndex(letzter.art == Versuchsart::EinWuerfel ? 1 : 0);
        zurufwuerfe_->setValue(letzter.wuerfe);
    }
    // Nothing was entered, so bewahre is not called; without this copy klassenbogen() would return
    // null until the first entry.
    stand_ = std::make_shared<const wuerfel::Klassenbogen>(bogen_);
    zeigeTabelle();
    zeigeErgebnis();
}

// The child widgets are deleted by the base class, after this class's own members such as bogen_
// are gone. A change reported then would reach uebernimmZeile with no sheet behind it.
Klassenansicht::~Klassenansicht()
{
    // An editor still open commits its text while the widgets go: nothing left to take it.
    tabelle_->blockSignals(true);
}

void Klassenansicht::setzeZeichenmass(const Zeichenmass& mass)
{
    // A presentation shows the class's result alone, in letters as large as a series' readout.
    eingabe_->setVisible(!mass.vortrag);
    // A default QFont removes the label's own setting, so in the window it follows the inherited
    // font again.
    for (QLabel* text : {ergebnis_, hinweis_}) text->setFont(mass.vortrag ? mass.schrift : QFont());
    // Each share's line as large as a series' readout, its digits 4 % of the screen for the labels' 2.5 %.
    anzeigepixel_ = mass.vortrag ? MitZiffernhoehe(mass.schrift, 1.6 * Ziffernhoehe(mass.schrift)).pixelSize() : 0;
    // The size is written into the result's HTML, so a new measure shows only once the text is
    // built again.
    zeigeErgebnis();
}

std::optional<Ausfuhrnamen> Klassenansicht::ausfuhrnamen() const
{
    return Ausfuhrnamen{QString(), tr("Ergebnisse der Klasse"), QStringLiteral("klasse")};
}

// CSV is the one format of this view, so the format is ignored. The text is the same one bewahre
// puts into the data folder.
QString Klassenansicht::speichere(Ausfuhrformat /*format*/, const QString& pfad)
{
    return SpeichereCsv(QString::fromStdString(wuerfel::CsvAusKlassenbogen(bogen_)), pfad);
}

// The hit is only filled in as false: rufe sets it, and the other callers read just the kind and
// the throws.
wuerfel::Zuruf Klassenansicht::zurufWahl() const
{
    return {ArtDerWahl(*zurufart_), zurufwuerfe_->value(), false};
}

// Sheet first, then the stored copy, then the display. The table is left alone, since calls are
// not rows of it.
void Klassenansicht::rufe(bool treffer)
{
    wuerfel::Zuruf zuruf = zurufWahl();
    zuruf.treffer = treffer;
    bogen_.rufe(zuruf);
    bewahre();
    zeigeErgebnis();
}

void Klassenansicht::nimmZurueck()
{
    // With no call left there is nothing to store or redraw. The call taken back is the sheet's
    // last, whatever kind the boxes show now.
    if (!bogen_.nimmZurueck()) return;
    bewahre();
    zeigeErgebnis();
}

void Klassenansicht::fuegeGruppeHinzu()
{
    const wuerfel::Zuruf wahl = zurufWahl();
    // The number is the count of groups plus one, so a class of three gets "Gruppe 4". Counts of
    // trials and hits start unset, not at zero.
    const QString name = tr("Gruppe %1").arg(bogen_.gruppen().size() + 1);
    // An empty text means accepted and clears the notice. It comes before bewahre, so that a
    // failure to store, reported there, is not wiped out at once.
    sage(QString::fromStdString(bogen_.fuegeHinzu({name.toStdString(), wahl.art, wahl.wuerfe, {}, {}})));
    bewahre();
    zeigeTabelle();
    zeigeErgebnis();
    const int zeile = tabelle_->rowCount() - 1;
    // The row exists only after zeigeTabelle. Its name opens for editing, so the user can type the
    // group's own name straight away.
    tabelle_->setCurrentCell(zeile, NameSpalte);
    tabelle_->editItem(tabelle_->item(zeile, NameSpalte));
}

void Klassenansicht::entferneGruppe()
{
    const int zeile = tabelle_->currentRow();
    // currentRow is -1 with nothing selected; that has to be caught before the cast, which would
    // turn it into a huge index.
    if (zeile < 0 || zeile >= static_cast<int>(bogen_.gruppen().size())) return;
    bogen_.entferne(static_cast<std::size_t>(zeile));
    bewahre();
    zeigeTabelle();
    zeigeErgebnis();
}

// Takes the whole row over, whichever cell changed, as the counts may have to fit together. The
// row must have been through zeigeZeile, which creates the items and the box that are read here
// without a null check.
void Klassenansicht::uebernimmZeile(int zeile)
{
    const auto* art = qobject_cast<QComboBox*>(tabelle_->cellWidget(zeile, ArtSpalte));
    // Typed text and stored numbers both come out as text, so the parser sees one form; an unset
    // cell gives an empty text.
    const auto zahl = [&](int spalte) {
        return tabelle_->item(zeile, spalte)->data(Qt::EditRole).toString().toStdString();
    };
    // Table rows count from 0, the row number handed to the parser from 1.
    const auto gelesen = wuerfel::GruppenzeileAus(
        static_cast<std::size_t>(zeile) + 1, tabelle_->item(zeile, NameSpalte)->text().trimmed().toStdString(),
        ArtDerWahl(*art), zahl(WuerfeSpalte), zahl(VersucheSpalte), zahl(TrefferSpalte));
    const auto* gruppe = std::get_if<wuerfel::Gruppenzeile>(&gelesen);
    // An entry can be refused twice, by the parser or by the sheet; a row that does not parse
    // never reaches the sheet. An empty text means accepted.
    const std::string fehler =
        gruppe ? bogen_.aendere(static_cast<std::size_t>(zeile), *gruppe) : std::get<std::string>(gelesen);
    sage(QString::fromStdString(fehler));
    if (fehler.empty()) bewahre();
    // A refused entry goes back to what the sheet holds; an accepted one brings its share.
    zeigeZeile(zeile);
    zeigeErgebnis();
}

void Klassenansicht::zeigeZeile(int zeile)
{
    // Throws for a row the sheet does not have, so the table must not be longer than the sheet
    // when this is called.
    const wuerfel::Gruppenzeile& gruppe = bogen_.gruppen().at(static_cast<std::size_t>(zeile));
    // Without this each setText and setData would report a changed cell, uebernimmZeile would read
    // the half-filled row and call this method again.
    const QSignalBlocker still(tabelle_);
    const auto feld = [&](int spalte) {
        // A fresh row has no items; they are created at first use and reused afterwards.
        if (tabelle_->item(zeile, spalte) == nullptr) tabelle_->setItem(zeile, spalte, new QTableWidgetItem);
        return tabelle_->item(zeile, spalte);
    };
    feld(NameSpalte)->setText(QString::fromStdString(gruppe.name));
    feld(WuerfeSpalte)->setData(Qt::EditRole, gruppe.wuerfe);
    // A count not yet typed stays an empty cell.
    const auto zahl = [](std::optional<std::int64_t> wert) { return wert ? QVariant(qlonglong{*wert}) : QVariant(); };
    feld(VersucheSpalte)->setData(Qt::EditRole, zahl(gruppe.versuche));
    feld(TrefferSpalte)->setData(Qt::EditRole, zahl(gruppe.treffer));
    QTableWidgetItem* anteil = feld(AnteilSpalte);
    // The share is computed and would be overwritten at the next change, so it cannot be typed
    // into.
    anteil->setFlags(anteil->flags() & ~Qt::ItemIsEditable);
    // Both counts have to be there before they are read, and zero trials would divide by zero. 12
    // hits in 20 trials give 0.6; otherwise the cell shows a dash.
    const bool gezaehlt = gruppe.vollstaendig() && *gruppe.versuche > 0;
    anteil->setText(gezaehlt ? Prozent(static_cast<double>(*gruppe.treffer) / static_cast<double>(*gruppe.versuche))
                             : QStringLiteral("–"));
    // A row with zero trials is complete: it shows the dash, but not this hint.
    anteil->setToolTip(gruppe.vollstaendig() ? QString()
                                             : tr("Die Zeile zählt zur Klasse, sobald Versuche und Treffer "
                                                  "eingetragen sind."));
    auto* art = qobject_cast<QComboBox*>(tabelle_->cellWidget(zeile, ArtSpalte));
    if (art == nullptr) {
        art = NeueArtwahl();
        art->setFrame(false);
        tabelle_->setCellWidget(zeile, ArtSpalte, art);
        // The row is looked up when the box changes and not captured, so the handler holds no row
        // number that could go stale.
        connect(art, &QComboBox::currentIndexChanged, this, [this, art] {
            for (int i = 0; i < tabelle_->rowCount(); ++i) {
                if (tabelle_->cellWidget(i, ArtSpalte) == art) uebernimmZeile(i);
            }
        });
    }
    // Setting the index would otherwise run the handler above and take the row over as if the user
    // had changed it.
    const QSignalBlocker artStill(art);
    art->setAccessibleName(tr("Versuchsart der Zeile %1").arg(zeile + 1));
    art->setCurrentIndex(gruppe.art == Versuchsart::EinWuerfel ? 1 : 0);
}

void Klassenansicht::zeigeTabelle()
{
    // Rows are added or cut at the end only, so all of them are filled anew. After the first of
    // three groups is removed, two rows remain and receive the former second and third.
    tabelle_->setRowCount(static_cast<int>(bogen_.gruppen().size()));
    for (int zeile = 0; zeile < tabelle_->rowCount(); ++zeile) zeigeZeile(zeile);
}

void Klassenansicht::zeige(const Laborlage& lage)
{
    // The result depends on nothing else in the lab's state, so other changes do not rebuild it.
    if (lage.theorie == theorie_) return;
    theorie_ = lage.theorie;
    zeigeErgebnis();
}

// Writes two texts from the sheet: the line about the calls, for the chosen kind and throws alone,
// and a paragraph for each kind and number of throws that has trials. It changes nothing in the
// sheet and can be called at any time after construction.
void Klassenansicht::zeigeErgebnis()
{
    const wuerfel::Zuruf wahl = zurufWahl();
    const wuerfel::Klassenergebnis gerufen = [&] {
        // A temporary sheet holding only the calls lets the same pooling count them without the
        // groups' rows.
        wuerfel::Klassenbogen nurZurufe;
        for (const wuerfel::Zuruf& zuruf : bogen_.zurufe()) nurZurufe.rufe(zuruf);
        return nurZurufe.ergebnis(wahl.art, wahl.wuerfe);
    }();
    QString stand = tr("Zurufe (%1, %2): %3, davon %4 Treffer.")
                        .arg(Artname(wahl.art), QString::fromStdString(wuerfel::Wuerfeanzahl(wahl.wuerfe)),
                             Versuche(gerufen.versuche), Ganzzahl(gerufen.treffer));
    // The last call is named whatever its kind, so a key press is confirmed even when the boxes
    // have since been changed.
    if (!bogen_.zurufe().empty()) {
        stand += u' ' + (bogen_.zurufe().back().treffer ? tr("Zuletzt: Treffer.") : tr("Zuletzt: kein Treffer."));
    }
    zurufstand_->setText(stand);

    QStringList absaetze;
    std::vector<wuerfel::Versuchsart> geworfen;
    for (const auto& [art, wuerfe] : bogen_.arten()) geworfen.push_back(art);
    // Found from all kinds before the loop, so every paragraph names its dice in the same manner.
    const bool paarNennen = wuerfel::ArtenGemischt(geworfen);
    for (const auto& [art, wuerfe] : bogen_.arten()) {
        const wuerfel::Klassenergebnis klasse = bogen_.ergebnis(art, wuerfe);
        // Without trials there is no share to show, as with a group whose counts are not entered
        // yet.
        if (klasse.versuche == 0) continue;
        // Both ends belong to the range: a share exactly on a bound counts as inside.
        const bool darin = klasse.anteil >= klasse.band.unten && klasse.anteil <= klasse.band.oben;
        // As a series' readout names it: "Klasse · 24 Würfe", "Klasse · 1 Würfel, 4 Würfe", and
        // beside one die's "Klasse · Würfelpaar, 24 Würfe".
        const QString anzeige = tr("<b>Klasse · %1: %2</b> (%3, %4 Treffer)")
                                    .arg(QString::fromStdString(wuerfel::Wuerfeanzahl(art, wuerfe, paarNennen)),
                                         Prozent(klasse.anteil), Versuche(klasse.versuche), Ganzzahl(klasse.treffer));
        const QString gross =
            anzeigepixel_ > 0
                ? QStringLiteral("<span style=\"font-size:%1px\">%2</span>").arg(anzeigepixel_).arg(anzeige)
                : anzeige;
        // The theory and its range only once the teacher shows them.
        if (!theorie_) {
            absaetze << gross;
            continue;
        }
        // The spaces in the bounds become non-breaking, so a number is not parted from its percent
        // sign at the end of a line.
        absaetze << gross + "<br>" +
                        tr("%1. Bei %2 liegt der Anteil in etwa 95 von 100 Klassen zwischen %3 und %4 "
                           "(2σ‑Bereich). %5")
                            .arg(Theorietext(klasse.theorie), VersuchenDativ(klasse.versuche),
                                 Prozent(klasse.band.unten).replace(u' ', QChar::Nbsp),
                                 Prozent(klasse.band.oben).replace(u' ', QChar::Nbsp),
                                 darin ? tr("Euer Anteil liegt darin.")
                                       : tr("Euer Anteil liegt außerhalb; das kommt in etwa 5 von 100 Klassen vor."));
    }
    ergebnis_->setText(absaetze.isEmpty()
                           ? tr("Noch keine Würfe der Klasse: die Ergebnisse der Gruppen in die Tabelle, oder jeden "
                                "Versuch mit T (Treffer) und N (kein Treffer).")
                           : absaetze.join(QStringLiteral("<p>")));
}

// The file's entries join those already in the sheet. The checks run from cheap to costly and the
// first failure supplies the text; it is both shown under the sheet and returned, and an empty
// return means loaded.
QString Klassenansicht::lade(const QString& pfad)
{
    const QFileInfo info(pfad);
    QString fehler;
    QFile datei(pfad);
    // Folders and paths that do not exist end here, before anything is opened.
    if (!info.isFile()) {
        fehler = tr("„%1“ ist keine gewöhnliche Datei.").arg(pfad);
    } else if (info.size() > hoechstensLesen) {
        fehler = tr("„%1“ ist zu groß für eine Tabelle der Klasse.").arg(pfad);
    } else if (!datei.open(QIODevice::ReadOnly)) {
        fehler = tr("„%1“ lässt sich nicht öffnen: %2.").arg(pfad, datei.errorString());
    } else {
        // Reads at most 1048577 bytes, so memory stays bounded even if the file has grown since
        // its size was asked.
        const QByteArray inhalt = datei.read(hoechstensLesen + 1);
        // The length is passed along, so a zero byte in the file does not cut the text short.
        const auto gelesen = wuerfel::KlassenbogenAusCsv({inhalt.constData(), static_cast<std::size_t>(inhalt.size())});
        if (const auto* grund = std::get_if<std::string>(&gelesen)) {
            fehler = tr("„%1“ ist nicht geladen: %2.").arg(pfad, QString::fromStdString(*grund));
        } else {
            // The whole file is parsed before the first entry is added; a file with a bad row
            // leaves the sheet as it was.
            const auto& neu = std::get<wuerfel::Klassenbogen>(gelesen);
            for (const wuerfel::Gruppenzeile& gruppe : neu.gruppen()) bogen_.fuegeHinzu(gruppe);
            for (const wuerfel::Zuruf& zuruf : neu.zurufe()) bogen_.rufe(zuruf);
            // Once after both loops, since each call writes the entire sheet.
            bewahre();
            zeigeTabelle();
            zeigeErgebnis();
            sage(tr("Aus „%1“ geladen: %2 und %3.")
                     .arg(info.fileName(),
                          Gezaehlt(static_cast<std::int64_t>(neu.gruppen().size()), "Klassenansicht", "%1 Gruppe",
                                   QT_TRANSLATE_N_NOOP("Klassenansicht", "%1 Gruppen")),
                          Gezaehlt(static_cast<std::int64_t>(neu.zurufe().size()), "Klassenansicht", "%1 Zuruf",
                                   QT_TRANSLATE_N_NOOP("Klassenansicht", "%1 Zurufe"))));
            return {};
        }
    }
    sage(fehler);
    return fehler;
}

void Klassenansicht::neueKlasse()
{
    // Asked also for an empty sheet while bewahren_ is false, as agreeing then overwrites the
    // stored file that could not be read. No is the default, so Enter deletes nothing.
    if (!bogen_.leer() || !bewahren_) {
        const auto antwort = QMessageBox::question(
            this, window()->windowTitle(),
            tr("Alle Einträge der Klasse löschen und mit einer leeren Tabelle beginnen? Was nicht als CSV "
               "gespeichert ist, ist dann verloren."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes) return;
    }
    bogen_ = {};
    // Has to come before bewahre, which would otherwise return without writing and leave the old
    // file to be found at the next start.
    bewahren_ = true;
    // Cleared before storing, so that a new failure to store stays visible.
    sage({});
    bewahre();
    zeigeTabelle();
    zeigeErgebnis();
}

QString Klassenansicht::hinweis() const
{
    return hinweis_->text();
}

void Klassenansicht::sage(const QString& text)
{
    hinweis_->setText(text);
    // Hidden when empty, so the line takes no room in the layout.
    hinweis_->setVisible(!text.isEmpty());
}

void Klassenansicht::bewahre()
{
    // A new copy each time, not a change to the old one: a view still holding the earlier pointer
    // keeps a consistent sheet. It comes before the return below, so the other views follow even
    // when nothing is written.
    stand_ = std::make_shared<const wuerfel::Klassenbogen>(bogen_);
    if (!bewahren_) return;
    try {
        ablage_->schreibe(wuerfel::CsvAusKlassenbogen(bogen_));
        // Forgets the last failure, so the same one is told again if it returns after a success.
        bewahrfehler_.clear();
    } catch (const std::runtime_error& fehler) {
        const QString text =
            tr("Die Einträge der Klasse werden nicht gespeichert: %1").arg(QString::fromUtf8(fehler.what()));
        // Said once, not at every entry while it lasts.
        if (text == bewahrfehler_) return;
        bewahrfehler_ = text;
        sage(text);
        // The notice is part of this view only; the signal carries the text to whoever listens
        // outside it.
        emit meldung(text);
    }
}
