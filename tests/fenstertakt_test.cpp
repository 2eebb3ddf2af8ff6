// SPDX-License-Identifier: MIT

// The window's ticks on a clock the test sets: what a button press sees,
// and that a run at each period counts exactly the trials the core gives.

#include "Unit1.h"
#include "ereignisschleife.h"
#include "laufsteuerung.h"
#include "systemzeitgeber.h"
#include "texte.h"
#include "versuchsstapel.h"
#include "zufall.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

class FenstertaktTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { waehleSchlankeEreignisschleife(); }  // as the program does

private:
    wuerfel::Zufallsquelle zufall;
    std::unique_ptr<TForm1> fenster;
    wuerfel::Tickplan::Zeit jetzt = 1000s;

    SystemZeitgeber* Timer1() { return fenster->findChild<SystemZeitgeber*>("Timer1"); }
    QString EAnzahl() { return fenster->findChild<QLineEdit*>("EAnzahl")->text(); }
    QString ETreffer() { return fenster->findChild<QLineEdit*>("ETreffer")->text(); }
    void klicke(const char* name, int mal = 1)
    {
        for (int i = 0; i < mal; ++i) QTest::mouseClick(fenster->findChild<QPushButton*>(name), Qt::LeftButton);
    }

private slots:
    void init()
    {
        zufall = {};
        fenster = std::make_unique<TForm1>(zufall);
        Timer1()->setzeUhr([this] { return jetzt; });
        fenster->show();
    }

    void cleanup() { fenster.reset(); }

    void einDruckSiehtJedenTickVorIhm()
    {
        klicke("Button1");
        klicke("Button5", 9);  // 1 ms: 4096 trials a tick
        jetzt += 5ms;          // less than a frame: no wake-up is due yet
        klicke("Button2");
        QCOMPARE(EAnzahl(), QString("16384"));  // five ticks ran, the last one showing four
        klicke("Button3");                      // 500 ms, from now
        jetzt += 499ms;
        klicke("Button5");
        QCOMPARE(EAnzahl(), QString("16384"));
        QCOMPARE(Timer1()->Interval(), 250u);
        jetzt += 250ms;
        klicke("Button5");
        QCOMPARE(EAnzahl(), QString("20480"));
    }

    void tickeLaufenAuchMinimiert()
    {
        klicke("Button1");
        klicke("Button5", 9);
        fenster->showMinimized();
        jetzt += 16ms;  // one frame: the system's timer wakes the window
        QTRY_COMPARE_WITH_TIMEOUT(EAnzahl(), QString("61440"), 10'000);
    }

    void laufBeiJederPeriodeZaehltWieDerKern_data()
    {
        QTest::addColumn<int>("halbierungen");
        for (int halbierungen = 0; halbierungen <= 9; ++halbierungen) {
            QTest::addRow("%u ms", 512u >> halbierungen) << halbierungen;
        }
    }

    void laufBeiJederPeriodeZaehltWieDerKern()
    {
        QFETCH(int, halbierungen);
        klicke("Button1");
        klicke("Button5", halbierungen);
        const std::uint32_t periode = Timer1()->Interval();
        // 1024 ms in wake-ups 7 and 25 ms apart, as an uneven system timer might bring them.
        for (int paar = 0; paar < 32; ++paar) {
            for (const auto schritt : {7ms, 25ms}) {
                jetzt += schritt;
                Timer1()->holeNach();
            }
        }
        klicke("Button2");
        klicke("Button3");
        jetzt += 500ms;
        klicke("Button2");  // the tick due before this press shows the run's counters

        const std::int64_t anzahl = std::int64_t{1024 / periode} * wuerfel::Stapelgroesse(periode);
        wuerfel::Zufallsquelle frisch;
        const std::int64_t treffer = wuerfel::Versuchsstapel(anzahl, frisch);
        QCOMPARE(EAnzahl(), QString::number(anzahl));
        QCOMPARE(ETreffer(), QString::fromStdString(wuerfel::Prozenttext(treffer, anzahl, ".").value_or("")));
    }
};

QTEST_MAIN(FenstertaktTest)
#include "fenstertakt_test.moc"
