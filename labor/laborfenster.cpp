// SPDX-License-Identifier: MIT

#include "laborfenster.h"

#include "anteilsdiagramm.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "sprung.h"
#include "theorie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using wuerfel::Anteilsverlauf;

namespace {

// Trials a second in each series at each step of the speed slider; 0 is as
// fast as the machine goes.
constexpr std::int64_t tempostufen[] = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 0};
constexpr int anfangsstufe = 3;
constexpr int anfangsWuerfe[] = {24, 25, 12, 36};
constexpr int anfangsReihen = 2;
constexpr auto bildabstand = std::chrono::milliseconds(33);
// The y-axis narrows by itself once every band is narrower than this (as a share).
constexpr double engeBandbreite = 0.02;

// The series start a quarter of the generator's period apart, so that they
// share no draws for the first hundred million trials or so; the first one
// starts where the window Quirindal and wuerfel-sim start.
std::uint32_t anfangsStart(int reihe)
{
    return wuerfel::sprungUm(static_cast<std::uint64_t>(reihe) << 30)(0);
}

QSettings einstellungen()
{
    return QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor"));
}

const QString grossSchluessel = QStringLiteral("ansicht/gross");

QString tempotext(std::int64_t tempo)
{
    if (tempo == 0) return QStringLiteral("so schnell wie möglich");
    return tempo == 1 ? QStringLiteral("1 Versuch je Sekunde")
                      : Ganzzahl(tempo) + QStringLiteral(" Versuche je Sekunde");
}

}  // namespace

Laborfenster::Laborfenster(QWidget* parent) : QMainWindow(parent), diagramm_(new Anteilsdiagramm)
{
    setWindowTitle(QStringLiteral("Würfellabor"));

    auto* seite = new QWidget;
    auto* links = new QVBoxLayout;
    links->addWidget(diagramm_, 1);
    links->addWidget(baueKnoepfe());
    auto* haupt = new QHBoxLayout(seite);
    haupt->addLayout(links, 1);
    haupt->addWidget(baueReihen());
    setCentralWidget(seite);

    auto* groesser = new QAction(QStringLiteral("Große Ansicht"), this);
    groesser->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn});
    connect(groesser, &QAction::triggered, this, [this] { setzeGross(true); });
    auto* kleiner = new QAction(QStringLiteral("Normale Ansicht"), this);
    kleiner->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence::ZoomOut});
    connect(kleiner, &QAction::triggered, this, [this] { setzeGross(false); });
    addActions({groesser, kleiner});

    bildtakt_.setSingleShot(true);
    bildtakt_.setInterval(bildabstand);
    connect(&bildtakt_, &QTimer::timeout, this, &Laborfenster::zeichne);
    // The run reports from its thread; the window draws at most once a frame.
    connect(&lauf_, &Laborlauf::neuerStand, this, [this] {
        if (!bildtakt_.isActive()) bildtakt_.start();
    });

    waehleTempo(anfangsstufe);
    setzeGross(einstellungen().value(grossSchluessel, false).toBool());
    passeKnoepfeAn();
    zeichne();
}

