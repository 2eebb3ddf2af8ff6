// SPDX-License-Identifier: MIT

#include "aufruf.h"

#include "katalog.h"
#include "zieldatei.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <string_view>

namespace {

using wuerfel::ausgefuellt;
using wuerfel::Wortlaut;

// The argument as typed, with control characters escaped so that the error
// message stays one line.
std::string zitiert(std::string_view argument)
{
    std::string text;
    for (const char zeichen : argument) {
        // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, pass
        // for a value below 0x20 and be escaped; as it is, umlauts stay readable.
        const auto code = static_cast<unsigned char>(zeichen);
        if (zeichen == '\n') {
            text += "\\n";
        } else if (zeichen == '\t') {
            text += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            // Room for four characters and the terminating null: byte 0x1B becomes \x1B.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            text += escape;
        } else {
            text += zeichen;
        }
    }
    return wuerfel::ausgefuellt(wuerfel::Wortlaut("„%1“"), {text});
}

constexpr std::int64_t groessteZahl = std::numeric_limits<std::int64_t>::max();

// The one reader of numbers: decimal digits, from `kleinste` (not below 0) to
// `groesste`. A refusal quotes `text`, names `option` (none for a
// checkpoint) and gives the range.
std::int64_t leseZahl(std::string_view text, std::int64_t kleinste, std::int64_t groesste, std::string_view option)
{
    const std::string bezug =
        option.empty() ? zitiert(text) : ausgefuellt(Wortlaut("%1 für %2"), {zitiert(text), std::string(option)});
    const bool negativ = text.starts_with('-');
    // Just one leading minus is taken off. "", "-", "--5", "+5" and "1.5" fail the digit test
    // below, so from_chars meets nothing but digits.
    const std::string_view ziffern = text.substr(negativ ? 1 : 0);
    if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string_view::npos) {
        throw Aufruffehler(ausgefuellt(Wortlaut("%1 ist keine ganze Zahl"), {bezug}));
    }
    std::uint64_t betrag = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), betrag);
    const bool uebergross = fehler == std::errc::result_out_of_range;  // `betrag` is then left at 0
    // "-0" is 0; any other minus sign is below the range.
    const bool zuKlein = negativ ? uebergross || betrag != 0 || kleinste > 0
                                 : !uebergross && betrag < static_cast<std::uint64_t>(kleinste);
    // The casts keep their values because kleinste and groesste are not negative.
    // 9223372036854775808 still fits betrag and is caught by the comparison with groesste; a
    // number of 30 digits does not fit and is caught by uebergross.
    const bool zuGross = !negativ && (uebergross || betrag > static_cast<std::uint64_t>(groesste));
    if (!zuKlein && !zuGross) {
        return static_cast<std::int64_t>(betrag);
    }
    // A bound below the type's own maximum is worth naming as a range. Otherwise the message gives
    // the one side that was missed: 0 with a lower bound of 1 reads "größer als 0".
    if (groesste < groessteZahl) {
        throw Aufruffehler(ausgefuellt(Wortlaut("%1 muss zwischen %2 und %3 liegen"),
                                       {bezug, std::to_string(kleinste), std::to_string(groesste)}));
    }
    throw Aufruffehler(zuKlein
                           ? ausgefuellt(Wortlaut("%1 muss größer als %2 sein"), {bezug, std::to_string(kleinste - 1)})
                           : ausgefuellt(Wortlaut("%1 ist zu groß (höchstens %2)"), {bezug, std::to_string(groesste)}));
}

std::int64_t leseAnzahl(std::string_view text, std::string_view option = {})
{
    return leseZahl(text, 1, groessteZahl, option);
}

bool istNegativeZahl(std::string_view argument)
{
    // The digit decides: "-5" is a number, "-h" an option. "-5x" counts as well, and leseZahl then
    // refuses it as not a whole number.
    return argument.size() > 1 && argument.front() == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// Long options start at 256, above the character codes, so that none can be taken for 'h', 'V' or
// getopt_long's own answers 1, '?' and ':'.
enum : int { draws = 256, verlauf, wuerfe, start, theorie, threads, einzeln, laeufe, einWuerfel };
constexpr option optionen[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"draws", required_argument, nullptr, draws},
    {"verlauf", required_argument, nullptr, verlauf},
    {"wuerfe", required_argument, nullptr, wuerfe},
    {"start", required_argument, nullptr, start},
    {"theorie", no_argument, nullptr, theorie},
    {"threads", required_argument, nullptr, threads},
    {"einzeln", required_argument, nullptr, einzeln},
    {"laeufe", required_argument, nullptr, laeufe},
    {"ein-wuerfel", no_argument, nullptr, einWuerfel},
    {nullptr, 0, nullptr, 0},
};

