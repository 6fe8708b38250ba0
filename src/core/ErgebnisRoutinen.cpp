/*
 * Helpers for loaded results, relay members, record and best-time titles, section schedules and
 * entry checks. FuegeErgebnisEin keeps an ErgebnisListe grouped: relay results of a new team go to
 * the front, and every other result joins the results of the same person or team, ordered by
 * Reihenfolge. Relay member lists are expected in ascending WK order with each team's members side
 * by side; EntnehmeStaffelTeilnehmer takes one team out and FuegeStaffelTeilnehmerEin puts members
 * back behind the last entry of their WK. Title texts switch between season and year wording
 * through the shared settings `G().Einstellungen`.
 */
#include "core/ErgebnisRoutinen.h"

#include <algorithm>

#include "core/Alter.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/Texte.h"
#include "core/Zeiten.h"

namespace {

// Whether a result is a relay is decided by its LagenStr alone.
bool IstStaffelErgebnis(const PErgebnis& e)
{
    return IstStaffelLagenStr(e.LagenStr);
}

// The same person or relay team as the result `neu` (texts compared as stored bytes).
bool GleichePerson(const PErgebnis& e, const PErgebnis& neu)
{
    // First names must match in every case; relays then compare class bounds, single swimmers last
    // name and year of birth.
    if (!(e.Vorname == neu.Vorname))
        return false;
    if (IstStaffelErgebnis(e))
        return e.Von == neu.Von && e.Bis == neu.Bis;
    return e.Nachname == neu.Nachname && e.Jahrgang == neu.Jahrgang;
}

// All four must match; the class bounds are compared as text.
bool GleicheMannschaft(
    const StaffelTeilnehmerTyp& t, Byte mannschaft, const QString& von, const QString& bis, Byte handicap)
{
    return t.StaffelMannschaft == mannschaft && t.Handicap == handicap && t.PDaten.Von.text() == von
        && t.PDaten.Bis.text() == bis;
}

// False while no settings are loaded, so titles then use the year wording.
bool Seasons()
{
    return G().Einstellungen && G().Einstellungen->ZeitraumIstSaison;
}

// The word part spliced into titles, e.g. "Vereins" + "saison" + "bestzeiten" gives
// "Vereinssaisonbestzeiten".
QString Zeitraumteil()
{
    return Seasons() ? QStringLiteral("saison") : QStringLiteral("jahres");
}

// E.g. text "Beginn : " and time "10:00" give "Beginn : 10:00 Uhr".
QString MitUhr(const QString& text, const QString& zeit)
{
    return text + zeit + " Uhr";
}

} // namespace

// --- Result lists ----------------------------------------------------------------------------------

bool IstNeueStaffelMannschaft(
    const ErgebnisListe& liste, const PErgebnisTyp& ergebnis, const QString& von, const QString& bis)
{
    // Only the leading run of relay results is scanned and the loop stops at the first single
    // result; this relies on relays being inserted at the front.
    for (const auto& e : liste) {
        if (!IstStaffelErgebnis(e->Daten))
            break;
        if (e->Daten.Vorname == ergebnis.Daten.Vorname && e->Daten.Von.text() == von && e->Daten.Bis.text() == bis)
            return false;
    }
    return true;
}

// Note the parameter order: `bis` comes before `von`. All fields are compared as text.
bool GehoertErgebnisZuPerson(const PErgebnisTyp& ergebnis, const QString& vorname, const QString& nachname,
    const QString& bis, const QString& von, const QString& jahrgang)
{
    const PErgebnis& e = ergebnis.Daten;
    if (e.Vorname.text() != vorname)
        return false;
    if (IstStaffelErgebnis(e))
        return e.Von.text() == von && e.Bis.text() == bis;
    return e.Nachname.text() == nachname && e.Jahrgang.text() == jahrgang;
}

