// The result lists of format 5 and below: events defined by a combined distance field, results in
// "WK:" blocks, relay members on the lines after their relay, and the club list read block by block.

#include <QDate>

#include "core/Alter.h"
#include "core/Global.h"
#include "core/Strecken.h"
#include "core/Zeiten.h"
#include "exchange/DSVFormat.h"
#include "results/DSVErgebnisListe.h"
#include "results/Protokoll.h"

namespace {

// Matches by name or by club number. An empty own name or number never matches, so an empty club
// field is not taken as the own club.
bool IstEigenerVereinAlt(const QString& name, const QString& nummer)
{
    const EigenerVereinTyp& eigener = G().EigenerVerein;
    return (!eigener.Name.isEmpty() && name == eigener.Name) ||
           (!eigener.VereinsNummer.isEmpty() && nummer == eigener.VereinsNummer);
}

// The check ignores case, so "wk:" also opens a result block.
bool IstWKZeile(const QString& z) { return z.startsWith(QLatin1String("WK:"), Qt::CaseInsensitive); }

// A line that starts with a keyword ("WETTKAMPF:", "ABSCHNITT:" ...) is no result or member line:
// their first field is a place or a name, which never holds a colon.
bool IstSchluesselwortZeile(const QString& z) { return DSVErstesFeld(z).contains(u':'); }

// Lines that end a result block.
bool BeendetBlock(const QString& z)
{
    // The line is upper-cased once, so "Ergebnis" or "Dateiende" in any case and anywhere in the
    // line ends the block, as does a WK: line or a keyword line.
    const QString gross = z.toUpper();
    return gross.contains(QLatin1String("DATEIENDE")) || gross.contains(QLatin1String("ERGEBNIS")) || IstWKZeile(z) ||
           IstSchluesselwortZeile(z);
}

// Counts the separators, not the fields: a line whose club is its seventh field has six semicolons
// before it.
int AnzahlFelder(const QString& z) { return static_cast<int>(z.count(u';')); }

} // namespace

// ---- Events ---------------------------------------------------------------------------------------

void TDSVErgebnisliste::LeseWettkampfAlt(QString& z)
{
    // The event number is required here (pflicht true), unlike in a WK: header. Formats below 3
    // carry no event-kind field and get 'E'.
    const int nummer = Wettkampfnummer(LeseDSVErstesFeld(z), true);
    const QChar wkArt = P.FFormat >= 3 ? LeseWKArtFeld(z) : QChar(u'E');
    const int abschnitt = Abschnittsnummer(Pflichtzahl(LeseDSVFeld(z)));
    QString feld = LeseDSVFeld(z);
    // Blanks are removed so "4*100 F M" and "4*100FM" are scanned alike.
    feld.remove(u' ');

    // The sex letter is the last "M", "W" or "X" of the field.
    qsizetype s = feld.size() - 1;
    // Scans from the end: in "4*100FM" it stops at 'M' with s = 6.
    while (s >= 0 && !QStringView(u"MWXmwx").contains(feld[s]))
        --s;
    if (s < 0)
        P.Datei.SyntaxFehler();
    QChar geschlechtsZeichen = feld[s];
    // X is stored as G so that its index in "MWG" plus one gives 1, 2 or 3.
    if (geschlechtsZeichen == u'X')
        geschlechtsZeichen = u'G';
    const int geschlecht = static_cast<int>(QStringView(u"MWG").indexOf(geschlechtsZeichen)) + 1;

    // The stroke letter is the last of "BFLRSX" before it.
    qsizetype l = s - 1;
    // Searches backwards from just before the sex letter, ignoring case. In "4*100FM" it stops at
    // 'F' with l = 5.
    while (l >= 0 && !QStringView(u"BFLRSX").contains(feld[l].toUpper()))
        --l;
    if (l < 0)
        P.Datei.SyntaxFehler();
    // Only the last ten characters up to and including the stroke letter are kept. The stroke
    // letter leads the code, and an X stroke becomes U.
    QString text = feld.left(l + 1).right(10);
    QChar lage = text.back().toUpper();
    if (lage == u'X')
        lage = u'U';
    QString rest = text.chopped(1);
    // The relay mark ("4*100", "4X100") becomes "x"; zeros behind it (or at the start) up to the
    // first other digit become blanks.
    qsizetype marke = -1;
    // Only the last relay mark is converted.
    for (qsizetype i = rest.size() - 1; i >= 0 && marke < 0; --i)
        if (rest[i] == u'*' || rest[i] == u'X' || rest[i] == u'x')
            marke = i;
    if (marke >= 0)
        rest[marke] = u'x';
    // With no mark the loop starts at 0, so leading zeros go: "0100" becomes " 100" and then
    // "100". "4*050" becomes "4x50". In "4*100" the first digit after the mark is 1, so nothing
    // changes.
    for (qsizetype i = marke + 1; i < rest.size(); ++i) {
        if (rest[i] == u'0')
            rest[i] = u' ';
        else if (rest[i].isDigit())
            break;
    }
    rest = rest.toLower();
    rest.remove(u' ');
    // For example, "F" + "4x100" gives "F4x100" before RichteStreckentextAus.
    const QString code = RichteStreckentextAus(lage + rest);

    int typ = 0;
    // From format 5 one field after the distance is skipped and the next holds the ranking-list
    // assignment. Older formats leave typ at 0.
    if (P.FFormat >= 5) {
        UeberspringeDSVFelder(z, 1);
        typ = BestenlistenZuordnungAusKuerzel(LeseDSVFeld(z), true);
    }
    NeueWettkampfzeile(nummer, code, geschlecht, abschnitt, wkArt, typ, 0);
}

