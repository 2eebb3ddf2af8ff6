// wuerfel-sim: the window's simulation without the window. Runs the same trials
// from the same fixed start and prints the texts the window would show.

#include "texte.h"
#include "versuchsreihe.h"
#include "zufall.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace wuerfel;

constexpr std::string_view programm = "wuerfel-sim";

constexpr std::string_view hilfe =
    "Aufruf: wuerfel-sim [VERSUCHE ...]\n"
    "        wuerfel-sim --draws N\n"
    "\n"
    "Simuliert, wie oft in 24 Würfen eines Würfelpaars mindestens eine Doppelsechs\n"
    "fällt, mit derselben Zufallsfolge wie das Programmfenster.\n"
    "\n"
    "VERSUCHE   Zwischenstände, aufsteigende ganze Zahlen größer als 0\n"
    "           (ohne Angabe: 10 100 1000 10000 100000 1000000).\n"
    "           Ausgabe je Zwischenstand: Versuche, Treffer und der Prozenttext,\n"
    "           durch Tabulatoren getrennt; das Dezimalzeichen folgt dem Gebietsschema.\n"
    "--draws N  die ersten N Zufallszahlen Zufall(6) vom Anfangszustand, eine je Zeile\n"
    "--help     diese Hilfe\n"
    "--version  die Versionsnummer\n";

// A bad command line: the message names the argument at fault.
struct Aufruffehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string zitiert(std::string_view argument)
{
    return "„" + std::string{argument} + "“";
}

std::int64_t positiveZahl(std::string_view argument)
{
    const bool negativ = argument.size() > 1 && argument.front() == '-';
    const std::string_view ziffern = negativ ? argument.substr(1) : argument;
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    const bool nurZiffern = !ziffern.empty() && ende == ziffern.data() + ziffern.size() &&
                            ziffern.find_first_not_of("0123456789") == std::string_view::npos;
    if (!nurZiffern) {
        throw Aufruffehler(zitiert(argument) + " ist keine ganze Zahl");
    }
    if (negativ || wert == 0) {
        throw Aufruffehler(zitiert(argument) + " muss größer als 0 sein");
    }
    constexpr auto hoechstens = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (fehler == std::errc::result_out_of_range || wert > hoechstens) {
        throw Aufruffehler(zitiert(argument) + " ist zu groß (höchstens " + std::to_string(hoechstens) + ")");
    }
    return static_cast<std::int64_t>(wert);
}

bool istOption(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-' && (argument[1] < '0' || argument[1] > '9');
}

// A progress line on a terminal for runs that take more than a moment.
class Fortschritt {
public:
    explicit Fortschritt(std::int64_t gesamt) : gesamt_(gesamt), aktiv_(isatty(STDERR_FILENO) == 1) {}

    void melde(std::int64_t erledigt)
    {
        if (!aktiv_) {
            return;
        }
        const auto jetzt = Uhr::now();
        if (jetzt - beginn_ < std::chrono::seconds(1) || jetzt - zuletzt_ < std::chrono::milliseconds(250)) {
            return;
        }
        zuletzt_ = jetzt;
        const double sekunden = std::chrono::duration<double>(jetzt - beginn_).count();
        std::fprintf(stderr, "\r%3d %% erledigt, %.0f Versuche/s\033[K",
                     static_cast<int>(100.0 * static_cast<double>(erledigt) / static_cast<double>(gesamt_)),
                     static_cast<double>(erledigt) / sekunden);
        std::fflush(stderr);
        gezeigt_ = true;
    }

    ~Fortschritt()
    {
        if (gezeigt_) {
            std::fputs("\r\033[K", stderr);
        }
    }

private:
    using Uhr = std::chrono::steady_clock;
    std::int64_t gesamt_;
    bool aktiv_;
    bool gezeigt_ = false;
    Uhr::time_point beginn_ = Uhr::now();
    Uhr::time_point zuletzt_ = beginn_;
};

void zwischenstaende(const std::vector<std::int64_t>& marken)
{
    const std::string trenner = Dezimaltrenner(std::localeconv()->decimal_point);
    constexpr std::int64_t portion = std::int64_t{1} << 22;  // between progress reports

    Zufallsquelle quelle;
    Fortschritt fortschritt(marken.back());
    std::int64_t anzahl = 0;
    std::int64_t treffer = 0;
    std::printf("Versuche\tTreffer\tProzent\n");
    for (const std::int64_t marke : marken) {
        while (anzahl < marke) {
            const std::int64_t schritt = std::min(portion, marke - anzahl);
            treffer += Versuchsreihe(schritt, quelle);
            anzahl += schritt;
            fortschritt.melde(anzahl);
        }
        std::printf("%s\t%s\t%s\n", Zahltext(anzahl).c_str(), Zahltext(treffer).c_str(),
                    Prozenttext(treffer, anzahl, trenner).value_or("").c_str());
        std::fflush(stdout);
    }
}

void ziehungen(std::int64_t anzahl)
{
    Zufallsquelle quelle;
    for (std::int64_t i = 0; i < anzahl; ++i) {
        const char zeile[] = {static_cast<char>('0' + Zufall(6, quelle)), '\n'};
        std::fwrite(zeile, 1, sizeof zeile, stdout);
    }
}

int ausfuehren(const std::vector<std::string_view>& argumente)
{
    if (!argumente.empty() && argumente.front() == "--help") {
        std::fwrite(hilfe.data(), 1, hilfe.size(), stdout);
        return 0;
    }
    if (!argumente.empty() && argumente.front() == "--version") {
        std::printf("%s %s\n", programm.data(), WUERFEL_VERSION);
        return 0;
    }
    if (!argumente.empty() && argumente.front() == "--draws") {
        if (argumente.size() < 2) {
            throw Aufruffehler("„--draws“ braucht eine Anzahl");
        }
        if (argumente.size() > 2) {
            throw Aufruffehler("überzähliges Argument " + zitiert(argumente[2]));
        }
        ziehungen(positiveZahl(argumente[1]));
        return 0;
    }

    std::vector<std::int64_t> marken;
    for (const std::string_view argument : argumente) {
        if (istOption(argument)) {
            throw Aufruffehler("unbekannte Option " + zitiert(argument) + " (siehe --help)");
        }
        const std::int64_t marke = positiveZahl(argument);
        if (!marken.empty() && marke <= marken.back()) {
            throw Aufruffehler(zitiert(argument) + " muss größer sein als der vorige Wert " +
                               std::to_string(marken.back()));
        }
        marken.push_back(marke);
    }
    if (marken.empty()) {
        marken = {10, 100, 1000, 10000, 100000, 1000000};
    }
    zwischenstaende(marken);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    try {
        return ausfuehren(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const Aufruffehler& fehler) {
        std::fprintf(stderr, "%s: %s\n", programm.data(), fehler.what());
        return 2;
    }
}
