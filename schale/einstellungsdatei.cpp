// SPDX-License-Identifier: MIT

#include "einstellungsdatei.h"

#include "ablage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

// The constructor and `speichere` both get their storage here, so reading and writing are given
// the same place.
wuerfel::Ablage AblageFuer(const QString& relativ)
{
    return wuerfel::Ablage("XDG_CONFIG_HOME", ".config", QFile::encodeName(relativ).toStdString());
}

// Each once a run: the window reads its settings again to write them.
void sageFehler(const QString& text)
{
    // Keyed by the whole message, so the same failure with a different reason is still printed.
    static QSet<QString> gesagt;
    if (gesagt.contains(text)) return;
    gesagt.insert(text);
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text));
}

// Shared by the writer and the reader, so both agree on which characters would lengthen a "\x"
// escape.
bool istHexziffer(uint zeichen)
{
    return (zeichen >= '0' && zeichen <= '9') || (zeichen >= 'a' && zeichen <= 'f') ||
           (zeichen >= 'A' && zeichen <= 'F');
}

// A value as QSettings writes it: quoted where it holds ";", "," or "=" or
// begins or ends with a space; backslash escapes for control characters,
// quotes and backslashes, and a hexadecimal digit after a "\x" escape
// escaped too. Text as UTF-8; a byte array's bytes as they are, from 0x7F on
// escaped.
void haengeMaskiertAn(const QString& text, bool alsText, QByteArray& ziel)
{
    // Where this value begins in `ziel`; the opening quote is inserted here at the end, once it is
    // known whether one is needed.
    const qsizetype anfang = ziel.size();
    bool inAnfuehrung = false;
    bool zifferMaskieren = false;
    for (const QChar qzeichen : text) {
        const uint zeichen = qzeichen.unicode();
        if (zeichen == ';' || zeichen == ',' || zeichen == '=') inAnfuehrung = true;
        // The reader takes up to four digits after "\x", so U+0001 followed by "b" would come back
        // as U+001B; it is written "\x1\x62" instead. The flag stays set over a whole run of such
        // digits.
        if (zifferMaskieren && istHexziffer(zeichen)) {
            ziel += "\\x" + QByteArray::number(zeichen, 16);
            continue;
        }
        zifferMaskieren = false;
        switch (zeichen) {
        case '\0':
            ziel += "\\0";
            // "\0" is read as an octal escape, so a following "1" would be swallowed too; it goes
            // out as "\x31".
            zifferMaskieren = true;
            break;
        case '\a': ziel += "\\a"; break;
        case '\b': ziel += "\\b"; break;
        case '\f': ziel += "\\f"; break;
        case '\n': ziel += "\\n"; break;
        case '\r': ziel += "\\r"; break;
        case '\t': ziel += "\\t"; break;
        case '\v': ziel += "\\v"; break;
        case '"':
        case '\\':
            ziel += '\\';
            ziel += static_cast<char>(zeichen);
            break;
        default:
            // The line breaks among the control characters must not go out raw, because `AusIni`
            // splits the file into lines before it looks at any quotes.
            if (zeichen <= 0x1F || (zeichen >= 0x7F && !alsText)) {
                ziel += "\\x" + QByteArray::number(zeichen, 16);
                zifferMaskieren = true;
            } else if (alsText) {
                ziel += QString(qzeichen).toUtf8();
            } else {
                ziel += static_cast<char>(zeichen);
            }
        }
    }
    // Unquoted spaces at the ends would be trimmed on reading. The size check comes first because
    // an empty value has no first or last character to look at.
    if (inAnfuehrung || (ziel.size() > anfang && (ziel.at(anfang) == ' ' || ziel.back() == ' '))) {
        ziel.insert(anfang, '"');
        ziel += '"';
    }
}

// Numbers and truth values go out as bare words and come back from `WertAus` as text; the caller
// converts the QVariant, for example with toInt() or toBool().
QByteArray Werttext(const QVariant& wert)
{
    QByteArray ziel;
    switch (wert.typeId()) {
    case QMetaType::Bool: return wert.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return wert.toString().toLatin1();
    case QMetaType::QByteArray:
        // Latin-1 maps each byte to exactly one character and back, so arbitrary bytes survive the
        // detour through QString.
        haengeMaskiertAn(QStringLiteral("@ByteArray(") + QString::fromLatin1(wert.toByteArray()) + u')', false, ziel);
        return ziel;
    default: {
        const QString text = wert.toString();
        // A leading "@" is doubled so that ordinary text cannot pass for the byte array marker:
        // "@home" is stored as "@@home", and `WertAus` drops one again.
        haengeMaskiertAn(text.startsWith(u'@') ? u'@' + text : text, true, ziel);
        return ziel;
    }
    }
}

