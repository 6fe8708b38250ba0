/*
 * Loads and saves the record files of one competition folder, plus the index of competition
 * folders kept in the data directory. Each loader first resets its target to defaults, then reads
 * the whole file through LiesDatei as fixed-size raw records, copies them out with memcpy, and
 * skips records whose indices or counts are out of range, showing the format message at most once
 * per file. Events sit 1-based in StreckenArrayTyp with slot 0 unused. Entry lists and year-class
 * lists are keyed by event index, and qualifying-time tables by event index minus one, so events
 * must be loaded before the files that take the loaded events and their count.
 * LadeWettkampfMitMeldungen chains master data, events and entries in that order. Savers pack the
 * records back into bytes and write them through Schreibe, which also refuses an empty folder.
 */
#include "core/WettkampfDateien.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "core/Alter.h"
#include "core/DMSEinrichtung.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Zeiten.h"

namespace {

// Appended only by Schreibe; the loaders pass complete file names that already end in ".ntx".
const QString Endung = QStringLiteral(".ntx");

// The invalid-format message, shown once per file however many records are refused.
class FormatFehler {
public:
    // Each load loop creates its own instance, so the first refused record shows the message and
    // later ones stay quiet.
    void melde()
    {
        if (!gemeldet_)
            ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        gemeldet_ = true;
    }

private:
    bool gemeldet_ = false;
};

// Works on a copy, so the caller's string keeps its form while file names can be appended to the
// result.
QString MitSchraegstrich(QString ordner)
{
    ErgaenzeBackslash(ordner);
    return ordner;
}

// Fehlt means LeseRecordBytes did not deliver the file; Ungueltig means the file exists but its
// size does not fit the record size.
enum class Lesen { Ok, Fehlt, Ungueltig };

// Reads a whole record file. `formatMeldung` false keeps an invalid size quiet, for the loaders
// that fall back to defaults instead.
Lesen LiesDatei(const QString& ordner, const QString& name, qint64 groesse, QByteArray& daten, OeffnenFehler modus,
                bool formatMeldung = true)
{
    daten.clear();
    const QString pfad = ordner + VorhandenerDateiname(ordner, name);
    // The size check runs only for an existing regular file; a missing path is left to
    // LeseRecordBytes, which reports according to `modus`.
    if (QFileInfo(pfad).isFile() && !IstDateigroesseGueltig(pfad, groesse)) {
        // Setting the current file first makes the message name this file.
        SetzeAktuelleDatei(ordner, name);
        if (formatMeldung)
            ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return Lesen::Ungueltig;
    }
    return LeseRecordBytes(ordner, name, groesse, daten, modus) ? Lesen::Ok : Lesen::Fehlt;
}

template <class T>
qsizetype AnzahlRecords(const QByteArray& daten)
{
    // Integer division drops a trailing partial record; for example, 250 bytes of 104-byte records
    // count as 2.
    return daten.size() / static_cast<qsizetype>(sizeof(T));
}

template <class T>
T RecordAus(const QByteArray& daten, qsizetype i)
{
    // The caller must keep `i` below AnzahlRecords. Copying with memcpy avoids reading a
    // misaligned record in place, and T must be a plain record.
    T r;
    std::memcpy(static_cast<void*>(&r), daten.constData() + i * static_cast<qsizetype>(sizeof(T)), sizeof(T));
    return r;
}

template <class T>
void HaengeAn(QByteArray& bytes, const T& record)
{
    // Appends the in-memory layout unchanged, which is exactly the layout RecordAus copies back.
    bytes.append(reinterpret_cast<const char*>(&record), static_cast<qsizetype>(sizeof(T)));
}

// Files of competition folders and the index get no ".bak" copy.
SpeicherErgebnis Schreibe(const QString& ordner, const QString& basis, const QByteArray& bytes,
                          bool immerSchreiben = false)
{
    // An empty folder arrives here when WettkampfOrdner refused the name or no data directory is
    // set; it is reported as an invalid file name and nothing is written.
    if (ordner.isEmpty()) {
        SetzeAktuelleDatei(ordner, basis + Endung);
        ZeigeDateiFehler(DateiFehler::UngueltigerDateiname);
        return SpeicherErgebnis::Fehler;
    }
    // The `false` argument is what keeps these files without a ".bak" copy; `immerSchreiben` is
    // passed on unchanged.
    return SchreibeRecordBytes(MitSchraegstrich(ordner), basis, Endung, bytes, false, immerSchreiben);
}

SpeicherErgebnis Schlechter(SpeicherErgebnis a, SpeicherErgebnis b)
{
    // Fehler from either side wins; otherwise the first result is kept, e.g. (Geschrieben, Fehler)
    // gives Fehler and (Geschrieben, anything else) gives Geschrieben.
    return (a == SpeicherErgebnis::Fehler || b == SpeicherErgebnis::Fehler) ? SpeicherErgebnis::Fehler : a;
}

QString VierstelligesJahrText(int jahr)
{
    // Clamps the year, then zero-pads it to four digits: 987 gives "0987", -5 gives "0000" and
    // 12345 gives "9999".
    return QStringLiteral("%1").arg(std::clamp(jahr, 0, 9999), 4, 10, QChar('0'));
}

// Creates the folder below the data directory; while the name is taken, tries the name cut before
// its first "~" with "~1", "~2" … appended (at most 70 characters). Gives up after 999 tries.
bool LegeWettkampfOrdnerAn(QString& name)
{
    // The folder is created directly below the data directory; `name` is changed only when a
    // numbered variant succeeds.
    const QString basis = MitSchraegstrich(G().DatenVerzeichnis);
    auto versuche = [&](const QString& kandidat, int& fehler) {
        // An unsafe name is refused as EINVAL without touching the disk, so it ends the search
        // like any other error except EEXIST.
        if (!IstSichererNamensteil(kandidat)) {
            fehler = EINVAL;
            return false;
        }
        errno = 0;
        // Mode 0777 is still reduced by the process umask.
        if (::mkdir(QFile::encodeName(basis + kandidat).constData(), 0777) == 0)
            return true;
        fehler = errno;
        return false;
    };
    auto scheitern = [&](int fehler) {
        // The message names the requested name, not the last numbered candidate tried.
        SetzeAktuelleDatei(basis, name);
        int code = IOCodeAusErrno(fehler);
        // ENOENT means a missing path, such as the data directory, so it gets its own code; if the
        // errno maps to no code, access denied is shown.
        if (fehler == ENOENT)
            code = IOCode::PfadNichtGefunden;
        ZeigeIOFehler(code ? code : IOCode::ZugriffVerweigert);
        return false;
    };

    int fehler = 0;
    if (versuche(name, fehler))
        return true;
    // Only a name that is already taken leads to the numbered retries; every other failure stops
    // at once.
    if (fehler != EEXIST)
        return scheitern(fehler);
    QString stamm = name;
    // Cutting at the first "~" keeps suffixes from piling up: an existing "Meet~3" is retried as
    // "Meet~1", "Meet~2" and so on.
    const int tilde = static_cast<int>(stamm.indexOf('~'));
    if (tilde >= 0)
        stamm.truncate(tilde);
    for (int n = 1; n <= 999; ++n) {
        const QString zusatz = QStringLiteral("~%1").arg(n);
        // The stem is shortened so stem plus suffix stay within 70 characters; with "~12" at most
        // 67 characters of the stem remain.
        const QString kandidat = stamm.left(70 - zusatz.size()) + zusatz;
        if (versuche(kandidat, fehler)) {
            name = kandidat;
            return true;
        }
        if (fehler != EEXIST)
            return scheitern(fehler);
    }
    return scheitern(EEXIST);
}

QDateTime DateTimeAusTDateTime(TDateTime wert)
{
    // The integer part counts days from the base date and the fraction is the time of day; 1.5
    // gives the day after the base date at 12:00.
    const double tage = std::floor(wert);
    // Rounding to whole milliseconds keeps a fraction such as 0.5 from landing a millisecond short
    // of 12:00.
    const qint64 ms = std::llround((wert - tage) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(tage)), QTime(0, 0)).addMSecs(ms);
}

} // namespace

