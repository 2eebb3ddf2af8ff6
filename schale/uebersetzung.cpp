// SPDX-License-Identifier: MIT

#include "uebersetzung.h"

#include "katalog.h"
#include "sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's catalogue while no application holds it.
const QTranslator* vorDerAnwendung = nullptr;

}  // namespace

Programmtexte::Programmtexte(const QString& katalog)
{
    if (katalog.isEmpty() || wuerfel::SpracheDerUmgebung() != wuerfel::Sprache::Englisch) return;
    const std::string ordner = wuerfel::Sprachordner();
    // Held locally until both catalogues are in place: on failure `programm_` stays empty and
    // `englisch_` false. The core's language is switched last, only after this catalogue has
    // loaded.
    auto programm = std::make_unique<QTranslator>();
    // Both catalogues or neither: a window half English, half German would be worse.
    if (!programm->load(katalog + QStringLiteral("_en"), QString::fromStdString(ordner)) ||
        wuerfel::waehleSprache(wuerfel::Sprache::Englisch, ordner) != wuerfel::Sprache::Englisch) {
        return;
    }
    programm_ = std::move(programm);
    // Borrowed, not owned: the catalogue belongs to this object, and the destructor takes the
    // pointer back.
    vorDerAnwendung = programm_.get();
    englisch_ = true;
}

Programmtexte::~Programmtexte()
{
    // Without this, translate() would go on asking a destroyed catalogue. Another object's
    // catalogue is left in place.
    if (vorDerAnwendung == programm_.get()) vorDerAnwendung = nullptr;
}

void Programmtexte::installiere()
{
    if (programm_) {
        QCoreApplication::installTranslator(programm_.get());
        // From here the application finds the texts itself, so the direct way is closed only after
        // the installation.
        vorDerAnwendung = nullptr;
    }
    if (!englisch_) {
        // Kept as a member because the application does not take ownership of an installed
        // translator.
        qt_ = std::make_unique<QTranslator>();
        ladeDeutscheQtTexte(*qt_);
    }
}

QString Programmtexte::translate(const char* kontext, const char* quelltext, const char* unterscheidung, int n)
{
    if (vorDerAnwendung != nullptr) {
        const QString text = vorDerAnwendung->translate(kontext, quelltext, unterscheidung, n);
        // An empty result means the catalogue lacks the text; the call below then falls back, in
        // the end to the source text.
        if (!text.isEmpty()) return text;
    }
    return QCoreApplication::translate(kontext, quelltext, unterscheidung, n);
}

bool ladeDeutscheQtTexte(QTranslator& uebersetzung)
{
    // Installed only if loading succeeded; the caller must keep `uebersetzung` alive while it is
    // in use.
    return uebersetzung.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&uebersetzung);
}
