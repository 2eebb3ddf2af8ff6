// SPDX-License-Identifier: MIT

#include "reihenspalte.h"

#include "laborworte.h"
#include "laborzugang.h"
#include "theorie.h"
#include "worte.h"

#include "knopf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using wuerfel::Anteilsverlauf;
using wuerfel::Versuchsart;

Reihenspalte::Reihenspalte(QWidget* parent) : QScrollArea(parent)
{
    const Laboreinstellungen anfang;
    auto* spalte = new QWidget;
    auto* liste = new QVBoxLayout(spalte);
    // Four series with their kinds fit 1024 × 768 only a little closer together.
    liste->setSpacing(std::max(2, liste->spacing() / 2));
    static const QRegularExpression bis32Bit(QStringLiteral(
        "0|[1-9]\\d{0,8}|[1-3]\\d{9}|4[01]\\d{8}|42[0-8]\\d{7}|429[0-3]\\d{6}|4294[0-8]\\d{5}|42949[0-5]\\d{4}|"
        "429496[0-6]\\d{3}|4294967[01]\\d{2}|42949672[0-8]\\d|429496729[0-5]"));
    for (int i = 0; i < hoechstensReihen; ++i) {
        const QString nummer = QString::number(i + 1);
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        // The series' number is its key: Alt+1 goes to the first series' throws,
        // Alt+2 to 4 switch the others on or off.
        const Laboreinstellungen::Reihe& erste = anfang.reihen[static_cast<std::size_t>(i)];
        felder.kasten = new QGroupBox(tr("Reihe &%1").arg(nummer));
        felder.kasten->setObjectName(QStringLiteral("reihe") + nummer);
        felder.kasten->setAccessibleName(QString::fromStdString(wuerfel::Reihenname(i)));
        if (i > 0) {
            felder.kasten->setCheckable(true);
            felder.kasten->setChecked(erste.dabei);
        }
        felder.art = new QComboBox;
        felder.art->setObjectName(QStringLiteral("art") + nummer);
        felder.art->setAccessibleName(tr("Art der Reihe %1").arg(nummer));
        // Short names, as narrow as the column; the full ones as their tips.
        for (const Versuchsart art : {Versuchsart::Wuerfelpaar, Versuchsart::EinWuerfel}) {
            felder.art->addItem(QString::fromStdString(wuerfel::Versuchsartname(art)), static_cast<int>(art));
            felder.art->setItemData(felder.art->count() - 1,
                                    QString::fromStdString(wuerfel::VersuchsartMitTreffer(art)), Qt::ToolTipRole);
        }
        felder.wuerfe = new QSpinBox;
        felder.wuerfe->setRange(1, 1000);
        felder.wuerfe->setValue(erste.wuerfe);
        felder.wuerfe->setObjectName(QStringLiteral("wuerfe") + nummer);
        felder.wuerfe->setAccessibleName(tr("Würfe je Versuch in Reihe %1").arg(nummer));
        felder.start = new QLineEdit(erste.start);
        felder.start->setObjectName(QStringLiteral("start") + nummer);
        felder.start->setValidator(new QRegularExpressionValidator(bis32Bit, felder.start));
        felder.start->setAccessibleName(tr("Startwert der Reihe %1").arg(nummer));
        felder.start->setToolTip(tr("Mit demselben Startwert wiederholt sich die Reihe genau: "
                                    "wuerfel-sim --wuerfe K --start S N rechnet sie nach, für einen Würfel "
                                    "mit --ein-wuerfel."));
        felder.ergebnis = new QLabel;
        felder.ergebnis->setObjectName(QStringLiteral("ergebnis") + nummer);
        felder.ergebnis->setAccessibleName(tr("Ergebnis der Reihe %1").arg(nummer));
        felder.ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
        felder.ergebnis->setTextFormat(Qt::RichText);
        felder.ergebnis->setWordWrap(true);
        // Another kind brings its own first number of throws: 24 for a pair, 4 for one die.
        connect(felder.art, &QComboBox::activated, this, [this, i] {
            Reihenfelder& gewaehlt = reihen_[static_cast<std::size_t>(i)];
            gewaehlt.wuerfe->setValue(wuerfel::Standardwuerfe(artVon(gewaehlt)));
            emit geaendert();
        });
        connect(felder.wuerfe, &QSpinBox::valueChanged, this, &Reihenspalte::geaendert);
        connect(felder.start, &QLineEdit::textChanged, this, &Reihenspalte::geaendert);
        // A series switched off shows only its title, so that the column
        // keeps its room for the series that run.
        auto* inhalt = new QWidget;
        auto* form = new QFormLayout(inhalt);
        form->setContentsMargins(0, 0, 0, 0);
        form->addRow(felder.art);
        form->addRow(tr("Würfe:"), felder.wuerfe);
        form->addRow(tr("Startwert:"), felder.start);
        form->setRowWrapPolicy(QFormLayout::WrapLongRows);
        form->addRow(felder.ergebnis);
        auto* rahmen = new QVBoxLayout(felder.kasten);
        rahmen->addWidget(inhalt);
        liste->addWidget(felder.kasten);
        if (i > 0) {
            inhalt->setVisible(felder.kasten->isChecked());
            connect(felder.kasten, &QGroupBox::toggled, this, [this, i, inhalt](bool dabei) {
                // A run keeps the series it started with until it is reset.
                QGroupBox* kasten = reihen_[static_cast<std::size_t>(i)].kasten;
                const bool imLauf = std::find(imLauf_.begin(), imLauf_.end(), i) != imLauf_.end();
                if (hatLauf_ && dabei != imLauf) {
                    const QSignalBlocker still(kasten);
                    kasten->setChecked(!dabei);
                }
                inhalt->setVisible(kasten->isChecked());
                emit geaendert();
            });
        }
    }
    connect(reihen_[0].start, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!gleicheFolge_->isChecked()) return;
        for (int i = 1; i < hoechstensReihen; ++i) reihen_[static_cast<std::size_t>(i)].start->setText(text);
    });

    gleicheFolge_ = new QCheckBox(tr("gleiche Zufalls&folge"));
    gleicheFolge_->setObjectName(QStringLiteral("gleicheFolge"));
    gleicheFolge_->setAccessibleName(tr("gleiche Zufallsfolge"));
    // The explanations as tips, so that the column keeps its room for the
    // series at 1024 × 768.
    const QString erklaerung =
        tr("Dann würfeln alle Reihen mit denselben Zahlen, und ihre Ergebnisse hängen voneinander ab.");
    const QString sigma =
        tr("σ ist die Standardabweichung des Anteils. Im 2σ-Bereich liegt der Anteil in etwa 95 von 100 Läufen.");
    gleicheFolge_->setToolTip(erklaerung);
    gleicheFolge_->setAccessibleDescription(erklaerung);
    for (Reihenfelder& felder : reihen_) felder.ergebnis->setToolTip(sigma);
    connect(gleicheFolge_, &QCheckBox::toggled, this, &Reihenspalte::waehleGleicheFolge);
    zweiWetten_ = NeuerKnopf(tr("Zw&ei Wetten"), QStringLiteral("zweiWetten"));
    zweiWetten_->setToolTip(tr("Reihe 1: ein Würfel, 4 Würfe (eine Sechs); Reihe 2: Würfelpaar, 24 Würfe "
                               "(eine Doppelsechs)"));
    connect(zweiWetten_, &QPushButton::clicked, this, &Reihenspalte::waehleZweiWetten);
    theorieVerborgen_ = new QCheckBox(tr("The&orie verbergen"));
    theorieVerborgen_->setObjectName(QStringLiteral("theorieVerborgen"));
    theorieVerborgen_->setAccessibleName(tr("Theorie verbergen"));
    theorieVerborgen_->setToolTip(tr("Verbirgt jeden Wert, jede Linie und jede Kurve der Theorie, bis die Klasse "
                                     "geschätzt hat (Strg+T)"));
    connect(theorieVerborgen_, &QCheckBox::toggled, this, &Reihenspalte::geaendert);
    liste->addWidget(zweiWetten_, 0, Qt::AlignLeft);
    liste->addWidget(gleicheFolge_);
    liste->addWidget(theorieVerborgen_);
    liste->addStretch(1);

    setWidget(spalte);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setzeLauf(false);
}

