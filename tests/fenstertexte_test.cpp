// SPDX-License-Identifier: MIT

// The window's pure rules, without a window: the title from the program's
// path, the "." that the error box adds, and what a failed start-up names as
// missing.

#include "bildschirm.h"
#include "meldung.h"
#include "programmtitel.h"

#include <QTest>

// Qt Test runs each slot here once per row of the table that the slot with the same name plus
// _data fills, and QFETCH reads a row's cells by column name, so names and types must agree in
// both. The rows are the specification: each pairs an input with the exact text expected. The
// slots share no state and may run in any order, and the main at the end creates no application
// object, so the rules must work without one.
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
        // The name is cut at its first dot, so "wuerfel.tar.gz" gives "wuerfel"; the dot in the
        // folder "a.b" does not count.
        QTest::newRow("erster Punkt") << "/opt/a.b/wuerfel.tar.gz" << "wuerfel";
        QTest::newRow("Umlaute") << "/x/WÜRFELSPIEL" << "Würfelspiel";
        // Either slash separates folders, on any system. The first letter keeps its case and only
        // the rest is lowered: "aBC" becomes "abc", not "Abc".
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
        // The rows fit an order by character code: "/" comes directly after "." and gets a point,
        // while "%", "!" and the space come before it and get none.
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

    void fehlendeAnzeige_data()
    {
        QTest::addColumn<QStringList>("umgebung");  // NAME=Wert
        QTest::addColumn<QStringList>("module");
        QTest::addColumn<QString>("fehlt");
        const QStringList beide{"xcb", "wayland"};
        // Expected only where nothing in the environment points to Wayland or names a platform.
        const QString virtuell = "; auf einem virtuellen X-Bildschirm: xvfb-run Wuerfel";
        // clang-format off
        QTest::newRow("nichts gesetzt") << QStringList{} << beide
            << "kein nutzbarer X-Bildschirm (DISPLAY ist nicht gesetzt)" + virtuell;
        QTest::newRow("kein X-Server") << QStringList{"DISPLAY=:90"} << beide
            << "kein nutzbarer X-Bildschirm (DISPLAY=:90)" + virtuell;
        // An explicit choice is reported alone: DISPLAY is set too, but the message leaves X out.
        QTest::newRow("Wayland gewählt, Modul fehlt") << QStringList{"DISPLAY=:90", "QT_QPA_PLATFORM=wayland"}
            << QStringList{"xcb"} << "das Wayland-Modul von Qt fehlt (Paket qt6-wayland)";
        QTest::newRow("nur WAYLAND_DISPLAY, Modul fehlt") << QStringList{"WAYLAND_DISPLAY=wayland-0"}
            << QStringList{"xcb"}
            << "das Wayland-Modul von Qt fehlt (Paket qt6-wayland); kein nutzbarer X-Bildschirm (DISPLAY ist nicht gesetzt)";
        // The session type alone makes Wayland expected, so both screens are named, Wayland first.
        QTest::newRow("Wayland-Sitzung ohne Compositor") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << beide
            << "kein nutzbarer Wayland-Bildschirm (WAYLAND_DISPLAY ist nicht gesetzt); kein nutzbarer X-Bildschirm (DISPLAY=:1)";
        QTest::newRow("unbekannte Plattform") << QStringList{"DISPLAY=:90", "QT_QPA_PLATFORM=nonesuch"} << beide
            << "Qt hat kein Modul für die Plattform „nonesuch“";
        // Entries are split at ";" and lose their arguments after ":". The vnc module is present,
        // so it is reported as not starting, not as missing.
        QTest::newRow("Liste mit Argumenten") << QStringList{"QT_QPA_PLATFORM=vnc:size=800x600;xcb"} << QStringList{"vnc", "xcb"}
            << "die Plattform „vnc“ lässt sich nicht starten; kein nutzbarer X-Bildschirm (DISPLAY ist nicht gesetzt)";
        // clang-format on
    }

    void fehlendeAnzeige()
    {
        QFETCH(QStringList, umgebung);
        QFETCH(QStringList, module);
        QFETCH(QString, fehlt);
        const auto lies = [&](const char* name) {
            for (const QString& eintrag : umgebung) {
                if (eintrag.section('=', 0, 0) == QLatin1String(name)) {
                    // Takes everything after the first "=", so "vnc:size=800x600;xcb" keeps its
                    // own "=".
                    return eintrag.section('=', 1).toLocal8Bit();
                }
            }
            return QByteArray();
        };
        // The leading :: is needed, since this slot hides the free function of the same name.
        QCOMPARE(::fehlendeAnzeige("Wuerfel", lies, [&](const QString& name) { return module.contains(name); }), fehlt);
    }
};

QTEST_APPLESS_MAIN(FenstertexteTest)
#include "fenstertexte_test.moc"
