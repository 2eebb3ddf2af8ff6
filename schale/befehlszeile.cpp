// SPDX-License-Identifier: MIT

#include "befehlszeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

// Turns the arguments into one of four requests and writes the help text, both from the same two
// option objects. The parser splits the arguments first; if it refuses them, they are searched
// again for the one to blame. What it accepts must then pass the checks for extra arguments,
// repeats and both options together, and the first failure becomes the error. Nothing is printed
// and the program is not ended here; that is left to the caller.
const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("zeigt diese Hilfe und endet"));
const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                 QStringLiteral("zeigt die Versionsnummer und endet"));

QString zitiert(const QString& text)
{
    return QStringLiteral("„%1“").arg(text);
}

QString mitStrichen(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// How often `option` was given, by any of its names.
qsizetype anzahl(const QCommandLineParser& zerleger, const QCommandLineOption& option)
{
    // optionNames() lists a name for each time an option was given, so "-h --help" counts 2, where
    // isSet() would only say yes.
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
    for (const QString& argument : argumente) {
        // What follows "--" is no option, so the search ends here.
        if (argument == QLatin1String("--")) break;
        if (argument.startsWith(QLatin1String("--"))) {
            // Cuts off the dashes and any value: "--foo=3" gives "foo".
            const QString name = argument.section('=', 0, 0).mid(2);
            if (!hilfe.names().contains(name) && !version.names().contains(name)) {
                return QStringLiteral("unbekannte Option %1 (siehe --help)").arg(zitiert(mitStrichen(name)));
            }
            // The name is known here, so the value is what the parser refused, as in "--help=1".
            if (argument.contains('=')) {
                return QStringLiteral("%1: --%2 nimmt keinen Wert an").arg(zitiert(argument), name);
            }
        } else if (argument.size() > 1 && argument.startsWith('-')) {
            for (const QChar buchstabe : argument.mid(1)) {
                if (buchstabe != 'h' && buchstabe != 'V') {
                    return QStringLiteral("unbekannte Option %1 (siehe --help)").arg(zitiert(argument));
                }
            }
        }
    }
    // Reached only if the parser refused something this search finds no fault with.
    return QStringLiteral("unverständlicher Aufruf (siehe --help)");
}

Befehlszeile Fehler(const QString& grund)
{
    return {Befehlszeile::Art::Fehler, grund};
}

}  // namespace

Befehlszeile leseBefehlszeile(const QStringList& argumente)
{
    QCommandLineParser zerleger;
    // "-hV" is read as -h and -V, the same reading Unverstanden relies on.
    zerleger.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    zerleger.addOption(hilfe);
    zerleger.addOption(version);
    // parse() only reports a failure, where process() would print its own message and end the
    // program. The parser skips the program's name itself; Unverstanden must not see it.
    if (!zerleger.parse(argumente)) {
        return Fehler(Unverstanden(argumente.mid(1)));
    }
    if (!zerleger.positionalArguments().isEmpty()) {
        return Fehler(QStringLiteral("überzähliges Argument %1").arg(zitiert(zerleger.positionalArguments().front())));
    }
    for (const QCommandLineOption* option : {&hilfe, &version}) {
        if (anzahl(zerleger, *option) > 1) {
            // The long name stands last in the option's list, so the message says --help even for
            // "-h -h".
            return Fehler(QStringLiteral("--%1 ist mehrfach angegeben").arg(option->names().back()));
        }
    }
    if (zerleger.isSet(hilfe) && zerleger.isSet(version)) {
        return Fehler(QStringLiteral("--help und --version schließen einander aus"));
    }
    if (zerleger.isSet(hilfe)) return {Befehlszeile::Art::Hilfe, {}};
    if (zerleger.isSet(version)) return {Befehlszeile::Art::Version, {}};
    // The defaults: open the window, no error.
    return {};
}

QString Hilfetext(const QString& befehl, const QString& zweck)
{
    QString optionen;
    for (const QCommandLineOption* option : {&hilfe, &version}) {
        const QString namen =
            mitStrichen(option->names().front()) + QStringLiteral(", ") + mitStrichen(option->names().back());
        optionen += namen.leftJustified(15) + option->description() + '\n';
    }
    // All three texts go in with one arg() call, so a "%1" inside `zweck` would stay as it is.
    // `befehl` fills both places marked %1.
    return QStringLiteral("Aufruf: %1 [-h|--help|-V|--version]\n\n"
                          "%2\n\n"
                          "%3\n"
                          "Optionen von Qt wie -platform nimmt das Programm nicht an; die Plattform\n"
                          "wählt die Umgebungsvariable QT_QPA_PLATFORM. Mehr in: man %1\n\n"
                          "Exit-Status: 0, wenn das Fenster geschlossen wurde; 1, wenn es sich nicht\n"
                          "öffnen ließ, ihm das System zu wenig gab oder es seinen Bildschirm verlor;\n"
                          "2 bei einem falschen Aufruf.\n")
        .arg(befehl, zweck, optionen);
}
