// SPDX-License-Identifier: MIT

// What the lab's tests share: finding a control, files and folders, runs to a
// count, the core's figures to hold the lab's against, a clock and a gate of
// the test's own, the checks of a presentation's measures, and fixtures.

#pragma once

#include "ansichten.h"
#include "anteilsdiagramm.h"
#include "anteilsverlauf.h"
#include "deutsch.h"
#include "diagrammachsen.h"
#include "ereignisschleife.h"
#include "grenzen.h"
#include "hilfe.h"
#include "katalog.h"
#include "laboreinstellungen.h"
#include "laborfenster.h"
#include "laborworte.h"
#include "laeufeansicht.h"
#include "laeufediagramm.h"
#include "laeuferechner.h"
#include "legende.h"
#include "praesentation.h"
#include "programmlauf.h"
#include "reihenanzeige.h"
#include "reihenspalte.h"
#include "sprung.h"
#include "takt.h"
#include "theorie.h"
#include "theorieansicht.h"
#include "uebersetzung.h"
#include "verlaufsansicht.h"
#include "verlaufsbild_faelle.h"
#include "versuchsansicht.h"
#include "versuchsstapel.h"
#include "wuerfel_version.h"
#include "wuerfelbild.h"
#include "zeichenweg.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

using wuerfel::Anteilsverlauf;

template <typename T>
inline T* teil(QWidget& fenster, const QString& name)
{
    T* gefunden = fenster.findChild<T*>(name);
    if (gefunden == nullptr) qFatal("no %s in the window", qPrintable(name));
    return gefunden;
}

inline void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) qFatal("cannot write the fixture");
}

// Every entry of `ordner`, hidden ones too, with the content of regular files.
inline QStringList inhalt(const QString& ordner)
{
    QStringList eintraege;
    for (const QFileInfo& eintrag :
         QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QString zeile = eintrag.fileName();
        if (eintrag.isSymLink()) {
            zeile += QStringLiteral(" -> ") + eintrag.symLinkTarget();
        } else if (eintrag.isFile()) {
            QFile datei(eintrag.filePath());
            if (datei.open(QIODevice::ReadOnly)) zeile += QStringLiteral(": ") + QString::fromUtf8(datei.readAll());
        }
        eintraege << zeile;
    }
    return eintraege;
}

inline std::int64_t wenigste(const std::vector<Anteilsverlauf>& reihen)
{
    std::int64_t zahl = reihen.empty() ? 0 : INT64_MAX;
    for (const Anteilsverlauf& reihe : reihen) zahl = std::min(zahl, reihe.stand().versuche);
    return zahl;
}

inline std::int64_t wenigsteVersuche(Laborfenster& fenster)
{
    return wenigste(fenster.stand().reihen);
}

// Starts a run as fast as the machine goes and pauses it once every series has
// at least `versuche` trials; returns once the series stand still.
inline void laufeBisMindestens(Laborfenster& fenster, std::int64_t versuche)
{
    auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
    tempo->setValue(tempo->maximum());
    QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) >= versuche, 120'000);
    const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
    QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
    QVERIFY(!fenster.stand().laeuft);
    QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
}

// The hits wuerfel-sim counts in `versuche` trials of `wuerfe` throws from `start`.
inline std::int64_t trefferVonWuerfelSim(int wuerfe, std::uint32_t start, std::int64_t versuche)
{
    const Programmlauf sim =
        fuehreAus({WUERFEL_SIM,
                   {"--wuerfe", std::to_string(wuerfe), "--start", std::to_string(start), std::to_string(versuche)},
                   eigeneUmgebung()});
    if (sim.status != 0) return -1;
    const QStringList zeilen = QString::fromStdString(sim.ausgabe).trimmed().split(u'\n');
    const QStringList felder = zeilen.last().split(u'\t');
    return felder.value(0).toLongLong() == versuche ? felder.value(1).toLongLong() : -1;
}

// What the core's batch counts for a series at the trials it shows.
inline wuerfel::Verlaufspunkt wieDerKern(const Anteilsverlauf& reihe)
{
    wuerfel::Zufallsquelle quelle{reihe.start()};
    const std::int64_t versuche = reihe.stand().versuche;
    return {versuche, wuerfel::Versuchsstapel(versuche, quelle, reihe.wuerfe())};
}