// --- Defaults and allocation ---------------------------------------------------------------------

void NeueStartAnzahlen(StartanzahlArray& starts) { starts.assign(StreckenPlaetze, 0); }

void NeueJahrgangslisten(JahrgangsArray& listen)
{
    // Clearing first drops the old lists; resize alone would keep the existing elements.
    listen.clear();
    listen.resize(StreckenPlaetze);
}

void NeueMeldungslisten(MeldungsArrayTyp& listen)
{
    listen.clear();
    listen.resize(StreckenPlaetze);
}

void NeueStreckenArray(StreckenArrayTyp& strecken) { strecken.assign(StreckenPlaetze, StreckenTyp{}); }

void NeuePflichtzeitenArray(PflichtzeitenArray& tabellen)
{
    // Clearing releases every old table before the slots are recreated empty.
    tabellen.clear();
    tabellen.resize(PflichtzeitTabellenPlaetze);
}

void InitialisiereAbschnitte(AbschnittsArray& abschnitte)
{
    // Zeroing assumes the sections are plain records; the four times are then given the "00:00"
    // text that an empty time field holds.
    std::memset(static_cast<void*>(abschnitte.data()), 0, sizeof(AbschnittsArray));
    for (auto& a : abschnitte) {
        a.Abfahrt.setText("00:00");
        a.Einlass.setText("00:00");
        a.KariSitzung.setText("00:00");
        a.Beginn.setText("00:00");
    }
}

void InitialisiereMeldebogen(MeldeBogenTyp& bogen)
{
    // Everything is zeroed except the two amount fields, which get their "000,00" masks.
    std::memset(static_cast<void*>(&bogen), 0, sizeof bogen);
    bogen.KBetrag.setText("000,00");
    bogen.ZBetrag.setText("+000,00");
}

void InitialisiereDMSJKlassen(DMSJKlassenArray& klassen, Word tag)
{
    std::memset(static_cast<void*>(klassen.data()), 0, sizeof(DMSJKlassenArray));
    // Every class range is counted back from the year of `tag`.
    const int y = JahrAusDatum(tag);
    // First and last year of classes 1..7 as offsets from the year; 8..10 join two of them.
    const int jahre[7][2] = {{9, 8}, {11, 10}, {13, 12}, {15, 14}, {17, 16}, {19, 18}, {24, 20}};
    // Classes 1..7 sit at indices 0..6; for year y, class 1 covers y - 9 to y - 8.
    for (int k = 0; k < 7; ++k) {
        klassen[k].Jahrgaenge[0].setText(VierstelligesJahrText(y - jahre[k][0]));
        klassen[k].Jahrgaenge[1].setText(VierstelligesJahrText(y - jahre[k][1]));
    }
    auto verbinde = [&](int ziel, int erste, int letzte) {
        // The joined class takes the first year of one class and the last year of the other; index
        // 7 spans y - 15 (from index 3) to y - 12 (from index 2).
        klassen[ziel].Jahrgaenge[0] = klassen[erste].Jahrgaenge[0];
        klassen[ziel].Jahrgaenge[1] = klassen[letzte].Jahrgaenge[1];
    };
    verbinde(7, 3, 2); // Jugend B + C
    verbinde(8, 4, 3); // Jugend A + B
    verbinde(9, 6, 5); // Junioren + AK 20
    // Index 10 accepts every year.
    klassen[10].Jahrgaenge[0].setText("0000");
    klassen[10].Jahrgaenge[1].setText("9999");
    // Only indices 1..4 get these participation and ordering values; the other classes keep the
    // zeros from the memset.
    for (int k = 1; k <= 4; ++k) { // Jugend D, C, B, A
        klassen[k].Teilnahme = DMSJTyp::Einzeln;
        klassen[k].ReihenfolgeAltersklassen = static_cast<Byte>(k);
        klassen[k].ReihenfolgeGeschlechter = 210;
        klassen[k].Startabschnitt = 1;
    }
    // These three flags are set on every class, after the per-class values above.
    for (auto& k : klassen) {
        k.MitSchmetterling = true;
        k.JuengereJahrgaenge = false;
        k.Kombiniert = false;
    }
}