PErgebnisTyp* FuegeErgebnisEin(ErgebnisListe& liste, const PErgebnisTyp& ergebnis)
{
    // The list owns the copy; the returned pointer stays valid while the node is in the list,
    // because growing the vector moves only the unique_ptr.
    auto kopie = std::make_unique<PErgebnisTyp>(ergebnis);
    PErgebnisTyp* r = kopie.get();
    const PErgebnis& neu = ergebnis.Daten;
    // An empty list, or a relay whose team is not yet in the list, puts the copy at the front.
    if (liste.empty()
        || (IstStaffelErgebnis(neu) && IstNeueStaffelMannschaft(liste, ergebnis, neu.Von.text(), neu.Bis.text()))) {
        liste.insert(liste.begin(), std::move(kopie));
        return r;
    }
    // Without an earlier result of the same person `it` is end(), so the copy is appended.
    // Example: the person has Reihenfolge 1 and 3; a new 2 goes between them, a new 3 goes before
    // the old 3.
    auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return GleichePerson(e->Daten, neu); });
    // Each person's results stay together, in ascending order, a new one before equal ones.
    while (it != liste.end() && GleichePerson((*it)->Daten, neu) && (*it)->Daten.Reihenfolge < neu.Reihenfolge)
        ++it;
    liste.insert(it, std::move(kopie));
    return r;
}

// --- Relay members ---------------------------------------------------------------------------------

StaffelTeilnehmerListe EntnehmeStaffelTeilnehmer(StaffelTeilnehmerListe& liste, Word wk, Byte mannschaft,
    bool mitUnplatzierten, const QString& bis, const QString& von, Byte handicap)
{
    // The taken members are returned in list order and removed from `liste`. Note the parameter
    // order: `bis` comes before `von`.
    StaffelTeilnehmerListe genommen;
    size_t i = 0;
    while (i < liste.size() && liste[i].WK < wk)
        ++i;
    // Skips other teams of the same WK; only the first run of the wanted team is taken.
    while (i < liste.size() && liste[i].WK == wk && !GleicheMannschaft(liste[i], mannschaft, von, bis, handicap))
        ++i;
    while (i < liste.size() && liste[i].WK == wk && GleicheMannschaft(liste[i], mannschaft, von, bis, handicap)) {
        // Unplaced members (Position 0) stay in the list unless `mitUnplatzierten`.
        if (liste[i].Position == 0 && !mitUnplatzierten) {
            ++i;
            continue;
        }
        // Erasing shifts the next member into slot `i`, so `i` only advances past a skipped
        // member.
        genommen.push_back(liste[i]);
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return genommen;
}

void FuegeStaffelTeilnehmerEin(
    StaffelTeilnehmerListe& liste, std::span<std::optional<StaffelTeilnehmerTyp>> teilnehmer, int anzahl)
{
    // At most `anzahl` slots are used; a negative `anzahl` counts as 0 and a larger one is capped
    // at the span size.
    const size_t n = std::min(teilnehmer.size(), static_cast<size_t>(std::max(anzahl, 0)));
    const auto erster = std::find_if(teilnehmer.begin(), teilnehmer.begin() + static_cast<std::ptrdiff_t>(n),
        [](const auto& t) { return t.has_value(); });
    if (erster == teilnehmer.begin() + static_cast<std::ptrdiff_t>(n))
        return;
    // The WK of the first present member decides the position for all of them.
    const Word wk = (*erster)->WK;
    size_t pos = 0;
    // The insert position is just after the last entry with WK <= wk. Example: WKs 1,2,2,5 and wk
    // 2 give pos 3.
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].WK <= wk)
            pos = i + 1;
    for (size_t i = 0; i < n; ++i) {
        std::optional<StaffelTeilnehmerTyp>& t = teilnehmer[i];
        if (!t)
            continue;
        // Members without a first name are not inserted and are also cleared in the caller's span.
        if (t->PDaten.Vorname.isEmpty()) {
            t.reset();
            continue;
        }
        liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(pos), *t);
        ++pos;
    }
}

void FuegeStaffelTeilnehmerKetteEin(StaffelTeilnehmerListe& liste, const StaffelTeilnehmerListe& kette)
{
    // Works on optional copies, so the members of `kette` are inserted but `kette` itself is left
    // unchanged.
    std::vector<std::optional<StaffelTeilnehmerTyp>> teilnehmer(kette.begin(), kette.end());
    FuegeStaffelTeilnehmerEin(liste, teilnehmer, static_cast<int>(teilnehmer.size()));
}

