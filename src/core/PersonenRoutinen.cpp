/*
 * Finds, copies and lists the persons of the global person table G().Personentabelle, and holds
 * the nation codes. Searches walk slots 1 up to LetztePersonenNr and match either first name, last
 * name (or valid birth name) and year of birth together, or the pass number alone; a match is
 * copied into entry data by KopierePersonInPDaten. The list builders filter by sex, activity,
 * start right, year and group, then sort by name or, for printed lists, by a chosen criterion
 * through SortiertNach. The Gib…Frei functions empty loaded lists and tables.
 */
#include "core/PersonenRoutinen.h"

#include <cstring>

#include "core/Global.h"
#include "core/Namen.h"
#include "core/Zeiten.h"

namespace {

template <int N> bool GleicheBytes(const Str<N>& feld, const QByteArray& text)
{
    // Equal length and equal bytes: the field is compared with already encoded text, without case
    // folding, so a trailing blank or another case makes a difference.
    return feld.length() == text.size()
        && std::memcmp(feld.zeichen, text.constData(), static_cast<size_t>(text.size())) == 0;
}

// The slots 1..MaxPersonenNr that the person table really has.
int LetztePersonenNr()
{
    const auto& g = G();
    // Stops at the table's last slot even when MaxPersonenNr is larger; a table with only slot 0
    // gives 0, so the loops over 1..LetztePersonenNr run zero times.
    return std::min<int>(g.MaxPersonenNr, static_cast<int>(g.Personentabelle.size()) - 1);
}

void KopierePersonInPDaten(const PersonenStammDatenTyp& p, PDatenTyp& d)
{
    d.Vorname = p.Vorname;
    d.Nachname = p.Nachname;
    d.Jahrgang = p.Jahrgang;
    d.PassNr = p.PassNr;
    d.DBSID = p.DBSID;
    d.IPCID = p.IPCID;
    d.JahresLizenz = p.JahresLizenz;
    std::memset(static_cast<void*>(&d.Von), 0, sizeof d.Von);
    std::memset(static_cast<void*>(&d.Bis), 0, sizeof d.Bis);
    d.StartRecht = p.Startrecht;
    d.Geschlecht = p.Geschlecht;
    std::memcpy(d.Staatsangehoerigkeit, p.Staatsangehoerigkeit, sizeof d.Staatsangehoerigkeit);
    d.Handicap = p.Handicap;
    std::memcpy(d.Handicaps, p.Handicaps, sizeof d.Handicaps);
    d.Ausnahmen = p.Ausnahmen;
    d.Mannschaft = p.Mannschaft;
    d.Sportgesundheit = p.Sportgesundheit;
    d.DMSJGruppe = 0;
}

bool IstGruppeMarkiert(const MannschaftsArray& gruppen, Byte gruppe)
{
    // Groups are 1-based, group g at element g - 1; group 0 or a group past the array counts as
    // not marked.
    return gruppe >= 1 && gruppe <= gruppen.size() && gruppen[gruppe - 1u];
}

bool IstAktivGewuenscht(const PersonenStammDatenTyp& p, bool mitAktiven, bool mitInaktiven)
{
    // Picks the flag for the person's state, so with both flags false nobody is listed.
    return p.Aktiv ? mitAktiven : mitInaktiven;
}

// By value: the fields are members of packed records and must not be bound to references.
template <class T> bool Groesser(T a, T b)
{
    return a > b;
}

// VergleichePersonen with the name keys given (they are costly, so the sort makes them once).
bool SortiertNach(const PersonenStammDatenTyp& a, const PersonenStammDatenTyp& b, const QString& nameA,
    const QString& nameB, int kriterium)
{
    // Each criterion answers whether a sorts after b, which is the condition the exchange sort
    // swaps on.
    switch (kriterium) {
    case SortierungName:
        return nameA > nameB;
    case SortierungGruppeName:
        // Team number first, the name key breaks ties.
        if (a.Mannschaft != b.Mannschaft)
            return a.Mannschaft > b.Mannschaft;
        return nameA > nameB;
    case SortierungGeburtsdatum:
        return Groesser<Word>(a.GebDatum, b.GebDatum);
    case SortierungSportgesundheit:
        return Groesser<Word>(a.Sportgesundheit, b.Sportgesundheit);
    case SortierungEintrittsdatum:
        return Groesser<Word>(a.EintrittsDatum, b.EintrittsDatum);
    case SortierungMitgliedschaft:
        return a.Mitgliedschaft > b.Mitgliedschaft;
    case SortierungMitgliedsNr:
        return VergleicheStr(a.MitgliedsNr, b.MitgliedsNr) > 0;
    default:
        // Any other criterion sorts by the day the fee was paid.
        return Groesser<Word>(a.BeitragGezahltAm, b.BeitragGezahltAm);
    }
}

bool BrauchtNamen(int kriterium)
{
    return kriterium == SortierungName || kriterium == SortierungGruppeName;
}

} // namespace

