// SPDX-License-Identifier: MIT

#include "reihenanzeige.h"

#include "deutsch.h"
#include "laborworte.h"
#include "worte.h"

QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar)
{
    const wuerfel::Verlaufspunkt stand = reihe ? reihe->stand() : wuerfel::Verlaufspunkt{};
    const QString anteil = stand.versuche > 0
                               ? Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche))
                           : vorlesbar ? Reihenanzeige::tr("noch kein Versuch")
                                       : QStringLiteral("–");
    return QString::fromStdString(wuerfel::Reihenanzeigeanfang(nummer, wuerfe)) + anteil;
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
    setText(Farbfeld(nummer) + text);
    setAccessibleName(Anzeigetext(nummer, wuerfe, reihe, true));
}
