// SPDX-License-Identifier: MIT

#include "reihenanzeige.h"

#include "anteilsdiagramm.h"
#include "deutsch.h"

QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar)
{
    QString text = QStringLiteral("Reihe %1 · %2: ").arg(nummer + 1).arg(Anzahl(wuerfe, "Wurf", "Würfe"));
    const wuerfel::Verlaufspunkt stand = reihe ? reihe->stand() : wuerfel::Verlaufspunkt{};
    if (stand.versuche == 0) return text + (vorlesbar ? QStringLiteral("noch kein Versuch") : QStringLiteral("–"));
    return text + Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche));
}

Reihenanzeige::Reihenanzeige(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("reihenanzeige"));
    // One line that fits any screen: the words are short and never wrap.
    setTextFormat(Qt::RichText);
}

void Reihenanzeige::zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe)
{
    // The share in bold: what the class reads first.
    QString text = Anzeigetext(nummer, wuerfe, reihe).toHtmlEscaped();
    const qsizetype teiler = text.lastIndexOf(QStringLiteral(": ")) + 2;
    text.insert(teiler, QStringLiteral("<b>")).append(QStringLiteral("</b>"));
    setText(
        QStringLiteral("<span style=\"color:%1\">■</span> ").arg(Reihenfarbe(static_cast<std::size_t>(nummer)).name()) +
        text);
    setAccessibleName(Anzeigetext(nummer, wuerfe, reihe, true));
}
