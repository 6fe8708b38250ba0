/*
 * Parses a DSV result list one line at a time into the shared TProtokoll state P. ZeileVerarbeiten
 * picks a reader by the line's leading keyword, and each reader takes the line's fields from z in
 * order. Formats up to 5 use the old keywords. Later formats first read events and scoring
 * classes, then persons and relays, then results, and finally split and reaction times, which
 * attach to results already recorded and found through SucheErgebnisse. Results are built in the
 * working record P.FUebergabeDaten and handed over with ErgebnisVorne. Persons and relays are
 * remembered by id in P.FPersonen and P.FStaffeln, so their lines must come before the lines that
 * refer to those ids. Bad numbers and out-of-range counts are reported through
 * P.Datei.SyntaxFehler.
 */
#include "results/DSVErgebnisListe.h"

#include <algorithm>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Strecken.h"
#include "core/Zeiten.h"
#include "exchange/DSVFormat.h"
#include "exchange/LenexCodes.h"
#include "results/Protokoll.h"

namespace {

// Maps a Lenex nation code to the nation index byte stored in a person's nationalities.
Byte NationsIndex(const QString& code) { return NationAusLenex(code); }

bool BeginntMit(const QString& z, const char* schluessel) { return z.startsWith(QLatin1String(schluessel)); }

// A club counts as the own club when its name or its number matches. Each comparison applies only
// when the own club's value is not empty, so an unset name never matches.
bool IstEigenerVerein(const QString& name, const QString& nummer)
{
    const EigenerVereinTyp& eigener = G().EigenerVerein;
    return (!eigener.Name.isEmpty() && name == eigener.Name) ||
           (!eigener.VereinsNummer.isEmpty() && nummer == eigener.VereinsNummer);
}

// A fresh working record for the next line; the club name that a club list's VEREIN line gave stays.
UebergabeTyp NeuerArbeitssatz(const UebergabeTyp& vorher)
{
    UebergabeTyp satz = NeuerUebergabeEintrag();
    satz.Mannschaftsname = vorher.Mannschaftsname;
    return satz;
}

// The distance of an individual event's code ("F 200" 200), read from its bytes; 0 for a relay code
// ("F 4x100") and for a code without a number ("@").
int EinzelStrecke(const Str7& code)
{
    // Index 0 holds the stroke letter and is skipped. Digits accumulate until the first non-digit
    // after the number. For "F 200" the blank is skipped and 200 results. For "F 4x100" the value
    // 4 is built, then 'x' returns 0.
    int strecke = 0;
    for (int i = 1; i < code.length(); ++i) {
        const char c = code.at(i);
        if (c == 'x' || c == 'X' || c == '*')
            return 0;
        if (c >= '0' && c <= '9')
            strecke = strecke * 10 + (c - '0');
        else if (strecke > 0)
            break;
    }
    return strecke;
}

// The distance of a code as a number ("F 200" 200, "F 4x100" 100); 0 when it holds none.
int StreckenLaenge(const QString& lagenStr) { return DSVZahl(StreckenLaengeAusLagenStr(lagenStr)); }

} // namespace

// Holds only a reference to the protocol. All parser state lives in P.
TDSVErgebnisliste::TDSVErgebnisliste(TProtokoll& protokoll) : P(protokoll) {}