void TDSVErgebnisliste::LeseWKKopf(QString& z)
{
    // The event number may be missing here (pflicht false). The event row found for it is used by
    // every result read until the next WK: header.
    const int nummer = Wettkampfnummer(LeseDSVErstesFeld(z), false);
    P.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    FAktuelleZeile = P.ZeileZuWettkampf(nummer);
}

// ---- Complete lists -------------------------------------------------------------------------------

bool TDSVErgebnisliste::IstEigeneAltZeile(QString& z, QString& verein)
{
    // Keyword lines are never result lines of a club.
    if (IstSchluesselwortZeile(z))
        return false;
    const bool staffel = IstStaffelLagenStr(P.FWKDaten->Strecken[FAktuelleZeile].LagenStr.text());
    // A relay line has three fields before the club field, a single-result line six.
    const int vorClub = staffel ? 3 : 6;
    if (AnzahlFelder(z) < vorClub) {
        // A result line broken over two lines of the file.
        const QString platz = DSVErstesFeld(z);
        bool istZahl = false;
        platz.toInt(&istZahl);
        const bool mitGrund = z.contains(QLatin1String("DS")) || z.contains(QLatin1String("AB")) ||
                              z.contains(QLatin1String("NA")) || z.contains(QLatin1String("AU"));
        // The next line is joined only when the first field is a number and the event list has
        // sections, or when DS, AB, NA or AU stands in the line. The joined line goes back through
        // z, so the caller reads the whole result.
        if (((istZahl && P.FWKDaten->Abschnitte > 0) || mitGrund) && P.HatWeitereZeilen()) {
            QString weiter;
            P.NaechsteZeile(weiter);
            z += weiter;
        }
    }
    // Too few fields even after joining means the line is not a result line.
    if (AnzahlFelder(z) < vorClub)
        return false;
    QString rest = z;
    UeberspringeDSVFelder(rest, vorClub);
    // The club name is cut to 50 characters and, from format 5, the club number to 10 before both
    // are compared with the own club.
    verein = LeseDSVFeld(rest).left(50);
    const QString nummer = P.FFormat >= 5 ? LeseDSVFeld(rest).left(10) : QString();
    return IstEigenerVereinAlt(verein, nummer);
}

