/*
 * Carries corrected swimmer data into the entries of every stored competition of the current
 * season. Go walks the entry directories and loads each competition with its event lists, start
 * counts, age classes and relay members. It applies every correction through KorrekturAnwenden and
 * saves only the parts the changes flagged. KorrekturAnwenden updates each entry of the old person
 * in place, moves it to the event for the new gender, or drops it when no age class fits any more,
 * and keeps the start counts in step. Relay members are updated or removed, and AktualisiereKopie
 * decides which old values survive the copy.
 */
#include "masterdata/MeldungenUeberarbeiten.h"

#include <cstring>

#include "core/Datum.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/MeldungsZuordnung.h"
#include "core/Namen.h"

namespace {

// Copies the new data into an entry's copy; the old licence stays unless the competition is of this
// year or later, the old team unless it has not begun yet.
void AktualisiereKopie(PDatenTyp& kopie, const PDatenKorrekturTyp& neu, const StammDatenTyp& stamm, Word heute)
{
    // Licence and team are saved before the whole record is overwritten so that they can be put
    // back.
    const Str4 lizenz = kopie.JahresLizenz;
    const Byte mannschaft = kopie.Mannschaft;
    kopie = neu.PDaten;
    // Years are compared, not days: a competition earlier this year still takes the new licence.
    const bool aktuell = JahrAusDatum(stamm.ErsterAbschnitt) >= JahrAusDatum(heute);
    // A competition starting today counts as not begun and takes the new team.
    const bool nichtBegonnen = stamm.ErsterAbschnitt >= heute;
    if (!aktuell)
        kopie.JahresLizenz = lizenz;
    if (!nichtBegonnen)
        kopie.Mannschaft = mannschaft;
    // The birth name replaces the surname only when its "valid until" date is set and does not lie
    // before the competition's first session.
    if (neu.GeburtsnameGueltigBis != 0 && neu.GeburtsnameGueltigBis >= stamm.ErsterAbschnitt)
        kopie.Nachname = neu.Geburtsname;
}

bool IstTeilnehmerDerPerson(const StaffelTeilnehmerTyp& t, const PDatenTyp& alt)
{
    // Relay members are matched by upper-cased name in first-name-first form, plus gender, year of
    // birth and passport number.
    return NameVornameZuerst(t.PDaten.Vorname, t.PDaten.Nachname, false).toUpper()
        == NameVornameZuerst(alt.Vorname, alt.Nachname, false).toUpper()
        && t.PDaten.Geschlecht == alt.Geschlecht && t.PDaten.Jahrgang == alt.Jahrgang && t.PDaten.PassNr == alt.PassNr;
}

void Zaehle(StartanzahlArray& starts, size_t i, int delta)
{
    // Indices outside the array are ignored, and a count never drops below 0.
    if (i < starts.size())
        starts[i] = static_cast<Word>(std::max(0, int(starts[i]) + delta));
}

} // namespace

bool IstKorrekturNoetig(const PDatenKorrekturTyp& alt, const PDatenKorrekturTyp& neu)
{
    const PDatenTyp& a = alt.PDaten;
    const PDatenTyp& n = neu.PDaten;
    // Handicap is compared only as set or not set; nationality and the handicap classes are
    // compared as three bytes each.
    return !(a.Vorname == n.Vorname && a.Nachname == n.Nachname && a.Jahrgang == n.Jahrgang && a.PassNr == n.PassNr
        && a.DBSID == n.DBSID && a.IPCID == n.IPCID && a.JahresLizenz == n.JahresLizenz && a.StartRecht == n.StartRecht
        && a.Geschlecht == n.Geschlecht && std::memcmp(a.Staatsangehoerigkeit, n.Staatsangehoerigkeit, 3) == 0
        && bool(a.Handicap) == bool(n.Handicap) && std::memcmp(a.Handicaps, n.Handicaps, 3) == 0
        && a.Ausnahmen == n.Ausnahmen && a.Mannschaft == n.Mannschaft && a.Sportgesundheit == n.Sportgesundheit
        && alt.Geburtsname == neu.Geburtsname && alt.GeburtsnameGueltigBis == neu.GeburtsnameGueltigBis);
}

