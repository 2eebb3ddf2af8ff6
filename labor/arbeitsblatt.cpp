// SPDX-License-Identifier: MIT

#include "arbeitsblatt.h"

#include "ausfuhr.h"
#include "knopf.h"
#include "laboransicht.h"
#include "tasten.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The worksheet's words, in the catalogue's context "Arbeitsblatt".
struct Arbeitsblatt {
    // Gives the struct a static `tr` in the context "Arbeitsblatt", so that the free functions and
    // lambdas here can translate without belonging to a QObject.
    Q_DECLARE_TR_FUNCTIONS(Arbeitsblatt)
};

// The groups a class's tally has rows for.
constexpr int gruppen = 6;

QString tabelleAlsHtml(const QList<QStringList>& tabelle, const QString& zellenrand)
{
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" width=\"100%\">").arg(zellenrand);
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        const QString zelle = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        // One call of arg fills both markers: a field that itself contains "%1" then stays as it
        // is, where chained calls would put the next value into it. Escaping keeps a "<" in a
        // field from being read as a tag.
        for (const QString& feld : tabelle[i]) html += QStringLiteral("<%1>%2</%1>").arg(zelle, feld.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString zeilenAlsHtml(const QStringList& zeilen)
{
    // An exponent written after a ^ in the plain text ("(35/36)^K"), raised.
    static const QRegularExpression hochgestellt(QStringLiteral("\\^(\\w+)"));
    QStringList sicher;
    // A share never parts from its percent sign at the end of a line.
    for (const QString& zeile : zeilen) {
        // Escaping comes first: done last, it would turn the entity and the tags inserted here
        // into visible text. In "(35/36)^24" the pattern takes "24", the whole run of word
        // characters after the caret, and the caret itself is dropped.
        sicher << zeile.toHtmlEscaped()
                      .replace(QStringLiteral(" %"), QStringLiteral("&nbsp;%"))
                      .replace(hochgestellt, QStringLiteral("<sup>\\1</sup>"));
    }
    return sicher.join(QStringLiteral("<br>"));
}

// A text laid out for `geraet` (its resolution gives the letters' size in
// points), `breite` of its pixels wide.
class Textblock {
public:
    // The layout needs the device before it measures: `punkte` become pixels at its resolution, 9
    // points at 300 dpi being 37.5. It keeps the pointer, so `geraet` must outlive the block. Once
    // the width is set, `hoehe` gives the height of the wrapped text.
    Textblock(const QString& html, QPaintDevice* geraet, double breite, double punkte)
    {
        QFont schrift = dokument_.defaultFont();
        schrift.setPointSizeF(punkte);
        dokument_.setDefaultFont(schrift);
        dokument_.documentLayout()->setPaintDevice(geraet);
        // Qt's own margin around a document would narrow the text and add to `hoehe`; callers
        // leave their margins themselves.
        dokument_.setDocumentMargin(0);
        dokument_.setHtml(html);
        dokument_.setTextWidth(breite);
    }
    double hoehe() const { return dokument_.size().height(); }
    void zeichne(QPainter& maler, double y)
    {
        maler.save();
        maler.translate(0, y);
        dokument_.drawContents(&maler);
        maler.restore();
    }

private:
    QTextDocument dokument_;
};

// What gives a text laid out for an image its letters' size at `dpi`.
QImage messgeraet(double dpi)
{
    // One pixel is enough, since texts are measured against this image and not drawn on it. QImage
    // keeps its resolution in whole dots per metre: 300 / 0.0254 = 11811.02 is kept as 11811,
    // which reads back as 300 dpi.
    QImage messung(1, 1, QImage::Format_RGB32);
    messung.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    messung.setDotsPerMeterY(messung.dotsPerMeterX());
    return messung;
}

// The caption, then the view's table under its title.
QString beschriftungUndTabelle(const Blattinhalt& inhalt)
{
    QString html =
        QStringLiteral("<p style=\"font-size:small\">") + zeilenAlsHtml(inhalt.beschriftung) + QStringLiteral("</p>");
    if (!inhalt.tabelle.isEmpty()) {
        html += QStringLiteral("<p><b>") + inhalt.tabellentitel.toHtmlEscaped() + QStringLiteral("</b></p>") +
                tabelleAlsHtml(inhalt.tabelle, QStringLiteral("2"));
    }
    return html;
}

QSizeF bildform(const Blattinhalt& inhalt)
{
    // isEmpty holds as soon as one side is zero or less, so both sides returned are positive and
    // callers can divide by them.
    return inhalt.bild.isEmpty() ? QSizeF(4, 3) : inhalt.bild;
}

// The picture laid out with letters as large as on the screen: `ziel` in a
// device of `dpi` is so many of the screen's pixels.
void zeichneInGroesse(Laboransicht& ansicht, QPainter& maler, const QRectF& ziel, double dpi)
{
    // Device pixels times the screen's dpi over the device's are screen pixels: a target 2480 wide
    // at 300 dpi is laid out 793.6 wide for a screen of 96 dpi.
    const double bildschirm = ansicht.logicalDpiX();
    ansicht.zeichneBild(maler, ziel, ziel.size() * bildschirm / dpi);
}

}  // namespace

