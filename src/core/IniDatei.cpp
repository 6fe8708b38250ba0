/*
 * Reads an INI file into sections of lines, answers and changes keys in memory, and writes the
 * whole text back. The constructor reads the file once, and setzeText splits it into an unnamed
 * leading section and the named sections. Each section keeps key/value lines and raw lines
 * (comments, blanks, others), so alsBytes reproduces the layout. Section and key lookups ignore
 * case and take the first match. Text passes through Cp1252 both ways, lines are written with CR
 * LF, and speichern writes through QSaveFile, so the old file stays until commit.
 */
#include "core/IniDatei.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/Cp1252.h"
#include "core/DateiSchicht.h"

// A file that cannot be opened leaves no sections at all; findeOderNeu then adds the unnamed
// leading section before the first new one.
TIniDatei::TIniDatei(const QString& pfad) : m_pfad(pfad)
{
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly))
        setzeText(f.readAll());
}

void TIniDatei::setzeText(const QByteArray& inhalt)
{
    m_abschnitte.clear();
    // Lines before the first header belong to this unnamed section, which alsBytes writes without
    // a header.
    m_abschnitte.push_back(Abschnitt{});
    QByteArray daten = inhalt;
    // A UTF-8 byte order mark is dropped before decoding.
    if (daten.startsWith("\xEF\xBB\xBF"))
        daten.remove(0, 3);
    const QString text = Cp1252::decode(daten);
    const QStringList zeilen = text.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString z = zeilen[i];
        if (z.endsWith('\r'))
            z.chop(1);
        // For example, "a=1\r\n" splits into "a=1\r" and ""; the empty last piece is not kept, so
        // a save adds no blank line.
        if (i == zeilen.size() - 1 && z.isEmpty())
            break; // the newline of the last line
        const QString t = z.trimmed();
        // The name is the text between '[' and the first ']', trimmed, and anything behind ']' is
        // lost: "[ Druck ] x" gives the section "Druck".
        if (t.startsWith('[') && t.contains(']')) {
            m_abschnitte.push_back(Abschnitt{t.mid(1, t.indexOf(']') - 1).trimmed(), {}});
            continue;
        }
        const qsizetype gleich = z.indexOf('=');
        // Lines starting with ';' and lines whose first character is '=' stay raw lines.
        if (gleich > 0 && !t.startsWith(';')) {
            QString wert = z.mid(gleich + 1).trimmed();
            // As the platform reads it: one pair of surrounding quotes is dropped.
            if (wert.size() >= 2 && ((wert.startsWith('"') && wert.endsWith('"')) ||
                                     (wert.startsWith('\'') && wert.endsWith('\''))))
                wert = wert.mid(1, wert.size() - 2);
            m_abschnitte.back().zeilen.push_back(Zeile{z.left(gleich).trimmed(), wert, {}});
        } else {
            m_abschnitte.back().zeilen.push_back(Zeile{{}, {}, z});
        }
    }
}

