// SPDX-License-Identifier: MIT

// The main window, driven through its real widgets and handlers.

#include "TEdit.h"
#include "Unit1.h"
#include "dunkle_farben.h"
#include "ereignisschleife.h"
#include "fensterrahmen.h"
#include "systemzeitgeber.h"
#include "zeichenweg.h"
#include "zufall.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <qdrawutil.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// While it lives, calls `pruefe` with the next modal message box as soon as
// it is open; the check runs inside the box's own event loop and must dismiss
// the box. A box the check left open is closed here, so that the test goes on
// to fail instead of waiting in the box for ever; liessOffen() tells.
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
                offenGelassen = box->isVisible();
                if (offenGelassen) box->done(QDialog::Rejected);
            }
        });
        suche.start();
    }

    bool liessOffen() const { return offenGelassen; }

private:
    QTimer suche;
    bool offenGelassen = false;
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

// A control as the window's form describes it, with the font it takes from
// the widgets it lies in where it names none of its own.
struct Steuerelement {
    QString name;
    QString art;  // the class
    QRect platz;  // in the widget it lies in
    QString text;
    QString schrift;
    int hoehe = 0;  // of the font, in pixels ("schrifthoehe")
    bool fett = false;
    bool unterstrichen = false;
    bool selbstGroesse = false;  // "autoSize"
};

// Every control of the form file: each widget with a place of its own, but
// the form itself.
class Formular {
public:
    explicit Formular(const QString& pfad)
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            fehler_ = datei.errorString();
            return;
        }
        xml_.setDevice(&datei);
        if (xml_.readNextStartElement() && xml_.name() == u"ui") {
            while (xml_.readNextStartElement()) {
                if (xml_.name() == u"widget") {
                    liesWidget({}, true);
                } else {
                    xml_.skipCurrentElement();
                }
            }
        }
        if (xml_.hasError()) fehler_ = xml_.errorString();
    }

    const QList<Steuerelement>& steuerelemente() const { return steuerelemente_; }
    const QString& fehler() const { return fehler_; }

private:
    QXmlStreamReader xml_;
    QList<Steuerelement> steuerelemente_;
    QString fehler_;

    // The <widget> the reader stands in, its children too. A form file gives
    // a widget's properties before the widgets inside it.
    void liesWidget(Steuerelement element, bool istDasFormular)
    {
        element.art = xml_.attributes().value(QStringLiteral("class")).toString();
        element.name = xml_.attributes().value(QStringLiteral("name")).toString();
        element.platz = {};
        element.text.clear();
        element.selbstGroesse = false;
        bool mitPlatz = false;
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"property") {
                liesInhalt(xml_.name() == u"widget" || xml_.name() == u"layout" || xml_.name() == u"item", element);
                continue;
            }
            const QString eigenschaft = xml_.attributes().value(QStringLiteral("name")).toString();
            if (eigenschaft == u"geometry") {
                const QMap<QString, QString> rechteck = liesTeile();
                element.platz = QRect(rechteck["x"].toInt(), rechteck["y"].toInt(), rechteck["width"].toInt(),
                                      rechteck["height"].toInt());
                mitPlatz = true;
            } else if (eigenschaft == u"font") {
                const QMap<QString, QString> schrift = liesTeile();
                if (schrift.contains("family")) element.schrift = schrift["family"];
                if (schrift.contains("bold")) element.fett = schrift["bold"] == u"true";
                if (schrift.contains("underline")) element.unterstrichen = schrift["underline"] == u"true";
            } else if (eigenschaft == u"schrifthoehe") {
                element.hoehe = liesWert().toInt();
            } else if (eigenschaft == u"autoSize") {
                element.selbstGroesse = liesWert() == u"true";
            } else if (eigenschaft == u"text") {
                element.text = liesWert();
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (mitPlatz && !istDasFormular) steuerelemente_.append(element);
    }

    // A widget, or the layout and its items that hold widgets, inside the
    // widget `aussen`; anything else is passed over.
    void liesInhalt(bool mitWidgets, const Steuerelement& aussen)
    {
        if (!mitWidgets) {
            xml_.skipCurrentElement();
        } else if (xml_.name() == u"widget") {
            liesWidget(aussen, false);
        } else {
            while (xml_.readNextStartElement()) {
                liesInhalt(xml_.name() == u"widget" || xml_.name() == u"layout" || xml_.name() == u"item", aussen);
            }
        }
    }

    // The one value inside a <property>: <number>11</number>.
    QString liesWert()
    {
        QString wert;
        while (xml_.readNextStartElement()) wert = xml_.readElementText();
        return wert;
    }

    // The parts of the value inside a <property>: <rect><x>…</x>…</rect>.
    QMap<QString, QString> liesTeile()
    {
        QMap<QString, QString> teile;
        while (xml_.readNextStartElement()) {
            while (xml_.readNextStartElement()) teile.insert(xml_.name().toString(), xml_.readElementText());
        }
        return teile;
    }
};

