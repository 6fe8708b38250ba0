/*
 * Moves LENEX data between ".lxf" zip archives and the program, with libzip working on memory
 * buffers. Reading opens the archive's bytes as a buffer source and scans the entries for the
 * first complete ".lef" within the size limit. It returns that entry's bytes with a folder-free
 * name, and LadeLenexDatei hands them to the line reader, or loads a non-archive file directly.
 * Writing goes the other way: SpeichereLenexDatei saves the lines as ".lef", and PackeLenexDatei
 * zips it through PackeLenexDaten into a ".lxf". Only after that write is committed is the ".lef"
 * removed.
 */
#include "exchange/LenexArchiv.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

#include "core/Global.h"
#include "core/Seams.h"
#include "exchange/DateiEintraege.h"
#include "exchange/Lenex.h"

namespace {

// Larger entries are no LENEX file of a competition and are not taken into memory.
constexpr zip_uint64_t MaxEintragGroesse = 1024ull * 1024ull * 1024ull;

// Owns the libzip handles of one read. Once archiv is set, the source belongs to it, so the
// destructor frees exactly one of the two and every early return in ErsterLenexEintrag releases
// them.
struct ZipQuelle {
    zip_source_t* quelle = nullptr;
    zip_t* archiv = nullptr;
    ~ZipQuelle()
    {
        if (archiv)
            zip_discard(archiv); // also frees the source it was opened from
        else if (quelle)
            zip_source_free(quelle);
    }
};

// The plain name of an entry: no folder part, also not with backslashes.
QString PlainerName(const char* name)
{
    QString n = QString::fromUtf8(name);
    // lastIndexOf gives -1 when there is no separator, so schnitt + 1 is 0 and the whole name is
    // kept. For "a\b/c.lef" the '/' at 3 is the later one, and "c.lef" remains.
    const qsizetype schnitt = std::max(n.lastIndexOf(QLatin1Char('/')), n.lastIndexOf(QLatin1Char('\\')));
    return n.mid(schnitt + 1);
}

QString BasisName(const QString& name)
{
    // A dot at position 0 does not count, so ".lef" stays whole, while "meet.v2.lef" gives
    // "meet.v2".
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt > 0 ? name.left(punkt) : name;
}

} // namespace

std::optional<LenexEintrag> ErsterLenexEintrag(const QByteArray& archiv)
{
    ZipQuelle z;
    zip_error_t fehler;
    zip_error_init(&fehler);
    // With freep 0 the source reads archiv's bytes in place and does not free them, so the
    // QByteArray must outlive z, which it does here.
    z.quelle = zip_source_buffer_create(archiv.constData(), static_cast<zip_uint64_t>(archiv.size()), 0, &fehler);
    if (!z.quelle) {
        zip_error_fini(&fehler);
        return std::nullopt;
    }
    // On success the source belongs to z.archiv; on failure z still holds only the source and
    // frees it.
    z.archiv = zip_open_from_source(z.quelle, ZIP_RDONLY, &fehler);
    zip_error_fini(&fehler);
    if (!z.archiv)
        return std::nullopt;
    // A negative count (error) means the loop does not run, and the result is none.
    const zip_int64_t anzahl = zip_get_num_entries(z.archiv, 0);
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // The extension is plain ASCII in every code page; the raw name is enough to test it.
        const char* roh = zip_get_name(z.archiv, index, ZIP_FL_ENC_RAW);
        if (!roh || !QByteArray(roh).toLower().endsWith(".lef"))
            continue;
        zip_stat_t st;
        // Entries of unknown size or above 1 GiB are skipped like non-".lef" ones, so the resize
        // below only ever gets a checked size.
        if (zip_stat_index(z.archiv, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > MaxEintragGroesse)
            continue;
        zip_file_t* datei = zip_fopen_index(z.archiv, index, 0);
        if (!datei)
            continue;
        QByteArray inhalt;
        inhalt.resize(static_cast<qsizetype>(st.size));
        zip_uint64_t gelesen = 0;
        // zip_fread may return fewer bytes than asked, so reading repeats until the stated size is
        // reached; 0 or a negative count ends it early.
        while (gelesen < st.size) {
            const zip_int64_t n = zip_fread(datei, inhalt.data() + gelesen, st.size - gelesen);
            if (n <= 0)
                break;
            gelesen += static_cast<zip_uint64_t>(n);
        }
        zip_fclose(datei);
        if (gelesen != st.size)
            continue; // damaged entry: try the next one
        // Names without the UTF-8 flag are taken in the zip's legacy code page.
        const char* name = zip_get_name(z.archiv, index, ZIP_FL_ENC_GUESS);
        // The guessed-encoding name is preferred; the raw name is the fallback when none can be
        // given.
        return LenexEintrag{std::move(inhalt), PlainerName(name ? name : roh)};
    }
    return std::nullopt;
}

