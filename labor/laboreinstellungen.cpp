// SPDX-License-Identifier: MIT

#include "laboreinstellungen.h"

#include "einstellungsdatei.h"

#include <limits>

namespace {

// Carries the lesson between starts by mapping `Laboreinstellungen` onto the keys of one settings
// file and back. Reading starts from a struct with its first values and hands each number and flag
// along as its own fallback, so a missing or malformed one changes nothing. Reading and writing
// share the key constants and this builder, and must stay in step. Series count from 0 in the
// array but from 1 in the file: index 0 with "wuerfe" gives "reihe1/wuerfe".
QString reihenschluessel(std::size_t reihe, const char* wert)
{
    return QStringLiteral("reihe%1/").arg(reihe + 1) + QLatin1String(wert);
}

// The keys of the file, as every version has written them.
const QString gleichSchluessel = QStringLiteral("reihen/gleicheFolge");
const QString tempoSchluessel = QStringLiteral("lauf/tempo");
const QString zielSchluessel = QStringLiteral("lauf/ziel");
const QString ansichtSchluessel = QStringLiteral("ansicht/seite");
const QString rahmenSchluessel = QStringLiteral("fenster/rahmen");
const QString laeufeSchluessel = QStringLiteral("laeufe/anzahl");
const QString versucheJeLaufSchluessel = QStringLiteral("laeufe/versucheJeLauf");
const QString laeufeReiheSchluessel = QStringLiteral("laeufe/reihe");
const QString theorieVerborgenSchluessel = QStringLiteral("theorie/verborgen");
const QString paarSchluessel = QStringLiteral("theorie/paar");
const QString einWuerfelSchluessel = QStringLiteral("theorie/einWuerfel");
const QString verhaeltnisSchluessel = QStringLiteral("theorie/verhaeltnisregel");
const QString summeSchluessel = QStringLiteral("theorie/summenregel");
// A series' kind in the file; anything else, or none, is a pair.
const QString einWuerfelWert = QStringLiteral("einWuerfel");
const QString paarWert = QStringLiteral("paar");

// A value of the file as `T`, or `vorgabe` where it is missing or of another form.
bool lies(const Einstellungsdatei& datei, const QString& schluessel, bool vorgabe)
{
    const QVariant wert = datei.value(schluessel);
    if (!wert.isValid()) return vorgabe;
    // Compared as whole words, because QVariant::toBool takes nearly every text other than "false"
    // and "0" as true. Here "1" or "True" gives `vorgabe`.
    const QString text = wert.toString();
    if (text == u"true") return true;
    if (text == u"false") return false;
    return vorgabe;
}

// For whole numbers. A bool picks the overload above, since a plain function wins over a template
// that matches equally well.
template <typename Zahl>
Zahl lies(const Einstellungsdatei& datei, const QString& schluessel, Zahl vorgabe)
{
    bool zahl = false;
    const qlonglong wert = datei.value(schluessel).toLongLong(&zahl);
    // The range is checked before the value is narrowed: for an int, 3000000000 parses but exceeds
    // 2147483647, so `vorgabe` comes back instead of a wrapped number. A value within the type's
    // range passes, whatever it means for the setting.
    return zahl && wert >= std::numeric_limits<Zahl>::min() && wert <= std::numeric_limits<Zahl>::max()
               ? static_cast<Zahl>(wert)
               : vorgabe;
}

}  // namespace

// Each call makes a new object that the caller owns; the window opens one to read at its start and
// another to write as it closes.
std::unique_ptr<Einstellungsdatei> OeffneLaboreinstellungen()
{
    return std::make_unique<Einstellungsdatei>(QStringLiteral("wuerfel/wuerfellabor.conf"));
}

// The first series starts where the window and wuerfel-sim start; the others
// at short numbers that lie about half, a quarter and three quarters of the
// generator's period of 2^32 draws further on, so that no two series share a
// draw for the first 50 million trials or so (of 24 throws).
std::uint32_t Anfangsstart(int reihe)
{
    // One entry for each of the `hoechstensReihen` series; `reihe` must lie from 0 to 3, as the
    // index is not checked.
    static constexpr std::uint32_t zustaende[] = {0, 3491, 9861, 5926};
    return zustaende[reihe];
}

