// SPDX-License-Identifier: MIT

// wuerfel-sim's SVG of the chart against the table of cases the lab's chart
// is held against too: the axes' ticks and labels where they belong, each
// band's edges, the theory lines, the series' colours and names.

#include "rechenfaeden.h"
#include "verlauf.h"
#include "verlaufsbild_faelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace wuerfel;

// Draws charts as SVG and reads the drawing back as plain text, to compare it with positions
// computed from a table of cases. element() cuts one element out of the SVG by its id; texte() and
// attribut() take labels and attribute values from that piece, and punkte() turns a list of points
// into numbers. A piece that is not found comes back empty and leads to a failing check further
// on. The second test uses the same helpers to compare the curves' dashes with the legend.
struct Text {
    double x, y;
    std::string inhalt;
};

// The part of `svg` from the tag with `id` to the end of its element.
std::string element(const std::string& svg, const std::string& id)
{
    // The closing quote is part of the search, so "band" does not find "band2".
    const std::size_t anfang = svg.find("id=\"" + id + "\"");
    if (anfang == std::string::npos) return {};
    // Looks back to the tag's opening bracket to see whether it is a group, which ends at the
    // first "</g>", or a single tag, which ends at "/>". The piece itself begins at the id, so
    // attributes written before the id are not in it.
    const std::size_t ende = svg.find(svg.compare(svg.rfind('<', anfang), 3, "<g ") == 0 ? "</g>" : "/>", anfang);
    return svg.substr(anfang, ende - anfang);
}

std::vector<Text> texte(const std::string& teil)
{
    std::vector<Text> gefunden;
    // Expects x and y as the first two attributes, in this order; a label written otherwise is
    // passed over. The expression needs a name of its own because the iterator keeps pointing to
    // it.
    const std::regex muster("<text x=\"([^\"]*)\" y=\"([^\"]*)\"[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(teil.begin(), teil.end(), muster); it != std::sregex_iterator(); ++it) {
        gefunden.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    }
    return gefunden;
}

std::string attribut(const std::string& teil, const std::string& name)
{
    std::smatch treffer;
    // The blank before the name keeps it from matching the tail of a longer attribute name. A
    // missing attribute gives an empty string, which the test of the dashes reads as a solid line.
    return std::regex_search(teil, treffer, std::regex(" " + name + "=\"([^\"]*)\"")) ? treffer[1].str() : "";
}

std::vector<std::pair<double, double>> punkte(const std::string& text)
{
    // Reads pairs such as "10,20 30,40" until one fails to parse; an empty text gives an empty
    // list.
    std::vector<std::pair<double, double>> liste;
    std::istringstream strom(text);
    double x = 0, y = 0;
    char komma = 0;
    while (strom >> x >> komma >> y) liste.emplace_back(x, y);
    return liste;
}