QString Lektionsfrage(wuerfel::Versuchsart art)
{
    return art == wuerfel::Versuchsart::EinWuerfel
               ? Arbeitsblatt::tr("Wie wahrscheinlich ist mindestens eine Sechs, wenn man einen Würfel %1-mal wirft?")
                     .arg(wuerfel::Standardwuerfe(art))
               : Arbeitsblatt::tr(
                     "Wie wahrscheinlich ist mindestens eine Doppelsechs, wenn man zwei Würfel %1-mal wirft?")
                     .arg(wuerfel::Standardwuerfe(art));
}

QString Lektionsfrage(const std::vector<wuerfel::Versuchsart>& arten)
{
    const auto hat = [&](wuerfel::Versuchsart art) {
        return std::find(arten.begin(), arten.end(), art) != arten.end();
    };
    if (hat(wuerfel::Versuchsart::EinWuerfel) && hat(wuerfel::Versuchsart::Wuerfelpaar)) {
        return Arbeitsblatt::tr("Worauf wettet man besser: auf mindestens eine Sechs in %1 Würfen eines Würfels "
                                "oder auf mindestens eine Doppelsechs in %2 Würfen zweier Würfel?")
            .arg(wuerfel::Standardwuerfe(wuerfel::Versuchsart::EinWuerfel))
            .arg(wuerfel::Standardwuerfe(wuerfel::Versuchsart::Wuerfelpaar));
    }
    // Calling front on an empty list would be undefined, so the pair's question stands in. Where
    // both kinds are present the comparison has already been returned, and the order of the list
    // no longer matters.
    return Lektionsfrage(arten.empty() ? wuerfel::Versuchsart::Wuerfelpaar : arten.front());
}

QString Lektionsfrage(const std::vector<wuerfel::Anteilsverlauf>& reihen)
{
    std::vector<wuerfel::Versuchsart> arten;
    for (const wuerfel::Anteilsverlauf& reihe : reihen) arten.push_back(reihe.art());
    return Lektionsfrage(arten);
}

