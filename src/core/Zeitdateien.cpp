/*
 * Reads and writes the three per-season time record files, and moves their records between flat
 * lists and the in-memory person and relay tables. Loading either yields a plain list or files
 * each record into the per-distance, per-course slot of its person or of the relay table. On the
 * way it marks the record's place and competition numbers as used, and it skips records whose
 * numbers cannot index the tables, reporting them once per file. Saving goes the other way: the
 * Gesammelte functions walk the tables in a fixed order to rebuild the record list that is handed
 * to the file layer. The Aktuell variants take the global data directory, the current season
 * ending and the global tables.
 */
#include "core/Zeitdateien.h"

#include <cstring>

#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"

namespace {

// Base names of the three files; the season ending is added to each of them to form the file name.
const QString ZeitenBasis = QStringLiteral("Zeiten");
const QString EwigeBestzeitenBasis = QStringLiteral("EwigeBestzeiten");
const QString StaffelzeitenBasis = QStringLiteral("Staffelzeiten");

template <class T>
bool LadeListe(const QString& ordner, const QString& basis, const QString& endung, std::vector<T>& liste)
{
    // Missing time files are normal (new season): quiet.
    return LadeRecordDatei(ordner, basis + endung, liste, OeffnenFehler::Still);
}

template <class T>
SpeicherErgebnis SpeichereListe(
    const QString& ordner, const QString& basis, const QString& endung, const std::vector<T>& liste)
{
    return SpeichereRecordDatei(ordner, basis, endung, liste);
}

// Marks the record's place and competition numbers as used. An absent vector, or a number outside
// it, is ignored: for example, Ort 7 with a vector of size 5 sets nothing. This runs for every
// record, including those that filing then skips.
void MerkeNummern(const PEintragTyp& daten, const BenutzteNummern& benutzt)
{
    if (benutzt.orte && daten.Ort < benutzt.orte->size())
        (*benutzt.orte)[daten.Ort] = true;
    if (benutzt.wettkaempfe && daten.Wettkampf < benutzt.wettkaempfe->size())
        (*benutzt.wettkaempfe)[daten.Wettkampf] = true;
}

// Single-swimmer distances are 1..27, so relay numbers 28..44 fail here.
bool IstEinzelStreckenNr(int strecke)
{
    return strecke >= ErsteEinzelStrecke && strecke <= LetzteEinzelStrecke;
}

// A person number that can index the table: 1 .. maxNr and inside it. Slot 0 holds the default
// person, which must never collect times.
bool IstPersonenNr(int nr, const PersonenTabelleTyp& tabelle, Word maxNr)
{
    // The nr >= 1 test comes first, so the size_t cast only ever sees a positive number.
    return nr >= 1 && nr <= maxNr && static_cast<size_t>(nr) < tabelle.size();
}

// Called once per file, so the message appears at most once however many records were skipped.
void MeldeUebersprungene(bool uebersprungen)
{
    if (uebersprungen)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
}

// The records go out as raw bytes under the data directory and the current season ending.
// BrauchtSicherungskopie decides, before writing, whether a backup copy is made.
template <class T> SpeicherErgebnis SchreibeAktuell(const QString& basis, const std::vector<T>& records)
{
    const QString ordner = G().DatenVerzeichnis;
    const QString endung = AktuelleSaisonEndung();
    // With no times the file is written empty rather than deleted.
    return SchreibeRecordBytes(ordner, basis, endung, RecordsAlsBytes(records.data(), records.size()),
        BrauchtSicherungskopie(ordner, basis, endung), true);
}

} // namespace

// The loaders and savers differ only in base name; the record type selects the template instance.
bool LadeZeiten(const QString& ordner, const QString& endung, std::vector<PIDEintragTyp>& liste)
{
    return LadeListe(ordner, ZeitenBasis, endung, liste);
}

bool LadeEwigeBestzeiten(const QString& ordner, const QString& endung, std::vector<EwigeBestzeitenTyp>& liste)
{
    return LadeListe(ordner, EwigeBestzeitenBasis, endung, liste);
}

bool LadeStaffelzeiten(const QString& ordner, const QString& endung, std::vector<PStaffelEintragTyp>& liste)
{
    return LadeListe(ordner, StaffelzeitenBasis, endung, liste);
}

SpeicherErgebnis SpeichereZeiten(const QString& ordner, const QString& endung, const std::vector<PIDEintragTyp>& liste)
{
    return SpeichereListe(ordner, ZeitenBasis, endung, liste);
}

SpeicherErgebnis SpeichereEwigeBestzeiten(
    const QString& ordner, const QString& endung, const std::vector<EwigeBestzeitenTyp>& liste)
{
    return SpeichereListe(ordner, EwigeBestzeitenBasis, endung, liste);
}