// A key's characters outside letters, digits, "-", "_" and "." as QSettings
// writes them: %XX, %UXXXX beyond Latin-1.
QByteArray Schluesseltext(const QString& schluessel)
{
    // "%" and "=" are escaped as well (%25, %3D), so `SchluesselAus` can undo the result and the
    // first "=" of a line ends the key. A space becomes %20, "€" %U20AC.
    QByteArray ziel;
    for (const QChar qzeichen : schluessel) {
        const uint zeichen = qzeichen.unicode();
        const bool einfach = (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') ||
                             (zeichen >= '0' && zeichen <= '9') || zeichen == '_' || zeichen == '-' || zeichen == '.';
        if (einfach) {
            ziel += static_cast<char>(zeichen);
        } else if (zeichen == '/') {
            // Only slashes after the group's get here from `AlsIni`, as it cuts at the first one.
            ziel += '\\';
        } else if (zeichen <= 0xFF) {
            ziel += '%' + QByteArray::number(zeichen, 16).toUpper().rightJustified(2, '0');
        } else {
            ziel += "%U" + QByteArray::number(zeichen, 16).toUpper().rightJustified(4, '0');
        }
    }
    return ziel;
}

// Reverses `Schluesseltext`. A "%" with too few characters behind it is kept as it stands.
QString SchluesselAus(const QByteArray& text)
{
    QString ziel;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char zeichen = text[i];
        // Four digits after "%U", otherwise two. For "%U20AC" at 0, `ab` is 2 and `i` ends on 5,
        // the last digit, from where the loop steps on.
        const qsizetype stellen = i + 1 < text.size() && text[i + 1] == 'U' ? 4 : 2;
        const qsizetype ab = i + 1 + (stellen == 4 ? 1 : 0);
        bool gelesen = false;
        if (zeichen == '%' && ab + stellen <= text.size()) {
            const uint wert = text.mid(ab, stellen).toUInt(&gelesen, 16);
            if (gelesen) {
                ziel += QChar(static_cast<char16_t>(wert));
                i = ab + stellen - 1;
                continue;
            }
        }
        ziel += zeichen == '\\' ? QChar(u'/') : QChar::fromLatin1(zeichen);
    }
    return ziel;
}

// A value's text as QSettings reads it: quotes and escapes undone; a comma
// outside quotes separates a list, a semicolon begins a comment.
QVariant WertAus(const QByteArray& roh)
{
    const QString text = QString::fromUtf8(roh.trimmed());
    // Starts with one empty item, so back() and front() are valid even for an empty value.
    QStringList liste{QString()};
    bool inAnfuehrung = false;
    qsizetype geschuetzt = 0;  // of the item so far, quoted or escaped: kept whole
    // Spaces around an item fall away, those in quotes stay.
    const auto schliesseAb = [&] {
        // Cuts trailing spaces down to `geschuetzt` at most. In `"a " , b` the first item grows to
        // three characters, two of them protected, and ends as "a " with its quoted space.
        QString& letztes = liste.back();
        while (letztes.size() > geschuetzt && letztes.back() == u' ') letztes.chop(1);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text[i];
        if (zeichen == u'"') {
            inAnfuehrung = !inAnfuehrung;
            geschuetzt = liste.back().size();
        } else if (!inAnfuehrung && zeichen == u';') {
            break;
        } else if (!inAnfuehrung && zeichen == u',') {
            schliesseAb();
            liste.append(QString());
            // Escapes count inside quotes and outside. A backslash as the very last character has
            // nothing to escape and falls through to the ordinary characters.
            geschuetzt = 0;
        } else if (zeichen == u'\\' && i + 1 < text.size()) {
            const QChar folgt = text[++i];
            // Up to `hoechstens` digits of `basis` (16 or 8) after the escape.
            const auto zahl = [&](uint basis, int hoechstens) {
                uint wert = 0;
                for (int stellen = 0; stellen < hoechstens && i + 1 < text.size(); ++stellen) {
                    const uint ziffer = QStringView(text).mid(i + 1, 1).toUInt(nullptr, static_cast<int>(basis));
                    const bool istZiffer =
                        basis == 16 ? istHexziffer(text[i + 1].unicode()) : text[i + 1] >= u'0' && text[i + 1] <= u'7';
                    if (!istZiffer) break;
                    wert = wert * basis + ziffer;
                    ++i;
                }
                return QChar(static_cast<char16_t>(wert));
            };
            switch (folgt.unicode()) {
            case 'a': liste.back() += u'\a'; break;
            case 'b': liste.back() += u'\b'; break;
            case 'f': liste.back() += u'\f'; break;
            case 'n': liste.back() += u'\n'; break;
            case 'r': liste.back() += u'\r'; break;
            case 't': liste.back() += u'\t'; break;
            case 'v': liste.back() += u'\v'; break;
            case 'x': liste.back() += zahl(16, 4); break;
            default:
                if (folgt >= u'0' && folgt <= u'7') {
                    // `folgt` is itself the first octal digit, so `i` steps back for `zahl` to
                    // read it again: "\101" gives 65, "A".
                    --i;
                    liste.back() += zahl(8, 3);
                } else {
                    liste.back() += folgt;  // \" \' \\ \? \; \,
                }
            }
            geschuetzt = liste.back().size();
        } else if (inAnfuehrung || zeichen != u' ' || liste.back().size() > 0) {
            liste.back() += zeichen;
            if (inAnfuehrung) geschuetzt = liste.back().size();
        }
    }
    schliesseAb();
    if (liste.size() > 1) return liste;
    const QString& wert = liste.front();
    if (wert.startsWith(QStringLiteral("@ByteArray(")) && wert.endsWith(u')')) {
        // "@ByteArray(" has 11 characters and the closing parenthesis makes 12: of the 14 in
        // "@ByteArray(ab)", 2 remain from position 11.
        return QStringView(wert).mid(11, wert.size() - 12).toLatin1();
    }
    if (wert.startsWith(QStringLiteral("@@"))) return wert.mid(1);
    return wert;
}

}  // namespace

