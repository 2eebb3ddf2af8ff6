// SPDX-License-Identifier: MIT

#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// A window's settings as QSettings keeps them ("gruppe/schluessel"), read
// from and written to its file by the program itself: in QSettings' INI
// format (which QSettings reads, and whose files this reads), through the
// one writer (wuerfel::Ablage): never through a link, the old file kept
// where writing fails, no lock file. Values read are strings, and byte
// arrays, as QSettings gives them.
class Einstellungsdatei {
public:
    // The file `relativ` in the user's settings folder ($XDG_CONFIG_HOME,
    // else ~/.config), read now; what cannot be read is said on standard
    // error once, and the settings are then the defaults.
    explicit Einstellungsdatei(const QString& relativ);

    QVariant value(const QString& schluessel, const QVariant& vorgabe = {}) const;
    void setValue(const QString& schluessel, const QVariant& wert);

    // Writes the file; empty, or why it failed in German (also said on
    // standard error).
    QString speichere() const;

    const QString& pfad() const { return pfad_; }
    // Why the file could not be read, in German; empty where it was or is missing.
    const QString& lesefehler() const { return lesefehler_; }

    // The INI text and back, for the file and the tests.
    static QByteArray AlsIni(const QMap<QString, QVariant>& werte);
    static QMap<QString, QVariant> AusIni(const QByteArray& text);

private:
    QString relativ_;
    QString pfad_;
    QString lesefehler_;
    QMap<QString, QVariant> werte_;
};