// --- Finding persons -------------------------------------------------------------------------------

Word SuchePerson(QString& vorname, QString& nachname, QString& jahrgang, bool auffrischen, Byte& startrecht,
    QString& ipcid, QString& dbsid, QString& passNr)
{
    // Records store Cp1252 bytes, so the search texts are encoded once before the loop.
    const QByteArray v = Cp1252::encode(vorname);
    const QByteArray n = Cp1252::encode(nachname);
    const QByteArray j = Cp1252::encode(jahrgang);
    const QByteArray pass = Cp1252::encode(passNr);
    // Only a pass number that IstZeitEingetragen accepts as filled in can match on its own.
    const bool mitPassNr = IstZeitEingetragen(passNr);
    const auto& tabelle = G().Personentabelle;
    for (int nr = 1; nr <= LetztePersonenNr(); ++nr) {
        const PersonenGesamtTyp* g = tabelle[static_cast<size_t>(nr)].get();
        if (!g)
            continue;
        const PersonenStammDatenTyp& p = g->Person;
        // The birth name counts as last name only while GeburtsnameGueltigBis is set, so a search
        // under the birth name still finds the person.
        const bool nachnameGleich
            = GleicheBytes(p.Nachname, n) || (p.GeburtsnameGueltigBis != 0 && GleicheBytes(p.Geburtsname, n));
        const bool namensGleich = GleicheBytes(p.Vorname, v) && nachnameGleich && GleicheBytes(p.Jahrgang, j);
        // A person matches by name and year together, or by pass number alone; the lowest matching
        // number is returned.
        if (!namensGleich && !(mitPassNr && GleicheBytes(p.PassNr, pass)))
            continue;
        // With auffrischen the caller's texts are replaced by the stored ones, so the caller gets
        // the current spelling and last name.
        if (auffrischen) {
            vorname = p.Vorname;
            nachname = p.Nachname;
            jahrgang = p.Jahrgang;
            passNr = p.PassNr;
            dbsid = p.DBSID;
            ipcid = p.IPCID;
            startrecht = p.Startrecht;
        }
        return static_cast<Word>(nr);
    }
    // 0 means no person found, as person numbers start at 1.
    return 0;
}

Word SuchePersonZuPDaten(PDatenTyp& daten, bool& gefunden)
{
    // A relay team is no person: the result is 65535, and it counts as found only with a sex value
    // below 3.
    if (IstMannschaftsName(daten.Vorname)) {
        gefunden = daten.Geschlecht < 3;
        return 65535;
    }
    gefunden = false;
    const bool mitPassNr = IstZeitEingetragen(daten.PassNr);
    const auto& tabelle = G().Personentabelle;
    for (int nr = 1; nr <= LetztePersonenNr(); ++nr) {
        const PersonenGesamtTyp* g = tabelle[static_cast<size_t>(nr)].get();
        if (!g)
            continue;
        const PersonenStammDatenTyp& p = g->Person;
        // Record fields are compared as texts here, and no birth name is tried.
        const bool namensGleich
            = p.Vorname == daten.Vorname && p.Nachname == daten.Nachname && p.Jahrgang == daten.Jahrgang;
        if (!namensGleich && !(mitPassNr && p.PassNr == daten.PassNr))
            continue;
        // The found person's current data overwrite the entry data, which also clears Von, Bis and
        // DMSJGruppe.
        KopierePersonInPDaten(p, daten);
        gefunden = true;
        return static_cast<Word>(nr);
    }
    return 0;
}