void TDSVErgebnisliste::LeseAltZeile(QString& z)
{
    // Inside a club list every line goes to the block-by-block reader, which then reads on by
    // itself until NaechsteZeile gives no further line.
    if (P.Verein) {
        LeseVereinslisteAlt(z);
        return;
    }
    // A club list is only read once its VEREIN line has named the own club.
    if (P.Vereinsliste)
        return;
    QString verein;
    // In a complete list only result lines of the own club open a result block; all others are
    // passed over.
    if (IstEigeneAltZeile(z, verein))
        LeseErgebnisblock(z, verein);
}

// ---- Club lists ---------------------------------------------------------------------------------

void TDSVErgebnisliste::LeseVereinslisteAlt(QString z)
{
    // Stays Keiner until the first PNERGEBNIS or STERGEBNIS line, so WK: lines before that are
    // ignored.
    enum class Modus { Keiner, Person, Staffel };
    Modus modus = Modus::Keiner;
    PDatenTyp person{};
    // In a club list every result belongs to the own club, so its name is passed on as the club of
    // every result.
    const QString verein = G().EigenerVerein.Name;
    bool weiter = true;
    while (weiter) {
        const QString gross = z.toUpper();
        bool gelesen = false; // z already holds the next line to look at
        if (gross.startsWith(QLatin1String("PNERGEBNIS:"))) {
            person = PDatenTyp{};
            // The swimmer is read from the first field onwards and kept for each of their WK:
            // lines until the next PNERGEBNIS or STERGEBNIS line.
            LesePerson(z, true, false, person);
            LeseNationen(z, person);
            modus = Modus::Person;
        } else if (gross.startsWith(QLatin1String("STERGEBNIS:"))) {
            // The team's name; each of its results is read from a "WK:" line (on this line or the next).
            person = PDatenTyp{};
            // The team name is cut to 23 characters. LeseErgebnisblock later adds ". Mannschaft"
            // to it.
            person.Vorname = DSVFeldNachDoppelpunkt(z).left(23);
            LeseAltersangabe(z, person);
            // These are the same fixed values LeseErgebnisblock gives each relay team.
            person.Staatsangehoerigkeit[0] = 1;
            person.StartRecht = 1;
            modus = Modus::Staffel;
            // If the WK: part stands on the same line, z is cut to it and looked at in the next
            // pass without reading a new line. Otherwise the next line is fetched.
            const qsizetype wk = gross.indexOf(QLatin1String("WK:"));
            if (wk > 0)
                z = z.mid(wk);
            else
                weiter = P.NaechsteZeile(z);
            gelesen = true;
        } else if (IstWKZeile(z) && modus != Modus::Keiner) {
            bool istZahl = false;
            DSVFeldNachDoppelpunkt(z).toInt(&istZahl);
            // Only a WK: line with a number after the colon holds a result; any other is passed
            // over.
            if (istZahl) {
                LeseWKKopf(z);
                UebergabeTyp& w = P.FUebergabeDaten;
                // The record is reset and given the current swimmer or team, which
                // LeseErgebnisblock takes over as its preset in a club list.
                w = NeuerUebergabeEintrag();
                w.PDaten = person;
                if (modus == Modus::Person) {
                    LesePlatzUndStatus(z, false, w);
                    LeseWKZeiten(z, verein);
                } else {
                    LeseErgebnisblock(z, verein);
                    // LeseErgebnisblock reads past the relay's member lines, so the loop fetches
                    // its next line here and marks it as already read.
                    weiter = P.NaechsteZeile(z);
                    gelesen = true;
                }
            }
        }
        if (!gelesen)
            weiter = P.NaechsteZeile(z);
    }
}

// ---- Result blocks --------------------------------------------------------------------------------

