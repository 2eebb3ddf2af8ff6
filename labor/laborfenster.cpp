// SPDX-License-Identifier: MIT

#include "laborfenster.h"

#include "anteilsdiagramm.h"
#include "ausfuhr.h"
#include "deutsch.h"
#include "theorie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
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

QSettings einstellungen()
{
    return QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor"));
}

const QString grossSchluessel = QStringLiteral("ansicht/gross");

// A push button with its mnemonic, and the same words for a screen reader.
QPushButton* neuerKnopf(const QString& text, const QString& name)
{
    auto* knopf = new QPushButton(text);
    knopf->setObjectName(name);
    knopf->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral(" …")));
    return knopf;
}

QString tempotext(std::int64_t tempo)
{
    if (tempo == 0) return QStringLiteral("so schnell wie möglich");
    return tempo == 1 ? QStringLiteral("1 Versuch je Sekunde")
                      : Ganzzahl(tempo) + QStringLiteral(" Versuche je Sekunde");
}

}  // namespace

// The first series starts where the window Quirindal and wuerfel-sim start;
// the others at short numbers that lie about half, a quarter and three
// quarters of the generator's period of 2^32 draws further on, so that no two
// series share a draw for the first 50 million trials or so (of 24 throws).
std::uint32_t Anfangsstart(int reihe)
{
    static constexpr std::uint32_t zustaende[] = {0, 3491, 9861, 5926};
    return zustaende[reihe];
}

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
    groesser->setShortcuts(QKeySequence::ZoomIn);
    connect(groesser, &QAction::triggered, this, [this] { setzeGross(true); });
    auto* kleiner = new QAction(QStringLiteral("Normale Ansicht"), this);
    kleiner->setShortcuts(QKeySequence::ZoomOut);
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
        felder.kasten->setObjectName(QStringLiteral("reihe") + nummer);
        felder.kasten->setAccessibleName(QStringLiteral("Reihe ") + nummer);
        if (i > 0) {
            felder.kasten->setCheckable(true);
            felder.kasten->setChecked(i < anfangsReihen);
        }
        felder.wuerfe = new QSpinBox;
        felder.wuerfe->setRange(1, 1000);
        felder.wuerfe->setValue(anfangsWuerfe[i]);
        felder.wuerfe->setAccessibleName(QStringLiteral("Würfe je Versuch in Reihe ") + nummer);
        felder.start = new QLineEdit(QString::number(Anfangsstart(i)));
        felder.start->setObjectName(QStringLiteral("start") + nummer);
        felder.start->setValidator(new QRegularExpressionValidator(bis32Bit, felder.start));
        felder.start->setAccessibleName(QStringLiteral("Startzustand der Reihe ") + nummer);
        felder.start->setToolTip(QStringLiteral("Mit demselben Startzustand wiederholt sich die Reihe genau: "
                                                "wuerfel-sim --wuerfe W --start S rechnet sie nach."));
        felder.ergebnis = new QLabel;
        felder.ergebnis->setObjectName(QStringLiteral("ergebnis") + nummer);
        felder.ergebnis->setAccessibleName(QStringLiteral("Ergebnis der Reihe ") + nummer);
        felder.ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
        felder.ergebnis->setTextFormat(Qt::RichText);
        connect(felder.wuerfe, &QSpinBox::valueChanged, this, &Laborfenster::zeichne);
        // A series switched off shows only its title, so that the column
        // keeps its room for the series that run.
        auto* inhalt = new QWidget;
        auto* form = new QFormLayout(inhalt);
        form->setContentsMargins(0, 0, 0, 0);
        form->addRow(QStringLiteral("&Würfe:"), felder.wuerfe);
        form->addRow(QStringLiteral("S&tartzustand:"), felder.start);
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
                if (hatLauf_ && dabei != istDabeiImLauf(i)) {
                    const QSignalBlocker still(kasten);
                    kasten->setChecked(!dabei);
                }
                inhalt->setVisible(kasten->isChecked());
                zeichne();
            });
        }
    }
    connect(reihen_[0].start, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!gleicheFolge_->isChecked()) return;
        for (int i = 1; i < hoechstensReihen; ++i) reihen_[static_cast<std::size_t>(i)].start->setText(text);
    });

    gleicheFolge_ = new QCheckBox(QStringLiteral("gleiche Zufalls&folge"));
    gleicheFolge_->setObjectName(QStringLiteral("gleicheFolge"));
    gleicheFolge_->setAccessibleName(QStringLiteral("gleiche Zufallsfolge"));
    auto* erklaerung = new QLabel(QStringLiteral("Dann würfeln alle Reihen mit denselben Zahlen, und ihre "
                                                 "Ergebnisse hängen voneinander ab."));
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
    liste->addWidget(baueAusgabe());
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

    auto* lauf = new QHBoxLayout;
    start_ = neuerKnopf(QStringLiteral("&Start"), QStringLiteral("start"));
    pause_ = neuerKnopf(QStringLiteral("&Pause"), QStringLiteral("pause"));
    zuruecksetzen_ = neuerKnopf(QStringLiteral("&Zurücksetzen"), QStringLiteral("zuruecksetzen"));
    connect(start_, &QPushButton::clicked, this, &Laborfenster::starte);
    connect(pause_, &QPushButton::clicked, this, &Laborfenster::pauseOderWeiter);
    connect(zuruecksetzen_, &QPushButton::clicked, this, &Laborfenster::setzeZurueck);
    for (QPushButton* knopf : {start_, pause_, zuruecksetzen_}) lauf->addWidget(knopf);
    lauf->addStretch(1);
    zeilen->addLayout(lauf);

    auto* geschwindigkeit = new QHBoxLayout;
    tempo_ = new QSlider(Qt::Horizontal);
    tempo_->setObjectName(QStringLiteral("tempo"));
    tempo_->setRange(0, static_cast<int>(std::size(tempostufen)) - 1);
    tempo_->setPageStep(1);
    tempo_->setTickPosition(QSlider::TicksBelow);
    tempo_->setAccessibleName(QStringLiteral("Geschwindigkeit"));
    tempoText_ = new QLabel;
    auto* tempoName = new QLabel(QStringLiteral("&Geschwindigkeit:"));
    tempoName->setBuddy(tempo_);
    connect(tempo_, &QSlider::valueChanged, this, &Laborfenster::waehleTempo);
    geschwindigkeit->addWidget(tempoName);
    geschwindigkeit->addWidget(tempo_, 1);
    geschwindigkeit->addWidget(tempoText_, 1);
    zeilen->addLayout(geschwindigkeit);

    auto* ansicht = new QHBoxLayout;
    eng_ = new QCheckBox(QStringLiteral("y-Achse &eng um die Theorie"));
    eng_->setObjectName(QStringLiteral("eng"));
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
    zeilen->addLayout(ansicht);
    return leiste;
}