void TDSVErgebnisliste::ZeileVerarbeiten(QString& z)
{
    // Empty lines are ignored, which also makes the z[0] access below safe to reach.
    if (z.isEmpty())
        return;
    // The ABSCHNITT, VERANSTALTUNG and VEREIN lines are read the same way in every format.
    if (BeginntMit(z, "ABSCHNITT:"))
        LeseAbschnitt(z);
    else if (BeginntMit(z, "VERANSTALTUNG:"))
        LeseVeranstaltung(z);
    else if (BeginntMit(z, "VEREIN:"))
        LeseVerein(z);
    else if (P.FFormat <= 5) {
        // Old formats compare most keywords on the upper-cased line, but WETTKAMPF: only as
        // written. Organiser and remark lines are dropped, and every other line is read as an old
        // result line.
        const QString gross = z.toUpper();
        if (BeginntMit(z, "WETTKAMPF:"))
            LeseWettkampfAlt(z);
        else if (BeginntMit(gross, "VERANSTALTER:") || BeginntMit(gross, "AUSRICHTER:") ||
                 BeginntMit(gross, "VEREINSBEZEICHNUNG:") || BeginntMit(gross, "DSBEM:"))
            return;
        else if (BeginntMit(gross, "WK:"))
            LeseWKKopf(z);
        else
            LeseAltZeile(z);
    } else {
        // No keyword is the start of another, so the first letter picks the group to compare.
        switch (z[0].unicode()) {
        case u'W':
            if (BeginntMit(z, "WETTKAMPF:"))
                LeseWettkampf(z);
            else if (BeginntMit(z, "WERTUNG:"))
                LeseWertung(z);
            break;
        case u'S':
            if (BeginntMit(z, "STAFFEL:"))
                LeseStaffel(z);
            else if (BeginntMit(z, "STAFFELPERSON:"))
                LeseStaffelperson(z);
            else if (BeginntMit(z, "STAFFELERGEBNIS:"))
                LeseStaffelergebnis(z);
            else if (BeginntMit(z, "STZWISCHENZEIT:"))
                LeseSTZwischenzeit(z);
            else if (BeginntMit(z, "STERGEBNIS:"))
                LeseSTErgebnis(z);
            else if (BeginntMit(z, "STABLOESE:"))
                LeseStabloese(z);
            break;
        case u'P':
            if (BeginntMit(z, "PERSON:"))
                LesePersonZeile(z);
            else if (BeginntMit(z, "PERSONENERGEBNIS:"))
                LesePersonenergebnis(z);
            else if (BeginntMit(z, "PNZWISCHENZEIT:"))
                LesePNZwischenzeit(z);
            else if (BeginntMit(z, "PNERGEBNIS:"))
                LesePNErgebnis(z);
            else if (BeginntMit(z, "PNREAKTION:"))
                LesePNReaktion(z);
            break;
        // Lines whose first letter starts no known keyword are ignored.
        default:
            break;
        }
    }
}

// ---- Field helpers --------------------------------------------------------------------------------

int TDSVErgebnisliste::Pflichtzahl(const QString& feld) const
{
    // A field that is not a number is reported as a syntax error. The value returned is whatever
    // DSVZahl gave with default 0.
    bool ok = false;
    const int wert = DSVZahl(feld, 0, &ok);
    if (!ok)
        P.Datei.SyntaxFehler();
    return wert;
}

// A field that is not a number gives 0 and is an error only when pflicht is set. A number outside
// 0..MaxWettkampfNummer is always reported.
int TDSVErgebnisliste::Wettkampfnummer(const QString& feld, bool pflicht) const
{
    bool ok = false;
    const int wert = DSVZahl(feld, 0, &ok);
    if (!ok) {
        if (pflicht)
            P.Datei.SyntaxFehler();
        return 0;
    }
    if (wert < 0 || wert > MaxWettkampfNummer)
        P.Datei.SyntaxFehler();
    return wert;
}

// Valid section numbers are 1..MaxAbschnitte, since callers index section slots by nummer - 1.
int TDSVErgebnisliste::Abschnittsnummer(int nummer) const
{
    if (nummer < 1 || nummer > MaxAbschnitte)
        P.Datei.SyntaxFehler();
    return nummer;
}

// Clamps to the byte range: 300 becomes 255 and -1 becomes 0.
Byte TDSVErgebnisliste::AlsByte(int wert) { return static_cast<Byte>(std::clamp(wert, 0, 255)); }

void TDSVErgebnisliste::LesePlatzUndStatus(QString& z, bool mitZeit, UebergabeTyp& satz) const
{
    QString platz;
    QString grund;
    // Formats 6 and later read, in order: the place field, the time (only when mitZeit is set),
    // then the reason field.
    if (P.FFormat >= 6) {
        platz = LeseDSVFeld(z);
        if (mitZeit)
            satz.Zeit = LeseZeit(z);
        grund = LeseDSVFeld(z);
    } else {
        // The old lists give the place or the reason in the first field; it stays in the line.
        platz = DSVErstesFeld(z);
        grund = platz.toUpper();
    }
    // A place above 0 always means status 1. Otherwise the reason code picks the status, and an
    // unknown code also gives 1. For example, an empty place with reason "DS" gives place 0 and
    // status 2.
    const int nummer = DSVZahl(platz);
    satz.Platzierung = AlsByte(nummer);
    if (nummer > 0)
        satz.Status = 1;
    else if (grund == u"DS")
        satz.Status = 2;
    else if (grund == u"AB")
        satz.Status = 5;
    else if (grund == u"AU")
        satz.Status = 4;
    else if (grund == u"NA")
        satz.Status = 3;
    else if (grund == u"ZU")
        satz.Status = 6;
    else
        satz.Status = 1;
}

