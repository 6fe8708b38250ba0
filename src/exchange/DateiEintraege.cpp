#include "exchange/DateiEintraege.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "core/Cp1252.h"
#include "exchange/LenexXml.h"

EProtokollException::EProtokollException(const QString& nachricht) : FMessage(nachricht), FUtf8(nachricht.toUtf8()) {}

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Text of the program's own
// Windows-1252 files almost never passes, so this decides the decoding of a line.
bool IstGueltigesUtf8(const unsigned char* p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folge;
        unsigned min2 = 0x80, max2 = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            if (c == 0xE0)
                min2 = 0xA0;
            else if (c == 0xED)
                max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0)
                min2 = 0x90;
            else if (c == 0xF4)
                max2 = 0x8F;
        } else {
            return false;
        }
        if (i + folge >= n)
            return false;
        if (p[i + 1] < min2 || p[i + 1] > max2)
            return false;
        for (int k = 2; k <= folge; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += folge + 1;
    }
    return true;
}

QString Dekodiere(const char* p, qsizetype n)
{
    if (IstGueltigesUtf8(reinterpret_cast<const unsigned char*>(p), n))
        return QString::fromUtf8(p, n);
    return Cp1252::decode(p, n);
}

// Trimming as the import formats mean it: blanks and control characters at both ends.
inline bool IstRand(QChar c) { return c.unicode() <= u' '; }

void Trimme(QString& s)
{
    const QChar* d = s.constData();
    qsizetype a = 0, e = s.size();
    while (a < e && IstRand(d[a]))
        ++a;
    while (e > a && IstRand(d[e - 1]))
        --e;
    if (e < s.size())
        s.truncate(e);
    if (a > 0)
        s.remove(0, a);
}

// A ".lef" by its name, or any file that starts like an XML document and names the LENEX root.
bool IstLenexDokument(const QByteArray& inhalt, const QString& name)
{
    if (name.toLower().endsWith(QLatin1String(".lef")))
        return true;
    qsizetype i = 0;
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < inhalt.size() && static_cast<unsigned char>(inhalt.at(i)) <= 0x20)
        ++i;
    return i < inhalt.size() && inhalt.at(i) == '<' && inhalt.contains("<LENEX");
}

} // namespace

void TDateiEintraege::Laden(const QString& ordner, const QString& name)
{
    const QString pfad = ordner + name;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw EDateiNichtLesbar(QStringLiteral("Datei \"%1\" kann nicht geöffnet werden.").arg(pfad));
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw EDateiNichtLesbar(QStringLiteral("Datei \"%1\" kann nicht gelesen werden.").arg(pfad));
    LadenAusDaten(inhalt, name);
}

void TDateiEintraege::LadenAusDaten(const QByteArray& inhalt, const QString& name)
{
    FDateiname = name;
    FZeilenNummer = 0;
    FText.clear();
    FInhalt.clear();
    // LENEX documents are read by an XML parser into one normalised line per element, kept as
    // text; only a document it finds not well-formed takes the plain line split below.
    if (IstLenexDokument(inhalt, name)) {
        if (std::optional<QString> zeilen = NormalisiereLenexDokument(inhalt)) {
            FText = std::move(*zeilen);
            ZerlegeTextZeilen();
            return;
        }
    }
    // A byte-order mark selects the decoding; UTF-16 is turned into UTF-8 once here, so that every
    // line is decoded by the same rule later.
    if (inhalt.startsWith("\xEF\xBB\xBF")) {
        FInhalt = inhalt.mid(3);
    } else if (inhalt.startsWith("\xFF\xFE")) {
        QStringDecoder dekoder(QStringConverter::Utf16LE);
        FInhalt = QString(dekoder(QByteArrayView(inhalt).sliced(2))).toUtf8();
    } else if (inhalt.startsWith("\xFE\xFF")) {
        QStringDecoder dekoder(QStringConverter::Utf16BE);
        FInhalt = QString(dekoder(QByteArrayView(inhalt).sliced(2))).toUtf8();
    } else {
        FInhalt = inhalt;
    }
    ZerlegeZeilen();
    ZerlegeLenexZeilen();
}

// Lines end at CR LF, LF or CR; a line end at the very end of the file opens no further line.
void TDateiEintraege::ZerlegeZeilen()
{
    FZeilen.clear();
    const char* d = FInhalt.constData();
    const qsizetype n = FInhalt.size();
    FZeilen.reserve(static_cast<size_t>(n / 40 + 1));
    qsizetype anfang = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = d[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        FZeilen.push_back({anfang, i - anfang});
        i += (c == '\r' && i + 1 < n && d[i + 1] == '\n') ? 2 : 1;
        anfang = i;
    }
    if (anfang < n)
        FZeilen.push_back({anfang, n - anfang});
}

// The normalised LENEX text has "\n" as its only line end.
void TDateiEintraege::ZerlegeTextZeilen()
{
    FZeilen.clear();
    FZeilen.reserve(static_cast<size_t>(FText.size() / 40 + 1));
    const QStringView text(FText);
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    for (qsizetype i; (i = text.indexOf(u'\n', anfang)) >= 0; anfang = i + 1)
        FZeilen.push_back({anfang, i - anfang});
    if (anfang < n)
        FZeilen.push_back({anfang, n - anfang});
}