QWidget* Laborfenster::baueAusgabe()
{
    auto* kasten = new QGroupBox(QStringLiteral("Ausgabe"));
    auto* raster = new QGridLayout(kasten);
    auto* kopieren = neuerKnopf(QStringLiteral("&Kopieren"), QStringLiteral("kopieren"));
    connect(kopieren, &QPushButton::clicked, this, &Laborfenster::kopiere);
    raster->addWidget(kopieren, 0, 0);
    const struct {
        const char* knopf;
        const char* titel;
        const char* endung;
        const char* filter;
        QString (Laborfenster::*speichere)(const QString&);
    } formate[] = {
        {"P&NG …", "Diagramm als PNG speichern", "png", "PNG-Bild (*.png)", &Laborfenster::speicherePngAls},
        {"S&VG …", "Diagramm als SVG speichern", "svg", "SVG-Zeichnung (*.svg)", &Laborfenster::speichereSvgAls},
        {"&CSV …", "Reihen als CSV speichern", "csv", "CSV-Tabelle (*.csv)", &Laborfenster::speichereCsvAls},
    };
    int platz = 1;
    for (const auto& format : formate) {
        auto* knopf = neuerKnopf(QString::fromUtf8(format.knopf), QString::fromLatin1(format.endung));
        knopf->setToolTip(QString::fromUtf8(format.titel));
        connect(knopf, &QPushButton::clicked, this, [this, format] {
            const QString pfad = FrageNachDatei(this, QString::fromUtf8(format.titel),
                                                QString::fromLatin1(format.endung), QString::fromUtf8(format.filter));
            if (pfad.isEmpty()) return;
            const QString fehler = (this->*format.speichere)(pfad);
            if (!fehler.isEmpty()) QMessageBox::warning(this, windowTitle(), fehler);
        });
        raster->addWidget(knopf, platz / 2, platz % 2);
        ++platz;
    }
    return kasten;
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
        if (felder.start->text().isEmpty()) felder.start->setText(QString::number(Anfangsstart(i)));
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
        start->setText(gleich ? reihen_[0].start->text() : QString::number(Anfangsstart(i)));
    }
    passeKnoepfeAn();
}

