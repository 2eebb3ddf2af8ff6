// SPDX-License-Identifier: MIT

#include "befehlszeile.h"

#include "angaben.h"
#include "uebersetzung.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

// The descriptions in German, translated where --help shows them.
const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                               QString::fromUtf8(QT_TRANSLATE_NOOP("Befehlszeile", "zeigt diese Hilfe und endet")));
// The short name stands first and the long one last, in `hilfe` as well; `Gemeinte` and
// `Hilfetext` rely on that order when they take names().back() for the long form.
const QCommandLineOption
    version({QStringLiteral("V"), QStringLiteral("version")},
            QString::fromUtf8(QT_TRANSLATE_NOOP("Befehlszeile", "zeigt die Versionsnummer und endet")));

// The quotation marks belong to the translatable text, so a catalogue can put in those of its own
// language.
QString zitiert(const QString& text)
{
    return Programmtexte::translate("Befehlszeile", "„%1“").arg(text);
}

// The long options a name abbreviates, as getopt_long (and so wuerfel-sim)
// reads them: the one it is, else every one it begins.
QStringList Gemeinte(const QString& name)
{
    // An exact name returns at once, so it wins over longer names that merely begin with it.
    // "vers" yields "version", "x" yields nothing, and the empty name, which every option would
    // begin with, matches none.
    QStringList passende;
    for (const QCommandLineOption* option : {&hilfe, &version}) {
        const QString lang = option->names().back();
        if (lang == name) return {lang};
        if (!name.isEmpty() && lang.startsWith(name)) passende.append(lang);
    }
    return passende;
}

// The arguments with each unique abbreviation of a long option written out
// ("--vers" as "--version"); an ambiguous one is named in `fehler`.
QStringList Ausgeschrieben(const QStringList& argumente, QString& fehler)
{
    QStringList ganz = argumente;
    // Starts at 1 to leave the program's name alone and stops at "--", behind which everything is
    // a plain argument even if it looks like an option.
    for (qsizetype i = 1; i < ganz.size() && ganz[i] != QLatin1String("--"); ++i) {
        if (!ganz[i].startsWith(QLatin1String("--"))) continue;
        // The name ends before "=": "--vers=3" gives "vers".
        const QString name = ganz[i].section('=', 0, 0).mid(2);
        const QStringList gemeinte = Gemeinte(name);
        if (gemeinte.size() == 1) {
            // Only the name is replaced, so a value stays: "--vers=3" becomes "--version=3", which
            // the parser then refuses.
            ganz[i].replace(2, name.size(), gemeinte.front());
        } else if (gemeinte.size() > 1 && fehler.isEmpty()) {
            QStringList namen;
            for (const QString& gemeint : gemeinte) namen.append(QStringLiteral("--") + gemeint);
            fehler = Programmtexte::translate("Befehlszeile", "%1 ist mehrdeutig: %2")
                         .arg(zitiert(QStringLiteral("--") + name), namen.join(QStringLiteral(", ")));
        }
    }
    return ganz;
}

// One character takes a single dash, anything longer two: "h" gives "-h", "help" gives "--help".
QString mitStrichen(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// How often `option` was given, by any of its names.
qsizetype anzahl(const QCommandLineParser& zerleger, const QCommandLineOption& option)
{
    // optionNames() holds one entry per occurrence, spelled as given, so "-h --help" lists "h" and
    // "help" and counts as 2 for `hilfe`.
    qsizetype gegeben = 0;
    for (const QString& name : zerleger.optionNames()) {
        gegeben += option.names().contains(name) ? 1 : 0;
    }
    return gegeben;
}

// Why the parser refused `argumente`: the first that is no option of
// ours, whole ("-platform", where the parser names its "p").
QString Unverstanden(const QStringList& argumente)
{
    // Works on the arguments as typed, not on those from `Ausgeschrieben`, so that the message
    // quotes what the user wrote; hence abbreviations are resolved here a second time.
    for (const QString& argument : argumente) {
        if (argument == QLatin1String("--")) break;
        if (argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.section('=', 0, 0).mid(2);
            const QStringList gemeinte = Gemeinte(name);
            // Several matches have already been refused by `leseBefehlszeile`; what arrives here
            // is an unknown name or an empty one, as in "--=x".
            if (gemeinte.size() != 1) {
                return Programmtexte::translate("Befehlszeile", "unbekannte Option %1 (siehe --help)")
                    .arg(zitiert(QStringLiteral("--") + name));
            }
            if (argument.contains('=')) {
                return Programmtexte::translate("Befehlszeile", "%1: --%2 nimmt keinen Wert an")
                    .arg(zitiert(argument), gemeinte.front());
            }
        } else if (argument.size() > 1 && argument.startsWith('-')) {
            // Each letter is an option of its own, so "-hV" passes and "-platform" fails at "p". A
            // lone "-" is a plain argument and is not looked at.
            for (const QChar buchstabe : argument.mid(1)) {
                if (buchstabe != 'h' && buchstabe != 'V') {
                    return Programmtexte::translate("Befehlszeile", "unbekannte Option %1 (siehe --help)")
                        .arg(zitiert(argument));
                }
            }
        }
    }
    // Reached when the parser refused the call but no argument above explains it, so that there is
    // a reason to show in that case too.
    return Programmtexte::translate("Befehlszeile", "unverständlicher Aufruf (siehe --help)");
}

Befehlszeile Fehler(const QString& grund)
{
    return {Befehlszeile::Art::Fehler, grund};
}

}  // namespace

