/*
 * Reads and writes the fixed-size record files of the data folder: the list of result folders,
 * each folder's competition data (.wkd) and results (.wk), the season list and chosen season
 * ending, and the place and competition name tables. Each record is copied byte for byte between
 * its struct and the file through LeseRecordBytes and SchreibeRecordBytes, and file sizes are
 * checked against the record size. Folder and file names that come from records are checked as
 * single name components before a path is built from them. The data folder, the current season and
 * the name tables are global state reached through G(). Loading the chosen season reads Endung.ntx
 * first and then looks the ending up in Jahre.ntx, creating that list when it is missing.
 */
#include "core/ErgebnisDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/WeitereRecords.h"
#include "core/Zeiten.h"

namespace {

const QString JahreDatei = QStringLiteral("Jahre.ntx");
const QString EndungsDatei = QStringLiteral("Endung.ntx");
const QString VerzeichnisseBasis = QStringLiteral("AuswertungsVerzeichnisse");

// Copies record number `index` out of the raw bytes; the caller keeps `index` below size /
// sizeof(T). With sizeof(T) 40 and index 2 it copies bytes 80 to 119.
template <class T>
T RecordAus(const QByteArray& daten, qsizetype index)
{
    T r;
    std::memcpy(static_cast<void*>(&r), daten.constData() + index * qsizetype(sizeof(T)), sizeof(T));
    return r;
}

// Appends the record's raw bytes, padding included, so the file layout is the in-memory layout of
// T.
template <class T>
void HaengeAn(QByteArray& bytes, const T& r)
{
    bytes.append(reinterpret_cast<const char*>(&r), qsizetype(sizeof(T)));
}

// Reads without any message: false when the file is missing, unreadable or of invalid size.
bool LeseStill(const QString& ordner, const QString& name, qint64 groesse, QByteArray& daten)
{
    // Cleared first, so a false return always leaves `daten` empty.
    daten.clear();
    if (!IstDateigroesseGueltig(ordner + VorhandenerDateiname(ordner, name), groesse)) {
        // Records which file failed without showing a message, for a message shown later.
        SetzeAktuelleDatei(ordner, name);
        return false;
    }
    return LeseRecordBytes(ordner, name, groesse, daten, OeffnenFehler::Still);
}

// The name with its ending replaced (or the ending appended when it has none).
QString MitEndung(const QString& name, const QString& endung)
{
    // Only a dot after the last separator starts an ending: "x.wkd" with ".wk" gives "x.wk",
    // "a.b/c" gives "a.b/c.wk". An empty `endung` strips the ending, which the save functions use
    // to get the base name.
    const qsizetype punkt = name.lastIndexOf('.');
    const qsizetype trenner = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    if (punkt >= 0 && punkt > trenner)
        return name.left(punkt) + endung;
    return name + endung;
}

QString ErgebnisOrdner(QString basis, const QString& verzeichnis)
{
    // The result ends in '/', so a file name can be appended directly.
    ErgaenzeBackslash(basis);
    return basis + verzeichnis + '/';
}

// Folder and file names that come from records must each be one safe name component.
bool IstErgebnisPfadSicher(const QString& basis, const QString& verzeichnis, const QString& name)
{
    // On failure the combined path is set as the current file and the invalid-name error is shown
    // here, so callers only return false.
    if (IstSichererNamensteil(verzeichnis) && IstSichererNamensteil(name))
        return true;
    SetzeAktuelleDatei(basis, verzeichnis + '/' + name);
    ZeigeDateiFehler(DateiFehler::UngueltigerDateiname);
    return false;
}

void SetzeDateiDatum(const QString& pfad, const QDateTime& datum)
{
    if (!datum.isValid())
        return;
    // QFile::setFileTime needs an open file, hence the read-only open; with an invalid date the
    // file keeps the time its write gave it.
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly))
        f.setFileTime(datum, QFileDevice::FileModificationTime);
}

QDateTime DateiDatum(const QString& pfad) { return QFileInfo(pfad).lastModified(); }