JahrgangsTyp NeuerJahrgangsEintrag(Word nr, Byte geschlecht)
{
    // "0000" to "9999" accepts every year; `nr` ties the entry to its event index.
    JahrgangsTyp j{};
    j.Nr = nr;
    j.Von.setText("0000");
    j.Bis.setText("9999");
    j.Geschlecht = geschlecht;
    return j;
}

void NeuePflichtzeitTabelle(std::unique_ptr<PflichtZeitenStreckenArray>& tabelle, const StreckenArrayTyp& strecken,
                            int anzahl, Word wkNr, int ersteZeile, bool anlegen, bool mitZeitmaske, bool freiwasser)
{
    // `anlegen` replaces the table with a fresh one; without it the existing table is refilled,
    // and nothing happens when there is none.
    if (anlegen)
        tabelle = std::make_unique<PflichtZeitenStreckenArray>();
    if (!tabelle)
        return;
    int wert = 0;
    if (wkNr != 0) {
        // A result of 0 means no event was found, so `wert` stays 0.
        const int i = StreckenIndexZuWKNr(strecken, wkNr, anzahl, true);
        if (const StreckenTyp* s = i > 0 ? StreckeAn(strecken, i) : nullptr) {
            if (mitZeitmaske) {
                // With a time mask, `wert` is the leading distance number times the relay count,
                // e.g. 200 with Counter 4 gives 800; without a mask, it is the event's sex.
                wert = ZahlAmTextanfang(s->Strecke.text());
                if (s->Counter > 1)
                    wert *= s->Counter;
            } else {
                wert = s->Geschlecht;
            }
        }
    }
    QString zeit;
    if (!mitZeitmaske) {
        // Without a time mask, the time cell holds `wert` as plain text.
        zeit = QString::number(wert);
    } else if (freiwasser) {
        zeit = NullZeitFreiwasser;
        // For the 25000 distance, the open-water mask gets '0' as its first character.
        if (wert == 25000)
            zeit[0] = '0';
    } else {
        // Distances above 700, such as the relay example of 800, get the long mask.
        zeit = wert > 700 ? NullZeitLang : NullZeit;
    }
    // Rows from `ersteZeile` (at least 1) to the end are reset; row 1 spans every year and later
    // rows get "0000" as their last year.
    for (int z = std::max(1, ersteZeile); z <= PflichtzeitZeilen; ++z) {
        PflichtZeitenTyp& zeile = (*tabelle)[static_cast<size_t>(z - 1)];
        zeile.Von.setText("0000");
        zeile.Bis.setText(z == 1 ? "9999" : "0000");
        zeile.Zeit.setText(zeit);
        zeile.Handicap = 0;
    }
}

// --- Lookups -------------------------------------------------------------------------------------

bool IstMeldbareWKArt(char wkArt) { return wkArt == 'E' || wkArt == 'V'; }

const StreckenTyp* StreckeAn(const StreckenArrayTyp& strecken, int i)
{
    // Out-of-range indices give nullptr instead of undefined access.
    if (i < 0 || static_cast<size_t>(i) >= strecken.size())
        return nullptr;
    return &strecken[static_cast<size_t>(i)];
}

int StreckenIndexZuWKNr(const StreckenArrayTyp& strecken, Word wkNr, int anzahl, bool alleArten)
{
    // `n` is limited to the last index of the array, since slot 0 is unused.
    const int n = std::min<int>(anzahl, static_cast<int>(strecken.size()) - 1);
    // Fast path: for numbers 1..17, the event usually sits at the index equal to its number; it is
    // accepted only if that slot holds an E or V event with this number.
    if (wkNr >= 1 && wkNr <= 17 && wkNr <= n) {
        const StreckenTyp& s = strecken[wkNr];
        if (s.Nr == wkNr && IstMeldbareWKArt(s.WKArt))
            return wkNr;
    }
    // Otherwise the first matching index in a linear scan is used. Without `alleArten`, only kinds
    // E, S and V count. 0 means not found.
    for (int i = 1; i <= n; ++i) {
        const StreckenTyp& s = strecken[static_cast<size_t>(i)];
        if (s.Nr == wkNr && (alleArten || s.WKArt == 'E' || s.WKArt == 'S' || s.WKArt == 'V'))
            return i;
    }
    return 0;
}

Byte DMSJAbbildungWert(const StammDatenTyp& stamm, int block, int klasse, int geschlecht)
{
    // The three indices are 1-based; any index out of range reads 0.
    if (block < 1 || block > DMSJBloecke || klasse < 1 || klasse > DMSJKlassenAnzahl || geschlecht < 1 || geschlecht > 3)
        return 0;
    return stamm.DMSJAbbildung[block - 1][klasse - 1][geschlecht - 1];
}