// A clock that moves only when the test moves it.
class Stelluhr {
public:
    std::function<Laborlauf::Uhr::time_point()> ablesen()
    {
        return [this] { return Laborlauf::Uhr::time_point(Laborlauf::Uhr::duration(ticks_.load())); };
    }
    void stelleVor(std::chrono::nanoseconds dauer)
    {
        ticks_ += std::chrono::duration_cast<Laborlauf::Uhr::duration>(dauer).count();
    }

private:
    std::atomic<Laborlauf::Uhr::rep> ticks_{0};
};

// The batch behind a gate the test closes and opens, so that a portion can be
// held while it is under way.
class Schranke {
public:
    wuerfel::Rechenfaeden faeden()
    {
        return wuerfel::Rechenfaeden(1, [this](wuerfel::Versuchsart art, std::int64_t anzahl,
                                               wuerfel::Zufallsquelle& quelle, int wuerfe, unsigned faeden) {
            {
                std::unique_lock sperre(mutex_);
                davor_ = zu_;
                wecker_.wait(sperre, [this] { return !zu_; });
                davor_ = false;
            }
            return wuerfel::VersuchsstapelInAbschnitten(art, anzahl, quelle, wuerfe, faeden);
        });
    }
    void schliesse()
    {
        const std::lock_guard sperre(mutex_);
        zu_ = true;
    }
    void oeffne()
    {
        {
            const std::lock_guard sperre(mutex_);
            zu_ = false;
        }
        wecker_.notify_all();
    }
    // A portion waits at the closed gate.
    bool haeltAuf()
    {
        const std::lock_guard sperre(mutex_);
        return davor_;
    }

private:
    std::mutex mutex_;
    std::condition_variable wecker_;
    bool zu_ = false;
    bool davor_ = false;
};

// ThreadSanitizer's runtime (Clang 14) fails its own check in a child forked
// beside running threads, so its build starts no other programs.
#ifdef WUERFEL_TSAN
inline constexpr bool ohneKindprozesse = true;
#else
inline constexpr bool ohneKindprozesse = false;
#endif

inline const std::vector<Reihenwahl> zweiReihen = {{24, 0}, {25, 3491}};

// The window's view "Verlauf".
inline Verlaufsansicht& verlauf(const Laborfenster& fenster)
{
    return *qobject_cast<Verlaufsansicht*>(fenster.ansicht(QStringLiteral("verlauf")));
}

// Forgets what a window closed in a test has remembered, so that the next one starts afresh.
inline void vergiss()
{
    QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor")).clear();
}

// The letter after a single '&' in `text`, lower case, or none.
inline QChar taste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every mnemonic a user can reach in the window as it stands now, with what it belongs to.
inline std::multimap<QChar, QString> tastenImFenster(QWidget& fenster)
{
    std::multimap<QChar, QString> tasten;
    const auto nimm = [&](const QString& text) {
        if (const QChar t = taste(text); !t.isNull()) tasten.emplace(t, text);
    };
    for (QWidget* teilstueck : fenster.findChildren<QWidget*>()) {
        if (!teilstueck->isVisibleTo(&fenster)) continue;
        if (auto* knopf = qobject_cast<QAbstractButton*>(teilstueck)) nimm(knopf->text());
        if (auto* kasten = qobject_cast<QGroupBox*>(teilstueck)) nimm(kasten->title());
        if (auto* name = qobject_cast<QLabel*>(teilstueck); name && name->buddy()) nimm(name->text());
        if (auto* reiter = qobject_cast<QTabBar*>(teilstueck)) {
            for (int i = 0; i < reiter->count(); ++i) nimm(reiter->tabText(i));
        }
    }
    return tasten;
}

// Where the bands of `diagramm`'s first `reihen` series fall short: each must
// stand 1.5:1 against the white chart, in a colour of its own.
inline QString bandmaengel(const Anteilsdiagramm& diagramm, std::size_t reihen)
{
    const auto helligkeit = [](QColor farbe) {
        const auto kanal = [](double wert) {
            return wert <= 0.03928 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) + 0.0722 * kanal(farbe.blueF());
    };
    QStringList maengel;
    std::set<QRgb> farben;
    for (std::size_t i = 0; i < reihen; ++i) {
        const QColor flaeche = diagramm.band(i)->brush().color();
        const double a = flaeche.alphaF();
        const QColor aufWeiss =
            QColor::fromRgbF(a * flaeche.redF() + 1 - a, a * flaeche.greenF() + 1 - a, a * flaeche.blueF() + 1 - a);
        if ((1.0 + 0.05) / (helligkeit(aufWeiss) + 0.05) < 1.5) maengel << QStringLiteral("Band ") + aufWeiss.name();
        farben.insert(aufWeiss.rgb());
    }
    if (farben.size() != reihen) maengel << QStringLiteral("Bänder in gleicher Farbe");
    return maengel.join(QStringLiteral("; "));
}