QWidget* Laborfenster::baueReihen()
{
    auto* spalte = new QWidget;
    auto* liste = new QVBoxLayout(spalte);
    static const QRegularExpression bis32Bit(QStringLiteral(
        "0|[1-9]\\d{0,8}|[1-3]\\d{9}|4[01]\\d{8}|42[0-8]\\d{7}|429[0-3]\\d{6}|4294[0-8]\\d{5}|42949[0-5]\\d{4}|"
        "429496[0-6]\\d{3}|4294967[01]\\d{2}|42949672[0-8]\\d|429496729[0-5]"));
    for (int i = 0; i < hoechstensReihen; ++i) {
        const QString nummer = QString::number(i + 1);
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        felder.kasten = new QGroupBox(QStringLiteral("Reihe ") + nummer);
        felder.kasten->setAccessibleName(QStringLiteral("Reihe ") + nummer);
        if (i > 0) {
            felder.kasten->setCheckable(true);
            felder.kasten->setChecked(i < anfangsReihen);
        }
        felder.wuerfe = new QSpinBox;
        felder.wuerfe->setRange(1, 1000);
        felder.wuerfe->setValue(anfangsWuerfe[i]);
        felder.wuerfe->setAccessibleName(QStringLiteral("Würfe je Versuch in Reihe ") + nummer);
        felder.start = new QLineEdit(QString::number(anfangsStart(i)));
        felder.start->setValidator(new QRegularExpressionValidator(bis32Bit, felder.start));
        felder.start->setAccessibleName(QStringLiteral("Startzustand der Reihe ") + nummer);
        felder.start->setToolTip(QStringLiteral("Mit demselben Startzustand wiederholt sich die Reihe genau: "
                                                "wuerfel-sim --wuerfe W --start S rechnet sie nach."));
        felder.ergebnis = new QLabel;
        felder.ergebnis->setAccessibleName(QStringLiteral("Ergebnis der Reihe ") + nummer);
        felder.ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
        felder.ergebnis->setStyleSheet(
            QStringLiteral("QLabel { border-left: 6px solid %1; padding-left: 6px; }").arg(Reihenfarbe(i).name()));
        auto* form = new QFormLayout(felder.kasten);
        form->addRow(QStringLiteral("&Würfe:"), felder.wuerfe);
        form->addRow(QStringLiteral("Start&zustand:"), felder.start);
        form->addRow(felder.ergebnis);
        liste->addWidget(felder.kasten);
        if (i > 0) {
            // A run keeps the series it started with until it is reset.
            connect(felder.kasten, &QGroupBox::toggled, this, [this, i](bool dabei) {
                if (hatLauf_ && dabei != istDabeiImLauf(i)) {
                    const QSignalBlocker still(reihen_[static_cast<std::size_t>(i)].kasten);
                    reihen_[static_cast<std::size_t>(i)].kasten->setChecked(!dabei);
                }
                zeichne();
            });
        }
    }
    connect(reihen_[0].start, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!gleicheFolge_->isChecked()) return;
        for (int i = 1; i < hoechstensReihen; ++i) reihen_[static_cast<std::size_t>(i)].start->setText(text);
    });

    gleicheFolge_ = new QCheckBox(QStringLiteral("&gleiche Zufallsfolge"));
    gleicheFolge_->setAccessibleName(QStringLiteral("gleiche Zufallsfolge"));
    auto* erklaerung = new QLabel(QStringLiteral("Alle Reihen würfeln mit denselben Zahlen: ihre Ergebnisse "
                                                 "hängen voneinander ab."));
    auto* sigma = new QLabel(QStringLiteral("σ ist die Standardabweichung des Anteils. Im 2σ-Bereich liegt der "
                                            "Anteil in etwa 95 von 100 Läufen."));
    sigma->setWordWrap(true);
    erklaerung->setWordWrap(true);
    gleicheFolge_->setAccessibleDescription(erklaerung->text());
    connect(gleicheFolge_, &QCheckBox::toggled, this, &Laborfenster::waehleGleicheFolge);
    liste->addWidget(gleicheFolge_);
    liste->addWidget(erklaerung);
    liste->addSpacing(erklaerung->fontMetrics().height());
    liste->addWidget(sigma);
    liste->addStretch(1);

    auto* rollbereich = new QScrollArea;
    rollbereich->setWidget(spalte);
    rollbereich->setWidgetResizable(true);
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollbereich->setFocusPolicy(Qt::NoFocus);
    rollbereich_ = rollbereich;
    return rollbereich;
}