std::string langname(int kennung)
{
    for (const option& o : optionen) {
        if (o.name != nullptr && o.val == kennung) return std::string("--") + o.name;
    }
    // Reached by letters the table does not hold: 'x' gives "-x". 'h' and 'V' are found above and
    // give "--help" and "--version".
    return std::string{'-', static_cast<char>(kennung)};
}

// Why getopt_long refused `element`, in words.
Aufruffehler unverstanden(std::string_view element, int kennung)
{
    if (!element.starts_with("--")) {
        // "-5" is a checkpoint that is too small, not an unknown option.
        if (istNegativeZahl(element)) leseAnzahl(element);
        // leseAnzahl does not return for a negative number, as its lower bound of 1 refuses even
        // "-0". For "-hx" the message names the letter x, not the whole cluster.
        return Aufruffehler(ausgefuellt(Wortlaut("unbekannte Option %1 (siehe --help)"),
                                        {zitiert(std::string{'-', static_cast<char>(kennung)})}));
    }
    // getopt_long leaves the option's value in optopt when a flag was given a value, as in
    // "--theorie=1", and 0 when the name is unknown or ambiguous.
    if (kennung != 0) {
        return Aufruffehler(
            ausgefuellt(Wortlaut("%1: %2 nimmt keinen Wert an"), {zitiert(element), langname(kennung)}));
    }
    // Without '=', find gives npos, and npos - 2 is still far longer than an argument, so substr
    // takes the rest; "--t=4" gives "t".
    const std::string_view name = element.substr(2, element.find('=') - 2);
    std::string passende;
    for (const option& o : optionen) {
        if (o.name != nullptr && std::string_view(o.name).starts_with(name)) {
            passende += (passende.empty() ? "" : ", ") + langname(o.val);
        }
    }
    // A comma stands only between two names, so it means several matches: "t" finds --theorie and
    // --threads.
    if (passende.find(',') != std::string::npos) {
        return Aufruffehler(
            ausgefuellt(Wortlaut("%1 ist mehrdeutig: %2"), {zitiert(std::string("--") + std::string(name)), passende}));
    }
    return Aufruffehler(
        ausgefuellt(Wortlaut("unbekannte Option %1 (siehe --help)"), {zitiert(std::string("--") + std::string(name))}));
}

}  // namespace