bool TDSVErgebnisliste::IstTeilnehmerZeile(const QString& z) const
{
    // Empty, WK: and keyword lines are never member lines.
    if (z.isEmpty() || IstWKZeile(z) || IstSchluesselwortZeile(z))
        return false;
    bool istZahl = false;
    DSVErstesFeld(z).toInt(&istZahl);
    // A number as the first field is a place, which starts the relay's next result.
    if (istZahl)
        return false;
    // These are case-sensitive substrings: any line with a result or end word, or a status code
    // before a semicolon, is not a member.
    for (const char* wort : {"ERGEBNIS", "ENDE", "DS;", "NA;", "AB;", "AU;", "ZU;"})
        if (z.contains(QLatin1String(wort)))
            return false;
    return true;
}

void TDSVErgebnisliste::LeseErgebnisblock(QString z, const QString& verein)
{
    // The event row of the current WK: header decides whether the block is a relay.
    const UStreckenTyp& zeile = P.FWKDaten->Strecken[FAktuelleZeile];
    const QString lagenStr = zeile.LagenStr.text();
    const bool staffel = IstStaffelLagenStr(lagenStr);
    const bool vereinsliste = P.Verein;
    bool ersterDurchgang = true;
    bool bemerkung = false;
    for (;;) {
        // Each result starts from a fresh record; a club list has put its swimmer or team into it.
        UebergabeTyp& w = P.FUebergabeDaten;
        // The preset is kept across the reset because in a club list the swimmer or team comes
        // only from it. In a complete list it is read from the line.
        const PDatenTyp vorgabe = w.PDaten;
        w = NeuerUebergabeEintrag();
        if (vereinsliste)
            w.PDaten = vorgabe;
        // The times stand before a disqualification remark.
        const qsizetype dsbem = z.indexOf(QLatin1String("DSBEM:"));
        // Once a remark has been seen, the members that follow are skipped and the block is not
        // continued.
        if (dsbem >= 0) {
            z.truncate(dsbem);
            bemerkung = true;
        }
        LesePlatzUndStatus(z, false, w);
        // A single result has just one line, so the method returns after its times.
        if (!staffel) {
            UeberspringeDSVFelder(z, 1);
            LesePerson(z, false, false, w.PDaten);
            LeseNationen(z, w.PDaten);
            if (P.FFormat >= 5)
                UeberspringeDSVFelder(z, 1);
            LeseWKZeiten(z, verein);
            return;
        }

        // Each relay result gets a new number, including a further result of the same relay, so
        // their members are kept apart.
        ++P.RelayID;
        w.StaffelID = P.RelayID;
        // In a club list only the first pass builds the team record. Later passes keep the preset,
        // which already holds the name with ". Mannschaft", so the suffix is not added twice.
        if (ersterDurchgang || !vereinsliste) {
            QString name = w.PDaten.Vorname.text();
            if (!vereinsliste) {
                UeberspringeDSVFelder(z, 1);
                name = LeseDSVFeld(z);
            }
            const int geschlecht = zeile.Geschl;
            PDatenTyp& p = w.PDaten;
            // The age range is saved across the reset because in a club list it was set from the
            // STERGEBNIS line.
            const QString von = p.Von.text();
            const QString bis = p.Bis.text();
            p = PDatenTyp{};
            p.Vorname = name + QStringLiteral(". Mannschaft");
            p.Von = von;
            p.Bis = bis;
            p.Geschlecht = static_cast<Byte>(geschlecht);
            p.Staatsangehoerigkeit[0] = 1;
            p.StartRecht = 1;
            if (!vereinsliste) {
                // In a complete list the age is looked up by AK: or JG: anywhere in the rest of
                // the line. Then one field, or two from format 5, is skipped before the times.
                LeseAltersangabe(z, p);
                UeberspringeDSVFelder(z, P.FFormat >= 5 ? 2 : 1);
            }
        }
        ersterDurchgang = false;
        // The leg count of the distance, e.g. 4 for a 4x100 relay, is the least number of members
        // the result gets.
        const int beine = StaffelAnzahlAusLagenStr(lagenStr);
        if (beine > MaxStaffelPositionen)
            P.Datei.SyntaxFehler();
        LeseWKZeiten(z, verein);
        // Members go to the record P.Runter points to after the times are read. If it is null,
        // they are read but dropped.
        UebergabeTyp* ergebnis = P.Runter;
        // This copy gives each member the relay result's place, event kind and date.
        const UebergabeTyp staffelSatz = w;

        // The members follow on their own lines.
        int mitglieder = 0;
        QString naechste;
        bool hatNaechste = false;
        // Reads lines until one is not a member line. That line stays in naechste for the decision
        // below.
        while (P.NaechsteZeile(naechste)) {
            if (naechste.isEmpty())
                continue;
            if (naechste.contains(QLatin1String("DSBEM:")))
                bemerkung = true;
            // After a remark every line is passed over until one ends the block.
            if (bemerkung) {
                if (BeendetBlock(naechste)) {
                    hatNaechste = true;
                    break;
                }
                continue;
            }
            if (!IstTeilnehmerZeile(naechste)) {
                hatNaechste = true;
                break;
            }
            if (mitglieder >= MaxStaffelTeilnehmer)
                P.Datei.SyntaxFehler();
            ++mitglieder;
            UebergabeTyp mitglied = NeuerUebergabeEintrag();
            UebergabeEintragInitialisieren(mitglied, staffelSatz.Platzierung, zeile.Geschl);
            LesePerson(naechste, false, false, mitglied.PDaten);
            LeseNationen(naechste, mitglied.PDaten);
            mitglied.WKArt = staffelSatz.WKArt;
            mitglied.Datum = staffelSatz.Datum;
            mitglied.Mannschaftsname = verein;
            if (ergebnis != nullptr)
                ergebnis->Down.push_back(mitglied);
        }
        // Missing members are filled up with nameless entries: a 4x100 relay with three member
        // lines gets one blank member.
        for (; mitglieder < beine && ergebnis != nullptr; ++mitglieder) {
            UebergabeTyp mitglied = NeuerUebergabeEintrag();
            UebergabeEintragInitialisieren(mitglied, staffelSatz.Platzierung, zeile.Geschl);
            mitglied.WKArt = staffelSatz.WKArt;
            mitglied.Datum = staffelSatz.Datum;
            mitglied.Mannschaftsname = verein;
            ergebnis->Down.push_back(mitglied);
        }
        // The file has ended inside the member list.
        if (!hatNaechste)
            return;
        // The block goes on with a further result of the relay; anything else is read by the caller.
        QString weitererVerein;
        // In a club list any other line continues with the relay's next result. In a complete list
        // only a further line of the own club does, and IstEigeneAltZeile may join it with the
        // line after it.
        const bool weiter = !BeendetBlock(naechste) && !bemerkung &&
                            (vereinsliste || IstEigeneAltZeile(naechste, weitererVerein));
        if (!weiter) {
            // A line that does not belong to the block is handed back so the caller reads it.
            P.ZeileZurueckgeben(naechste);
            return;
        }
        z = naechste;
    }
}