QWidget* Laborfenster::baueKnoepfe()
{
    auto* leiste = new QWidget;
    auto* zeilen = new QVBoxLayout(leiste);
    zeilen->setContentsMargins(0, 0, 0, 0);
    const auto knopf = [this](const QString& text, auto aktion) {
        auto* neu = new QPushButton(text);
        neu->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral("…")));
        connect(neu, &QPushButton::clicked, this, aktion);
        return neu;
    };

    auto* lauf = new QHBoxLayout;
    start_ = knopf(QStringLiteral("&Start"), &Laborfenster::starte);
    pause_ = knopf(QStringLiteral("&Pause"), &Laborfenster::pauseOderWeiter);
    zuruecksetzen_ = knopf(QStringLiteral("&Zurücksetzen"), &Laborfenster::setzeZurueck);
    tempo_ = new QSlider(Qt::Horizontal);
    tempo_->setRange(0, static_cast<int>(std::size(tempostufen)) - 1);
    tempo_->setPageStep(1);
    tempo_->setTickPosition(QSlider::TicksBelow);
    tempo_->setAccessibleName(QStringLiteral("Geschwindigkeit"));
    tempoText_ = new QLabel;
    tempoText_->setMinimumWidth(tempoText_->fontMetrics().horizontalAdvance(tempotext(1'000'000)));
    auto* tempoName = new QLabel(QStringLiteral("&Geschwindigkeit:"));
    tempoName->setBuddy(tempo_);
    connect(tempo_, &QSlider::valueChanged, this, &Laborfenster::waehleTempo);
    for (QWidget* teil : std::initializer_list<QWidget*>{start_, pause_, zuruecksetzen_, tempoName}) {
        lauf->addWidget(teil);
    }
    lauf->addWidget(tempo_, 1);
    lauf->addWidget(tempoText_);
    zeilen->addLayout(lauf);

    auto* ansicht = new QHBoxLayout;
    eng_ = new QCheckBox(QStringLiteral("y-Achse &eng um die Theorie"));
    eng_->setAccessibleName(QStringLiteral("y-Achse eng um die Theorie"));
    connect(eng_, &QCheckBox::toggled, this, [this](bool eng) {
        engVonHand_ = true;
        diagramm_->setzeEng(eng);
    });
    grossKasten_ = new QCheckBox(QStringLiteral("Gr&oße Ansicht (Strg++)"));
    grossKasten_->setAccessibleName(QStringLiteral("Große Ansicht"));
    connect(grossKasten_, &QCheckBox::toggled, this, &Laborfenster::setzeGross);
    ansicht->addWidget(eng_);
    ansicht->addWidget(grossKasten_);
    ansicht->addStretch(1);
    ansicht->addWidget(knopf(QStringLiteral("&Kopieren"), &Laborfenster::kopiere));
    ansicht->addWidget(knopf(QStringLiteral("P&NG …"), [this] {
        frageUndSpeichere(QStringLiteral("Diagramm als PNG speichern"), QStringLiteral("png"),
                          QStringLiteral("PNG-Bild (*.png)"), &Laborfenster::speicherePngAls);
    }));
    ansicht->addWidget(knopf(QStringLiteral("S&VG …"), [this] {
        frageUndSpeichere(QStringLiteral("Diagramm als SVG speichern"), QStringLiteral("svg"),
                          QStringLiteral("SVG-Zeichnung (*.svg)"), &Laborfenster::speichereSvgAls);
    }));
    ansicht->addWidget(knopf(QStringLiteral("&CSV …"), [this] {
        frageUndSpeichere(QStringLiteral("Reihen als CSV speichern"), QStringLiteral("csv"),
                          QStringLiteral("CSV-Tabelle (*.csv)"), &Laborfenster::speichereCsvAls);
    }));
    zeilen->addLayout(ansicht);
    return leiste;
}

bool Laborfenster::istDabei(int reihe) const
{
    return reihe == 0 || reihen_[static_cast<std::size_t>(reihe)].kasten->isChecked();
}

bool Laborfenster::istDabeiImLauf(int reihe) const
{
    return std::find(imLauf_.begin(), imLauf_.end(), reihe) != imLauf_.end();
}

void Laborfenster::starte()
{
    imLauf_.clear();
    std::vector<Reihenwahl> wahl;
    for (int i = 0; i < hoechstensReihen; ++i) {
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        if (!istDabei(i)) continue;
        if (felder.start->text().isEmpty()) felder.start->setText(QString::number(anfangsStart(i)));
        imLauf_.push_back(i);
        wahl.push_back({felder.wuerfe->value(), static_cast<std::uint32_t>(felder.start->text().toULongLong())});
    }
    hatLauf_ = true;
    lauf_.starte(wahl);
    passeKnoepfeAn();
    pause_->setFocus();
}

void Laborfenster::pauseOderWeiter()
{
    if (lauf_.laeuft()) {
        lauf_.pausiere();
        zeichne();
    } else {
        lauf_.setzeFort();
    }
    passeKnoepfeAn();
}

void Laborfenster::setzeZurueck()
{
    lauf_.setzeZurueck();
    hatLauf_ = false;
    engVonHand_ = false;
    {
        const QSignalBlocker still(eng_);
        eng_->setChecked(false);
    }
    diagramm_->setzeEng(false);
    zeichne();
    passeKnoepfeAn();
    start_->setFocus();
}

void Laborfenster::waehleTempo(int stufe)
{
    if (tempo_->value() != stufe) tempo_->setValue(stufe);
    const std::int64_t tempo = tempostufen[stufe];
    tempoText_->setText(tempotext(tempo));
    tempo_->setAccessibleDescription(tempotext(tempo));
    lauf_.setzeTempo(tempo);
}

void Laborfenster::waehleGleicheFolge(bool gleich)
{
    for (int i = 1; i < hoechstensReihen; ++i) {
        QLineEdit* start = reihen_[static_cast<std::size_t>(i)].start;
        start->setText(gleich ? reihen_[0].start->text() : QString::number(anfangsStart(i)));
    }
    passeKnoepfeAn();
}

void Laborfenster::setzeGross(bool gross)
{
    gross_ = gross;
    einstellungen().setValue(grossSchluessel, gross);
    {
        const QSignalBlocker still(grossKasten_);
        grossKasten_->setChecked(gross);
    }
    QFont schrift = QApplication::font();
    if (gross) {
        schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
        schrift.setBold(true);
    }
    centralWidget()->setFont(schrift);
    diagramm_->setzeGross(gross);
    // The column of series is as wide as its contents, which never scroll sideways.
    rollbereich_->setMinimumWidth(rollbereich_->widget()->sizeHint().width() +
                                  rollbereich_->verticalScrollBar()->sizeHint().width());
}

