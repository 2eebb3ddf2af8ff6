// The main window, driven through its real widgets and handlers.

#include "Unit1.h"
#include "programmtitel.h"
#include "taktgeber.h"
#include "zufall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// While it lives, calls `pruefe` with the next modal message box as soon as
// it is open; the check runs inside the box's own event loop and must dismiss
// the box.
class Meldungswaechter {
public:
    explicit Meldungswaechter(std::function<void(QMessageBox*)> pruefe)
    {
        suche.setInterval(5);
        QObject::connect(&suche, &QTimer::timeout, [this, pruefe] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                suche.stop();
                pruefe(box);
            }
        });
        suche.start();
    }

private:
    QTimer suche;
};

template <typename T>
T* teil(QWidget& fenster, const char* name)
{
    T* gefunden = fenster.findChild<T*>(name);
    if (gefunden == nullptr) {
        qFatal("no %s in the window", name);
    }
    return gefunden;
}

}  // namespace

class FensterTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> fenster;

    QLineEdit* EAnzahl() { return teil<QLineEdit>(*fenster, "EAnzahl"); }
    QLineEdit* ETreffer() { return teil<QLineEdit>(*fenster, "ETreffer"); }
    QLabel* LGeschwindigkeit() { return teil<QLabel>(*fenster, "LGeschwindigkeit"); }
    QPushButton* knopf(const char* name) { return teil<QPushButton>(*fenster, name); }
    Taktgeber* Timer1() { return teil<Taktgeber>(*fenster, "Timer1"); }
    void klicke(const char* name) { QTest::mouseClick(knopf(name), Qt::LeftButton); }
    void tick() { emit Timer1()->OnTimer(); }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Wuerfel");
    }

    void init()
    {
        wuerfel::programmZufall = {};
        QLocale::setDefault(QLocale::c());
        fenster = std::make_unique<TForm1>();
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    void komponenten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QRect>("platz");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("schrift");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("selbstGroesse");

        const QString ms = "MS Sans Serif";
        QTest::newRow("Label1") << "Label1" << "QLabel" << QRect(48, 24, 394, 29)
                                << "Ein Würfelpaar wird 24 mal geworfen" << ms << 24 << false << true;
        QTest::newRow("Label2") << "Label2" << "QLabel" << QRect(56, 64, 393, 20)
                                << "Quirindal stellte 1654 Lorbeckh  die Frage:" << ms << 16 << false << true;
        QTest::newRow("Label3") << "Label3" << "QLabel" << QRect(16, 96, 494, 24)
                                << "Wie gross ist die Wahrscheinlichkeit für eine Doppelsechs?" << ms << 19
                                << false << true;
        QTest::newRow("Label4") << "Label4" << "QLabel" << QRect(160, 128, 161, 37) << "Simulation" << ms
                                << 32 << true << true;
        QTest::newRow("Label5") << "Label5" << "QLabel" << QRect(64, 176, 98, 13) << "Anzahl der Versuche"
                                << ms << 11 << false << true;
        QTest::newRow("Label6") << "Label6" << "QLabel" << QRect(224, 176, 39, 16) << "Treffer" << ms << 13
                                << false << true;
        QTest::newRow("Label7") << "Label7" << "QLabel" << QRect(368, 176, 109, 13) << "Versuche pro Sekunde"
                                << ms << 11 << false << true;
        QTest::newRow("LGeschwindigkeit") << "LGeschwindigkeit" << "QLabel" << QRect(376, 200, 100, 13) << ""
                                          << ms << 11 << false << false;
        QTest::newRow("EAnzahl") << "EAnzahl" << "TEdit" << QRect(64, 200, 73, 28) << "" << ms << 16
                                 << false << false;
        QTest::newRow("ETreffer") << "ETreffer" << "TEdit" << QRect(224, 200, 121, 32) << "" << ms << 19
                                  << false << false;
        QTest::newRow("Panel1") << "Panel1" << "TPanel" << QRect(32, 240, 457, 41) << "" << "Arial" << 13
                                << false << false;
        QTest::newRow("Button1") << "Button1" << "QPushButton" << QRect(16, 8, 65, 25) << "Start" << "Arial"
                                 << 13 << false << false;
        QTest::newRow("Button2") << "Button2" << "QPushButton" << QRect(192, 8, 73, 25) << "Stop" << "Arial"
                                 << 13 << false << false;
        QTest::newRow("Button3") << "Button3" << "QPushButton" << QRect(280, 8, 75, 25) << "Weiter" << "Arial"
                                 << 13 << false << false;
        QTest::newRow("Button4") << "Button4" << "QPushButton" << QRect(368, 8, 75, 25) << "Schließen"
                                 << "Arial" << 13 << false << false;
        QTest::newRow("Button5") << "Button5" << "QPushButton" << QRect(104, 8, 75, 25) << "Schneller"
                                 << "Arial" << 13 << false << false;
    }

    void komponenten()
    {
        QFETCH(QString, name);
        QFETCH(QString, art);
        QFETCH(QRect, platz);
        QFETCH(QString, text);
        QFETCH(QString, schrift);
        QFETCH(int, hoehe);
        QFETCH(bool, fett);
        QFETCH(bool, selbstGroesse);

        auto* widget = fenster->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->metaObject()->className(), art);
        QCOMPARE(widget->pos(), platz.topLeft());
        if (selbstGroesse) {
            // Sized to its text in the substitute face, so only the height is near the stored one.
            QCOMPARE(widget->size(), widget->sizeHint());
            QVERIFY2(qAbs(widget->height() - platz.height()) <= 4, qPrintable(QString::number(widget->height())));
        } else {
            QCOMPARE(widget->size(), platz.size());
        }
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->font().family(), schrift);
        QCOMPARE(widget->font().pixelSize(), hoehe);
        QCOMPARE(widget->font().bold(), fett);
        QCOMPARE(widget->font().underline(), fett);
        QCOMPARE(QFontInfo(widget->font()).family(), QString("Liberation Sans"));
    }

    void fensterFarbenUndReihenfolge()
    {
        QCOMPARE(fenster->windowTitle(), QString("Quirindal"));
        QCOMPARE(fenster->pos(), QPoint(136, 125));
        QCOMPARE(fenster->size(), QSize(520, 298));

        const auto farbeIn = [this](const char* name, QPoint punkt) {
            auto* widget = fenster->findChild<QWidget*>(name);
            return widget->grab().toImage().pixel(punkt * widget->devicePixelRatio());
        };
        const auto farbe = [this](QPalette::ColorRole rolle) { return fenster->palette().color(rolle).rgb(); };
        QCOMPARE(farbeIn("Label3", {1, 1}), qRgb(255, 128, 128));
        QCOMPARE(farbeIn("Label4", {1, 1}), qRgb(255, 255, 128));
        QCOMPARE(farbeIn("EAnzahl", {10, 10}), qRgb(255, 255, 255));
        QCOMPARE(farbeIn("Label5", {0, 0}), farbe(QPalette::Button));
        QCOMPARE(farbeIn("Panel1", {90, 20}), farbe(QPalette::Button));
        QCOMPARE(farbeIn("Panel1", {0, 0}), farbe(QPalette::Light));
        QCOMPARE(farbeIn("Panel1", {456, 40}), farbe(QPalette::Dark));

        QStringList reihenfolge;
        QWidget* widget = EAnzahl();
        do {
            reihenfolge << widget->objectName();
            do {
                widget = widget->nextInFocusChain();
            } while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
        } while (widget != EAnzahl());
        QCOMPARE(reihenfolge, QStringList({"EAnzahl", "ETreffer", "Button1", "Button2", "Button3", "Button4",
                                           "Button5"}));
    }

    void rollbalkenNurWennDieFlaecheZuKleinIst()
    {
        auto* rollbereich = fenster->findChild<QScrollArea*>();
        QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
        QVERIFY(!rollbereich->verticalScrollBar()->isVisible());
        fenster->resize(400, 200);
        QTRY_VERIFY(rollbereich->horizontalScrollBar()->isVisible());
        QVERIFY(rollbereich->verticalScrollBar()->isVisible());
        QCOMPARE(rollbereich->horizontalScrollBar()->singleStep(), 8);
        QCOMPARE(rollbereich->verticalScrollBar()->singleStep(), 8);
    }

    void laufTickFuerTick()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        QEvent wechsel(QEvent::LocaleChange);
        QApplication::sendEvent(fenster.get(), &wechsel);

        QCOMPARE(EAnzahl()->text(), QString());
        ETreffer()->setText("getippt");
        klicke("Button1");
        QCOMPARE(Timer1()->Interval(), 512u);
        const QStringList prozent = {"getippt", "getippt", "getippt", "getippt", "getippt", "getippt",
                                     "16,6667%", "14,2857%", "12,5%", "11,1111%", "10%"};
        for (int i = 0; i < prozent.size(); ++i) {
            tick();
            QCOMPARE(EAnzahl()->text(), QString::number(i));
            QCOMPARE(ETreffer()->text(), prozent[i]);
            QCOMPARE(LGeschwindigkeit()->text(), QString("maximal:2"));
        }

        klicke("Button5");
        tick();
        QCOMPARE(LGeschwindigkeit()->text(), QString("maximal:4"));
        klicke("Button2");
        QCOMPARE(Timer1()->Interval(), 0u);
        klicke("Button3");
        QCOMPARE(Timer1()->Interval(), 500u);
        tick();
        QCOMPARE(EAnzahl()->text(), QString("12"));

        klicke("Button1");
        tick();
        QCOMPARE(EAnzahl()->text(), QString("0"));
        QCOMPARE(ETreffer()->text(), QString("8,3333%"));  // the last run's share until a new hit
    }

    void schnelleTexteWerdenEinmalJeBildGemalt()
    {
        klicke("Button1");
        tick();
        tick();
        QCOMPARE(EAnzahl()->text(), QString("1"));  // the text is there at once
        QVERIFY(!EAnzahl()->updatesEnabled());       // its painting waits for the frame
        QTRY_VERIFY_WITH_TIMEOUT(EAnzahl()->updatesEnabled(), 200);
        QVERIFY(ETreffer()->updatesEnabled());
        QVERIFY(LGeschwindigkeit()->updatesEnabled());
    }

    void dezimaltrennerWechselt()
    {
        klicke("Button1");
        for (int i = 0; i < 8; ++i) tick();
        QCOMPARE(ETreffer()->text(), QString("14.2857%"));
        QLocale::setDefault(QLocale(QLocale::German));
        QEvent wechsel(QEvent::LocaleChange);
        QApplication::sendEvent(fenster.get(), &wechsel);
        QCOMPARE(ETreffer()->text(), QString("14.2857%"));  // shown texts keep their separator
        tick();
        QCOMPARE(ETreffer()->text(), QString("12,5%"));
    }

    void timerHaeltSeineRegeln()
    {
        Taktgeber timer;
        QElapsedTimer uhr;
        uhr.start();
        QList<qint64> ticks;  // when each tick came, in ms
        connect(&timer, &Taktgeber::OnTimer, [&] { ticks << uhr.elapsed(); });
        const auto naechsterTick = [&](int hoechstens) {
            const qsizetype bisher = ticks.size();
            QTRY_VERIFY_WITH_TIMEOUT(ticks.size() > bisher, hoechstens);
        };

        // Each check waits half a period after a tick, then sets the period.
        // Delays on a busy machine only make ticks later, so the bounds below
        // hold with a quarter period to spare.
        timer.setInterval(1000);
        naechsterTick(2000);
        QTest::qWait(500);
        timer.setInterval(1000);  // the same value: the tick stays due 1000 ms after the last
        naechsterTick(2000);
        QVERIFY2(ticks[1] - ticks[0] < 1250, "setting the same period restarted it");

        QTest::qWait(500);
        timer.setInterval(1001);  // another value: the period starts again from now
        naechsterTick(3000);
        QVERIFY2(ticks[2] - ticks[1] > 1250, "a new period did not restart the timer");

        timer.setInterval(0);
        const qsizetype angehalten = ticks.size();
        QTest::qWait(1500);
        QCOMPARE(ticks.size(), angehalten);
    }

    void tickKommenNichtGestaut()
    {
        Taktgeber timer;
        QSignalSpy ticks(&timer, &Taktgeber::OnTimer);
        timer.setInterval(50);
        usleep(500 * 1000);  // ten periods pass without the event loop
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), 1);
    }

    void tastatur()
    {
        QCOMPARE(QApplication::focusWidget(), EAnzahl());
        const QList<QWidget*> reihe = {EAnzahl(), ETreffer(), knopf("Button1"), knopf("Button2"),
                                       knopf("Button3"), knopf("Button4"), knopf("Button5")};
        for (int i = 1; i <= reihe.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), reihe[i % reihe.size()]);
        }
        for (int i = reihe.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), reihe[i]);
        }

        // Arrow keys stay among the buttons and wrap round.
        knopf("Button1")->setFocus();
        const QList<QPair<Qt::Key, const char*>> pfeile = {
            {Qt::Key_Left, "Button5"}, {Qt::Key_Right, "Button1"}, {Qt::Key_Down, "Button2"},
            {Qt::Key_Right, "Button3"}, {Qt::Key_Up, "Button2"},   {Qt::Key_Right, "Button3"},
            {Qt::Key_Right, "Button4"}, {Qt::Key_Right, "Button5"}, {Qt::Key_Down, "Button1"}};
        for (const auto& [taste, ziel] : pfeile) {
            QTest::keyClick(QApplication::focusWidget(), taste);
            QCOMPARE(QApplication::focusWidget(), knopf(ziel));
        }

        QTest::keyClick(knopf("Button1"), Qt::Key_Return);
        QCOMPARE(Timer1()->Interval(), 512u);
        QTest::keyClick(knopf("Button1"), Qt::Key_Escape);
        QCOMPARE(Timer1()->Interval(), 512u);
        QVERIFY(fenster->isVisible());
        knopf("Button5")->setFocus();
        QTest::keyClick(knopf("Button5"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Timer1()->Interval(), 256u);
        knopf("Button2")->setFocus();
        QTest::keyClick(knopf("Button2"), Qt::Key_Space);
        QCOMPARE(Timer1()->Interval(), 0u);

        // An edit box reached by the keyboard selects its text.
        EAnzahl()->setText("123");
        ETreffer()->setFocus();
        QTest::keyClick(ETreffer(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(EAnzahl()->selectedText(), QString("123"));

        // A mouse click first gives the button the focus.
        klicke("Button3");
        QCOMPARE(QApplication::focusWidget(), knopf("Button3"));
    }

    void theorieUndEnde_data()
    {
        QTest::addColumn<int>("weise");
        QTest::newRow("Enter") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Leertaste") << 2;
        QTest::newRow("Schließfeld") << 3;
    }

    void theorieUndEnde()
    {
        QFETCH(int, weise);
        klicke("Button1");
        for (int i = 0; i < 5; ++i) klicke("Button5");  // 16 ms
        QMessageBox* gesehen = nullptr;
        QString titel;
        QString text;
        QMessageBox::Icon symbol = QMessageBox::Critical;
        QStringList knoepfe;
        Qt::WindowModality modalitaet = Qt::NonModal;
        QPoint mitte;
        QPoint bildschirmmitte;
        QString vorher;
        QString waehrend;
        Meldungswaechter waechter([&](QMessageBox* box) {
            gesehen = box;
            titel = box->windowTitle();
            text = box->text();
            symbol = box->icon();
            for (const QAbstractButton* b : box->buttons()) knoepfe << b->text();
            modalitaet = box->windowModality();
            mitte = box->frameGeometry().center();
            bildschirmmitte = box->screen()->geometry().center();
            vorher = EAnzahl()->text();
            QTest::qWait(300);
            waehrend = EAnzahl()->text();
            switch (weise) {
            case 0: QTest::keyClick(box, Qt::Key_Return); break;
            case 1: QTest::keyClick(box, Qt::Key_Escape); break;
            case 2: QTest::keyClick(box->defaultButton(), Qt::Key_Space); break;
            default: box->close(); break;
            }
        });
        klicke("Button4");

        QVERIFY(gesehen != nullptr);
        QCOMPARE(titel, QString("Wuerfel"));
        QCOMPARE(text, QString("       Theorie\nIn 24 Versuchen kein Treffer (35/36)^24=50,86%\n"
                               "In 24 Versuchen mindestens ein Treffer 49,14%"));
        QCOMPARE(symbol, QMessageBox::NoIcon);
        QCOMPARE(knoepfe, QStringList{"OK"});
        QCOMPARE(modalitaet, Qt::ApplicationModal);
        QCOMPARE(mitte, bildschirmmitte);
        QVERIFY2(vorher != waehrend, "counting stopped behind the box");
        QVERIFY(!fenster->isVisible());
    }

    void schliessfeldOhneTheorie()
    {
        bool gesehen = false;
        Meldungswaechter waechter([&](QMessageBox* box) {
            gesehen = true;
            box->close();
        });
        QVERIFY(fenster->close());
        QTest::qWait(50);
        QVERIFY(!gesehen);
        QVERIFY(!fenster->isVisible());
    }

    void fehlerkastenWennKeinTimerDa()
    {
        // Use up the process's file descriptors so that no timer can be had.
        rlimit vorher{};
        getrlimit(RLIMIT_NOFILE, &vorher);
        const int frei = dup(0);
        close(frei);
        rlimit knapp = vorher;
        knapp.rlim_cur = static_cast<rlim_t>(frei);
        setrlimit(RLIMIT_NOFILE, &knapp);

        QString text;
        QString titel;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        Meldungswaechter waechter([&](QMessageBox* box) {
            setrlimit(RLIMIT_NOFILE, &vorher);
            text = box->text();
            titel = box->windowTitle();
            symbol = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        klicke("Button1");
        setrlimit(RLIMIT_NOFILE, &vorher);

        QCOMPARE(text, QString("Nicht genügend Timer verfügbar."));
        QCOMPARE(titel, QString("Wuerfel"));
        QCOMPARE(symbol, QMessageBox::Critical);
        QVERIFY(fenster->isVisible());
        QCOMPARE(Timer1()->Interval(), 512u);
        QSignalSpy ticks(Timer1(), &Taktgeber::OnTimer);
        QVERIFY2(!ticks.wait(700), "ticks came from a timer that failed to start");

        klicke("Button5");
        QVERIFY(ticks.wait(1000));
    }

    void titelAusDemProgrammpfad_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Linux") << "/work/build/bin/Wuerfel" << "Wuerfel";
        QTest::newRow("Windows") << "C:\\Programme\\WUERFEL.EXE" << "Wuerfel";
        QTest::newRow("erster Punkt") << "/opt/a.b/wuerfel.tar.gz" << "wuerfel";
        QTest::newRow("Umlaute") << "/x/WÜRFELSPIEL" << "Würfelspiel";
        QTest::newRow("gemischt") << "/x\\y/aBC.Exe" << "abc";
        QTest::newRow("ohne Ordner") << "DICE" << "Dice";
        QTest::newRow("versteckt") << "/x/.Wuerfel" << "";
    }

    void titelAusDemProgrammpfad()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, titel);
        QCOMPARE(Programmtitel(pfad), titel);
    }

    void schlusspunkt_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("Buchstabe") << "Nicht genügend Timer verfügbar" << "Nicht genügend Timer verfügbar.";
        QTest::newRow("Ziffer") << "Fehler 5" << "Fehler 5.";
        QTest::newRow("Punkt") << "Fertig." << "Fertig.";
        QTest::newRow("Ausruf") << "Halt!" << "Halt!";
        QTest::newRow("Prozent") << "100%" << "100%";
        QTest::newRow("Leerzeichen") << "Ende " << "Ende ";
        QTest::newRow("Schrägstrich") << "a/" << "a/.";
        QTest::newRow("leer") << "" << "";
    }

    void schlusspunkt()
    {
        QFETCH(QString, meldung);
        QFETCH(QString, gezeigt);
        QCOMPARE(mitSchlusspunkt(meldung), gezeigt);
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
