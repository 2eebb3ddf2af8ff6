// SPDX-License-Identifier: MIT

#include "reihenanzeige.h"

#include "deutsch.h"
#include "diagramm.h"
#include "laborworte.h"
#include "worte.h"

QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar,
                    wuerfel::Versuchsart art)
{
    const wuerfel::Verlaufspunkt stand = reihe ? reihe->stand() : wuerfel::Verlaufspunkt{};
    const QString anteil = stand.versuche > 0
                               ? Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche))
                           : vorlesbar ? Reihenanzeige::tr("noch kein Versuch")
                                       : QStringLiteral("–");
    return QString::fromStdString(wuerfel::Reihenanzeigeanfang(nummer, art, wuerfe)) + anteil;
}

Reihenanzeige::Reihenanzeige(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("reihenanzeige"));
    // One line that fits any screen: the words are short and never wrap.
    setTextFormat(Qt::RichText);
}

void Reihenanzeige::zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, wuerfel::Versuchsart art)
{
    setzeText(Anzeigetext(nummer, wuerfe, reihe, false, art), Farbfeld(nummer),
              Anzeigetext(nummer, wuerfe, reihe, true, art));
}

void Reihenanzeige::zeigeKlasse(int nummer, const wuerfel::Klassenergebnis& klasse)
{
    const QString text =
        tr("Klasse · %1: %2")
            .arg(QString::fromStdString(wuerfel::Wuerfeanzahl(klasse.art, klasse.wuerfe)), Prozent(klasse.anteil));
    const QString farbfeld = QStringLiteral("<span style=\"color:%1\">■</span> ")
                                 .arg(QString::fromStdString(wuerfel::Hexfarbe(wuerfel::Klassenfarbe(nummer))));
    setzeText(text, farbfeld, text);
}

void Reihenanzeige::setzeText(const QString& text, const QString& farbfeld, const QString& vorlesbar)
{
    // The share in bold: what the class reads first.
    QString fett = text.toHtmlEscaped();
    const qsizetype teiler = fett.lastIndexOf(QStringLiteral(": ")) + 2;
    fett.insert(teiler, QStringLiteral("<b>")).append(QStringLiteral("</b>"));
    setText(farbfeld + fett);
    setAccessibleName(vorlesbar);
}