void TDSVErgebnisliste::LeseWKZeiten(QString& z, const QString& verein)
{
    const UStreckenTyp& zeile = P.FWKDaten->Strecken[FAktuelleZeile];
    const QString lagenStr = zeile.LagenStr.text();
    const bool staffel = IstStaffelLagenStr(lagenStr);
    // Open-water times may carry hours.
    const bool mitStunden = P.FIstOpenWater;

    // The first field is skipped. Empty fields between times are passed over and not counted.
    UeberspringeDSVFelder(z, 1);
    QStringList zeiten;
    while (!z.trimmed().isEmpty()) {
        if (DSVErstesFeld(z).isEmpty()) {
            LeseDSVFeld(z);
            continue;
        }
        if (zeiten.size() >= MaxErgebnisZeiten)
            P.Datei.SyntaxFehler();
        zeiten << LeseZeitFeld(z, false, mitStunden);
    }
    const int n = static_cast<int>(zeiten.size());
    const int d = DSVZahl(StreckenLaengeAusLagenStr(lagenStr));
    int m = n;
    const bool lagenStaffel100 = lagenStr.startsWith(u'L') && d == 100;
    // From format 4 the first of several times is dropped in two cases. For a single event of 400
    // or more, or a 100 whose stroke string starts with L, it is dropped when there are more times
    // than hundreds in the distance. For any relay of 100 or more it is always dropped. For
    // example, a single 400 with five times gives 400/100 = 4 < 5, so four remain; with four
    // times, all are kept.
    if (P.FFormat >= 4 && n > 1 &&
        ((!staffel && d / 100 < n && (d >= 400 || lagenStaffel100)) || (staffel && d >= 100))) {
        m = n - 1;
        zeiten.removeFirst();
    }

    UebergabeTyp& w = P.FUebergabeDaten;
    w.ReaktionsZeit = QStringLiteral("+0,00");
    w.ZwischenZeit = false;
    // Count holds the number of times kept.
    w.Count = static_cast<Byte>(m);
    w.Laenge = 0;
    // The last time is appended first as the end time; an empty list appends an empty time.
    P.HaengeErgebnisAn(FAktuelleZeile, 0, zeiten.isEmpty() ? QString() : zeiten.last(), false, verein);
    w.ZwischenZeit = true;
    // The other times follow as split times from the last-but-one back to the first, so times a,
    // b, c give c as the end time, then b and a as splits.
    for (int i = static_cast<int>(zeiten.size()) - 2; i >= 0; --i)
        P.HaengeErgebnisAn(FAktuelleZeile, 0, zeiten[i], false, verein);
    // Reset so later results start without the split-time flag.
    w.ZwischenZeit = false;
}

