/*
 * Loads and saves the season's person records and keeps each swimmer's all-time bests in a compact
 * sorted table. LadePersonen reads the fixed-size records of "Personen" plus an ending into a
 * table indexed by person number, with slot 0 holding a default person built by
 * InitialisierePerson. SpeicherePersonen writes the occupied slots back in number order.
 * EwigeBestzeitenTabelle keeps its entries in a vector sorted by a slot key made from distance,
 * course and age class, and finds, sets and removes them by binary search. The Initialisiere
 * functions give a new record its zero times and default values.
 */
#include "core/PersonenDaten.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/Global.h"
#include "core/Strecken.h"
#include "core/Zeiten.h"

namespace {

// Base file name; the caller's ending is appended to it when reading and passed alongside it when
// writing.
const QString PersonenBasis = QStringLiteral("Personen");

// Reads the person number straight from the raw record bytes; memcpy avoids an unaligned read,
// since records of a packed layout start at any byte.
Word NummerDesRecords(const char* record)
{
    Word no = 0;
    std::memcpy(&no, record + offsetof(PersonenStammDatenTyp, No), sizeof no);
    return no;
}

} // namespace

// ---- EwigeBestzeitenTabelle ----

const EwigeBestzeitenTyp* EwigeBestzeitenTabelle::eintrag(int ak, bool kurzbahn, int strecke) const
{
    // Out-of-range slots return null before a key is computed. With 29 age classes, age class 3 on
    // the 25 m course over distance 2 gets key (1·2 + 1)·29 + 2 = 89.
    if (!IstGueltigerPlatz(ak, kurzbahn, strecke))
        return nullptr;
    const Word s = schluessel(ak, kurzbahn, strecke);
    // lower_bound needs eintraege_ sorted ascending by key, which setze keeps; it yields the first
    // entry whose key is not below s, so a match can only be at that position.
    auto it = std::lower_bound(
        eintraege_.begin(), eintraege_.end(), s, [](const Eintrag& e, Word k) { return e.Schluessel < k; });
    return it != eintraege_.end() && it->Schluessel == s ? &it->Daten : nullptr;
}

EwigeBestzeitenTyp* EwigeBestzeitenTabelle::eintrag(int ak, bool kurzbahn, int strecke)
{
    // The non-const overload reuses the const search; casting the constness away is allowed
    // because the object itself is not const here.
    return const_cast<EwigeBestzeitenTyp*>(std::as_const(*this).eintrag(ak, kurzbahn, strecke));
}

bool EwigeBestzeitenTabelle::setze(int ak, bool kurzbahn, int strecke, const EwigeBestzeitenTyp& daten)
{
    if (!IstGueltigerPlatz(ak, kurzbahn, strecke))
        return false;
    const Word s = schluessel(ak, kurzbahn, strecke);
    // Files are written in slot order, so loading mostly appends.
    if (eintraege_.empty() || eintraege_.back().Schluessel < s) {
        // A key greater than the last one keeps the order without a search.
        eintraege_.push_back({s, daten});
        return true;
    }
    auto it = std::lower_bound(
        eintraege_.begin(), eintraege_.end(), s, [](const Eintrag& e, Word k) { return e.Schluessel < k; });
    // An equal key replaces the data, so a slot never holds two entries; otherwise inserting at
    // the found position keeps the vector sorted.
    if (it != eintraege_.end() && it->Schluessel == s)
        it->Daten = daten;
    else
        eintraege_.insert(it, {s, daten});
    return true;
}

void EwigeBestzeitenTabelle::entferne(int ak, bool kurzbahn, int strecke)
{
    // Removing an empty or out-of-range slot does nothing.
    if (!IstGueltigerPlatz(ak, kurzbahn, strecke))
        return;
    const Word s = schluessel(ak, kurzbahn, strecke);
    auto it = std::lower_bound(
        eintraege_.begin(), eintraege_.end(), s, [](const Eintrag& e, Word k) { return e.Schluessel < k; });
    if (it != eintraege_.end() && it->Schluessel == s)
        eintraege_.erase(it);
}

// ---- persons ----

void PersonenGesamtTyp::leereZeitlisten()
{
    // Clears the season time lists of both courses and every distance, then the all-time bests;
    // the master record is kept.
    for (auto& bahn : Zeiten)
        for (auto& liste : bahn)
            liste.clear();
    EwigeBestzeiten.leere();
}

PersonenGesamtTyp* PersonAusTabelle(const PersonenTabelleTyp& tabelle, int nr)
{
    // Negative numbers and numbers past the table's size give null, as does an empty slot, whose
    // unique_ptr holds null.
    if (nr < 0 || static_cast<size_t>(nr) >= tabelle.size())
        return nullptr;
    return tabelle[static_cast<size_t>(nr)].get();
}

void InitialisiereBestzeiten(PersonenStammDatenTyp& person, int haelften)
{
    // haelften 1 fills both halves (art 0 season best, art 1 all-time best); any other value fills
    // art 0 only.
    const int arten = haelften == 1 ? 2 : 1;
    for (int kurz = 0; kurz < 2; ++kurz)
        for (int art = 0; art < arten; ++art)
            for (int d = ErsteEinzelStrecke; d <= LetzteEinzelStrecke; ++d) {
                // Open-water distances get their own zero pattern; for long distances the first
                // character is then set to '0'.
                QByteArray zeit(IstFreiwasserStrecke(d) ? NullZeitFreiwasser : NullZeit);
                if (IstLangeStrecke(d))
                    zeit[0] = '0';
                PEintragTyp& e = person.bestzeit(kurz == 1, art, d);
                e.Zeit.setBytes(zeit);
                e.Datum = 0;
                e.Ort = 0;
                e.Wettkampf = 0;
            }
    // The split-time marks are cleared whatever haelften is.
    std::memset(person.ZZeiten, 0, sizeof person.ZZeiten);
}