Aufruf leseAufruf(int argc, char** argv)
{
    Aufruf aufruf;
    std::set<int> gegeben;
    std::vector<std::string_view> uebrige;
    opterr = 0;  // the messages are the program's own
    optind = 0;  // a fresh scan, also when called again
    // "-": arguments come back in order, so that the one at fault is known.
    for (;;) {
        // Noted before the call, which may move optind past the element it refuses. Before the
        // first call optind is 0, yet the scan begins at argv[1], hence the max.
        const int element = std::max(optind, 1);
        // The ':' after the '-' makes a missing value come back as ':' instead of '?', which keeps
        // the two messages apart.
        const int gelesen = getopt_long(argc, argv, "-:hV", optionen, nullptr);
        if (gelesen == -1) break;
        if (gelesen == 1) {
            uebrige.emplace_back(optarg);
            continue;
        }
        if (gelesen == '?') throw unverstanden(argv[element], optopt);
        if (gelesen == ':')
            throw Aufruffehler(ausgefuellt(Wortlaut("%1 braucht einen Wert"), {zitiert(langname(optopt))}));
        // -h and --help share one value, so giving both counts as twice.
        if (!gegeben.insert(gelesen).second) {
            throw Aufruffehler(ausgefuellt(Wortlaut("%1 ist mehrfach angegeben"), {langname(gelesen)}));
        }
        const std::string name = langname(gelesen);
        switch (gelesen) {
        case draws: aufruf.ziehungen = leseAnzahl(optarg, name); break;
        case verlauf:
            try {
                // "-", as GNU's programs take it: standard output.
                aufruf.verlaufsdatei = optarg == std::string_view("-") ? optarg : wuerfel::MitEndung(optarg, "svg");
                // Stays false for "-", which is taken over unchanged.
                aufruf.verlaufMitEndung = aufruf.verlaufsdatei != optarg;
            } catch (const wuerfel::DateiNichtSchreibbar&) {
                throw Aufruffehler(ausgefuellt(Wortlaut("%1 für --verlauf endet nicht auf .svg"), {zitiert(optarg)}));
            }
            break;
        case wuerfe: aufruf.wuerfe = static_cast<int>(leseZahl(optarg, 1, 1000, name)); break;
        case start: aufruf.start = static_cast<std::uint32_t>(leseZahl(optarg, 0, 4294967295, name)); break;
        case theorie: aufruf.theorie = true; break;
        case threads: aufruf.faeden = static_cast<unsigned>(leseZahl(optarg, 1, 256, name)); break;
        case einzeln: aufruf.einzeln = leseAnzahl(optarg, name); break;
        case laeufe: aufruf.laeufe = leseZahl(optarg, 1, meisteLaeufe, name); break;
        case einWuerfel: aufruf.versuchsart = wuerfel::Versuchsart::EinWuerfel; break;
        default: break;  // 'h', 'V'
        }
    }
    // After "--" getopt_long stops with optind behind it; what follows counts as plain arguments,
    // even when it begins with '-'.
    uebrige.insert(uebrige.end(), argv + optind, argv + argc);

    const auto mit = [&](int kennung) { return gegeben.contains(kennung); };
    const auto ausgeschlossen = [&](int kennung, std::initializer_list<int> andere) {
        for (const int zweite : andere) {
            if (mit(kennung) && mit(zweite)) {
                throw Aufruffehler(
                    ausgefuellt(Wortlaut("%1 und %2 schließen einander aus"), {langname(kennung), langname(zweite)}));
            }
        }
    };
    const auto hoechstens = [&](std::size_t anzahl) {
        if (uebrige.size() > anzahl) {
            throw Aufruffehler(ausgefuellt(Wortlaut("überzähliges Argument %1"), {zitiert(uebrige[anzahl])}));
        }
    };
    if (mit('h') || mit('V')) {
        ausgeschlossen('h', {'V', draws, verlauf, wuerfe, start, theorie, threads, einzeln, laeufe, einWuerfel});
        ausgeschlossen('V', {draws, verlauf, wuerfe, start, theorie, threads, einzeln, laeufe, einWuerfel});
        hoechstens(0);
        aufruf.art = mit('h') ? Aufruf::Art::Hilfe : Aufruf::Art::Version;
        return aufruf;
    }
    ausgeschlossen(draws, {verlauf, wuerfe, theorie, threads, einzeln, laeufe, einWuerfel});
    // The kind of trial is settled only after the whole scan, since --ein-wuerfel may stand
    // anywhere. A given --wuerfe keeps its value.
    if (!mit(wuerfe)) aufruf.wuerfe = wuerfel::Standardwuerfe(aufruf.versuchsart);
    ausgeschlossen(verlauf, {theorie, einzeln, laeufe});
    ausgeschlossen(einzeln, {theorie, threads, laeufe});
    // The exclusions above leave at most one of --draws, --einzeln, --laeufe and --verlauf, so the
    // order of these branches decides nothing.
    if (mit(draws)) {
        hoechstens(0);
        aufruf.art = Aufruf::Art::Ziehungen;
    } else if (mit(einzeln)) {
        hoechstens(0);
        aufruf.art = Aufruf::Art::Einzeln;
    } else if (mit(laeufe)) {
        hoechstens(1);
        if (uebrige.empty()) throw Aufruffehler(Wortlaut("zu --laeufe fehlt N, die Zahl der Versuche je Lauf"));
        aufruf.art = Aufruf::Art::Laeufe;
        // The phrase stands in the option's place in the message: 0 gives „0“ für die Versuche je
        // Lauf, with the range 1 to 10000000.
        aufruf.versucheJeLauf = leseZahl(uebrige.front(), 1, meisteVersucheJeLauf, Wortlaut("die Versuche je Lauf"));
    } else if (mit(verlauf)) {
        hoechstens(1);
        aufruf.art = Aufruf::Art::Verlauf;
        if (!uebrige.empty()) aufruf.verlaufsversuche = leseAnzahl(uebrige.front());
    } else {
        for (const std::string_view argument : uebrige) {
            const std::int64_t marke = leseAnzahl(argument);
            // Equal values are refused too, so marken ascends strictly: after 10, another 10 fails
            // and 11 passes.
            if (!aufruf.marken.empty() && marke <= aufruf.marken.back()) {
                throw Aufruffehler(ausgefuellt(Wortlaut("%1 muss größer sein als der vorige Wert %2"),
                                               {zitiert(argument), std::to_string(aufruf.marken.back())}));
            }
            aufruf.marken.push_back(marke);
        }
        if (aufruf.marken.empty()) {
            aufruf.marken = {10, 100, 1000, 10000, 100000, 1000000};
        }
    }
    return aufruf;
}