// --- Times, marks and titles -----------------------------------------------------------------------

void FuegeZeitSortiertEin(std::vector<PIDEintragTyp>& liste, const PIDEintragTyp& zeit)
{
    // Keeps the list ascending by ID, then Strecke; a time with equal keys goes after the existing
    // ones.
    const auto it = std::find_if(liste.begin(), liste.end(),
        [&](const PIDEintragTyp& e) { return e.ID > zeit.ID || (e.ID == zeit.ID && e.Strecke > zeit.Strecke); });
    liste.insert(it, zeit);
}

// `tag` is a day number; days below 41640 count as before the split-time cutoff.
bool IstVorZwischenzeitenStichtag(Word tag)
{
    return tag < 41640;
}

bool IstZeitVerwendbar(const PIDEintragTyp& zeit, bool zwischenzeitenErlaubt)
{
    // A split time counts only when it was set before the cutoff or split times are allowed; full
    // times always count.
    return !zeit.IstZwischenZeit || IstVorZwischenzeitenStichtag(zeit.Daten.Datum) || zwischenzeitenErlaubt;
}

QString RekordStatusKuerzel(Byte status)
{
    // Statuses 1 and 2 take the season or year form; values outside 1..6 give an empty text.
    switch (status) {
    case 1:
        return Seasons() ? QStringLiteral("SBZE") : QStringLiteral("JBZE");
    case 2:
        return Seasons() ? QStringLiteral("SBZ") : QStringLiteral("JBZ");
    case 3:
        return QStringLiteral("AKRE");
    case 4:
        return QStringLiteral("AKR");
    case 5:
        return QStringLiteral("VRE");
    case 6:
        return QStringLiteral("VR");
    default:
        return {};
    }
}

QString VereinsrekordlistenTitel(bool rekorde)
{
    return rekorde ? QStringLiteral("Vereinsrekorde") : "Vereins" + Zeitraumteil() + "bestzeiten";
}

QString BestzeitlistenTitel(bool ewige)
{
    if (ewige)
        return QStringLiteral("Ewige Bestzeiten");
    return Seasons() ? QStringLiteral("Saisonbestzeiten") : QStringLiteral("Jahresbestzeiten");
}

QString StaffelrekordlistenTitel(bool rekorde)
{
    return rekorde ? QStringLiteral("Staffelrekorde") : "Staffel" + Zeitraumteil() + "bestzeiten";
}

QString UnbekannterZeitraumText()
{
    // Gives "Unbekannte Saison:" or "Unbekanntes Jahr:".
    return QStringLiteral("Unbekannte") + (Seasons() ? QStringLiteral(" Saison") : QStringLiteral("s Jahr")) + ':';
}

QString AltersklassenrekordeTitel(int altersklasse, int geschlechtsIndex)
{
    QString klasse;
    const auto& tabellen = G().AltersklassenrekordTabellen;
    // The class name comes from table 1 only; when it is missing or the class is out of range the
    // parentheses stay empty.
    if (tabellen.size() > 1 && tabellen[1] && altersklasse >= 1 && altersklasse <= AnzahlAltersklassen)
        klasse = tabellen[1]->klasse(altersklasse).Name.text();
    return ("Altersklassenrekorde " + GeschlechtsName(GeschlechtAusIndex(geschlechtsIndex)) + " (" + klasse + ")")
        .left(45);
}

QString StaffelrekordeTitel(bool rekorde, int geschlechtsIndex, int staffelklasse)
{
    QString titel = (rekorde ? QStringLiteral("Staffel-Vereinsrekorde ") : QStringLiteral("Vereins-Staffel "))
        + GeschlechtsName(GeschlechtAusIndex(geschlechtsIndex));
    // A class is defined when it has a name.
    if (!StaffelklassenBezeichnung(staffelklasse, false).isEmpty()) {
        const bool mitBereich = G().Einstellungen && G().Einstellungen->Staffelbezeichnungen;
        titel += " [" + StaffelklassenBezeichnung(staffelklasse, mitBereich) + "]";
    }
    // The range form of the class name is used only when the settings ask for it; the title is cut
    // to 80 characters.
    return titel.left(80);
}