QString SchreibeArbeitsblatt(Laboransicht& ansicht, QPagedPaintDevice& blatt)
{
    // The layout must be set before the painter begins, as the sizes read below depend on it: A4's
    // 210 by 297 mm less these margins leave 180 by 273 mm.
    blatt.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                                    QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&blatt)) return Arbeitsblatt::tr("Das Arbeitsblatt konnte nicht gedruckt werden.");
    maler.setRenderHint(QPainter::Antialiasing);
    const Blattinhalt inhalt = ansicht.blattinhalt();
    const double dpi = blatt.logicalDpiY();
    const double breite = blatt.width();
    const double abstand = 4 * dpi / 25.4;  // 4 mm

    // Lines to write on, then the question.
    const auto feld = [](const QString& name, int striche) {
        return name.toHtmlEscaped() + QStringLiteral(" ") + QString(striche, u'_');
    };
    Textblock kopf(QStringLiteral("<table width=\"100%\"><tr><td>%1</td><td align=\"right\">%2 %3</td></tr></table>"
                                  "<p style=\"font-size:large\"><b>%4</b></p>")
                       .arg(feld(Arbeitsblatt::tr("Name:"), 20), feld(Arbeitsblatt::tr("Klasse:"), 8),
                            feld(Arbeitsblatt::tr("Datum:"), 12), inhalt.frage.toHtmlEscaped()),
                   &blatt, breite, 11);
    QString unten = beschriftungUndTabelle(inhalt);
    QList<QStringList> strichliste{
        {Arbeitsblatt::tr("Gruppe"), Arbeitsblatt::tr("Versuche"), Arbeitsblatt::tr("Treffer")}};
    // The cells beside a group's name stay empty for the class to fill in. With its header and the
    // total the tally has 6 + 2 = 8 rows.
    for (int gruppe = 1; gruppe <= gruppen; ++gruppe)
        strichliste.append({Arbeitsblatt::tr("Gruppe %1").arg(gruppe), {}, {}});
    strichliste.append({Arbeitsblatt::tr("Zusammen"), {}, {}});
    unten +=
        QStringLiteral("<p><b>") +
        Arbeitsblatt::tr("Unsere eigenen Würfe: Jede Gruppe trägt ihre Versuche und Treffer ein.").toHtmlEscaped() +
        QStringLiteral("</b></p>") + tabelleAlsHtml(strichliste, QStringLiteral("7"));
    Textblock fuss(unten, &blatt, breite, 10);

    // The picture takes what the texts leave, in the shape it has on the screen; a view
    // without one (its table is its picture) has the texts beneath the question.
    const QSizeF form = bildform(inhalt);
    // Head and foot are laid out before the picture gets a size, since their height depends on how
    // the view's texts wrap. Two gaps come off, one above the picture and one beneath; long texts
    // can make the result negative.
    const double frei = blatt.height() - kopf.hoehe() - fuss.hoehe() - 2 * abstand;
    // The full width is tried first: 180 mm at 4:3 ask for a height of 135 mm. If 100 mm are free,
    // the height becomes 100 and the width below follows to 133.3, centred with 23.3 mm on either
    // side. The max keeps the upper bound from falling under the lower one, which clamp does not
    // allow.
    const double hoehe =
        inhalt.bild.isEmpty() ? 0 : std::clamp(breite * form.height() / form.width(), 0.0, std::max(frei, 0.0));
    const double bildbreite = std::min(breite, hoehe * form.width() / form.height());
    kopf.zeichne(maler, 0);
    const QRectF ziel((breite - bildbreite) / 2, kopf.hoehe() + abstand, bildbreite, hoehe);
    if (hoehe > 0) zeichneInGroesse(ansicht, maler, ziel, dpi);
    // With no picture drawn the foot moves up to where the picture would have begun, one gap
    // beneath the question.
    fuss.zeichne(maler, hoehe > 0 ? ziel.bottom() + abstand : ziel.top());
    return maler.end() ? QString() : Arbeitsblatt::tr("Das Arbeitsblatt konnte nicht gedruckt werden.");
}

namespace {

// The picture `breite` device pixels wide at `dpi` and its caption beneath, as laid out for both.
class BeschriftetesBild {
public:
    // Members are set in the order of their declaration: `inhalt_` must precede `bildhoehe_`,
    // which needs its shape, and `messung_` the caption laid out on it. At 2480 pixels and 300 dpi
    // a 4:3 picture is 1860 high, the margin 50 and the caption 2380 wide.
    BeschriftetesBild(Laboransicht& ansicht, double breite, double dpi)
        : ansicht_(ansicht),
          inhalt_(ansicht.blattinhalt()),
          breite_(breite),
          dpi_(dpi),
          bildhoehe_(std::round(breite * bildform(inhalt_).height() / bildform(inhalt_).width())),
          rand_(std::round(dpi / 6)),  // beside the caption, a sixth of an inch
          messung_(messgeraet(dpi))
    {
        beschriftung_.emplace(zeilenAlsHtml(inhalt_.beschriftung), &messung_, breite - 2 * rand_, 9);
    }
    double hoehe() const
    {
        // Rounded up, so that the caption's last row of pixels is kept when `Druckbild` turns the
        // height into an int. Without a caption its two margins go as well.
        return bildhoehe_ + (inhalt_.beschriftung.isEmpty() ? 0 : std::ceil(beschriftung_->hoehe() + 2 * rand_));
    }
    int punkteJeMeter() const { return messung_.dotsPerMeterX(); }
    void zeichne(QPainter& maler)
    {
        zeichneInGroesse(ansicht_, maler, QRectF(0, 0, breite_, bildhoehe_), dpi_);
        maler.save();
        maler.translate(rand_, 0);
        beschriftung_->zeichne(maler, bildhoehe_ + rand_);
        maler.restore();
    }

private:
    Laboransicht& ansicht_;
    Blattinhalt inhalt_;
    double breite_;
    double dpi_;
    double bildhoehe_;
    double rand_;
    QImage messung_;  // gives the caption's letters their size at `dpi`
    // Optional, as a QTextDocument can be neither copied nor assigned and is built in place in the
    // constructor. Declared after `messung_`, it is destroyed before the image its layout points
    // to.
    std::optional<Textblock> beschriftung_;
};

}  // namespace