void SetzeDMSJAbbildung(StammDatenTyp& stamm, int block, int klasse, int geschlecht, Byte wert)
{
    // Out-of-range indices leave the table unchanged.
    if (block < 1 || block > DMSJBloecke || klasse < 1 || klasse > DMSJKlassenAnzahl || geschlecht < 1 || geschlecht > 3)
        return;
    stamm.DMSJAbbildung[block - 1][klasse - 1][geschlecht - 1] = wert;
}

QString WettkampfOrdner(const QString& verzeichnis)
{
    const QString& daten = G().DatenVerzeichnis;
    // An empty result means no data directory is set or the name is unsafe; Schreibe then refuses
    // the path.
    if (daten.isEmpty() || !IstSichererNamensteil(verzeichnis))
        return {};
    return MitSchraegstrich(daten) + verzeichnis + '/';
}

// --- The index -----------------------------------------------------------------------------------

bool LadeMeldungsVerzeichnisse(const QString& ordner, MeldungsVerzeichnisArray& liste, Word& hoechster)
{
    // The list and `hoechster` are reset before reading, so any failure leaves an empty index.
    std::memset(static_cast<void*>(liste.data()), 0, sizeof(MeldungsVerzeichnisArray));
    hoechster = 0;
    if (ordner.isEmpty())
        return false;
    QByteArray daten;
    if (LiesDatei(MitSchraegstrich(ordner), "MeldungsVerzeichnisse.ntx", sizeof(MeldungsVerzeichnisTyp), daten,
                  OeffnenFehler::Still) != Lesen::Ok)
        return false;
    FormatFehler format;
    size_t slot = 0;
    for (qsizetype i = 0; i < AnzahlRecords<MeldungsVerzeichnisTyp>(daten); ++i) {
        const auto r = RecordAus<MeldungsVerzeichnisTyp>(daten, i);
        // Records with an empty folder name are skipped without a message; the remaining ones are
        // packed into consecutive slots.
        if (r.Verzeichnis.isEmpty())
            continue;
        if (slot >= liste.size() || !IstSichererNamensteil(r.Verzeichnis.text()) || r.MaxAbschnitt > MaxAbschnitte) {
            format.melde();
            continue;
        }
        liste[slot] = r;
        // `hoechster` is the index of the last filled slot, so one entry gives 0 and three entries
        // give 2.
        hoechster = static_cast<Word>(slot);
        ++slot;
    }
    return true;
}

SpeicherErgebnis SpeichereMeldungsVerzeichnisse(const QString& ordner, const MeldungsVerzeichnisArray& liste,
                                                Word hoechster)
{
    QByteArray bytes;
    if (hoechster > 0) {
        // Slots 0..hoechster are written, capped at the array end; hoechster 3 writes four
        // records.
        const size_t bis = std::min<size_t>(hoechster, liste.size() - 1);
        bytes = RecordsAlsBytes(liste.data(), bis + 1);
    }
    return Schreibe(ordner, "MeldungsVerzeichnisse", bytes);
}

bool LadeAktuellesMeldungsverzeichnis()
{
    auto& g = G();
    // The default stays in place whenever this returns false.
    g.AktuellesMeldungsverzeichnis = StandardMeldungsVerzeichnis();
    if (g.DatenVerzeichnis.isEmpty())
        return false;
    QByteArray daten;
    if (LiesDatei(MitSchraegstrich(g.DatenVerzeichnis), "MeldungsVerzeichnisse.ntx", sizeof(MeldungsVerzeichnisTyp),
                  daten, OeffnenFehler::Still) != Lesen::Ok
        || daten.isEmpty())
        return false;
    // Only the first record of the index is used.
    const auto r = RecordAus<MeldungsVerzeichnisTyp>(daten, 0);
    // Unlike the list loader, an empty folder name is accepted here; only an unsafe name or a
    // too-high session count is refused.
    if ((!r.Verzeichnis.isEmpty() && !IstSichererNamensteil(r.Verzeichnis.text())) || r.MaxAbschnitt > MaxAbschnitte) {
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return false;
    }
    g.AktuellesMeldungsverzeichnis = r;
    return true;
}

// --- Master data ---------------------------------------------------------------------------------

bool LadeStammdaten(StammDatenTyp& stamm, const QString& ordner, int praefix, bool still)
{
    // The record is zeroed first, so callers see zeros after any failure.
    std::memset(static_cast<void*>(&stamm), 0, sizeof stamm);
    if (ordner.isEmpty())
        return false;
    // Prefix 1 reads the temporary copy, named with TempPraefix, instead of the main file.
    const QString name = QString(praefix == 1 ? TempPraefix : "") + "Stammdaten.ntx";
    QByteArray daten;
    const Lesen r = LiesDatei(MitSchraegstrich(ordner), name, sizeof(StammDatenTyp), daten, OeffnenFehler::Still);
    if (r == Lesen::Fehlt) {
        if (!still)
            Meldungen().information(
                "Es fehlt die Datei \"Stammdaten.ntx\".\rBitte beginnen Sie zuerst mit einer neuen Veranstaltung!");
        return false;
    }
    // An invalid size was already reported by LiesDatei.
    if (r == Lesen::Ungueltig)
        return false;
    // A file shorter than one record yields no bytes and is reported here.
    if (daten.isEmpty()) {
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return false;
    }
    const auto gelesen = RecordAus<StammDatenTyp>(daten, 0);
    // The session count indexes the 20 sessions everywhere.
    if (gelesen.AnzahlAbschnitte > MaxAbschnitte) {
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return false;
    }
    stamm = gelesen;
    return true;
}

