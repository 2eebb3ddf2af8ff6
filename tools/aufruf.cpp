// SPDX-License-Identifier: MIT

#include "aufruf.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>

const std::string_view hilfetext =
    "Aufruf: wuerfel-sim [OPTIONEN] [VERSUCHE ...]\n"
    "        wuerfel-sim [OPTIONEN] --verlauf DATEI.svg [N]\n"
    "        wuerfel-sim [--start ZUSTAND] --draws N\n"
    "\n"
    "Simuliert, wie oft in 24 Würfen eines Würfelpaars mindestens eine Doppelsechs\n"
    "fällt, mit derselben Zufallsfolge wie das Programmfenster.\n"
    "\n"
    "VERSUCHE             Zwischenstände, aufsteigende ganze Zahlen größer als 0\n"
    "                     (ohne Angabe: 10 100 1000 10000 100000 1000000).\n"
    "                     Ausgabe je Zwischenstand: Versuche, Treffer und der Prozenttext,\n"
    "                     durch Tabulatoren getrennt; das Dezimalzeichen folgt dem Gebietsschema.\n"
    "--verlauf DATEI.svg  zeichnet den laufenden Anteil der Treffer für 1 bis N Versuche\n"
    "                     (ohne N: 1000000) mit der Theorie und ihrem Band von ±2\n"
    "                     Standardfehlern als SVG-Bild in DATEI.svg\n"
    "--wuerfe K           ein Versuch hat höchstens K Würfe (1 bis 1000; ohne Angabe 24)\n"
    "--start ZUSTAND      der erste Zustand des Zufallsgenerators (0 bis 4294967295;\n"
    "                     ohne Angabe 0, die Folge des Fensters)\n"
    "--theorie            zwei Spalten mehr: der theoretische Prozentwert für K Würfe und die\n"
    "                     Abweichung des beobachteten Anteils in Standardfehlern\n"
    "--threads N          rechnet auf N Threads (1 bis 256; ohne Angabe einer je Kern);\n"
    "                     die Ausgabe ist dieselbe\n"
    "--draws N            die ersten N Zufallszahlen Zufall(6), eine je Zeile\n"
    "-h, --help           diese Hilfe\n"
    "-V, --version        die Versionsnummer\n"
    "\n"
    "Der Zufallsgenerator wiederholt sich nach 2^32 Ziehungen (208100008 Versuchen\n"
    "vom Anfang): Darüber hinaus wiederholt sich auch der Anteil der Treffer; er sagt\n"
    "dann etwas über diesen Generator, nicht mehr über die Würfel. Für die Folge des\n"
    "Fensters (Zustand 0, 24 Würfe) ist eine Zusammenfassung dieser Periode eingebaut,\n"
    "so dass jede Anzahl sofort feststeht.\n"
    "\n"
    "Auf einem Terminal zeigt eine Fortschrittszeile auf stderr den Stand und die\n"
    "verbleibende Zeit. Exit-Status: 0 bei Erfolg, 1 bei einem Schreibfehler,\n"
    "2 bei einem falschen Aufruf.\n";

namespace {

// The argument as typed, with control characters escaped so that the error
// message stays one line.
std::string zitiert(std::string_view argument)
{
    std::string text = "„";
    for (const char zeichen : argument) {
        const auto code = static_cast<unsigned char>(zeichen);
        if (zeichen == '\n') {
            text += "\\n";
        } else if (zeichen == '\t') {
            text += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            text += escape;
        } else {
            text += zeichen;
        }
    }
    return text + "“";
}

std::int64_t positiveZahl(std::string_view argument)
{
    const bool negativ = argument.size() > 1 && argument.front() == '-';
    const std::string_view ziffern = negativ ? argument.substr(1) : argument;
    if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string_view::npos) {
        throw Aufruffehler(zitiert(argument) + " ist keine ganze Zahl");
    }
    if (negativ) {
        throw Aufruffehler(zitiert(argument) + " muss größer als 0 sein");
    }
    constexpr auto hoechstens = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    if (fehler == std::errc::result_out_of_range || wert > hoechstens) {
        throw Aufruffehler(zitiert(argument) + " ist zu groß (höchstens " + std::to_string(hoechstens) + ")");
    }
    if (wert == 0) {
        throw Aufruffehler(zitiert(argument) + " muss größer als 0 sein");
    }
    return static_cast<std::int64_t>(wert);
}