bool PDatenAusPerson(int personIndex, PDatenTyp& daten)
{
    // Numbers below 1 or beyond the loaded persons give false and leave daten unchanged.
    if (personIndex < 1 || personIndex > LetztePersonenNr())
        return false;
    const PersonenGesamtTyp* g = PersonAusTabelle(G().Personentabelle, personIndex);
    if (!g)
        return false;
    KopierePersonInPDaten(g->Person, daten);
    return true;
}

Word PDatenAusPersonenCombo(const PersonenComboWahl& wahl, PDatenTyp& daten)
{
    // A chosen person fills daten from the table; index 0 takes the entry's own data when the
    // combo has them; in every other case, a vanished person included, daten becomes an empty
    // record and the result is 0.
    if (wahl.personIndex != 0 && PDatenAusPerson(wahl.personIndex, daten))
        return static_cast<Word>(wahl.personIndex);
    if (wahl.personIndex == 0 && wahl.meldungsDaten) {
        daten = *wahl.meldungsDaten;
        return 0;
    }
    daten = NullRecord<PDatenTyp>();
    return 0;
}

void PersonZuKorrekturDaten(const PersonenStammDatenTyp& person, PDatenKorrekturTyp& korrektur)
{
    // Starting from an empty record gives every field not copied below the value 0.
    korrektur = NullRecord<PDatenKorrekturTyp>();
    KopierePersonInPDaten(person, korrektur.PDaten);
    korrektur.Geburtsname = person.Geburtsname;
    korrektur.GeburtsnameGueltigBis = person.GeburtsnameGueltigBis;
}

// --- New persons ---------------------------------------------------------------------------------

EintragTyp* OptimierungszeitFeld(PersonenStammDatenTyp& person, int n, bool kurzbahn)
{
    // n is 1-based: 1..18 on the short course array, 1..12 on the long course array; any other n
    // gives null.
    if (kurzbahn)
        return n >= 1 && n <= 18 ? &person.OptimierungsZeiten[n - 1] : nullptr;
    return n >= 1 && n <= 12 ? &person.LangbahnOptimierungszeiten[n - 1] : nullptr;
}

void SetzeOptimierungszeit(PersonenStammDatenTyp& person, int n, bool kurzbahn, const EintragTyp& eintrag)
{
    EintragTyp* feld = OptimierungszeitFeld(person, n, kurzbahn);
    if (!feld)
        return;
    *feld = eintrag;
    // A leading '0' of the stored time is replaced by a blank; an empty time is left alone.
    if (feld->Zeit.length() > 0 && feld->Zeit.zeichen[0] == '0')
        feld->Zeit.zeichen[0] = ' ';
}

Word ErmittleFreienIndex(PersonenTabelleTyp& tabelle, Word& anzahl)
{
    // platzFuer grows the table so that the returned number has a slot.
    auto platzFuer = [&tabelle](Word nr) {
        if (tabelle.size() <= nr)
            tabelle.resize(static_cast<size_t>(nr) + 1);
        return nr;
    };
    // The lowest empty number from 1 to anzahl is reused first; with persons 1, 2 and 4 and anzahl
    // 4 the result is 3 and anzahl stays 4.
    for (int nr = 1; nr <= anzahl; ++nr)
        if (!PersonAusTabelle(tabelle, nr))
            return platzFuer(static_cast<Word>(nr));
    // Person numbers are 16 bits wide.
    if (anzahl == 65535)
        return 0;
    // With every number taken anzahl grows by one and is returned; 1, 2 and 3 taken with anzahl 3
    // gives 4. A result of 0 means no number is left.
    ++anzahl;
    return platzFuer(anzahl);
}

void LadePersonenMitZeiten(const QString& endung)
{
    auto& g = G();
    // The persons are loaded first, because the season times and all-time bests are then
    // distributed onto that table by person number.
    LadePersonen(g.DatenVerzeichnis, endung, g.Personentabelle, true, g.MaxPersonenNr);
    std::vector<PIDEintragTyp> zeiten;
    LadeZeiten(g.DatenVerzeichnis, endung, zeiten);
    VerteileZeiten(zeiten, g.Personentabelle, g.MaxPersonenNr);
    std::vector<EwigeBestzeitenTyp> ewige;
    LadeEwigeBestzeiten(g.DatenVerzeichnis, endung, ewige);
    VerteileEwigeBestzeiten(ewige, g.Personentabelle, g.MaxPersonenNr);
}

// --- Person lists ----------------------------------------------------------------------------------

