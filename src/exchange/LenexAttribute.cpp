#include "exchange/LenexAttribute.h"

#include <cstring>

#include "core/Datum.h"
#include "exchange/Lenex.h"
#include "exchange/LenexCodes.h"

namespace {

// Position of `name` in `zeile` from `von`, or -1. Qt searches a Latin-1 needle in UTF-16 text by
// converting the needle on every call; this runs for every attribute read, so it looks for the
// first character and compares the rest in place.
qsizetype FindeName(QStringView zeile, QLatin1String name, qsizetype von)
{
    const QChar erstes(name.front());
    while ((von = zeile.indexOf(erstes, von)) >= 0) {
        if (zeile.size() - von < name.size())
            return -1;
        if (zeile.sliced(von, name.size()) == name)
            return von;
        ++von;
    }
    return -1;
}

// Finds the attribute `name` (its 'name="' at a blank, a double quote or the line's start) and
// removes it from the line. Sets `gefunden`; the raw (still escaped) value.
QString NimmRohwert(QString& zeile, const char* name, bool& gefunden)
{
    gefunden = false;
    const qsizetype nameLaenge = static_cast<qsizetype>(std::strlen(name));
    if (nameLaenge == 0)
        return {};
    const QLatin1String n(name, nameLaenge);
    qsizetype von = 0;
    for (;;) {
        const qsizetype p = FindeName(zeile, n, von);
        if (p < 0)
            return {};
        const qsizetype gleich = p + nameLaenge;
        // A longer attribute name ending in `name` ("birthdate" for "date") or a name followed by
        // something else than '="' is passed over.
        const bool anfang = p == 0 || zeile.at(p - 1).unicode() <= u' ' || zeile.at(p - 1) == u'"';
        if (!anfang || gleich + 1 >= zeile.size() || zeile.at(gleich) != u'=' || zeile.at(gleich + 1) != u'"') {
            von = p + 1;
            continue;
        }
        const qsizetype wertAnfang = gleich + 2;
        qsizetype ende = zeile.indexOf(QLatin1Char('"'), wertAnfang);
        QString wert;
        if (ende < 0) {
            // Value running past the line: what stands on it.
            wert = zeile.mid(wertAnfang);
            ende = zeile.size() - 1;
        } else {
            wert = zeile.mid(wertAnfang, ende - wertAnfang);
        }
        zeile.remove(p, ende + 1 - p);
        gefunden = true;
        return wert;
    }
}

} // namespace

QString LeseAttribut(QString& zeile, const char* name)
{
    bool gefunden;
    const QString roh = NimmRohwert(zeile, name, gefunden);
    if (!gefunden)
        return {};
    return EntferneXMLMaskierung(roh).trimmed();
}

bool HatAttribut(const QString& zeile, const char* name)
{
    QString kopie = zeile;
    bool gefunden;
    NimmRohwert(kopie, name, gefunden);
    return gefunden;
}

Integer LeseZahlAttribut(QString& zeile, const char* name)
{
    bool ok = false;
    const Integer n = LeseAttribut(zeile, name).toInt(&ok);
    return ok ? n : 0;
}

QString LeseZeitAttribut(QString& zeile, const char* name, bool mitStunden)
{
    bool gefunden;
    const QString roh = NimmRohwert(zeile, name, gefunden);
    if (!gefunden)
        return {};
    const QString wert = EntferneXMLMaskierung(roh).trimmed();
    // A present but empty value is no time either.
    return ZeitAusLenex(wert.isEmpty() ? QStringLiteral("NT") : wert, mitStunden);
}

QString LeseUhrzeitAttribut(QString& zeile, const char* name) { return LeseAttribut(zeile, name).left(5); }

QString LeseDatumTextAttribut(QString& zeile, const char* name) { return DatumTextAusLenex(LeseAttribut(zeile, name)); }

Word LeseDatumAttribut(QString& zeile, const char* name)
{
    const QString text = LeseDatumTextAttribut(zeile, name);
    return text.isEmpty() ? KeinDatum : DatumAusText(text);
}

Byte LeseStatusAttribut(QString& zeile, const char* name) { return StatusAusLenex(LeseAttribut(zeile, name)); }
Byte LeseLageAttribut(QString& zeile, const char* name) { return LageAusLenex(LeseAttribut(zeile, name)); }
char LeseLagenbuchstabeAttribut(QString& zeile, const char* name)
{
    return LagenbuchstabeAusLenex(LeseAttribut(zeile, name));
}
char LeseBahnAttribut(QString& zeile, const char* name) { return BahnAusLenex(LeseAttribut(zeile, name)); }
Byte LeseGeschlechtAttribut(QString& zeile, const char* name) { return GeschlechtAusLenex(LeseAttribut(zeile, name)); }
char LeseGeschlechtsbuchstabeAttribut(QString& zeile, const char* name)
{
    return GeschlechtsbuchstabeAusLenex(LeseAttribut(zeile, name));
}
char LeseRundeAttribut(QString& zeile, const char* name) { return RundeAusLenex(LeseAttribut(zeile, name)); }
char LeseWKArtAttribut(QString& zeile, const char* name) { return WKArtAusLenex(LeseAttribut(zeile, name)); }
Byte LeseNationAttribut(QString& zeile, const char* name) { return NationAusLenex(LeseAttribut(zeile, name)); }
Byte LeseTimingAttribut(QString& zeile, const char* name) { return TimingAusLenex(LeseAttribut(zeile, name)); }
Byte LeseVeranstaltungsartAttribut(QString& zeile, const char* name)
{
    return VeranstaltungsartAusLenex(LeseAttribut(zeile, name));
}
Byte LeseTechnikAttribut(QString& zeile, const char* name) { return TechnikAusLenex(LeseAttribut(zeile, name)); }
Byte LeseHandicapAttribut(QString& zeile, const char* name) { return HandicapAusLenex(LeseAttribut(zeile, name)); }
QString LeseReaktionszeitAttribut(QString& zeile, const char* name)
{
    return ReaktionszeitAusLenex(LeseAttribut(zeile, name));
}
Byte LeseAgedateTypAttribut(QString& zeile, const char* name)
{
    return AgedateTypAusLenex(LeseAttribut(zeile, name));
}