// The ways the theory box can be dismissed.
enum class Schliessweise { Enter, Esc, Leertaste, Schliessfeld };

}  // namespace

Q_DECLARE_METATYPE(Schliessweise)

class FensterTest : public QObject {
    Q_OBJECT

public:
    static void initMain()  // as the program does
    {
        waehleSchlankeEreignisschleife();
        zeichneOhneGeteiltenSpeicher();
    }

private:
    wuerfel::Zufallsquelle zufall;
    std::unique_ptr<TForm1> fenster;

    QLineEdit* EAnzahl() { return teil<QLineEdit>(*fenster, "EAnzahl"); }
    QLineEdit* ETreffer() { return teil<QLineEdit>(*fenster, "ETreffer"); }
    QLabel* LGeschwindigkeit() { return teil<QLabel>(*fenster, "LGeschwindigkeit"); }
    QPushButton* knopf(const char* name) { return teil<QPushButton>(*fenster, name); }
    SystemZeitgeber* Timer1() { return teil<SystemZeitgeber>(*fenster, "Timer1"); }
    void klicke(const char* name) { QTest::mouseClick(knopf(name), Qt::LeftButton); }
    // One tick, and from then on only the ticks a test makes: the timer's
    // clock stands still before any period began.
    void tick()
    {
        Timer1()->setzeUhr([] { return wuerfel::Tickplan::Zeit{}; });
        emit Timer1()->OnTimer();
    }
    // The user's locale as the C library reads it from the environment, and
    // the notice that the settings have changed.
    void waehleGebietsschema(const char* name)
    {
        setenv("LC_ALL", name, 1);
        QEvent wechsel(QEvent::LocaleChange);
        QApplication::sendEvent(fenster.get(), &wechsel);
    }

private slots:
    void initTestCase() { QApplication::setApplicationName("Wuerfel"); }

    void init()
    {
        zufall = {};
        setenv("LC_ALL", "C", 1);
        fenster = std::make_unique<TForm1>(zufall);
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    void cleanup() { fenster.reset(); }

    // Each control of the form, read from ui/Unit1.ui: the window must show it
    // there, in that size and font.
    void komponenten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QRect>("platz");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("schrift");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("unterstrichen");
        QTest::addColumn<bool>("selbstGroesse");

        const Formular formular(QStringLiteral(WUERFEL_FORMULAR));
        QVERIFY2(formular.fehler().isEmpty(), qPrintable(formular.fehler()));
        QVERIFY(!formular.steuerelemente().isEmpty());
        for (const Steuerelement& s : formular.steuerelemente()) {
            QTest::newRow(qPrintable(s.name)) << s.name << s.art << s.platz << s.text << s.schrift << s.hoehe << s.fett
                                              << s.unterstrichen << s.selbstGroesse;
        }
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
        QFETCH(bool, unterstrichen);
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
        QCOMPARE(widget->font().underline(), unterstrichen);
        QCOMPARE(QFontInfo(widget->font()).family(), QString("Liberation Sans"));
    }

