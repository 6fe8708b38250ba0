/*
 * Loads and saves the fixed binary tables and record lists of the data directory: points, masters,
 * handicap, Rudolph, control and squad times, rankings, swimmer of the year, contacts, online
 * settings and entry statistics. Most loaders first fill their target with defaults (zeros and
 * blank times from SetzeNullzeit), then let LeseFesteRecords or LeseAlleRecords copy raw records
 * over it. As a result, a file that is missing or too short leaves the defaults in place. Most
 * savers turn records into bytes and pass them to Schreibe, which decides on the ".bak" copy.
 * Fixed records count only a completed write as success, while lists accept any result but an
 * error.
 */
#include "core/TabellenDateien.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/Global.h"

namespace {

const QString Ntx = QStringLiteral(".ntx");

// Callers compare against Gelesen only, so a file that could not be opened and one with bad
// content both give them false.
enum class LeseErgebnis { Gelesen, NichtGeoeffnet, Ungueltig };

// Reads the first `anzahl` records of a fixed file of the data directory into `ziel`. A file of
// invalid size, or one holding fewer records than needed, shows the invalid-format message (unless
// `formatMeldung` is off) and leaves `ziel` as it was.
template <class T>
LeseErgebnis LeseFesteRecords(const QString& name, T* ziel, size_t anzahl, OeffnenFehler modus,
                              bool formatMeldung = true)
{
    const QString ordner = G().DatenVerzeichnis;
    // The size is checked before anything is read. On failure the file is recorded with
    // SetzeAktuelleDatei before the optional message is shown.
    if (!IstDateigroesseGueltig(ordner + VorhandenerDateiname(ordner, name), sizeof(T))) {
        SetzeAktuelleDatei(ordner, name);
        if (formatMeldung)
            ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return LeseErgebnis::Ungueltig;
    }
    QByteArray daten;
    if (!LeseRecordBytes(ordner, name, sizeof(T), daten, modus))
        return LeseErgebnis::NichtGeoeffnet;
    // A file holding fewer than anzahl records is rejected as a whole. The masters table, for
    // example, needs 4 records, and a file with 3 leaves all its defaults in place.
    if (size_t(daten.size()) / sizeof(T) < anzahl) {
        if (formatMeldung)
            ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return LeseErgebnis::Ungueltig;
    }
    // Only the first anzahl records are copied, and further records in the file are ignored. The
    // copy treats ziel as raw bytes.
    std::memcpy(static_cast<void*>(ziel), daten.constData(), anzahl * sizeof(T));
    return LeseErgebnis::Gelesen;
}

// Reads every record of a file of the data directory, at most `hoechstens`.
template <class T>
bool LeseAlleRecords(const QString& name, std::vector<T>& liste, OeffnenFehler modus, size_t hoechstens = SIZE_MAX)
{
    // Clearing first means a failed read hands back an empty list.
    liste.clear();
    QByteArray daten;
    if (!LeseRecordBytes(G().DatenVerzeichnis, name, sizeof(T), daten, modus))
        return false;
    // Integer division drops a trailing partial record, and the count is capped at hoechstens: 10
    // whole records with a cap of 9 give 9.
    liste.resize(std::min(size_t(daten.size()) / sizeof(T), hoechstens));
    if (!liste.empty())
        std::memcpy(static_cast<void*>(liste.data()), daten.constData(), liste.size() * sizeof(T));
    return true;
}

// Writes records into the data directory with the ".bak" copy where one is due. Fixed tables and
// single records are always written; lists that end up empty delete the file.
SpeicherErgebnis Schreibe(const QString& basis, const QString& endung, const QByteArray& bytes, bool immerSchreiben)
{
    const QString ordner = G().DatenVerzeichnis;
    return SchreibeRecordBytes(ordner, basis, endung, bytes, BrauchtSicherungskopie(ordner, basis, endung),
                               immerSchreiben);
}

template <class T>
bool SchreibeFest(const QString& basis, const T& daten)
{
    // Only a completed write counts as success.
    return Schreibe(basis, Ntx, RecordsAlsBytes(&daten, 1), true) == SpeicherErgebnis::Geschrieben;
}

template <class T>
bool SchreibeListe(const QString& basis, const QString& endung, const std::vector<T>& liste)
{
    // Any result other than Fehler counts as success, so an empty list whose file is removed still
    // reports true.
    return Schreibe(basis, endung, RecordsAlsBytes(liste.data(), liste.size()), false) != SpeicherErgebnis::Fehler;
}

template <int N>
void SetzeNullzeit(Str<N>& zeit, bool zweistelligeMinuten, bool hundertstel)
{
    // The blank time is " 0:00,0" or "00:00,0"; with hundredths a further "0" is added, giving
    // e.g. " 0:00,00".
    QString t = zweistelligeMinuten ? QStringLiteral("00:00,0") : QStringLiteral(" 0:00,0");
    if (hundertstel)
        t += '0';
    zeit = t;
}

} // namespace