SpeicherErgebnis SpeichereStaffelzeiten(
    const QString& ordner, const QString& endung, const std::vector<PStaffelEintragTyp>& liste)
{
    return SpeichereListe(ordner, StaffelzeitenBasis, endung, liste);
}

namespace {

// Filing one record: false when its numbers cannot index the tables (the record is skipped).
bool LegeAb(const PIDEintragTyp& z, PersonenTabelleTyp& tabelle, Word maxNr)
{
    // A valid number on an empty slot (null pointer) still returns true, so that record is dropped
    // without counting as skipped.
    if (!IstPersonenNr(z.ID, tabelle, maxNr) || !IstEinzelStreckenNr(z.Strecke))
        return false;
    // Times are appended in file order to the list for their course and distance, so duplicates
    // are kept.
    if (PersonenGesamtTyp* p = tabelle[z.ID].get())
        p->zeiten(z.IstKurzBahn, z.Strecke).push_back(z);
    return true;
}

bool LegeAb(const EwigeBestzeitenTyp& z, PersonenTabelleTyp& tabelle, Word maxNr)
{
    // Whether age class, course and distance form a valid slot is left to the table's own check.
    if (!IstPersonenNr(z.ID, tabelle, maxNr)
        || !EwigeBestzeitenTabelle::IstGueltigerPlatz(z.AK, z.IstKurzBahn, z.Strecke))
        return false;
    // A later record for the same slot replaces the earlier one.
    if (PersonenGesamtTyp* p = tabelle[z.ID].get())
        p->EwigeBestzeiten.setze(z.AK, z.IstKurzBahn, z.Strecke, z);
    return true;
}

bool LegeAb(const PStaffelEintragTyp& z, StaffelTabelle& tabelle)
{
    // Relay records carry no person number, so only sex 1..3 and relay distance 28..44 are
    // checked.
    if (z.Geschlecht < 1 || z.Geschlecht > 3 || z.Strecke < ErsteStaffelStrecke || z.Strecke > LetzteStaffelStrecke)
        return false;
    // Sex 1..3 becomes table index 0..2; for example, mixed (3) goes to index 2.
    tabelle.zeiten(z.Geschlecht - 1, z.IstKurzBahn, z.Strecke).push_back(z);
    return true;
}

template <class T, class Ablage>
bool VerteileListe(const std::vector<T>& liste, BenutzteNummern benutzt, Ablage ablegen)
{
    bool uebersprungen = false;
    for (const T& z : liste) {
        MerkeNummern(z.Daten, benutzt);
        // The filing call stands left of the || so it runs for every record; with the operands
        // swapped, filing would stop after the first skipped record.
        uebersprungen = !ablegen(z) || uebersprungen;
    }
    MeldeUebersprungene(uebersprungen);
    return uebersprungen;
}

// The chosen season's file, filed straight from the bytes read: the large time files need no
// intermediate list. Each record is copied out, so the buffer's alignment does not matter.
template <class T, class Ablage>
void VerteileAktuelleDatei(const QString& basis, BenutzteNummern benutzt, Ablage ablegen)
{
    QByteArray daten;
    // The read's result is not used; the loop files whatever bytes daten holds afterwards, which
    // for a missing file is nothing.
    LeseRecordBytes(G().DatenVerzeichnis, basis + AktuelleSaisonEndung(), sizeof(T), daten, OeffnenFehler::Still);
    // Integer division drops a trailing partial record; for example, 60 bytes of 26-byte records
    // file 2 records.
    const qsizetype anzahl = daten.size() / static_cast<qsizetype>(sizeof(T));
    bool uebersprungen = false;
    // One z is reused for all records, since each memcpy overwrites all of its sizeof(T) bytes.
    T z;
    for (qsizetype i = 0; i < anzahl; ++i) {
        std::memcpy(static_cast<void*>(&z), daten.constData() + i * static_cast<qsizetype>(sizeof(T)), sizeof(T));
        MerkeNummern(z.Daten, benutzt);
        uebersprungen = !ablegen(z) || uebersprungen;
    }
    MeldeUebersprungene(uebersprungen);
}

} // namespace

bool VerteileZeiten(
    const std::vector<PIDEintragTyp>& liste, PersonenTabelleTyp& tabelle, Word maxNr, BenutzteNummern benutzt)
{
    return VerteileListe(liste, benutzt, [&](const PIDEintragTyp& z) { return LegeAb(z, tabelle, maxNr); });
}