bool PasstZumStartrecht(Byte filter, Byte startrecht)
{
    // Filter value 1 lets every start right through; any other value must equal the person's start
    // right.
    return filter == 1 || filter == startrecht;
}

TextListe ErstellePersonenListe(Byte geschlechtsMaske, Byte startrechtFilter, bool mitAktiven,
    const QString& jahrgangBis, const QString& jahrgangVon, const MannschaftsArray* gruppen, bool leereErsteZeile,
    bool nationalitaetIgnorieren, bool mitInaktiven)
{
    // With the record setting on, only persons with German nationality are listed unless the
    // caller ignores nationality; without settings nobody is filtered out.
    const bool nurDeutsche
        = !nationalitaetIgnorieren && G().Einstellungen && G().Einstellungen->RekordeNurDurchDeutscheAktive;
    TextListe liste;
    const auto& tabelle = G().Personentabelle;
    for (int nr = 1; nr <= LetztePersonenNr(); ++nr) {
        const PersonenGesamtTyp* g = tabelle[static_cast<size_t>(nr)].get();
        if (!g)
            continue;
        const PersonenStammDatenTyp& p = g->Person;
        // The mask has one bit per sex value 1..3, bit 0 for 1 up to bit 2 for 3; mask 3 lists
        // sexes 1 and 2, other sex values never pass.
        const bool geschlechtPasst
            = p.Geschlecht >= 1 && p.Geschlecht <= 3 && (geschlechtsMaske & (1u << (p.Geschlecht - 1)));
        if (!geschlechtPasst || (nurDeutsche && !HatDeutscheStaatsangehoerigkeit(p.Staatsangehoerigkeit))
            || !IstAktivGewuenscht(p, mitAktiven, mitInaktiven) || !PasstZumStartrecht(startrechtFilter, p.Startrecht))
            continue;
        const QString jahrgang = p.Jahrgang;
        // Years compare as texts, inclusive of both bounds; texts with the same number of digits
        // compare like numbers.
        if (jahrgang < jahrgangVon || jahrgang > jahrgangBis)
            continue;
        // Persons without a team (0) pass the group filter.
        if (gruppen && p.Mannschaft != 0 && !IstGruppeMarkiert(*gruppen, p.Mannschaft))
            continue;
        liste.append({PersonenAnzeigeName(p, false), nr});
    }
    // The list is sorted before the empty line is put in front, so that line stays first with
    // index 0.
    SortiereOhneGrossKlein(liste);
    if (leereErsteZeile)
        liste.prepend({QString(), 0});
    return liste;
}

TextListe ErstellePersonenListeFuerGruppen(
    Byte geschlechtsMaske, Byte startrechtFilter, bool mitAktiven, const MannschaftsArray& gruppen, bool mitInaktiven)
{
    TextListe liste;
    const auto& tabelle = G().Personentabelle;
    for (int nr = 1; nr <= LetztePersonenNr(); ++nr) {
        const PersonenGesamtTyp* g = tabelle[static_cast<size_t>(nr)].get();
        if (!g)
            continue;
        const PersonenStammDatenTyp& p = g->Person;
        // Here the sex value itself is ANDed with the mask, and a person without a team never
        // passes the group test.
        if ((p.Geschlecht & geschlechtsMaske) == 0 || !IstAktivGewuenscht(p, mitAktiven, mitInaktiven)
            || !PasstZumStartrecht(startrechtFilter, p.Startrecht) || !IstGruppeMarkiert(gruppen, p.Mannschaft))
            continue;
        liste.append({PersonenAnzeigeName(p, false), nr});
    }
    SortiereOhneGrossKlein(liste);
    return liste;
}

bool VergleichePersonen(const PersonenStammDatenTyp& a, const PersonenStammDatenTyp& b, int kriterium)
{
    // The name keys are built only for the criteria that use them.
    if (!BrauchtNamen(kriterium))
        return SortiertNach(a, b, {}, {}, kriterium);
    return SortiertNach(a, b, NamensSortierSchluessel(a.Vorname, a.Nachname),
        NamensSortierSchluessel(b.Vorname, b.Nachname), kriterium);
}