void TMeldungenUeberarbeiten::KorrekturAnwenden(const TMeldungsKorrektur& korrektur, const StammDatenTyp& stamm,
    const StreckenArrayTyp& strecken, Byte anzahl, StartanzahlArray& starts, MeldungsArrayTyp& listen,
    const JahrgangsArray& jahrgaenge, StaffelTeilnehmerListe& teilnehmer, Word heute, MeldungsAenderungen& aenderungen)
{
    const PDatenTyp& alt = korrektur.FAlt.PDaten;
    const PDatenTyp& neu = korrektur.FNeu.PDaten;
    const bool geschlechtGeaendert = alt.Geschlecht != neu.Geschlecht;

    // Event lists start at index 1; the loop also stops at the end of listen if it holds fewer
    // lists than anzahl.
    for (int k = 1; k <= anzahl && size_t(k) < listen.size(); ++k) {
        const StreckenTyp* strecke = StreckeAn(strecken, k);
        // Only mixed events (gender 3) and events of the old gender can hold the person's entries.
        if (!strecke || (strecke->Geschlecht != 3 && strecke->Geschlecht != alt.Geschlecht))
            continue;
        MeldungsListe& kette = listen[size_t(k)];
        // Only the first entry of the person in each event list is handled.
        auto it = std::find_if(
            kette.begin(), kette.end(), [&](const MeldungsTyp& m) { return IstMeldungDerPerson(m, alt); });
        if (it == kette.end())
            continue;
        const bool umzugNachGeschlecht = geschlechtGeaendert && strecke->Geschlecht != 3;
        bool vorhanden = true;
        // A new year of birth can make the old age class fail; a new gender matters only for
        // events not open to both genders.
        if (umzugNachGeschlecht || alt.Jahrgang != neu.Jahrgang) {
            StreckenTyp gesucht = *strecke;
            // The target is the same event with the new gender, or the same event itself when only
            // the year changed. The first matching index wins.
            gesucht.Geschlecht = umzugNachGeschlecht ? neu.Geschlecht : strecke->Geschlecht;
            int ziel = 0;
            for (int j = 1; j <= anzahl && ziel == 0; ++j)
                if (const StreckenTyp* s = StreckeAn(strecken, j); s && IstGleicheStrecke(*s, gesucht))
                    ziel = j;
            // The entry fits only where an age class of the target event takes the new data.
            const bool passt = ziel != 0 && size_t(ziel) < jahrgaenge.size()
                && FindeJahrgangsklasseZuPerson(
                       jahrgaenge[size_t(ziel)], neu, stamm.BerechnungsArtAlter, stamm.Stichtag)
                    != nullptr;
            if (passt && umzugNachGeschlecht) {
                MeldungsTyp m = *it;
                kette.erase(it);
                m.StreckenNr = static_cast<Byte>(ziel);
                m.Daten.Nr = StreckeAn(strecken, ziel)->Nr;
                // The class is cleared so that it is found again for the new data.
                m.Klasse = nullptr;
                AktualisiereKopie(m.Daten.Daten, korrektur.FNeu, stamm, heute);
                // The moved entry goes to the front of the target list, and the start moves from
                // event k to the target's count.
                listen[size_t(ziel)].push_front(m);
                Zaehle(starts, size_t(k), -1);
                Zaehle(starts, size_t(ziel), +1);
                aenderungen.starts = true;
                vorhanden = false; // already updated in its new place
            } else if (!passt) {
                // No fitting event: the entry is dropped, and both its event's count and the total
                // in slot 0 go down by one.
                kette.erase(it);
                Zaehle(starts, size_t(k), -1);
                Zaehle(starts, 0, -1);
                aenderungen.starts = true;
                vorhanden = false;
            }
        }
        // Reached when nothing about the place changed, or when the year changed and the same
        // event still fits.
        if (vorhanden)
            AktualisiereKopie(it->Daten.Daten, korrektur.FNeu, stamm, heute);
        // Set for every entry found, so moves and removals are saved as well.
        aenderungen.meldungen = true;
    }

    for (auto t = teilnehmer.begin(); t != teilnehmer.end();) {
        if (!IstTeilnehmerDerPerson(*t, alt)) {
            ++t;
            continue;
        }
        aenderungen.staffelTeilnehmer = true;
        // Relay members with a new gender or year are removed and not updated.
        if (geschlechtGeaendert || alt.Jahrgang != neu.Jahrgang) {
            t = teilnehmer.erase(t);
            continue;
        }
        // Von, Bis and the group are kept because the correction's record would overwrite them.
        const Str4 von = t->PDaten.Von;
        const Str4 bis = t->PDaten.Bis;
        const Byte gruppe = t->PDaten.DMSJGruppe;
        AktualisiereKopie(t->PDaten, korrektur.FNeu, stamm, heute);
        t->PDaten.Von = von;
        t->PDaten.Bis = bis;
        t->PDaten.DMSJGruppe = gruppe;
        ++t;
    }
}