std::vector<int> Reihenspalte::nummern() const
{
    // During a run the boxes are not asked: the list is the one taken at its start.
    if (hatLauf_) return imLauf_;
    std::vector<int> dabei;
    for (int i = 0; i < hoechstensReihen; ++i) {
        if (i == 0 || reihen_[static_cast<std::size_t>(i)].kasten->isChecked()) dabei.push_back(i);
    }
    return dabei;
}

std::vector<Reihenwahl> Reihenspalte::wahl() const
{
    std::vector<Reihenwahl> gewaehlt;
    for (const int i : nummern()) {
        const Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        const QString start = felder.start->text();
        gewaehlt.push_back({felder.wuerfe->value(),
                            start.isEmpty() ? Anfangsstart(i) : static_cast<std::uint32_t>(start.toULongLong()),
                            artVon(felder)});
    }
    return gewaehlt;
}

void Reihenspalte::setzeLauf(bool hatLauf)
{
    imLauf_ = hatLauf ? nummern() : std::vector<int>{};
    for (const int i : imLauf_) {
        QLineEdit* start = reihen_[static_cast<std::size_t>(i)].start;
        if (start->text().isEmpty()) start->setText(QString::number(Anfangsstart(i)));
    }
    hatLauf_ = hatLauf;
    gleicheFolge_->setEnabled(!hatLauf_);
    zweiWetten_->setEnabled(!hatLauf_);
    // Fields held by a run, and the start fields that follow the first
    // series', are read-only, not disabled: they keep their colours and can
    // be read, selected and copied.
    for (int i = 0; i < hoechstensReihen; ++i) {
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        felder.art->setEnabled(!hatLauf_);
        felder.wuerfe->setReadOnly(hatLauf_);
        felder.start->setReadOnly(hatLauf_ || (i > 0 && gleicheFolge_->isChecked()));
    }
}

