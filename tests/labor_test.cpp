// SPDX-License-Identifier: MIT

// The lab's window, driven through its real widgets: runs checked against
// wuerfel-sim, drawn while they run, pause and reset, the three exports and the
// clipboard, the lesson remembered between starts, the presentation on screens
// of every size, and the keyboard. And
// the run behind it on its own: its states while it runs, a pause answered
// once the series stand still, single steps, a goal at any speed, reset, and
// no thread to start, each figure the core's.

#include "anteilsdiagramm.h"
#include "anteilsverlauf.h"
#include "deutsch.h"
#include "diagrammachsen.h"
#include "ereignisschleife.h"
#include "grenzen.h"
#include "laborfenster.h"
#include "laeufeansicht.h"
#include "laeufediagramm.h"
#include "laeufelauf.h"
#include "legende.h"
#include "praesentation.h"
#include "programmlauf.h"
#include "reihenanzeige.h"
#include "reihenspalte.h"
#include "sprung.h"
#include "theorie.h"
#include "theorieansicht.h"
#include "verlaufsansicht.h"
#include "verlaufsbild_faelle.h"
#include "versuchsansicht.h"
#include "versuchsstapel.h"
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
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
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
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

using wuerfel::Anteilsverlauf;

namespace {

template <typename T>
T* teil(QWidget& fenster, const QString& name)
{
    T* gefunden = fenster.findChild<T*>(name);
    if (gefunden == nullptr) qFatal("no %s in the window", qPrintable(name));
    return gefunden;
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) qFatal("cannot write the fixture");
}

// Every entry of `ordner`, hidden ones too, with the content of regular files.
QStringList inhalt(const QString& ordner)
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

std::int64_t wenigste(const std::vector<Anteilsverlauf>& reihen)
{
    std::int64_t zahl = reihen.empty() ? 0 : INT64_MAX;
    for (const Anteilsverlauf& reihe : reihen) zahl = std::min(zahl, reihe.stand().versuche);
    return zahl;
}

std::int64_t wenigsteVersuche(Laborfenster& fenster)
{
    return wenigste(fenster.lauf().stand().reihen);
}

// Starts a run as fast as the machine goes and pauses it once every series has
// at least `versuche` trials; returns once the series stand still.
void laufeBisMindestens(Laborfenster& fenster, std::int64_t versuche)
{
    auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
    tempo->setValue(tempo->maximum());
    QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) >= versuche, 120'000);
    const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
    QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
    QVERIFY(!fenster.lauf().stand().laeuft);
    QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
}

// The hits wuerfel-sim counts in `versuche` trials of `wuerfe` throws from `start`.
std::int64_t trefferVonWuerfelSim(int wuerfe, std::uint32_t start, std::int64_t versuche)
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
wuerfel::Verlaufspunkt wieDerKern(const Anteilsverlauf& reihe)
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
    void stelleVor(std::chrono::seconds dauer)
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
constexpr bool ohneKindprozesse = true;
#else
constexpr bool ohneKindprozesse = false;
#endif

const std::vector<Reihenwahl> zweiReihen = {{24, 0}, {25, 3491}};

// Forgets what a window closed in a test has remembered, so that the next one starts afresh.
void vergiss()
{
    QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor")).clear();
}

// The letter after a single '&' in `text`, lower case, or none.
QChar taste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every mnemonic a user can reach in the window as it stands now, with what it belongs to.
std::multimap<QChar, QString> tastenImFenster(QWidget& fenster)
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
QString bandmaengel(const Anteilsdiagramm& diagramm, std::size_t reihen)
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

// The texts of a chart that Qt elided ("...") or that reach beyond the chart,
// of those in sight (a presentation's chart has its own legend out of sight).
QStringList gekuerzteTexte(const QChart& diagramm)
{
    QStringList maengel;
    const QRectF flaeche = diagramm.scene()->sceneRect();
    for (const QGraphicsItem* teil : diagramm.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(teil);
        if (text == nullptr || !text->isVisible() || text->effectiveOpacity() == 0) continue;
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
QStringList abgeschnitten(Laborfenster& fenster, const Laboransicht& ansicht)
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
        if (ansicht.legende() == nullptr || ansicht.legende()->texte().isEmpty()) {
            maengel << QStringLiteral("keine Legende");
        }
        maengel << gekuerzteTexte(*diagramm);
    }
    return maengel;
}

// Where a presentation on a screen `bildschirm` high and wide falls short, in
// the view in front: digits of the readouts 4 % of its height, of every other
// text 2.5 %, lines 0.4 %, the plot 60 % of its width, and nothing cut, off
// the screen, or (in a chart) elided.
QString praesentationsmaengel(Laborfenster& fenster, Laboransicht& ansicht, QSize bildschirm)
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
        klein(text->text(), text->font(), qobject_cast<const Reihenanzeige*>(text) ? 0.04 : 0.025);
    }
    if (ansicht.zeigtReihen() && fenster.praesentation().anzeigen().empty()) maengel << QStringLiteral("keine Anzeige");

    if (const QChart* diagramm = ansicht.legendenquelle()) {
        if (diagramm->plotArea().width() < 0.6 * bildschirm.width()) {
            maengel << QStringLiteral("Diagramm %1 px breit").arg(diagramm->plotArea().width());
        }
        klein(QStringLiteral("Titel"), diagramm->titleFont(), 0.025);
        for (const QAbstractAxis* achse : diagramm->axes()) klein(achse->titleText(), achse->labelsFont(), 0.025);
        for (const QAbstractSeries* linie : diagramm->series()) {
            const auto* kurve = qobject_cast<const QLineSeries*>(linie);
            if (kurve && kurve->pen().widthF() < 0.004 * hoehe) {
                maengel << QStringLiteral("%1: %2 px").arg(kurve->name()).arg(kurve->pen().widthF());
            }
        }
    }
    if (&ansicht == &fenster.verlauf()) {
        const QString baender = bandmaengel(fenster.verlauf().diagramm(), fenster.lauf().stand().reihen.size());
        if (!baender.isEmpty()) maengel << baender;
    }
    return maengel.join(QStringLiteral("\n"));
}

// Four series of the lab's first throws and start values, the first past the
// generator's period (about 2·10⁸ trials, made once for the tests that need it),
// the others at 1.000 trials.
const std::vector<Anteilsverlauf>& vierReihenEineUeberDiePeriode()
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

// The picture of a frame with `reihen`, as the window hands it to its views.
Laborbild BildMit(const std::vector<Anteilsverlauf>& reihen)
{
    Laborbild bild;
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        bild.nummern.push_back(static_cast<int>(i));
        bild.wahl.push_back({reihen[i].wuerfe(), reihen[i].start()});
    }
    bild.reihen = reihen;
    bild.hatLauf = true;
    return bild;
}

}  // namespace

class LaborTest : public QObject {
    Q_OBJECT

public:
    static void initMain()  // as the program's shell does
    {
        waehleSchlankeEreignisschleife();
        zeichneOhneGeteiltenSpeicher();
    }

private slots:
    void initTestCase()
    {
        // The lesson is remembered in the user's settings: here in a folder of the test's own.
        QVERIFY(einstellungsordner.isValid());
        qputenv("XDG_CONFIG_HOME", einstellungsordner.path().toUtf8());
    }

    void reihenWieWuerfelSim_data()
    {
        QTest::addColumn<bool>("gleich");
        QTest::newRow("unabhängig") << false;
        QTest::newRow("gleiche Zufallsfolge") << true;
    }