Integer TDSVErgebnisliste::LesePerson(QString& z, bool erstesFeld, bool mitId, PDatenTyp& person) const
{
    // A name starting with a digit loses its first two characters. With a comma the name is read
    // as "Nachname, Vorname". Otherwise the first word is the first name and the rest is the last
    // name, so "A B C" gives first name "A" and last name "B C".
    const QString feld = erstesFeld ? LeseDSVErstesFeld(z) : LeseDSVFeld(z);
    QStringView name(feld);
    if (!name.isEmpty() && name[0].isDigit())
        name = name.sliced(std::min<qsizetype>(2, name.size()));
    QStringView vorname;
    QStringView nachname;
    const qsizetype komma = name.indexOf(u',');
    if (komma >= 0) {
        nachname = name.first(komma);
        vorname = name.sliced(komma + 1);
    } else {
        const qsizetype blank = name.indexOf(u' ');
        vorname = blank < 0 ? name : name.first(blank);
        nachname = blank < 0 ? QStringView() : name.sliced(blank + 1);
    }
    // Names are cut to 23 characters and the pass number to 6.
    person.Vorname = vorname.trimmed().left(23).toString();
    person.Nachname = nachname.trimmed().left(23).toString();
    person.PassNr = LeseDSVFeld(z).left(6);
    // The id is read only when mitId is set, else 0 is returned and no field is consumed for it.
    const Integer id = mitId ? DSVZahl(LeseDSVFeld(z)) : 0;
    person.Geschlecht = static_cast<Byte>(LeseGeschlechtFeld(z));
    const QString jahr = LeseDSVFeld(z);
    // A year of four or more characters keeps its last four. Two characters are widened by
    // VierstelligesJahr, and any other length clears the year.
    if (jahr.size() >= 4)
        person.Jahrgang = jahr.right(4);
    else if (jahr.size() == 2)
        person.Jahrgang = VierstelligesJahr(jahr);
    else
        person.Jahrgang.clear();
    UeberspringeDSVFelder(z, 1); // age class
    // These fields never appear in the line, so they are reset to keep nothing from the record
    // passed in.
    person.Von.clear();
    person.Bis.clear();
    person.Ausnahmen.clear();
    person.StartRecht = 1;
    person.Handicap = false;
    std::fill(std::begin(person.Handicaps), std::end(person.Handicaps), Byte{0});
    return id;
}

void TDSVErgebnisliste::LeseNationen(QString& z, PDatenTyp& person) const
{
    // Before format 7 there are no nation fields, so the first nationality is set to index 1 and
    // the other two to 0.
    if (P.FFormat < 7) {
        person.Staatsangehoerigkeit[0] = 1;
        person.Staatsangehoerigkeit[1] = 0;
        person.Staatsangehoerigkeit[2] = 0;
        return;
    }
    bool keine = true;
    // One code is read per nationality slot. When all codes are empty, the first slot falls back
    // to index 1.
    for (Byte& nation : person.Staatsangehoerigkeit) {
        const QString code = LeseDSVFeld(z).toUpper();
        keine = keine && code.isEmpty();
        nation = NationsIndex(code);
    }
    if (keine)
        person.Staatsangehoerigkeit[0] = 1;
}

// The time field is cut to 20 characters and read with the open water flag set by
// LeseVeranstaltung.
QString TDSVErgebnisliste::LeseZeit(QString& z) const { return ZeitAusDSVZeit(LeseDSVFeld(z).left(20), P.FIstOpenWater); }

void TDSVErgebnisliste::SetzeReaktionszeit(UebergabeTyp& ziel, QChar vorzeichen, const QString& zeit) const
{
    // The sign is joined to the last four characters, so "00:00,65" with '+' gives "+0,65".
    const QString reaktion = vorzeichen + zeit.right(4);
    ziel.ReaktionsZeit = reaktion;
    // The event data is flagged only when the reaction time counts as entered. An unset time
    // leaves the flag as it was.
    if (IstZeitEingetragen(reaktion))
        P.FWKDaten->MitReaktionszeiten = true;
}