// LENEX files that put elements side by side are cut into one element per line, indented by depth
// (the indentation carries no meaning; LENEX readers trim every line).
void TDateiEintraege::ZerlegeLenexZeilen()
{
    if (!FDateiname.toLower().endsWith(QLatin1String(".lef")) || !FInhalt.contains("><"))
        return;
    QByteArray neu;
    neu.reserve(FInhalt.size() + FInhalt.size() / 4);
    std::vector<Bereich> zeilen;
    zeilen.reserve(FZeilen.size() * 4);
    bool geschnitten = false;
    qsizetype einzug = 0;
    const auto haengeAn = [&](qsizetype blanks, QByteArrayView text) {
        const qsizetype anfang = neu.size();
        neu.append(blanks, ' ');
        neu.append(text);
        zeilen.push_back({anfang, neu.size() - anfang});
        neu.append('\n');
    };
    for (const Bereich& b : FZeilen) {
        const QByteArrayView zeile(FInhalt.constData() + b.anfang, b.laenge);
        qsizetype pos = 0;
        for (;;) {
            const qsizetype zu = zeile.indexOf('>', pos);
            if (zu < 0 || zu == zeile.size() - 1)
                break;
            const QByteArrayView stueck = zeile.sliced(pos, zu + 1 - pos);
            geschnitten = true;
            const bool schliessend = stueck.contains("</");
            if (schliessend)
                einzug = std::max<qsizetype>(0, einzug - 2);
            haengeAn(einzug, stueck);
            if (!schliessend && !(zu > pos && zeile[zu - 1] == '/'))
                einzug += 2;
            pos = zu + 1;
        }
        haengeAn(0, zeile.sliced(pos));
    }
    if (!geschnitten)
        return;
    FInhalt = std::move(neu);
    FZeilen = std::move(zeilen);
    FZeilenNummer = 0;
}

QString TDateiEintraege::DekodierteZeile(int index, bool trimmen) const
{
    const Bereich& b = FZeilen[static_cast<size_t>(index)];
    if (!FText.isNull()) {
        QStringView z = QStringView(FText).sliced(b.anfang, b.laenge);
        if (trimmen) {
            while (!z.isEmpty() && IstRand(z.front()))
                z = z.sliced(1);
            while (!z.isEmpty() && IstRand(z.back()))
                z.chop(1);
        }
        return z.toString();
    }
    const char* p = FInhalt.constData() + b.anfang;
    qsizetype n = b.laenge;
    if (trimmen) {
        // Bytes up to 0x20 are the same characters in UTF-8 and Windows-1252.
        while (n > 0 && static_cast<unsigned char>(*p) <= 0x20) {
            ++p;
            --n;
        }
        while (n > 0 && static_cast<unsigned char>(p[n - 1]) <= 0x20)
            --n;
    }
    return Dekodiere(p, n);
}

QString TDateiEintraege::Zeile(int index) const
{
    if (index < 0 || index >= Anzahl())
        return {};
    return DekodierteZeile(index, false);
}

// "REKORD:" and its value up to the next ";" (the first occurrence only).
void TDateiEintraege::EntferneRekord(QString& zeile) const
{
    const qsizetype p = zeile.indexOf(QLatin1String("REKORD:"));
    if (p < 0)
        return;
    const qsizetype s = zeile.indexOf(QLatin1Char(';'), p + 7);
    if (s >= 0)
        zeile.remove(p, s + 1 - p);
}

// Removes the comments of a DSV line. With `offen` the line starts inside a comment. A comment that
// stays open takes the following lines until one holds "*)"; the text before its "(*" is dropped.
bool TDateiEintraege::EntferneKommentare(QString& zeile, bool offen)
{
    static const QLatin1String auf("(*");
    static const QLatin1String zu("*)");
    bool entfernt = false;
    for (;;) {
        if (offen) {
            qsizetype ende;
            while ((ende = zeile.indexOf(zu)) < 0) {
                if (Eof())
                    SyntaxFehler();
                zeile = DekodierteZeile(FZeilenNummer++, false);
                EntferneRekord(zeile);
            }
            zeile.remove(0, ende + 2);
            Trimme(zeile);
            entfernt = true;
            offen = false;
        }
        const qsizetype a = zeile.indexOf(auf);
        if (a < 0)
            break;
        const qsizetype c = zeile.indexOf(zu, a + 2);
        if (c >= 0) {
            zeile.remove(a, c + 2 - a);
            Trimme(zeile);
            entfernt = true;
            continue;
        }
        const qsizetype b = zeile.indexOf(zu);
        if (b >= 0 && b < a) {
            zeile.remove(0, b + 2);
            Trimme(zeile);
            entfernt = true;
            continue;
        }
        zeile.clear();
        offen = true;
    }
    return entfernt;
}

bool TDateiEintraege::ZeileEinlesen(QString& zeile, bool lenex, bool fortsetzung, bool /*utf8*/)
{
    if (Eof()) {
        zeile.clear();
        return false;
    }
    zeile = DekodierteZeile(FZeilenNummer++, true);
    if (lenex)
        return true;
    EntferneRekord(zeile);
    bool geschlossen = false;
    if (fortsetzung || zeile.contains(QLatin1String("(*")))
        geschlossen = EntferneKommentare(zeile, fortsetzung);
    Trimme(zeile);
    return geschlossen;
}

void TDateiEintraege::FalschesFormat() const
{
    throw EProtokollException(QStringLiteral("Falsches Format der Datei \"%1\"!").arg(FDateiname));
}

void TDateiEintraege::SyntaxFehler() const
{
    throw EProtokollException(
        QStringLiteral("Fehler in der Datei \"%1\" in Zeile %2!").arg(FDateiname, QString::number(FZeilenNummer)));
}