    // The series the window starts, and the figures beside the chart, are wuerfel-sim's.
    void reihenWieWuerfelSim()
    {
        if (ohneKindprozesse) QSKIP("starts wuerfel-sim");
        QFETCH(bool, gleich);
        Laborfenster fenster;
        fenster.show();
        teil<QCheckBox>(fenster, QStringLiteral("gleicheFolge"))->setChecked(gleich);
        laufeBisMindestens(fenster, 300'000);
        const auto reihen = fenster.lauf().stand().reihen;

        QCOMPARE(reihen.size(), std::size_t{2});
        QCOMPARE(reihen[0].wuerfe(), 24);
        QCOMPARE(reihen[1].wuerfe(), 25);
        QCOMPARE(reihen[0].start(), 0u);
        QCOMPARE(reihen[1].start(), gleich ? 0u : Anfangsstart(1));
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            QCOMPARE(trefferVonWuerfelSim(reihen[i].wuerfe(), reihen[i].start(), stand.versuche), stand.treffer);
            // The window draws the last state within a frame.
            const auto* ergebnis = teil<QLabel>(fenster, QStringLiteral("ergebnis%1").arg(i + 1));
            QTRY_VERIFY2_WITH_TIMEOUT(
                ergebnis->text().contains(Ganzzahl(stand.versuche) + QStringLiteral(" Versuche<br>") +
                                          Ganzzahl(stand.treffer) + QStringLiteral(" Treffer, Anteil\u00a0")),
                qPrintable(ergebnis->text()), 10'000);
            QVERIFY(ergebnis->text().contains(QStringLiteral(" σ")));
        }
    }

    // While a run goes on, the window keeps drawing what the run brings, not only its first state.
    void zeichnetImLauf()
    {
        Laborfenster fenster;
        fenster.show();
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
        const auto* ergebnis = teil<QLabel>(fenster, QStringLiteral("ergebnis1"));
        std::set<QString> gezeigt;
        const auto neueBilder = [&] {
            gezeigt.insert(ergebnis->text());
            return gezeigt.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(neueBilder() >= 5, 60'000);
    }

    void weiterUndPause()
    {
        Laborfenster fenster;
        fenster.show();
        laufeBisMindestens(fenster, 1000);
        const std::int64_t vorher = wenigsteVersuche(fenster);
        auto* pause = teil<QPushButton>(fenster, QStringLiteral("pause"));
        QCOMPARE(pause->text(), QStringLiteral("&Weiter"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("&Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) > vorher, 60'000);
    }

    // The chart keeps the series' own few hundred points, not one per portion,
    // and a band this narrow narrows the y-axis around the theory by itself.
    void diagrammNachDemLauf()
    {
        Laborfenster fenster;
        fenster.show();
        laufeBisMindestens(fenster, 300'000);
        fenster.zeichne();
        const auto reihen = fenster.lauf().stand().reihen;
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            QCOMPARE(fenster.verlauf().diagramm().kurve(i)->count(), static_cast<int>(reihen[i].punkte().size()));
            QVERIFY(reihen[i].punkte().size() < 400);
        }
        QVERIFY(fenster.verlauf().diagramm().istEng());
        QCOMPARE(fenster.verlauf().diagramm().yAchse()->min(), 45.0);
        QCOMPARE(fenster.verlauf().diagramm().yAchse()->max(), 55.0);
    }

    void zuruecksetzenImFenster()
    {
        Laborfenster fenster;
        fenster.show();
        laufeBisMindestens(fenster, 300'000);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("zuruecksetzen")), Qt::LeftButton);
        QVERIFY(fenster.lauf().stand().reihen.empty());
        QVERIFY(teil<QPushButton>(fenster, QStringLiteral("start"))->isEnabled());
        QVERIFY(!teil<QPushButton>(fenster, QStringLiteral("pause"))->isEnabled());
        QVERIFY(teil<QLineEdit>(fenster, QStringLiteral("start1"))->isEnabled());
        QVERIFY(!fenster.verlauf().diagramm().istEng());
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("ergebnis1"))
                    ->text()
                    .endsWith(QStringLiteral("</span> Theorie 49,14 %")));
    }

    // The series start far apart in the generator's cycle: in its first 40 million trials
    // of 24 throws no series draws a number that another series draws in its own.
    void anfangszustaende()
    {
        constexpr std::int64_t versuche = 40'000'000;
        std::uint32_t anfang[Reihenspalte::hoechstensReihen];
        std::uint32_t ziehungen[Reihenspalte::hoechstensReihen];
        for (int reihe = 0; reihe < Reihenspalte::hoechstensReihen; ++reihe) {
            wuerfel::Zufallsquelle quelle{Anfangsstart(reihe)};
            wuerfel::Versuchsstapel(versuche, quelle);
            anfang[reihe] = wuerfel::StelleInDerPeriode(Anfangsstart(reihe));
            ziehungen[reihe] = wuerfel::StelleInDerPeriode(quelle.zustand) - anfang[reihe];
            QVERIFY(ziehungen[reihe] > versuche);  // the places do count draws
        }
        for (int a = 0; a < Reihenspalte::hoechstensReihen; ++a) {
            for (int b = 0; b < Reihenspalte::hoechstensReihen; ++b) {
                // Unsigned: the distance forward from a's start to b's, around the cycle.
                if (a != b)
                    QVERIFY2(anfang[b] - anfang[a] >= ziehungen[a],
                             qPrintable(QStringLiteral("Reihen %1 und %2").arg(a + 1).arg(b + 1)));
            }
        }
    }

    // The run's own signals: the states it brings keep coming while it runs,
    // each newer than the one before.
    void neueStaendeImLauf()
    {
        Laborlauf lauf;
        std::vector<std::int64_t> gebracht;
        connect(&lauf, &Laborlauf::neuerStand, &lauf,
                [&](const Laborstand& stand) { gebracht.push_back(wenigste(stand.reihen)); });
        lauf.starte(zweiReihen);
        QTRY_VERIFY_WITH_TIMEOUT(std::set<std::int64_t>(gebracht.begin(), gebracht.end()).size() >= 5, 60'000);
        QVERIFY(std::is_sorted(gebracht.begin(), gebracht.end()));
    }

    // A pause is answered once the series stand still, not while a portion is
    // under way: a single step after it adds exactly one trial to where
    // `angehalten` found them, with the core's hits.
    void pauseWartetAufDieReihen()
    {
        Schranke schranke;
        Laborlauf lauf(nullptr, Laborlauf::Uhr::now, schranke.faeden());
        // A failed check leaves the gate open, so that the run can end.
        const auto offen = qScopeGuard([&] { schranke.oeffne(); });
        QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        bool stillGebracht = false;
        connect(&lauf, &Laborlauf::neuerStand, &lauf, [&](const Laborstand& stand) { stillGebracht = !stand.laeuft; });
        lauf.starte(zweiReihen);
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.stand().reihen) >= 100'000, 60'000);
        schranke.schliesse();
        QTRY_VERIFY_WITH_TIMEOUT(schranke.haeltAuf(), 60'000);
        lauf.pausiere();
        QVERIFY(!lauf.stand().laeuft);
        // What the run posted arrives here: the state standing still, but no answer yet.
        QCoreApplication::processEvents();
        QVERIFY(stillGebracht);
        QCOMPARE(angehalten.count(), 0);
        schranke.oeffne();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        const Laborstand still = lauf.stand();
        for (const Anteilsverlauf& reihe : still.reihen) QCOMPARE(reihe.stand(), wieDerKern(reihe));

        lauf.einzelschritt();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 2, 60'000);
        const Laborstand danach = lauf.stand();
        for (std::size_t i = 0; i < danach.reihen.size(); ++i) {
            QCOMPARE(danach.reihen[i].stand().versuche, still.reihen[i].stand().versuche + 1);
            QCOMPARE(danach.reihen[i].stand(), wieDerKern(danach.reihen[i]));
        }
    }

    // Single steps run exactly the trials asked for in each series, even at a
    // speed whose clock stands still, and then stand still themselves.
    void einzelschritt()
    {
        Stelluhr uhr;
        Laborlauf lauf(nullptr, uhr.ablesen());
        lauf.setzeTempo(1);
        QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        lauf.starte(zweiReihen, false);
        QVERIFY(!lauf.stand().laeuft);
        std::int64_t erwartet = 0;
        for (const std::int64_t schritt : {1, 1, 12'345}) {
            lauf.einzelschritt(schritt);
            erwartet += schritt;
            QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
            angehalten.clear();
            const Laborstand stand = lauf.stand();
            QVERIFY(!stand.laeuft);
            for (const Anteilsverlauf& reihe : stand.reihen) {
                QCOMPARE(reihe.stand().versuche, erwartet);
                QCOMPARE(reihe.stand(), wieDerKern(reihe));
            }
        }
    }

    void zielBeiJedemTempo_data()
    {
        QTest::addColumn<std::int64_t>("tempo");
        QTest::addColumn<std::int64_t>("ziel");
        // Goals off the grid of the chart's counts too, where a portion would not stop by itself.
        for (const std::int64_t ziel : {1, 10, 150}) {
            QTest::addRow("%lld je Sekunde bis %lld", 10LL, static_cast<long long>(ziel)) << std::int64_t{10} << ziel;
        }
        for (const std::int64_t ziel : {1000, 12'345, 1'234'567}) {
            QTest::addRow("so schnell wie möglich bis %lld", static_cast<long long>(ziel)) << std::int64_t{0} << ziel;
        }
    }

    // A run with a goal stops there by itself, every series at exactly that many trials.
    void zielBeiJedemTempo()
    {
        QFETCH(std::int64_t, tempo);
        QFETCH(std::int64_t, ziel);
        Stelluhr uhr;
        Laborlauf lauf(nullptr, uhr.ablesen());
        const QSignalSpy erreicht(&lauf, &Laborlauf::zielErreicht);
        lauf.setzeTempo(tempo);
        lauf.setzeZiel(ziel);
        lauf.starte(zweiReihen);
        // Time enough for ten times the goal: only the goal stops the series.
        uhr.stelleVor(std::chrono::seconds(tempo > 0 ? 10 * ziel / tempo : 0));
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 60'000);
        const Laborstand stand = lauf.stand();
        QVERIFY(!stand.laeuft);
        QCOMPARE(stand.ziel, ziel);
        for (const Anteilsverlauf& reihe : stand.reihen) {
            QCOMPARE(reihe.stand().versuche, ziel);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
    }

    // A reset empties the series at once; `zurueckgesetzt` comes once the
    // portion under way is dropped, and the next run starts from nothing.
    void zuruecksetzen()
    {
        Schranke schranke;
        Laborlauf lauf(nullptr, Laborlauf::Uhr::now, schranke.faeden());
        // A failed check leaves the gate open, so that the run can end.
        const auto offen = qScopeGuard([&] { schranke.oeffne(); });
        const QSignalSpy zurueck(&lauf, &Laborlauf::zurueckgesetzt);
        const QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        bool leerGebracht = false;
        connect(&lauf, &Laborlauf::neuerStand, &lauf,
                [&](const Laborstand& stand) { leerGebracht = stand.reihen.empty(); });
        lauf.starte(zweiReihen);
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.stand().reihen) >= 100'000, 60'000);
        schranke.schliesse();
        QTRY_VERIFY_WITH_TIMEOUT(schranke.haeltAuf(), 60'000);
        lauf.setzeZurueck();
        const Laborstand leer = lauf.stand();
        QVERIFY(leer.reihen.empty());
        QVERIFY(!leer.laeuft);
        QCoreApplication::processEvents();
        QVERIFY(leerGebracht);
        QCOMPARE(zurueck.count(), 0);
        schranke.oeffne();
        QTRY_COMPARE_WITH_TIMEOUT(zurueck.count(), 1, 60'000);
        QVERIFY(lauf.stand().reihen.empty());

        lauf.starte(zweiReihen, false);
        lauf.einzelschritt();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        for (const Anteilsverlauf& reihe : lauf.stand().reihen) {
            QCOMPARE(reihe.stand().versuche, 1);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
    }

    void ohneThreads_data()
    {
        QTest::addColumn<bool>("ohneEigenenFaden");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("ohne Threads der Reihe")
            << false
            << QStringLiteral("4 Threads lassen sich nicht starten; das Labor rechnet mit einem Thread weiter.");
        QTest::newRow("ohne einen Thread des Laufs")
            << true
            << QStringLiteral("Kein Thread lässt sich starten; das Labor rechnet im Fenster weiter, das dabei "
                              "langsamer antwortet.");
    }

    // Where the system starts no thread, the run goes on with one and says so
    // in one line; its figures stay the core's.
    void ohneThreads()
    {
        QFETCH(bool, ohneEigenenFaden);
        QFETCH(QString, zeile);
        const auto ohneFaden = [](auto&&...) -> std::int64_t {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        };
        const Laborlauf::Fadenstart keinFaden = [](std::function<void()>) -> std::thread {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        };
        Laborlauf lauf(nullptr, Laborlauf::Uhr::now, wuerfel::Rechenfaeden(4, ohneFaden),
                       ohneEigenenFaden ? keinFaden : Laborlauf::Fadenstart());
        const QSignalSpy meldungen(&lauf, &Laborlauf::meldung);
        const QSignalSpy erreicht(&lauf, &Laborlauf::zielErreicht);
        lauf.setzeZiel(3'000'000);
        lauf.starte(zweiReihen);
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 120'000);
        for (const Anteilsverlauf& reihe : lauf.stand().reihen) {
            QCOMPARE(reihe.stand().versuche, 3'000'000);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
        QCOMPARE(meldungen.count(), ohneEigenenFaden ? 2 : 1);
        QCOMPARE(meldungen.first().first().toString(), zeile);
    }

    // At a slow speed the run keeps to its clock: after one second at 10 trials a second,
    // exactly 10 in each series, however long the machine takes over them.
    void tempoNachDerUhr()
    {
        Stelluhr uhr;
        Laborlauf lauf(nullptr, uhr.ablesen());
        lauf.setzeTempo(10);
        lauf.starte(zweiReihen);
        uhr.stelleVor(std::chrono::seconds(1));
        QTRY_VERIFY_WITH_TIMEOUT(wenigste(lauf.stand().reihen) >= 10, 60'000);
        const QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        lauf.pausiere();
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        for (const Anteilsverlauf& reihe : lauf.stand().reihen) QCOMPARE(reihe.stand().versuche, 10);
    }

    void ausfuhr()
    {
        if (ohneKindprozesse) QSKIP("starts xmllint");
        Laborfenster fenster;
        fenster.resize(1000, 700);
        fenster.show();
        laufeBisMindestens(fenster, 10'000);
        const auto reihen = fenster.lauf().stand().reihen;
        QTemporaryDir ordner;

        const QString png = ordner.filePath(QStringLiteral("bild.png"));
        QCOMPARE(fenster.verlauf().speicherePngAls(png), QString());
        const QImage bild(png);
        QCOMPARE(bild.size(), fenster.verlauf().diagramm().size() * fenster.verlauf().diagramm().devicePixelRatio());

        // The SVG generator does not clip: while it draws, the lines keep within the axes.
        const QList<QPointF> gezeigt = fenster.verlauf().diagramm().kurve(0)->points();
        const QCategoryAxis* y = fenster.verlauf().diagramm().yAchse();
        QVERIFY(std::any_of(gezeigt.begin(), gezeigt.end(),
                            [y](QPointF p) { return p.y() < y->min() || p.y() > y->max(); }));
        fenster.verlauf().diagramm().ohneUeberstand([&] {
            const QList<QPointF> innen = fenster.verlauf().diagramm().kurve(0)->points();
            QVERIFY(std::all_of(innen.begin(), innen.end(),
                                [y](QPointF p) { return p.y() >= y->min() && p.y() <= y->max(); }));
        });
        QCOMPARE(fenster.verlauf().diagramm().kurve(0)->points(), gezeigt);

        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QCOMPARE(fenster.verlauf().speichereSvgAls(svg), QString());
        const Programmlauf geprueft =
            fuehreAus({"xmllint", {"--noout", QFile::encodeName(svg).toStdString()}, eigeneUmgebung()});
        QVERIFY2(geprueft.status == 0, geprueft.fehler.c_str());
        QFile svgDatei(svg);
        QVERIFY(svgDatei.open(QIODevice::ReadOnly));
        QVERIFY(svgDatei.readAll().contains("<title>Würfellabor</title>"));

        const QString csv = ordner.filePath(QStringLiteral("reihen.csv"));
        QCOMPARE(fenster.verlauf().speichereCsvAls(csv), QString());
        QFile csvDatei(csv);
        QVERIFY(csvDatei.open(QIODevice::ReadOnly));
        QByteArray inhalt = csvDatei.readAll();
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"));
        const QStringList zeilen = QString::fromUtf8(inhalt.mid(3)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.first() + u'\n', QString::fromStdString(wuerfel::CsvKopf()));
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        QStringList letzteZeilen{zeilen.first()};
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            // The series' last line: its count and hits, its share as a German number.
            QString letzte;
            for (const QString& zeile : zeilen) {
                if (zeile.startsWith(QString::number(i + 1) + u';')) letzte = zeile;
            }
            letzteZeilen << letzte;
            const QStringList felder = letzte.split(u';');
            QCOMPARE(felder.size(), 10);
            QCOMPARE(felder[3].toLongLong(), reihen[i].stand().versuche);
            QCOMPARE(felder[4].toLongLong(), reihen[i].stand().treffer);
            bool zahl = false;
            const double prozent = deutsch.toDouble(felder[5], &zahl);
            QVERIFY(zahl);
            QVERIFY(std::abs(prozent - 100.0 * static_cast<double>(reihen[i].stand().treffer) /
                                           static_cast<double>(reihen[i].stand().versuche)) < 1e-4);
        }
        QCOMPARE(zeilen.size(), 1 + static_cast<int>(reihen[0].punkte().size() + reihen[1].punkte().size()));

        QCOMPARE(fenster.verlauf().speicherePngAls(QStringLiteral("/nicht/da/bild.png")),
                 QStringLiteral("„/nicht/da/bild.png“ kann nicht angelegt werden: Ordner nicht gefunden"));
        // A name without an extension gets the format's; another one is refused.
        QCOMPARE(fenster.verlauf().speicherePngAls(ordner.filePath(QStringLiteral("ohne"))), QString());
        QVERIFY(QImage(ordner.filePath(QStringLiteral("ohne.png"))).size() == bild.size());
        QCOMPARE(fenster.verlauf().speicherePngAls(ordner.filePath(QStringLiteral("b.jpg"))),
                 QStringLiteral("„%1“ endet nicht auf .png").arg(ordner.filePath(QStringLiteral("b.jpg"))));
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("b.jpg"))));

        QApplication::clipboard()->clear();
        fenster.verlauf().kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr);
        // For a worksheet, a row a series as it stands; the picture beside it.
        QCOMPARE(ablage->text(), QString(letzteZeilen.join(u'\n') + u'\n').replace(u';', u'\t'));
        QVERIFY(ablage->hasImage());
    }

    // Each export over a path that must not or cannot take it: the message
    // names the file and the cause in German, and every file, in the folder
    // named and where a link points, stays as it was, with nothing left beside.
    void ausfuhrFehler()
    {
        Laborfenster fenster;
        fenster.resize(600, 400);
        fenster.show();
        QTemporaryDir ordner;
        QTemporaryDir anderswo;
        const QString draussen = anderswo.filePath(QStringLiteral("fremd"));
        const struct {
            const char* name;
            std::function<void(const QString&)> vorher;
            const char* meldung;  // % for the path
            rlim_t groessteDatei = RLIM_INFINITY;
        } faelle[] = {
            {"voll", [](const QString& pfad) { schreibeDatei(pfad, "bisher"); }, "Schreibfehler in „%“: Datei zu groß",
             100},
            {"verknuepft",
             [&](const QString& pfad) {
                 schreibeDatei(draussen, "fremd");
                 QVERIFY(QFile::link(draussen, pfad));
             },
             "„%“ ist eine symbolische Verknüpfung"},
            {"ins_leere", [&](const QString& pfad) { QVERIFY(QFile::link(draussen + QStringLiteral(".neu"), pfad)); },
             "„%“ ist eine symbolische Verknüpfung"},
            {"rohr", [](const QString& pfad) { QCOMPARE(mkfifo(QFile::encodeName(pfad).constData(), 0666), 0); },
             "„%“ ist keine gewöhnliche Datei"},
        };
        const struct {
            const char* endung;
            QString (Verlaufsansicht::*speichere)(const QString&);
        } formate[] = {
            {"png", &Verlaufsansicht::speicherePngAls},
            {"svg", &Verlaufsansicht::speichereSvgAls},
            {"csv", &Verlaufsansicht::speichereCsvAls},
        };
        for (const auto& format : formate) {
            for (const auto& fall : faelle) {
                const QString pfad = ordner.filePath(QString::fromLatin1(fall.name) + u'.' + format.endung);
                fall.vorher(pfad);
                const QStringList bisher = inhalt(ordner.path()) + inhalt(anderswo.path());
                rlimit grenze{};
                getrlimit(RLIMIT_FSIZE, &grenze);
                const rlimit klein{fall.groessteDatei, grenze.rlim_max};
                setrlimit(RLIMIT_FSIZE, &klein);
                const QString meldung = (fenster.verlauf().*format.speichere)(pfad);
                setrlimit(RLIMIT_FSIZE, &grenze);
                QCOMPARE(meldung, QString::fromUtf8(fall.meldung).replace(u'%', pfad));
                QCOMPARE(inhalt(ordner.path()) + inhalt(anderswo.path()), bisher);
            }
        }
    }

    // The export buttons of both views ask for the file in the format's
    // dialog, which names what the view saves and offers its file name in the
    // home folder.
    void speicherknoepfe()
    {
        Laborlauf lauf;
        Verlaufsansicht verlauf(lauf);
        Laeufeansicht laeufe;
        const struct {
            QWidget* ansicht;
            const char* knopf;
            const char* titel;
            const char* datei;
        } faelle[] = {
            {&verlauf, "png", "Diagramm als PNG speichern", "wuerfellabor.png"},
            {&verlauf, "svg", "Diagramm als SVG speichern", "wuerfellabor.svg"},
            {&verlauf, "csv", "Reihen als CSV speichern", "wuerfellabor.csv"},
            {&laeufe, "png", "Läufe als PNG speichern", "wuerfellabor-laeufe.png"},
            {&laeufe, "csv", "Läufe als CSV speichern", "wuerfellabor-laeufe.csv"},
        };
        for (const auto& fall : faelle) {
            fall.ansicht->show();
            QString titel;
            QString datei;
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    titel = dialog->windowTitle();
                    datei = dialog->selectedFiles().value(0);
                    dialog->reject();
                }
            });
            teil<QPushButton>(*fall.ansicht, QString::fromLatin1(fall.knopf))->click();
            QCOMPARE(titel, QString::fromUtf8(fall.titel));
            QCOMPARE(datei, QDir::home().filePath(QString::fromLatin1(fall.datei)));
        }
    }

    // With too few descriptors left for the dialog's thread and the writer
    // (the limit lowered while the lab runs, where Qt would end the program),
    // an export button says so in a box over the view and opens no dialog;
    // with enough, the dialog opens. The view stays as it was.
    void speichernOhneFreieDeskriptoren()
    {
        Laborlauf lauf;
        Verlaufsansicht ansicht(lauf);
        ansicht.show();
        rlimit vorher{};
        getrlimit(RLIMIT_NOFILE, &vorher);
        const auto zurueck = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &vorher); });
        for (const long frei : {0L, 2L, 3L}) {
            // The lowest limit that leaves `frei` descriptors: from the lowest free one up.
            const int niedrigster = open("/dev/null", O_RDONLY | O_CLOEXEC);
            close(niedrigster);
            rlimit knapp = vorher;
            knapp.rlim_cur = static_cast<rlim_t>(niedrigster);
            setrlimit(RLIMIT_NOFILE, &knapp);
            while (FreieDeskriptoren() < frei) {
                ++knapp.rlim_cur;
                setrlimit(RLIMIT_NOFILE, &knapp);
            }
            QString gefragt;
            QString gemeldet;
            QTimer::singleShot(0, [&] {
                QWidget* oben = QApplication::activeModalWidget();
                setrlimit(RLIMIT_NOFILE, &vorher);
                if (auto* dialog = qobject_cast<QFileDialog*>(oben)) {
                    gefragt = dialog->windowTitle();
                    dialog->reject();
                } else if (auto* box = qobject_cast<QMessageBox*>(oben)) {
                    gemeldet = box->text();
                    box->accept();
                }
            });
            teil<QPushButton>(ansicht, QStringLiteral("png"))->click();
            if (frei < 3) {
                QCOMPARE(
                    gemeldet,
                    QStringLiteral("Zum Speichern braucht das Labor 3 freie Dateideskriptoren und hat %1 (ulimit -n).")
                        .arg(frei));
                QCOMPARE(gefragt, QString());
            } else {
                QCOMPARE(gefragt, QStringLiteral("Diagramm als PNG speichern"));
                QCOMPARE(gemeldet, QString());
            }
            QVERIFY(ansicht.isVisible());
        }
    }

    // Series 3 running without series 2 is "Reihe 3" in the exports, as it is
    // in the chart: in the CSV, in the pictures' caption, which names each
    // series and the moment, and in the table that "Kopieren" gives as text
    // and as HTML.
    void ausfuhrNachSpalte()
    {
        if (ohneKindprozesse) QSKIP("starts xmllint");
        Laborlauf lauf;
        const QSignalSpy angehalten(&lauf, &Laborlauf::angehalten);
        const std::vector<Reihenwahl> wahl = {{24, 0}, {12, 9861}};
        lauf.starte(wahl, false);
        lauf.einzelschritt(1000);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        const auto reihen = lauf.stand().reihen;
        Verlaufsansicht ansicht(lauf, nullptr, [] { return wuerfel::Zeitpunkt{2025, 3, 14, 9, 5}; });
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige({{0, 2}, wahl, reihen, true, false});

        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("reihen.csv"));
        QCOMPARE(ansicht.speichereCsvAls(csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        std::map<QString, int> zeilenJeReihe;
        for (const QString& zeile : QString::fromUtf8(datei.readAll().mid(3)).split(u'\n', Qt::SkipEmptyParts).mid(1))
            ++zeilenJeReihe[zeile.section(u';', 0, 0)];
        QCOMPARE(zeilenJeReihe,
                 (std::map<QString, int>{{QStringLiteral("1"), static_cast<int>(reihen[0].punkte().size())},
                                         {QStringLiteral("3"), static_cast<int>(reihen[1].punkte().size())}}));

        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QCOMPARE(ansicht.speichereSvgAls(svg), QString());
        QCOMPARE(fuehreAus({"xmllint", {"--noout", QFile::encodeName(svg).toStdString()}, eigeneUmgebung()}).status, 0);
        QFile svgDatei(svg);
        QVERIFY(svgDatei.open(QIODevice::ReadOnly));
        const QString zeichnung = QString::fromUtf8(svgDatei.readAll());
        const auto anteil = [](const Anteilsverlauf& reihe) {
            return Prozent(static_cast<double>(reihe.stand().treffer) / static_cast<double>(reihe.stand().versuche));
        };
        for (const QString& zeile :
             {QStringLiteral("Reihe 1: 24 Würfe, Startwert 0, 1.000 Versuche, %1 Treffer, Anteil %2, Theorie 49,14 %")
                  .arg(Ganzzahl(reihen[0].stand().treffer), anteil(reihen[0])),
              QStringLiteral(
                  "Reihe 3: 12 Würfe, Startwert 9861, 1.000 Versuche, %1 Treffer, Anteil %2, Theorie 28,68 %")
                  .arg(Ganzzahl(reihen[1].stand().treffer), anteil(reihen[1])),
              QStringLiteral("Stand: 14.03.2025, 09:05 Uhr")}) {
            // Each share kept with its percent sign by a no-break space.
            const QString gebunden = QString(zeile).replace(QStringLiteral(" %"), QStringLiteral("\u00a0%"));
            QVERIFY2(zeichnung.contains(u'>' + gebunden + QStringLiteral("</text>")), qPrintable(zeile));
        }

        QApplication::clipboard()->clear();
        ansicht.kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr && ablage->hasImage());
        const QStringList zeilen = ablage->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen[0] + u'\n', QString::fromStdString(wuerfel::CsvKopf()).replace(u';', u'\t'));
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const QString nummer = i == 0 ? QStringLiteral("1") : QStringLiteral("3");
            QCOMPARE(zeilen[static_cast<qsizetype>(i) + 1] + u'\n',
                     QString::fromStdString(wuerfel::CsvZeile(nummer.toInt(), reihen[i], reihen[i].stand()))
                         .replace(u';', u'\t'));
        }
        // The same table in HTML, its header as such, which a word processor pastes as a table.
        const QString html = ablage->html();
        QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
        QVERIFY(html.contains(QStringLiteral("<table")) && html.contains(QStringLiteral("<th>Würfe</th>")));
        QVERIFY2(html.contains(QStringLiteral("<tr><td>3</td><td>12</td><td>9861</td><td>1000</td>")),
                 qPrintable(html));
    }

    // F11 and the bar's button make the view in front fill the screen, Esc or
    // F11 give the window back as it was, and a presentation is not
    // remembered. Within it the space bar starts, pauses and goes on, F10
    // steps, Ctrl+Tab turns to the next view, F9 throws there and the space
    // bar starts the many runs; each series' share stands large beneath.
    void praesentation()
    {
        auto fenster = std::make_unique<Laborfenster>();
        if (fenster->minimumSizeHint().width() > fenster->screen()->availableGeometry().width()) {
            QSKIP("ein Bildschirm schmaler als das Fenster");
        }
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        const QSize vorher = fenster->size();
        QWidget* spalte = fenster->findChild<Reihenspalte*>();
        const auto imVollbild = [&] {
            return fenster->istPraesentation() && fenster->windowState().testFlag(Qt::WindowFullScreen) &&
                   !spalte->isVisible() && fenster->size() == fenster->screen()->geometry().size();
        };
        const auto imFenster = [&] {
            return !fenster->istPraesentation() && !fenster->windowState().testFlag(Qt::WindowFullScreen) &&
                   spalte->isVisible() && fenster->size() == vorher;
        };
        for (const Qt::Key schluss : {Qt::Key_Escape, Qt::Key_F11}) {
            QTest::keyClick(fenster.get(), Qt::Key_F11);
            QTRY_VERIFY(imVollbild());
            QTest::keyClick(fenster.get(), schluss);
            QTRY_VERIFY(imFenster());
        }
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("praesentation")), Qt::LeftButton);
        QTRY_VERIFY(imVollbild());

        const QSignalSpy angehalten(&fenster->lauf(), &Laborlauf::angehalten);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(fenster->lauf().stand().laeuft, 10'000);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        const std::int64_t versuche = wenigsteVersuche(*fenster);
        QTest::keyClick(fenster.get(), Qt::Key_F10);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 2, 60'000);
        QCOMPARE(wenigsteVersuche(*fenster), versuche + 1);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(fenster->lauf().stand().laeuft, 10'000);
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 3, 60'000);
        fenster->zeichne();
        const std::vector<Anteilsverlauf> reihen = fenster->lauf().stand().reihen;
        const std::vector<Reihenanzeige*> anzeigen = fenster->praesentation().anzeigen();
        QCOMPARE(anzeigen.size(), reihen.size());
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            QCOMPARE(anzeigen[i]->accessibleName(),
                     QStringLiteral("Reihe %1 · %2 Würfe: ").arg(i + 1).arg(reihen[i].wuerfe()) +
                         Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche)));
        }
        QCOMPARE(Anzeigetext(2, 1, nullptr), QStringLiteral("Reihe 3 · 1 Wurf: –"));
        QCOMPARE(Anzeigetext(2, 1, nullptr, true), QStringLiteral("Reihe 3 · 1 Wurf: noch kein Versuch"));

        auto* ansichten = teil<QTabWidget>(*fenster, QString());
        QTest::keyClick(fenster.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(ansichten->currentIndex(), 1);
        QTest::keyClick(fenster.get(), Qt::Key_F9);
        QCOMPARE(fenster->findChild<Versuchsansicht*>()->wuerfelbild().gezeigt(), 1);
        QTest::keyClick(fenster.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(ansichten->currentIndex(), 2);
        Laeufelauf& laeufe = fenster->findChild<Laeufeansicht*>()->lauf();
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QVERIFY(laeufe.laeuft());
        QTest::keyClick(fenster.get(), Qt::Key_Space);
        QVERIFY(!laeufe.laeuft());
        QVERIFY(!fenster->lauf().stand().laeuft);

        // Closed in a presentation, the lab opens again as its window was.
        QVERIFY(fenster->close());
        fenster = std::make_unique<Laborfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        spalte = fenster->findChild<Reihenspalte*>();
        QTRY_VERIFY(imFenster());
        fenster.reset();
        vergiss();
    }

    void praesentationsmasse_data()
    {
        QTest::addColumn<int>("bildschirm");
        const QList<QScreen*> bildschirme = QGuiApplication::screens();
        for (int i = 0; i < bildschirme.size(); ++i) QTest::addRow("%s", qPrintable(bildschirme[i]->name())) << i;
    }

    // On every screen from 1024 × 768 to 3840 × 2160, at any scale, each view
    // of a presentation of four series is read from the back of a classroom:
    // large readouts, labels, legend and lines, a wide plot, nothing cut.
    void praesentationsmasse()
    {
        QFETCH(int, bildschirm);
        QScreen* schirm = QGuiApplication::screens().at(bildschirm);
        const QSize punkte = schirm->geometry().size() * schirm->devicePixelRatio();
        if (punkte.width() < 1024 || punkte.height() < 768 || punkte.width() > 3840 || punkte.height() > 2160) {
            QSKIP("kein Bildschirm von 1024 × 768 bis 3840 × 2160");
        }
        Laborfenster fenster;
        for (int reihe = 2; reihe <= Reihenspalte::hoechstensReihen; ++reihe)
            teil<QGroupBox>(fenster, QStringLiteral("reihe%1").arg(reihe))->setChecked(true);
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("10.000 Versuchen")));
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        fenster.setScreen(schirm);
        fenster.move(schirm->availableGeometry().topLeft());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QSignalSpy erreicht(&fenster.lauf(), &Laborlauf::zielErreicht);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 60'000);

        fenster.setzePraesentation(true);
        QCOMPARE(fenster.screen(), schirm);
        auto* ansichten = teil<QTabWidget>(fenster, QString());
        for (int seite = 0; seite < ansichten->count(); ++seite) {
            ansichten->setCurrentIndex(seite);
            auto* ansicht = static_cast<Laboransicht*>(ansichten->currentWidget());
            QTRY_VERIFY2_WITH_TIMEOUT(praesentationsmaengel(fenster, *ansicht, schirm->geometry().size()).isEmpty(),
                                      qPrintable(ansichten->tabText(seite) + u'\n' +
                                                 praesentationsmaengel(fenster, *ansicht, schirm->geometry().size())),
                                      10'000);
        }
        // What a teacher reads off: the readouts' digits and the plot's share of the screen.
        ansichten->setCurrentIndex(0);
        fenster.zeichne();
        const double hoehe = schirm->geometry().height();
        qInfo("%d × %d: Ziffern der Anzeigen %.0f px (%.1f %%), der Achsen %.0f px (%.1f %%), Diagramm %.0f %% der "
              "Breite",
              punkte.width(), punkte.height(), Ziffernhoehe(fenster.praesentation().anzeigen().front()->font()),
              100 * Ziffernhoehe(fenster.praesentation().anzeigen().front()->font()) / hoehe,
              Ziffernhoehe(fenster.verlauf().diagramm().xAchse()->labelsFont()),
              100 * Ziffernhoehe(fenster.verlauf().diagramm().xAchse()->labelsFont()) / hoehe,
              100 * fenster.verlauf().diagramm().chart()->plotArea().width() / schirm->geometry().width());
        fenster.setzePraesentation(false);
        QTRY_VERIFY(!fenster.windowState().testFlag(Qt::WindowFullScreen));
        QVERIFY(fenster.findChild<Reihenspalte*>()->isVisible());
        QCOMPARE(fenster.verlauf().diagramm().kurve(0)->pen().widthF(), 3.0);
        vergiss();
    }

    void anhaltenBei_data()
    {
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<std::int64_t>("ziel");
        QTest::newRow("10") << QStringLiteral("10 Versuchen") << std::int64_t{10};
        QTest::newRow("10.000") << QStringLiteral("10.000 Versuchen") << std::int64_t{10'000};
    }

    // A goal chosen in the bar stops every series at exactly that many trials,
    // even as fast as the machine goes; only a further goal lets it go on.
    void anhaltenBei()
    {
        QFETCH(QString, wahl);
        QFETCH(std::int64_t, ziel);
        Laborfenster fenster;
        fenster.show();
        auto* ziele = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        QCOMPARE(ziele->currentText(), QStringLiteral("offen"));
        QStringList texte;
        for (int i = 0; i < ziele->count(); ++i) texte << ziele->itemText(i);
        QCOMPARE(texte.join(u'|'), QStringLiteral("10 Versuchen|100 Versuchen|1.000 Versuchen|10.000 Versuchen|"
                                                  "1 Mio. Versuchen|1 Mrd. Versuchen|offen"));
        ziele->setCurrentIndex(ziele->findText(wahl));
        const QSignalSpy erreicht(&fenster.lauf(), &Laborlauf::zielErreicht);
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("start")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(erreicht.count(), 1, 60'000);
        for (const Anteilsverlauf& reihe : fenster.lauf().stand().reihen) {
            QCOMPARE(reihe.stand().versuche, ziel);
            QCOMPARE(reihe.stand(), wieDerKern(reihe));
        }
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("ergebnis1"))
                    ->text()
                    .contains(Ganzzahl(ziel) + QStringLiteral(" Versuche<br>")));
        QCOMPARE(teil<QLabel>(fenster, QStringLiteral("hinweis"))->text(),
                 QStringLiteral("Angehalten bei ") + wahl + QStringLiteral(" je Reihe."));
        auto* weiter = teil<QPushButton>(fenster, QStringLiteral("pause"));
        QVERIFY(!weiter->isEnabled());
        QVERIFY(!teil<QPushButton>(fenster, QStringLiteral("einzelschritt"))->isEnabled());

        ziele->setCurrentIndex(ziele->findText(QStringLiteral("offen")));
        QVERIFY(weiter->isEnabled());
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("hinweis"))->text().isEmpty());
        QTest::mouseClick(weiter, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) > ziel, 60'000);
    }

    // "Einzelschritt" runs exactly one trial of each series, by its button and
    // by F10, before a run as within one; "Nächster Wurf" (F9) shows the
    // next trial throw by throw, and its last throw counts it, that trial and
    // no other. The view shows each series' last trials as the core throws
    // them, throw by throw, from the series' start.
    void einzelneVersuche()
    {
        Laborfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        teil<QTabWidget>(fenster, QString())->setCurrentIndex(1);
        auto* ansicht = fenster.findChild<Versuchsansicht*>();
        QVERIFY(ansicht->isVisible());
        const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
        const auto jedeReiheBei = [&](std::int64_t versuche) {
            const Laborstand stand = fenster.lauf().stand();
            return !stand.laeuft && stand.reihen.size() == 2 &&
                   std::all_of(stand.reihen.begin(), stand.reihen.end(),
                               [&](const Anteilsverlauf& reihe) { return reihe.stand().versuche == versuche; });
        };

        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        QVERIFY(jedeReiheBei(1));
        QTest::keyClick(&fenster, Qt::Key_F10);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 2, 60'000);
        QVERIFY(jedeReiheBei(2));

        // The sixth trial of 24 throws from the start is the first hit, at its 13th throw.
        Wuerfelbild& bild = ansicht->wuerfelbild();
        for (int versuch = 3; versuch <= 6; ++versuch) {
            int wuerfe = 0;
            do {
                QTest::keyClick(&fenster, Qt::Key_F9);
                ++wuerfe;
                QCOMPARE(bild.gezeigt(), wuerfe);
                QCOMPARE(bild.versuch().nummer, versuch);
            } while (wuerfe < static_cast<int>(bild.versuch().wuerfe.size()));
            QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), versuch, 60'000);
            QVERIFY(jedeReiheBei(versuch));
            QCOMPARE(wuerfe, versuch < 6 ? 24 : 13);
        }
        QVERIFY(bild.versuch().treffer);
        QCOMPARE(teil<QLabel>(fenster, QStringLiteral("versuchsergebnis"))->text(),
                 QStringLiteral("Versuch 6: Treffer nach 13 Würfen"));

        // Then further on, and every series' last trials against the core's.
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) >= 50, 60'000);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("pause")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 7, 60'000);
        auto* reihen = teil<QComboBox>(fenster, QStringLiteral("gezeigteReihe"));
        auto* tabelle = teil<QTableWidget>(fenster, QStringLiteral("letzteVersuche"));
        const std::vector<Anteilsverlauf> stand = fenster.lauf().stand().reihen;
        for (std::size_t i = 0; i < stand.size(); ++i) {
            reihen->setCurrentIndex(static_cast<int>(i));
            emit reihen->activated(static_cast<int>(i));
            const std::int64_t versuche = stand[i].stand().versuche;
            std::vector<wuerfel::Einzelversuch> vomKern;
            wuerfel::Zufallsquelle quelle{stand[i].start()};
            for (std::int64_t n = 1; n <= versuche; ++n) {
                vomKern.push_back(wuerfel::VersuchMitWuerfen(quelle, stand[i].wuerfe()));
                vomKern.back().nummer = n;
            }
            QCOMPARE(tabelle->rowCount(), 20);
            for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
                const wuerfel::Einzelversuch& erwartet = vomKern[vomKern.size() - 1 - static_cast<std::size_t>(zeile)];
                QCOMPARE(tabelle->item(zeile, 0)->text(), Ganzzahl(erwartet.nummer));
                QCOMPARE(tabelle->item(zeile, 1)->text(), QString::number(erwartet.wuerfe.size()));
                QCOMPARE(tabelle->item(zeile, 2)->text(),
                         erwartet.treffer ? QStringLiteral("ja") : QStringLiteral("nein"));
                tabelle->selectRow(zeile);
                QCOMPARE(bild.versuch().nummer, erwartet.nummer);
                QCOMPARE(bild.versuch().wuerfe, erwartet.wuerfe);
                QCOMPARE(bild.accessibleDescription(), QString::fromStdString(wuerfel::Wurftext(erwartet)));
            }
        }
    }

    // The lesson a teacher prepared comes back at the next start, and a reset keeps it.
    void lektionGemerkt()
    {
        auto fenster = std::make_unique<Laborfenster>();
        fenster->show();
        teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->setChecked(true);
        teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->findChild<QSpinBox*>()->setValue(30);
        teil<QLineEdit>(*fenster, QStringLiteral("start1"))->setText(QStringLiteral("17"));
        teil<QLineEdit>(*fenster, QStringLiteral("start2"))->setText(QStringLiteral("777"));
        // Shared and unshared again, a series has its own start value back.
        auto* gleich = teil<QCheckBox>(*fenster, QStringLiteral("gleicheFolge"));
        gleich->setChecked(true);
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("17"));
        gleich->setChecked(false);
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("777"));
        gleich->setChecked(true);
        teil<QSlider>(*fenster, QStringLiteral("tempo"))->setValue(5);
        auto* ziel = teil<QComboBox>(*fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("1.000 Versuchen")));
        teil<QTabWidget>(*fenster, QString())->setCurrentIndex(1);
        fenster->resize(900, 650);
        const QSize groesse = fenster->size();
        QVERIFY(fenster->close());

        fenster = std::make_unique<Laborfenster>();
        fenster->show();
        const auto pruefe = [&] {
            QVERIFY(teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->isChecked());
            QVERIFY(!teil<QGroupBox>(*fenster, QStringLiteral("reihe4"))->isChecked());
            QCOMPARE(teil<QGroupBox>(*fenster, QStringLiteral("reihe3"))->findChild<QSpinBox*>()->value(), 30);
            QVERIFY(teil<QCheckBox>(*fenster, QStringLiteral("gleicheFolge"))->isChecked());
            QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("17"));
            QCOMPARE(teil<QSlider>(*fenster, QStringLiteral("tempo"))->value(), 5);
            QCOMPARE(teil<QComboBox>(*fenster, QStringLiteral("ziel"))->currentText(),
                     QStringLiteral("1.000 Versuchen"));
            QCOMPARE(fenster->lauf().stand().ziel, 1000);
            QCOMPARE(teil<QTabWidget>(*fenster, QString())->currentIndex(), 1);
        };
        pruefe();
        QCOMPARE(fenster->size(), groesse);
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(*fenster) == 1, 60'000);
        QTest::mouseClick(teil<QPushButton>(*fenster, QStringLiteral("zuruecksetzen")), Qt::LeftButton);
        pruefe();
        // The series' own start values outlive the shared sequence and the restart.
        teil<QCheckBox>(*fenster, QStringLiteral("gleicheFolge"))->setChecked(false);
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start2"))->text(), QStringLiteral("777"));
        QCOMPARE(teil<QLineEdit>(*fenster, QStringLiteral("start3"))->text(), QString::number(Anfangsstart(2)));
        fenster.reset();
        vergiss();
    }

    void anfangsrahmen_data()
    {
        QTest::addColumn<QRect>("verfuegbar");
        // The room left by a panel, in the logical pixels the window sees: a scale
        // factor of 2 on 1280 × 1024 leaves 640 × 512 of them.
        QTest::newRow("1024 × 768") << QRect(0, 0, 1024, 740);
        QTest::newRow("1280 × 1024, Faktor 2") << QRect(0, 0, 640, 498);
        QTest::newRow("1920 × 1080") << QRect(0, 27, 1920, 1053);
        QTest::newRow("3840 × 2160, Faktor 1,5") << QRect(0, 0, 2560, 1440);
        QTest::newRow("zweiter Bildschirm") << QRect(1920, 0, 1280, 1024);
    }

    // Where nothing is remembered, the window opens centred and whole, frame
    // included, on any screen; and as large as it likes where there is room.
    void anfangsrahmen()
    {
        QFETCH(QRect, verfuegbar);
        const QSize gewuenscht(1000, 700);
        const QRect rahmen = Anfangsrahmen(gewuenscht, verfuegbar);
        QVERIFY(verfuegbar.contains(rahmen.marginsAdded(QMargins(8, 40, 8, 8))));
        QVERIFY(std::abs(rahmen.center().x() - verfuegbar.center().x()) <= 1);
        QVERIFY(rahmen.width() >= std::min(gewuenscht.width(), verfuegbar.width() - 16));
        QVERIFY(rahmen.height() >= std::min(gewuenscht.height(), verfuegbar.height() - 48));
        QVERIFY(rahmen.width() >= verfuegbar.width() * 0.8 - 16);
    }

    void normaleAnsichtBei1024_data()
    {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<int>("reihen");
        QTest::newRow("Stil der Tests") << QString() << Reihenspalte::hoechstensReihen;
        // A style with larger fields, as a desktop may set it: the lesson's
        // two series (four make the column scroll by two lines there).
        QTest::newRow("Adwaita-Dark") << QStringLiteral("Adwaita-Dark") << 2;
    }

    // At 1024 × 768 the normal view fits as it opens: no series' column that
    // scrolls, no control beyond the screen.
    void normaleAnsichtBei1024()
    {
        QFETCH(QString, stil);
        QFETCH(int, reihen);
        const QString vorher = QApplication::style()->name();
        if (!stil.isEmpty()) {
            if (!QStyleFactory::keys().contains(stil, Qt::CaseInsensitive)) QSKIP("Stil nicht installiert");
            QApplication::setStyle(stil);
        }
        const auto zurueck = qScopeGuard([&] { QApplication::setStyle(vorher); });
        Laborfenster fenster;
        for (int reihe = 2; reihe <= Reihenspalte::hoechstensReihen; ++reihe)
            teil<QGroupBox>(fenster, QStringLiteral("reihe%1").arg(reihe))->setChecked(reihe <= reihen);
        const QRect bildschirm(0, 0, 1024, 740);
        fenster.setGeometry(Anfangsrahmen(QSize(1000, 700), bildschirm));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // Qt widens a window to its minimum size, past the screen if need be.
        const QSize noetig = fenster.minimumSizeHint();
        QVERIFY2(noetig.width() <= fenster.width() && noetig.height() <= fenster.height() &&
                     bildschirm.contains(fenster.geometry()),
                 qPrintable(QStringLiteral("%1 × %2").arg(noetig.width()).arg(noetig.height())));
        QTRY_COMPARE(fenster.findChild<Reihenspalte*>()->verticalScrollBar()->maximum(), 0);

        // Every view shows its texts whole, the charts' legends beneath them
        // with the mark of the generator's period.
        const Laborbild bild = BildMit(vierReihenEineUeberDiePeriode());
        auto* ansichten = teil<QTabWidget>(fenster, QString());
        for (int seite = 0; seite < ansichten->count(); ++seite) {
            ansichten->setCurrentIndex(seite);
            auto* ansicht = static_cast<Laboransicht*>(ansichten->currentWidget());
            ansicht->zeige(bild);
            // The legend's new entries are shown, and laid out, by posted events; the
            // lab's own frames, which would draw its empty run, wait for timers.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            const QStringList maengel = abgeschnitten(fenster, *ansicht);
            QVERIFY2(maengel.isEmpty(), qPrintable(ansichten->tabText(seite) + u'\n' + maengel.join(u'\n')));
            if (ansicht->legende()) QVERIFY(ansicht->legende()->height() > 0);
        }
        QVERIFY(
            fenster.verlauf().legende()->texte().contains(QStringLiteral("ab hier wiederholt sich die Zufallsfolge")));
        // The check sees an entry of the legend cut short.
        ansichten->setCurrentIndex(0);
        fenster.verlauf().zeige(bild);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        auto* eintrag = fenster.verlauf().legende()->findChildren<QLabel*>().constFirst();
        QVERIFY(eintrag->isVisible());
        eintrag->resize(eintrag->width() / 2, eintrag->height());
        QVERIFY(
            abgeschnitten(fenster, fenster.verlauf()).contains(QStringLiteral("abgeschnitten: ") + eintrag->text()));
        // The check sees a column that scrolls.
        fenster.resize(fenster.width(), noetig.height());
        QTRY_VERIFY(fenster.findChild<Reihenspalte*>()->verticalScrollBar()->maximum() > 0);
    }

    // The charts stay white under any scheme, their title in their black as their other letters.
    void diagrammtitelInSchwarz()
    {
        Laborfenster fenster;
        for (const Laboransicht* ansicht : fenster.findChildren<Laboransicht*>()) {
            if (const QChart* diagramm = ansicht->legendenquelle()) {
                QCOMPARE(diagramm->titleBrush().color(), Farbe(wuerfel::schwarz));
                QCOMPARE(diagramm->axes().front()->labelsColor(), Farbe(wuerfel::schwarz));
            }
        }
    }

    // The chart names and colours a series as its column does, also where one before it is off.
    void legendeNachSpalte()
    {
        Laborfenster fenster;
        fenster.show();
        teil<QGroupBox>(fenster, QStringLiteral("reihe2"))->setChecked(false);
        teil<QGroupBox>(fenster, QStringLiteral("reihe3"))->setChecked(true);
        QTest::mouseClick(teil<QPushButton>(fenster, QStringLiteral("einzelschritt")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wenigsteVersuche(fenster) == 1, 60'000);
        fenster.zeichne();
        const Anteilsdiagramm& diagramm = fenster.verlauf().diagramm();
        QCOMPARE(diagramm.kurve(1)->name(), QStringLiteral("Reihe 3: 12 Würfe"));
        QCOMPARE(diagramm.kurve(1)->pen().color(), Reihenfarbe(2));
        QCOMPARE(diagramm.kurve(0)->pen().color(), Reihenfarbe(0));
    }

    // A goal of 1.000 trials or fewer draws the trials on a linear axis by
    // itself; the box shows it, and a choice by hand stays.
    void achseZumZiel()
    {
        Laborfenster fenster;
        fenster.show();
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        auto* linear = teil<QCheckBox>(fenster, QStringLiteral("linear"));
        const Anteilsdiagramm& diagramm = fenster.verlauf().diagramm();
        QVERIFY(!diagramm.istLinear() && !linear->isChecked());
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("1.000 Versuchen")));
        QVERIFY(diagramm.istLinear() && linear->isChecked());
        linear->setChecked(false);
        QVERIFY(!diagramm.istLinear());
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("100 Versuchen")));
        QVERIFY(!diagramm.istLinear() && !linear->isChecked());
    }

    // No two controls in sight share a mnemonic, whichever view is in front
    // and however the run stands, and a presentation shows none; Alt+W goes
    // on after a pause, Ctrl+Q ends the lab.
    void tastenEindeutig()
    {
        Laborfenster fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        for (int reihe = 2; reihe <= Reihenspalte::hoechstensReihen; ++reihe)
            teil<QGroupBox>(fenster, QStringLiteral("reihe%1").arg(reihe))->setChecked(true);
        auto* ansichten = teil<QTabWidget>(fenster, QString());
        const auto pruefeJedeAnsicht = [&](const char* lage) {
            for (int seite = 0; seite < ansichten->count(); ++seite) {
                ansichten->setCurrentIndex(seite);
                const auto tasten = tastenImFenster(fenster);
                // The check would see a clash: the run's bar alone has a handful of keys.
                // A presentation shows no control, whose letter would be the class's to see.
                if (fenster.istPraesentation()) {
                    QStringList gezeigt;
                    for (const auto& [taste, wo] : tasten) gezeigt << wo;
                    QVERIFY2(tasten.empty(), qPrintable(gezeigt.join(QStringLiteral(", "))));
                } else {
                    QVERIFY(tasten.size() >= 8);
                }
                for (auto erste = tasten.begin(); erste != tasten.end(); erste = tasten.upper_bound(erste->first)) {
                    const auto [von, bis] = tasten.equal_range(erste->first);
                    QStringList woher;
                    for (auto t = von; t != bis; ++t) woher << t->second;
                    QVERIFY2(woher.size() == 1, qPrintable(QStringLiteral("%1, %2: Alt+%3 bei %4")
                                                               .arg(QLatin1String(lage), ansichten->tabText(seite))
                                                               .arg(erste->first)
                                                               .arg(woher.join(QStringLiteral(", ")))));
                }
            }
            ansichten->setCurrentIndex(0);
        };
        pruefeJedeAnsicht("vor dem Lauf");
        auto* tempo = teil<QSlider>(fenster, QStringLiteral("tempo"));
        tempo->setValue(tempo->maximum());
        // A button's mnemonic clicks it a moment later, as it shows itself pressed.
        QTest::keyClick(&fenster, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(fenster.lauf().stand().laeuft, 10'000);
        pruefeJedeAnsicht("im Lauf");
        const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
        QTest::keyClick(&fenster, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), 1, 60'000);
        pruefeJedeAnsicht("in der Pause");
        QTest::keyClick(&fenster, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(fenster.lauf().stand().laeuft, 10'000);
        auto* ziel = teil<QComboBox>(fenster, QStringLiteral("ziel"));
        ziel->setCurrentIndex(ziel->findText(QStringLiteral("10 Versuchen")));
        QTRY_VERIFY_WITH_TIMEOUT(!teil<QPushButton>(fenster, QStringLiteral("pause"))->isEnabled(), 60'000);
        pruefeJedeAnsicht("am Ziel");
        fenster.setzePraesentation(true);
        pruefeJedeAnsicht("in der Präsentation");
        fenster.setzePraesentation(false);

        QTest::keyClick(&fenster, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!fenster.isVisible());
        vergiss();
    }

    void tastaturUndNamen()
    {
        Laborfenster fenster;
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        teil<QGroupBox>(fenster, QStringLiteral("reihe3"))->setChecked(true);

        // Every control that takes the keyboard has a name, and Tab reaches it.
        std::set<QWidget*> bedienbar;
        for (QWidget* teilstueck : fenster.findChildren<QWidget*>()) {
            // A spin box speaks for the edit box inside it.
            if (auto* drehfeld = qobject_cast<QAbstractSpinBox*>(teilstueck->parentWidget())) teilstueck = drehfeld;
            // A tab widget hands the keyboard on to its tab bar.
            if (!teilstueck->isVisibleTo(&fenster) || !teilstueck->isEnabled() ||
                !(teilstueck->focusPolicy() & Qt::TabFocus) || teilstueck->focusProxy() != nullptr) {
                continue;
            }
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(teilstueck);
            QVERIFY2(zugang && !zugang->text(QAccessible::Name).isEmpty(),
                     qPrintable(teilstueck->objectName() + u' ' + teilstueck->metaObject()->className() + u' ' +
                                teilstueck->parentWidget()->metaObject()->className()));
            bedienbar.insert(teilstueck);
        }
        QVERIFY(bedienbar.size() >= 15);
        teil<QPushButton>(fenster, QStringLiteral("start"))->setFocus();
        std::set<QWidget*> erreicht;
        for (std::size_t i = 0; i < 2 * bedienbar.size(); ++i) {
            erreicht.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* ziel : bedienbar) {
            QVERIFY2(erreicht.count(ziel) == 1, qPrintable(ziel->objectName() + u' ' + ziel->accessibleName()));
        }

        // The chart tells a screen reader its figures.
        laufeBisMindestens(fenster, 100);
        QAccessibleInterface* diagramm = QAccessible::queryAccessibleInterface(&fenster.verlauf().diagramm());
        QCOMPARE(diagramm->text(QAccessible::Name), QStringLiteral("Diagramm: Anteil der Treffer"));
        QVERIFY2(diagramm->text(QAccessible::Description).contains(QStringLiteral("Reihe 3, 12 Würfe: ")),
                 qPrintable(diagramm->text(QAccessible::Description)));
    }

    // The table of the last trials fits its columns to their texts as the trials' numbers
    // grow past the header's width and, after a reset, shrink again.
    void versuchstabelleSpalten()
    {
        Versuchsansicht ansicht;
        ansicht.show();
        QTableWidget& tabelle = ansicht.tabelle();
        const auto passt = [&tabelle] {
            QList<int> breiten;
            for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) breiten << tabelle.columnWidth(spalte);
            tabelle.resizeColumnsToContents();
            for (int spalte = 0; spalte < tabelle.columnCount(); ++spalte) {
                if (breiten[spalte] != tabelle.columnWidth(spalte)) return false;
            }
            return true;
        };
        Anteilsverlauf reihe(24, 0);
        wuerfel::Rechenfaeden faeden;
        QList<int> ersteBreiten;
        for (const std::int64_t versuche : {30, 10'000'000, 40}) {
            if (versuche < reihe.stand().versuche) reihe = Anteilsverlauf(24, 0);
            reihe.behalteLetzteVersuche(20);
            while (reihe.stand().versuche < versuche) reihe.rechne(versuche - reihe.stand().versuche, faeden);
            ansicht.zeige({.nummern = {0}, .wahl = {{24, 0}}, .reihen = {reihe}, .hatLauf = true});
            QCOMPARE(tabelle.item(0, 0)->text(), Ganzzahl(versuche));
            QVERIFY(passt());
            if (ersteBreiten.isEmpty()) ersteBreiten << tabelle.columnWidth(0);
            // "10.000.000" is wider than the header "Versuch", which the first numbers are not.
            if (versuche == 10'000'000) QVERIFY(tabelle.columnWidth(0) > ersteBreiten[0]);
        }
    }

    // What the chart says in its legend, how far its axis runs, how its bands stand out and where
    // a series has used the generator's whole period.
    void diagrammZeichen()
    {
        Anteilsdiagramm diagramm;
        diagramm.resize(800, 500);
        std::vector<Anteilsverlauf> reihen{Anteilsverlauf(24, 0), Anteilsverlauf(1, 3491)};
        for (Anteilsverlauf& reihe : reihen) {
            wuerfel::Rechenfaeden faeden(1);
            while (reihe.stand().versuche < 12'345) reihe.rechne(12'345 - reihe.stand().versuche, faeden);
        }
        diagramm.zeige(reihen);
        const auto namen = [](QAbstractSeries* linie) { return linie->name(); };
        QCOMPARE(namen(diagramm.kurve(0)), QStringLiteral("Reihe 1: 24 Würfe"));
        QCOMPARE(namen(diagramm.kurve(1)), QStringLiteral("Reihe 2: 1 Wurf"));
        // The second line shown is series 3's: its name and colour are series 3's.
        diagramm.zeige(reihen, {0, 2});
        QCOMPARE(namen(diagramm.kurve(1)), QStringLiteral("Reihe 3: 1 Wurf"));
        QCOMPARE(diagramm.kurve(1)->pen().color(), Reihenfarbe(2));
        diagramm.zeige(reihen);
        QCOMPARE(namen(diagramm.theorie(0)), QStringLiteral("Reihe 1: Theorie ") + Prozent(reihen[0].theorie()));
        QCOMPARE(namen(diagramm.band(1)), QStringLiteral("Reihe 2: 2σ-Bereich"));

        // 12.345 trials: the logarithmic axis ends at 100.000, the decade above them.
        QVERIFY(!diagramm.istLinear());
        QCOMPARE(diagramm.xAchse()->max(), 5.0);
        // A run that stops at 1.000 or fewer goes on a linear axis to its end, unless chosen otherwise.
        diagramm.setzeZiel(100);
        QVERIFY(diagramm.istLinear());
        QCOMPARE(diagramm.xAchse()->max(), 100.0);
        QCOMPARE(diagramm.kurve(0)->points().last().x(), 12'345.0);
        diagramm.setzeLinear(false);
        QVERIFY(!diagramm.istLinear());
        QCOMPARE(diagramm.kurve(0)->points().last().x(), std::log10(12'345.0));

        // Every band stands 1.5:1 against the white chart, each in its own colour.
        QCOMPARE(bandmaengel(diagramm, reihen.size()), QString());

        // The mark of the period's end comes once a series gets there, not before.
        QVERIFY(diagramm.periodenende(0)->points().isEmpty());
        const auto ende = static_cast<std::int64_t>(wuerfel::VersucheJePeriode(24));
        wuerfel::Rechenfaeden alleKerne;
        while (reihen[0].stand().versuche <= ende) {
            reihen[0].rechne(ende + 1 - reihen[0].stand().versuche, alleKerne);
        }
        diagramm.zeige(reihen);
        QCOMPARE(diagramm.periodenende(0)->count(), 2);
        QCOMPARE(diagramm.periodenende(0)->at(0).x(), std::log10(static_cast<double>(ende)));
        QVERIFY(diagramm.periodenende(1)->points().isEmpty());
        // As narrow as the window has the chart at 1024 × 768, an export's legend beside it names the mark in full.
        diagramm.resize(700, 500);
        diagramm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
        const auto zeigtMarke = [&] {
            const QList<QGraphicsItem*> teile = diagramm.scene()->items();
            return std::any_of(teile.begin(), teile.end(), [](const QGraphicsItem* teil) {
                const auto* text = dynamic_cast<const QGraphicsTextItem*>(teil);
                return text && text->isVisible() && text->toPlainText().startsWith(QStringLiteral("ab hier"));
            });
        };
        mitEigenerLegende(diagramm.chart(), [&] {
            QVERIFY(zeigtMarke());
            QCOMPARE(gekuerzteTexte(*diagramm.chart()), QStringList());
        });
        // Beside the chart, σ gives way to the reason it no longer counts.
        const QString danach = Ergebniszeilen(reihen[0]).join(u' ');
        QVERIFY2(!danach.contains(QStringLiteral("σ")) &&
                     danach.contains(QStringLiteral("wiederholt sich ab etwa 208 Mio. Versuchen")),
                 qPrintable(danach));
        QVERIFY(Ergebniszeilen(reihen[1]).join(u' ').contains(QStringLiteral("Abweichung ")));
    }

    // The caption of an export wraps within the chart's width, but never
    // between a number and its percent sign: at none of many widths does a
    // line begin with "%".
    void beschriftungUmbruch()
    {
        Anteilsdiagramm diagramm;
        std::vector<Anteilsverlauf> reihen{Anteilsverlauf(24, 0), Anteilsverlauf(25, 3491)};
        wuerfel::Rechenfaeden faeden(1);
        for (Anteilsverlauf& reihe : reihen) reihe.rechne(12'345, faeden);
        diagramm.zeige(reihen);
        diagramm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
        QStringList zeilen;
        for (int breite = 400; breite <= 900; breite += 10) {
            diagramm.resize(breite, 500);
            QCoreApplication::processEvents();
            diagramm.mitBeschriftung({2025, 3, 14, 9, 5}, [&] {
                for (const QGraphicsItem* teil : diagramm.scene()->items()) {
                    const auto* text = dynamic_cast<const QGraphicsTextItem*>(teil);
                    if (text == nullptr || !text->toPlainText().contains(QStringLiteral("Stand:"))) continue;
                    for (QTextBlock absatz = text->document()->begin(); absatz.isValid(); absatz = absatz.next()) {
                        for (int i = 0; i < absatz.layout()->lineCount(); ++i) {
                            const QTextLine zeile = absatz.layout()->lineAt(i);
                            zeilen << QString::number(breite) + u' ' +
                                          absatz.text().mid(zeile.textStart(), zeile.textLength());
                        }
                    }
                }
            });
        }
        // The caption was there to be read, and wrapped.
        QVERIFY(zeilen.size() > 51 * 3);
        QCOMPARE(zeilen.filter(QRegularExpression(QStringLiteral("^\\d+ %"))), QStringList());
    }

    void diagrammWieDasModell_data()
    {
        QTest::addColumn<std::size_t>("fall");
        for (std::size_t i = 0; i < verlaufsfaelle.size(); ++i) QTest::newRow(verlaufsfaelle[i].name) << i;
    }

    // The chart against the table of cases wuerfel-sim's SVG is held against
    // too: the axes' ticks and labels, each band's edges, the theory lines,
    // the series' colours and names.
    void diagrammWieDasModell()
    {
        QFETCH(std::size_t, fall);
        const Verlaufsfall& wie = verlaufsfaelle[fall];
        Anteilsdiagramm diagramm;
        // A plot about as wide as wuerfel-sim's, which labels as many ticks.
        diagramm.resize(700, 600);
        diagramm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagramm));
        diagramm.setzeZiel(wie.ziel);
        if (wie.linear) diagramm.setzeLinear(*wie.linear);
        diagramm.setzeEng(wie.eng);
        diagramm.zeige(reihenDes(wie), nummernDes(wie));

        const auto pruefe = [](QCategoryAxis* achse, const Verlaufsfall::Achse& soll) {
            QStringList texte;
            for (const auto& [wert, text] : soll.marken) texte << QString::fromStdString(text);
            // The chart lays itself out after it is shown, and labels as many ticks as then fit.
            QTRY_COMPARE(achse->categoriesLabels(), texte);
            for (const auto& [wert, text] : soll.marken) QCOMPARE(achse->endValue(QString::fromStdString(text)), wert);
            QCOMPARE(achse->min(), soll.von);
            QCOMPARE(achse->max(), soll.bis);
            QCOMPARE(achse->isTitleVisible() ? achse->titleText() : QString(), QString::fromStdString(soll.titel));
        };
        pruefe(diagramm.xAchse(), wie.x);
        pruefe(diagramm.yAchse(), wie.y);
        const auto nahe = [](double a, double b) { return std::abs(a - b) < 1e-3; };
        for (std::size_t i = 0; i < wie.reihen.size(); ++i) {
            const Verlaufsfall::Reihe& reihe = wie.reihen[i];
            const QLineSeries* oben = diagramm.band(i)->upperSeries();
            const QLineSeries* unten = diagramm.band(i)->lowerSeries();
            QCOMPARE(oben->at(0).x(), wie.bandVonBis.first);
            QCOMPARE(oben->points().last().x(), wie.bandVonBis.second);
            QVERIFY(nahe(oben->at(0).y(), reihe.obenZuerst) && nahe(unten->at(0).y(), reihe.untenZuerst));
            QVERIFY(nahe(oben->points().last().y(), reihe.obenZuletzt));
            QVERIFY(nahe(unten->points().last().y(), reihe.untenZuletzt));
            QVERIFY(nahe(diagramm.theorie(i)->at(0).y(), reihe.theorie));
            QCOMPARE(diagramm.theorie(i)->pen().color().name(), QString::fromStdString(reihe.farbe));
            QCOMPARE(diagramm.kurve(i)->pen().color().name(), QString::fromStdString(reihe.farbe));
            QCOMPARE(diagramm.kurve(i)->name(), QString::fromStdString(reihe.kurvenname));
        }
    }

    // The histogram shows the runs the core counts for the same series, run
    // for run: each bar the runs with its hits, each point the binomial
    // expectation, the figures above it the core's; the CSV says the same.
    void laeufeWieDerKern_data()
    {
        QTest::addColumn<int>("laeufe");
        QTest::addColumn<int>("versucheJeLauf");
        QTest::addColumn<int>("stellen");  // decimals of the shares: σ to three digits
        QTest::newRow("eine Klasse: ein Balken je Trefferzahl") << 30 << 100 << 2;
        QTest::newRow("lange Läufe: Balken über mehrere Trefferzahlen") << 40 << 200'000 << 3;
    }

    // A series of one throw is "1 Wurf" wherever a view names its throws:
    // in the views' choices of a series, the histogram's title, the charts'
    // descriptions for screen readers and a presentation's readout.
    void einWurf()
    {
        const std::vector<Reihenwahl> wahl = {{1, 0}};
        std::vector<Anteilsverlauf> reihen{Anteilsverlauf(1, 0)};
        wuerfel::Rechenfaeden faeden(1);
        reihen[0].rechne(100, faeden);
        const Laborbild bild{{0}, wahl, reihen, true, false};
        Laborlauf lauf;
        Verlaufsansicht verlauf(lauf);
        Versuchsansicht versuche;
        Theorieansicht theorie;
        Laeufeansicht laeufe;
        for (Laboransicht* ansicht : std::initializer_list<Laboransicht*>{&verlauf, &versuche, &theorie, &laeufe}) {
            ansicht->zeige(bild);
        }
        laeufe.setzeTempo(0);
        QTest::mouseClick(teil<QPushButton>(laeufe, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!laeufe.lauf().laeuft(), 60'000);
        Reihenanzeige anzeige;
        anzeige.zeige(0, 1, &reihen[0]);
        const QStringList texte = {
            teil<QComboBox>(versuche, QStringLiteral("gezeigteReihe"))->itemText(0),
            teil<QComboBox>(laeufe, QStringLiteral("laeufeReihe"))->itemText(0),
            laeufe.diagramm().chart()->title(),
            verlauf.diagramm().accessibleDescription(),
            theorie.diagramm().accessibleDescription(),
            anzeige.accessibleName(),
        };
        for (const QString& text : texte) {
            QVERIFY2(text.contains(QStringLiteral("1 Wurf")) && !text.contains(QStringLiteral("1 Würfe")),
                     qPrintable(text));
        }
    }

    void laeufeWieDerKern()
    {
        QFETCH(int, laeufe);
        QFETCH(int, versucheJeLauf);
        QFETCH(int, stellen);
        Laeufeansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige({{0, 1}, {{24, 0}, {25, 3491}}, {}, false, false});
        ansicht.setzeTempo(0);
        teil<QComboBox>(ansicht, QStringLiteral("laeufeReihe"))->setCurrentIndex(1);
        teil<QSpinBox>(ansicht, QStringLiteral("laeufe"))->setValue(laeufe);
        teil<QSpinBox>(ansicht, QStringLiteral("versucheJeLauf"))->setValue(versucheJeLauf);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!ansicht.lauf().laeuft(), 60'000);

        wuerfel::Laeufe kern(versucheJeLauf, 25, 3491);
        kern.rechne(laeufe);
        const std::vector<double> binomial = wuerfel::Binomialverteilung(versucheJeLauf, kern.theorie());
        const wuerfel::Laeufebild& bild = ansicht.lauf().bild();
        const QList<QPointF> balken = ansicht.diagramm().balken()->points();
        const QList<QPointF> erwartet = ansicht.diagramm().binomial()->points();
        QCOMPARE(balken.size(), 4 * static_cast<int>(bild.klassen.size()));
        QCOMPARE(erwartet.size(), static_cast<int>(bild.klassen.size()));
        QVERIFY(bild.klassen.size() <= 60);
        std::int64_t gezeigt = 0;
        for (std::size_t i = 0; i < bild.klassen.size(); ++i) {
            const wuerfel::Laeufeklasse& klasse = bild.klassen[i];
            std::int64_t imKern = 0;
            double chance = 0;
            for (std::int64_t k = klasse.von; k <= klasse.bis; ++k) {
                imKern += kern.verteilung()[static_cast<std::size_t>(k)];
                chance += binomial[static_cast<std::size_t>(k)];
            }
            const auto platz = static_cast<int>(4 * i);
            QCOMPARE(balken[platz + 1].y(), static_cast<double>(imKern));
            QCOMPARE(balken[platz + 2].y(), static_cast<double>(imKern));
            QCOMPARE(balken[platz + 1].x(), 100.0 * (static_cast<double>(klasse.von) - 0.5) / versucheJeLauf);
            QVERIFY(std::abs(erwartet[static_cast<int>(i)].y() - laeufe * chance) < 1e-9 * laeufe);
            gezeigt += imKern;
        }
        QCOMPARE(gezeigt, std::int64_t{laeufe});
        if (versucheJeLauf == 100) QCOMPARE(bild.klassen.front().bis, bild.klassen.front().von);
        const QString titel = ansicht.diagramm().chart()->title();
        QVERIFY2(titel.contains(QStringLiteral("%1 von %2 Läufen liegen im 2σ-Bereich")
                                    .arg(Ganzzahl(kern.imZweiSigmaBereich()), Ganzzahl(laeufe))),
                 qPrintable(titel));
        QVERIFY(titel.contains(QStringLiteral("Mittelwert der Anteile ") + Prozent(kern.mittelwert(), stellen)));
        QVERIFY(titel.contains(QStringLiteral("Streuung ") + Prozent(kern.streuung(), stellen)));

        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("laeufe.csv"));
        QCOMPARE(ansicht.speichereCsvAls(csv), QString());
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(datei.readAll().mid(3)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + static_cast<int>(bild.klassen.size()));
        std::int64_t inDerTabelle = 0;
        for (const QString& zeile : zeilen.mid(1)) inDerTabelle += zeile.split(u';').value(4).toLongLong();
        QCOMPARE(inDerTabelle, std::int64_t{laeufe});
        for (const QString& endung : {QStringLiteral("png"), QStringLiteral("svg")}) {
            const QString pfad = ordner.filePath(QStringLiteral("laeufe.") + endung);
            QCOMPARE(endung == u"png" ? ansicht.speicherePngAls(pfad) : ansicht.speichereSvgAls(pfad), QString());
            QVERIFY(QFileInfo(pfad).size() > 1000);
        }
    }

    // At a slow speed the runs appear one by one, by a clock of the test's own:
    // 100 trials a second make one run of 100 a second.
    void laeufeNachDerUhr()
    {
        std::atomic<Laeufelauf::Uhr::rep> ticks{0};
        Laeufeansicht ansicht(nullptr,
                              [&] { return Laeufelauf::Uhr::time_point(Laeufelauf::Uhr::duration(ticks.load())); });
        ansicht.zeige({{0}, {{24, 0}}, {}, false, false});
        ansicht.setzeTempo(100);
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        const auto sekunde = std::chrono::duration_cast<Laeufelauf::Uhr::duration>(std::chrono::seconds(1)).count();
        for (const std::int64_t laeufe : {1, 3}) {
            ticks += sekunde * (laeufe == 1 ? 1 : 2);
            QTRY_COMPARE_WITH_TIMEOUT(ansicht.lauf().bild().laeufe, laeufe, 60'000);
            QVERIFY(ansicht.lauf().laeuft());
        }
        wuerfel::Laeufe kern(100, 24, 0);
        kern.rechne(3);
        QCOMPARE(ansicht.lauf().bild().mittelwert, kern.mittelwert());
        QTest::mouseClick(teil<QPushButton>(ansicht, QStringLiteral("wuerfeln")), Qt::LeftButton);
        QVERIFY(!ansicht.lauf().laeuft());
    }

    // The theory view draws P(K) for 1 to 50 throws and each series' share
    // at its throws, with its 2σ bar; a series of more throws widens the axis.
    void theorieWieDerKern()
    {
        std::vector<Anteilsverlauf> reihen{{24, 0}, {25, 3491}, {60, 9861}};
        wuerfel::Rechenfaeden faeden(1);
        for (Anteilsverlauf& reihe : reihen) {
            while (reihe.stand().versuche < 1000) reihe.rechne(1000 - reihe.stand().versuche, faeden);
        }
        Theorieansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        ansicht.zeige({{0, 1}, {}, {reihen[0], reihen[1]}, true, false});
        const QList<QPointF> kurve = ansicht.kurve()->points();
        QCOMPARE(kurve.size(), 50);
        for (int k = 1; k <= 50; ++k) {
            QCOMPARE(kurve[k - 1], QPointF(k, 100 * wuerfel::Trefferwahrscheinlichkeit(k)));
        }
        QVERIFY(teil<QLabel>(ansicht, QStringLiteral("schluss"))
                    ->text()
                    .startsWith(QStringLiteral("Ab 25 Würfen ist mindestens eine Doppelsechs wahrscheinlicher")));
        QVERIFY(teil<QLabel>(ansicht, QStringLiteral("schluss"))
                    ->text()
                    .contains(QStringLiteral("24 Würfe: 49,14\u00a0%")));

        ansicht.zeige({{0, 1, 2}, {}, reihen, true, false});
        QCOMPARE(ansicht.kurve()->points().size(), 60);
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            const wuerfel::Verlaufspunkt stand = reihen[i].stand();
            const double anteil = static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche);
            QCOMPARE(ansicht.beobachtung(i)->points(), QList<QPointF>{QPointF(reihen[i].wuerfe(), 100 * anteil)});
            QVERIFY(ansicht.beobachtung(i)->name().contains(Prozent(anteil)));
        }
    }

    // Past the generator's period a series' share in the theory view has no
    // 2σ bar and a hollow mark, and the series column's sentence says why.
    void theorieHinterDerPeriode()
    {
        const std::vector<Anteilsverlauf>& reihen = vierReihenEineUeberDiePeriode();
        Theorieansicht ansicht;
        ansicht.resize(900, 600);
        ansicht.show();
        const auto* periode = teil<QLabel>(ansicht, QStringLiteral("periode"));
        ansicht.zeige(BildMit({reihen[1], reihen[2]}));
        QVERIFY(!ansicht.balken(0)->points().isEmpty());
        QCOMPARE(ansicht.beobachtung(0)->brush().style(), Qt::SolidPattern);
        QVERIFY(!periode->isVisible());

        ansicht.zeige(BildMit(reihen));
        QVERIFY(ansicht.balken(0)->points().isEmpty());
        QCOMPARE(ansicht.beobachtung(0)->count(), 1);
        QCOMPARE(ansicht.beobachtung(0)->brush().style(), Qt::NoBrush);
        for (std::size_t i = 1; i < reihen.size(); ++i) {
            QCOMPARE(ansicht.balken(i)->count(), 6);
            QCOMPARE(ansicht.beobachtung(i)->brush().style(), Qt::SolidPattern);
        }
        QVERIFY(periode->isVisible());
        QCOMPARE(periode->text(), QStringLiteral("Reihe 1: ") + Periodensatz(24));
        QVERIFY(Ergebniszeilen(reihen[0]).contains(Periodensatz(24)));
        QVERIFY(ansicht.diagramm().accessibleDescription().contains(QStringLiteral("ohne 2σ-Balken")));
    }

private:
    QTemporaryDir einstellungsordner;
};

QTEST_MAIN(LaborTest)
#include "labor_test.moc"