bool istNegativeZahl(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// A whole number from `kleinste` to `groesste`, else the reason why not.
std::int64_t zahlImBereich(std::string_view argument, std::int64_t kleinste, std::int64_t groesste)
{
    if (argument == "0" && kleinste == 0) {
        return 0;
    }
    if (argument != "0" && !istNegativeZahl(argument)) {
        const std::int64_t wert = positiveZahl(argument);
        if (wert >= kleinste && wert <= groesste) return wert;
    }
    throw Aufruffehler(zitiert(argument) + " muss zwischen " + std::to_string(kleinste) + " und " +
                       std::to_string(groesste) + " liegen");
}

}  // namespace

Aufruf leseAufruf(int argc, char** argv)
{
    enum : int { draws = 256, verlauf, wuerfe, start, theorie, threads };
    const option optionen[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {"draws", required_argument, nullptr, draws},
        {"verlauf", required_argument, nullptr, verlauf},
        {"wuerfe", required_argument, nullptr, wuerfe},
        {"start", required_argument, nullptr, start},
        {"theorie", no_argument, nullptr, theorie},
        {"threads", required_argument, nullptr, threads},
        {nullptr, 0, nullptr, 0},
    };

    // "-5" is a number that is too small, not an unknown option; after an
    // option that takes a value, that option judges it.
    const auto nimmtWert = [&](std::string_view argument) {
        return std::any_of(std::begin(optionen), std::end(optionen), [&](const option& o) {
            return o.has_arg == required_argument && argument == "--" + std::string(o.name);
        });
    };
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        if (istNegativeZahl(argv[i]) && !nimmtWert(argv[i - 1])) {
            positiveZahl(argv[i]);
        }
    }

    Aufruf aufruf;
    bool hilfe = false;
    bool version = false;
    bool mitZiehungen = false;
    bool mitVerlauf = false;
    opterr = 0;  // the messages are the program's own
    optind = 0;  // a fresh scan, also when called again
    for (int gelesen; (gelesen = getopt_long(argc, argv, ":hV", optionen, nullptr)) != -1;) {
        const std::string_view gegeben = argv[optind - 1];
        switch (gelesen) {
        case 'h': hilfe = true; break;
        case 'V': version = true; break;
        case draws:
            mitZiehungen = true;
            aufruf.ziehungen = positiveZahl(optarg);
            break;
        case verlauf:
            mitVerlauf = true;
            aufruf.verlaufsdatei = optarg;
            if (aufruf.verlaufsdatei.empty()) throw Aufruffehler("„--verlauf“ braucht einen Dateinamen");
            break;
        case wuerfe: aufruf.wuerfe = static_cast<int>(zahlImBereich(optarg, 1, 1000)); break;
        case start: aufruf.start = static_cast<std::uint32_t>(zahlImBereich(optarg, 0, 4294967295)); break;
        case theorie: aufruf.theorie = true; break;
        case threads: aufruf.faeden = static_cast<unsigned>(zahlImBereich(optarg, 1, 256)); break;
        case ':': throw Aufruffehler(zitiert(gegeben) + " braucht einen Wert");
        default:
            throw Aufruffehler("unbekannte Option " +
                               zitiert(optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : gegeben) +
                               " (siehe --help)");
        }
    }

    const std::vector<std::string_view> uebrige(argv + optind, argv + argc);
    if ((hilfe || version || mitZiehungen) && !uebrige.empty()) {
        throw Aufruffehler("überzähliges Argument " + zitiert(uebrige.front()));
    }
    if (hilfe) {
        aufruf.art = Aufruf::Art::Hilfe;
    } else if (version) {
        aufruf.art = Aufruf::Art::Version;
    } else if (mitZiehungen) {
        aufruf.art = Aufruf::Art::Ziehungen;
    } else if (mitVerlauf) {
        aufruf.art = Aufruf::Art::Verlauf;
        if (uebrige.size() > 1) throw Aufruffehler("überzähliges Argument " + zitiert(uebrige[1]));
        if (!uebrige.empty()) aufruf.verlaufsversuche = positiveZahl(uebrige.front());
    }
    if (aufruf.faeden == 0) {
        aufruf.faeden = std::max(1u, std::thread::hardware_concurrency());
    }
    if (aufruf.art != Aufruf::Art::Zwischenstaende) {
        return aufruf;
    }
    for (const std::string_view argument : uebrige) {
        const std::int64_t marke = positiveZahl(argument);
        if (!aufruf.marken.empty() && marke <= aufruf.marken.back()) {
            throw Aufruffehler(zitiert(argument) + " muss größer sein als der vorige Wert " +
                               std::to_string(aufruf.marken.back()));
        }
        aufruf.marken.push_back(marke);
    }
    if (aufruf.marken.empty()) {
        aufruf.marken = {10, 100, 1000, 10000, 100000, 1000000};
    }
    return aufruf;
}
