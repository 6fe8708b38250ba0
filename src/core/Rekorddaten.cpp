/*
 * Loads and saves the per-club record tables, the relay classes and the new-record lists as
 * fixed-size record files in the data directory. Per-club tables are stored back to back, one
 * record per club in club order, and loaders always build an unused slot 0 plus one entry per club
 * from AnzahlVereine. New-record lists of all clubs are joined into one file on save and split
 * again by each record's `Verein` on load. Every save passes the result of BrauchtSicherungskopie
 * to SchreibeRecordBytes. LadeStaffelnNeu replaces `StaffelDaten` and only then calls
 * VerteileStaffelzeiten.
 */
#include "core/Rekorddaten.h"

#include <algorithm>
#include <cstring>

#include "core/ErgebnisDateien.h"
#include "core/Global.h"

namespace {

const QString VereinsrekordeBasis = QStringLiteral("Vereinsrekorde");
const QString AltersklassenrekordeBasis = QStringLiteral("Altersklassenrekorde");
const QString StaffelnBasis = QStringLiteral("Staffeln");

// Kind 0 gives "NeueVereinsrekorde"; any other kind gives "NeueAltersklassenrekorde".
QString NeueRekordeBasis(int art)
{
    return QStringLiteral("Neue") + (art == NeueVereinsrekorde ? VereinsrekordeBasis : AltersklassenrekordeBasis);
}

// One table per club, in club order. Clubs the file does not provide get an empty table, since every
// user of these tables expects one for each club of the start community.
template <class T>
bool LadeProVerein(const QString& ordner, const QString& name, std::vector<std::unique_ptr<T>>& tabellen)
{
    // The tables are filled by memcpy from raw file bytes, which needs a trivially copyable
    // record.
    static_assert(std::is_trivially_copyable_v<T>);
    const int vereine = AnzahlVereine();
    tabellen.clear();
    // One more than the clubs so that club v sits at index v; slot 0 stays null.
    tabellen.resize(static_cast<size_t>(vereine) + 1);

    QByteArray daten;
    const bool gelesen = LeseRecordBytes(ordner, name, sizeof(T), daten, OeffnenFehler::Meldung);
    // Records are matched to clubs by position: with 3 clubs and a file of 2 records, clubs 1 and
    // 2 get the file's data, club 3 an empty table, the invalid-format message is shown and the
    // result is still true.
    const qsizetype anzahl = daten.size() / static_cast<qsizetype>(sizeof(T));
    for (int v = 1; v <= vereine; ++v) {
        auto tabelle = std::make_unique<T>();
        if (v <= anzahl)
            std::memcpy(static_cast<void*>(tabelle.get()), daten.constData() + (v - 1) * sizeof(T), sizeof(T));
        tabellen[static_cast<size_t>(v)] = std::move(tabelle);
    }
    // The count check runs only after a successful read, so a failed read adds no second message.
    if (gelesen && anzahl != vereine)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    return gelesen;
}

template <class T>
SpeicherErgebnis SpeichereProVerein(
    const QString& basis, const std::vector<std::unique_ptr<T>>& tabellen, const QString& endung)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const int vereine = AnzahlVereine();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(vereine) * static_cast<qsizetype>(sizeof(T)));
    for (int v = 1; v <= vereine; ++v) {
        const size_t i = static_cast<size_t>(v);
        // A short vector or a null entry still takes one zeroed record, so club v always starts at
        // byte (v - 1) * sizeof(T).
        if (i < tabellen.size() && tabellen[i]) {
            bytes.append(reinterpret_cast<const char*>(tabellen[i].get()), sizeof(T));
        } else {
            // A club without a table is written as an empty table, keeping the club order.
            bytes.append(QByteArray(sizeof(T), '\0'));
        }
    }
    const QString ordner = G().DatenVerzeichnis;
    return SchreibeRecordBytes(ordner, basis, endung, bytes, BrauchtSicherungskopie(ordner, basis, endung));
}

} // namespace

int AnzahlVereine()
{
    // At least 1, so the tables hold a club 1 even when `AnzahlStartrechte` is 0.
    return std::max<int>(1, G().AnzahlStartrechte);
}

void StaffelTabelle::leereZeitlisten()
{
    // Only the relay-time lists are emptied; the classes with their bests and records stay.
    for (auto& geschlecht : Zeiten)
        for (auto& bahn : geschlecht)
            for (auto& liste : bahn)
                liste.clear();
}

bool LadeVereinsrekorde(const QString& ordner, VereinsrekordTabellenTyp& tabellen, const QString& endung)
{
    return LadeProVerein(ordner, VereinsrekordeBasis + endung, tabellen);
}

bool LadeAltersklassenrekorde(const QString& ordner, const QString& endung, AltersklassenrekordTabellenTyp& tabellen)
{
    return LadeProVerein(ordner, AltersklassenrekordeBasis + endung, tabellen);
}

SpeicherErgebnis SpeichereVereinsrekorde(const VereinsrekordTabellenTyp& tabellen, const QString& endung)
{
    return SpeichereProVerein(VereinsrekordeBasis, tabellen, endung);
}

