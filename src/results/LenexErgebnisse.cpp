/*
 * Reads a LENEX results file line by line through the shared TProtokoll P, and fills its meet
 * data, event rows, age groups and result entries for the own club. LeseMeet drives the work.
 * MeetDurchlauf hands SESSION elements to LeseSession, which passes EVENT and AGEGROUPS on to
 * LeseEvent and LeseAgeGroups, and hands CLUB elements to LeseVerein, which reads athletes, relays
 * and results only for the own club. Results find their event row by event id through FZeilen, so
 * an own club met before any session is read again alone in a second pass over the file. A result
 * is opened by BeginneErgebnis, collects splits and relay legs in FErgebnis and FTeilnehmer, and
 * is written by BeendeErgebnis, while irregular input is counted as notes and written once at the
 * end.
 */
#include "results/LenexErgebnisse.h"

#include <algorithm>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Strecken.h"
#include "core/Zeiten.h"
#include "exchange/LenexAttribute.h"
#include "exchange/LenexCodes.h"
#include "results/Protokoll.h"

namespace {

// Notes counted while reading; each is a template whose %1 is the count and %2 a value.
constexpr char HinweisOhneWettkampf[] =
    "%1 Ergebnis(se) verweisen auf einen Wettkampf, den die Datei nicht beschreibt; sie wurden ohne "
    "Strecke übernommen.";
// %2 is the status text as read, upper-cased, so each distinct unknown text gets its own note.
constexpr char HinweisStatus[] =
    "Der Status \"%2\" ist kein Ergebnisstatus; %1 Ergebnis(se) damit wurden als gültig übernommen.";
constexpr char HinweisOhneZeit[] =
    "%1 Ergebnis(se) ohne geschwommene Zeit (\"NT\" oder \"00:00:00.00\") wurden ohne Zeit übernommen.";
constexpr char HinweisSplitRaster[] =
    "%1 Zwischenzeit(en) liegen nicht auf dem Raster der Strecke und wurden nicht übernommen.";
// %2 is MaxWettkampfStrecken; counted once per dropped event and once per both-sexes event whose
// women's copy found no free row.
constexpr char HinweisZuVieleWettkaempfe[] =
    "Die Datei beschreibt mehr als %2 Wettkämpfe; %1 Wettkampf/Wettkämpfe wurden nicht übernommen, "
    "ihre Ergebnisse stehen ohne Strecke.";
// %2 is MaxAbschnitte.
constexpr char HinweisZuVieleAbschnitte[] =
    "Die Datei hat mehr als %2 Abschnitte; %1 weitere(r) Abschnitt(e) wurden dem letzten Abschnitt "
    "zugeordnet.";
constexpr char HinweisStaffelposition[] =
    "%1 Staffelposition(en) nennen keinen Athleten des Vereins oder liegen außerhalb der Strecken der "
    "Staffel; sie wurden als leere Staffelposition übernommen.";
// Takes no count; LeseMeet puts it in place of HinweisOhneZeit when the club has results but none
// with a time.
constexpr char HinweisNurMeldungen[] =
    "Die Datei enthält für den Verein keine geschwommenen Zeiten; sie wurde wohl vor dem Wettkampf "
    "erstellt.";

// Legs and leg distance (or the distance of an individual event) of a distance code.
void StreckenAusCode(const QString& code, int& strecken, int& laenge)
{
    // Example: a stroke letter followed by "4x100" gives 4 legs of 100, and a stroke letter
    // followed by "200" gives 1 and 200. The first character is always dropped. A part that does
    // not parse reads as 0, and the clamps below keep legs at least 1 and length at least 0.
    strecken = 1;
    laenge = 0;
    const QString text = code.mid(1).trimmed();
    // Only the first separator counts, and x, X and * are all accepted.
    qsizetype x = -1;
    for (qsizetype i = 0; i < text.size() && x < 0; ++i)
        if (text.at(i) == u'x' || text.at(i) == u'X' || text.at(i) == u'*')
            x = i;
    if (x >= 0) {
        strecken = text.left(x).trimmed().toInt();
        laenge = text.mid(x + 1).trimmed().toInt();
    } else {
        laenge = text.toInt();
    }
    if (strecken < 1)
        strecken = 1;
    if (laenge < 0)
        laenge = 0;
}

} // namespace

// The '<' must be the line's first character. The name may hold letters, digits, '_', '-', '.' and
// ':' and must start with a letter, so lines such as "<?xml" or "<!--" come back with no name and
// the default kind. Names are upper-cased, so callers compare against upper-case names only.
LenexElement ErkenneLenexElement(const QString& zeile)
{
    LenexElement e;
    const qsizetype n = zeile.size();
    if (n < 2 || zeile.at(0) != u'<')
        return e;
    qsizetype i = 1;
    bool ende = false;
    if (zeile.at(1) == u'/') {
        ende = true;
        i = 2;
    }
    // Spaces between '<' or '</' and the name are allowed.
    while (i < n && zeile.at(i) == u' ')
        ++i;
    const qsizetype anfang = i;
    while (i < n && (zeile.at(i).isLetterOrNumber() || zeile.at(i) == u'_' || zeile.at(i) == u'-' ||
                     zeile.at(i) == u'.' || zeile.at(i) == u':'))
        ++i;
    if (i == anfang || !zeile.at(anfang).isLetter())
        return e;
    e.name = zeile.mid(anfang, i - anfang).toUpper();
    if (ende) {
        e.art = LenexElementArt::Ende;
        return e;
    }
    QStringView rest = QStringView(zeile).trimmed();
    // Only a line ending in "/>" is empty, so "<A></A>" on one line counts as Start.
    e.art = rest.endsWith(u"/>") ? LenexElementArt::Leer : LenexElementArt::Start;
    return e;
}