// ---- Defaults -----------------------------------------------------------------------------------

void InitialisiereKaderzeiten(Str8 (&zeiten)[17])
{
    for (int i = 0; i < 17; ++i)
        SetzeNullzeit(zeiten[i], i == 4 || i == 5, true);
}

void InitialisiereKaderzeitenDaten(KaderzeitenDatenTyp& tabelle)
{
    tabelle.Bezeichnung.clear();
    tabelle.Nachweis = 2;
    tabelle.Bahn = 3;
    for (auto& geschlecht : tabelle.Daten)
        for (auto& zeile : geschlecht) {
            zeile.Von.clear();
            zeile.Bis.clear();
            InitialisiereKaderzeiten(zeile.Zeiten);
        }
}

void LoescheVereinsDaten(VereinsDatenTyp& daten) { std::memset(static_cast<void*>(&daten), 0, sizeof daten); }

void SetzeSchwimmerDesJahresVorgabe(SchwimmerDesJahresTyp& daten)
{
    // Zeroing first covers every field that the following lines do not set.
    std::memset(static_cast<void*>(&daten), 0, sizeof daten);
    daten.AltersklassenrekordMaximum = 255;
    daten.VereinsrekordMaximum = 255;
    for (int c = 0; c < 6; ++c) {
        daten.Kurzbahn[c] = 100;
        daten.Langbahn[c] = 100;
        daten.OpenWater[c] = 100;
        daten.Maximum[c] = 255;
    }
}

// Events and distances 14 and 15 (800 m and 1500 m freestyle) have two minute digits.
void SetzeMastersTabelleVorgabe(MastersTabellenTyp& tabelle)
{
    std::memset(static_cast<void*>(&tabelle), 0, sizeof tabelle);
    for (auto& geschlecht : tabelle.Daten)
        for (auto& teil : geschlecht)
            for (int event = 0; event < 18; ++event)
                for (auto& zeit : teil.Zeiten[event])
                    SetzeNullzeit(zeit, event == 13 || event == 14, true);
}

void SetzeHandicapTabelleVorgabe(HandicapTabellenTyp& tabelle)
{
    std::memset(static_cast<void*>(&tabelle), 0, sizeof tabelle);
    for (auto& teil : tabelle.Geschlecht)
        for (auto& klasse : teil.Zeiten)
            for (int event = 0; event < 19; ++event)
                SetzeNullzeit(klasse[event], event == 13 || event == 14, true);
}

void SetzeRudolphTabelleVorgabe(RudolphTyp& tabelle, RudolphArt art)
{
    std::memset(static_cast<void*>(&tabelle), 0, sizeof tabelle);
    for (auto& geschlecht : tabelle.Tabellen)
        for (auto& jahrgang : geschlecht)
            for (int strecke = 0; strecke < 17; ++strecke)
                for (auto& zeit : jahrgang.Zeiten[strecke])
                    SetzeNullzeit(zeit, strecke == 13 || strecke == 14, art == RudolphMasters);
}

void SetzeKontrollzeitenVorgabe(KontrollzeitenTyp& tabelle)
{
    std::memset(static_cast<void*>(&tabelle), 0, sizeof tabelle);
    for (auto& t : tabelle.Tabellen)
        for (int strecke = 0; strecke < 22; ++strecke)
            for (auto& zeit : t.Zeiten[strecke])
                SetzeNullzeit(zeit, strecke == 17 || strecke == 18, false);
}