QString PlatzText(int platz)
{
    // Place 0 gives "--."; the number is cut to 3 characters before the dot, so 1234 gives "123.".
    return (platz == 0 ? QStringLiteral("--") : QString::number(platz)).left(3) + '.';
}

QString PlatzOderStatusText(Byte status, int platz)
{
    static const char* const woerter[] = {"Disq", "NaSt", "Aufg", "Abgm", "AW"};
    if (status == 1)
        return PlatzText(platz);
    // The word and its dot are cut to 4 characters: "Disq" gives "Disq", "AW" gives "AW.".
    // Statuses other than 1..6 give an empty text.
    if (status >= 2 && status <= 6)
        return (QString::fromLatin1(woerter[status - 2]) + '.').left(4);
    return {};
}

// --- Sections and competitions ---------------------------------------------------------------------

void SchreibeAbschnittsZeilen(const AbschnittsDaten& abschnitt, int nummer, QStringList& zeilen, bool mitKampfrichtern)
{
    const QString datum = DatumAlsText(abschnitt.Datum);
    const QString wochentag = WochentagAusDatum(datum);
    QString kopf = "  Abschnitt " + QString::number(nummer) + ':' + Leerzeichen(12) + wochentag + ", " + datum;
    if (IstZeitEingetragen(abschnitt.Abfahrt))
        kopf += MitUhr(Leerzeichen(20 - static_cast<int>(wochentag.size())) + "Abfahrt: ", abschnitt.Abfahrt);
    zeilen << kopf;
    const QString einzug = Leerzeichen(58);
    if (IstZeitEingetragen(abschnitt.Einlass))
        zeilen << MitUhr(einzug + "Einlass: ", abschnitt.Einlass);
    if (mitKampfrichtern && IstZeitEingetragen(abschnitt.KariSitzung))
        zeilen << MitUhr(einzug + "KaRi-S.: ", abschnitt.KariSitzung);
    if (IstZeitEingetragen(abschnitt.Beginn)) {
        // For a break the Beginn field is shown as a duration in hours, not as a clock time.
        if (abschnitt.IstPause)
            zeilen << einzug + "Pause  : " + abschnitt.Beginn.text() + " Std";
        else
            zeilen << MitUhr(einzug + "Beginn : ", abschnitt.Beginn);
    }
    // Each section ends with a blank line.
    zeilen << QString();
}

bool HatJederAbschnittDatum(const AbschnittsArray& abschnitte, int anzahl)
{
    // `anzahl` is clamped to 0..MaxAbschnitte; zero sections count as all dated.
    const int n = std::clamp(anzahl, 0, MaxAbschnitte);
    return std::all_of(
        abschnitte.begin(), abschnitte.begin() + n, [](const AbschnittsDaten& a) { return a.Datum != 0; });
}

bool SindAbschnittsDatenVollstaendig(const AbschnittsArray& abschnitte, int anzahl)
{
    const int n = std::clamp(anzahl, 0, MaxAbschnitte);
    if (!HatJederAbschnittDatum(abschnitte, n))
        return false;
    for (int i = 0; i < n; ++i) {
        const AbschnittsDaten& a = abschnitte[static_cast<size_t>(i)];
        // A section later on the same day follows the one before; a new day needs its entry time.
        const bool neuerTag = i == 0 || a.Datum != abschnitte[static_cast<size_t>(i - 1)].Datum;
        if (!IstZeitEingetragen(a.Beginn) || (neuerTag && !IstZeitEingetragen(a.Einlass)))
            return false;
    }
    return true;
}

bool HatMeldungen(const MeldungsArrayTyp& listen, int n)
{
    // Lists 1..n are checked and slot 0 is skipped; `bis` stays below the array size. Any entry
    // with a first name counts.
    const int bis = std::min<int>(n, static_cast<int>(listen.size()) - 1);
    for (int i = 1; i <= bis; ++i)
        for (const MeldungsTyp& m : listen[static_cast<size_t>(i)])
            if (!m.Daten.Daten.Vorname.isEmpty())
                return true;
    return false;
}

