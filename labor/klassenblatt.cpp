// SPDX-License-Identifier: MIT

// The worksheet and Kopieren of "Echte Würfe", which has no picture: the
// lesson's question of the kinds thrown, the class's pooled result of each
// kind and throws as the lab's captions name a series, and the table of the
// groups (name, kind, throws, trials, hits, share), the calls of each kind
// and throws as a row of their own, and the whole class's row of each, with
// the theory and its 2σ range in those rows unless the teacher hides them.
// Apart from the view's widgets; its words are the view's, the table's
// headers its table's.

#include "klassenansicht.h"

#include "arbeitsblatt.h"
#include "deutsch.h"
#include "verlaufsbild.h"
#include "worte.h"

#include <span>

namespace {

QString anzahl(std::optional<std::int64_t> wert)
{
    return wert ? Ganzzahl(*wert) : QString();
}

}  // namespace

Blattinhalt Klassenansicht::blattinhalt() const
{
    using wuerfel::Versuchsart;
    const auto arten = bogen_.arten();
    std::vector<wuerfel::Klassenergebnis> klasse;
    std::vector<Versuchsart> geworfen;
    for (const auto& [art, wuerfe] : arten) {
        klasse.push_back(bogen_.ergebnis(art, wuerfe));
        geworfen.push_back(art);
    }
    Blattinhalt inhalt;
    inhalt.frage = Lektionsfrage(geworfen);

    // The class's result of each kind and throws as the other views' captions name it.
    std::vector<wuerfel::Verlaufspunkt> punkte;
    for (const wuerfel::Klassenergebnis& ergebnis : klasse) punkte.push_back({ergebnis.versuche, ergebnis.treffer});
    std::vector<wuerfel::Verlaufsreihe> reihen;
    for (std::size_t i = 0; i < klasse.size(); ++i) {
        if (klasse[i].versuche == 0) continue;
        reihen.push_back(
            {static_cast<int>(reihen.size()), klasse[i].wuerfe, 0, std::span(&punkte[i], 1), klasse[i].art, true});
    }
    if (reihen.empty()) inhalt.beschriftung << tr("Noch keine Würfe der Klasse.");
    for (const std::string& zeile :
         wuerfel::Beschriftung(reihen, wuerfel::Jetzt(), theorie_, wuerfel::ArtenGemischt(geworfen)))
        inhalt.beschriftung << QString::fromStdString(zeile);

    if (bogen_.leer()) return inhalt;
    inhalt.tabellentitel = tr("Die Würfe der Klasse");
    QStringList kopf{tr("Gruppe"), tr("Versuchsart"), tr("Würfe"), tr("Versuche"), tr("Treffer"), tr("Anteil")};
    if (theorie_) kopf << tr("Theorie") << tr("2σ-Bereich");
    inhalt.tabelle.append(kopf);
    const auto zeile = [&](const QString& name, Versuchsart art, int wuerfe, std::optional<std::int64_t> versuche,
                           std::optional<std::int64_t> treffer) {
        const bool gezaehlt = versuche && treffer && *versuche > 0;
        QStringList felder{name,
                           QString::fromStdString(wuerfel::Versuchsartname(art)),
                           QString::number(wuerfe),
                           anzahl(versuche),
                           anzahl(treffer),
                           gezaehlt ? Prozent(static_cast<double>(*treffer) / static_cast<double>(*versuche))
                                    : QStringLiteral("–")};
        // The theory's columns are the class's rows' alone.
        if (theorie_) felder << QString() << QString();
        return felder;
    };
    for (const wuerfel::Gruppenzeile& gruppe : bogen_.gruppen()) {
        inhalt.tabelle.append(
            zeile(QString::fromStdString(gruppe.name), gruppe.art, gruppe.wuerfe, gruppe.versuche, gruppe.treffer));
    }
    for (const auto& [art, wuerfe] : arten) {
        std::int64_t versuche = 0;
        std::int64_t treffer = 0;
        for (const wuerfel::Zuruf& zuruf : bogen_.zurufe()) {
            if (zuruf.art != art || zuruf.wuerfe != wuerfe) continue;
            ++versuche;
            treffer += zuruf.treffer ? 1 : 0;
        }
        if (versuche > 0) inhalt.tabelle.append(zeile(tr("Zurufe"), art, wuerfe, versuche, treffer));
    }
    for (const wuerfel::Klassenergebnis& ergebnis : klasse) {
        if (ergebnis.versuche == 0) continue;
        QStringList felder =
            zeile(tr("Ganze Klasse"), ergebnis.art, ergebnis.wuerfe, ergebnis.versuche, ergebnis.treffer);
        if (theorie_) {
            felder[6] = Prozent(ergebnis.theorie);
            felder[7] = tr("%1 bis %2").arg(Prozent(ergebnis.band.unten), Prozent(ergebnis.band.oben));
        }
        inhalt.tabelle.append(felder);
    }
    return inhalt;
}