void InitialisiereOptimierungsZeiten(PersonenStammDatenTyp& person)
{
    // Loop index i is entry number i + 1 of the file's 1-based numbering.
    for (int i = 0; i < 18; ++i) {
        EintragTyp& e = person.OptimierungsZeiten[i];
        // Entries 14 and 15 are written with two minute digits.
        e.Zeit.setBytes(QByteArray(i + 1 == 14 || i + 1 == 15 ? NullZeitLang : NullZeit));
        e.gut = true;
        e.Fixiert = false;
    }
    for (EintragTyp& e : person.LangbahnOptimierungszeiten) {
        e.Zeit.setBytes(QByteArray(NullZeit));
        e.gut = true;
        e.Fixiert = false;
    }
    // Only the first two sections are switched on; the third keeps its value, which is false after
    // InitialisierePerson's zeroing.
    person.Abschnitte[0] = true;
    person.Abschnitte[1] = true;
    person.Maximum = 5;
    person.MastersMaximum = 3;
}

void InitialisierePerson(PersonenStammDatenTyp& person, Byte mannschaft, Byte geschlecht)
{
    // Zeroing the whole packed record first gives every field not set below the value 0, texts and
    // Reserviert included.
    std::memset(static_cast<void*>(&person), 0, sizeof person);
    person.Startrecht = 1;
    person.Staatsangehoerigkeit[0] = 1;
    person.Mannschaft = mannschaft;
    person.Geschlecht = geschlecht;
    person.Aktiv = true;
    InitialisiereBestzeiten(person, 1);
    InitialisiereOptimierungsZeiten(person);
}

bool LadePersonen(const QString& ordner, const QString& endung, PersonenTabelleTyp& tabelle, bool still, Word& maxNr)
{
    tabelle.clear();
    // The default person is placed before reading, so slot 0 exists even when the file is missing
    // or empty.
    auto standard = std::make_unique<PersonenGesamtTyp>();
    InitialisierePerson(standard->Person, 0, 0);
    tabelle.push_back(std::move(standard));
    maxNr = 0;

    constexpr qint64 groesse = sizeof(PersonenStammDatenTyp);
    QByteArray daten;
    const bool gelesen = LeseRecordBytes(
        ordner, PersonenBasis + endung, groesse, daten, still ? OeffnenFehler::Still : OeffnenFehler::Meldung);
    // A trailing part shorter than one record is dropped by the integer division.
    const qsizetype anzahl = daten.size() / groesse;

    // A first pass finds the highest number so the table is sized once; with records 3 and 7,
    // maxNr becomes 7 and the table gets 9 slots, 0..8.
    for (qsizetype i = 0; i < anzahl; ++i)
        maxNr = std::max(maxNr, NummerDesRecords(daten.constData() + i * groesse));
    // One free slot beyond the highest number, for the next new person.
    tabelle.resize(static_cast<size_t>(maxNr) + 2);

    // The invalid-format message is shown once after the loop, however many records lack a number.
    bool ohneNummer = false;
    for (qsizetype i = 0; i < anzahl; ++i) {
        const char* record = daten.constData() + i * groesse;
        const Word no = NummerDesRecords(record);
        // Number 0 would overwrite the default person.
        if (no == 0) {
            ohneNummer = true;
            continue;
        }
        auto p = std::make_unique<PersonenGesamtTyp>();
        std::memcpy(static_cast<void*>(&p->Person), record, sizeof p->Person);
        tabelle[no] = std::move(p); // a later record with the same number wins
    }
    if (ohneNummer)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    // With still the result is true even when reading failed; otherwise it is the read result.
    return still || gelesen;
}

SpeicherErgebnis SpeicherePersonen(
    const QString& ordner, const PersonenTabelleTyp& tabelle, Word& maxNr, const QString& endung)
{
    QByteArray bytes;
    Word letzter = 0;
    // bis is bounded by the table size, so a maxNr larger than the table reads no slot past its
    // end; slot 0, the default person, is never written.
    const int bis = std::min<int>(maxNr, static_cast<int>(tabelle.size()) - 1);
    bytes.reserve(static_cast<qsizetype>(std::max(bis, 0)) * static_cast<qsizetype>(sizeof(PersonenStammDatenTyp)));
    for (int nr = 1; nr <= bis; ++nr) {
        // Empty slots are skipped, so the file holds only existing persons, in ascending number
        // order.
        if (const PersonenGesamtTyp* p = tabelle[static_cast<size_t>(nr)].get()) {
            bytes.append(reinterpret_cast<const char*>(&p->Person), sizeof p->Person);
            letzter = static_cast<Word>(nr);
        }
    }
    const SpeicherErgebnis ergebnis = SchreibeRecordBytes(
        ordner, PersonenBasis, endung, bytes, BrauchtSicherungskopie(ordner, PersonenBasis, endung));
    // maxNr shrinks to the last written number only when writing did not fail; maxNr 9 with slots
    // 8 and 9 empty gives 7.
    if (ergebnis != SpeicherErgebnis::Fehler)
        maxNr = letzter;
    return ergebnis;
}