void TDSVErgebnisliste::NeueWettkampfzeile(int nummer, const QString& lagenStr, int geschlecht, int abschnitt,
                                           QChar wkArt, int typ, int ausuebung)
{
    DatenTyp& d = *P.FWKDaten;
    // A full table is reported before the count grows. After the increment the count is the new
    // row's index, so Strecken is used from index 1.
    if (d.Anzahl >= MaxWettkampfStrecken)
        P.Datei.SyntaxFehler();
    ++d.Anzahl;
    ++P.Reihenfolge;
    UStreckenTyp& s = d.Strecken[d.Anzahl];
    s.WKNr = static_cast<Word>(nummer);
    s.LagenStr = lagenStr;
    s.Geschl = static_cast<Byte>(geschlecht);
    s.Abschnitt = static_cast<Byte>(abschnitt);
    s.WKArt = Cp1252::encodeChar(wkArt);
    s.Typ = static_cast<Byte>(typ);
    s.Reihenfolge = P.Reihenfolge;
    s.Ausuebung = static_cast<Byte>(ausuebung);
    s.ok = false;
    s.IstStaffelTeilstrecke = false;
    // The event is registered under its number and order. Marking the row index invalid makes the
    // next event lookup rebuild it.
    FuegeEventEin(P.FEvents, nummer, P.Reihenfolge, d.Abschnitte, d.Anzahl);
    P.FZeilenIndexGueltig = false;
}

// ---- Every version ----------------------------------------------------------------------------------

void TDSVErgebnisliste::LeseAbschnitt(QString& z)
{
    DatenTyp& d = *P.FWKDaten;
    // The data model holds 20 sections; a number outside them, or a 21st section, refuses the file.
    const int nummer = Abschnittsnummer(DSVZahl(LeseDSVErstesFeld(z)));
    if (d.Abschnitte >= MaxAbschnitte)
        P.Datei.SyntaxFehler();
    // Day and month are padded before the century is added, so "1.2.2024" is not taken for "dd.mm.yy".
    QString datum = ErgaenzeDSVDatum(LeseDSVFeld(z).left(10));
    // The year ends up as the last four characters of the completed date.
    ErgaenzeJahrhundert(datum);
    datum.truncate(10);
    d.Jahr = datum.right(4);
    const Word tag = DatumAusText(datum);
    // Unreadable dates do not widen the first and last section days.
    if (IstDatumGueltig(tag)) {
        d.ErsterAbschnitt = std::min(d.ErsterAbschnitt, tag);
        d.LetzterAbschnitt = std::max(d.LetzterAbschnitt, tag);
    }
    // Dates are stored by section number, so sections may arrive in any order. A repeated number
    // overwrites the earlier date but still counts as another section.
    d.DatumNeu[nummer - 1] = datum;
    ++d.Abschnitte;
}

void TDSVErgebnisliste::LeseVeranstaltung(QString& z)
{
    DatenTyp& d = *P.FWKDaten;
    // The event name is cut to 65 characters. The place is the first field up to its first comma,
    // and that field is only peeked at.
    d.Wettkampf = LeseDSVErstesFeld(z).left(65);
    QString ort = DSVErstesFeld(z);
    const qsizetype komma = ort.indexOf(u',');
    if (komma >= 0)
        ort.truncate(komma);
    // A line broken behind the name: the place stands on the next line.
    if (ort.trimmed().isEmpty() && z.trimmed().isEmpty() && P.HatWeitereZeilen()) {
        P.NaechsteZeile(z);
        ort = DSVErstesFeld(z);
    }
    d.Ort = ort.trimmed().left(23);
    // This drops the place field that was only peeked at above.
    LeseDSVFeld(z);
    // The course and timing fields may also stand on the following line.
    if (z.trimmed().isEmpty() && P.HatWeitereZeilen())
        P.NaechsteZeile(z);
    d.Bahn = Cp1252::encodeChar(BahnAusLaenge(LeseDSVFeld(z)));
    d.Timing = static_cast<Byte>(TimingAusText(LeseDSVFeld(z)));
    d.MitHandicaps = false;
    d.MitWertung = false;
    // A course code of 'O' marks open water, and LeseZeit reads all later times with this flag.
    P.FIstOpenWater = d.Bahn == 'O';
}

void TDSVErgebnisliste::LeseVerein(QString& z)
{
    // In a complete result list the clubs are only listed; the results carry their club.
    if (!P.Vereinsliste)
        return;
    QString name;
    QString nummer;
    QString verband;
    const bool eigener = LeseDSVVereinszeile(z, P.FFormat, name, nummer, verband);
    // Reading another club's list sets Beenden. P.Verein is set for any club line read here, and
    // the club results check it.
    P.Beenden = !eigener;
    // The club name stays in the working record, and NeuerArbeitssatz carries it into each later
    // record.
    P.FUebergabeDaten.Mannschaftsname = name;
    P.Verein = true;
}