// Fallback for an ending missing from the list: labelled "Aktuelle Saison" only for the live
// ending, otherwise "?", and starting and ending today.
JahrTyp SaisonVorgabe(const QString& endungMitPunkt)
{
    JahrTyp s{};
    s.Bezeichnung = endungMitPunkt == LiveSaisonEndung ? QStringLiteral("Aktuelle Saison") : QStringLiteral("?");
    s.Endung = endungMitPunkt;
    s.AnfangsDatum = HeuteTagesNummer();
    s.EndDatum = s.AnfangsDatum;
    return s;
}

// Endings are stored without the dot; this turns the stored form into the dotted form used in
// memory.
void SetzePunktVorEndung(JahrTyp& s) { s.Endung = QStringLiteral(".") + s.Endung.text(); }

// `SucheSaisonZuEndung`: the season of the ending from "Jahre.ntx"; a missing list is created with
// this one season, an unknown ending gives the default without writing.
JahrTyp SucheSaisonZuEndung(const QString& endungMitPunkt)
{
    const QString ordner = G().DatenVerzeichnis;
    // The list is created only when the file does not exist; an existing but unreadable file falls
    // through to the default without writing.
    if (!QFileInfo::exists(ordner + VorhandenerDateiname(ordner, JahreDatei))) {
        const JahrTyp s = SaisonVorgabe(endungMitPunkt);
        JahrTyp gespeichert = s;
        // Saved without the dot, returned with it.
        gespeichert.Endung = endungMitPunkt.mid(1);
        SpeichereJahre({gespeichert});
        return s;
    }
    std::vector<JahrTyp> jahre;
    if (LadeJahre(jahre, true)) {
        // Compared without the leading dot and case-sensitively, unlike the live-ending check in
        // LadeGewaehlteSaison.
        const QString gesucht = endungMitPunkt.mid(1);
        for (const JahrTyp& j : jahre)
            if (j.Endung.text() == gesucht) {
                JahrTyp s = j;
                SetzePunktVorEndung(s);
                return s;
            }
    }
    return SaisonVorgabe(endungMitPunkt);
}

} // namespace

// ---- Result folders -------------------------------------------------------------------------

void InitialisiereVerzeichnisEintrag(SubDirTyp& eintrag)
{
    eintrag.Verzeichnis.clear();
    eintrag.Bezeichnung.clear();
    eintrag.Anzeigen = true;
}

SubDirTyp VerzeichnisEintragVorgabe()
{
    SubDirTyp e{};
    InitialisiereVerzeichnisEintrag(e);
    return e;
}

bool LadeAuswertungsVerzeichnisse(const QString& ordner, SubDirArray& liste, Word& hoechster)
{
    // Even when reading fails, the list has MaxAuswertungsverzeichnisse + 1 slots, slot 0 holds
    // the default and `hoechster` is 0.
    liste.assign(MaxAuswertungsverzeichnisse + 1, SubDirTyp{});
    liste[0] = VerzeichnisEintragVorgabe();
    hoechster = 0;
    QByteArray daten;
    if (!LeseRecordBytes(ordner, VerzeichnisseBasis + ".ntx", sizeof(SubDirTyp), daten, OeffnenFehler::Still))
        return false;
    // Slot 0 and the 100 folders; records beyond them have no slot.
    const qsizetype anzahl = std::min<qsizetype>(daten.size() / qsizetype(sizeof(SubDirTyp)), liste.size());
    // Slot 0 from the file overwrites the default, and `hoechster` ends as the last index read: a
    // file of 4 records fills slots 0 to 3 and gives 3.
    for (qsizetype i = 0; i < anzahl; ++i) {
        liste[size_t(i)] = RecordAus<SubDirTyp>(daten, i);
        hoechster = Word(i);
    }
    return true;
}