    void fensterFarbenUndReihenfolge()
    {
        QCOMPARE(fenster->windowTitle(), QString("Quirindal"));
        // The frame, once the platform has drawn it, is the form's outer rectangle.
        QTRY_COMPARE(fenster->frameGeometry(), fenster->property("aussenmass").toRect());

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
        QCOMPARE(reihenfolge,
                 QStringList({"EAnzahl", "ETreffer", "Button1", "Button2", "Button3", "Button4", "Button5"}));
    }

    // While a run counts, a box without the focus paints its text itself;
    // it must look as the line edit beneath draws it, pixel for pixel.
    void schlichteZeichnungWieDasEingabefeld_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "0", "4096", "65536000", "2147483647", "123456789012"}) {
            QTest::addRow("EAnzahl %s", text) << "EAnzahl" << text;
        }
        for (const char* text : {"100%", "49,1403%", "12.5%", "0,0001%", "16,6667%"}) {
            QTest::addRow("ETreffer %s", text) << "ETreffer" << text;
        }
    }

    void schlichteZeichnungWieDasEingabefeld()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* box = teil<TEdit>(*fenster, qPrintable(name));
        knopf("Button1")->setFocus();
        box->zeigeText(text);

        QLineEdit eingabefeld(box->parentWidget());
        eingabefeld.setFrame(false);
        eingabefeld.setContentsMargins(box->contentsMargins());
        eingabefeld.setFont(box->font());
        eingabefeld.setPalette(box->palette());
        eingabefeld.setGeometry(box->geometry());
        eingabefeld.setText(text);
        eingabefeld.setCursorPosition(0);
        eingabefeld.show();
        QImage erwartet = eingabefeld.grab().toImage().convertToFormat(QImage::Format_RGB32);
        {
            QPainter maler(&erwartet);
            qDrawWinPanel(&maler, eingabefeld.rect(), eingabefeld.palette(), true);
        }
        QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), erwartet);
    }

    // A new text has only the part of its box painted again where it differs
    // from the old one: after a series of texts the screen shows what the box
    // painted afresh shows.
    void nurDasGeaenderteWirdGemalt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("EAnzahl") << "EAnzahl"
                                 << QStringList{"4096",     "65536",     "131072", "1310720", "2",
                                                "99999999", "100000000", "",       "7",       "1234567890123"};
        QTest::newRow("ETreffer") << "ETreffer" << QStringList{"100%",  "50%", "49,9%", "49,1403%", "49,1404%",
                                                               "49,1%", "5%",  "",      "16,6667%", "14,2857%"};
    }

    void nurDasGeaenderteWirdGemalt()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, texte);
        auto* box = teil<TEdit>(*fenster, qPrintable(name));
        knopf("Button1")->setFocus();
        const QRect platz(box->mapTo(fenster.get(), QPoint(0, 0)), box->size());
        const auto bildschirm = [&] {
            return fenster->screen()
                ->grabWindow(fenster->winId(), platz.x(), platz.y(), platz.width(), platz.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        for (const QString& text : texte) {
            box->zeigeText(text);
            QApplication::processEvents();
            const QImage frisch = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QTRY_COMPARE(bildschirm(), frisch);
        }
    }

    // Under a dark scheme of colours the boxes and the coloured labels keep
    // their grounds, and their texts stay dark on them.
    void dunkleFarbenLassenDieTexteLesbar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("grund");
        QTest::newRow("EAnzahl") << "EAnzahl" << qRgb(255, 255, 255);
        QTest::newRow("ETreffer") << "ETreffer" << qRgb(255, 255, 255);
        QTest::newRow("Label3") << "Label3" << qRgb(255, 128, 128);
        QTest::newRow("Label4") << "Label4" << qRgb(255, 255, 128);
    }

    void dunkleFarbenLassenDieTexteLesbar()
    {
        QFETCH(QString, name);
        QFETCH(QRgb, grund);
        const DunkleFarben dunkel;
        fenster = std::make_unique<TForm1>(zufall);  // a scheme is set before the program starts
        fenster->show();
        for (TEdit* box : fenster->findChildren<TEdit*>()) {
            box->zeigeText("4096");
        }
        knopf("Button1")->setFocus();

        auto* widget = fenster->findChild<QWidget*>(name);
        const QImage bild = widget->grab(widget->contentsRect()).toImage();
        QCOMPARE(bild.pixel(1, 1), grund);
        int dunkelstes = 255;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                dunkelstes = std::min(dunkelstes, qGray(bild.pixel(x, y)));
            }
        }
        QVERIFY2(dunkelstes < 64, qPrintable(QString("darkest grey %1").arg(dunkelstes)));
    }

    // The window keeps the form's place where it fits on the screen's free
    // area, and is moved as little as it takes to lie on it where not.
    void platzAufDemBildschirm_data()
    {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QPoint>("ecke");
        // Screens in pixels and their scale factor; with a factor of 2 Qt lays
        // a window out on half as many pixels each way.
        const auto flaeche = [](int breite, int hoehe, int faktor, int leisteUnten = 0) {
            return QRect(0, 0, breite / faktor, (hoehe - leisteUnten) / faktor);
        };
        // clang-format off
        QTest::newRow("1024×768") << flaeche(1024, 768, 1) << QPoint(136, 125);
        QTest::newRow("800×600") << flaeche(800, 600, 1) << QPoint(136, 125);
        QTest::newRow("664×450, genau") << flaeche(664, 450, 1) << QPoint(136, 125);
        QTest::newRow("640×480") << flaeche(640, 480, 1) << QPoint(112, 125);
        QTest::newRow("1920×1080, Faktor 2") << flaeche(1920, 1080, 2) << QPoint(136, 125);
        QTest::newRow("1280×1024, Faktor 2") << flaeche(1280, 1024, 2) << QPoint(112, 125);
        QTest::newRow("1280×800, Faktor 2") << flaeche(1280, 800, 2) << QPoint(112, 75);
        QTest::newRow("1280×800, Faktor 2, Leiste unten") << flaeche(1280, 800, 2, 64) << QPoint(112, 43);
        QTest::newRow("1024×768, Faktor 3") << flaeche(1024, 768, 3) << QPoint(0, 0);
        QTest::newRow("rechts neben einem anderen") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 125);
        // clang-format on
    }

    void platzAufDemBildschirm()
    {
        QFETCH(QRect, verfuegbar);
        QFETCH(QPoint, ecke);
        const QRect form = fenster->property("aussenmass").toRect();
        QCOMPARE(form, QRect(136, 125, 528, 325));
        QCOMPARE(PlatzAufDemBildschirm(form, verfuegbar), QRect(ecke, form.size()));
    }

    // The real window on the screen it is shown on: a small or scaled one in
    // the runs that choose such a screen.
    void fensterLiegtAufDemBildschirm()
    {
        const QRect frei = fenster->screen()->availableGeometry();
        const QRect form = fenster->property("aussenmass").toRect();
        const QRect platz = PlatzAufDemBildschirm(form, frei);
        QTRY_COMPARE(fenster->frameGeometry(), platz);
        QVERIFY2(frei.contains(fenster->frameGeometry()),
                 qPrintable(
                     QString("%1×%2 free at %3,%4").arg(frei.width()).arg(frei.height()).arg(frei.x()).arg(frei.y())));
    }

    void rollbalkenNurWennDieFlaecheZuKleinIst()
    {
        auto* rollbereich = fenster->findChild<QScrollArea*>();
        QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
        QVERIFY(!rollbereich->verticalScrollBar()->isVisible());

        // The extent reaches the right edge of the widest control: a client
        // area one pixel narrower cuts it, so a scroll bar must appear.
        int rechts = 0;
        for (const auto* steuerelement : rollbereich->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            rechts = std::max(rechts, steuerelement->geometry().right() + 1);
        }
        QCOMPARE(rollbereich->widget()->minimumWidth(), std::max(rechts, 510));
        fenster->resize(std::max(rechts, 510) - 1, fenster->height());
        QTRY_VERIFY(rollbereich->horizontalScrollBar()->isVisible());
        fenster->resize(400, 200);
        QTRY_VERIFY(rollbereich->horizontalScrollBar()->isVisible());
        QVERIFY(rollbereich->verticalScrollBar()->isVisible());
        QCOMPARE(rollbereich->horizontalScrollBar()->singleStep(), 8);
        QCOMPARE(rollbereich->verticalScrollBar()->singleStep(), 8);
    }

    void namenFuerBildschirmleser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("genannt");
        QTest::newRow("EAnzahl") << "EAnzahl"
                                 << "Anzahl der Versuche";
        QTest::newRow("ETreffer") << "ETreffer"
                                  << "Treffer";
        QTest::newRow("LGeschwindigkeit") << "LGeschwindigkeit"
                                          << "maximal:2";  // the rate, labelled by Label7
    }

    void namenFuerBildschirmleser()
    {
        QFETCH(QString, name);
        QFETCH(QString, genannt);
        klicke("Button1");
        tick();  // the rate label shows and is named by the rate now
        auto* widget = fenster->findChild<QWidget*>(name);
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(schnittstelle != nullptr);
        QCOMPARE(schnittstelle->text(QAccessible::Name), genannt);
        QCOMPARE(widget->property("text").toString().contains('&'), false);  // no mnemonic
    }

    void laufTickFuerTick()
    {
        waehleGebietsschema("de_DE.UTF-8");

        QCOMPARE(EAnzahl()->text(), QString());
        ETreffer()->setText("getippt");
        klicke("Button1");
        QCOMPARE(Timer1()->Interval(), 512u);
        const QStringList prozent = {"getippt",  "getippt",  "getippt", "getippt",  "getippt", "getippt",
                                     "16,6667%", "14,2857%", "12,5%",   "11,1111%", "10%"};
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

    void langeZahlenZeigenIhrenAnfang()
    {
        klicke("Button1");
        for (int i = 0; i < 9; ++i) klicke("Button5");  // 1 ms: 4096 trials a tick
        EAnzahl()->setFocus();
        for (int i = 0; i < 2500; ++i) tick();
        QCOMPARE(EAnzahl()->text().size(), 8);
        for (QLineEdit* box : {EAnzahl(), ETreffer()}) {
            QCOMPARE(box->cursorPosition(), 0);
            // The first character is drawn at the left edge, not scrolled away.
            const QRect schreibmarke = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(schreibmarke.left() < box->width() / 4, qPrintable(box->objectName()));
        }
        // A cursor the user has placed stays until the next tick replaces the text.
        EAnzahl()->end(false);
        QCOMPARE(EAnzahl()->cursorPosition(), 8);
        tick();
        QCOMPARE(EAnzahl()->cursorPosition(), 0);
    }

    void dezimaltrennerWechselt()
    {
        klicke("Button1");
        for (int i = 0; i < 8; ++i) tick();
        QCOMPARE(ETreffer()->text(), QString("14.2857%"));
        waehleGebietsschema("de_DE.UTF-8");
        QCOMPARE(ETreffer()->text(), QString("14.2857%"));  // shown texts keep their separator
        tick();
        QCOMPARE(ETreffer()->text(), QString("12,5%"));
    }

    // The locale the tests compile (LOCPATH), the same name where it is not
    // installed (wuerfel-sim then writes "." as well), and the C locale.
    void dezimaltrennerAusDerUmgebung_data()
    {
        QTest::addColumn<QByteArray>("gebietsschema");
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<QString>("prozent");
        QTest::newRow("deutsch") << QByteArray("de_DE.UTF-8") << true << "12,5%";
        QTest::newRow("deutsch, nicht installiert") << QByteArray("de_DE.UTF-8") << false << "12.5%";
        QTest::newRow("C") << QByteArray("C") << true << "12.5%";
    }

    void dezimaltrennerAusDerUmgebung()
    {
        QFETCH(QByteArray, gebietsschema);
        QFETCH(bool, installiert);
        QFETCH(QString, prozent);
        const QByteArray uebersetzt = qgetenv("LOCPATH");
        QVERIFY2(!uebersetzt.isEmpty(), "LOCPATH names the German locale the tests compile");
        const QTemporaryDir leer;
        qputenv("LOCPATH", installiert ? uebersetzt : leer.path().toLocal8Bit());
        waehleGebietsschema(gebietsschema.constData());
        qputenv("LOCPATH", uebersetzt);
        klicke("Button1");
        for (int i = 0; i < 9; ++i) tick();
        QCOMPARE(ETreffer()->text(), prozent);
    }

    void tastatur()
    {
        QCOMPARE(QApplication::focusWidget(), EAnzahl());
        const QList<QWidget*> folge = {EAnzahl(),        ETreffer(),       knopf("Button1"), knopf("Button2"),
                                       knopf("Button3"), knopf("Button4"), knopf("Button5")};
        for (int i = 1; i <= folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), folge[i % folge.size()]);
        }
        for (int i = folge.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), folge[i]);
        }

        // Arrow keys stay among the buttons and wrap round.
        knopf("Button1")->setFocus();
        const QList<QPair<Qt::Key, const char*>> pfeile = {
            {Qt::Key_Left, "Button5"},  {Qt::Key_Right, "Button1"}, {Qt::Key_Down, "Button2"},
            {Qt::Key_Right, "Button3"}, {Qt::Key_Up, "Button2"},    {Qt::Key_Right, "Button3"},
            {Qt::Key_Right, "Button4"}, {Qt::Key_Right, "Button5"}, {Qt::Key_Down, "Button1"}};
        for (const auto& [taste, ziel] : pfeile) {
            QTest::keyClick(QApplication::focusWidget(), taste);
            QCOMPARE(QApplication::focusWidget(), knopf(ziel));
        }

        QTest::keyClick(knopf("Button1"), Qt::Key_Return);
        QCOMPARE(Timer1()->Interval(), 512u);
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

    void keinVorgabeOderAbbruchknopf()
    {
        // No button answers Enter or Esc unless it has the focus; keys go
        // through the window as a user's do, so shortcuts would see them.
        QList<QSignalSpy*> klicks;
        for (auto* b : fenster->findChildren<QPushButton*>()) {
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
            klicks << new QSignalSpy(b, &QPushButton::clicked);
        }
        for (QWidget* fokus : {static_cast<QWidget*>(EAnzahl()), static_cast<QWidget*>(ETreffer())}) {
            fokus->setFocus();
            for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(fenster->windowHandle(), taste);
            }
        }
        knopf("Button1")->setFocus();
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Escape);
        // A shortcut clicks its button after a short animation. One given to
        // Stop here is seen, and by its second click, a whole animation after
        // the first, any click that the keys above set going has come too.
        QSignalSpy* stop = klicks[fenster->findChildren<QPushButton*>().indexOf(knopf("Button2"))];
        knopf("Button2")->setShortcut(Qt::Key_F2);
        for (int klick = 1; klick <= 2; ++klick) {
            QTest::keyClick(fenster->windowHandle(), Qt::Key_F2);
            QTRY_COMPARE(stop->count(), klick);
        }
        for (QSignalSpy* spion : klicks) {
            QCOMPARE(spion->count(), spion == stop ? 2 : 0);
        }
        qDeleteAll(klicks);
        QVERIFY(fenster->isVisible());
        QCOMPARE(Timer1()->Interval(), 0u);
    }

    void theorieUndEnde_data()
    {
        QTest::addColumn<Schliessweise>("weise");
        // clang-format off
        QTest::newRow("Enter") << Schliessweise::Enter;
        QTest::newRow("Esc") << Schliessweise::Esc;
        QTest::newRow("Leertaste") << Schliessweise::Leertaste;
        QTest::newRow("Schließfeld") << Schliessweise::Schliessfeld;
        // clang-format on
    }

    void theorieUndEnde()
    {
        QFETCH(Schliessweise, weise);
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
        bool okHatDenFokus = false;
        QString vorher;
        QString waehrend;
        Meldungswaechter waechter([&](QMessageBox* box) {
            gesehen = box;
            titel = box->windowTitle();
            text = box->text();
            symbol = box->icon();
            for (const QAbstractButton* b : box->buttons()) knoepfe << b->text();
            modalitaet = box->windowModality();
            vorher = EAnzahl()->text();
            // Counting goes on behind the box, and a window manager that framed
            // the window frames and activates the box some time after it is
            // shown: all are waited for here and checked below.
            bildschirmmitte = box->screen()->geometry().center();
            static_cast<void>(QTest::qWaitFor([&] {
                return EAnzahl()->text() != vorher &&
                       box->windowHandle()->frameMargins().isNull() ==
                           fenster->windowHandle()->frameMargins().isNull() &&
                       box->frameGeometry().center() == bildschirmmitte && box->isActiveWindow();
            }));
            waehrend = EAnzahl()->text();
            mitte = box->frameGeometry().center();
            okHatDenFokus = QApplication::focusWidget() == box->button(QMessageBox::Ok);
            // The keys go to the box and its button themselves: sent to the
            // focus of a box not yet active, they would reach the main window.
            switch (weise) {
            case Schliessweise::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Schliessweise::Esc: QTest::keyClick(box, Qt::Key_Escape); break;
            case Schliessweise::Leertaste: QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_Space); break;
            case Schliessweise::Schliessfeld: box->close(); break;
            }
        });
        klicke("Button4");

        QVERIFY(gesehen != nullptr);
        QVERIFY2(!waechter.liessOffen(), "the box stayed open");
        QVERIFY2(okHatDenFokus, "the box's OK did not have the focus, or the box did not become active");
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
        QStringList gesehen;
        Meldungswaechter waechter([&](QMessageBox* box) {
            gesehen << box->text();
            box->close();
        });
        QVERIFY(fenster->close());
        QVERIFY(!fenster->isVisible());
        // A box opened in close() itself would have been seen by now; one the
        // window had queued would open before this one, which the watch sees.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                QMessageBox kontrolle;
                kontrolle.setText("Kontrolle");
                kontrolle.exec();
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(!gesehen.isEmpty());
        QCOMPARE(gesehen, QStringList{"Kontrolle"});
        QVERIFY2(!waechter.liessOffen(), "the box stayed open");
    }

    void fehlerkastenWennKeinTimerDa()
    {
        // Use up the process's file descriptors so that no timer can be had.
        rlimit vorher{};
        getrlimit(RLIMIT_NOFILE, &vorher);
        const int frei = open("/dev/null", O_RDONLY | O_CLOEXEC);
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
        QVERIFY2(!waechter.liessOffen(), "the box stayed open");

        QCOMPARE(text, QString("Nicht genügend Timer verfügbar."));
        QCOMPARE(titel, QString("Wuerfel"));
        QCOMPARE(symbol, QMessageBox::Critical);
        QVERIFY(fenster->isVisible());
        QCOMPARE(Timer1()->Interval(), 512u);
        QSignalSpy ticks(Timer1(), &SystemZeitgeber::OnTimer);
        // A timer that works, started later with the same period: by its
        // second tick the failed one would have ticked at least once.
        SystemZeitgeber vergleich;
        QSignalSpy vergleichsticks(&vergleich, &SystemZeitgeber::OnTimer);
        vergleich.setInterval(512);
        QTRY_VERIFY_WITH_TIMEOUT(vergleichsticks.count() >= 2, 30000);
        QVERIFY2(ticks.isEmpty(), "ticks came from a timer that failed to start");

        klicke("Button5");
        QVERIFY(ticks.wait(30000));
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
