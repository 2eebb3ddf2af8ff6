// SPDX-License-Identifier: MIT

// The lab for every reader: its pictures stay readable under a dark scheme of
// colours, a screen reader finds each picture with a description from the
// start and the speed in words, and the series' fields keep their contrast
// while a run holds them.

#include "ansichten.h"
#include "dunkle_farben.h"
#include "laboransicht.h"
#include "laborfenster.h"
#include "wuerfelbild.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The relative luminance of a colour, as the contrast of texts is measured.
double leuchtdichte(const QColor& farbe)
{
    const auto kanal = [](int wert) {
        const double anteil = wert / 255.0;
        return anteil <= 0.03928 ? anteil / 12.92 : std::pow((anteil + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(farbe.red()) + 0.7152 * kanal(farbe.green()) + 0.0722 * kanal(farbe.blue());
}

double kontrast(const QColor& eins, const QColor& zwei)
{
    const double a = leuchtdichte(eins);
    const double b = leuchtdichte(zwei);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What a careful reader needs of a text: 4.5:1 against its ground.
constexpr double lesbar = 4.5;

// Every text a chart draws, by what it is, with its colour.
std::map<QString, QColor> texteImDiagramm(const QChart& diagramm)
{
    std::map<QString, QColor> texte;
    if (!diagramm.title().isEmpty()) texte.emplace(QStringLiteral("Titel"), diagramm.titleBrush().color());
    if (diagramm.legend()->isVisible()) texte.emplace(QStringLiteral("Legende"), diagramm.legend()->labelColor());
    for (const QAbstractAxis* achse : diagramm.axes()) {
        const QString name =
            achse->orientation() == Qt::Horizontal ? QStringLiteral("x-Achse") : QStringLiteral("y-Achse");
        if (achse->labelsVisible()) texte.emplace(name, achse->labelsColor());
        if (achse->isTitleVisible() && !achse->titleText().isEmpty()) {
            texte.emplace(name + QStringLiteral(", Titel"), achse->titleBrush().color());
        }
    }
    return texte;
}

void klicke(QWidget& fenster, const QString& knopf)
{
    auto* gefunden = fenster.findChild<QPushButton*>(knopf);
    if (gefunden == nullptr) qFatal("no button %s", qPrintable(knopf));
    QTest::mouseClick(gefunden, Qt::LeftButton);
}

// A run of two series a few single steps in, standing still.
void einigeSchritte(Laborfenster& fenster)
{
    const QSignalSpy angehalten(&fenster.lauf(), &Laborlauf::angehalten);
    for (int schritt = 1; schritt <= 3; ++schritt) {
        klicke(fenster, QStringLiteral("einzelschritt"));
        QTRY_COMPARE_WITH_TIMEOUT(angehalten.count(), schritt, 60'000);
    }
    fenster.zeichne();
}

}  // namespace

class LaborZugangTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungsordner.isValid());
        qputenv("XDG_CONFIG_HOME", einstellungsordner.path().toUtf8());
        qputenv("XDG_DATA_HOME", einstellungsordner.path().toUtf8());
    }

    void init() { QSettings(QStringLiteral("wuerfel"), QStringLiteral("wuerfellabor")).clear(); }

    // The views' pictures stay light, as on paper, under a dark scheme too,
    // and every text on them dark: the charts' titles, legends and axes, and
    // the pips on the dice.
    void bilderBleibenHell_data()
    {
        QTest::addColumn<QString>("name");
        for (const Ansichtsart& art : Ansichten()) QTest::newRow(qPrintable(art.titel)) << art.name;
    }

    void bilderBleibenHell()
    {
        QFETCH(QString, name);
        const DunkleFarben dunkel;
        Laborfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.zeigeAnsicht(name);
        einigeSchritte(fenster);

        QWidget* ansicht = fenster.ansicht(name);
        const QList<QChartView*> diagramme = ansicht->findChildren<QChartView*>();
        for (const QChartView* diagramm : diagramme) {
            const QChart& chart = *diagramm->chart();
            QVERIFY(chart.isBackgroundVisible());
            const QColor grund = chart.backgroundBrush().color();
            QVERIFY2(leuchtdichte(grund) > 0.8, qPrintable(grund.name()));
            const std::map<QString, QColor> texte = texteImDiagramm(chart);
            QVERIFY(texte.size() >= 3);
            for (const auto& [was, farbe] : texte) {
                QVERIFY2(kontrast(farbe, grund) >= lesbar,
                         qPrintable(QStringLiteral("%1: %2 auf %3").arg(was, farbe.name(), grund.name())));
            }
        }

        const QList<Wuerfelbild*> wuerfel = ansicht->findChildren<Wuerfelbild*>();
        if (diagramme.isEmpty() && wuerfel.isEmpty()) QSKIP("eine Ansicht ohne Bild");
        for (Wuerfelbild* bild : wuerfel) {
            // A five and a four differ in the middle pip alone: there it lies on the die's face.
            const auto wurf = [bild](std::uint8_t augen) {
                bild->zeige({1, {{augen, 0}}, false}, 1, 1);
                return bild->grab().toImage();
            };
            const QImage fuenf = wurf(5);
            const QImage vier = wurf(4);
            const QColor grund = vier.pixelColor(2, 2);
            QVERIFY2(leuchtdichte(grund) > 0.8, qPrintable(grund.name()));
            double auge = 0;
            for (int y = 0; y < fuenf.height(); ++y) {
                for (int x = 0; x < fuenf.width(); ++x) {
                    auge = std::max(auge, kontrast(fuenf.pixelColor(x, y), vier.pixelColor(x, y)));
                }
            }
            QVERIFY2(auge >= lesbar, qPrintable(QString::number(auge)));
        }
    }

    // Each picture is a graphic to a screen reader, with a description before any run.
    void bilderMitBeschreibung()
    {
        Laborfenster fenster;
        QList<QWidget*> bilder;
        for (QChartView* diagramm : fenster.findChildren<QChartView*>()) bilder << diagramm;
        for (Wuerfelbild* wuerfel : fenster.findChildren<Wuerfelbild*>()) bilder << wuerfel;
        // The check sees the pictures: the charts of three views and the dice.
        QVERIFY(bilder.size() >= 4);
        for (QWidget* bild : bilder) {
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(bild);
            QVERIFY(zugang != nullptr);
            QCOMPARE(zugang->role(), QAccessible::Graphic);
            QVERIFY2(!zugang->text(QAccessible::Description).isEmpty(), qPrintable(zugang->text(QAccessible::Name)));
        }
    }

    // The theory's formula is read with its power, which the text without its superscript loses.
    void formelMitPotenz()
    {
        Laborfenster fenster;
        QAccessibleInterface* zugang =
            QAccessible::queryAccessibleInterface(fenster.findChild<QLabel*>(QStringLiteral("formel")));
        QVERIFY(zugang != nullptr);
        QCOMPARE(zugang->text(QAccessible::Name),
                 QStringLiteral("P(mindestens eine Doppelsechs in K Würfen) = 1 − (35/36) hoch K"));
    }

    // The speed slider's value is read as the speed in words, not as its step.
    void tempoInWorten()
    {
        Laborfenster fenster;
        auto* tempo = fenster.findChild<QSlider*>(QStringLiteral("tempo"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(tempo);
        QCOMPARE(zugang->role(), QAccessible::Slider);
        QVERIFY(zugang->textInterface() != nullptr);
        QVERIFY(zugang->valueInterface() != nullptr);
        for (const auto& [stufe, worte] : {std::pair{3, "1.000 Versuche je Sekunde"},
                                           {0, "1 Versuch je Sekunde"},
                                           {tempo->maximum(), "so schnell wie möglich"}}) {
            tempo->setValue(stufe);
            QCOMPARE(zugang->text(QAccessible::Value), QString::fromUtf8(worte));
            QCOMPARE(zugang->textInterface()->text(0, zugang->textInterface()->characterCount()),
                     QString::fromUtf8(worte));
            QCOMPARE(zugang->valueInterface()->currentValue().toInt(), stufe);
        }
    }

    // While a run holds them, the series' fields can be read, selected and
    // copied but not changed, in their normal colours.
    void felderImLaufNurLesbar()
    {
        Laborfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        einigeSchritte(fenster);
        QList<QWidget*> felder;
        for (const QString& name : {QStringLiteral("start1"), QStringLiteral("start2"), QStringLiteral("wuerfe1"),
                                    QStringLiteral("wuerfe2")}) {
            felder << fenster.findChild<QWidget*>(name);
        }
        QVERIFY(!felder.contains(nullptr));
        for (const bool imLauf : {true, false}) {
            if (!imLauf) klicke(fenster, QStringLiteral("zuruecksetzen"));
            for (QWidget* feld : felder) {
                QVERIFY(feld->isEnabled());
                QCOMPARE(feld->property("readOnly").toBool(), imLauf);
                // Its figures against its ground, in the half where they stand.
                const QImage bild = feld->grab().toImage();
                const QColor grund = bild.pixelColor(bild.width() / 2, 4);
                double ziffern = 0;
                for (int y = 0; y < bild.height(); ++y) {
                    for (int x = 0; x < bild.width() / 2; ++x) {
                        ziffern = std::max(ziffern, kontrast(bild.pixelColor(x, y), grund));
                    }
                }
                QVERIFY2(ziffern >= lesbar, qPrintable(QStringLiteral("%1: %2").arg(feld->objectName()).arg(ziffern)));
            }
        }
    }

private:
    QTemporaryDir einstellungsordner;
};

QTEST_MAIN(LaborZugangTest)
#include "labor_zugang_test.moc"