// ---- Points tables ------------------------------------------------------------------------------

bool LadeLeistungstabelle(std::unique_ptr<LeistungstabellenTyp>& tabelle)
{
    // A new table replaces any old one before reading. Unlike the other tables, no defaults are
    // set first.
    tabelle = std::make_unique<LeistungstabellenTyp>();
    // Two records are read into the Geschlecht array, one per entry.
    return LeseFesteRecords("Leistungstabelle.ntx", tabelle->Geschlecht, 2, OeffnenFehler::Meldung) ==
           LeseErgebnis::Gelesen;
}

bool SpeichereLeistungstabelle()
{
    const auto& tabelle = G().DSVLeistungstabelle;
    if (!tabelle)
        return false;
    // This table has no defaults to fall back on, so it is only written over a kept copy.
    const QString ordner = G().DatenVerzeichnis;
    // The backup is made before writing. If it fails, nothing is written and the ".bak" file is
    // named in the access-denied message.
    if (!ErstelleSicherungskopie("Leistungstabelle")) {
        SetzeAktuelleDatei(ordner, "Leistungstabelle.bak");
        ZeigeIOFehler(IOCode::ZugriffVerweigert);
        return false;
    }
    // The backup flag is false because the copy was just made. The last argument asks for the
    // write regardless.
    return SchreibeRecordBytes(ordner, "Leistungstabelle", Ntx, RecordsAlsBytes(tabelle.get(), 1), false, true) ==
           SpeicherErgebnis::Geschrieben;
}

bool LadeMastersTabelle(std::unique_ptr<MastersTabellenTyp>& tabelle)
{
    tabelle = std::make_unique<MastersTabellenTyp>();
    SetzeMastersTabelleVorgabe(*tabelle);
    // Daten is read as one run of 4 records starting at its first element, so the file's record
    // order follows the array's memory order.
    return LeseFesteRecords("MastersTabelle.ntx", &tabelle->Daten[0][0], 4, OeffnenFehler::Meldung) ==
           LeseErgebnis::Gelesen;
}

bool SpeichereMastersTabelle(const MastersTabellenTyp& tabelle) { return SchreibeFest("MastersTabelle", tabelle); }

bool LadeHandicapTabelle(std::unique_ptr<HandicapTabellenTyp>& tabelle)
{
    tabelle = std::make_unique<HandicapTabellenTyp>();
    SetzeHandicapTabelleVorgabe(*tabelle);
    return LeseFesteRecords("HandicapTabelle.ntx", tabelle->Geschlecht, 2, OeffnenFehler::Meldung) ==
           LeseErgebnis::Gelesen;
}

bool SpeichereHandicapTabelle(const HandicapTabellenTyp& tabelle) { return SchreibeFest("HandicapTabelle", tabelle); }

QString RudolphDateiname(RudolphArt art)
{
    return art == RudolphMasters ? QStringLiteral("RudolphMastersTabelle") : QStringLiteral("RudolphTabelle");
}

bool LadeRudolphTabelle(std::unique_ptr<RudolphTyp>& tabelle, bool still, RudolphArt art)
{
    tabelle = std::make_unique<RudolphTyp>();
    SetzeRudolphTabelleVorgabe(*tabelle, art);
    // 28 records fill Tabellen from its first element. still silences only the message for a file
    // that cannot be opened; a bad format is still reported.
    return LeseFesteRecords(RudolphDateiname(art) + Ntx, &tabelle->Tabellen[0][0], 28,
                            still ? OeffnenFehler::Still : OeffnenFehler::Meldung) == LeseErgebnis::Gelesen;
}

bool SpeichereRudolphTabelle(const RudolphTyp& tabelle, RudolphArt art)
{
    return SchreibeFest(RudolphDateiname(art), tabelle);
}

void GibRudolphTabelleFrei(std::unique_ptr<RudolphTyp>& tabelle) { tabelle.reset(); }

// ---- Control times, squad norms, rankings, swimmer of the year ---------------------------------