void Laborfenster::passeKnoepfeAn()
{
    const bool laeuft = lauf_.laeuft();
    start_->setEnabled(!hatLauf_);
    pause_->setEnabled(hatLauf_);
    pause_->setText(hatLauf_ && !laeuft ? QStringLiteral("&Weiter") : QStringLiteral("&Pause"));
    pause_->setAccessibleName(hatLauf_ && !laeuft ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
    zuruecksetzen_->setEnabled(hatLauf_);
    gleicheFolge_->setEnabled(!hatLauf_);
    for (int i = 0; i < hoechstensReihen; ++i) {
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        felder.wuerfe->setEnabled(!hatLauf_);
        felder.start->setEnabled(!hatLauf_ && (i == 0 || !gleicheFolge_->isChecked()));
    }
}

void Laborfenster::zeichne()
{
    const std::vector<Anteilsverlauf> reihen = lauf_.reihen();
    diagramm_->zeige(reihen);
    zeigeErgebnisse(reihen);
    if (!engVonHand_ && !eng_->isChecked() && !reihen.empty()) {
        const bool schmal = std::all_of(reihen.begin(), reihen.end(), [](const Anteilsverlauf& reihe) {
            const wuerfel::Band band =
                wuerfel::ZweiSigmaBand(reihe.theorie(), std::max<std::int64_t>(1, reihe.stand().versuche));
            return band.oben - band.unten < 2 * engeBandbreite;
        });
        if (schmal) {
            const QSignalBlocker still(eng_);
            eng_->setChecked(true);
            diagramm_->setzeEng(true);
        }
    }
}

void Laborfenster::zeigeErgebnisse(const std::vector<Anteilsverlauf>& reihen)
{
    QStringList beschreibung;
    std::size_t gezeigt = 0;
    for (int i = 0; i < hoechstensReihen; ++i) {
        Reihenfelder& felder = reihen_[static_cast<std::size_t>(i)];
        QString text;
        if (!hatLauf_) {
            const double p = wuerfel::Trefferwahrscheinlichkeit(felder.wuerfe->value());
            text = QStringLiteral("Theorie %1").arg(Prozent(p));
        } else if (istDabeiImLauf(i) && gezeigt < reihen.size()) {
            const Anteilsverlauf& reihe = reihen[gezeigt++];
            const wuerfel::Verlaufspunkt stand = reihe.stand();
            text = QStringLiteral("%1 Versuche, %2 Treffer\nAnteil %3, Theorie %4")
                       .arg(Ganzzahl(stand.versuche), Ganzzahl(stand.treffer),
                            stand.versuche > 0
                                ? Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche))
                                : QStringLiteral("–"),
                            Prozent(reihe.theorie()));
            if (stand.versuche > 0) {
                text += QStringLiteral("\nAbweichung %1 σ")
                            .arg(Kommazahl(wuerfel::Abweichung(stand.treffer, stand.versuche, reihe.theorie()), 2));
            }
            beschreibung << QStringLiteral("Reihe %1, %2 Würfe: ").arg(i + 1).arg(reihe.wuerfe()) +
                                QString(text).replace(u'\n', QStringLiteral(", "));
        }
        felder.ergebnis->setText(text);
        felder.ergebnis->setAccessibleDescription(text);
    }
    diagramm_->setAccessibleDescription(beschreibung.join(QStringLiteral("; ")));
}

QString Laborfenster::speicherePngAls(const QString& pfad)
{
    return SpeicherePng(*diagramm_, pfad);
}

QString Laborfenster::speichereSvgAls(const QString& pfad)
{
    return SpeichereSvg(*diagramm_, pfad, windowTitle());
}

QString Laborfenster::speichereCsvAls(const QString& pfad)
{
    return SpeichereCsv(CsvText(lauf_.reihen()), pfad);
}

void Laborfenster::kopiere()
{
    Kopiere(*diagramm_, CsvText(lauf_.reihen()));
}

void Laborfenster::frageUndSpeichere(const QString& titel, const QString& endung, const QString& filter,
                                     QString (Laborfenster::*speichere)(const QString&))
{
    const QString pfad = QFileDialog::getSaveFileName(
        this, titel, QDir::home().filePath(QStringLiteral("wuerfellabor.") + endung), filter);
    if (pfad.isEmpty()) return;
    const QString fehler = (this->*speichere)(pfad);
    if (!fehler.isEmpty()) QMessageBox::warning(this, windowTitle(), fehler);
}