TLenexErgebnisse::TLenexErgebnisse(TProtokoll& protokoll) : P(protokoll) {}

// ---- Lines ----------------------------------------------------------------------------------------

bool TLenexErgebnisse::Lies(QString& zeile)
{
    // Returns false only when P has no next line. A tag still open at end of input is returned as
    // far as it was joined.
    if (!P.NaechsteZeile(zeile))
        return false;
    // A start tag wrapped over several lines (a file that the XML parser refused): its lines are
    // joined until the tag closes, outside quoted values.
    if (zeile.startsWith(u'<') && !zeile.startsWith(u"<!--")) {
        // True once a '>' appears outside single- or double-quoted text, so a '>' inside an
        // attribute value does not end the tag.
        const auto geschlossen = [](const QString& z) {
            QChar quote;
            for (const QChar c : z) {
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == u'"' || c == u'\'') {
                    quote = c;
                } else if (c == u'>') {
                    return true;
                }
            }
            return false;
        };
        QString weiter;
        // Joined parts are separated by one space, so attributes split across lines stay apart.
        while (!geschlossen(zeile) && P.HatWeitereZeilen() && P.NaechsteZeile(weiter))
            zeile += u' ' + weiter;
    }
    return true;
}

// Called after the start tag of name has been read, so depth starts at 1, and it returns after the
// matching end tag or at end of input. Only elements of that name change the depth, and an empty
// one leaves it unchanged, so nested elements of the same name are skipped whole.
void TLenexErgebnisse::Ueberspringe(const QString& name)
{
    int tiefe = 1;
    QString z;
    while (tiefe > 0 && Lies(z)) {
        const LenexElement e = ErkenneLenexElement(z);
        if (e.name != name)
            continue;
        if (e.art == LenexElementArt::Start)
            ++tiefe;
        else if (e.art == LenexElementArt::Ende)
            --tiefe;
    }
}

// ---- Notes ----------------------------------------------------------------------------------------

void TLenexErgebnisse::Hinweis(const QString& text)
{
    // Duplicates are dropped, so each text reaches P.FHinweise at most once.
    if (!P.FHinweise.contains(text))
        P.FHinweise << text;
}

// A key is a template, optionally followed by '\x01' and a value, so different values of one
// template are counted apart. FZaehlerReihenfolge keeps first-seen order, which the hash does not.
void TLenexErgebnisse::ZaehleHinweis(const QString& schluessel)
{
    if (!FZaehler.contains(schluessel))
        FZaehlerReihenfolge << schluessel;
    ++FZaehler[schluessel];
}

void TLenexErgebnisse::SchreibeHinweise()
{
    // Example: the key HinweisStatus + '\x01' + "ABC" counted twice becomes the status note with
    // %1 = 2 and %2 = "ABC". A key without the separator fills only %1.
    for (const QString& schluessel : FZaehlerReihenfolge) {
        const qsizetype trenner = schluessel.indexOf(u'\x01');
        const QString vorlage = trenner < 0 ? schluessel : schluessel.left(trenner);
        const QString wert = trenner < 0 ? QString() : schluessel.mid(trenner + 1);
        const QString anzahl = QString::number(FZaehler.value(schluessel));
        Hinweis(trenner < 0 ? vorlage.arg(anzahl) : vorlage.arg(anzahl, wert));
    }
    // Counts are cleared, so a later call does not write the same notes again.
    FZaehler.clear();
    FZaehlerReihenfolge.clear();
}

// ---- Meet -----------------------------------------------------------------------------------------

void TLenexErgebnisse::LeseMeet(QString& z)
{
    // Called with the MEET start line. Date and year are cleared here and are set again from
    // session dates, while MitHandicaps and MitWertung start false until handicaps are read.
    DatenTyp& d = *P.FWKDaten;
    const bool leer = ErkenneLenexElement(z).art == LenexElementArt::Leer;
    d.Wettkampf = LeseAttribut(z, "name").left(65);
    d.Ort = LeseAttribut(z, "city").left(23);
    d.Datum.clear();
    d.Jahr.clear();
    d.Bahn = LeseBahnAttribut(z, "course");
    d.Timing = LeseTimingAttribut(z, "timing");
    const Byte typ = LeseVeranstaltungsartAttribut(z, "type");
    // In LENEX 3 files (P.Drei) the meet type is kept as 0.
    d.Typ = P.Drei ? Byte{0} : typ;
    d.MitHandicaps = false;
    d.MitWertung = false;
    // Passed to every LeseZeitAttribut call below, so it decides how all swim times of the file
    // are read.
    P.FIstOpenWater = d.Bahn == 'O';
    if (!leer) {
        MeetDurchlauf(false);
        if (!FZweiterDurchgang.isEmpty()) {
            // The own club came before the sessions: read the file again for it alone.
            P.FZurueckgestellt.reset();
            P.Datei.Reset();
            QString zeile;
            // Lines up to the MEET start tag are passed over. The second pass reads clubs only,
            // and since FVereinNr restarts at 0 the club numbers match those stored in
            // FZweiterDurchgang.
            while (Lies(zeile)) {
                const LenexElement e = ErkenneLenexElement(zeile);
                if (e.name == u"MEET" && e.art == LenexElementArt::Start) {
                    MeetDurchlauf(true);
                    break;
                }
            }
        }
    }
    // Entries exported before the meet carry no times at all.
    bool zeit = false;
    for (const UebergabeTyp& k : P.FPlatz)
        zeit = zeit || IstZeitEingetragen(k.Zeit.text());
    // Only when there are results and none has a time is the per-result no-time note withdrawn,
    // with the single meet-level note put in its place.
    if (!P.FPlatz.empty() && !zeit) {
        FZaehler.remove(QString::fromUtf8(HinweisOhneZeit));
        FZaehlerReihenfolge.removeAll(QString::fromUtf8(HinweisOhneZeit));
        Hinweis(QString::fromUtf8(HinweisNurMeldungen));
    }
    SchreibeHinweise();
    FRankings.clear();
    P.Beenden = true;
    P.FormatOK = true;
}