bool LadeKontrollzeiten(std::unique_ptr<KontrollzeitenTyp>& tabelle)
{
    tabelle = std::make_unique<KontrollzeitenTyp>();
    SetzeKontrollzeitenVorgabe(*tabelle);
    return LeseFesteRecords("Kontrollzeiten.ntx", tabelle.get(), 1, OeffnenFehler::Meldung) == LeseErgebnis::Gelesen;
}

bool SpeichereKontrollzeiten(const KontrollzeitenTyp& tabelle) { return SchreibeFest("Kontrollzeiten", tabelle); }

bool LadeKaderzeiten(KaderzeitenArray& tabellen, bool vorgaben)
{
    // Slots the file does not fill keep their defaults, so that the saver writes nine sound tables.
    for (auto& t : tabellen)
        InitialisiereKaderzeitenDaten(t);
    const QString name = QStringLiteral("Kaderzeiten.ntx");
    const QString ordner = G().DatenVerzeichnis;
    // An invalid size is reported even when vorgaben is set. The result is then vorgaben, which is
    // true when the caller accepts the defaults.
    if (!IstDateigroesseGueltig(ordner + VorhandenerDateiname(ordner, name), sizeof(KaderzeitenDatenTyp))) {
        SetzeAktuelleDatei(ordner, name);
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return vorgaben;
    }
    std::vector<KaderzeitenDatenTyp> gelesen;
    // With vorgaben, a file that cannot be opened stays silent. At most AnzahlKaderzeitenTabellen
    // records are read, so the copy below fits into the array.
    if (!LeseAlleRecords(name, gelesen, vorgaben ? OeffnenFehler::Still : OeffnenFehler::Meldung,
                         AnzahlKaderzeitenTabellen))
        return vorgaben;
    // A file holding fewer tables than the array fills only the leading slots; the rest keep the
    // defaults set above.
    std::memcpy(static_cast<void*>(tabellen.data()), gelesen.data(), gelesen.size() * sizeof(KaderzeitenDatenTyp));
    return true;
}

bool SpeichereKaderzeiten(const KaderzeitenArray& tabellen)
{
    const QByteArray bytes =
        tabellen[0].Bezeichnung.isEmpty() ? QByteArray() : RecordsAlsBytes(tabellen.data(), tabellen.size());
    return Schreibe("Kaderzeiten", Ntx, bytes, false) != SpeicherErgebnis::Fehler;
}

bool LadeRanglisten(JahrgangsRanglistenArray& tabelle, bool still)
{
    // The list is emptied first, so every failure returns an empty list.
    tabelle.clear();
    const QString name = QStringLiteral("Ranglisten.ntx");
    const QString ordner = G().DatenVerzeichnis;
    if (!IstDateigroesseGueltig(ordner + VorhandenerDateiname(ordner, name), sizeof(JahrgangsRanglistenTyp))) {
        SetzeAktuelleDatei(ordner, name);
        if (!still)
            ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return false;
    }
    // At most MaxRanglistenKlassen classes are read; still also silences a file that cannot be
    // opened.
    if (!LeseAlleRecords(name, tabelle, still ? OeffnenFehler::Still : OeffnenFehler::Meldung, MaxRanglistenKlassen))
        return false;
    // `AK` selects one of the 29 age-group tables; a class that points past them is dropped.
    if (std::erase_if(tabelle, [](const JahrgangsRanglistenTyp& k) { return k.AK > AnzahlRanglistenAltersklassen; }) &&
        !still)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    return true;
}

bool SpeichereRanglisten(const JahrgangsRanglistenArray& tabelle)
{
    // Records past MaxRanglistenKlassen are not written, which matches the load limit. The list is
    // passed with the always-write flag, like a fixed record.
    const size_t anzahl = std::min<size_t>(tabelle.size(), MaxRanglistenKlassen);
    return Schreibe("Ranglisten", Ntx, RecordsAlsBytes(tabelle.data(), anzahl), true) ==
           SpeicherErgebnis::Geschrieben;
}

