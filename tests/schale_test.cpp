// SPDX-License-Identifier: MIT
// The application shell's rules: what the windows' command line asks for,
// Qt's own texts in German, and a remembered window's place on the screens
// that are there (the four screens of tests/bildschirme_praesentation.json).

#include "anwendungsschale.h"
#include "befehlszeile.h"
#include "einstellungsdatei.h"
#include "gemerkterrahmen.h"
#include "katalog.h"
#include "uebersetzung.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>

namespace {

// What saveGeometry() writes (version 3.0), with any frame, and on the
// screen numbered `bildschirm` then; Qt takes it where the width it holds
// is about that of the screen of that number now (the first, for one gone).
QByteArray GemerkterRahmen(const QRect& rahmen, qint32 bildschirm = 0)
{
    const QList<QScreen*> bildschirme = QGuiApplication::screens();
    const qint32 breite = bildschirme.value(bildschirm, bildschirme.front())->geometry().width();
    QByteArray daten;
    QDataStream strom(&daten, QIODevice::WriteOnly);
    strom.setVersion(QDataStream::Qt_4_0);
    strom << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rahmen << rahmen << bildschirm << quint8(0) << quint8(0)
          << breite << rahmen;
    return daten;
}

}  // namespace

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
        // The reader expects the program's name first, so it is put before the row's arguments.
        const Befehlszeile gelesen = leseBefehlszeile(QStringList{"wuerfellabor"} + argumente);
        // Compared before the kind, since a failed QCOMPARE leaves the slot: a mismatch then shows
        // the message.
        QCOMPARE(gelesen.fehler, fehler);
        QCOMPARE(int(gelesen.art), art);
    }

    // --help fits a terminal of 80 columns and names both options.
    void hilfetext()
    {
        const QString text = Hilfetext("wuerfellabor", "Ein Satz.");
        QVERIFY(text.startsWith("Aufruf: wuerfellabor"));
        for (const QString& zeile : text.split('\n')) {
            // size() counts UTF-16 units, which equals columns for precomposed letters such as ü.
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
            QVERIFY(text.contains("Report bugs to: https://"));  // from the core's catalogue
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
        // Has to outlive the lookups below: its destructor takes it out of the application again.
        QTranslator uebersetzung;
        QVERIFY2(ladeDeutscheQtTexte(uebersetzung), "qtbase_de fehlt (Paket qt6-translations-l10n)");
        // translate() returns the source text where it finds no entry, so a missing translation
        // fails here as English.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Suchen in:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QString("Einf&ügen"));
    }

    void gemerkterRahmen_data()
    {
        QTest::addColumn<QByteArray>("gemerkt");
        QTest::addColumn<QRect>("erwartet");  // null: anywhere on a screen, within its area
        const int gross = 2'000'000'000;
        QTest::newRow("auf dem Bildschirm") << GemerkterRahmen({1100, 100, 800, 600}, 1) << QRect(1100, 100, 800, 600);
        QTest::newRow("zwei Milliarden") << GemerkterRahmen({0, 0, gross, gross}) << QRect();
        QTest::newRow("weit draußen") << GemerkterRahmen({-gross, -gross, gross, gross}) << QRect();
        QTest::newRow("größer als jeder Bildschirm") << GemerkterRahmen({100, 100, 5000, 3000}) << QRect();
        // A fifth screen, right of the fourth, gone since: the size stays.
        QTest::newRow("Bildschirm fort") << GemerkterRahmen({9000, 100, 800, 600}, 4) << QRect();
    }

    // Within the available area of a screen there now, frame and all.
    void gemerkterRahmen()
    {
        QFETCH(QByteArray, gemerkt);
        QFETCH(QRect, erwartet);
        const QMargins fensterrahmen(8, 40, 8, 8);
        QWidget fenster;
        QVERIFY(stelleRahmenWiederHer(fenster, gemerkt, fensterrahmen));
        const QRect rahmen = fenster.geometry().marginsAdded(fensterrahmen);
        if (!erwartet.isNull()) QCOMPARE(fenster.geometry(), erwartet);
        const QList<QScreen*> bildschirme = QGuiApplication::screens();
        QCOMPARE(bildschirme.size(), 4);
        QVERIFY2(std::any_of(bildschirme.begin(), bildschirme.end(),
                             [&](const QScreen* b) { return b->availableGeometry().contains(rahmen); }),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(rahmen.x())
                                .arg(rahmen.y())
                                .arg(rahmen.width())
                                .arg(rahmen.height())));
        if (QTest::currentDataTag() == QByteArray("Bildschirm fort")) QCOMPARE(fenster.size(), QSize(800, 600));
    }

    // The settings file in QSettings' INI format: what it writes, QSettings
    // reads, and what QSettings wrote (the lab's files from before), it reads;
    // the characters that QSettings quotes or escapes included.
    void einstellungenWieQSettings()
    {
        QByteArray alleBytes;
        for (int b = 0; b < 256; ++b) alleBytes += static_cast<char>(b);
        const QMap<QString, QVariant> werte = {
            {"reihe1/wuerfe", 24},
            {"reihe2/dabei", true},
            {"lauf/ziel", qlonglong(1'000'000'000'000)},
            {"reihe1/start", "3491"},
            {"text/zeichen", "a;b,c=d \"q\" \\ ä € \t\n\x01 9"},
            {"text/rand", " rand "},
            {"text/at", "@ByteArray(nein)"},
            {"text/leer", ""},
            {"ohneGruppe", "x"},
            {"schlüssel mit/leerzeichen", "y"},
            {"fenster/rahmen", alleBytes + "0a9"},
        };
        const QTemporaryDir ordner;
        const auto vergleiche = [&](const auto& lies, const char* wer) {
            for (auto eintrag = werte.begin(); eintrag != werte.end(); ++eintrag) {
                const QVariant gelesen = lies(eintrag.key());
                if (eintrag.value().typeId() == QMetaType::QByteArray) {
                    QVERIFY2(gelesen.toByteArray() == eintrag.value().toByteArray(), wer);
                } else {
                    QCOMPARE(gelesen.toString(), eintrag.value().toString());
                }
            }
        };
        QFile eigene(ordner.filePath("eigene.conf"));
        QVERIFY(eigene.open(QIODevice::WriteOnly));
        eigene.write(Einstellungsdatei::AlsIni(werte));
        eigene.close();
        const QSettings qt(eigene.fileName(), QSettings::IniFormat);
        QCOMPARE(qt.allKeys().size(), werte.size());
        vergleiche([&](const QString& schluessel) { return qt.value(schluessel); }, "von QSettings gelesen");

        {
            QSettings geschrieben(ordner.filePath("qt.conf"), QSettings::IniFormat);
            for (auto eintrag = werte.begin(); eintrag != werte.end(); ++eintrag) {
                geschrieben.setValue(eintrag.key(), eintrag.value());
            }
        }
        QFile vonQt(ordner.filePath("qt.conf"));
        QVERIFY(vonQt.open(QIODevice::ReadOnly));
        const QMap<QString, QVariant> gelesen = Einstellungsdatei::AusIni(vonQt.readAll());
        QCOMPARE(gelesen.size(), werte.size());
        vergleiche([&](const QString& schluessel) { return gelesen.value(schluessel); }, "von QSettings geschrieben");
    }

    // Bytes that are no remembered frame leave the window's own.
    void keinGemerkterRahmen()
    {
        QWidget fenster;
        QVERIFY(!stelleRahmenWiederHer(fenster, QByteArray("rahmen"), {}));
        QVERIFY(!stelleRahmenWiederHer(fenster, QByteArray(), {}));
    }
};

QTEST_MAIN(SchaleTest)
#include "schale_test.moc"