// Reads until the MEET end tag or end of input. Elements other than SESSION and CLUB are not
// skipped, so their children are still seen here and dispatched if they are SESSION or CLUB, which
// lets wrappers like SESSIONS and CLUBS pass through.
void TLenexErgebnisse::MeetDurchlauf(bool nurVereine)
{
    // Club numbers restart in each pass, so the n-th CLUB gets the same number both times.
    FVereinNr = 0;
    QString z;
    while (Lies(z)) {
        const LenexElement e = ErkenneLenexElement(z);
        if (e.art == LenexElementArt::Ende) {
            if (e.name == u"MEET")
                return;
            continue;
        }
        if (e.art == LenexElementArt::Sonstiges)
            continue;
        const bool leer = e.art == LenexElementArt::Leer;
        if (e.name == u"SESSION") {
            // In the club-only pass sessions are skipped whole, since their events were read in
            // the first pass.
            if (nurVereine) {
                if (!leer)
                    Ueberspringe(e.name);
            } else {
                LeseSession(z, leer);
            }
        } else if (e.name == u"CLUB") {
            LeseVerein(z, leer, nurVereine);
        }
    }
}

// ---- Sessions, events and age groups --------------------------------------------------------------

void TLenexErgebnisse::LeseSession(QString& z, bool leer)
{
    // Past MaxAbschnitte, d.Abschnitte is not raised, so events of later sessions take the last
    // section's number.
    DatenTyp& d = *P.FWKDaten;
    if (d.Abschnitte >= MaxAbschnitte) {
        // The data model holds 20 sections; later ones share the last.
        ZaehleHinweis(QString::fromUtf8(HinweisZuVieleAbschnitte) + u'\x01' + QString::number(MaxAbschnitte));
    } else {
        ++d.Abschnitte;
        // Producers write "2025-02-02T00:00:00" as well; the date is its first ten characters.
        const QString datum = DatumTextAusLenex(LeseAttribut(z, "date").left(10));
        const Word tag = DatumAusText(datum);
        // A missing or invalid date still counts the section, but leaves its date, the first/last
        // range and the year unchanged.
        if (!datum.isEmpty() && IstDatumGueltig(tag)) {
            d.DatumNeu[d.Abschnitte - 1] = datum;
            d.ErsterAbschnitt = std::min(d.ErsterAbschnitt, tag);
            d.LetzterAbschnitt = std::max(d.LetzterAbschnitt, tag);
            // The year is the last four characters of the converted date text.
            d.Jahr = datum.right(4);
        }
    }
    if (leer)
        return;
    // Counts EVENT elements within this session from 0 and stands in for a missing order
    // attribute.
    int position = 0;
    QString zeile;
    while (Lies(zeile)) {
        const LenexElement e = ErkenneLenexElement(zeile);
        if (e.art == LenexElementArt::Ende) {
            if (e.name == u"SESSION")
                return;
            // For a SESSION left unclosed, the parent's end tag is handed back so the caller still
            // sees it.
            if (e.name == u"MEET" || e.name == u"SESSIONS") {
                P.ZeileZurueckgeben(zeile);
                return;
            }
            continue;
        }
        if (e.name == u"EVENT" && e.art != LenexElementArt::Sonstiges)
            LeseEvent(zeile, e.art == LenexElementArt::Leer, position++);
    }
}