bool HatVeranstaltungKeineMeldungen(const MeldungsVerzeichnisTyp& wettkampf)
{
    // Without a competition folder the answer is false, meaning entries are assumed.
    const QString ordner = WettkampfOrdner(wettkampf.Verzeichnis);
    if (ordner.isEmpty())
        return false;
    StreckenArrayTyp strecken;
    StartanzahlArray starts;
    Byte anzahl = 0;
    LadeStrecken(strecken, starts, anzahl, true, ordner);
    // A team championship files its entries by position: 68 of them for a DMS.
    if (wettkampf.WKArt == WKArtenTyp::DMS)
        anzahl = std::max<Byte>(anzahl, 68);
    MeldungsArrayTyp listen;
    // A failed load also gives false, so an unreadable event is not treated as empty.
    if (!LadeMeldungen(listen, strecken, anzahl, wettkampf.WKArt, false, ordner))
        return false;
    return !HatMeldungen(listen, static_cast<int>(listen.size()) - 1);
}

bool KannAufstellungAufnehmen(const MeldungsVerzeichnisTyp& wettkampf)
{
    if (wettkampf.Verzeichnis.isEmpty())
        return false;
    // An event without a folder never qualifies; otherwise either team flag or having no entries
    // is enough.
    return wettkampf.Team[0] || wettkampf.Team[1] || HatVeranstaltungKeineMeldungen(wettkampf);
}

int AnzahlVeranstaltungenDerArt(const MeldungsVerzeichnisArray& wettkaempfe, int n, WKArtenTyp art, bool nurFreie)
{
    // Slots 1..n are counted, capped below MeldungsVerzeichnisPlaetze; slot 0 is never counted.
    const int bis = std::min<int>(n, MeldungsVerzeichnisPlaetze - 1);
    int anzahl = 0;
    for (int i = 1; i <= bis; ++i) {
        const MeldungsVerzeichnisTyp& w = wettkaempfe[static_cast<size_t>(i)];
        if (w.WKArt == art && (!nurFreie || KannAufstellungAufnehmen(w)))
            ++anzahl;
    }
    return anzahl;
}

// --- Name tables and further texts -----------------------------------------------------------------

void FuelleBezeichnungsCombo(TextListe& combo, const BezeichnungsTabelle& tabelle, Word anzahl)
{
    // Slots 1..min(anzahl, 2000) with a name are added; each name carries its number, so the sort
    // keeps the mapping.
    const int bis = std::min<int>(anzahl, MaxBezeichnungsNr);
    for (int nr = 1; nr <= bis; ++nr)
        if (const BezeichnungsEintrag* e = tabelle.eintrag(nr); e && !e->Bezeichnung.isEmpty())
            combo.append({e->Bezeichnung.text(), nr});
    SortiereOhneGrossKlein(combo);
}

QString FreigabeTitel(int art)
{
    // Art 0 gives "Freigabebescheinigung", any other value "Freigabeverweigerung".
    return QStringLiteral("Freigabe") + (art == 0 ? QStringLiteral("bescheinigung") : QStringLiteral("verweigerung"));
}

QString SchwimmerDesJahresKategorie(int geschlecht, int kategorie)
{
    static const char* const kategorien[] = {"Erwachsene", "Jugend", "Nachwuchs"};
    // A category outside 0..2 leaves only the space and the sex name; the result is cut to 20
    // characters.
    const QString k = kategorie >= 0 && kategorie <= 2 ? QString::fromLatin1(kategorien[kategorie]) : QString();
    return (k + ' ' + GeschlechtsName(geschlecht)).left(20);
}

std::pair<int, int> ZerlegeErinnerungscode(int code)
{
    // Codes 0..28 split into the ones and tens digits, e.g. 17 gives {7, 1}; anything else gives
    // {0, 0}.
    if (code < 0 || code > 28)
        return {0, 0};
    return {code % 10, code / 10};
}