SpeicherErgebnis SpeichereAltersklassenrekorde(const AltersklassenrekordTabellenTyp& tabellen, const QString& endung)
{
    return SpeichereProVerein(AltersklassenrekordeBasis, tabellen, endung);
}

bool LadeStaffeln(const QString& ordner, std::unique_ptr<StaffelTabelle>& tabelle, const QString& endung)
{
    // A fresh zeroed table, so classes the file does not hold stay zero instead of keeping old
    // data.
    tabelle = std::make_unique<StaffelTabelle>();
    std::vector<Staffelklasse> klassen;
    const bool gelesen = LadeRecordDatei(ordner, StaffelnBasis + endung, klassen, OeffnenFehler::Meldung);
    // At most 15 records are copied; a file with fewer leaves the remaining classes zero.
    std::copy_n(klassen.begin(), std::min<size_t>(klassen.size(), AnzahlStaffelklassen), tabelle->Klassen.begin());
    // Only 15 classes exist; more records would be lost silently at the next save.
    if (klassen.size() > AnzahlStaffelklassen)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    return gelesen;
}

SpeicherErgebnis SpeichereStaffeln(const StaffelTabelle& tabelle, const QString& endung)
{
    const QString ordner = G().DatenVerzeichnis;
    return SchreibeRecordBytes(ordner, StaffelnBasis, endung,
        RecordsAlsBytes(tabelle.Klassen.data(), tabelle.Klassen.size()),
        BrauchtSicherungskopie(ordner, StaffelnBasis, endung));
}

bool LadeNeueRekorde(NewRekordArray& listen, int art, const QString& endung)
{
    const int vereine = AnzahlVereine();
    // Every list is emptied first, so a missing or empty file leaves vereine + 1 empty lists.
    listen.assign(static_cast<size_t>(vereine) + 1, {});
    std::vector<NewRekordTyp> records;
    const bool gelesen
        = LadeRecordDatei(G().DatenVerzeichnis, NeueRekordeBasis(art) + endung, records, OeffnenFehler::Still);
    bool uebersprungen = false;
    for (const NewRekordTyp& r : records) {
        // Records of a club number above the current count, e.g. club 4 when only 3 clubs remain,
        // are dropped.
        if (r.Verein < 1 || r.Verein > vereine) {
            uebersprungen = true;
            continue;
        }
        listen[r.Verein].push_back(r);
    }
    if (uebersprungen)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    return gelesen;
}

SpeicherErgebnis SpeichereNeueRekorde(const NewRekordArray& listen, int art, const QString& endung)
{
    // Bounded by the list count too; an empty array gives -1 and writes no record.
    const int vereine = std::min<int>(AnzahlVereine(), static_cast<int>(listen.size()) - 1);
    QByteArray bytes;
    for (int v = 1; v <= vereine; ++v) {
        const auto& liste = listen[static_cast<size_t>(v)];
        // Lists are simply concatenated; the `Verein` field of each record lets the loader split
        // them again.
        bytes.append(RecordsAlsBytes(liste.data(), liste.size()));
    }
    const QString ordner = G().DatenVerzeichnis;
    const QString basis = NeueRekordeBasis(art);
    return SchreibeRecordBytes(ordner, basis, endung, bytes, BrauchtSicherungskopie(ordner, basis, endung));
}

void LadeAktuelleNeueRekorde(NeueRekordeListen& listen)
{
    const QString endung = AktuelleSaisonEndung();
    LadeNeueRekorde(listen[NeueVereinsrekorde], NeueVereinsrekorde, endung);
    LadeNeueRekorde(listen[NeueAltersklassenrekorde], NeueAltersklassenrekorde, endung);
}

SpeicherErgebnis SpeichereAktuelleNeueRekorde(
    const NeueRekordeListen& listen, std::array<bool, 2> geaendert, const QString& endung)
{
    bool fehler = false;
    bool geschrieben = false;
    // A kind that is not flagged is not written; with neither flagged the result is Leer.
    for (int art : {NeueVereinsrekorde, NeueAltersklassenrekorde}) {
        if (!geaendert[static_cast<size_t>(art)])
            continue;
        const SpeicherErgebnis e = SpeichereNeueRekorde(listen[static_cast<size_t>(art)], art, endung);
        fehler = fehler || e == SpeicherErgebnis::Fehler;
        geschrieben = geschrieben || e == SpeicherErgebnis::Geschrieben;
    }
    if (fehler)
        return SpeicherErgebnis::Fehler;
    return geschrieben ? SpeicherErgebnis::Geschrieben : SpeicherErgebnis::Leer;
}

void LadeStaffelnNeu()
{
    auto& g = G();
    // The old table is freed before LadeStaffeln builds the new one.
    g.StaffelDaten.reset();
    LadeStaffeln(g.DatenVerzeichnis, g.StaffelDaten, AktuelleSaisonEndung());
    // The relay times are filed into the freshly loaded table; the load must come first.
    VerteileStaffelzeiten();
}