// Each accepted event takes the next row of d.Strecken. Rows start at 1 because Anzahl is raised
// before use, and row 0 is the row that results of unknown events point to.
void TLenexErgebnisse::LeseEvent(QString& z, bool leer, int position)
{
    DatenTyp& d = *P.FWKDaten;
    const Integer eventID = LeseZahlAttribut(z, "eventid");
    if (eventID <= 0 || FZeilen.contains(eventID)) {
        // Results can only name an event by its id; a second event of the same id adds nothing.
        if (!leer)
            Ueberspringe(QStringLiteral("EVENT"));
        return;
    }
    const Integer nummer = LeseZahlAttribut(z, "number");
    const Integer order = HatAttribut(z, "order") ? LeseZahlAttribut(z, "order") : position;
    const char runde = LeseRundeAttribut(z, "round");
    const Byte geschlecht = LeseGeschlechtAttribut(z, "gender");
    // In LENEX 3 an event's timing fills the meet's timing only while the meet gave none.
    if (P.Drei && d.Timing == 0) {
        const Byte timing = LeseTimingAttribut(z, "timing");
        if (timing != 0)
            d.Timing = timing;
    }
    if (d.Anzahl >= MaxWettkampfStrecken) {
        ZaehleHinweis(QString::fromUtf8(HinweisZuVieleWettkaempfe) + u'\x01' +
                      QString::number(MaxWettkampfStrecken));
        if (!leer)
            Ueberspringe(QStringLiteral("EVENT"));
        return;
    }
    const int zeile = ++d.Anzahl;
    const int abschnitt = std::max<int>(1, d.Abschnitte);
    FuegeEventEin(P.FEvents, eventID, order, d.Abschnitte, zeile);
    // The new row makes P's row index out of date.
    P.FZeilenIndexGueltig = false;
    // Only this first row is recorded for the id, so the women's copy made below is not reached
    // through FZeilen.
    FZeilen.insert(eventID, zeile);
    UStreckenTyp& s = d.Strecken[zeile];
    s.WKNr = static_cast<Word>(std::clamp<Integer>(nummer, 0, 65535));
    // Example: order 3 in section 2 gives 203, so sections stay apart in Reihenfolge while order
    // stays below 100.
    s.Reihenfolge = static_cast<Word>(order + 100 * d.Abschnitte);
    s.WKArt = runde;
    s.Geschl = geschlecht;
    s.Abschnitt = static_cast<Byte>(abschnitt);
    s.Ausuebung = 0;

    bool staffel = false;
    bool swimstyleGelesen = false;
    bool ageGroupsZuerst = false;
    if (!leer) {
        QString zeile2;
        while (Lies(zeile2)) {
            const LenexElement e = ErkenneLenexElement(zeile2);
            if (e.art == LenexElementArt::Ende) {
                if (e.name == u"EVENT")
                    break;
                if (e.name == u"EVENTS" || e.name == u"SESSION" || e.name == u"MEET") {
                    P.ZeileZurueckgeben(zeile2);
                    break;
                }
                continue;
            }
            if (e.art == LenexElementArt::Sonstiges)
                continue;
            if (e.name == u"SWIMSTYLE") {
                // Example: relaycount 4 and distance 100 give the stroke letter followed by
                // "4x100". A relaycount of 1, or none, gives the letter and the distance only,
                // which is the form StreckenAusCode parses back.
                const Integer distanz = LeseZahlAttribut(zeile2, "distance");
                QString anzahl = LeseAttribut(zeile2, "relaycount");
                if (anzahl.isEmpty())
                    anzahl = QStringLiteral("1");
                const char lage = LeseLagenbuchstabeAttribut(zeile2, "stroke");
                QString code = QString(QLatin1Char(lage));
                if (anzahl != u"1")
                    code += anzahl + u'x';
                code += QString::number(distanz);
                s.LagenStr = RichteStreckentextAus(code).left(8);
                s.ok = true;
                s.Typ = P.Drei ? Byte{0} : d.Typ;
                staffel = IstStaffelLagenStr(s.LagenStr.text());
                const Byte technik = LeseTechnikAttribut(zeile2, "technique");
                // Techniques above 6 are stored as 0.
                s.Ausuebung = technik <= 6 ? technik : Byte{0};
                swimstyleGelesen = true;
            } else if (e.name == u"AGEGROUPS" && e.art == LenexElementArt::Start) {
                // AGEGROUPS read before SWIMSTYLE are read as individual because staffel is still
                // false, so their age limits are removed below if the event turns out to be a
                // relay.
                if (!swimstyleGelesen)
                    ageGroupsZuerst = true;
                LeseAgeGroups(eventID, zeile, swimstyleGelesen && staffel);
            }
        }
    }
    s.IstStaffelTeilstrecke = false;
    if (staffel && ageGroupsZuerst) {
        for (AgeGroupTyp& k : P.FAgeGroups) {
            if (k.EventID == eventID) {
                k.Von.clear();
                k.Bis.clear();
            }
        }
    }
    // Gender 0 means neither the event nor any of its age groups named one.
    if (s.Geschl == 0) {
        if (staffel) {
            s.Geschl = 3;
        } else if (d.Anzahl < MaxWettkampfStrecken) {
            // An individual event open to both sexes: a men's row and a women's copy.
            s.Geschl = 1;
            // The copy is taken after IstStaffelTeilstrecke and Geschl = 1 were set, so it differs
            // from the original only in Geschl.
            const int kopie = ++d.Anzahl;
            d.Strecken[kopie] = s;
            d.Strecken[kopie].Geschl = 2;
            FuegeEventEin(P.FEvents, eventID, order, d.Abschnitte, kopie);
        } else {
            s.Geschl = 1;
            ZaehleHinweis(QString::fromUtf8(HinweisZuVieleWettkaempfe) + u'\x01' +
                          QString::number(MaxWettkampfStrecken));
        }
    }
}

// Each AGEGROUP is pushed to the front of P.FAgeGroups, and FKlassen keeps the list size just
// after the push, so the entry's index from the front is the current size minus that value.
// Example: the first group stores 1; after two more pushes the size is 3, and 3 - 1 = 2 finds it.
void TLenexErgebnisse::LeseAgeGroups(Integer eventID, int zeile, bool istStaffel)
{
    UStreckenTyp& s = P.FWKDaten->Strecken[zeile];
    bool klasseOffen = false;
    Integer ageGroupID = 0;
    QString z;
    while (Lies(z)) {
        const LenexElement e = ErkenneLenexElement(z);
        if (e.art == LenexElementArt::Ende) {
            if (e.name == u"AGEGROUPS")
                return;
            if (e.name == u"AGEGROUP")
                klasseOffen = false;
            if (e.name == u"EVENT" || e.name == u"EVENTS") {
                P.ZeileZurueckgeben(z);
                return;
            }
            continue;
        }
        if (e.art == LenexElementArt::Sonstiges)
            continue;
        if (e.name == u"AGEGROUP") {
            AgeGroupTyp klasse;
            klasse.EventID = eventID;
            ageGroupID = LeseZahlAttribut(z, "agegroupid");
            klasse.ID = ageGroupID;
            const QString bis = LeseAttribut(z, "agemax");
            const QString von = LeseAttribut(z, "agemin");
            if (!istStaffel) {
                // -1 marks an open limit and leaves the field empty; relays keep no limits at all.
                if (von != u"-1")
                    klasse.Von = von.left(4);
                if (bis != u"-1")
                    klasse.Bis = bis.left(4);
            }
            const Byte geschlecht = LeseGeschlechtAttribut(z, "gender");
            // The first non-zero gender sets the event row's gender, and a different one later
            // makes it 3.
            if (geschlecht != 0) {
                if (s.Geschl == 0)
                    s.Geschl = geschlecht;
                else if (s.Geschl != geschlecht)
                    s.Geschl = 3;
            }
            klasse.Geschlecht = geschlecht;
            klasse.WKArt = s.WKArt;
            P.FAgeGroups.push_front(klasse);
            FKlassen.insert({eventID, ageGroupID}, static_cast<int>(P.FAgeGroups.size()));
            // Only a start tag opens the group for RANKING children, since an empty AGEGROUP has
            // none.
            klasseOffen = e.art == LenexElementArt::Start;
        } else if (e.name == u"RANKING" && P.Drei && klasseOffen) {
            Ranking r;
            r.platz = std::max<Integer>(0, LeseZahlAttribut(z, "place"));
            const Integer resultID = LeseZahlAttribut(z, "resultid");
            r.eventID = eventID;
            r.ageGroupID = ageGroupID;
            if (resultID > 0)
                FRankings.insert(resultID, r);
        }
    }
}