std::vector<PersonenGesamtTyp*> ErstelleSortiertePersonenliste(const PersonenTabelleTyp& tabelle, Word anzahl,
    bool mitInaktiven, Byte startrechtFilter, int kriterium, const MannschaftsArray* gruppen)
{
    struct Eintrag {
        PersonenGesamtTyp* person;
        QString name;
    };
    std::vector<Eintrag> e;
    const int bis = std::min<int>(anzahl, static_cast<int>(tabelle.size()) - 1);
    for (int nr = 1; nr <= bis; ++nr) {
        PersonenGesamtTyp* g = tabelle[static_cast<size_t>(nr)].get();
        if (!g)
            continue;
        const PersonenStammDatenTyp& p = g->Person;
        if ((!p.Aktiv && !mitInaktiven) || (gruppen && !IstGruppeMarkiert(*gruppen, p.Mannschaft))
            || !PasstZumStartrecht(startrechtFilter, p.Startrecht))
            continue;
        // The name key is made once per person here instead of at every comparison.
        e.push_back({g, BrauchtNamen(kriterium) ? NamensSortierSchluessel(p.Vorname, p.Nachname) : QString()});
    }
    // The exchange sort of the printed lists; equal keys end up where they always did.
    for (size_t i = 0; i + 1 < e.size(); ++i)
        for (size_t j = e.size() - 1; j > i; --j)
            if (SortiertNach(e[i].person->Person, e[j].person->Person, e[i].name, e[j].name, kriterium))
                std::swap(e[i], e[j]);
    // Only the person pointers are returned, in sorted order; they point into the table, which
    // keeps owning the persons.
    std::vector<PersonenGesamtTyp*> r;
    r.reserve(e.size());
    for (const Eintrag& x : e)
        r.push_back(x.person);
    return r;
}

// --- Nationality ----------------------------------------------------------------------------------

const std::array<const char*, AnzahlNationen> NationenTabelle = {
    "",
    "GER",
    "NED",
    "BEL",
    "LUX",
    "FRA",
    "SUI",
    "AUT",
    "CZE",
    "POL",
    "DEN",
    "HUN",
    "ESP",
    "POR",
    "ITA",
    "GBR",
    "IRL",
    "ISL",
    "NOR",
    "SWE",
    "FIN",
    "RUS",
    "LTU",
    "LAT",
    "EST",
    "BLR",
    "UKR",
    "SLO",
    "GRE",
    "CRO",
    "LIE",
    "ALB",
    "SVK",
    "SLO",
    "ROU",
    "BUL",
    "SRB",
    "BIH",
    "MKD",
    "TUR",
    "SYR",
    "MON",
    "AND",
    "GEO",
    "ARM",
    "KAZ",
    "CYP",
    "ISR",
    "JOR",
    "MAR",
    "ALG",
    "TUN",
    "LBA",
    "EGY",
};

QString NationenKuerzel(int index)
{
    // Index 0 and indexes at or beyond AnzahlNationen give an empty text.
    return index >= 1 && index < AnzahlNationen ? QString::fromLatin1(NationenTabelle[static_cast<size_t>(index)])
                                                : QString();
}

void SetzeStaatsangehoerigkeit(Byte (&staatsangehoerigkeit)[3], Byte nation)
{
    // Sets one nationality and clears the second and third places.
    staatsangehoerigkeit[0] = nation;
    staatsangehoerigkeit[1] = 0;
    staatsangehoerigkeit[2] = 0;
}

bool HatDeutscheStaatsangehoerigkeit(const Byte (&staatsangehoerigkeit)[3])
{
    // Index 1 is "GER" in NationenTabelle; any of the three places counts.
    return staatsangehoerigkeit[0] == 1 || staatsangehoerigkeit[1] == 1 || staatsangehoerigkeit[2] == 1;
}

bool IstStaffelRekordberechtigt(const SNamensTyp (&teilnehmer)[4])
{
    // Without settings or with the setting off, every relay qualifies.
    if (!G().Einstellungen || !G().Einstellungen->RekordeNurDurchDeutscheAktive)
        return true;
    for (const SNamensTyp& t : teilnehmer) {
        QString vorname = t.Vorname, nachname = t.Nachname, jahrgang = t.Jahrgang, ipcid, dbsid, passNr;
        Byte startrecht = 0;
        // Each member is looked up by name and year without changing the texts; a member not found
        // in the table does not disqualify the relay.
        const Word nr = SuchePerson(vorname, nachname, jahrgang, false, startrecht, ipcid, dbsid, passNr);
        if (nr != 0 && !HatDeutscheStaatsangehoerigkeit(G().Personentabelle[nr]->Person.Staatsangehoerigkeit))
            return false;
    }
    return true;
}