void TDSVErgebnisliste::LeseAltersangabe(const QString& z, PDatenTyp& person) const
{
    // AK: wins when both stand in the line. The value runs to the next semicolon.
    qsizetype p = z.indexOf(QLatin1String("AK:"));
    if (p < 0)
        p = z.indexOf(QLatin1String("JG:"));
    if (p < 0)
        return;
    p += 3;
    const qsizetype ende = z.indexOf(u';', p);
    QString wert = (ende < 0 ? z.mid(p) : z.mid(p, ende - p));
    wert.remove(u' ');
    QString von;
    QString bis;
    const qsizetype strich = wert.indexOf(u'-');
    // "a-b" gives both bounds and "a+" an open class whose upper bound comes from
    // StaffelklassenBis. A single value is both bounds.
    if (strich >= 0) {
        von = wert.left(strich);
        bis = wert.mid(strich + 1);
    } else if (wert.endsWith(u'+')) {
        von = wert.chopped(1);
        bis = StaffelklassenBis(von);
    } else {
        von = wert;
        bis = wert;
    }
    // A youth class letter: its age 21 - 2k from the year of the first section.
    static constexpr QStringView jugend = u"JABCDE";
    // k runs from 1 for J to 6 for E, so J gives the year minus 19, A minus 17 and E minus 9. The
    // upper bound is that year plus one unless it is 9999.
    if (von.size() == 1 && jugend.contains(von[0])) {
        const int k = static_cast<int>(jugend.indexOf(von[0])) + 1;
        bool ok = false;
        // The year is the last four characters of the first section's date. If that is not a
        // number or is zero, the current year is used.
        int jahr = AbschnittsDatum(*P.FWKDaten, 1).right(4).toInt(&ok);
        if (!ok || jahr == 0)
            jahr = Heute().year();
        const int vonJahr = jahr - (21 - 2 * k);
        von = QString::number(vonJahr);
        if (bis != u"9999")
            bis = QString::number(vonJahr + 1);
    }
    // Both bounds are kept to four characters.
    person.Von = von.left(4);
    person.Bis = bis.left(4);
}