// ---- Clubs, athletes and relays -------------------------------------------------------------------

void TLenexErgebnisse::LeseVerein(QString& z, bool leer, bool nurVereine)
{
    // The number is taken before the empty check, so every CLUB, empty or not, keeps the same
    // number in both passes.
    const int nr = ++FVereinNr;
    const QString code = LeseAttribut(z, "code").left(6);
    const QString name = LeseAttribut(z, "name").left(50);
    const EigenerVereinTyp& eigener = G().EigenerVerein;
    // The own club is found by matching code or matching name, and an empty setting never matches.
    const bool eigenerVerein = (!eigener.VereinsNummer.isEmpty() && code == eigener.VereinsNummer) ||
                               (!eigener.Name.isEmpty() && name == eigener.Name);
    bool lesen = eigenerVerein;
    if (nurVereine)
        lesen = lesen && FZweiterDurchgang.contains(nr);
    else if (eigenerVerein && P.FWKDaten->Abschnitte == 0) {
        FZweiterDurchgang.insert(nr);
        lesen = false;
    }
    if (leer)
        return;
    if (!lesen) {
        Ueberspringe(QStringLiteral("CLUB"));
        return;
    }
    LeseVereinsinhalt(name, LeseNationAttribut(z, "nation"));
}

// Reads until the CLUB end tag, or hands back a CLUBS or MEET end tag when the CLUB was left
// unclosed.
void TLenexErgebnisse::LeseVereinsinhalt(const QString& verein, Byte vereinsNation)
{
    QString z;
    while (Lies(z)) {
        const LenexElement e = ErkenneLenexElement(z);
        if (e.art == LenexElementArt::Ende) {
            if (e.name == u"CLUB")
                return;
            if (e.name == u"CLUBS" || e.name == u"MEET") {
                P.ZeileZurueckgeben(z);
                return;
            }
            continue;
        }
        if (e.art == LenexElementArt::Sonstiges)
            continue;
        const bool leer = e.art == LenexElementArt::Leer;
        if (e.name == u"ATHLETE")
            LeseAthlet(z, leer, verein, vereinsNation);
        else if (e.name == u"RELAY")
            LeseStaffel(z, leer, verein);
        else if (e.name == u"CLUB" && !leer)
            Ueberspringe(e.name); // not LENEX; never read as the own club's content
    }
}

void TLenexErgebnisse::LeseAthlet(QString& z, bool leer, const QString& verein, Byte vereinsNation)
{
    PDatenTyp p{};
    const Integer id = LeseZahlAttribut(z, "athleteid");
    p.Jahrgang = LeseAttribut(z, "birthdate").left(4);
    QString vorname = LeseAttribut(z, "firstname");
    const QString mitte = LeseAttribut(z, "middlename");
    if (!mitte.isEmpty())
        vorname += u' ' + mitte;
    p.Vorname = vorname.left(23);
    QString nachname = LeseAttribut(z, "nameprefix");
    if (!nachname.isEmpty())
        nachname += u' ';
    p.Nachname = (nachname + LeseAttribut(z, "lastname")).left(23);
    const char g = LeseGeschlechtsbuchstabeAttribut(z, "gender");
    // M gives 1, W gives 2 and G gives 3; any other letter makes indexOf return -1, which gives 0.
    p.Geschlecht = static_cast<Byte>(QByteArrayView("MWG").indexOf(g) + 1);
    p.PassNr = LeseAttribut(z, "license").left(6);
    p.DBSID = LeseAttribut(z, "license_dbs").left(6);
    p.IPCID = LeseAttribut(z, "license_ipc").left(5);
    p.StartRecht = 1;
    const bool mitNation = HatAttribut(z, "nation");
    Byte nation = LeseNationAttribut(z, "nation");
    // Without a nation attribute the club's nation is used, or 1 when that is 0.
    if (!mitNation)
        nation = vereinsNation != 0 ? vereinsNation : Byte{1};
    p.Staatsangehoerigkeit[0] = nation;
    p.Handicap = false;
    // Holds only this athlete's result nodes, for LeseHandicap to update.
    FErgebnisseDesAthleten.clear();
    if (!leer)
        LeseErgebnisse(QStringLiteral("ATHLETE"), p, id, false, verein);
    // merke runs after the results, so p already carries any HANDICAP read among them.
    P.FPersonen.merke(p, id);
}