// ---- Formats 6 and 7: events and scoring classes ----------------------------------------------------

void TDSVErgebnisliste::LeseWettkampf(QString& z)
{
    // The event number is mandatory here, and the section number must be present and in range.
    const int nummer = Wettkampfnummer(LeseDSVErstesFeld(z), true);
    const QChar wkArt = LeseWKArtFeld(z);
    const int abschnitt = Abschnittsnummer(Pflichtzahl(LeseDSVFeld(z)));
    // A missing swimmer count defaults to 1, and values below 1 become 1.
    int schwimmer = DSVZahl(LeseDSVFeld(z), 1);
    if (schwimmer < 1)
        schwimmer = 1;
    // A relay has at most 16 legs.
    if (schwimmer > MaxStaffelPositionen)
        P.Datei.SyntaxFehler();
    const QString distanz = LeseDSVFeld(z);
    QString lage = LeseDSVFeld(z).toUpper();
    // The stroke code "X" is taken as "U".
    if (lage == u"X")
        lage = QStringLiteral("U");
    const int ausuebung = LeseAusuebungFeld(z);
    const int geschlecht = LeseGeschlechtFeld(z);
    const int typ = BestenlistenZuordnungAusKuerzel(LeseDSVFeld(z), true);
    QString code = lage;
    // The code is built from stroke, "Nx" for relays, then distance. For stroke "F", 4 swimmers
    // and "100" it is "F4x100" before RichteStreckentextAus formats it.
    if (schwimmer > 1)
        code += QString::number(schwimmer) + u'x';
    code += distanz;
    NeueWettkampfzeile(nummer, RichteStreckentextAus(code), geschlecht, abschnitt, wkArt, typ, ausuebung);
}

void TDSVErgebnisliste::LeseWertung(QString& z)
{
    const QString nummerText = LeseDSVErstesFeld(z);
    bool ok = false;
    const int nummer = DSVZahl(nummerText, 0, &ok);
    // An explicit 0 is an error. An empty field is allowed and leaves the class without an event
    // number.
    if (ok && nummer == 0)
        P.Datei.SyntaxFehler();
    const int wkNr = Wettkampfnummer(nummerText, false);
    AgeGroupTyp klasse;
    klasse.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    klasse.ID = DSVZahl(LeseDSVFeld(z));
    klasse.EventID = wkNr;
    const DatenTyp& d = *P.FWKDaten;
    // The row found for the event supplies the relay test and the default sex. The year comes from
    // the section dates, or from today when they give none.
    const UStreckenTyp& zeile = d.Strecken[P.ZeileZuWettkampf(wkNr)];
    bool jahrOk = false;
    int jahr = d.Jahr.text().toInt(&jahrOk);
    if (!jahrOk)
        jahr = Heute().year();
    QString von;
    QString bis;
    LeseDSVWertungsklasse(z, jahr, IstStaffelLagenStr(zeile.LagenStr.text()), false, von, bis);
    klasse.Von = von.left(4);
    klasse.Bis = bis.left(4);
    // The sex field is first peeked at to learn whether it is empty. An empty field takes the
    // event's sex.
    const bool geschlechtLeer = DSVErstesFeld(z).isEmpty();
    const int geschlecht = LeseGeschlechtFeld(z);
    klasse.Geschlecht = static_cast<Byte>(geschlechtLeer ? zeile.Geschl : geschlecht);
    P.FAgeGroups.push_front(klasse);
    // The class is also indexed by its id and event number, which SetzeWertungsklasse uses for
    // later results.
    P.FWertungsIndex.insert({klasse.ID, klasse.EventID}, klasse);
}

// ---- Formats 6 and 7: complete result lists ---------------------------------------------------------

