// SPDX-License-Identifier: MIT

// The window's pure rules, without a window: the title from the program's
// path and the "." that the error box adds.

#include "meldung.h"
#include "programmtitel.h"

#include <QTest>

class FenstertexteTest : public QObject {
    Q_OBJECT

private slots:
    void titelAusDemProgrammpfad_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("titel");
        // clang-format off
        QTest::newRow("Linux") << "/work/build/bin/Wuerfel" << "Wuerfel";
        QTest::newRow("Windows") << "C:\\Programme\\WUERFEL.EXE" << "Wuerfel";
        QTest::newRow("erster Punkt") << "/opt/a.b/wuerfel.tar.gz" << "wuerfel";
        QTest::newRow("Umlaute") << "/x/WÜRFELSPIEL" << "Würfelspiel";
        QTest::newRow("gemischt") << "/x\\y/aBC.Exe" << "abc";
        QTest::newRow("ohne Ordner") << "DICE" << "Dice";
        QTest::newRow("versteckt") << "/x/.Wuerfel" << "";
        // clang-format on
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
        // clang-format off
        QTest::newRow("Buchstabe") << "Nicht genügend Timer verfügbar" << "Nicht genügend Timer verfügbar.";
        QTest::newRow("Ziffer") << "Fehler 5" << "Fehler 5.";
        QTest::newRow("Punkt") << "Fertig." << "Fertig.";
        QTest::newRow("Ausruf") << "Halt!" << "Halt!";
        QTest::newRow("Prozent") << "100%" << "100%";
        QTest::newRow("Leerzeichen") << "Ende " << "Ende ";
        QTest::newRow("Schrägstrich") << "a/" << "a/.";
        QTest::newRow("leer") << "" << "";
        // clang-format on
    }

    void schlusspunkt()
    {
        QFETCH(QString, meldung);
        QFETCH(QString, gezeigt);
        QCOMPARE(mitSchlusspunkt(meldung), gezeigt);
    }
};

QTEST_APPLESS_MAIN(FenstertexteTest)
#include "fenstertexte_test.moc"