TextListe NationenListe(bool mitDeutschland)
{
    TextListe liste;
    // Index 0 and index 1 are left out of the sorted part; "GER" is put in front only when asked.
    for (int i = 2; i < AnzahlNationen; ++i) {
        const QString code = NationenKuerzel(i);
        // A code already listed is skipped, so each code appears once, with its lowest index.
        const bool vorhanden
            = std::any_of(liste.begin(), liste.end(), [&](const TextListenEintrag& e) { return e.text == code; });
        if (!vorhanden)
            liste.append({code, i});
    }
    SortiereOhneGrossKlein(liste);
    if (mitDeutschland)
        liste.prepend({NationenKuerzel(1), 1});
    return liste;
}

int NationIndex(const QString& kuerzel)
{
    // The first index holding that code is returned; an unknown code gives 0.
    for (int i = 0; i < AnzahlNationen; ++i)
        if (kuerzel == QLatin1String(NationenTabelle[static_cast<size_t>(i)]))
            return i;
    return 0;
}

// --- Old seasons -----------------------------------------------------------------------------------

bool BestaetigeNichtAktuelleSaison(int aktion)
{
    static const char* const woerter[] = {"Änderung", "Übernahme", "Auswertung"};
    // An aktion outside 0..2 uses the first word.
    const char* wort = woerter[aktion >= 0 && aktion <= 2 ? aktion : 0];
    const bool ja
        = Meldungen().frage(QString::fromUtf8("Dies ist nicht die aktuelle Saison!\r\rWollen Sie trotzdem die ")
            + QString::fromUtf8(wort) + QString::fromUtf8(" durchführen?"));
    // The answer is kept in the global state as well as returned.
    G().AlteSaisonBestaetigt = ja;
    return ja;
}

// --- Freeing loaded data ---------------------------------------------------------------------------

void GibPersonentabelleFrei(PersonenTabelleTyp& tabelle, Word& anzahl)
{
    // Clears the whole table, the default person in slot 0 included, and resets the count.
    tabelle.clear();
    anzahl = 0;
}

void GibPersonenZeitlistenFrei(PersonenGesamtTyp& person)
{
    person.leereZeitlisten();
}

void GibBestzeitenlisteFrei(std::vector<EwigeBestzeitenTyp>& liste)
{
    liste.clear();
}

void GibPIDListeFrei(std::vector<PIDEintragTyp>& liste)
{
    liste.clear();
}

void GibStaffellisteFrei(std::vector<PStaffelEintragTyp>& liste)
{
    liste.clear();
}

void GibStaffellistenFrei(StaffelTabelle& tabelle)
{
    tabelle.leereZeitlisten();
}

void GibMeldungslisteFrei(MeldungsListe& liste)
{
    liste.clear();
}

void GibMeldungslistenFrei(MeldungsArrayTyp& listen, int n)
{
    // Lists 0..n are cleared, no more than exist; n below 0 clears none.
    const size_t bis = std::min(listen.size(), static_cast<size_t>(std::max(n + 1, 0)));
    for (size_t i = 0; i < bis; ++i)
        listen[i].clear();
}

void GibVeranstaltungsdatenFrei(
    StammDatenTyp& stamm, StreckenArrayTyp& strecken, StartanzahlArray& starts, Byte& anzahl, MeldungsArrayTyp* listen)
{
    // The master record becomes an empty record, the distance and start tables and the entry lists
    // are emptied, and the count becomes 0; the entry lists only when given.
    stamm = NullRecord<StammDatenTyp>();
    strecken.clear();
    starts.clear();
    anzahl = 0;
    if (listen)
        listen->clear();
}

void GibErgebnisketteFrei(ErgebnisListe& liste)
{
    liste.clear();
}

void GibNeueRekordeListeFrei(NewRekordArray& listen)
{
    listen.clear();
}

void GibNeueRekordeListenFrei(NeueRekordeListen& listen)
{
    // Empties each list of new records in turn.
    for (NewRekordArray& l : listen)
        GibNeueRekordeListeFrei(l);
}