void TDSVErgebnisliste::LesePNErgebnis(QString& z)
{
    UebergabeTyp& w = P.FUebergabeDaten;
    // Complete lists start from a fresh record on each line. Results of other clubs are read up to
    // the club fields and then dropped.
    w = NeuerUebergabeEintrag();
    w.WKNr = static_cast<Word>(Wettkampfnummer(LeseDSVErstesFeld(z), false));
    w.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    w.WertungID = DSVZahl(LeseDSVFeld(z));
    LesePlatzUndStatus(z, false, w);
    w.PersonID = LesePerson(z, false, true, w.PDaten);
    const QString verein = LeseDSVFeld(z).left(50);
    const QString nummer = LeseDSVFeld(z).left(4);
    if (!IstEigenerVerein(verein, nummer))
        return;
    P.SetzeWertungsklasse();
    w.Count = 1; // the fresh record has the reaction time "+0,00"
    w.Zeit = LeseZeit(z);
    UeberspringeDSVFelder(z, 1); // disqualification remark
    w.ENMStatus = static_cast<Byte>(ENMStatusAusKuerzel(LeseDSVFeld(z)));
    LeseNationen(z, w.PDaten);
    // The person is remembered under the id so that later split and reaction lines find them.
    MerkePerson(P.FPersonen, w, w.PersonID);
    w.Mannschaftsname = verein;
    P.UebernimmWettkampfangaben();
    P.ErgebnisVorne(w);
}

void TDSVErgebnisliste::LeseSTErgebnis(QString& z)
{
    UebergabeTyp& w = P.FUebergabeDaten;
    w = NeuerUebergabeEintrag();
    w.WKNr = static_cast<Word>(Wettkampfnummer(LeseDSVErstesFeld(z), false));
    w.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    w.WertungID = DSVZahl(LeseDSVFeld(z));
    LesePlatzUndStatus(z, false, w);
    const QString mannschaft = LeseDSVFeld(z);
    w.PersonID = DSVZahl(LeseDSVFeld(z));
    const QString verein = LeseDSVFeld(z).left(40);
    const QString nummer = LeseDSVFeld(z).left(6);
    if (!IstEigenerVerein(verein, nummer))
        return;
    // A relay takes the sex of its event row, and its name becomes the team number plus ".
    // Mannschaft" and the sex suffix.
    const int geschlecht = P.FWKDaten->Strecken[P.ZeileZuWettkampf(w.WKNr)].Geschl;
    w.PDaten = PDatenTyp{};
    w.PDaten.Vorname = mannschaft + QStringLiteral(". Mannschaft") + GeschlechtsSuffix(geschlecht);
    w.PDaten.Geschlecht = static_cast<Byte>(geschlecht);
    w.PDaten.StartRecht = 1;
    w.PDaten.Staatsangehoerigkeit[0] = 1;
    MerkePerson(P.FStaffeln, w, w.PersonID);
    P.SetzeWertungsklasse();
    // The time is read after the club fields, which is where it stands in this line.
    w.Zeit = LeseZeit(z);
    w.ZwischenZeit = false;
    w.Count = 1;
    w.Mannschaftsname = verein;
    P.UebernimmWettkampfangaben();
    P.ErgebnisVorne(w);
}

// ---- Formats 6 and 7: club result lists ------------------------------------------------------------

void TDSVErgebnisliste::LesePersonZeile(QString& z)
{
    PDatenTyp person{};
    // The person is stored by id for the PERSONENERGEBNIS and PNZWISCHENZEIT lines that follow.
    const Integer id = LesePerson(z, true, true, person);
    LeseNationen(z, person);
    P.FPersonen.merke(person, id);
}

void TDSVErgebnisliste::LesePersonenergebnis(QString& z)
{
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    const PDatenTyp* person = P.FPersonen.suche(id);
    // Only the own club's list hands results over; its VEREIN line has said so.
    if (person == nullptr || !P.Verein)
        return;
    UebergabeTyp& w = P.FUebergabeDaten;
    w = NeuerArbeitssatz(w);
    w.PDaten = *person;
    w.PersonID = id;
    w.WKNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    w.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    w.WertungID = DSVZahl(LeseDSVFeld(z));
    // The scoring class is looked up only after event number, kind and class id are set.
    P.SetzeWertungsklasse();
    // Place, time and reason follow in this order.
    LesePlatzUndStatus(z, true, w);
    UeberspringeDSVFelder(z, 1); // disqualification remark
    w.ENMStatus = static_cast<Byte>(ENMStatusAusKuerzel(LeseDSVFeld(z)));
    P.UebernimmWettkampfangaben();
    w.ZwischenZeit = false;
    w.Count = 1;
    P.ErgebnisVorne(w);
}

void TDSVErgebnisliste::LeseStaffel(QString& z)
{
    PDatenTyp staffel{};
    // The team number becomes the relay's name, for example "2" gives "2. Mannschaft".
    staffel.Vorname = LeseDSVErstesFeld(z) + QStringLiteral(". Mannschaft");
    staffel.StartRecht = 1;
    staffel.Staatsangehoerigkeit[0] = 1;
    const Integer id = DSVZahl(LeseDSVFeld(z));
    P.FStaffeln.merke(staffel, id);
}