SpeicherErgebnis SpeichereStammdaten(StammDatenTyp& stamm, QString& ordnerName, int praefix, bool ordnerAnlegen)
{
    // The name goes into a Str70 field, so the folder must be named as that field will read back.
    QString name = MakeStr<70>(ordnerName).text();
    // The check runs on the truncated name, so the folder and the stored field always agree.
    if (!IstSichererNamensteil(name) || G().DatenVerzeichnis.isEmpty()) {
        SetzeAktuelleDatei(G().DatenVerzeichnis, ordnerName);
        ZeigeDateiFehler(DateiFehler::UngueltigerDateiname);
        return SpeicherErgebnis::Fehler;
    }
    if (ordnerAnlegen) {
        // A taken name may come back as a "~n" variant; it is written back to the caller and into
        // the record before saving.
        if (!LegeWettkampfOrdnerAn(name))
            return SpeicherErgebnis::Fehler;
        ordnerName = name;
        stamm.Verzeichnis.setText(name);
    }
    const QString basis = QString(praefix == 1 ? TempPraefix : "") + "Stammdaten";
    // Always written, even when unchanged; an unsafe name makes WettkampfOrdner empty, and
    // Schreibe then reports the error.
    return Schreibe(WettkampfOrdner(name), basis, RecordsAlsBytes(&stamm, 1), true);
}

// --- Events and start counts ---------------------------------------------------------------------

bool LadeStarts(StartanzahlArray& starts, const QString& ordner)
{
    // The start counts are indexed like the events, with slot 0 included.
    NeueStartAnzahlen(starts);
    if (ordner.isEmpty())
        return false;
    QByteArray daten;
    if (LiesDatei(MitSchraegstrich(ordner), "Starts.ntx", sizeof(Word), daten, OeffnenFehler::Still) != Lesen::Ok)
        return false;
    const qsizetype n = AnzahlRecords<Word>(daten);
    // Entries beyond MaxWettkampfStrecken + 1 are reported and ignored; the temporary FormatFehler
    // is enough because it reports once per call.
    if (n > MaxWettkampfStrecken + 1)
        FormatFehler().melde();
    for (qsizetype i = 0; i < std::min<qsizetype>(n, MaxWettkampfStrecken + 1); ++i)
        starts[static_cast<size_t>(i)] = RecordAus<Word>(daten, i);
    return true;
}

bool LadeStrecken(StreckenArrayTyp& strecken, StartanzahlArray& starts, Byte& anzahl, bool still, const QString& ordner)
{
    NeueStreckenArray(strecken);
    NeueStartAnzahlen(starts);
    anzahl = 0;
    if (ordner.isEmpty())
        return false;
    const QString o = MitSchraegstrich(ordner);
    QByteArray daten;
    // Passing `!still` as `formatMeldung` keeps a quiet load quiet about a wrong file size as
    // well.
    const Lesen r = LiesDatei(o, "Strecken.ntx", sizeof(StreckenTyp), daten, OeffnenFehler::Still, !still);
    if (r == Lesen::Fehlt && !still)
        ZeigeDateiFehler(DateiFehler::DateiNichtGefunden);
    if (r == Lesen::Ok) {
        FormatFehler format;
        int n = 0;
        for (qsizetype i = 0; i < AnzahlRecords<StreckenTyp>(daten); ++i) {
            const auto s = RecordAus<StreckenTyp>(daten, i);
            if (n >= MaxWettkampfStrecken || s.Abschnitt > MaxAbschnitte) {
                format.melde();
                continue;
            }
            // Pre-increment places the first event at index 1, leaving slot 0 empty; `n` ends as
            // the event count.
            strecken[static_cast<size_t>(++n)] = s;
        }
        anzahl = static_cast<Byte>(n);
    }
    // Start counts are loaded even when Strecken.ntx failed, but the return value reflects only
    // the events.
    LadeStarts(starts, o);
    return r == Lesen::Ok;
}

SpeicherErgebnis SpeichereStarts(const StartanzahlArray& starts, Byte anzahl, const QString& ordner)
{
    // Writes anzahl + 1 words, slot 0 included, to match how LadeStarts reads them.
    const size_t n = std::min<size_t>(static_cast<size_t>(anzahl) + 1, starts.size());
    return Schreibe(ordner, "Starts", RecordsAlsBytes(starts.data(), n));
}

SpeicherErgebnis SpeichereStrecken(const StreckenArrayTyp& strecken, const StartanzahlArray& starts, Byte anzahl,
                                   bool mitStarts, const QString& ordner)
{
    QByteArray bytes;
    // Only slots 1..anzahl are written; slot 0 is never stored.
    const size_t bis = std::min<size_t>(anzahl, strecken.empty() ? 0 : strecken.size() - 1);
    if (bis > 0)
        bytes = RecordsAlsBytes(strecken.data() + 1, bis);
    const SpeicherErgebnis ergebnis = Schreibe(ordner, "Strecken", bytes);
    // Start counts are saved only when the events were actually written; any other result is
    // returned without touching Starts.ntx.
    if (ergebnis != SpeicherErgebnis::Geschrieben || !mitStarts)
        return ergebnis;
    return Schlechter(ergebnis, SpeichereStarts(starts, anzahl, ordner));
}

// --- Entries -------------------------------------------------------------------------------------

void FuegeMeldungEin(const MeldungsTyp& meldung, MeldungsArrayTyp& listen, bool nullen)
{
    MeldungsTyp m = meldung;
    // Each digit of the time becomes '0' and separators are kept, e.g. "01:23,45" becomes
    // "00:00,00".
    if (nullen) {
        for (int i = 0; i < m.Daten.Zeit.length(); ++i)
            if (m.Daten.Zeit.zeichen[i] >= '0' && m.Daten.Zeit.zeichen[i] <= '9')
                m.Daten.Zeit.zeichen[i] = '0';
    }
    // The lists are grown to the standard size when the index is past the end.
    if (listen.size() <= m.StreckenNr)
        listen.resize(StreckenPlaetze);
    // Inserting at the front keeps each list in reverse order of insertion.
    listen[m.StreckenNr].push_front(m);
}