void Laborfenster::setzeGross(bool gross)
{
    gross_ = gross;
    QSettings gemerkt = einstellungen();
    if (gemerkt.value(grossSchluessel, false).toBool() != gross) gemerkt.setValue(grossSchluessel, gross);
    {
        const QSignalBlocker still(grossKasten_);
        grossKasten_->setChecked(gross);
    }
    QFont schrift = QApplication::font();
    if (gross) {
        schrift.setPointSizeF(schrift.pointSizeF() * 1.4);
    }
    centralWidget()->setFont(schrift);
    diagramm_->setzeGross(gross);
    // The fields as wide as their largest value, so that the chart keeps the width.
    const int ziffern = QFontMetrics(schrift).horizontalAdvance(QStringLiteral("4294967295")) +
                        QFontMetrics(schrift).averageCharWidth() * 3;
    for (Reihenfelder& felder : reihen_) {
        felder.start->setMaximumWidth(ziffern);
        felder.wuerfe->setMaximumWidth(ziffern);
    }
    // The column is as wide as a series' box, and never scrolls sideways; the
    // texts below the boxes wrap.
    int breite = 0;
    for (Reihenfelder& felder : reihen_) breite = std::max(breite, felder.kasten->sizeHint().width());
    const QMargins rand = rollbereich_->widget()->layout()->contentsMargins();
    rollbereich_->setFixedWidth(breite + rand.left() + rand.right() +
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
        QStringList zeilen;
        if (!hatLauf_) {
            zeilen << QStringLiteral("Theorie ") + Prozent(wuerfel::Trefferwahrscheinlichkeit(felder.wuerfe->value()));
        } else if (istDabeiImLauf(i) && gezeigt < reihen.size()) {
            const Anteilsverlauf& reihe = reihen[gezeigt++];
            const wuerfel::Verlaufspunkt stand = reihe.stand();
            zeilen << Ganzzahl(stand.versuche) + QStringLiteral(" Versuche");
            if (stand.versuche > 0) {
                const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
                zeilen << Ganzzahl(stand.treffer) + QStringLiteral(" Treffer = ") + Prozent(anteil);
            }
            zeilen << QStringLiteral("Theorie ") + Prozent(reihe.theorie());
            if (stand.versuche > 0) {
                zeilen << QStringLiteral("Abweichung ") +
                              Kommazahl(wuerfel::Abweichung(stand.treffer, stand.versuche, reihe.theorie()), 2) +
                              QStringLiteral(" σ");
            }
            beschreibung << QStringLiteral("Reihe %1, %2 Würfe: ").arg(i + 1).arg(reihe.wuerfe()) +
                                zeilen.join(QStringLiteral(", "));
        }
        // A square in the series' colour ties the figures to their line in the chart.
        felder.ergebnis->setText(QStringLiteral("<span style=\"color:%1\">■</span> ").arg(Reihenfarbe(i).name()) +
                                 zeilen.join(QStringLiteral("<br>")));
        felder.ergebnis->setAccessibleDescription(zeilen.join(QStringLiteral(", ")));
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
