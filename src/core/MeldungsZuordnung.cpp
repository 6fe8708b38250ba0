/*
 * Matching of entries and events rests on a few normalisations: names as first-name-first in
 * capitals, empty relay bounds replaced by 0 and 9999 (or "0000" and "9999" as texts), and a
 * swimmer's year shifted by the age rule. A relay team is told apart from a swimmer by
 * IstMannschaftsName on the first name, and both matching functions then take separate branches
 * for the two.
 */
#include "core/MeldungsZuordnung.h"

#include "core/Alter.h"
#include "core/Namen.h"
#include "core/Startklassen.h"
#include "core/Zeiten.h"

namespace {

QString NamensSchluessel(const PDatenTyp& d)
{
    // Capitals make "anna Meier" and "Anna MEIER" give the same key.
    return NameVornameZuerst(d.Vorname, d.Nachname, false).toUpper();
}

int ZahlOder(const QString& text, int ersatz)
{
    // Blank or whitespace-only text gives the replacement instead of being read as a number, so an
    // empty Bis stands for 9999.
    return text.trimmed().isEmpty() ? ersatz : ZahlAmTextanfang(text);
}

} // namespace

bool IstMeldungDerPerson(const MeldungsTyp& meldung, const PDatenTyp& daten)
{
    const PDatenTyp& m = meldung.Daten.Daten;
    if (NamensSchluessel(m) != NamensSchluessel(daten) || m.Geschlecht != daten.Geschlecht)
        return false;
    if (IstMannschaftsName(daten.Vorname))
        return ZahlOder(m.Von, 0) == ZahlOder(daten.Von, 0) && ZahlOder(m.Bis, 9999) == ZahlOder(daten.Bis, 9999)
            && m.Handicaps[0] == daten.Handicaps[0];
    // A "/" in the entry's registration number lets it match any number of the person.
    return m.Jahrgang == daten.Jahrgang && (m.PassNr == daten.PassNr || m.PassNr.text().contains('/'));
}

bool IstGleicheStrecke(const StreckenTyp& a, const StreckenTyp& b)
{
    return a.Bezeichnung == b.Bezeichnung && a.Counter == b.Counter && a.Strecke == b.Strecke
        && a.Geschlecht == b.Geschlecht && IstMeldbareWKArt(a.WKArt) == IstMeldbareWKArt(b.WKArt);
}

const JahrgangsTyp* FindeJahrgangsklasseZuPerson(
    const JahrgangsListe& klassen, const PDatenTyp& daten, BerechnungsartAlterTyp regel, Word stichtag)
{
    const bool staffel = IstMannschaftsName(daten.Vorname);
    QString unten;
    QString oben;
    if (staffel) {
        // Relay bounds stay texts; unentered ones become "0000"/"9999" so they compare with the
        // classes' bound texts.
        unten = IstZeitEingetragen(daten.Von) ? daten.Von.text() : QStringLiteral("0000");
        oben = IstZeitEingetragen(daten.Bis) ? daten.Bis.text() : QStringLiteral("9999");
    } else {
        // A swimmer's shifted year is both bounds, so a class must contain that one year.
        unten = oben = StichtagsJahrgang(daten.Jahrgang, stichtag, regel);
    }
    auto passtGeschlecht
        = [&](const JahrgangsTyp& k) { return k.Geschlecht == daten.Geschlecht || (!staffel && k.Geschlecht == 3); };
    // Pass 0 skips classes with lower bound "0000" or none, so a real range wins over an open
    // class. Example: classes "0000"-"9999" and "2010"-"2012", year 2011: pass 0 returns the
    // second one.
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (const JahrgangsTyp& k : klassen) {
            if (!passtGeschlecht(k))
                continue;
            if (staffel) {
                if (k.Von.text() == unten && k.Bis.text() == oben)
                    return &k;
                continue;
            }
            if (durchgang == 0 && (k.Von.text() == QLatin1String("0000") || !IstZeitEingetragen(k.Von)))
                continue;
            // Bounds compare as texts, which orders four-digit years like numbers.
            if (k.Von.text() <= unten && oben <= k.Bis.text())
                return &k;
        }
    // No class fitted in either pass.
    return nullptr;
}