bool LadeMeldungen(MeldungsArrayTyp& listen, const StreckenArrayTyp& strecken, Byte anzahl, WKArtenTyp wkArt,
                   bool nullen, const QString& ordner)
{
    NeueMeldungslisten(listen);
    if (ordner.isEmpty())
        return false;
    QByteArray daten;
    const Lesen r =
        LiesDatei(MitSchraegstrich(ordner), "Meldungen.ntx", sizeof(MeldungsDatenTyp), daten, OeffnenFehler::Still);
    if (r == Lesen::Fehlt) {
        // A missing file still yields an empty line-up for team championships, though the result
        // remains false.
        if (wkArt == WKArtenTyp::DMS)
            ErzeugeLeereDMSAufstellung(listen, false);
        else if (wkArt == WKArtenTyp::DMSM)
            ErzeugeLeereMastersDMSAufstellung(listen, strecken, anzahl);
        return false;
    }
    if (r == Lesen::Ungueltig)
        return false;

    // Team championships store the list position in Nr; other kinds store the event number, which
    // is mapped to an index once and cached per number.
    const bool nachPosition = wkArt == WKArtenTyp::DMS || wkArt == WKArtenTyp::DMSM;
    QHash<Word, int> gefunden;
    FormatFehler format;
    for (qsizetype i = 0; i < AnzahlRecords<MeldungsDatenTyp>(daten); ++i) {
        MeldungsTyp m;
        m.Daten = RecordAus<MeldungsDatenTyp>(daten, i);
        int index;
        if (nachPosition) {
            index = m.Daten.Nr;
        } else {
            const auto it = gefunden.constFind(m.Daten.Nr);
            // A number with no matching event maps to 0, passes the range check and goes into list
            // 0.
            index = it != gefunden.cend() ? *it : StreckenIndexZuWKNr(strecken, m.Daten.Nr, anzahl, false);
            gefunden.insert(m.Daten.Nr, index);
        }
        // The stored number is the list index of the team championships: it must name an event.
        if (index < 0 || index > anzahl) {
            format.melde();
            continue;
        }
        m.StreckenNr = static_cast<Byte>(index);
        FuegeMeldungEin(m, listen, nullen);
    }
    return true;
}

SpeicherErgebnis SpeichereMeldungen(const MeldungsArrayTyp& listen, Byte anzahl, const QString& ordner)
{
    QByteArray bytes;
    const size_t bis = std::min<size_t>(anzahl, listen.empty() ? 0 : listen.size() - 1);
    // Lists 0..anzahl are written in their current order.
    for (size_t i = 0; i < listen.size() && i <= bis; ++i)
        for (const MeldungsTyp& m : listen[i])
            HaengeAn(bytes, m.Daten);
    return Schreibe(ordner, "Meldungen", bytes);
}

// --- Qualifying times ----------------------------------------------------------------------------

SpeicherErgebnis SpeicherePflichtzeiten(const QString& ordner, const PflichtzeitenArray& tabellen, Byte anzahl)
{
    QByteArray bytes;
    // Table i - 1 belongs to event i; empty slots are skipped, and the stored Nr lets the loader
    // put each table back in its slot.
    for (int i = 1; i <= anzahl && static_cast<size_t>(i - 1) < tabellen.size(); ++i) {
        const auto& t = tabellen[static_cast<size_t>(i - 1)];
        if (!t)
            continue;
        PflichtzeitenRecord r;
        r.Nr = static_cast<Byte>(i);
        r.Zeilen = *t;
        HaengeAn(bytes, r);
    }
    return Schreibe(ordner, "Pflichtzeiten", bytes);
}

bool LadePflichtzeiten(const QString& ordner, const StammDatenTyp& stamm, PflichtzeitenArray& tabellen, bool fuellen,
                       bool standard, Byte anzahl, const StreckenArrayTyp& strecken)
{
    NeuePflichtzeitenArray(tabellen);
    if (ordner.isEmpty())
        return false;
    const QString o = MitSchraegstrich(ordner);
    const bool mitZeitmaske = stamm.MitPflichtZeiten;
    // Open water is the course letter 'O'.
    const bool freiwasser = stamm.Bahn == 'O';
    auto standardTabellen = [&](int ab) {
        for (int i = std::max(ab, 1); i <= anzahl; ++i) {
            const StreckenTyp* s = StreckeAn(strecken, i);
            // Only missing tables of events that have a number and can take entries (E or V) get a
            // default; existing tables are left alone.
            if (s && s->Nr != 0 && IstMeldbareWKArt(s->WKArt) && !tabellen[static_cast<size_t>(i - 1)])
                NeuePflichtzeitTabelle(tabellen[static_cast<size_t>(i - 1)], strecken, anzahl, s->Nr, 1, true,
                                       mitZeitmaske, freiwasser);
        }
    };

    QByteArray daten;
    // A standard load is silent about a missing or wrongly sized file.
    const Lesen r = LiesDatei(o, "Pflichtzeiten.ntx", sizeof(PflichtzeitenRecord), daten,
                              standard ? OeffnenFehler::Still : OeffnenFehler::Meldung, !standard);
    if (r != Lesen::Ok) {
        if (standard)
            standardTabellen(1);
    } else {
        FormatFehler format;
        int letzte = 0;
        for (qsizetype i = 0; i < AnzahlRecords<PflichtzeitenRecord>(daten); ++i) {
            const auto rec = RecordAus<PflichtzeitenRecord>(daten, i);
            if (rec.Nr == 0) {
                format.melde();
                continue;
            }
            // Nr 1 fills slot 0; the table is copied from the record.
            tabellen[rec.Nr - 1u] = std::make_unique<PflichtZeitenStreckenArray>(rec.Zeilen);
            letzte = rec.Nr;
        }
        // `letzte` is the Nr of the last record; events after it get default tables, and the file
        // is rewritten.
        if (standard && letzte < anzahl) {
            standardTabellen(letzte + 1);
            SpeicherePflichtzeiten(o, tabellen, anzahl);
        }
    }

    // Empty time cells become KeineMeldezeit, for relays (Counter > 1) or individual events
    // according to the matching master-data flag.
    if (fuellen && (stamm.EinzelMeldungOhneExistierendePflichtzeit || stamm.StaffelMeldungOhneExistierendePflichtzeit)) {
        for (int i = 1; i <= anzahl; ++i) {
            const StreckenTyp* s = StreckeAn(strecken, i);
            auto& t = tabellen[static_cast<size_t>(i - 1)];
            if (!s || !t)
                continue;
            const bool staffel = s->Counter > 1;
            if (staffel ? !stamm.StaffelMeldungOhneExistierendePflichtzeit
                        : !stamm.EinzelMeldungOhneExistierendePflichtzeit)
                continue;
            for (auto& zeile : *t)
                if (!IstZeitEingetragen(zeile.Zeit.text()))
                    zeile.Zeit.setText(KeineMeldezeit);
        }
    }
    // A standard load reports success even when it had to fall back to defaults.
    return standard || r == Lesen::Ok;
}