// The texts of a chart that Qt elided ("...") or that reach beyond the chart
// or the part of it its view shows, of those in sight (a presentation's chart
// has its own legend out of sight).
inline QStringList gekuerzteTexte(const QChart& diagramm)
{
    QStringList maengel;
    QRectF flaeche = diagramm.scene()->sceneRect();
    for (const QGraphicsView* ansicht : diagramm.scene()->views()) {
        flaeche &= ansicht->mapToScene(ansicht->viewport()->rect()).boundingRect();
    }
    for (const QGraphicsItem* teil : diagramm.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(teil);
        if (text == nullptr || !text->isVisible() || text->effectiveOpacity() == 0 || text->toPlainText().isEmpty()) {
            continue;
        }
        if (text->toPlainText().endsWith(QStringLiteral("..."))) {
            maengel << QStringLiteral("gekürzt: ") + text->toPlainText();
        } else if (!flaeche.contains(text->sceneBoundingRect())) {
            maengel << QStringLiteral("angeschnitten: ") + text->toPlainText();
        }
    }
    return maengel;
}

// What the window shows of the view in front that a reader misses: a part
// off the window, a label or button too narrow for its text, in a chart a
// text elided or cut, and a chart without its legend beneath it.
inline QStringList abgeschnitten(Laborfenster& fenster, const Laboransicht& ansicht)
{
    QStringList maengel;
    const QRect raum = fenster.rect();
    for (const QWidget* teil : fenster.findChildren<QWidget*>()) {
        if (!teil->isVisible() || teil->size().isEmpty()) continue;
        if (!raum.contains(QRect(teil->mapTo(&fenster, QPoint()), teil->size()))) {
            maengel << QStringLiteral("außerhalb: ") + teil->metaObject()->className() + u' ' + teil->objectName();
        }
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(teil);
            knopf && !knopf->text().isEmpty() && knopf->width() < knopf->sizeHint().width()) {
            maengel << QStringLiteral("abgeschnitten: ") + knopf->text();
        }
        const auto* text = qobject_cast<const QLabel*>(teil);
        if (text == nullptr || text->text().isEmpty()) continue;
        const bool passt = text->wordWrap() ? text->height() >= text->heightForWidth(text->width())
                                            : text->width() >= text->sizeHint().width();
        if (!passt) maengel << QStringLiteral("abgeschnitten: ") + text->text();
    }
    if (const QChart* diagramm = ansicht.legendenquelle()) {
        // A chart without a named line yet (before the first trial) has nothing to explain.
        const QList<QLegendMarker*> marken = diagramm->legend()->markers();
        const bool benannt = std::any_of(marken.begin(), marken.end(), [](const QLegendMarker* marke) {
            return marke->isVisible() && !marke->label().isEmpty();
        });
        if (benannt && (ansicht.legende() == nullptr || ansicht.legende()->texte().isEmpty())) {
            maengel << QStringLiteral("keine Legende");
        } else if (const QGraphicsView* bild = diagramm->scene()->views().value(0);
                   bild &&
                   QRect(bild->mapTo(&fenster, QPoint()), bild->size())
                       .intersects(QRect(ansicht.legende()->mapTo(&fenster, QPoint()), ansicht.legende()->size()))) {
            maengel << QStringLiteral("Legende über dem Diagramm");
        }
        maengel << gekuerzteTexte(*diagramm);
    }
    return maengel;
}