bool VerteileEwigeBestzeiten(
    const std::vector<EwigeBestzeitenTyp>& liste, PersonenTabelleTyp& tabelle, Word maxNr, BenutzteNummern benutzt)
{
    return VerteileListe(liste, benutzt, [&](const EwigeBestzeitenTyp& z) { return LegeAb(z, tabelle, maxNr); });
}

bool VerteileStaffelzeiten(
    const std::vector<PStaffelEintragTyp>& liste, StaffelTabelle& tabelle, BenutzteNummern benutzt)
{
    return VerteileListe(liste, benutzt, [&](const PStaffelEintragTyp& z) { return LegeAb(z, tabelle); });
}

void VerteileAktuelleZeiten(BenutzteNummern benutzt)
{
    auto& g = G();
    VerteileAktuelleDatei<PIDEintragTyp>(
        ZeitenBasis, benutzt, [&](const PIDEintragTyp& z) { return LegeAb(z, g.Personentabelle, g.MaxPersonenNr); });
}

void VerteileEwigeBestzeiten(BenutzteNummern benutzt)
{
    auto& g = G();
    VerteileAktuelleDatei<EwigeBestzeitenTyp>(EwigeBestzeitenBasis, benutzt,
        [&](const EwigeBestzeitenTyp& z) { return LegeAb(z, g.Personentabelle, g.MaxPersonenNr); });
}

void VerteileStaffelzeiten(BenutzteNummern benutzt)
{
    auto& g = G();
    // The relay table is created on first use so that filing and saving find it. An existing table
    // is kept, and the new records are appended to its lists.
    if (!g.StaffelDaten)
        g.StaffelDaten = std::make_unique<StaffelTabelle>();
    StaffelTabelle& tabelle = *g.StaffelDaten;
    VerteileAktuelleDatei<PStaffelEintragTyp>(
        StaffelzeitenBasis, benutzt, [&](const PStaffelEintragTyp& z) { return LegeAb(z, tabelle); });
}

// Starts at person 1, since slot 0 never collects times; empty slots are skipped. Within a person
// the order is distance, then 50 m before 25 m, then list order.
std::vector<PIDEintragTyp> GesammelteZeiten(const PersonenTabelleTyp& tabelle, Word maxNr)
{
    std::vector<PIDEintragTyp> records;
    for (int nr = 1; nr <= maxNr; ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(tabelle, nr);
        if (!p)
            continue;
        for (int d = ErsteEinzelStrecke; d <= LetzteEinzelStrecke; ++d)
            for (bool kurz : {false, true}) {
                const auto& liste = p->zeiten(kurz, d);
                records.insert(records.end(), liste.begin(), liste.end());
            }
    }
    return records;
}

std::vector<EwigeBestzeitenTyp> GesammelteEwigeBestzeiten(const PersonenTabelleTyp& tabelle, Word maxNr)
{
    std::vector<EwigeBestzeitenTyp> records;
    for (int nr = 1; nr <= maxNr; ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(tabelle, nr);
        if (!p)
            continue;
        // The table keeps its entries in exactly this order: distance, course, age class.
        for (const auto& e : p->EwigeBestzeiten)
            records.push_back(e.Daten);
    }
    return records;
}

std::vector<PStaffelEintragTyp> GesammelteStaffelzeiten(const StaffelTabelle& tabelle)
{
    std::vector<PStaffelEintragTyp> records;
    // s is the sex index 0..2, which is Geschlecht minus 1 as filed by LegeAb.
    for (int s = 0; s < 3; ++s)
        for (int d = ErsteStaffelStrecke; d <= LetzteStaffelStrecke; ++d)
            for (bool kurz : {false, true}) {
                const auto& liste = tabelle.zeiten(s, kurz, d);
                records.insert(records.end(), liste.begin(), liste.end());
            }
    return records;
}

SpeicherErgebnis SpeichereAktuelleZeiten()
{
    const auto& g = G();
    return SchreibeAktuell(ZeitenBasis, GesammelteZeiten(g.Personentabelle, g.MaxPersonenNr));
}

SpeicherErgebnis SpeichereAktuelleEwigeBestzeiten()
{
    const auto& g = G();
    return SchreibeAktuell(EwigeBestzeitenBasis, GesammelteEwigeBestzeiten(g.Personentabelle, g.MaxPersonenNr));
}

SpeicherErgebnis SpeichereAktuelleStaffelzeiten()
{
    const auto& g = G();
    // Without a loaded relay table there is nothing to write; an empty file would lose the times.
    if (!g.StaffelDaten)
        return SpeicherErgebnis::Fehler;
    return SchreibeAktuell(StaffelzeitenBasis, GesammelteStaffelzeiten(*g.StaffelDaten));
}