void TLenexErgebnisse::LeseStaffel(QString& z, bool leer, const QString& verein)
{
    PDatenTyp p{};
    const char g = LeseGeschlechtsbuchstabeAttribut(z, "gender");
    p.Geschlecht = static_cast<Byte>(QByteArrayView("MWG").indexOf(g) + 1);
    QString nummer = LeseAttribut(z, "number");
    if (nummer.isEmpty())
        nummer = QStringLiteral("1");
    p.Vorname = (nummer + QStringLiteral(". Mannschaft")).left(23);
    p.Staatsangehoerigkeit[0] = 1;
    p.StartRecht = 1;
    const QString summeBis = LeseAttribut(z, "agetotalmax");
    const QString summeVon = LeseAttribut(z, "agetotalmin");
    const QString bis = LeseAttribut(z, "agemax");
    const QString von = LeseAttribut(z, "agemin");
    // Later values win, so agemin or agemax, when present and not -1, replace agetotalmin or
    // agetotalmax.
    for (const QString& w : {summeVon, von})
        if (!w.isEmpty() && w != u"-1")
            p.Von = w.left(4);
    for (const QString& w : {summeBis, bis})
        if (!w.isEmpty() && w != u"-1")
            p.Bis = w.left(4);
    const Integer handicap = LeseZahlAttribut(z, "handicap");
    // A positive handicap replaces both limits and sets every class to it, capped at 255.
    if (handicap > 0) {
        p.Von = QString::number(handicap).left(4);
        p.Bis = p.Von;
        p.Handicap = true;
        const Byte klasse = static_cast<Byte>(std::min<Integer>(handicap, 255));
        std::fill(std::begin(p.Handicaps), std::end(p.Handicaps), klasse);
        P.FWKDaten->MitHandicaps = true;
    }
    // Relay ids come from the running count FStaffelNr, and unlike athletes the relay is stored
    // before its results.
    const Integer id = ++FStaffelNr;
    P.FStaffeln.merke(p, id);
    FErgebnisseDesAthleten.clear();
    if (!leer)
        LeseErgebnisse(QStringLiteral("RELAY"), p, id, true, verein);
}

// ---- Results --------------------------------------------------------------------------------------

void TLenexErgebnisse::LeseErgebnisse(const QString& besitzer, PDatenTyp& person, Integer personID,
                                      bool istStaffel, const QString& verein)
{
    // besitzer is the element whose end tag ends the list. A RESULT start while one is open closes
    // the earlier one first, an empty RESULT is closed at once, and one still open at the end is
    // closed after the loop, so each opened result is written once.
    FErgebnis = Ergebnis{};
    QString z;
    while (Lies(z)) {
        const LenexElement e = ErkenneLenexElement(z);
        if (e.art == LenexElementArt::Ende) {
            if (e.name == besitzer)
                break;
            if (e.name == u"RESULT" && FErgebnis.offen) {
                BeendeErgebnis(person, personID, istStaffel, verein);
            } else if (e.name == u"CLUB" || e.name == u"CLUBS" || e.name == u"MEET") {
                P.ZeileZurueckgeben(z);
                break;
            }
            continue;
        }
        if (e.art == LenexElementArt::Sonstiges)
            continue;
        const bool leer = e.art == LenexElementArt::Leer;
        if (e.name == u"RESULT") {
            if (FErgebnis.offen)
                BeendeErgebnis(person, personID, istStaffel, verein);
            BeginneErgebnis(z, istStaffel);
            if (leer)
                BeendeErgebnis(person, personID, istStaffel, verein);
        } else if (e.name == u"SPLIT" && FErgebnis.offen) {
            LeseSplit(z, istStaffel);
        } else if (e.name == u"RELAYPOSITION" && FErgebnis.offen && istStaffel) {
            LeseRelayPosition(z);
        } else if (e.name == u"HANDICAP") {
            LeseHandicap(z, person);
        }
    }
    if (FErgebnis.offen)
        BeendeErgebnis(person, personID, istStaffel, verein);
}

void TLenexErgebnisse::BeginneErgebnis(QString& z, bool istStaffel)
{
    DatenTyp& d = *P.FWKDaten;
    Ergebnis& r = FErgebnis;
    r = Ergebnis{};
    r.offen = true;
    r.eventID = LeseZahlAttribut(z, "eventid");
    r.resultID = LeseZahlAttribut(z, "resultid");
    r.reaktion = LeseReaktionszeitAttribut(z, "reactiontime");
    if (IstZeitEingetragen(r.reaktion))
        d.MitReaktionszeiten = true;
    // An unknown event id gives row 0.
    const auto it = FZeilen.constFind(r.eventID);
    r.eventBekannt = it != FZeilen.cend();
    r.zeile = r.eventBekannt ? *it : 0;
    const Integer platz = LeseZahlAttribut(z, "place");
    r.platz = std::max<Integer>(0, platz);
    QString kopie = z;
    const QString statusText = LeseAttribut(kopie, "status").toUpper();
    r.status = LeseStatusAttribut(z, "status");
    // Status texts other than these six are counted, once per distinct text. The status itself
    // comes from LeseStatusAttribut.
    static const QStringList bekannt = {QStringLiteral("DSQ"), QStringLiteral("DNS"), QStringLiteral("DNF"),
                                        QStringLiteral("WDR"), QStringLiteral("EXH"), QStringLiteral("SICK")};
    if (!statusText.isEmpty() && !bekannt.contains(statusText))
        ZaehleHinweis(QString::fromUtf8(HinweisStatus) + u'\x01' + statusText);
    r.zeit = LeseZeitAttribut(z, "swimtime", P.FIstOpenWater);
    if (r.status == 1 && !IstZeitEingetragen(r.zeit))
        ZaehleHinweis(QString::fromUtf8(HinweisOhneZeit));
    if (!r.eventBekannt)
        ZaehleHinweis(QString::fromUtf8(HinweisOhneWettkampf));

    // Split grid of the distance.
    int strecken = 1;
    int laenge = 0;
    StreckenAusCode(d.Strecken[r.zeile].LagenStr.text(), strecken, laenge);
    // Row 0 is forced to length 0, so results of unknown events get total 0, grid 0 and no splits.
    if (r.zeile == 0)
        laenge = 0;
    // Example for relays: 4x200 gives 4 legs, total 800 and grid 100, while 4x50 gives total 200
    // and grid 50.
    if (istStaffel) {
        r.strecken = strecken;
        r.gesamt = strecken * laenge;
        r.raster = laenge >= 200 ? 100 : laenge;
    } else {
        const QString code = d.Strecken[r.zeile].LagenStr.text();
        r.strecken = 1;
        r.gesamt = laenge;
        // Example for individual events: 200 gives grid 50 and 400 gives 100, while 100 gives grid
        // 100 only when the code starts with 'L'.
        r.raster = (laenge > 399 || (laenge == 100 && code.startsWith(u'L'))) ? 100 : 50;
    }
    if (r.gesamt <= 0)
        r.raster = 0;
    // Leg slots are emptied for the new result.
    for (auto& slot : FTeilnehmer)
        slot.reset();
}