TEST(Verlauf, svgWieDasModell)
{
    const Zeichenflaeche f;
    for (const Verlaufsfall& fall : verlaufsfaelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Anteilsverlauf> reihen = reihenDes(fall);
        Verlaufswahl wahl{.eng = fall.eng, .linear = fall.linear, .ziel = fall.ziel, .markenplatz = Markenplatz(f)};
        const std::string svg = VerlaufAlsSvg(VerlaufsbildAus(Verlaufsreihen(reihen, nummernDes(fall)), wahl), "");
        // Linear even on the logarithmic axis, since the table gives its positions as powers of
        // ten: on an axis from 0 to 5, the mark 2, labelled "100", lies at two fifths of the
        // width.
        const auto x = [&](double wert) {
            return f.links + f.breite * (wert - fall.x.von) / (fall.x.bis - fall.x.von);
        };
        // Turned round, as y grows downwards in SVG: the axis' upper end lies at f.oben.
        const auto y = [&](double wert) {
            return f.oben + f.hoehe * (1 - (wert - fall.y.von) / (fall.y.bis - fall.y.von));
        };

        // Each tick's label at its place, the axis' title, nothing else.
        const std::vector<Text> xTexte = texte(element(svg, "x-achse"));
        // One text more than there are marks: the title, which comes last. The y-axis below is
        // expected to have none.
        ASSERT_EQ(xTexte.size(), fall.x.marken.size() + 1);
        for (std::size_t i = 0; i < fall.x.marken.size(); ++i) {
            EXPECT_EQ(xTexte[i].inhalt, fall.x.marken[i].second);
            EXPECT_NEAR(xTexte[i].x, x(fall.x.marken[i].first), 0.01);
        }
        EXPECT_EQ(xTexte.back().inhalt, fall.x.titel);
        const std::vector<Text> yTexte = texte(element(svg, "y-achse"));
        ASSERT_EQ(yTexte.size(), fall.y.marken.size());
        for (std::size_t i = 0; i < fall.y.marken.size(); ++i) {
            EXPECT_EQ(yTexte[i].inhalt, fall.y.marken[i].second);
            EXPECT_NEAR(yTexte[i].y, y(fall.y.marken[i].first) + 4, 0.01);
        }

        std::string legende;
        for (const Text& text : texte(element(svg, "legende"))) legende += text.inhalt + '\n';
        for (std::size_t i = 0; i < fall.reihen.size(); ++i) {
            const Verlaufsfall::Reihe& reihe = fall.reihen[i];
            // Ids count by place in the chart, not by number in the lab: the series named "Reihe
            // 3" in the first case is drawn as "band2".
            const std::string nummer = i == 0 ? "" : std::to_string(i + 1);
            // The band's outline: its upper edge forwards, its lower edge back.
            const auto band = punkte(attribut(element(svg, "band" + nummer), "points"));
            ASSERT_GE(band.size(), 4u);
            // With 8 points, 0 to 3 are the upper edge from left to right and 4 to 7 the lower one
            // from right to left, so the last point belongs to the first count.
            const std::size_t haelfte = band.size() / 2;
            EXPECT_NEAR(band.front().first, x(fall.bandVonBis.first), 0.01);
            EXPECT_NEAR(band[haelfte - 1].first, x(fall.bandVonBis.second), 0.01);
            EXPECT_NEAR(band.front().second, y(reihe.obenZuerst), 0.01);
            EXPECT_NEAR(band.back().second, y(reihe.untenZuerst), 0.01);
            EXPECT_NEAR(band[haelfte - 1].second, y(reihe.obenZuletzt), 0.01);
            EXPECT_NEAR(band[haelfte].second, y(reihe.untenZuletzt), 0.01);
            const std::string theorie = element(svg, "theorie" + nummer);
            EXPECT_NEAR(std::stod(attribut(theorie, "y1")), y(reihe.theorie), 0.01);
            EXPECT_EQ(attribut(theorie, "stroke"), reihe.farbe);
            EXPECT_EQ(attribut(element(svg, "kurve" + nummer), "stroke"), reihe.farbe);
            EXPECT_NE(legende.find(reihe.kurvenname + '\n'), std::string::npos) << legende;
        }
    }
}

// On a grey copy the series are told apart by their dashes: each curve's
// stroke-dasharray its own, and the legend's entry for it drawn with the same.
TEST(Verlauf, reihenOhneFarbeAuseinander)
{
    std::vector<Anteilsverlauf> reihen;
    Rechenfaeden faeden;
    for (int i = 0; i < 4; ++i) {
        reihen.emplace_back(24 - i, static_cast<std::uint32_t>(i));
        // Asks again for what is still missing until the series has its 1000 trials.
        while (reihen.back().stand().versuche < 1000)
            reihen.back().rechne(1000 - reihen.back().stand().versuche, faeden);
    }
    const std::string svg = VerlaufAlsSvg(VerlaufsbildAus(Verlaufsreihen(reihen, {0, 1, 2, 3}), {}), "");
    const std::string legende = element(svg, "legende");
    std::vector<std::string> striche;
    for (const std::string nummer : {"", "2", "3", "4"}) {
        const std::string kurve = element(svg, "kurve" + nummer);
        const std::string strich = attribut(kurve, "stroke-dasharray");
        // Compared with all the patterns before it, so that no two curves share one. A later curve
        // that is missing fails as well, its empty pattern being the first one's.
        EXPECT_EQ(std::count(striche.begin(), striche.end(), strich), 0) << strich;
        striche.push_back(strich);
        // The closing "/>" belongs to the text sought: without it, a solid curve would also match
        // a dashed entry of the same colour and width.
        const std::string stift = "stroke=\"" + attribut(kurve, "stroke") + "\" stroke-width=\"" +
                                  attribut(kurve, "stroke-width") + "\"" +
                                  (strich.empty() ? "/>" : " stroke-dasharray=\"" + strich + "\"/>");
        EXPECT_NE(legende.find(stift), std::string::npos) << stift << '\n' << legende;
    }
    EXPECT_EQ(striche.front(), "");
}

}  // namespace