QImage Druckbild(Laboransicht& ansicht, int breite, double dpi)
{
    BeschriftetesBild beschriftet(ansicht, breite, dpi);
    QImage bild(breite, static_cast<int>(beschriftet.hoehe()), QImage::Format_RGB32);
    // QImage is null when its memory cannot be had. It goes back as it is: `PngDaten` makes empty
    // bytes of it, and `SpeichereDatei` an error text.
    if (bild.isNull()) return bild;
    // The density must match the one the caption was measured at and be set before the painter
    // opens, or the letters come out at another size than the lines were broken for.
    bild.setDotsPerMeterX(beschriftet.punkteJeMeter());
    bild.setDotsPerMeterY(beschriftet.punkteJeMeter());
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    beschriftet.zeichne(maler);
    return bild;
}

QSizeF ZeichneMitBeschriftung(Laboransicht& ansicht, QPainter* maler, double breite, double dpi)
{
    // The texts are laid out anew in each call, so measuring and drawing agree as long as both get
    // the same width and dpi and the view does not change in between.
    BeschriftetesBild beschriftet(ansicht, breite, dpi);
    if (maler) beschriftet.zeichne(*maler);
    return {breite, beschriftet.hoehe()};
}

QImage Tabellenbild(const Blattinhalt& inhalt, int breite, double dpi)
{
    QImage messung = messgeraet(dpi);
    const double rand = std::round(dpi / 6);  // a sixth of an inch, as beside a picture's caption
    Textblock text(beschriftungUndTabelle(inhalt), &messung, breite - 2 * rand, 9);
    QImage bild(breite, static_cast<int>(std::ceil(text.hoehe() + 2 * rand)), QImage::Format_RGB32);
    if (bild.isNull()) return bild;
    bild.setDotsPerMeterX(messung.dotsPerMeterX());
    bild.setDotsPerMeterY(messung.dotsPerMeterY());
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.translate(rand, 0);
    text.zeichne(maler, rand);
    return bild;
}

QPushButton* NeuerArbeitsblattknopf(Laboransicht* ansicht)
{
    auto* knopf = NeuerKnopf(Arbeitsblatt::tr("Arbeitsblatt &drucken …"), QStringLiteral("arbeitsblatt"));
    knopf->setToolTip(Arbeitsblatt::tr("Druckt ein Arbeitsblatt dieser Ansicht auf A4 oder speichert es als PDF (%1)")
                          .arg(Tastenname(Taste::Arbeitsblatt)));
    // `ansicht` is the connection's context: when it is destroyed the connection goes with it, and
    // the captured pointer is not used again.
    QObject::connect(knopf, &QPushButton::clicked, ansicht, [ansicht] {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(Arbeitsblatt::tr("Würfellabor – Arbeitsblatt"));
        drucker.setPageSize(QPageSize(QPageSize::A4));
        // Without a printer the dialog offers the file, in the home folder.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            // A name ending in .pdf switches QPrinter to PDF output, which the test for `datei`
            // below looks for.
            drucker.setOutputFileName(QDir::home().filePath(QStringLiteral("wuerfellabor-arbeitsblatt.pdf")));
        }
        QPrintDialog dialog(&drucker, ansicht);
        dialog.setWindowTitle(Arbeitsblatt::tr("Arbeitsblatt drucken"));
        if (dialog.exec() != QDialog::Accepted) return;
        // A PDF chosen in the dialog is written as every file of the lab is, whole or not at all.
        const bool datei = drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty();
        // Both functions answer with an empty text on success, so one test serves paper and file
        // alike.
        if (const QString fehler = datei ? SpeichereArbeitsblatt(*ansicht, drucker.outputFileName())
                                         : SchreibeArbeitsblatt(*ansicht, drucker);
            !fehler.isEmpty()) {
            QMessageBox::warning(ansicht, ansicht->window()->windowTitle(), fehler);
        }
    });
    return knopf;
}