void TLenexErgebnisse::LeseSplit(QString& z, bool istStaffel)
{
    Ergebnis& r = FErgebnis;
    // Individual results over 1500 take no splits.
    if (!istStaffel && r.gesamt > 1500)
        return;
    const Integer distanz = LeseZahlAttribut(z, "distance");
    // Only distances strictly between 0 and the total that fall on the grid are kept, and off-grid
    // distances inside that range are noted. Example: with total 400 and grid 100, 300 gives
    // position 3, 250 is noted, and 400 is dropped without a note as the final.
    if (r.raster <= 0 || distanz <= 0 || distanz >= r.gesamt || distanz % r.raster != 0) {
        if (r.raster > 0 && distanz > 0 && distanz < r.gesamt)
            ZaehleHinweis(QString::fromUtf8(HinweisSplitRaster));
        return;
    }
    Zwischenzeit s;
    s.position = distanz / r.raster;
    s.zeit = LeseZeitAttribut(z, "swimtime", P.FIstOpenWater || r.gesamt > 1500);
    // A second split at the same position is dropped, so the first one wins.
    const auto gleich = std::find_if(r.splits.begin(), r.splits.end(),
                                     [&](const Zwischenzeit& x) { return x.position == s.position; });
    if (gleich == r.splits.end())
        r.splits.push_back(std::move(s));
}

void TLenexErgebnisse::LeseRelayPosition(QString& z)
{
    const Integer athlet = LeseZahlAttribut(z, "athleteid");
    const Integer nummer = LeseZahlAttribut(z, "number");
    const PDatenTyp* person = P.FPersonen.suche(athlet);
    // The leg number must lie in 1..FTeilnehmer.size()-1 and not exceed the result's legs, and the
    // athlete must already be in P.FPersonen, so only athletes read earlier in the file count.
    if (nummer <= 0 || nummer >= static_cast<Integer>(FTeilnehmer.size()) || person == nullptr ||
        nummer > FErgebnis.strecken) {
        ZaehleHinweis(QString::fromUtf8(HinweisStaffelposition));
        return;
    }
    const DatenTyp& d = *P.FWKDaten;
    UebergabeTyp t = NeuerUebergabeEintrag();
    UebergabeEintragInitialisieren(t, 0, person->Geschlecht);
    t.PDaten = *person;
    // Leg entries carry no age limits.
    t.PDaten.Von.clear();
    t.PDaten.Bis.clear();
    t.Typ = d.Typ;
    t.WKArt = 'E';
    t.PersonID = athlet;
    t.StaffelPosition = static_cast<Byte>(nummer);
    t.Datum = P.AbschnittsTag(d.Strecken[FErgebnis.zeile].Abschnitt);
    t.ReaktionsZeit = LeseReaktionszeitAttribut(z, "reactiontime");
    if (IstZeitEingetragen(t.ReaktionsZeit.text()))
        P.FWKDaten->MitReaktionszeiten = true;
    // A later position with the same number replaces the earlier one.
    FTeilnehmer[static_cast<size_t>(nummer)] = t;
}