std::optional<LenexEintrag> EntpackeLenexDatei(const QString& ordner, const QString& name)
{
    // ordner is joined to name as it stands, so it must already end with its separator.
    QFile datei(ordner + name);
    std::optional<LenexEintrag> eintrag;
    if (datei.open(QIODevice::ReadOnly))
        eintrag = ErsterLenexEintrag(datei.readAll());
    // A file that cannot be opened leaves eintrag empty and gets the same message as an archive
    // without a ".lef".
    if (!eintrag) {
        Meldungen().fehler(QStringLiteral("Die Datei \"%1\" enthält keine LENEX-Datei!").arg(name));
        return std::nullopt;
    }
    // Only a found entry changes the global current file name.
    G().AktuellerDateiname = eintrag->Name;
    return eintrag;
}

bool LadeLenexDatei(TDateiEintraege& datei, const QString& ordner, const QString& name)
{
    // The case-insensitive test sends "MEET.LXF" to the unpacker; ".lef" and every other name go
    // straight to datei.Laden.
    if (!name.toLower().endsWith(QLatin1String(".lxf"))) {
        datei.Laden(ordner, name);
        return true;
    }
    std::optional<LenexEintrag> eintrag = EntpackeLenexDatei(ordner, name);
    if (!eintrag)
        return false;
    // The entry's name only names the file in messages; the lines are split as a ".lef".
    datei.LadenAusDaten(eintrag->Inhalt, BasisName(eintrag->Name) + QLatin1String(".lef"));
    return true;
}

QByteArray PackeLenexDaten(const QByteArray& inhalt, const QString& eintragName)
{
    zip_error_t fehler;
    zip_error_init(&fehler);
    // An empty, growable buffer source that receives the archive as it is written.
    zip_source_t* ziel = zip_source_buffer_create(nullptr, 0, 0, &fehler);
    zip_error_fini(&fehler);
    if (!ziel)
        return {};
    zip_source_keep(ziel); // stays ours after zip_close, to read the archive back
    QByteArray ergebnis;
    zip_error_init(&fehler);
    // ZIP_TRUNCATE starts an empty archive in that buffer.
    zip_t* archiv = zip_open_from_source(ziel, ZIP_TRUNCATE, &fehler);
    zip_error_fini(&fehler);
    bool ok = archiv != nullptr;
    if (ok) {
        // zip_source_buffer reads inhalt in place, so inhalt must stay alive until zip_close
        // writes the archive.
        zip_source_t* quelle =
            zip_source_buffer(archiv, inhalt.constData(), static_cast<zip_uint64_t>(inhalt.size()), 0);
        const QByteArray name = eintragName.toUtf8();
        ok = quelle && zip_file_add(archiv, name.constData(), quelle, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0;
        // A source that zip_file_add did not take is still ours and is freed here.
        if (!ok && quelle)
            zip_source_free(quelle);
        if (ok) {
            // zip_close writes the archive into ziel; when it fails, the archive handle must still
            // be discarded.
            ok = zip_close(archiv) == 0;
            if (!ok)
                zip_discard(archiv);
        } else {
            zip_discard(archiv);
        }
    }
    zip_stat_t st;
    // The written bytes are read back from the kept source. Any failure leaves ergebnis empty,
    // which callers treat as failure.
    if (ok && zip_source_stat(ziel, &st) == 0 && zip_source_open(ziel) == 0) {
        ergebnis.resize(static_cast<qsizetype>(st.size));
        const zip_int64_t n = zip_source_read(ziel, ergebnis.data(), st.size);
        if (n < 0 || static_cast<zip_uint64_t>(n) != st.size)
            ergebnis.clear();
        zip_source_close(ziel);
    }
    // Drops the reference taken by zip_source_keep.
    zip_source_free(ziel);
    return ergebnis;
}

QString PackeLenexDatei(const QString& ordner, const QString& lefName)
{
    QFile lef(ordner + lefName);
    if (!lef.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = lef.readAll();
    lef.close();
    // The entry is stored under lefName itself, so a name with folders keeps them inside the
    // archive.
    const QByteArray archiv = PackeLenexDaten(inhalt, lefName);
    if (archiv.isEmpty())
        return {};
    const QString lxfName = BasisName(lefName) + QLatin1String(".lxf");
    QSaveFile lxf(ordner + lxfName);
    // QSaveFile writes to a temporary file and only commit puts the ".lxf" in place. A failed
    // write therefore leaves an earlier ".lxf" and the ".lef" as they were.
    if (!lxf.open(QIODevice::WriteOnly) || lxf.write(archiv) != archiv.size() || !lxf.commit())
        return {};
    // The ".lef" is removed only after a committed ".lxf"; the result of the removal is not
    // checked.
    QFile::remove(ordner + lefName);
    return lxfName;
}

QString SpeichereLenexDatei(const TLenex& lenex, const QString& ordner, const QString& basisname)
{
    const QString lefName = basisname + QLatin1String(".lef");
    // For basisname "Meldung" this writes "Meldung.lef", which packing then turns into
    // "Meldung.lxf".
    QSaveFile lef(ordner + lefName);
    const QByteArray inhalt = lenex.AlsUtf8();
    if (!lef.open(QIODevice::WriteOnly) || lef.write(inhalt) != inhalt.size() || !lef.commit())
        return {};
    return PackeLenexDatei(ordner, lefName);
}