// --- Year classes --------------------------------------------------------------------------------

SpeicherErgebnis SpeichereJahrgaenge(const QString& ordner, const JahrgangsArray& listen, Byte anzahl)
{
    QByteArray bytes;
    // Lists 1..anzahl are written; list 0 is not stored.
    for (size_t i = 1; i <= anzahl && i < listen.size(); ++i)
        for (const JahrgangsTyp& j : listen[i])
            HaengeAn(bytes, j);
    return Schreibe(ordner, "Jahrgang", bytes);
}

bool LadeJahrgaenge(const QString& ordner, JahrgangsArray& listen, const StreckenArrayTyp& strecken, bool standard,
                    Byte anzahl)
{
    NeueJahrgangslisten(listen);
    if (ordner.isEmpty())
        return false;
    const QString o = MitSchraegstrich(ordner);
    // Every event without an entry gets one that accepts all years; the return value tells whether
    // anything was added.
    auto vervollstaendige = [&] {
        bool ergaenzt = false;
        for (int i = 1; i <= anzahl; ++i) {
            if (!listen[static_cast<size_t>(i)].empty())
                continue;
            const StreckenTyp* s = StreckeAn(strecken, i);
            listen[static_cast<size_t>(i)].push_back(NeuerJahrgangsEintrag(static_cast<Word>(i), s ? s->Geschlecht : 0));
            ergaenzt = true;
        }
        return ergaenzt;
    };

    QByteArray daten;
    const Lesen r = LiesDatei(o, "Jahrgang.ntx", sizeof(JahrgangsTyp), daten,
                              standard ? OeffnenFehler::Still : OeffnenFehler::Meldung, !standard);
    if (r == Lesen::Ok) {
        FormatFehler format;
        for (qsizetype i = 0; i < AnzahlRecords<JahrgangsTyp>(daten); ++i) {
            auto j = RecordAus<JahrgangsTyp>(daten, i);
            if (j.Nr == 0 || j.Nr > anzahl) {
                format.melde();
                continue;
            }
            const StreckenTyp* s = StreckeAn(strecken, j.Nr);
            // The sex comes from the current event, so the value stored in the file is ignored.
            j.Geschlecht = s ? s->Geschlecht : 0;
            listen[j.Nr].push_back(j);
        }
        // A file that lacked some events is completed on disk.
        if (vervollstaendige())
            SpeichereJahrgaenge(o, listen, anzahl);
        return true;
    }
    if (r == Lesen::Fehlt && standard) {
        if (vervollstaendige()) {
            SpeichereJahrgaenge(o, listen, anzahl);
        } else {
            SetzeAktuelleDatei(o, "Jahrgang.ntx");
            ZeigeIOFehler(QFileInfo(o).isDir() ? IOCode::DateiNichtGefunden : IOCode::PfadNichtGefunden);
        }
    } else if (r == Lesen::Ungueltig && standard) {
        // An invalid file is completed only in memory and stays on disk as it is.
        vervollstaendige();
    }
    return standard;
}

// --- Single-record files and relay members -------------------------------------------------------

void LadeAbschnitte(AbschnittsArray& abschnitte, const QString& ordner)
{
    // Defaults stay unless the file holds one complete array.
    InitialisiereAbschnitte(abschnitte);
    if (ordner.isEmpty())
        return;
    QByteArray daten;
    if (LiesDatei(MitSchraegstrich(ordner), "Abschnitte.ntx", sizeof(AbschnittsArray), daten, OeffnenFehler::Still)
            == Lesen::Ok
        && !daten.isEmpty())
        abschnitte = RecordAus<AbschnittsArray>(daten, 0);
}

SpeicherErgebnis SpeichereAbschnitte(const AbschnittsArray& abschnitte, const QString& ordner)
{
    // Always written, even when unchanged.
    return Schreibe(ordner, "Abschnitte", RecordsAlsBytes(&abschnitte, 1), true);
}