// The height of the smallest digits the window shows of the view in front:
// its labels' (a readout's words and counts), its chart's title and axes'.
inline double kleinsteZiffern(const Laborfenster& fenster, const Laboransicht& ansicht)
{
    double kleinste = std::numeric_limits<double>::max();
    const auto nimm = [&](const QFont& schrift) { kleinste = std::min(kleinste, Ziffernhoehe(schrift)); };
    for (const QLabel* text : fenster.findChildren<QLabel*>()) {
        if (!text->isVisible() || text->size().isEmpty() || text->text().isEmpty()) continue;
        const auto* anzeige = qobject_cast<const Reihenanzeige*>(text);
        nimm(anzeige ? anzeige->zahlenschrift() : text->font());
    }
    // The throws' numbers beneath the dice stand at least in the picture's letters.
    for (const Wuerfelbild* bild : fenster.findChildren<Wuerfelbild*>()) {
        if (bild->isVisible()) nimm(bild->font());
    }
    if (const QChart* diagramm = ansicht.legendenquelle()) {
        if (!diagramm->title().isEmpty()) nimm(diagramm->titleFont());
        for (const QAbstractAxis* achse : diagramm->axes()) {
            if (achse->labelsVisible()) nimm(achse->labelsFont());
            if (achse->isTitleVisible() && !achse->titleText().isEmpty()) nimm(achse->titleFont());
        }
    }
    return kleinste;
}

// Where a presentation on a screen `bildschirm` high and wide falls short, in
// the view in front: digits of the readouts 4 % of its height, of every other
// text 3 %, lines 0.4 %, the plot 60 % of its width (`hoch`: in the theory
// of the pair alone half its height, in the running shares 40 %), and nothing
// cut, covered, off the screen, or (in a chart) elided.
inline QString praesentationsmaengel(Laborfenster& fenster, Laboransicht& ansicht, QSize bildschirm, bool hoch = false)
{
    QStringList maengel = abgeschnitten(fenster, ansicht);
    const double hoehe = bildschirm.height();
    const auto klein = [&](const QString& was, const QFont& schrift, double anteil) {
        if (Ziffernhoehe(schrift) < anteil * hoehe) {
            maengel << QStringLiteral("%1: Ziffern %2 px").arg(was).arg(Ziffernhoehe(schrift));
        }
    };
    if (fenster.size() != bildschirm) maengel << QStringLiteral("Fenster nicht bildschirmfüllend");
    for (const QLabel* text : fenster.findChildren<QLabel*>()) {
        if (!text->isVisible() || text->size().isEmpty() || text->text().isEmpty()) continue;
        const auto* anzeige = qobject_cast<const Reihenanzeige*>(text);
        klein(text->text(), text->font(), anzeige ? 0.04 : 0.03);
        if (anzeige) klein(text->text(), anzeige->zahlenschrift(), 0.03);
    }
    if (ansicht.zeigtReihen() && fenster.praesentation().anzeigen().empty()) maengel << QStringLiteral("keine Anzeige");
    for (const Wuerfelbild* bild : fenster.findChildren<Wuerfelbild*>()) {
        if (bild->isVisible()) klein(QStringLiteral("Wurfnummern"), bild->font(), 0.03);
    }

    if (const QChart* diagramm = ansicht.legendenquelle()) {
        if (diagramm->plotArea().width() < 0.6 * bildschirm.width()) {
            maengel << QStringLiteral("Diagramm %1 px breit").arg(diagramm->plotArea().width());
        }
        // The pair's curve alone, as many series as there are: the plot half the screen's height.
        if (const auto* theorie = qobject_cast<const Theorieansicht*>(&ansicht);
            hoch && theorie && !theorie->wahl().einWuerfel && diagramm->plotArea().height() < 0.5 * hoehe) {
            maengel << QStringLiteral("Diagramm %1 px hoch").arg(diagramm->plotArea().height());
        }
        // The running shares of every series beside their readouts and legend.
        if (hoch && &ansicht == &verlauf(fenster) && diagramm->plotArea().height() < 0.4 * hoehe) {
            maengel << QStringLiteral("Verlauf %1 px hoch").arg(diagramm->plotArea().height());
        }
        klein(QStringLiteral("Titel"), diagramm->titleFont(), 0.03);
        for (const QAbstractAxis* achse : diagramm->axes()) klein(achse->titleText(), achse->labelsFont(), 0.03);
        for (const QAbstractSeries* linie : diagramm->series()) {
            const auto* kurve = qobject_cast<const QLineSeries*>(linie);
            if (kurve && kurve->pen().widthF() < 0.004 * hoehe) {
                maengel << QStringLiteral("%1: %2 px").arg(kurve->name()).arg(kurve->pen().widthF());
            }
        }
    }
    if (&ansicht == &verlauf(fenster)) {
        const QString baender = bandmaengel(verlauf(fenster).diagramm(), fenster.stand().reihen.size());
        if (!baender.isEmpty()) maengel << baender;
    }
    return maengel.join(QStringLiteral("\n"));
}