void TDSVErgebnisliste::LeseStaffelergebnis(QString& z)
{
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    const PDatenTyp* staffel = P.FStaffeln.suche(id);
    if (staffel == nullptr || !P.Verein)
        return;
    UebergabeTyp& w = P.FUebergabeDaten;
    w = NeuerArbeitssatz(w);
    w.StaffelPosition = 0;
    // Each relay result takes the next RelayID as its StaffelID.
    ++P.RelayID;
    w.PDaten = *staffel;
    w.PersonID = id;
    w.StaffelID = P.RelayID;
    w.WKNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    const int geschlecht = P.FWKDaten->Strecken[P.ZeileZuWettkampf(w.WKNr)].Geschl;
    w.PDaten.Geschlecht = static_cast<Byte>(geschlecht);
    // The sex is known only from the event row, so the name gets it here.
    w.PDaten.Vorname = StaffelnameMitGeschlecht(w.PDaten.Vorname.text(), geschlecht);
    w.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    w.WertungID = DSVZahl(LeseDSVFeld(z));
    P.SetzeWertungsklasse();
    LesePlatzUndStatus(z, true, w);
    P.UebernimmWettkampfangaben();
    w.ZwischenZeit = false;
    w.Count = 1;
    P.ErgebnisVorne(w);
}

// ---- Formats 6 and 7: members, split and reaction times --------------------------------------------

void TDSVErgebnisliste::LeseStaffelperson(QString& z)
{
    UebergabeTyp& w = P.FUebergabeDaten;
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    const Word wkNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    const char wkArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    // The event fields are read before the check. Members of unknown relays are then ignored.
    if (P.FStaffeln.suche(id) == nullptr)
        return;
    PDatenTyp person{};
    // This field holds the member's start position, not a person id. It must lie in
    // 1..MaxStaffelTeilnehmer.
    const Integer position = LesePerson(z, false, true, person);
    // The start position picks the member's slot of the relay.
    if (position < 1 || position > MaxStaffelTeilnehmer)
        P.Datei.SyntaxFehler();
    LeseNationen(z, person);
    // A member record as the old lists make it: no distance code, no time, split flag set.
    w = NeuerArbeitssatz(w);
    w.WKNr = wkNr;
    w.WKArt = wkArt;
    UebergabeEintragInitialisieren(w, 0, person.Geschlecht);
    w.WKNr = wkNr;
    P.UebernimmWettkampfangaben();
    w.LagenStr.clear();
    w.Laenge = 0;
    w.PersonID = id;
    w.PDaten = person;
    w.StaffelPosition = static_cast<Byte>(position);
    w.ReaktionsZeit = QStringLiteral("+0,00");
    // The member is inserted into every matching relay result and takes that result's place.
    for (UebergabeTyp* ergebnis : P.SucheErgebnisse(id, wkNr, wkArt)) {
        w.Platzierung = ergebnis->Platzierung;
        TProtokoll::FuegeStaffelteilnehmerEin(*ergebnis, w);
    }
}

void TDSVErgebnisliste::LesePNZwischenzeit(QString& z)
{
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    const PDatenTyp* person = P.FPersonen.suche(id);
    if (person == nullptr)
        return;
    UebergabeTyp& w = P.FUebergabeDaten;
    w = NeuerArbeitssatz(w);
    w.PDaten = *person;
    w.PersonID = id;
    w.WKNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    w.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    // A missing length gives -1, and the split is then dropped.
    const int laenge = DSVZahl(LeseDSVFeld(z), -1);
    P.UebernimmWettkampfangaben();
    // Splits lie on a grid of 100 m above 200 m, else 50 m. An event without a distance of its own
    // (a relay, or a result without event) has no grid and its splits are dropped.
    const int strecke = EinzelStrecke(w.LagenStr);
    if (strecke <= 0 || laenge < 0 || laenge > 65535)
        return;
    // A 400 m event uses the 100 m grid, so a split at 150 is dropped. A 200 m event uses the 50 m
    // grid, so 150 is kept.
    const int raster = strecke > 200 ? 100 : 50;
    if (laenge % raster != 0)
        return;
    w.Laenge = static_cast<Word>(laenge);
    w.Zeit = LeseZeit(z);
    w.ZwischenZeit = true;
    w.StaffelPosition = 0;
    w.Position = 0;
    for (UebergabeTyp* ergebnis : P.SucheErgebnisse(id, w.WKNr, w.WKArt)) {
        // Length 0 carries the reaction time. Other lengths are inserted as splits, and Count
        // rises with each inserted split but never above 255.
        if (laenge == 0)
            SetzeReaktionszeit(*ergebnis, u'+', w.Zeit.text());
        else if (TProtokoll::FuegeZwischenzeitEin(*ergebnis, w) && ergebnis->Count < 255)
            ++ergebnis->Count;
    }
}