const TIniDatei::Abschnitt* TIniDatei::finde(const QString& abschnitt) const
{
    for (const auto& a : m_abschnitte)
        if (!a.name.isEmpty() && a.name.compare(abschnitt, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

TIniDatei::Abschnitt& TIniDatei::findeOderNeu(const QString& abschnitt)
{
    if (auto* a = finde(abschnitt))
        return const_cast<Abschnitt&>(*a);
    if (m_abschnitte.empty())
        m_abschnitte.push_back(Abschnitt{});
    m_abschnitte.push_back(Abschnitt{abschnitt, {}});
    return m_abschnitte.back();
}

const TIniDatei::Zeile* TIniDatei::findeZeile(const QString& abschnitt, const QString& schluessel) const
{
    const Abschnitt* a = finde(abschnitt);
    if (!a)
        return nullptr;
    for (const auto& z : a->zeilen)
        if (!z.schluessel.isEmpty() && z.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
            return &z;
    return nullptr;
}

QString TIniDatei::leseText(const QString& abschnitt, const QString& schluessel, const QString& vorgabe) const
{
    const Zeile* z = findeZeile(abschnitt, schluessel);
    return z ? z->wert : vorgabe;
}

int TIniDatei::leseZahl(const QString& abschnitt, const QString& schluessel, int vorgabe) const
{
    const Zeile* z = findeZeile(abschnitt, schluessel);
    if (!z)
        return vorgabe;
    QString w = z->wert.trimmed();
    bool ok = false;
    int v = 0;
    // "$1F" and "0x1F" both give 31; a value that is not an integer, such as "12a" or an empty
    // one, gives the default.
    if (w.startsWith('$'))
        v = w.mid(1).toInt(&ok, 16);
    else if (w.startsWith("0x", Qt::CaseInsensitive))
        v = w.mid(2).toInt(&ok, 16);
    else
        v = w.toInt(&ok, 10);
    return ok ? v : vorgabe;
}

bool TIniDatei::leseBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const
{
    if (!findeZeile(abschnitt, schluessel))
        return vorgabe;
    // A value that does not parse gives the default, because the default is passed on as 1 or 0;
    // any other number is true, so "$10" is true and "ja" gives the default.
    const int sentinel = vorgabe ? 1 : 0;
    return leseZahl(abschnitt, schluessel, sentinel) != 0;
}

double TIniDatei::leseFliesszahl(const QString& abschnitt, const QString& schluessel, double vorgabe) const
{
    const Zeile* z = findeZeile(abschnitt, schluessel);
    if (!z)
        return vorgabe;
    QString w = z->wert.trimmed();
    // A comma is taken as the decimal separator, so "1,5" reads as 1.5, matching what
    // schreibeFliesszahl writes.
    w.replace(',', '.');
    bool ok = false;
    const double v = w.toDouble(&ok);
    return ok ? v : vorgabe;
}

void TIniDatei::schreibeText(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    Abschnitt& a = findeOderNeu(abschnitt);
    // Line breaks in a value would start new lines of the file.
    QString w = wert;
    w.replace('\r', ' ').replace('\n', ' ');
    // An existing key keeps its spelling and place; only its value changes.
    for (auto& z : a.zeilen)
        if (!z.schluessel.isEmpty() && z.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
            z.wert = w;
            return;
        }
    // New keys go behind the last key of the section, before trailing blank lines.
    auto pos = a.zeilen.end();
    // The walk steps back over blank raw lines only, so for "a=1", "", "" the new key goes after
    // "a=1"; a comment line stops the walk.
    while (pos != a.zeilen.begin() && std::prev(pos)->schluessel.isEmpty() && std::prev(pos)->roh.trimmed().isEmpty())
        --pos;
    a.zeilen.insert(pos, Zeile{schluessel, w, {}});
}

void TIniDatei::schreibeZahl(const QString& abschnitt, const QString& schluessel, int wert)
{
    schreibeText(abschnitt, schluessel, QString::number(wert));
}

void TIniDatei::schreibeBool(const QString& abschnitt, const QString& schluessel, bool wert)
{
    schreibeText(abschnitt, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniDatei::schreibeFliesszahl(const QString& abschnitt, const QString& schluessel, double wert)
{
    // Up to 15 significant digits, with a comma in place of the point, so 2.5 is written as "2,5".
    schreibeText(abschnitt, schluessel, QString::number(wert, 'g', 15).replace('.', ','));
}

bool TIniDatei::hatAbschnitt(const QString& abschnitt) const { return finde(abschnitt) != nullptr; }

bool TIniDatei::hatSchluessel(const QString& abschnitt, const QString& schluessel) const
{
    return findeZeile(abschnitt, schluessel) != nullptr;
}

QStringList TIniDatei::schluessel(const QString& abschnitt) const
{
    QStringList r;
    if (const Abschnitt* a = finde(abschnitt))
        for (const auto& z : a->zeilen)
            if (!z.schluessel.isEmpty())
                r << z.schluessel;
    return r;
}

QStringList TIniDatei::abschnitte() const
{
    QStringList r;
    for (const auto& a : m_abschnitte)
        if (!a.name.isEmpty())
            r << a.name;
    return r;
}

void TIniDatei::loescheSchluessel(const QString& abschnitt, const QString& schluessel)
{
    if (const Abschnitt* c = finde(abschnitt)) {
        // The object is not const here, so the const_cast of the found section is allowed to
        // change it.
        auto& zeilen = const_cast<Abschnitt*>(c)->zeilen;
        std::erase_if(zeilen, [&](const Zeile& z) {
            return !z.schluessel.isEmpty() && z.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0;
        });
    }
}

void TIniDatei::loescheAbschnitt(const QString& abschnitt)
{
    std::erase_if(m_abschnitte, [&](const Abschnitt& a) {
        return !a.name.isEmpty() && a.name.compare(abschnitt, Qt::CaseInsensitive) == 0;
    });
}

QByteArray TIniDatei::alsBytes() const
{
    QString text;
    for (const auto& a : m_abschnitte) {
        if (!a.name.isEmpty())
            text += '[' + a.name + "]\r\n";
        for (const auto& z : a.zeilen)
            text += (z.schluessel.isEmpty() ? z.roh : z.schluessel + '=' + z.wert) + "\r\n";
    }
    return Cp1252::encode(text);
}

bool TIniDatei::speichern() const { return speichern(m_pfad); }

bool TIniDatei::speichern(const QString& pfad) const
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray b = alsBytes();
    // Returning before commit discards the temporary file and leaves the existing file unchanged.
    if (f.write(b) != b.size())
        return false;
    return f.commit();
}

QString TIniDatei::findeDatei(const QString& ordner, const QString& name)
{
    return ordner + VorhandenerDateiname(ordner, name);
}