// The checks build on each other: ambiguity before parsing, then what the parser refuses, plain
// arguments, repetition, and last the two options together. The first that fails supplies the only
// message.
Befehlszeile leseBefehlszeile(const QStringList& gegeben)
{
    QString mehrdeutig;
    const QStringList argumente = Ausgeschrieben(gegeben, mehrdeutig);
    if (!mehrdeutig.isEmpty()) return Fehler(mehrdeutig);
    QCommandLineParser zerleger;
    // Makes "-hV" mean "-h -V"; the letter-by-letter check in `Unverstanden` assumes this reading.
    zerleger.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    zerleger.addOption(hilfe);
    zerleger.addOption(version);
    // parse() only reports failure, where process() would print Qt's own message and end the
    // program.
    if (!zerleger.parse(argumente)) {
        return Fehler(Unverstanden(gegeben.mid(1)));
    }
    if (!zerleger.positionalArguments().isEmpty()) {
        return Fehler(Programmtexte::translate("Befehlszeile", "überzähliges Argument %1")
                          .arg(zitiert(zerleger.positionalArguments().front())));
    }
    for (const QCommandLineOption* option : {&hilfe, &version}) {
        if (anzahl(zerleger, *option) > 1) {
            return Fehler(
                Programmtexte::translate("Befehlszeile", "--%1 ist mehrfach angegeben").arg(option->names().back()));
        }
    }
    if (zerleger.isSet(hilfe) && zerleger.isSet(version)) {
        return Fehler(Programmtexte::translate("Befehlszeile", "--help und --version schließen einander aus"));
    }
    if (zerleger.isSet(hilfe)) return {Befehlszeile::Art::Hilfe, {}};
    if (zerleger.isSet(version)) return {Befehlszeile::Art::Version, {}};
    // The default value stands for opening the window.
    return {};
}

QString Hilfetext(const QString& befehl, const QString& zweck)
{
    QString optionen;
    for (const QCommandLineOption* option : {&hilfe, &version}) {
        const QString namen =
            mitStrichen(option->names().front()) + QStringLiteral(", ") + mitStrichen(option->names().back());
        // Padding to 15 aligns the descriptions: "-h, --help" has 10 characters, "-V, --version"
        // 13. The German description itself is the key for the lookup, so it must match the marked
        // text exactly.
        optionen += namen.leftJustified(15) +
                    Programmtexte::translate("Befehlszeile", option->description().toUtf8().constData()) + '\n';
    }
    // One arg() call fills all three places in a single pass, so a "%" sequence inside `zweck` or
    // `optionen` is not taken for a placeholder. Both %1 become the command.
    return Programmtexte::translate("Befehlszeile",
                                    "Aufruf: %1 [-h|--help|-V|--version]\n\n"
                                    "%2\n\n"
                                    "%3\n"
                                    "Lange Optionen dürfen abgekürzt werden, solange sie eindeutig bleiben.\n"
                                    "Optionen von Qt wie -platform nimmt das Programm nicht an; die Plattform\n"
                                    "wählt die Umgebungsvariable QT_QPA_PLATFORM. Mehr in: man %1\n\n"
                                    "Exit-Status: 0, wenn das Fenster geschlossen wurde; 1, wenn es sich nicht\n"
                                    "öffnen ließ, ihm das System zu wenig gab oder es seinen Bildschirm verlor;\n"
                                    "2 bei einem falschen Aufruf.\n")
               .arg(befehl, zweck, optionen) +
           '\n' + QString::fromStdString(wuerfel::Meldehinweis());
}