// Called only when the switch changes, so a shared value is never saved as a series' own.
void Reihenspalte::waehleGleicheFolge(bool gleich)
{
    for (int i = 1; i < hoechstensReihen; ++i) {
        QLineEdit* start = reihen_[static_cast<std::size_t>(i)].start;
        // The series' own start values come back as they were.
        if (gleich) eigeneStarts_[static_cast<std::size_t>(i)] = start->text();
        // With the first start at 0 and the second at 3491, switching on saves 3491 and shows 0;
        // switching off brings 3491 back.
        start->setText(gleich ? reihen_[0].start->text() : eigeneStarts_[static_cast<std::size_t>(i)]);
    }
    // The run stays as it is; the call only locks or unlocks the start fields anew.
    setzeLauf(hatLauf_);
}

namespace {

void lasseGroesseFrei(QLabel& feld)
{
    feld.setMinimumSize(0, 0);
    feld.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// A result's new text. While `haelt`, a text as high as the one before it
// keeps the label at the size the column gave it: a label of a fixed size
// asks for no new layout of the column, which would lay out the rich text of
// every result again, each frame.
void setzeErgebnis(QLabel& feld, const QString& text, bool haelt)
{
    if (haelt && feld.isVisible() && feld.width() == feld.parentWidget()->width()) {
        feld.setFixedSize(feld.size());
    } else {
        lasseGroesseFrei(feld);
    }
    if (text == feld.text()) return;
    feld.setText(text);
    if (feld.minimumSize() == feld.maximumSize() && feld.heightForWidth(feld.width()) != feld.height()) {
        lasseGroesseFrei(feld);
    }
}

}  // namespace

void Reihenspalte::zeigeErgebnisse(const Laborlage& lage)
{
    // While the run goes on, in a column as wide as its room.
    const bool haelt = lage.laeuft() && widget()->width() <= viewport()->width();
    for (int i = 0; i < hoechstensReihen; ++i) {
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        QStringList zeilen;
        const auto platz = std::find(lage.nummern.begin(), lage.nummern.end(), i) - lage.nummern.begin();
        if (!lage.hatLauf) {
            if (lage.theorie) {
                zeilen << Theorietext(wuerfel::Trefferwahrscheinlichkeit(artVon(felder), felder.wuerfe->value()));
            }
        } else if (static_cast<std::size_t>(platz) < lage.reihen().size()) {
            zeilen = Ergebniszeilen(lage.reihen()[static_cast<std::size_t>(platz)], lage.theorie);
        }
        setzeErgebnis(*felder.ergebnis, Farbfeld(i) + zeilen.join(QStringLiteral("<br>")), haelt);
        beschreibe(felder.ergebnis, zeilen.join(QStringLiteral(", ")));
    }
}

void Reihenspalte::passeBreiteAn()
{
    // The fields as wide as their largest value, so that the views keep their width.
    const QFontMetrics schrift = reihen_[0].start->fontMetrics();
    // Ten digits are the longest start value; three more average letters leave room for the frame
    // and the spin box's arrows.
    const int ziffern = schrift.horizontalAdvance(QStringLiteral("4294967295")) + schrift.averageCharWidth() * 3;
    for (Reihenfelder& felder : reihen_) {
        felder.start->setMaximumWidth(ziffern);
        felder.wuerfe->setMaximumWidth(ziffern);
    }
    // The texts below the boxes wrap.
    int breite = 0;
    // Measured after the fields are limited, since their width goes into the box's size hint.
    // Boxes switched off count too, so switching does not change the column's width.
    for (Reihenfelder& felder : reihen_) breite = std::max(breite, felder.kasten->sizeHint().width());
    const QMargins rand = widget()->layout()->contentsMargins();
    // Room for the vertical scroll bar is kept even while it is hidden, so the boxes are not cut
    // off when it appears.
    setFixedWidth(breite + rand.left() + rand.right() + verticalScrollBar()->sizeHint().width());
}

void Reihenspalte::merke(Laboreinstellungen& einstellungen) const
{
    const bool gleich = gleicheFolge_->isChecked();
    for (std::size_t i = 0; i < reihen_.size(); ++i) {
        const Reihenfelder& felder = reihen_[i];
        // The first series is always there.
        einstellungen.reihen[i] = {i == 0 || felder.kasten->isChecked(), felder.wuerfe->value(),
                                   gleich && i > 0 ? eigeneStarts_[i] : felder.start->text(), artVon(felder)};
    }
    einstellungen.gleicheFolge = gleich;
    einstellungen.theorieVerborgen = theorieVerborgen();
}

void Reihenspalte::stelleWiederHer(const Laboreinstellungen& einstellungen)
{
    for (std::size_t i = 0; i < reihen_.size(); ++i) {
        Reihenfelder& felder = reihen_[i];
        const Laboreinstellungen::Reihe& reihe = einstellungen.reihen[i];
        if (i > 0) felder.kasten->setChecked(reihe.dabei);
        setzeArt(felder, reihe.art);
        // Only values the fields offer; anything else keeps what they have.
        if (reihe.wuerfe >= felder.wuerfe->minimum() && reihe.wuerfe <= felder.wuerfe->maximum()) {
            felder.wuerfe->setValue(reihe.wuerfe);
        }
        // A value edited by hand in the file counts only if the field would take it.
        QString start = reihe.start;
        int stelle = 0;
        if (felder.start->validator()->validate(start, stelle) == QValidator::Acceptable) felder.start->setText(start);
    }
    gleicheFolge_->setChecked(einstellungen.gleicheFolge);
    verbergeTheorie(einstellungen.theorieVerborgen);
}

Versuchsart Reihenspalte::artVon(const Reihenfelder& felder)
{
    return static_cast<Versuchsart>(felder.art->currentData().toInt());
}

void Reihenspalte::setzeArt(Reihenfelder& felder, Versuchsart art)
{
    felder.art->setCurrentIndex(felder.art->findData(static_cast<int>(art)));
}

void Reihenspalte::waehleZweiWetten()
{
    if (hatLauf_) return;
    const struct {
        Versuchsart art;
        int wuerfe;
    } wetten[] = {{Versuchsart::EinWuerfel, wuerfel::wuerfeEinesWuerfels},
                  {Versuchsart::Wuerfelpaar, wuerfel::wuerfeProVersuch}};
    for (std::size_t i = 0; i < std::size(wetten); ++i) {
        Reihenfelder& felder = reihen_[i];
        if (i > 0) felder.kasten->setChecked(true);
        setzeArt(felder, wetten[i].art);
        felder.wuerfe->setValue(wetten[i].wuerfe);
    }
    // Exactly the two bets; the other series keep their choices for later.
    for (std::size_t i = std::size(wetten); i < reihen_.size(); ++i) reihen_[i].kasten->setChecked(false);
    emit geaendert();
}

bool Reihenspalte::theorieVerborgen() const
{
    return theorieVerborgen_->isChecked();
}

void Reihenspalte::verbergeTheorie(bool verborgen)
{
    theorieVerborgen_->setChecked(verborgen);
}