void TMeldungenUeberarbeiten::Go(const TMeldungsKorrekturListe& liste)
{
    MeldungsVerzeichnisArray verzeichnisse;
    Word hoechster = 0;
    LadeMeldungsVerzeichnisse(G().DatenVerzeichnis, verzeichnisse, hoechster);
    const Word heute = HeuteTagesNummer();
    // Directory slots run from 1 to the highest number reported by the loader.
    for (int i = 1; i <= hoechster; ++i) {
        const MeldungsVerzeichnisTyp& wk = verzeichnisse[size_t(i)];
        const QString ordner = WettkampfOrdner(wk.Verzeichnis.text());
        if (ordner.isEmpty())
            continue;
        StammDatenTyp stamm {};
        StreckenArrayTyp strecken;
        StartanzahlArray starts;
        MeldungsArrayTyp listen;
        Byte anzahl = 0;
        JahrgangsArray jahrgaenge;
        // A competition whose data or age classes fail to load is skipped without any change.
        if (!LadeWettkampfMitMeldungen(stamm, strecken, starts, false, wk.WKArt, false, false, ordner, anzahl, listen)
            || !LadeJahrgaenge(ordner, jahrgaenge, strecken, false, anzahl))
            continue;
        StaffelTeilnehmerListe teilnehmer;
        LadeStaffelTeilnehmer(ordner, teilnehmer);
        // Competitions that began before the current season are left as they are.
        if (stamm.ErsterAbschnitt < G().AktuelleSaison.AnfangsDatum)
            continue;
        MeldungsAenderungen aenderungen;
        // Empty pointers in the list are passed over; the corrections are applied in list order,
        // all on the same loaded data.
        for (const auto& k : liste)
            if (k)
                KorrekturAnwenden(
                    *k, stamm, strecken, anzahl, starts, listen, jahrgaenge, teilnehmer, heute, aenderungen);
        // Entries, relay members and start counts are each saved only when a correction changed
        // them.
        if (aenderungen.meldungen)
            SpeichereMeldungen(listen, anzahl, ordner);
        if (aenderungen.staffelTeilnehmer)
            SpeichereStaffelTeilnehmer(ordner, teilnehmer);
        if (aenderungen.starts)
            SpeichereStarts(starts, anzahl, ordner);
    }
}

void MeldungenUeberarbeiten(const TMeldungsKorrekturListe& liste)
{
    // Without a current entry directory nothing is changed.
    if (G().AktuellesMeldungsverzeichnis.Verzeichnis.isEmpty())
        return;
    TMeldungenUeberarbeiten().Go(liste);
}
