// SPDX-License-Identifier: MIT

// The lab's window, driven through its real widgets: runs checked against
// wuerfel-sim, drawn while they run, pause and reset, the three exports and the
// clipboard, the large view remembered between starts, and the keyboard. And
// the run behind it on its own: its states while it runs, a pause answered
// once the series stand still, single steps, a goal at any speed, reset, and
// no thread to start, each figure the core's.

#include "anteilsdiagramm.h"
#include "anteilsverlauf.h"
#include "deutsch.h"
#include "laborfenster.h"
#include "sprung.h"
#include "versuchsreihe.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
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
    QProcess sim;
    sim.start(QStringLiteral(WUERFEL_SIM),
              {QStringLiteral("--wuerfe"), QString::number(wuerfe), QStringLiteral("--start"), QString::number(start),
               QString::number(versuche)});
    if (!sim.waitForFinished(120'000) || sim.exitCode() != 0) return -1;
    const QStringList zeilen = QString::fromUtf8(sim.readAllStandardOutput()).trimmed().split(u'\n');
    const QStringList felder = zeilen.last().split(u'\t');
    return felder.value(0).toLongLong() == versuche ? felder.value(1).toLongLong() : -1;
}

// What the core's batch counts for a series at the trials it shows.
wuerfel::Verlaufspunkt wieDerKern(const Anteilsverlauf& reihe)
{
    wuerfel::Zufallsquelle quelle{reihe.start()};
    const std::int64_t versuche = reihe.stand().versuche;
    return {versuche, wuerfel::Versuchsreihe(versuche, quelle, reihe.wuerfe())};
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
        return wuerfel::Rechenfaeden(
            1, [this](std::int64_t anzahl, wuerfel::Zufallsquelle& quelle, int wuerfe, unsigned faeden) {
                {
                    std::unique_lock sperre(mutex_);
                    davor_ = zu_;
                    wecker_.wait(sperre, [this] { return !zu_; });
                    davor_ = false;
                }
                return wuerfel::VersuchsreiheInAbschnitten(anzahl, quelle, wuerfe, faeden);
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

}  // namespace

class LaborTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The large view is remembered in the user's settings: here in a folder of the test's own.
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
                                          Ganzzahl(stand.treffer) + QStringLiteral(" Treffer = ")),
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
            QCOMPARE(fenster.diagramm().kurve(static_cast<int>(i))->count(),
                     static_cast<int>(reihen[i].punkte().size()));
            QVERIFY(reihen[i].punkte().size() < 400);
        }
        QVERIFY(fenster.diagramm().istEng());
        QCOMPARE(fenster.diagramm().yAchse()->min(), 45.0);
        QCOMPARE(fenster.diagramm().yAchse()->max(), 55.0);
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
        QVERIFY(!fenster.diagramm().istEng());
        QVERIFY(teil<QLabel>(fenster, QStringLiteral("ergebnis1"))
                    ->text()
                    .endsWith(QStringLiteral("</span> Theorie 49,14 %")));
    }

    // The series first start states lie where they are said to in the generator's period.
    void anfangszustaende()
    {
        const std::uint64_t stellen[] = {0, 2147406799, 1073811693, 3221128162};
        for (int reihe = 0; reihe < Laborfenster::hoechstensReihen; ++reihe) {
            QCOMPARE(wuerfel::SprungUm(stellen[reihe])(0), Anfangsstart(reihe));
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
        QCOMPARE(fenster.speicherePngAls(png), QString());
        const QImage bild(png);
        QCOMPARE(bild.size(), fenster.diagramm().size() * fenster.diagramm().devicePixelRatio());

        // The SVG generator does not clip: while it draws, the lines keep within the axes.
        const QList<QPointF> gezeigt = fenster.diagramm().kurve(0)->points();
        const QCategoryAxis* y = fenster.diagramm().yAchse();
        QVERIFY(std::any_of(gezeigt.begin(), gezeigt.end(),
                            [y](QPointF p) { return p.y() < y->min() || p.y() > y->max(); }));
        fenster.diagramm().ohneUeberstand([&] {
            const QList<QPointF> innen = fenster.diagramm().kurve(0)->points();
            QVERIFY(std::all_of(innen.begin(), innen.end(),
                                [y](QPointF p) { return p.y() >= y->min() && p.y() <= y->max(); }));
        });
        QCOMPARE(fenster.diagramm().kurve(0)->points(), gezeigt);

        const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
        QCOMPARE(fenster.speichereSvgAls(svg), QString());
        QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg}), 0);
        QFile svgDatei(svg);
        QVERIFY(svgDatei.open(QIODevice::ReadOnly));
        QVERIFY(svgDatei.readAll().contains("<title>Würfellabor</title>"));

        const QString csv = ordner.filePath(QStringLiteral("reihen.csv"));
        QCOMPARE(fenster.speichereCsvAls(csv), QString());
        QFile csvDatei(csv);
        QVERIFY(csvDatei.open(QIODevice::ReadOnly));
        QByteArray inhalt = csvDatei.readAll();
        QVERIFY(inhalt.startsWith("\xEF\xBB\xBF"));
        const QStringList zeilen = QString::fromUtf8(inhalt.mid(3)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.first() + u'\n', QString::fromStdString(wuerfel::CsvKopf()));
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        for (std::size_t i = 0; i < reihen.size(); ++i) {
            // The series' last line: its count and hits, its share as a German number.
            QString letzte;
            for (const QString& zeile : zeilen) {
                if (zeile.startsWith(QString::number(i + 1) + u';')) letzte = zeile;
            }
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

        QVERIFY(fenster.speicherePngAls(QStringLiteral("/nicht/da/bild.png"))
                    .contains(QStringLiteral("konnte nicht gespeichert werden")));

        QApplication::clipboard()->clear();
        fenster.kopiere();
        const QMimeData* ablage = QApplication::clipboard()->mimeData();
        QVERIFY(ablage != nullptr);
        QCOMPARE(ablage->text(), QString::fromUtf8(inhalt.mid(3)).replace(u';', u'\t'));
        QVERIFY(ablage->hasImage());
    }

    void grosseAnsicht()
    {
        auto fenster = std::make_unique<Laborfenster>();
        fenster->show();
        // Shortcuts reach only the active window; a window manager activates it later.
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QVERIFY(!fenster->istGross());
        laufeBisMindestens(*fenster, 1000);
        const qreal duenn = fenster->diagramm().kurve(0)->pen().widthF();
        const qreal klein = fenster->centralWidget()->font().pointSizeF();

        QTest::keyClick(fenster.get(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(fenster->istGross());
        QVERIFY(fenster->diagramm().kurve(0)->pen().widthF() >= 2 * duenn);
        QVERIFY(fenster->centralWidget()->font().pointSizeF() >= 1.4 * klein);
        // Readable at 1024 × 768: everything fits with room for a frame.
        const QSize noetig = fenster->minimumSizeHint();
        QVERIFY2(noetig.width() <= 1000 && noetig.height() <= 720,
                 qPrintable(QStringLiteral("%1 × %2").arg(noetig.width()).arg(noetig.height())));

        // The next start remembers it, until Ctrl+− takes it back.
        fenster = std::make_unique<Laborfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QVERIFY(fenster->istGross());
        QTest::keyClick(fenster.get(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(!fenster->istGross());
        QCOMPARE(QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor")).value("ansicht/gross"), false);
        QCOMPARE(fenster->centralWidget()->font().pointSizeF(), klein);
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
            if (!teilstueck->isVisibleTo(&fenster) || !teilstueck->isEnabled() ||
                !(teilstueck->focusPolicy() & Qt::TabFocus)) {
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
        QAccessibleInterface* diagramm = QAccessible::queryAccessibleInterface(&fenster.diagramm());
        QCOMPARE(diagramm->text(QAccessible::Name), QStringLiteral("Diagramm: Anteil der Treffer"));
        QVERIFY2(diagramm->text(QAccessible::Description).contains(QStringLiteral("Reihe 3, 12 Würfe: ")),
                 qPrintable(diagramm->text(QAccessible::Description)));
    }

private:
    QTemporaryDir einstellungsordner;
};

QTEST_MAIN(LaborTest)
#include "labor_test.moc"