void TLenexErgebnisse::BeendeErgebnis(const PDatenTyp& person, Integer personID, bool istStaffel,
                                      const QString& verein)
{
    Ergebnis& r = FErgebnis;
    r.offen = false;
    DatenTyp& d = *P.FWKDaten;
    const UStreckenTyp& s = d.Strecken[r.zeile];

    // The split table, ordered by position, with the final time as its last entry.
    std::sort(r.splits.begin(), r.splits.end(),
              [](const Zwischenzeit& a, const Zwischenzeit& b) { return a.position < b.position; });
    std::vector<Zwischenzeit> tabelle = r.splits;
    // Example: total 400 with grid 100 gives final position 4; with grid 0 the position is 0.
    tabelle.push_back({r.raster > 0 ? std::min(r.gesamt / r.raster, 255) : 0, r.zeit});
    // The count is capped at 255 to fit the Byte field Count.
    const int anzahl = std::min<int>(static_cast<int>(tabelle.size()), 255);

    std::vector<Ranking> rankings;
    // In LENEX 3 the result gets one entry per ranking read for its id, in the order the rankings
    // appeared.
    if (P.Drei && r.resultID > 0) {
        for (auto it = FRankings.constFind(r.resultID); it != FRankings.cend() && it.key() == r.resultID; ++it)
            rankings.push_back(*it);
        std::reverse(rankings.begin(), rankings.end()); // the multi-hash gives the newest first
    }
    // Without rankings, one entry is written with the result's own place and no age group.
    if (rankings.empty()) {
        Ranking ohne;
        ohne.platz = r.platz; // LENEX 2, and LENEX 3 files that give the place on the result
        ohne.eventID = r.eventID;
        ohne.ageGroupID = 0;
        rankings.push_back(ohne);
    }
    // One relay id is used per result and shared by all of its ranking entries.
    if (istStaffel)
        ++P.RelayID;

    // w is P.FUebergabeDaten itself, so the fields set here are in place when HaengeErgebnisAn
    // runs.
    UebergabeTyp& w = P.FUebergabeDaten;
    for (const Ranking& rk : rankings) {
        w = NeuerUebergabeEintrag();
        w.PDaten = person;
        w.PersonID = personID;
        w.ReaktionsZeit = r.reaktion;
        w.Status = r.status;
        w.Platzierung = static_cast<Byte>(std::clamp<Integer>(rk.platz, 0, 255));
        w.WertungID = rk.ageGroupID;
        w.StaffelID = istStaffel ? P.RelayID : Byte{0};
        w.Typ = 0;
        if (istStaffel) {
            if (w.PDaten.Geschlecht == 0)
                w.PDaten.Geschlecht = s.Geschl;
        } else {
            w.PDaten.Von.clear();
            w.PDaten.Bis.clear();
            // Only individual results get age limits, taken from the ranking's age group and found
            // as size minus the stored count, as described in LeseAgeGroups.
            const auto k = FKlassen.constFind({rk.eventID, rk.ageGroupID});
            if (rk.ageGroupID != 0 && k != FKlassen.cend()) {
                const int index = static_cast<int>(P.FAgeGroups.size()) - *k;
                if (index >= 0 && index < static_cast<int>(P.FAgeGroups.size())) {
                    const AgeGroupTyp& klasse = P.FAgeGroups[static_cast<size_t>(index)];
                    w.PDaten.Von = klasse.Von;
                    w.PDaten.Bis = klasse.Bis;
                }
            }
        }
        w.ZwischenZeit = false;
        w.Count = static_cast<Byte>(anzahl);
        const Zwischenzeit& ende = tabelle.back();
        P.HaengeErgebnisAn(r.zeile, static_cast<Byte>(ende.position), ende.zeit, P.Drei, verein);
        // P.Runter after the final time is taken as the parent node for splits and legs; when it
        // is null, this ranking gets neither.
        UebergabeTyp* knoten = P.Runter;
        if (knoten == nullptr)
            continue;
        FErgebnisseDesAthleten.push_back(knoten);
        // Splits are written from the last one before the final back to the first.
        for (int i = static_cast<int>(tabelle.size()) - 2; i >= 0; --i) {
            w.ZwischenZeit = true;
            P.HaengeErgebnisAn(r.zeile, static_cast<Byte>(std::min(tabelle[static_cast<size_t>(i)].position, 255)),
                               tabelle[static_cast<size_t>(i)].zeit, P.Drei, verein);
        }
        if (!istStaffel)
            continue;
        // Legs are capped at the slots in FTeilnehmer. A leg with no RELAYPOSITION gets a blank
        // entry with the event's gender and its section's date.
        const int strecken = std::min<int>(r.strecken, static_cast<int>(FTeilnehmer.size()) - 1);
        for (int leg = 1; leg <= strecken; ++leg) {
            UebergabeTyp t;
            if (FTeilnehmer[static_cast<size_t>(leg)]) {
                t = *FTeilnehmer[static_cast<size_t>(leg)];
            } else {
                t = NeuerUebergabeEintrag();
                UebergabeEintragInitialisieren(t, 0, s.Geschl);
                t.Typ = d.Typ;
                t.WKArt = 'E';
                t.StaffelPosition = static_cast<Byte>(leg);
                t.Datum = P.AbschnittsTag(s.Abschnitt);
            }
            t.WKNr = static_cast<Word>(r.zeile);
            t.StaffelID = w.StaffelID;
            t.Platzierung = w.Platzierung;
            // Only leg 1 is marked with Startzeit.
            t.Startzeit = leg == 1;
            t.Down.clear();
            knoten->Down.push_back(std::move(t));
        }
    }
    // Slots are emptied so legs do not carry over to the next result.
    for (auto& slot : FTeilnehmer)
        slot.reset();
}

void TLenexErgebnisse::LeseHandicap(QString& z, PDatenTyp& person)
{
    P.FWKDaten->MitHandicaps = true;
    person.Handicap = true;
    // The classes for free, breast and medley go to slots 0 to 2.
    person.Handicaps[0] = LeseHandicapAttribut(z, "free");
    person.Handicaps[1] = LeseHandicapAttribut(z, "breast");
    person.Handicaps[2] = LeseHandicapAttribut(z, "medley");
    person.Ausnahmen = LeseAttribut(z, "exception").left(20);
    // A HANDICAP behind the results: the results already read get the classes as well.
    for (UebergabeTyp* k : FErgebnisseDesAthleten) {
        // Each result already written and its sub-entries that are not participant nodes get the
        // classes, while participant nodes under a relay result keep their own.
        const auto setze = [&](PDatenTyp& p) {
            p.Handicap = true;
            std::copy(std::begin(person.Handicaps), std::end(person.Handicaps), std::begin(p.Handicaps));
            p.Ausnahmen = person.Ausnahmen;
        };
        setze(k->PDaten);
        for (UebergabeTyp& u : k->Down)
            if (!IstTeilnehmerKnoten(u))
                setze(u.PDaten);
    }
}