bool LadeSchwimmerDesJahres(SchwimmerDesJahresTyp& daten, bool still)
{
    SetzeSchwimmerDesJahresVorgabe(daten);
    const bool gelesen = LeseFesteRecords("SchwimmerDesJahres.ntx", &daten, 1,
                                          still ? OeffnenFehler::Still : OeffnenFehler::Meldung) ==
                         LeseErgebnis::Gelesen;
    // With still, a failed read also returns true, leaving the defaults in daten.
    return gelesen || still;
}

bool SpeichereSchwimmerDesJahres(const SchwimmerDesJahresTyp& daten)
{
    return SchreibeFest("SchwimmerDesJahres", daten);
}

// ---- Contact person, club office, online settings ---------------------------------------------

namespace {
QString KontaktBasis(bool ansprechpartner)
{
    // Returns the base name of the record file; the ".ntx" ending is added when loading and by
    // SchreibeFest.
    return ansprechpartner ? QStringLiteral("Ansprechpartner") : QStringLiteral("Geschäftsstelle");
}
} // namespace

bool LadeVereinsKontakt(VereinsDatenTyp& daten, bool ansprechpartner)
{
    // Zeroing first means a missing or short file leaves an empty contact, and the read shows no
    // open message.
    LoescheVereinsDaten(daten);
    return LeseFesteRecords(KontaktBasis(ansprechpartner) + Ntx, &daten, 1, OeffnenFehler::Still) ==
           LeseErgebnis::Gelesen;
}

bool SpeichereVereinsKontakt(const VereinsDatenTyp& daten, bool ansprechpartner)
{
    return SchreibeFest(KontaktBasis(ansprechpartner), daten);
}

bool LadeOnlineEinstellungen(OnlineEinstellungenTyp& daten)
{
    // As with the contacts, zeroing first leaves empty settings when the silent read fails.
    std::memset(static_cast<void*>(&daten), 0, sizeof daten);
    return LeseFesteRecords("OnlineEinstellungen.ntx", &daten, 1, OeffnenFehler::Still) == LeseErgebnis::Gelesen;
}

bool SpeichereOnlineEinstellungen(const OnlineEinstellungenTyp& daten)
{
    return SchreibeFest("OnlineEinstellungen", daten);
}

// ---- Entry statistics -----------------------------------------------------------------------------

bool LadeMeldungsstatistik(MeldungsStatistikListe& liste, const QString& endung)
{
    liste.clear();
    std::vector<MeldungsStatistikTyp> records;
    // The list is built from whatever was read, which is empty on failure, and ok is returned
    // afterwards.
    const bool ok = LeseAlleRecords("Meldungsstatistik" + endung, records, OeffnenFehler::Still);
    liste.reserve(records.size());
    for (const auto& r : records)
        liste.push_back({QString::number(r.WKNr), r});
    return ok;
}

bool LadeMeldungsstatistikPersonen(MeldungsStatistikPersonenListe& liste, const QString& endung)
{
    return LeseAlleRecords("MeldungsstatistikPersonen" + endung, liste, OeffnenFehler::Still);
}

bool LadeMeldungsstatistikKampfrichter(MeldungsStatistikKampfrichterListe& liste, const QString& endung)
{
    return LeseAlleRecords("MeldungsstatistikKampfrichter" + endung, liste, OeffnenFehler::Still);
}

bool SpeichereMeldungsstatistik(const MeldungsStatistikListe& liste, const QString& endung)
{
    std::vector<MeldungsStatistikTyp> records;
    // Only the records are written; the text keys are rebuilt from WKNr when loading.
    records.reserve(liste.size());
    for (const auto& e : liste)
        records.push_back(e.Daten);
    return SchreibeListe("Meldungsstatistik", endung, records);
}

bool SpeichereMeldungsstatistikPersonen(const MeldungsStatistikPersonenListe& liste, const QString& endung)
{
    return SchreibeListe("MeldungsstatistikPersonen", endung, liste);
}

bool SpeichereMeldungsstatistikKampfrichter(const MeldungsStatistikKampfrichterListe& liste, const QString& endung)
{
    return SchreibeListe("MeldungsstatistikKampfrichter", endung, liste);
}