bool LadeStaffelTeilnehmer(const QString& ordner, StaffelTeilnehmerListe& liste)
{
    liste.clear();
    if (ordner.isEmpty())
        return false;
    QByteArray daten;
    if (LiesDatei(MitSchraegstrich(ordner), "StaffelTeilnehmer.ntx", sizeof(StaffelTeilnehmerTyp), daten,
                  OeffnenFehler::Still)
        != Lesen::Ok)
        return false;
    FormatFehler format;
    for (qsizetype i = 0; i < AnzahlRecords<StaffelTeilnehmerTyp>(daten); ++i) {
        const auto t = RecordAus<StaffelTeilnehmerTyp>(daten, i);
        // Members with a position above MaxStaffelPositionen are reported and skipped.
        if (t.Position > MaxStaffelPositionen) {
            format.melde();
            continue;
        }
        liste.push_back(t);
    }
    return true;
}

SpeicherErgebnis SpeichereStaffelTeilnehmer(const QString& ordner, const StaffelTeilnehmerListe& liste)
{
    return Schreibe(ordner, "StaffelTeilnehmer", RecordsAlsBytes(liste.data(), liste.size()));
}

bool LadeKlassen(DMSJKlassenArray& klassen, Word ersterAbschnitt, bool standard, const QString& ordner)
{
    auto vorgabe = [&] {
        // Standard classes take their year ranges from `ersterAbschnitt` read as a date; otherwise
        // the classes are all zeros.
        if (standard)
            InitialisiereDMSJKlassen(klassen, ersterAbschnitt);
        else
            std::memset(static_cast<void*>(klassen.data()), 0, sizeof(DMSJKlassenArray));
    };
    vorgabe();
    if (ordner.isEmpty())
        return false;
    QByteArray daten;
    const Lesen r = LiesDatei(MitSchraegstrich(ordner), "Klassen.ntx", sizeof(DMSJKlassenArray), daten,
                              standard ? OeffnenFehler::Still : OeffnenFehler::Meldung);
    if (r != Lesen::Ok || daten.isEmpty())
        return false;
    klassen = RecordAus<DMSJKlassenArray>(daten, 0);
    return true;
}

SpeicherErgebnis SpeichereKlassen(const DMSJKlassenArray& klassen, const QString& ordner)
{
    return Schreibe(ordner, "Klassen", RecordsAlsBytes(&klassen, 1), true);
}

bool LadeMeldebogen(MeldeBogenTyp& bogen, const QString& ordner, bool erzwingen)
{
    InitialisiereMeldebogen(bogen);
    QByteArray daten;
    if (!ordner.isEmpty()
        && LiesDatei(MitSchraegstrich(ordner), "Meldebogen.ntx", sizeof(MeldeBogenTyp), daten, OeffnenFehler::Still)
               == Lesen::Ok
        && !daten.isEmpty())
        bogen = RecordAus<MeldeBogenTyp>(daten, 0);
    // True when the form has individual or relay starts, or when forced; without a file, the
    // defaults count as having no starts.
    return bogen.PStarts != 0 || bogen.SStarts != 0 || erzwingen;
}

SpeicherErgebnis SpeichereMeldebogen(const MeldeBogenTyp& bogen, const QString& ordner)
{
    return Schreibe(ordner, "Meldebogen", RecordsAlsBytes(&bogen, 1), true);
}

// --- Everything of a competition together --------------------------------------------------------

bool LadeWettkampfMitMeldungen(StammDatenTyp& stamm, StreckenArrayTyp& strecken, StartanzahlArray& starts, bool laut,
                               WKArtenTyp wkArt, bool aufstellungPruefen, bool nullen, const QString& ordner,
                               Byte& anzahl, MeldungsArrayTyp& listen)
{
    anzahl = 0;
    NeueMeldungslisten(listen);
    // Master data must load first; a missing file has already been reported there.
    if (!LadeStammdaten(stamm, ordner, 0, false))
        return false;
    // LadeStrecken also sets `anzahl` and the start counts.
    if (!LadeStrecken(strecken, starts, anzahl, false, ordner)) {
        Meldungen().fehler("Es sind noch keine Strecken eingegeben worden!");
        return false;
    }
    // The result is not checked: a missing entries file still gives empty lists, or the default
    // line-up for team championships.
    LadeMeldungen(listen, strecken, anzahl, wkArt, nullen, ordner);
    if (aufstellungPruefen) {
        bool mitNamen = false;
        // Only lists 1..anzahl are searched; one entry with a first name is enough.
        for (size_t i = 1; i <= anzahl && !mitNamen; ++i)
            mitNamen = std::any_of(listen[i].begin(), listen[i].end(),
                                   [](const MeldungsTyp& m) { return !m.Daten.Daten.Vorname.isEmpty(); });
        if (!mitNamen) {
            if (laut)
                Meldungen().fehler("Es ist noch keine Aufstellung eingegeben worden!");
            return false;
        }
    }
    return true;
}

// --- Sending ------------------------------------------------------------------------------------

bool IstVersandAnzuzeigen(const MeldungsVerzeichnisTyp& wk, bool meldungsversandAnzeigen)
{
    // Zero or negative means the entries were never sent.
    const TDateTime am = wk.VersandtAm;
    // Beyond 31.12.9999 (or not a number) a damaged record, not a date.
    return meldungsversandAnzeigen && std::isfinite(am) && am > 0 && am < 2958466.0;
}

QString VersandText(const MeldungsVerzeichnisTyp& wk, bool meldungsversandAnzeigen)
{
    if (!IstVersandAnzuzeigen(wk, meldungsversandAnzeigen))
        return {};
    // The date and time are followed by '*' when the entries were sent internally.
    QString text = DateTimeAusTDateTime(wk.VersandtAm).toString("dd.MM.yyyy hh:mm");
    if (wk.InternVersandt)
        text += '*';
    return text;
}
