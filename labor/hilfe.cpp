// SPDX-License-Identifier: MIT

#include "hilfe.h"

#include "katalog.h"
#include "tasten.h"
#include "wuerfel_version.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

// rcc's initializer, which a static library's linker would drop unasked.
static void ladeHilfe()
{
    // The macro declares an outside function, so it must stand in a function outside every
    // namespace; moved into the unnamed one below it would no longer link.
    Q_INIT_RESOURCE(hilfe);
}

namespace {

// Free functions have no tr(), so the context is named here. It has to match the "Hilfe" in the
// QT_TRANSLATE_NOOP marks, or the lookup misses and the German source text is shown.
QString wort(const char* text)
{
    return QCoreApplication::translate("Hilfe", text);
}

// Registers the resources before each read, so no caller depends on start-up order. A path that
// cannot be opened ends the program: the files are built in, and the user could do nothing about a
// missing one.
QString ressource(const QString& pfad)
{
    ladeHilfe();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) qFatal("resource %s missing", qPrintable(pfad));
    return QString::fromUtf8(datei.readAll());
}

// The table of keys, as the handbook shows it.
QString Tastentabelle()
{
    QString zeilen;
    // Two passes over the same table: first the keys that work everywhere, then those of the
    // presentation. Each binding passes the filter in exactly one of them.
    for (const bool vortrag : {false, true}) {
        zeilen += QStringLiteral("<tr><th colspan=\"2\" align=\"left\">%1</th></tr>")
                      .arg(vortrag ? wort(QT_TRANSLATE_NOOP("Hilfe", "Nur in der Präsentation"))
                                   : wort(QT_TRANSLATE_NOOP("Hilfe", "Überall im Fenster")));
        for (const Tastenbelegung& belegung : Tasten()) {
            if (belegung.nurInDerPraesentation != vortrag) continue;
            // Key names and effects are plain text and are escaped, since a key such as "<" would
            // otherwise be read as markup. Both values go into one arg call, so a percent sign in
            // the first is not taken for a placeholder.
            zeilen += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                          .arg(Tastenname(belegung).toHtmlEscaped(), Wirkung(belegung).toHtmlEscaped());
        }
    }
    return QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(zeilen);
}

// A dialog of the lab's that stays beside the window: found again by its name.
template <typename Inhalt>
QDialog* Hilfsfenster(QWidget* fenster, const QString& name, const QString& titel, Inhalt fuelle)
{
    // Closing only hides the dialog, so a later request finds it here and fuelle does not run
    // again. The contents are therefore those of the first request.
    if (auto* da = fenster->findChild<QDialog*>(name)) return da;
    auto* dialog = new QDialog(fenster);
    // Without this name the lookup above would find nothing, and each request would build another
    // dialog.
    dialog->setObjectName(name);
    dialog->setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(dialog);
    // The contents go in before the button box, which puts the buttons at the bottom.
    fuelle(*spalte);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so its click arrives as rejected and not as accepted.
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    spalte->addWidget(knoepfe);
    return dialog;
}

// Serves a new dialog and one already open alike: show does nothing for a visible one, and the
// other two calls bring it to the front and ask for the keyboard.
void zeige(QDialog* dialog)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace

QString Handbuchtext()
{
    return Handbuchtext(wuerfel::gewaehlteSprache());
}

QString Handbuchtext(wuerfel::Sprache sprache)
{
    // German is the fallback for every value but Englisch. The page marks the place of the key
    // table with an HTML comment, which is swapped for the table built from the bindings, so the
    // handbook's keys cannot drift from the real ones.
    return ressource(sprache == wuerfel::Sprache::Englisch ? QStringLiteral(":/hilfe/handbuch_en.html")
                                                           : QStringLiteral(":/hilfe/handbuch_de.html"))
        .replace(QStringLiteral("<!--TASTEN-->"), Tastentabelle());
}

void zeigeHandbuch(QWidget* fenster)
{
    QDialog* dialog = Hilfsfenster(fenster, QStringLiteral("handbuch"), wort(QT_TRANSLATE_NOOP("Hilfe", "Handbuch")),
                                   [](QVBoxLayout& spalte) {
                                       // Created without a parent: adding it to the layout hands
                                       // it to the dialog, which deletes it.
                                       auto* text = new QTextBrowser;
                                       text->setObjectName(QStringLiteral("handbuchtext"));
                                       text->setOpenExternalLinks(true);
                                       text->setHtml(Handbuchtext());
                                       spalte.addWidget(text);
                                   });
    // The larger of hint and minimum counts for each side: a hint of 300 by 700 gives 640 by 700.
    // This runs at each request, also for a dialog found again.
    dialog->resize(dialog->sizeHint().expandedTo(QSize(640, 560)));
    zeige(dialog);
}

QString Ueberkopf()
{
    const auto verweis = [](const char* url) {
        return QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(url));
    };
    // All four values are filled in by one arg call, so none is searched for the placeholders of
    // the next. The holder's name is escaped because the label reads rich text; the two links are
    // markup already and must not be.
    return wort(QT_TRANSLATE_NOOP("Hilfe", "<h3>Würfellabor %1</h3><p>Copyright © %2<br>Lizenz MIT, freie Software "
                                           "ohne jede Gewährleistung</p><p>Homepage: %3<br>Fehler melden: %4</p>"))
        .arg(QStringLiteral(WUERFEL_VERSION), QStringLiteral(WUERFEL_URHEBER).toHtmlEscaped(), verweis(WUERFEL_HEIMAT),
             verweis(WUERFEL_FEHLERMELDUNG));
}

QString Lizenztext()
{
    return ressource(QStringLiteral(":/hilfe/LICENSE"));
}

void zeigeUeber(QWidget* fenster)
{
    zeige(Hilfsfenster(fenster, QStringLiteral("ueber"), wort(QT_TRANSLATE_NOOP("Hilfe", "Über Würfellabor")),
                       [](QVBoxLayout& spalte) {
                           auto* kopf = new QLabel(Ueberkopf());
                           kopf->setObjectName(QStringLiteral("ueberkopf"));
                           kopf->setTextFormat(Qt::RichText);
                           kopf->setOpenExternalLinks(true);
                           kopf->setTextInteractionFlags(Qt::TextBrowserInteraction);
                           spalte.addWidget(kopf);
                           // A plain text widget shows the licence as it stands, so angle brackets
                           // in it are not taken for tags.
                           auto* lizenz = new QPlainTextEdit(Lizenztext());
                           lizenz->setObjectName(QStringLiteral("lizenz"));
                           lizenz->setReadOnly(true);
                           lizenz->setAccessibleName(wort(QT_TRANSLATE_NOOP("Hilfe", "Lizenz")));
                           const QFontMetrics mass(lizenz->font());
                           // Room for 74 letters x and 14 lines in the widget's own font, so it
                           // grows with the user's font: at 8 pixels a letter and 16 a line, 592
                           // by 224.
                           lizenz->setMinimumSize(mass.horizontalAdvance(QString(74, u'x')), mass.lineSpacing() * 14);
                           spalte.addWidget(lizenz);
                       }));
}