bool SpeichereAuswertungsVerzeichnisse(const SubDirArray& liste, Word hoechster)
{
    if (liste.empty())
        return false;
    // Writes slots 0 to `bis`, bounded by `hoechster`, the list end and the maximum; with
    // `hoechster` 3 that is four records.
    const size_t bis = std::min<size_t>({size_t(hoechster), liste.size() - 1, size_t(MaxAuswertungsverzeichnisse)});
    return SchreibeRecordBytes(G().DatenVerzeichnis, VerzeichnisseBasis, ".ntx", RecordsAlsBytes(liste.data(), bis + 1),
                               false, true) == SpeicherErgebnis::Geschrieben;
}

void LadeAktuellesAuswertungsverzeichnis()
{
    auto& g = G();
    QByteArray daten;
    // Only record 0 is read, as the current result folder; a missing or empty file gives the
    // default entry.
    if (LeseStill(g.DatenVerzeichnis, VerzeichnisseBasis + ".ntx", sizeof(SubDirTyp), daten) && !daten.isEmpty())
        g.AktuellesAuswertungsverzeichnis = RecordAus<SubDirTyp>(daten, 0);
    else
        g.AktuellesAuswertungsverzeichnis = VerzeichnisEintragVorgabe();
}

bool IstAuswertungsverzeichnisLeer(const QString& verzeichnis)
{
    // An unsafe name counts as empty, so no directory is listed for it.
    if (!IstSichererNamensteil(verzeichnis))
        return true;
    const QDir dir(G().DatenVerzeichnis + verzeichnis);
    // "*.wk*" matches both .wk and .wkd files, hidden and system ones included; a missing folder
    // gives an empty list and so true.
    return dir.entryList(QStringList{QStringLiteral("*.wk*")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

bool SindAuswertungenVorhanden()
{
    SubDirArray liste;
    Word hoechster = 0;
    LadeAuswertungsVerzeichnisse(G().DatenVerzeichnis, liste, hoechster);
    // Starts at 1 because slot 0 holds the current folder entry; when loading fails `hoechster` is
    // 0 and the loop does not run.
    for (int i = 1; i <= hoechster; ++i)
        if (!IstAuswertungsverzeichnisLeer(liste[size_t(i)].Verzeichnis.text()))
            return true;
    return false;
}

// ---- Competition files of a result folder -----------------------------------------------------

bool LadeWettkampfDaten(const QString& basisOrdner, const QString& verzeichnis, const QString& dateiname,
                        QDateTime& dateiDatum, std::unique_ptr<WKDatenTyp>& daten)
{
    // Replaced before any check, so on false the caller holds a fresh default record, not the old
    // one.
    daten = std::make_unique<WKDatenTyp>();
    const QString name = MitEndung(dateiname, QStringLiteral(".wkd"));
    if (!IstErgebnisPfadSicher(basisOrdner, verzeichnis, name))
        return false;
    const QString ordner = ErgebnisOrdner(basisOrdner, verzeichnis);
    QByteArray bytes;
    if (!LeseRecordBytes(ordner, name, sizeof(WKDatenTyp), bytes))
        return false;
    // A zero-size file reads successfully but holds no record.
    if (bytes.isEmpty())
        return false;
    // Only the first sizeof(WKDatenTyp) bytes are used.
    std::memcpy(static_cast<void*>(daten.get()), bytes.constData(), sizeof(WKDatenTyp)); // padding kept
    dateiDatum = DateiDatum(ordner + VorhandenerDateiname(ordner, name));
    return true;
}

bool SpeichereWettkampfDaten(const QString& dateiname, const WKDatenTyp& daten, const SubDirTyp& verzeichnis,
                             const QDateTime& datum)
{
    // The ending is stripped and ".wkd" added back, both for the check and for the write.
    const QString basis = MitEndung(dateiname, QString());
    const QString dir = verzeichnis.Verzeichnis.text();
    if (!IstErgebnisPfadSicher(G().DatenVerzeichnis, dir, basis + ".wkd"))
        return false;
    const QString ordner = ErgebnisOrdner(G().DatenVerzeichnis, dir);
    if (SchreibeRecordBytes(ordner, basis, ".wkd", RecordsAlsBytes(&daten, 1), false, true) !=
        SpeicherErgebnis::Geschrieben)
        return false;
    // Set after the write so the file carries the given date; an invalid date keeps the write
    // time.
    SetzeDateiDatum(ordner + VorhandenerDateiname(ordner, basis + ".wkd"), datum);
    return true;
}

bool LadeWettkampfErgebnisse(const QString& basisOrdner, const QString& verzeichnis, const QString& dateiname,
                             const ErgebnisStatusMenge& stati, QDateTime& dateiDatum, ErgebnisListe& liste)
{
    // Cleared first, so false always leaves the list empty.
    liste.clear();
    const QString name = MitEndung(dateiname, QStringLiteral(".wk"));
    if (!IstErgebnisPfadSicher(basisOrdner, verzeichnis, name))
        return false;
    const QString ordner = ErgebnisOrdner(basisOrdner, verzeichnis);
    const QString pfad = ordner + VorhandenerDateiname(ordner, name);
    QByteArray bytes;
    if (!LeseRecordBytes(ordner, name, sizeof(PErgebnis), bytes)) {
        // A present file of invalid size also sets AusgabeAbgebrochen; a missing file only returns
        // false.
        if (QFileInfo::exists(pfad) && !IstDateigroesseGueltig(pfad, sizeof(PErgebnis)))
            G().AusgabeAbgebrochen = true;
        return false;
    }
    dateiDatum = DateiDatum(pfad);
    bool fehlerhaft = false;
    const qsizetype anzahl = bytes.size() / qsizetype(sizeof(PErgebnis));
    for (qsizetype i = 0; i < anzahl; ++i) {
        auto e = std::make_unique<PErgebnisTyp>();
        std::memcpy(static_cast<void*>(&e->Daten), bytes.constData() + i * qsizetype(sizeof(PErgebnis)),
                    sizeof(PErgebnis));
        // Records whose status is not in `stati` are skipped silently.
        if (!stati.test(e->Daten.Status))
            continue;
        // A record claiming more times than MaxErgebnisZeiten is dropped and reported, but the
        // file's other records are still kept.
        if (e->Daten.Anzahl > MaxErgebnisZeiten) {
            fehlerhaft = true;
            continue;
        }
        BerechneDifferenzzeiten(*e);
        // Marks the entry to be written back by SpeichereWettkampfErgebnisse.
        e->Speichern = 1;
        e->Mannschaft = MannschaftDerPerson(*e);
        liste.push_back(std::move(e));
    }
    // One message for all rejected records, after the loop.
    if (fehlerhaft)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    // False also when the file was read but every record was filtered out.
    return !liste.empty();
}

SpeicherErgebnis SpeichereWettkampfErgebnisse(const QString& dateiname, const ErgebnisListe& liste,
                                              const SubDirTyp& verzeichnis, const QDateTime& datum)
{
    const QString basis = MitEndung(dateiname, QString());
    const QString dir = verzeichnis.Verzeichnis.text();
    if (!IstErgebnisPfadSicher(G().DatenVerzeichnis, dir, basis + ".wk"))
        return SpeicherErgebnis::Fehler;
    const QString ordner = ErgebnisOrdner(G().DatenVerzeichnis, dir);
    QByteArray bytes;
    // Null entries and entries with Speichern 0 are left out of the file.
    for (const auto& e : liste)
        if (e && e->Speichern != 0)
            HaengeAn(bytes, e->Daten);
    // The result is passed on as it is; the file date is set only when the write happened.
    const SpeicherErgebnis r = SchreibeRecordBytes(ordner, basis, ".wk", bytes, false, false);
    if (r == SpeicherErgebnis::Geschrieben)
        SetzeDateiDatum(ordner + VorhandenerDateiname(ordner, basis + ".wk"), datum);
    return r;
}

// ---- Seasons ----------------------------------------------------------------------------------

bool IstGueltigeSaisonEndung(const QString& ohnePunkt)
{
    // At most three characters, no dot, one safe name component and no leading or trailing
    // whitespace.
    return ohnePunkt.size() <= 3 && !ohnePunkt.contains('.') && IstSichererNamensteil(ohnePunkt) &&
           ohnePunkt.trimmed() == ohnePunkt;
}

bool LadeJahre(std::vector<JahrTyp>& jahre, bool still)
{
    jahre.clear();
    QByteArray daten;
    if (!LeseRecordBytes(G().DatenVerzeichnis, JahreDatei, sizeof(JahrTyp), daten,
                         still ? OeffnenFehler::Still : OeffnenFehler::Meldung))
        return false;
    // At most MaxSaisons records are taken; further records and trailing partial bytes are
    // ignored.
    const qsizetype anzahl = std::min<qsizetype>(daten.size() / qsizetype(sizeof(JahrTyp)), MaxSaisons);
    jahre.resize(size_t(anzahl));
    std::memcpy(static_cast<void*>(jahre.data()), daten.constData(), size_t(anzahl) * sizeof(JahrTyp));
    return true;
}

bool SpeichereJahre(const std::vector<JahrTyp>& jahre)
{
    // The same MaxSaisons cap applies when writing.
    const size_t anzahl = std::min<size_t>(jahre.size(), MaxSaisons);
    const QString ordner = G().DatenVerzeichnis;
    return SchreibeRecordBytes(ordner, "Jahre", ".ntx", RecordsAlsBytes(jahre.data(), anzahl),
                               BrauchtSicherungskopie(ordner, "Jahre", ".ntx"), true) == SpeicherErgebnis::Geschrieben;
}

JahrTyp AktuelleSaisonVorgabe()
{
    // The dates stay zero-initialised, unlike the fallback in LadeAktuelleSaison.
    JahrTyp s{};
    s.Bezeichnung = QStringLiteral("Aktuelle Saison");
    s.Endung = QString::fromLatin1(LiveSaisonEndung);
    return s;
}

void SetzeAktuelleSaisonVorgabe()
{
    G().AktuelleSaison = AktuelleSaisonVorgabe();
    G().IstAktuelleSaison = true;
}

void LadeGewaehlteSaison()
{
    auto& g = G();
    QString endung;
    QByteArray daten;
    // The stored ending is validated before the dot is added; an invalid one falls back to the
    // live season.
    if (LeseStill(g.DatenVerzeichnis, EndungsDatei, sizeof(EndungsTyp), daten) && !daten.isEmpty()) {
        const QString gelesen = RecordAus<EndungsTyp>(daten, 0).text();
        if (IstGueltigeSaisonEndung(gelesen))
            endung = '.' + gelesen;
    }
    if (endung.isEmpty()) {
        // Sets both globals to the default; AktuelleSaison is replaced again by the lookup below.
        SetzeAktuelleSaisonVorgabe();
        endung = g.AktuelleSaison.Endung.text();
    }
    g.AktuelleSaison = SucheSaisonZuEndung(endung);
    // Case-insensitive, so a stored ending that differs from LiveSaisonEndung only in case still
    // counts as the live season.
    g.IstAktuelleSaison = endung.compare(LiveSaisonEndung, Qt::CaseInsensitive) == 0;
}

bool SpeichereGewaehlteSaison(const QString& endungMitPunkt)
{
    // Accepts the ending with or without a dot; it is stored without.
    const QString ohnePunkt = endungMitPunkt.startsWith('.') ? endungMitPunkt.mid(1) : endungMitPunkt;
    EndungsTyp e{};
    e.setText(ohnePunkt);
    return SchreibeRecordBytes(G().DatenVerzeichnis, "Endung", ".ntx", RecordsAlsBytes(&e, 1), false, true) ==
           SpeicherErgebnis::Geschrieben;
}

JahrTyp LadeAktuelleSaison()
{
    std::vector<JahrTyp> jahre;
    // The first entry of the season list is taken as the current season.
    if (LadeJahre(jahre, true) && !jahre.empty() && IstGueltigeSaisonEndung(jahre.front().Endung.text())) {
        JahrTyp s = jahre.front();
        SetzePunktVorEndung(s);
        return s;
    }
    // Fallback: the live ending with today as start and end, and an empty label.
    JahrTyp s{};
    s.Endung = QString::fromLatin1(LiveSaisonEndung);
    s.AnfangsDatum = HeuteTagesNummer();
    s.EndDatum = s.AnfangsDatum;
    return s;
}

QString AktuelleSaisonEndung() { return G().AktuelleSaison.Endung.text(); }

// ---- Place and competition names --------------------------------------------------------------

BezeichnungsTabelle::BezeichnungsTabelle(BezeichnungsArt art) { leeren(art); }

void BezeichnungsTabelle::leeren(BezeichnungsArt art)
{
    art_ = art;
    // One slot per number 0 to MaxBezeichnungsNr; slot 0 is filled as a placeholder, and setze
    // refuses 0, so real entries use 1 to MaxBezeichnungsNr.
    slots_.assign(MaxBezeichnungsNr + 1, std::nullopt);
    slots_[0] = BezeichnungsEintrag{};
}

const BezeichnungsEintrag* BezeichnungsTabelle::eintrag(int nr) const
{
    // Out-of-range numbers and empty slots give nullptr.
    if (nr < 0 || nr > MaxBezeichnungsNr || !slots_[size_t(nr)])
        return nullptr;
    return &*slots_[size_t(nr)];
}

BezeichnungsEintrag* BezeichnungsTabelle::eintrag(int nr)
{
    // Reuses the const lookup; casting const away is valid here because the table itself is
    // non-const.
    return const_cast<BezeichnungsEintrag*>(std::as_const(*this).eintrag(nr));
}

bool BezeichnungsTabelle::setze(const BezeichnungsEintrag& e)
{
    // Numbers outside 1 to MaxBezeichnungsNr are rejected, which lets the loader flag the file.
    if (e.Nr < 1 || e.Nr > MaxBezeichnungsNr)
        return false;
    // A repeated number overwrites the earlier entry.
    slots_[e.Nr] = e;
    return true;
}

void BezeichnungsTabelle::entferne(int nr)
{
    if (nr >= 1 && nr <= MaxBezeichnungsNr)
        slots_[size_t(nr)].reset();
}

QString BezeichnungsDateiname(BezeichnungsArt art)
{
    // The caller appends the season ending to this base name.
    return art == OrtsBezeichnungen ? QStringLiteral("Orte") : QStringLiteral("Wettkämpfe");
}

bool LadeBezeichnungen(const QString& ordner, const QString& endung, BezeichnungsTabelle& tabelle, bool still,
                       BezeichnungsArt art, Word& hoechsteNr)
{
    tabelle.leeren(art);
    hoechsteNr = 0;
    QByteArray daten;
    const bool gelesen = LeseRecordBytes(ordner, BezeichnungsDateiname(art) + endung, sizeof(BezeichnungsEintrag),
                                         daten, still ? OeffnenFehler::Still : OeffnenFehler::Meldung);
    bool fehlerhaft = false;
    const qsizetype anzahl = daten.size() / qsizetype(sizeof(BezeichnungsEintrag));
    // Records with invalid numbers are skipped and reported once; `hoechsteNr` ends as the largest
    // accepted number, not the record count.
    for (qsizetype i = 0; i < anzahl; ++i) {
        const auto e = RecordAus<BezeichnungsEintrag>(daten, i);
        if (!tabelle.setze(e)) {
            fehlerhaft = true;
            continue;
        }
        hoechsteNr = std::max(hoechsteNr, e.Nr);
    }
    if (fehlerhaft)
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
    // In silent mode a missing file still returns true, with an empty table.
    return still || gelesen;
}

bool SpeichereBezeichnungen(const BezeichnungsTabelle& tabelle, Word hoechsteNr, bool geaendert,
                            BezeichnungsArt art, const QString& endung)
{
    // Nothing is written unless the table changed.
    if (!geaendert)
        return true;
    QByteArray bytes;
    const int bis = std::min<int>(hoechsteNr, MaxBezeichnungsNr);
    // Only occupied slots are written, each with Nr set to its slot, so gaps leave no record and
    // the numbers come back through Nr on load.
    for (int nr = 1; nr <= bis; ++nr)
        if (const BezeichnungsEintrag* e = tabelle.eintrag(nr)) {
            BezeichnungsEintrag r = *e;
            r.Nr = Word(nr);
            HaengeAn(bytes, r);
        }
    const QString ordner = G().DatenVerzeichnis;
    const QString basis = BezeichnungsDateiname(art);
    return SchreibeRecordBytes(ordner, basis, endung, bytes, BrauchtSicherungskopie(ordner, basis, endung), true) ==
           SpeicherErgebnis::Geschrieben;
}

Word SucheBezeichnung(const BezeichnungsTabelle& tabelle, Word anzahl, const QString& name)
{
    // Compared in the fixed 23-character form the table stores.
    const Str23 gesucht = MakeStr<23>(name);
    const int bis = std::min<int>(anzahl, MaxBezeichnungsNr);
    for (int nr = 1; nr <= bis; ++nr)
        if (const BezeichnungsEintrag* e = tabelle.eintrag(nr); e && e->Bezeichnung == gesucht)
            return Word(nr);
    return 0;
}

Word ErmittleBezeichnungsNr(const QString& name, BezeichnungsTabelle& tabelle, Word& anzahl, bool& hinzugefuegt)
{
    if (name.isEmpty())
        return 0;
    if (const Word nr = SucheBezeichnung(tabelle, anzahl, name))
        return nr;
    // Reuses the first free slot within 1 to `anzahl`, otherwise appends at `anzahl` + 1: with
    // `anzahl` 5 and slot 3 empty the new name gets 3, with no gap it gets 6.
    int frei = 0;
    const int bis = std::min<int>(anzahl, MaxBezeichnungsNr);
    for (int nr = 1; nr <= bis && frei == 0; ++nr)
        if (!tabelle.istBelegt(nr))
            frei = nr;
    if (frei == 0 && anzahl < MaxBezeichnungsNr)
        frei = anzahl + 1;
    // When full, the message is shown, 0 is returned and `hinzugefuegt` stays unchanged.
    if (frei == 0) {
        const QString tabellenName =
            tabelle.art() == OrtsBezeichnungen ? QStringLiteral("Ortsbezeichnungen") : QStringLiteral("Wettkampfbezeichnungen");
        Meldungen().fehler(QStringLiteral("Es können höchstens %1 %2 gespeichert werden!\r\"%3\" wurde nicht aufgenommen.")
                               .arg(MaxBezeichnungsNr)
                               .arg(tabellenName, name));
        return 0;
    }
    BezeichnungsEintrag e{};
    e.Nr = Word(frei);
    e.Bezeichnung = name;
    tabelle.setze(e);
    // `anzahl` only grows, since a reused slot lies within it.
    anzahl = std::max<Word>(anzahl, Word(frei));
    hinzugefuegt = true;
    return Word(frei);
}

namespace {
QString NameAusTabelle(const BezeichnungsTabelle& tabelle, int nr)
{
    const BezeichnungsEintrag* e = tabelle.eintrag(nr);
    // Number 0 or below, a missing entry or an empty name all give "-- ? --".
    if (nr < 1 || !e || e->Bezeichnung.isEmpty())
        return QStringLiteral("-- ? --");
    return e->Bezeichnung.text();
}
} // namespace

QString OrtsBezeichnung(int nr) { return NameAusTabelle(G().OrtsbezeichnungenTabelle, nr); }

QString WettkampfBezeichnung(int nr) { return NameAusTabelle(G().WettkampfbezeichnungenTabelle, nr); }