// If nothing can be read, `werte_` stays empty and the object remains usable: `value` then answers
// with the defaults. The reason is kept in `lesefehler_` as well as printed.
Einstellungsdatei::Einstellungsdatei(const QString& relativ) : relativ_(relativ)
{
    const wuerfel::Ablage ablage = AblageFuer(relativ);
    pfad_ = QFile::decodeName(ablage.pfad().c_str());
    try {
        if (const std::optional<std::string> inhalt = ablage.lies()) {
            werte_ = AusIni(QByteArray::fromStdString(*inhalt));
        }
    } catch (const wuerfel::DateiNichtSchreibbar& fehler) {
        lesefehler_ = QCoreApplication::translate("Einstellungsdatei", "Einstellungen nicht gelesen: %1")
                          .arg(QString::fromStdString(fehler.what()));
        sageFehler(lesefehler_);
    }
}

QVariant Einstellungsdatei::value(const QString& schluessel, const QVariant& vorgabe) const
{
    return werte_.value(schluessel, vorgabe);
}

// Changes the map in memory only, replacing an earlier value; `speichere` writes it out.
void Einstellungsdatei::setValue(const QString& schluessel, const QVariant& wert)
{
    werte_.insert(schluessel, wert);
}

// Returns an empty string on success, otherwise the message that was also printed. The text is
// built from `werte_` alone, so comment lines of the file read earlier are not in it.
QString Einstellungsdatei::speichere() const
{
    try {
        AblageFuer(relativ_).schreibe(AlsIni(werte_).toStdString());
        return {};
    } catch (const std::exception& fehler) {
        const QString text = QCoreApplication::translate("Einstellungsdatei", "Einstellungen nicht gespeichert: %1")
                                 .arg(QString::fromStdString(fehler.what()));
        sageFehler(text);
        return text;
    }
}

// The maps are sorted, so equal settings give the same text in whatever order they were set.
// "a/b/c" becomes the line "b\c=…" under [a].
QByteArray Einstellungsdatei::AlsIni(const QMap<QString, QVariant>& werte)
{
    // Grouped by the part before the first "/", keys without one in [General].
    QMap<QString, QMap<QString, QVariant>> gruppen;
    for (auto eintrag = werte.begin(); eintrag != werte.end(); ++eintrag) {
        const qsizetype schraeg = eintrag.key().indexOf(u'/');
        const QString gruppe = schraeg < 0 ? QStringLiteral("General") : eintrag.key().left(schraeg);
        gruppen[gruppe].insert(schraeg < 0 ? eintrag.key() : eintrag.key().mid(schraeg + 1), eintrag.value());
    }
    QByteArray text;
    for (auto gruppe = gruppen.begin(); gruppe != gruppen.end(); ++gruppe) {
        if (!text.isEmpty()) text += '\n';
        text += '[' + Schluesseltext(gruppe.key()) + "]\n";
        for (auto eintrag = gruppe->begin(); eintrag != gruppe->end(); ++eintrag) {
            text += Schluesseltext(eintrag.key()) + '=' + Werttext(eintrag.value()) + '\n';
        }
    }
    return text;
}

QMap<QString, QVariant> Einstellungsdatei::AusIni(const QByteArray& text)
{
    QMap<QString, QVariant> werte;
    QString gruppe;
    for (const QByteArray& roh : text.split('\n')) {
        const QByteArray zeile = roh.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(';') || zeile.startsWith('#')) continue;
        if (zeile.startsWith('[') && zeile.endsWith(']')) {
            gruppe = SchluesselAus(zeile.mid(1, zeile.size() - 2).trimmed());
            // The counterpart to `AlsIni`: a key under [General] comes back without a group, as
            // "x" and not "General/x".
            if (gruppe.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) gruppe.clear();
            continue;
        }
        const qsizetype gleich = zeile.indexOf('=');
        // Skips lines without "=" and those with nothing before it. A key that occurs twice in a
        // group keeps its last value.
        if (gleich <= 0) continue;
        const QString schluessel = SchluesselAus(zeile.left(gleich).trimmed());
        werte.insert(gruppe.isEmpty() ? schluessel : gruppe + u'/' + schluessel, WertAus(zeile.mid(gleich + 1)));
    }
    return werte;
}