Laboreinstellungen Laboreinstellungen::lies(const Einstellungsdatei& datei)
{
    Laboreinstellungen gelesen;
    for (std::size_t i = 0; i < gelesen.reihen.size(); ++i) {
        Reihe& reihe = gelesen.reihen[i];
        // The first series keeps its `true`, whatever the file holds. The leading `::` is needed
        // because this member, also called `lies`, hides the helpers of the same name.
        if (i > 0) reihe.dabei = ::lies(datei, reihenschluessel(i, "dabei"), reihe.dabei);
        reihe.wuerfe = ::lies(datei, reihenschluessel(i, "wuerfe"), reihe.wuerfe);
        // Kept as text and not parsed here, so an odd entry reaches the column as it was typed.
        reihe.start = datei.value(reihenschluessel(i, "start"), reihe.start).toString();
        if (datei.value(reihenschluessel(i, "art")).toString() == einWuerfelWert) {
            reihe.art = wuerfel::Versuchsart::EinWuerfel;
        }
    }
    gelesen.gleicheFolge = ::lies(datei, gleichSchluessel, gelesen.gleicheFolge);
    gelesen.tempo = ::lies(datei, tempoSchluessel, gelesen.tempo);
    gelesen.ziel = ::lies(datei, zielSchluessel, gelesen.ziel);
    gelesen.ansicht = datei.value(ansichtSchluessel, gelesen.ansicht).toString();
    gelesen.rahmen = datei.value(rahmenSchluessel, gelesen.rahmen).toByteArray();
    gelesen.laeufe = ::lies(datei, laeufeSchluessel, gelesen.laeufe);
    gelesen.versucheJeLauf = ::lies(datei, versucheJeLaufSchluessel, gelesen.versucheJeLauf);
    gelesen.laeufeReihe = ::lies(datei, laeufeReiheSchluessel, gelesen.laeufeReihe);
    gelesen.theorieVerborgen = ::lies(datei, theorieVerborgenSchluessel, gelesen.theorieVerborgen);
    Theoriekurven& kurven = gelesen.theoriekurven;
    kurven.paar = ::lies(datei, paarSchluessel, kurven.paar);
    kurven.einWuerfel = ::lies(datei, einWuerfelSchluessel, kurven.einWuerfel);
    kurven.verhaeltnisregel = ::lies(datei, verhaeltnisSchluessel, kurven.verhaeltnisregel);
    kurven.summenregel = ::lies(datei, summeSchluessel, kurven.summenregel);
    return gelesen;
}

void Laboreinstellungen::schreibe(Einstellungsdatei& datei) const
{
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        // Left out for the first series, just as reading leaves it out.
        if (i > 0) datei.setValue(reihenschluessel(i, "dabei"), reihen[i].dabei);
        datei.setValue(reihenschluessel(i, "wuerfe"), reihen[i].wuerfe);
        datei.setValue(reihenschluessel(i, "start"), reihen[i].start);
        // Written for a pair too, so that an "einWuerfel" from an earlier lesson is replaced and
        // does not come back at the next start.
        datei.setValue(reihenschluessel(i, "art"),
                       reihen[i].art == wuerfel::Versuchsart::EinWuerfel ? einWuerfelWert : paarWert);
    }
    datei.setValue(gleichSchluessel, gleicheFolge);
    // Where std::int64_t is a long, its conversion to QVariant is ambiguous; naming qlonglong
    // settles it, and `lies` reads the value back through the same type.
    datei.setValue(tempoSchluessel, QVariant::fromValue<qlonglong>(tempo));
    datei.setValue(zielSchluessel, QVariant::fromValue<qlonglong>(ziel));
    datei.setValue(ansichtSchluessel, ansicht);
    datei.setValue(rahmenSchluessel, rahmen);
    datei.setValue(laeufeSchluessel, laeufe);
    datei.setValue(versucheJeLaufSchluessel, versucheJeLauf);
    datei.setValue(laeufeReiheSchluessel, laeufeReihe);
    datei.setValue(theorieVerborgenSchluessel, theorieVerborgen);
    datei.setValue(paarSchluessel, theoriekurven.paar);
    datei.setValue(einWuerfelSchluessel, theoriekurven.einWuerfel);
    datei.setValue(verhaeltnisSchluessel, theoriekurven.verhaeltnisregel);
    datei.setValue(summeSchluessel, theoriekurven.summenregel);
}
