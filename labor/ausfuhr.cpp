// SPDX-License-Identifier: MIT

#include "ausfuhr.h"

#include "anteilsdiagramm.h"
#include "zieldatei.h"

#include <QApplication>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <functional>
#include <stdexcept>

namespace {

// Checks the path, then makes the content and writes it: a file that cannot
// be written costs no drawing, and a drawing that fails writes nothing.
QString speichere(const QString& pfad, const char* endung, const std::function<QByteArray()>& inhalt)
{
    try {
        // Building the writer comes first because its constructor does the checking; the path
        // passes through Qt's file name encoding on the way in and back through decodeName for the
        // message.
        const wuerfel::Zieldatei datei(wuerfel::MitEndung(QFile::encodeName(pfad).toStdString(), endung));
        const QByteArray bytes = inhalt();
        // Empty bytes stand for a drawing that failed, as when SpeicherePng cannot encode its
        // picture. The CSV content can never be empty, since it begins with the byte-order mark.
        if (bytes.isEmpty()) {
            return QStringLiteral("„%1“ konnte nicht gespeichert werden: nicht genug Speicher für das Bild")
                .arg(QFile::decodeName(datei.pfad().c_str()));
        }
        datei.schreibe({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        return {};
    } catch (const std::runtime_error& fehler) {
        return QString::fromUtf8(fehler.what());
    }
}

}  // namespace

QString FrageNachDatei(QWidget* eltern, const QString& titel, const QString& endung, const QString& filter)
{
    // Suggests a file in the home folder, for example "wuerfellabor.png" for the ending "png".
    QFileDialog dialog(eltern, titel, QDir::home().filePath(QStringLiteral("wuerfellabor.") + endung), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(endung);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString SpeicherePng(QChartView& diagramm, const QString& pfad)
{
    return speichere(pfad, "png", [&] {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        // A failed save gives an empty array instead of half a picture, and speichere turns that
        // into its message about memory.
        return diagramm.grab().save(&puffer, "PNG") ? puffer.data() : QByteArray();
    });
}

QString SpeichereSvg(Anteilsdiagramm& diagramm, const QString& pfad, const QString& titel)
{
    return speichere(pfad, "svg", [&] {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator zeichnung;
        zeichnung.setOutputDevice(&puffer);
        zeichnung.setSize(diagramm.size());
        // The view box matches the size, so one unit of the drawing is one pixel of the widget.
        zeichnung.setViewBox(QRect(QPoint(0, 0), diagramm.size()));
        zeichnung.setTitle(titel);
        zeichnung.setDescription(QStringLiteral("Gezeichnet mit dem Würfellabor"));
        diagramm.ohneUeberstand([&] {
            // The painter must be gone before the buffer is read: its destructor ends the
            // painting, and only then does the generator write the finished SVG. That is why it
            // lives inside this inner function.
            QPainter maler(&zeichnung);
            diagramm.render(&maler);
        });
        return puffer.data();
    });
}

QString CsvText(const std::vector<wuerfel::Anteilsverlauf>& reihen)
{
    std::string text = wuerfel::CsvKopf();
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        for (const wuerfel::Verlaufspunkt& punkt : reihen[i].punkte()) {
            // Series are numbered from 1 in the table, so the one at index 0 appears as 1.
            text += wuerfel::CsvZeile(static_cast<int>(i + 1), reihen[i], punkt);
        }
    }
    return QString::fromStdString(text);
}

QString SpeichereCsv(const QString& text, const QString& pfad)
{
    return speichere(pfad, "csv", [&] { return "\xEF\xBB\xBF" + text.toUtf8(); });
}

void Kopiere(QChartView& diagramm, const QString& csv)
{
    // No parent and no delete: the clipboard takes ownership in setMimeData.
    auto* daten = new QMimeData;
    daten->setImageData(diagramm.grab().toImage());
    // Spreadsheets split pasted text at tabs, files at the separator.
    daten->setText(QString(csv).replace(u';', u'\t'));
    QApplication::clipboard()->setMimeData(daten);
}
