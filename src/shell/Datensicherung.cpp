/*
 * Builds and restores zip backups of the data directory with libzip. BackupMuster turns the season
 * endings and evaluation folders into wildcard patterns, and BackupDateien picks the files that
 * match them. ErstelleDatensicherung writes those files into one archive, reopens it and checks
 * every entry before recording the backup day; in automatic mode it updates an existing archive
 * with only the files changed since the last backup day. SpieleDatensicherungEin checks all entry
 * names through PruefeEintraege and asks twice for confirmation. It then unpacks into a staging
 * folder and moves the files into place, putting old files aside so that a failure can restore
 * them. Failures are reported through Meldungen, and the progress object is started and ended
 * around each run.
 */
#include "shell/Datensicherung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <zip.h>

#include "core/DateiSchicht.h"
#include "core/DatenSatz.h"
#include "core/Datum.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"

namespace {

// The folder lives inside the data directory. SpieleDatensicherungEin deletes it before unpacking
// and again when it finishes, so its contents never outlast one restore.
const QString StagingOrdnerName = QStringLiteral(".Nautex-Einspielen");
// This is 2048 * 1024 * 1024 bytes (2 GiB). LeseEintrag refuses a larger entry before it sizes any
// buffer from the stat.
constexpr zip_uint64_t MaxEintragGroesse = 2048ull * 1024ull * 1024ull;

// "*" stands for any run of characters; everything else is literal. Case is ignored.
bool PasstWildcard(QStringView text, QStringView muster)
{
    // Greedy match with backtracking: sternM and sternT remember the last star and the text
    // position where it started. On a mismatch the star absorbs one more character and matching
    // resumes after the star. Example: "a.wk1" against "*.wk*": the first star first matches empty
    // and fails at 'a', then absorbs "a", and ".wk" matches; the last star then takes "1".
    qsizetype t = 0, m = 0, sternM = -1, sternT = 0;
    while (t < text.size()) {
        if (m < muster.size() && muster[m] == u'*') {
            sternM = m++;
            sternT = t;
        } else if (m < muster.size() && muster[m].toCaseFolded() == text[t].toCaseFolded()) {
            ++m;
            ++t;
        } else if (sternM >= 0) {
            m = sternM + 1;
            t = ++sternT;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" fits "abc*". An empty pattern matches only
    // empty text.
    while (m < muster.size() && muster[m] == u'*')
        ++m;
    return m == muster.size();
}

QStringList MusterAus(const std::vector<QString>& endungen, const std::vector<QString>& verzeichnisse)
{
    QStringList muster;
    for (const QString& e : endungen)
        if (IstGueltigeSaisonEndung(e) && !muster.contains("*." + e, Qt::CaseInsensitive))
            muster << "*." + e;
    for (const QString& v : verzeichnisse)
        if (IstSichererNamensteil(v) && !v.contains('*') && !muster.contains(v + "/*.wk*", Qt::CaseInsensitive))
            muster << v + "/*.wk*";
    return muster;
}

// Endings of the season records in the bytes of a "Jahre.ntx" (at most 100 seasons).
std::vector<QString> EndungenAus(const QByteArray& daten)
{
    // A size that is not a whole multiple of the record size yields no endings at all, rather than
    // a partial read.
    std::vector<QString> endungen;
    if (daten.size() % qsizetype(sizeof(JahrTyp)) != 0)
        return endungen;
    // Records beyond MaxSaisons are ignored, so the number of patterns taken from this file stays
    // bounded.
    const qsizetype anzahl = std::min<qsizetype>(daten.size() / qsizetype(sizeof(JahrTyp)), MaxSaisons);
    for (qsizetype i = 0; i < anzahl; ++i) {
        JahrTyp j;
        // The record is copied into a local rather than read through a cast pointer, because the
        // QByteArray data need not be aligned for JahrTyp.
        std::memcpy(static_cast<void*>(&j), daten.constData() + i * qsizetype(sizeof(JahrTyp)), sizeof(JahrTyp));
        endungen.push_back(j.Endung.text());
    }
    return endungen;
}

// Folder names of records 1.. in the bytes of an "AuswertungsVerzeichnisse.ntx".
std::vector<QString> VerzeichnisseAus(const QByteArray& daten)
{
    // Uses the same whole-record check as EndungenAus. Record 0 is skipped and at most
    // MaxAuswertungsverzeichnisse + 1 records are looked at, so at most
    // MaxAuswertungsverzeichnisse names come back. BackupMuster likewise starts at entry 1.
    std::vector<QString> namen;
    if (daten.size() % qsizetype(sizeof(SubDirTyp)) != 0)
        return namen;
    const qsizetype anzahl
        = std::min<qsizetype>(daten.size() / qsizetype(sizeof(SubDirTyp)), MaxAuswertungsverzeichnisse + 1);
    for (qsizetype i = 1; i < anzahl; ++i) {
        SubDirTyp s;
        std::memcpy(static_cast<void*>(&s), daten.constData() + i * qsizetype(sizeof(SubDirTyp)), sizeof(SubDirTyp));
        namen.push_back(s.Verzeichnis.text());
    }
    return namen;
}

// Turns backslashes into '/' and adds a trailing '/' so that names can be appended directly. An
// empty path stays empty, and ErstelleDatensicherung treats that as a missing target.
QString MitSchraegstrich(QString ordner)
{
    ordner.replace('\\', '/');
    if (!ordner.isEmpty() && !ordner.endsWith('/'))
        ordner += '/';
    return ordner;
}

// Compares canonical paths, so different spellings, symlinks or ".." for one folder count as
// equal. canonicalFilePath is empty for a path that does not exist, and such paths never count as
// equal.
bool IstGleicherOrdner(const QString& a, const QString& b)
{
    const QString ka = QFileInfo(a).canonicalFilePath();
    const QString kb = QFileInfo(b).canonicalFilePath();
    return !ka.isEmpty() && ka == kb;
}

// Owns an open archive; discards it unless it was closed.
struct Archiv {
    zip_t* z = nullptr;
    ~Archiv()
    {
        if (z)
            zip_discard(z);
    }
    // On success the handle is consumed and cleared, so the destructor does not touch it. On
    // failure z stays set and the destructor discards the archive.
    bool schliessen()
    {
        if (zip_close(z) != 0)
            return false;
        z = nullptr;
        return true;
    }
};

// The libzip error code is not passed on; callers learn of a failure only from a null result.
zip_t* OeffneArchiv(const QString& pfad, int flags)
{
    int fehler = 0;
    return zip_open(QFile::encodeName(pfad).constData(), flags, &fehler);
}

// ZIP_FL_ENC_GUESS lets libzip detect the stored encoding and return UTF-8. A missing name becomes
// an empty string, which callers skip or reject.
QString EintragsName(zip_t* z, zip_uint64_t index)
{
    const char* roh = zip_get_name(z, index, ZIP_FL_ENC_GUESS);
    return roh ? QString::fromUtf8(roh) : QString();
}

// The whole entry; false when it cannot be read or its checksum fails.
bool LeseEintrag(zip_t* z, zip_uint64_t index, QByteArray& inhalt)
{
    // The size from the stat sizes the buffer up front. An entry without a known size, or one
    // above MaxEintragGroesse, is refused.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > MaxEintragGroesse)
        return false;
    zip_file_t* datei = zip_fopen_index(z, index, 0);
    if (!datei)
        return false;
    inhalt.resize(qsizetype(st.size));
    zip_uint64_t gelesen = 0;
    bool ok = true;
    // zip_fread may return fewer bytes than asked, so the loop runs until the stated size is
    // reached. Zero or a negative result before that counts as failure.
    while (gelesen < st.size) {
        const zip_int64_t n = zip_fread(datei, inhalt.data() + gelesen, st.size - gelesen);
        if (n <= 0) {
            ok = false;
            break;
        }
        gelesen += zip_uint64_t(n);
    }
    // Reading to the end makes libzip compare the checksum.
    char rest = 0;
    // Any result other than 0 fails: -1 comes from a checksum mismatch, and 1 means the entry
    // holds more data than its stat size.
    if (ok && zip_fread(datei, &rest, 1) != 0)
        ok = false;
    zip_fclose(datei);
    return ok;
}

// Only entries made on Unix are examined. For them the upper 16 bits of the external attributes
// hold st_mode, and a type field (mask 0170000) equal to 0120000, the POSIX symlink type, marks a
// symbolic link. Entries from other systems, or whose attributes cannot be read, count as ordinary
// files.
bool IstVerweis(zip_t* z, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    if (zip_file_get_external_attributes(z, index, 0, &system, &attribute) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    constexpr zip_uint32_t Typmaske = 0170000, Verweis = 0120000;
    return ((attribute >> 16) & Typmaske) == Verweis;
}

// Passed to ZipProgress as libzip's user pointer during zip_close, so it must outlive that call.
// namen lists the files actually added, and letzter is the last index reported, so that each file
// is announced once.
struct ProgressZustand {
    IFortschritt* fortschritt = nullptr;
    const QStringList* namen = nullptr;
    int letzter = -1;
};

void ZipProgress(zip_t*, double anteil, void* ud)
{
    auto* z = static_cast<ProgressZustand*>(ud);
    const int n = int(z->namen->size());
    if (n == 0)
        return;
    const int i = std::clamp(int(anteil * n), 0, n - 1);
    if (i == z->letzter)
        return;
    z->letzter = i;
    z->fortschritt->schritt(i + 1, z->namen->at(i));
}

// Shows the archive path together with the reason; every caller returns false right after it.
void MeldeBackupFehler(const QString& archiv, const QString& grund)
{
    Meldungen().fehler(
        QStringLiteral("Die Datensicherung \"%1\" konnte nicht erstellt werden!\n%2").arg(archiv, grund));
}

void MeldeEinspielFehler(const QString& grund)
{
    Meldungen().fehler(QStringLiteral("Die Datensicherung konnte nicht eingespielt werden!\n%1\n"
                                      "Die vorhandenen Daten wurden nicht verändert.")
                           .arg(grund));
}

} // namespace

// Reads the current season list and the evaluation folders from disk. If either load fails, that
// part simply contributes no patterns. Folder entries 1..hoechster are used, capped by the array
// size.
QStringList BackupMuster()
{
    std::vector<QString> endungen;
    std::vector<JahrTyp> jahre;
    if (LadeJahre(jahre, true))
        for (const JahrTyp& j : jahre)
            endungen.push_back(j.Endung.text());

    std::vector<QString> verzeichnisse;
    SubDirArray liste;
    Word hoechster = 0;
    if (LadeAuswertungsVerzeichnisse(G().DatenVerzeichnis, liste, hoechster))
        for (size_t i = 1; i <= hoechster && i < liste.size(); ++i)
            verzeichnisse.push_back(liste[i].Verzeichnis.text());
    return MusterAus(endungen, verzeichnisse);
}

bool PasstZuBackupMuster(const QString& name, const QStringList& muster)
{
    const QStringList teile = QString(name).replace('\\', '/').split('/');
    for (const QString& m : muster) {
        const QStringList mTeile = m.split('/');
        if (mTeile.size() != teile.size())
            continue;
        bool passt = true;
        for (qsizetype i = 0; passt && i < teile.size(); ++i)
            passt = PasstWildcard(teile[i], mTeile[i]);
        if (passt)
            return true;
    }
    return false;
}

// For each pattern, the part up to the last '/' selects a folder under the data directory, and the
// rest is matched against that folder's plain files. Results are relative paths with '/', in
// pattern order and then by name ignoring case. A file already found under an earlier pattern is
// not repeated, even with a different case. ausgenommen removes one relative path, which is used
// for the archive itself.
QStringList BackupDateien(const QString& datenVerzeichnis, const QStringList& muster, const QString& ausgenommen)
{
    QStringList dateien;
    QSet<QString> gesehen; // case-folded
    const QString basis = MitSchraegstrich(datenVerzeichnis);
    for (const QString& m : muster) {
        const qsizetype s = m.lastIndexOf('/');
        const QString ordner = s < 0 ? QString() : m.left(s + 1);
        const QString dateiMuster = m.mid(s + 1);
        if (!ordner.isEmpty() && !IstSichererNamensteil(ordner.chopped(1)))
            continue;
        QDir dir(basis + ordner);
        if (!dir.exists())
            continue;
        const QFileInfoList eintraege
            = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& fi : eintraege) {
            // Symlinks are excluded by both the filter and this check, while hidden files are
            // included.
            if (fi.isSymLink() || !PasstWildcard(fi.fileName(), dateiMuster))
                continue;
            const QString rel = ordner + fi.fileName();
            if (!ausgenommen.isEmpty() && rel.compare(ausgenommen, Qt::CaseInsensitive) == 0)
                continue;
            const QString schluessel = rel.toCaseFolded();
            if (gesehen.contains(schluessel))
                continue;
            gesehen.insert(schluessel);
            dateien << rel;
        }
    }
    return dateien;
}

// The day numbers are compared as ints, so the subtraction cannot wrap. Example: with backupDatum
// 100 and intervall 7, a backup is due from day 108, because 107 - 7 = 100 is not greater.
bool IstAutomatischesBackupFaellig(bool backup, int intervall, Word backupDatum, Word heute)
{
    return backup && int(heute) - intervall > int(backupDatum);
}

bool ErstelleDatensicherung(const QString& zielOrdner, bool automatisch, IFortschritt& fortschritt)
{
    auto& g = G();
    const QString daten = MitSchraegstrich(g.DatenVerzeichnis);
    const QString ziel = MitSchraegstrich(zielOrdner);
    const QString archivPfad = ziel + BackupDateiName;

    // A target that is missing or not a directory is rejected before anything is collected or
    // opened.
    if (ziel.isEmpty() || !QFileInfo(ziel).isDir()) {
        MeldeBackupFehler(archivPfad, QStringLiteral("Das Verzeichnis \"%1\" ist nicht vorhanden!").arg(ziel));
        return false;
    }
    // An archive in the data directory itself would fit "*.ntx".
    const QString ausgenommen = IstGleicherOrdner(ziel, daten) ? QString(BackupDateiName) : QString();
    const QStringList dateien = BackupDateien(daten, BackupMuster(), ausgenommen);

    // The step count is the number of candidate files, even when automatic mode skips some of
    // them. The final step reports that full count.
    fortschritt.beginne(QStringLiteral("Initialisiere Daten ..."), int(dateien.size()));

    Archiv archiv;
    std::map<QString, zip_uint64_t> vorhanden; // case-folded name -> index, automatic mode only
    // In automatic mode an existing archive is opened for update, and its entry names are indexed
    // case-folded. If it fails the consistency check on open, the code falls through to a fresh,
    // truncated archive.
    if (automatisch && QFileInfo::exists(archivPfad)) {
        archiv.z = OeffneArchiv(archivPfad, ZIP_CHECKCONS);
        if (archiv.z) {
            const zip_int64_t n = zip_get_num_entries(archiv.z, 0);
            for (zip_int64_t i = 0; i < n; ++i)
                vorhanden[EintragsName(archiv.z, zip_uint64_t(i)).toCaseFolded()] = zip_uint64_t(i);
        }
    }
    if (!archiv.z)
        archiv.z = OeffneArchiv(archivPfad, ZIP_CREATE | ZIP_TRUNCATE);
    if (!archiv.z) {
        fortschritt.ende();
        MeldeBackupFehler(archivPfad, QStringLiteral("Die Datei kann nicht angelegt werden."));
        return false;
    }

    // Files changed on or after the day of the last backup count as changed.
    const QDate letzterTag = DatumAlsDateTime(g.Einstellungen->BackupDatum);
    // An invalid stored date gives an invalid seit, and then every file is rewritten.
    const QDateTime seit = letzterTag.isValid() ? letzterTag.startOfDay() : QDateTime();

    // A std::deque keeps earlier elements in place when more are appended, so the pointers already
    // handed to libzip stay valid.
    std::deque<QByteArray> inhalte; // the buffers must live until the archive is closed
    QStringList hinzugefuegt;
    for (const QString& rel : dateien) {
        const QFileInfo fi(daten + rel);
        // A file is skipped only in automatic mode, and only when the archive already holds an
        // entry of that name and the file was last modified before the start of the last backup
        // day. Files without an entry are always taken.
        if (automatisch && vorhanden.count(rel.toCaseFolded()) && seit.isValid() && fi.lastModified() < seit)
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly)) {
            fortschritt.ende();
            MeldeBackupFehler(archivPfad, QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(rel));
            return false;
        }
        inhalte.push_back(f.readAll());
        const QByteArray& inhalt = inhalte.back();
        zip_error_t fehler;
        zip_error_init(&fehler);
        // An empty file is passed as a null pointer with size 0, which libzip accepts for an empty
        // entry.
        zip_source_t* quelle = zip_source_buffer_create(
            inhalt.isEmpty() ? nullptr : inhalt.constData(), zip_uint64_t(inhalt.size()), 0, &fehler);
        zip_error_fini(&fehler);
        zip_int64_t index = -1;
        if (quelle) {
            // A differently cased entry of the same file is replaced, not kept beside it.
            if (const auto it = vorhanden.find(rel.toCaseFolded()); it != vorhanden.end())
                zip_delete(archiv.z, it->second);
            index = zip_file_add(archiv.z, rel.toUtf8().constData(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
            // If the add fails, libzip has not taken ownership of the source, so it is freed here;
            // after a successful add, libzip frees it.
            if (index < 0)
                zip_source_free(quelle);
        }
        if (index < 0) {
            fortschritt.ende();
            MeldeBackupFehler(archivPfad, QStringLiteral("Die Datei \"%1\" kann nicht aufgenommen werden.").arg(rel));
            return false;
        }
        zip_set_file_compression(archiv.z, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archiv.z, zip_uint64_t(index), time_t(fi.lastModified().toSecsSinceEpoch()), 0);
        hinzugefuegt << rel;
    }

    // The names the archive must hold afterwards.
    std::map<QString, QByteArray> erwartet; // name -> contents for entries written now
    QStringList namen;
    {
        // The names are collected after all deletes and adds, so they are exactly the entries the
        // archive will hold. erwartet pairs each added name with the buffer at the same position
        // in inhalte, because both lists grew together.
        const zip_int64_t n = zip_get_num_entries(archiv.z, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            const QString name = EintragsName(archiv.z, zip_uint64_t(i));
            if (!name.isEmpty())
                namen << name;
        }
        for (qsizetype i = 0; i < hinzugefuegt.size(); ++i)
            erwartet[hinzugefuegt[i]] = inhalte[size_t(i)];
    }
    // An archive that would end up with no entries is refused rather than written empty.
    if (namen.isEmpty()) {
        fortschritt.ende();
        MeldeBackupFehler(archivPfad, QStringLiteral("Es wurden keine Daten zum Sichern gefunden."));
        return false;
    }

    ProgressZustand zustand {&fortschritt, &hinzugefuegt, -1};
    // Callbacks fire during zip_close at every 1% change. With no added files there are no names
    // to report.
    if (!hinzugefuegt.isEmpty())
        zip_register_progress_callback_with_state(archiv.z, 0.01, ZipProgress, nullptr, &zustand);
    const bool geschlossen = archiv.schliessen();
    fortschritt.schritt(int(dateien.size()), QStringLiteral("Backupdatei speichern ..."));
    if (!geschlossen) {
        fortschritt.ende();
        MeldeBackupFehler(archivPfad, QStringLiteral("Die Datei kann nicht geschrieben werden."));
        return false;
    }

    // Read everything back: every name present, every checksum right, new entries equal to the files.
    bool geprueft = false;
    {
        Archiv pruefung;
        pruefung.z = OeffneArchiv(archivPfad, ZIP_RDONLY | ZIP_CHECKCONS);
        if (pruefung.z) {
            // A mismatched count fails at once. After that, each name must be found, its data must
            // read with a correct checksum, and an entry written in this run must equal the bytes
            // read from disk. Entries kept from the old archive are checked only by checksum.
            geprueft = zip_get_num_entries(pruefung.z, 0) == zip_int64_t(namen.size());
            for (const QString& name : namen) {
                if (!geprueft)
                    break;
                const zip_int64_t index = zip_name_locate(pruefung.z, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
                QByteArray inhalt;
                geprueft = index >= 0 && LeseEintrag(pruefung.z, zip_uint64_t(index), inhalt);
                if (geprueft)
                    if (const auto it = erwartet.find(name); it != erwartet.end())
                        geprueft = it->second == inhalt;
            }
        }
    }
    fortschritt.ende();
    if (!geprueft) {
        MeldeBackupFehler(archivPfad, QStringLiteral("Die Prüfung der geschriebenen Datei ist fehlgeschlagen."));
        return false;
    }
    // The backup day is stored only after verification, so after a failed run the automatic check
    // still finds a backup due.
    g.Einstellungen->BackupDatum = HeuteTagesNummer();
    return true;
}

// Returns false without a message unless backups are enabled, the interval has passed and a target
// path is set. Only then does it run an automatic, incremental backup and return that result.
bool PruefeAutomatischesBackup(IFortschritt& fortschritt)
{
    const EinstellungsTyp& e = *G().Einstellungen;
    if (!IstAutomatischesBackupFaellig(e.Backup, e.BackupIntervall, e.BackupDatum, HeuteTagesNummer()))
        return false;
    if (e.BackupPfad.trimmed().isEmpty())
        return false;
    return ErstelleDatensicherung(e.BackupPfad, true, fortschritt);
}

// SpieleDatensicherungEin asks this question and the second one in turn, and both must be
// accepted.
QString EinspielenErsteFrage()
{
    return QStringLiteral("Beim Einspielen der Datensicherung gehen ALLE aktuellen Daten\r"
                          "verloren und werden durch die Daten der Datensicherung ersetzt!\r"
                          "\r"
                          "Wollen Sie die Datensicherung wirklich einspielen?");
}

QString EinspielenZweiteFrage()
{
    return QStringLiteral("Der Vorgang kann nicht rückgängig gemacht werden!\r"
                          "\r"
                          "Wollen Sie die Datensicherung wirklich starten?");
}

namespace {

// One file entry accepted for restore. zeit stays invalid when the archive records no modification
// time.
struct EinspielEintrag {
    zip_uint64_t index = 0;
    QString name; // relative, with "/"
    QDateTime zeit;
};

// Checks every entry name; fills the entries to take. An empty result text means the archive may
// be restored.
QString PruefeEintraege(zip_t* z, std::vector<EinspielEintrag>& eintraege)
{
    // Every entry is checked before any is selected, so a single bad name, even on a folder entry,
    // rejects the whole archive.
    const zip_int64_t n = zip_get_num_entries(z, 0);
    std::vector<EinspielEintrag> alle;
    QByteArray jahre, verzeichnisse;
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto index = zip_uint64_t(i);
        const QString roh = EintragsName(z, index);
        QString name = roh;
        name.replace('\\', '/');
        const bool istOrdner = name.endsWith('/');
        if (istOrdner)
            name.chop(1);
        const QStringList teile = name.split('/');
        bool sicher = !name.isEmpty() && !name.startsWith('/');
        for (const QString& t : teile)
            sicher = sicher && IstSichererNamensteil(t);
        if (!sicher)
            return QStringLiteral("Der Eintrag \"%1\" hat einen unzulässigen Namen.").arg(roh);
        if (IstVerweis(z, index))
            return QStringLiteral("Der Eintrag \"%1\" ist ein Verweis.").arg(roh);
        if (istOrdner)
            continue; // folders are made as their files need them
        zip_stat_t st;
        zip_stat_init(&st);
        EinspielEintrag e {index, name, {}};
        if (zip_stat_index(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
            e.zeit = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        alle.push_back(e);
        // The season list and folder list are read from the archive itself, so the patterns follow
        // the backed-up data set as well as the present one.
        if (name.compare(QStringLiteral("Jahre.ntx"), Qt::CaseInsensitive) == 0 && !LeseEintrag(z, index, jahre))
            return QStringLiteral("Der Eintrag \"%1\" kann nicht gelesen werden.").arg(roh);
        if (name.compare(QStringLiteral("AuswertungsVerzeichnisse.ntx"), Qt::CaseInsensitive) == 0
            && !LeseEintrag(z, index, verzeichnisse))
            return QStringLiteral("Der Eintrag \"%1\" kann nicht gelesen werden.").arg(roh);
    }

    // The patterns of the backed-up data set and of the present one; the live season always.
    std::vector<QString> endungen {QStringLiteral("ntx")};
    for (const QString& e : EndungenAus(jahre))
        endungen.push_back(e);
    std::vector<QString> ordner = VerzeichnisseAus(verzeichnisse);
    // Both pattern sets are merged without regard to case, so files of seasons in the backup and
    // files of seasons present now are both taken.
    QStringList muster = MusterAus(endungen, ordner);
    for (const QString& m : BackupMuster())
        if (!muster.contains(m, Qt::CaseInsensitive))
            muster << m;

    QSet<QString> gesehen;
    for (const EinspielEintrag& e : alle) {
        // Entries that match no pattern are left out without a message, as is a copy of the backup
        // archive. Two selected names that differ only in case make the archive unusable.
        if (!PasstZuBackupMuster(e.name, muster) || e.name.compare(BackupDateiName, Qt::CaseInsensitive) == 0)
            continue;
        if (gesehen.contains(e.name.toCaseFolded()))
            return QStringLiteral("Der Eintrag \"%1\" ist mehrfach vorhanden.").arg(e.name);
        gesehen.insert(e.name.toCaseFolded());
        eintraege.push_back(e);
    }
    // An archive whose files all fall outside the patterns is refused.
    if (eintraege.empty())
        return QStringLiteral("Die Datei enthält keine Daten von Nautex.");
    return {};
}

} // namespace

bool SpieleDatensicherungEin(const QString& quellOrdner, IFortschritt& fortschritt)
{
    auto& g = G();
    const QString daten = MitSchraegstrich(g.DatenVerzeichnis);
    const QString archivPfad = MitSchraegstrich(quellOrdner) + BackupDateiName;

    Archiv archiv;
    // ZIP_CHECKCONS makes libzip check the archive structure on open, so a damaged file is refused
    // before any question is asked.
    archiv.z = OeffneArchiv(archivPfad, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archiv.z) {
        MeldeEinspielFehler(QStringLiteral("Die Datei \"%1\" ist keine lesbare Datensicherung.").arg(archivPfad));
        return false;
    }
    std::vector<EinspielEintrag> eintraege;
    if (const QString grund = PruefeEintraege(archiv.z, eintraege); !grund.isEmpty()) {
        MeldeEinspielFehler(grund);
        return false;
    }

    // The questions come only after the archive has passed all checks. Declining returns false
    // with no message, and nothing has been changed.
    if (!Meldungen().frage(EinspielenErsteFrage()) || !Meldungen().frage(EinspielenZweiteFrage()))
        return false;

    // Unpack everything into the staging folder first.
    const QString staging = daten + StagingOrdnerName + '/';
    // A staging folder left over from an earlier run is cleared, so that its stale files cannot be
    // moved into place.
    if (QFileInfo::exists(staging))
        LoescheVerzeichnisBaum(staging);
    const QString neu = staging + QStringLiteral("neu/");
    const QString alt = staging + QStringLiteral("alt/");
    auto aufraeumen = [&] { LoescheVerzeichnisBaum(staging); };
    if (!QDir().mkpath(neu) || !QDir().mkpath(alt)) {
        aufraeumen();
        MeldeEinspielFehler(QStringLiteral("Das Verzeichnis \"%1\" kann nicht angelegt werden.").arg(staging));
        return false;
    }

    fortschritt.beginne(QStringLiteral("Initialisiere Daten ..."), int(eintraege.size()));
    int schritt = 0;
    // This phase writes only under neu/, so a read or write failure leaves the data directory
    // untouched.
    for (const EinspielEintrag& e : eintraege) {
        fortschritt.schritt(++schritt, e.name);
        QByteArray inhalt;
        bool ok = LeseEintrag(archiv.z, e.index, inhalt);
        const QString pfad = neu + e.name;
        if (ok) {
            ok = QDir().mkpath(QFileInfo(pfad).path());
            QFile f(pfad);
            // Every byte must be written and flushed. The stored time is then set, so restored
            // files keep their backed-up dates, which the incremental backup compares against.
            ok = ok && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size()
                && f.flush();
            if (ok && e.zeit.isValid())
                f.setFileTime(e.zeit, QFileDevice::FileModificationTime);
            f.close();
        }
        if (!ok) {
            fortschritt.ende();
            aufraeumen();
            MeldeEinspielFehler(QStringLiteral("Der Eintrag \"%1\" kann nicht gelesen werden.").arg(e.name));
            return false;
        }
    }

    // Move into place; existing files go aside first so that a failure can put them back.
    struct Verschoben {
        QString ziel;
        QString beiseite; // empty when there was no file
    };
    std::vector<Verschoben> erledigt;
    QString fehler;
    for (const EinspielEintrag& e : eintraege) {
        const QString ziel = daten + e.name;
        // A file of another case stands for the same one on the systems the data come from.
        const qsizetype s = e.name.lastIndexOf('/');
        const QString ordner = daten + e.name.left(s + 1);
        const QString vorhanden = ordner + VorhandenerDateiname(ordner, e.name.mid(s + 1));
        Verschoben v {ziel, {}};
        if (!QDir().mkpath(ordner)) {
            fehler = QStringLiteral("Das Verzeichnis \"%1\" kann nicht angelegt werden.").arg(ordner);
            break;
        }
        // An existing file is renamed into alt/ under the entry's name before the new file is
        // moved in. v.ziel records where it lived, so that undo can put it back there.
        if (QFileInfo::exists(vorhanden)) {
            v.beiseite = alt + e.name;
            if (!QDir().mkpath(QFileInfo(v.beiseite).path()) || !QFile::rename(vorhanden, v.beiseite)) {
                fehler = QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.").arg(e.name);
                break;
            }
            v.ziel = vorhanden == ziel ? ziel : vorhanden;
        }
        // If moving the new file fails, the file just put aside is returned at once, because it is
        // not yet in erledigt.
        if (!QFile::rename(neu + e.name, ziel)) {
            if (!v.beiseite.isEmpty())
                QFile::rename(v.beiseite, v.ziel);
            fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(e.name);
            break;
        }
        if (v.ziel != ziel) { // the old file had another case: the new name is the one to undo
            erledigt.push_back({ziel, {}});
            erledigt.push_back({v.ziel, v.beiseite});
            continue;
        }
        erledigt.push_back(v);
    }
    fortschritt.ende();
    if (!fehler.isEmpty()) {
        // Undo runs newest first. Files that had no predecessor are removed, and each of the
        // others is replaced by its copy from alt/.
        for (auto it = erledigt.rbegin(); it != erledigt.rend(); ++it) {
            if (it->beiseite.isEmpty())
                QFile::remove(it->ziel);
            else {
                QFile::remove(it->ziel);
                QFile::rename(it->beiseite, it->ziel);
            }
        }
        aufraeumen();
        MeldeEinspielFehler(fehler);
        return false;
    }
    // After success the staging folder is deleted, including the replaced files in alt/, so the
    // old data are gone from this point on.
    aufraeumen();

    // The restored files may name another chosen season and result folder.
    LadeGewaehlteSaison();
    LadeAktuellesAuswertungsverzeichnis();
    LadeAlleDatenNeu();
    return true;
}