void TDSVErgebnisliste::LeseSTZwischenzeit(QString& z)
{
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    const PDatenTyp* staffel = P.FStaffeln.suche(id);
    if (staffel == nullptr)
        return;
    UebergabeTyp& w = P.FUebergabeDaten;
    w = NeuerArbeitssatz(w);
    w.PDaten = *staffel;
    w.PersonID = id;
    w.WKNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    w.WKArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    // Position 0 is allowed here, unlike in STAFFELPERSON lines.
    const int position = DSVZahl(LeseDSVFeld(z));
    if (position < 0 || position > MaxStaffelTeilnehmer)
        P.Datei.SyntaxFehler();
    w.StaffelPosition = static_cast<Byte>(position);
    const int laenge = DSVZahl(LeseDSVFeld(z), -1);
    if (laenge < 0 || laenge > 65535)
        return;
    w.Laenge = static_cast<Word>(laenge);
    w.Zeit = LeseZeit(z);
    P.UebernimmWettkampfangaben();
    // The split is marked as a start time when its length equals the leg distance of the code, for
    // example 100 in a "4x100" event.
    w.Startzeit = laenge == StreckenLaenge(w.LagenStr.text());
    w.ZwischenZeit = true;
    w.Position = 0;
    for (UebergabeTyp* ergebnis : P.SucheErgebnisse(id, w.WKNr, w.WKArt)) {
        // A reaction time goes to the first member node at that position, skipping the team's own
        // node.
        if (laenge == 0) {
            for (UebergabeTyp& k : ergebnis->Down) {
                if (IstTeilnehmerKnoten(k) && k.StaffelPosition == position &&
                    !k.PDaten.Vorname.text().contains(QLatin1String(". Mannschaft"))) {
                    SetzeReaktionszeit(k, u'+', w.Zeit.text());
                    break;
                }
            }
        } else if (!(w.Zeit == ergebnis->Zeit) && TProtokoll::FuegeZwischenzeitEin(*ergebnis, w) &&
                   ergebnis->Count < 255) {
            ++ergebnis->Count;
        }
    }
}

void TDSVErgebnisliste::LeseStabloese(QString& z)
{
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    if (P.FStaffeln.suche(id) == nullptr)
        return;
    const Word wkNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    const char wkArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    const int position = DSVZahl(LeseDSVFeld(z));
    if (position < 0 || position > MaxStaffelTeilnehmer)
        P.Datei.SyntaxFehler();
    const QString zeichen = LeseDSVFeld(z);
    // The sign is minus only for a field of exactly "-"; any other field gives plus.
    const QChar vorzeichen = zeichen == u"-" ? u'-' : u'+';
    const QString zeit = LeseZeit(z);
    for (UebergabeTyp* ergebnis : P.SucheErgebnisse(id, wkNr, wkArt)) {
        for (UebergabeTyp& k : ergebnis->Down) {
            if (IstTeilnehmerKnoten(k) && k.StaffelPosition == position) {
                SetzeReaktionszeit(k, vorzeichen, zeit);
                break;
            }
        }
    }
}

void TDSVErgebnisliste::LesePNReaktion(QString& z)
{
    const Integer id = DSVZahl(LeseDSVErstesFeld(z));
    if (P.FPersonen.suche(id) == nullptr)
        return;
    const Word wkNr = static_cast<Word>(Wettkampfnummer(LeseDSVFeld(z), false));
    const char wkArt = Cp1252::encodeChar(LeseWKArtFeld(z));
    const QString zeichen = LeseDSVFeld(z);
    const QChar vorzeichen = zeichen == u"-" ? u'-' : u'+';
    const QString zeit = LeseZeit(z);
    // The reaction time is set on every result of this person in the event.
    for (UebergabeTyp* ergebnis : P.SucheErgebnisse(id, wkNr, wkArt))
        SetzeReaktionszeit(*ergebnis, vorzeichen, zeit);
}