// Four series of the lab's first throws and start values, the first past the
// generator's period (about 2·10⁸ trials, made once for the tests that need it),
// the others at 1.000 trials.
inline const std::vector<Anteilsverlauf>& vierReihenEineUeberDiePeriode()
{
    static const std::vector<Anteilsverlauf> reihen = [] {
        std::vector<Anteilsverlauf> neu;
        for (int i = 0; i < Reihenspalte::hoechstensReihen; ++i) neu.emplace_back(24 - i, Anfangsstart(i));
        wuerfel::Rechenfaeden alleKerne;
        const auto ende = static_cast<std::int64_t>(wuerfel::VersucheJePeriode(24));
        for (std::size_t i = 0; i < neu.size(); ++i) {
            const std::int64_t ziel = i == 0 ? ende + 1 : 1000;
            while (neu[i].stand().versuche < ziel) neu[i].rechne(ziel - neu[i].stand().versuche, alleKerne);
        }
        return neu;
    }();
    return reihen;
}

// What the window hands its views at a frame: the series `nummern` with their
// choices and the run's `reihen`.
inline Laborlage Lage(std::vector<int> nummern, std::vector<Reihenwahl> wahl, std::vector<Anteilsverlauf> reihen,
                      bool hatLauf = true)
{
    return {std::move(nummern), std::move(wahl), hatLauf,
            std::make_shared<const Laborstand>(Laborstand{std::move(reihen), false, 0})};
}

// The frame of a run with `reihen` as series 1, 2, …, as the window hands it to its views.
inline Laborlage LageMit(const std::vector<Anteilsverlauf>& reihen)
{
    std::vector<int> nummern;
    std::vector<Reihenwahl> wahl;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        nummern.push_back(static_cast<int>(i));
        wahl.push_back({reihen[i].wuerfe(), reihen[i].start()});
    }
    return Lage(nummern, wahl, reihen);
}

// The lab's catalogue as the program loads it, asked first: it remembers
// every text of ours (Qt's own contexts begin with "Q") that it lacks.
class Textluecken : public QTranslator {
public:
    bool laedt(const QString& ordner) { return katalog_.load(QStringLiteral("wuerfellabor_en"), ordner); }
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelltext, const char* unterscheidung, int n) const override
    {
        QString text = katalog_.translate(kontext, quelltext, unterscheidung, n);
        if (text.isEmpty() && *quelltext != '\0' && *kontext != 'Q') {
            luecken_ << QStringLiteral("%1: %2").arg(QLatin1String(kontext), QString::fromUtf8(quelltext));
        }
        return text;
    }
    // The texts missed so far, and none from now on.
    QStringList nimm() const { return std::exchange(luecken_, {}); }

private:
    QTranslator katalog_;
    mutable QStringList luecken_;
};

// A test class of the lab: Qt started as the program's shell starts it, in
// the language the environment chooses (LANG=en_US.UTF-8 runs the window's
// tests in English), and the lesson remembered in a settings folder of the
// test's own, so that the user's stays untouched.
class Laborpruefung : public QObject {
public:
    static void initMain()
    {
        waehleSchlankeEreignisschleife();
        zeichneOhneGeteiltenSpeicher();
        sprache();
    }

    Laborpruefung()
    {
        if (!einstellungsordner.isValid()) qFatal("no folder for the settings");
        qputenv("XDG_CONFIG_HOME", einstellungsordner.path().toUtf8());
        qputenv("XDG_DATA_HOME", einstellungsordner.path().toUtf8());  // the class's sheet
        // Qt's German texts stay out, as the tests have always run.
        if (sprache().englisch()) {
            sprache().installiere();
            if (!luecken().laedt(QString::fromStdString(wuerfel::Sprachordner())) ||
                !QCoreApplication::installTranslator(&luecken())) {
                qFatal("no English catalogue of the lab");
            }
        }
    }

    static Programmtexte& sprache()
    {
        static Programmtexte texte(QStringLiteral("wuerfellabor"));
        return texte;
    }
    static Textluecken& luecken()
    {
        static Textluecken luecken;
        return luecken;
    }

protected:
    QTemporaryDir einstellungsordner;
};
