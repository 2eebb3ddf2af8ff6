// SPDX-License-Identifier: MIT
// The application shell's rules: what the windows' command line asks for,
// and Qt's own texts in German.

#include "anwendungsschale.h"
#include "befehlszeile.h"
#include "katalog.h"
#include "uebersetzung.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class SchaleTest : public QObject {
    Q_OBJECT

private slots:
    void befehlszeile_data()
    {
        QTest::addColumn<QStringList>("argumente");  // after the program's name
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("fehler");
        const int fenster = int(Befehlszeile::Art::Fenster);
        const int hilfe = int(Befehlszeile::Art::Hilfe);
        const int version = int(Befehlszeile::Art::Version);
        const int fehler = int(Befehlszeile::Art::Fehler);
        // clang-format off
        QTest::newRow("nichts") << QStringList{} << fenster << "";
        QTest::newRow("--") << QStringList{"--"} << fenster << "";
        QTest::newRow("--help") << QStringList{"--help"} << hilfe << "";
        QTest::newRow("-h") << QStringList{"-h"} << hilfe << "";
        QTest::newRow("--version") << QStringList{"--version"} << version << "";
        QTest::newRow("-V") << QStringList{"-V"} << version << "";
        QTest::newRow("-hV") << QStringList{"-hV"} << fehler << "--help und --version schließen einander aus";
        QTest::newRow("--help --version") << QStringList{"--help", "--version"} << fehler
            << "--help und --version schließen einander aus";
        QTest::newRow("-h --help") << QStringList{"-h", "--help"} << fehler << "--help ist mehrfach angegeben";
        QTest::newRow("-VV") << QStringList{"-VV"} << fehler << "--version ist mehrfach angegeben";
        QTest::newRow("Argument") << QStringList{"datei.txt"} << fehler << "überzähliges Argument „datei.txt“";
        QTest::newRow("--help mit Argument") << QStringList{"--help", "x"} << fehler << "überzähliges Argument „x“";
        QTest::newRow("nach --") << QStringList{"--", "-h"} << fehler << "überzähliges Argument „-h“";
        QTest::newRow("--help=x") << QStringList{"--help=x"} << fehler << "„--help=x“: --help nimmt keinen Wert an";
        QTest::newRow("unbekannt lang") << QStringList{"--hilfe"} << fehler << "unbekannte Option „--hilfe“ (siehe --help)";
        // Long options abbreviate as in wuerfel-sim (getopt_long).
        QTest::newRow("abgekürzt") << QStringList{"--vers"} << version << "";
        QTest::newRow("--h") << QStringList{"--h"} << hilfe << "";
        QTest::newRow("--he --help") << QStringList{"--he", "--help"} << fehler << "--help ist mehrfach angegeben";
        QTest::newRow("--vers=x") << QStringList{"--vers=x"} << fehler << "„--vers=x“: --version nimmt keinen Wert an";
        QTest::newRow("nach -- nicht") << QStringList{"--", "--vers"} << fehler << "überzähliges Argument „--vers“";
        QTest::newRow("unbekannt, ein Buchstabe") << QStringList{"--x"} << fehler << "unbekannte Option „--x“ (siehe --help)";
        QTest::newRow("unbekannt kurz") << QStringList{"-x"} << fehler << "unbekannte Option „-x“ (siehe --help)";
        // Qt's own options are refused whole, as typed.
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << fehler
            << "unbekannte Option „-platform“ (siehe --help)";
        QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "X"} << fehler
            << "unbekannte Option „-qwindowtitle“ (siehe --help)";
        // clang-format on
    }

    void befehlszeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, art);
        QFETCH(QString, fehler);
        const Befehlszeile gelesen = leseBefehlszeile(QStringList{"wuerfellabor"} + argumente);
        QCOMPARE(gelesen.fehler, fehler);
        QCOMPARE(int(gelesen.art), art);
    }

    // --help fits a terminal of 80 columns and names both options.
    void hilfetext()
    {
        const QString text = Hilfetext("wuerfellabor", "Ein Satz.");
        QVERIFY(text.startsWith("Aufruf: wuerfellabor"));
        for (const QString& zeile : text.split('\n')) {
            QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
        }
        for (const char* option : {"-h, --help", "-V, --version"}) {
            QVERIFY2(text.contains(option), option);
        }
    }

    // Under an English locale the lab's shell speaks English, before the
    // application holds its catalogue too; the window's stays German.
    void englischFuerDasLabor()
    {
        const QByteArray bisher = qgetenv("LANG");
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
        qputenv("LANG", "en_US.UTF-8");
        {
            Programmtexte fenster({});
            QVERIFY(!fenster.englisch());
            QVERIFY(Hilfetext("Wuerfel", "Ein Satz.").startsWith("Aufruf: Wuerfel"));
            fenster.installiere();
            QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Suchen in:"));
        }
        {
            Programmtexte labor(QStringLiteral("wuerfellabor"));
            QVERIFY2(labor.englisch(), "wuerfellabor_en.qm or wuerfel_en.mo not found beside the tests");
            const QString text = Hilfetext("wuerfellabor", "A sentence.");
            QVERIFY2(text.startsWith("Usage: wuerfellabor"), qPrintable(text));
            for (const QString& zeile : text.split('\n')) QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
            QVERIFY(text.contains("-h, --help     shows this help and ends"));
            QVERIFY(text.contains("Report faults to: https://"));  // from the core's catalogue
            QCOMPARE(leseBefehlszeile({"wuerfellabor", "--x"}).fehler, QString("unknown option “--x” (see --help)"));
            // Installed, the catalogue serves tr(); Qt's own texts are then Qt's English.
            labor.installiere();
            QCOMPARE(QCoreApplication::translate("Befehlszeile", "zeigt diese Hilfe und endet"),
                     QString("shows this help and ends"));
            QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
        }
        wuerfel::waehleSprache(wuerfel::Sprache::Deutsch, {});
        qputenv("LANG", bisher);
        QVERIFY(Hilfetext("wuerfellabor", "Ein Satz.").startsWith("Aufruf: wuerfellabor"));
    }

    // The file dialog, a question's buttons and a field's context menu.
    void qtTexteDeutsch()
    {
        QTranslator uebersetzung;
        QVERIFY2(ladeDeutscheQtTexte(uebersetzung), "qtbase_de fehlt (Paket qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Suchen in:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("Einf&ügen"));
    }
};

QTEST_GUILESS_MAIN(SchaleTest)
#include "schale_test.moc"
