// SPDX-License-Identifier: MIT

#include "reihenanzeige.h"

#include "deutsch.h"
#include "diagramm.h"
#include "laborworte.h"
#include "worte.h"

#include <QFontMetrics>

namespace {

Reihenanzeige::Anzeigeteile TeileDerAnzeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe,
                                            bool vorlesbar, wuerfel::Versuchsart art)
{
    const wuerfel::Verlaufspunkt stand = reihe ? reihe->stand() : wuerfel::Verlaufspunkt{};
    Reihenanzeige::Anzeigeteile teile{
        QString::fromStdString(wuerfel::Reihenanzeigeanfang(nummer, art, wuerfe)), {}, {}};
    if (stand.versuche > 0) {
        teile.zahlen = TrefferVonVersuchen(stand.treffer, stand.versuche) + QStringLiteral(", ");
        teile.anteil = Prozent(static_cast<double>(stand.treffer) / static_cast<double>(stand.versuche));
    } else {
        teile.anteil = vorlesbar ? Reihenanzeige::tr("noch kein Versuch") : QStringLiteral("–");
    }
    return teile;
}

}  // namespace

QString Anzeigetext(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, bool vorlesbar,
                    wuerfel::Versuchsart art)
{
    const Reihenanzeige::Anzeigeteile teile = TeileDerAnzeige(nummer, wuerfe, reihe, vorlesbar, art);
    return teile.anfang + teile.zahlen + teile.anteil;
}

Reihenanzeige::Reihenanzeige(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("reihenanzeige"));
    setTextFormat(Qt::RichText);
}

void Reihenanzeige::zeige(int nummer, int wuerfe, const wuerfel::Anteilsverlauf* reihe, wuerfel::Versuchsart art,
                          const QFont& zahlenschrift, int breite)
{
    zeigeTeile(TeileDerAnzeige(nummer, wuerfe, reihe, false, art), Farbfeld(nummer), zahlenschrift, breite);
    setAccessibleName(Anzeigetext(nummer, wuerfe, reihe, true, art));
}

void Reihenanzeige::zeigeKlasse(int nummer, const wuerfel::Klassenergebnis& klasse, const QFont& zahlenschrift,
                                int breite)
{
    const Anzeigeteile teile{
        tr("Klasse · %1: ").arg(QString::fromStdString(wuerfel::Wuerfeanzahl(klasse.art, klasse.wuerfe))),
        TrefferVonVersuchen(klasse.treffer, klasse.versuche) + QStringLiteral(", "), Prozent(klasse.anteil)};
    const QString farbfeld = QStringLiteral("<span style=\"color:%1\">■</span> ")
                                 .arg(QString::fromStdString(wuerfel::Hexfarbe(wuerfel::Klassenfarbe(nummer))));
    zeigeTeile(teile, farbfeld, zahlenschrift, breite);
    setAccessibleName(teile.anfang + teile.zahlen + teile.anteil);
}

void Reihenanzeige::zeigeTeile(const Anzeigeteile& teile, const QString& farbfeld, const QFont& zahlenschrift,
                               int breite)
{
    zahlenschrift_ = zahlenschrift;
    // One line where it fits `breite`; else the counts and the share on a line of their own.
    const QFontMetrics klein(zahlenschrift);
    QFont fett = font();
    fett.setBold(true);
    const int anteil = QFontMetrics(fett).horizontalAdvance(teile.anteil);
    const int zeile = klein.horizontalAdvance(QStringLiteral("■ ") + teile.anfang + teile.zahlen) + anteil;
    const auto ungebrochen = [](const QString& text) {
        return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
    };
    // The counts and the share too wide for `breite`: broken at the last space of the counts that fits.
    QString zahlen = ungebrochen(teile.zahlen);
    if (klein.horizontalAdvance(teile.zahlen) + anteil > breite) {
        const QString text = teile.zahlen.trimmed();
        for (qsizetype bruch = text.lastIndexOf(u' '); bruch > 0; bruch = text.lastIndexOf(u' ', bruch - 1)) {
            if (klein.horizontalAdvance(text.left(bruch)) <= breite) {
                zahlen =
                    ungebrochen(text.left(bruch)) + QStringLiteral("<br>") + ungebrochen(text.mid(bruch + 1) + u' ');
                break;
            }
        }
    }
    setText(QStringLiteral("<span style=\"font-size:%1px\">").arg(QFontInfo(zahlenschrift).pixelSize()) + farbfeld +
            teile.anfang.toHtmlEscaped() + (zeile <= breite ? QString() : QStringLiteral("<br>")) + zahlen +
            QStringLiteral("</span><b>") + ungebrochen(teile.anteil) + QStringLiteral("</b>"));
}
