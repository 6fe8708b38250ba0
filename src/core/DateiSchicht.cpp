/*
 * Reads and writes whole record files and turns failures into message texts. Each read or write
 * stores its folder and requested name in the global state via SetzeAktuelleDatei, and
 * DateiFehlerText builds its messages from that state. Failures travel as errno, which
 * IOCodeAusErrno maps to an IO code and ZeigeIOFehler maps to a file error kind shown by
 * ZeigeDateiFehler. Names are looked up ignoring case, writes go through QSaveFile, and .ntx files
 * of the data folder can first get a .bak copy.
 */
#include "core/DateiSchicht.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <unistd.h>

#include "core/Global.h"

QString DateiFehlerText(Byte art)
{
    const auto& g = G();
    switch (art) {
    case DateiFehler::DateiNichtGefunden:
        return QString("Ich kann die Datei \"%1%2\" nicht finden!").arg(g.AktuellerDateipfad, g.AktuellerDateiname);
    case DateiFehler::PfadNichtGefunden: {
        // Without a current path the data folder is named; the trailing separator is removed for
        // display.
        QString pfad = g.AktuellerDateipfad.isEmpty() ? g.DatenVerzeichnis : g.AktuellerDateipfad;
        EntferneBackslash(pfad);
        return QString("Ich kann den Pfad \"%1\" nicht finden!").arg(pfad);
    }
    case DateiFehler::LaufwerkNichtBereit:
        return QString("Das angewählte Laufwerk\rist nicht in Ordnung!\r(z.B. keine Diskette vorhanden)");
    case DateiFehler::KeinPlatz:
        return QString("Es ist nicht genug Platz\rauf der Diskette/Festplatte!");
    case DateiFehler::Schreibgeschuetzt:
        return QString("Die Diskette ist schreibgeschützt!");
    case DateiFehler::UngueltigerDateiname:
        return QString("Ungültiger Dateiname ") + g.AktuellerDateiname;
    case DateiFehler::UngueltigesFormat:
        return QString("Ungültiges Format der Datei \"%1\"").arg(g.AktuellerDateiname);
    case DateiFehler::LeseFehler:
        return QString("Lesefehler beim Laden der Datei \"%1\" aufgetreten!").arg(g.AktuellerDateiname);
    default:
        return {};
    }
}

void ZeigeDateiFehler(Byte art)
{
    const QString text = DateiFehlerText(art);
    if (!text.isEmpty())
        Meldungen().fehler(text);
}

void ZeigeIOFehler(int ioCode)
{
    // Only the low byte is compared, so a code with higher bits set still maps. Access denied is
    // reported as an invalid file name and a write error as lack of space; unknown codes show
    // nothing.
    switch (ioCode & 0xFF) {
    case IOCode::DateiNichtGefunden: ZeigeDateiFehler(DateiFehler::DateiNichtGefunden); break;
    case IOCode::PfadNichtGefunden: ZeigeDateiFehler(DateiFehler::PfadNichtGefunden); break;
    case IOCode::ZugriffVerweigert: ZeigeDateiFehler(DateiFehler::UngueltigerDateiname); break;
    case IOCode::LeseFehler: ZeigeDateiFehler(DateiFehler::LeseFehler); break;
    case IOCode::SchreibFehler: ZeigeDateiFehler(DateiFehler::KeinPlatz); break;
    case IOCode::Schreibgeschuetzt: ZeigeDateiFehler(DateiFehler::Schreibgeschuetzt); break;
    case IOCode::NichtBereit: ZeigeDateiFehler(DateiFehler::LaufwerkNichtBereit); break;
    default: break;
    }
}

int IOCodeAusErrno(int err)
{
    switch (err) {
    case ENOENT: return IOCode::DateiNichtGefunden;
    case ENOTDIR: return IOCode::PfadNichtGefunden;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENAMETOOLONG: return IOCode::ZugriffVerweigert;
    case ENOSPC:
    case EDQUOT: return IOCode::SchreibFehler;
    case EROFS: return IOCode::Schreibgeschuetzt;
    case EIO: return IOCode::LeseFehler;
    case ENXIO:
    case ENODEV: return IOCode::NichtBereit;
    default: return 0;
    }
}

namespace {

// errno of a failed open: a missing folder is "path not found", not "file not found".
int OeffnenCode(const QString& ordner, int err)
{
    if (err == ENOENT && !QFileInfo(ordner.isEmpty() ? QStringLiteral(".") : ordner).isDir())
        return IOCode::PfadNichtGefunden;
    return IOCodeAusErrno(err);
}

} // namespace

bool IstDateigroesseGueltig(const QString& pfad, qint64 recordGroesse)
{
    if (recordGroesse <= 0)
        return false;
    QFileInfo fi(pfad);
    // A missing file passes, so the later open reports the error. Otherwise, with 40-byte records,
    // a size of 120 passes and 121 fails.
    if (!fi.exists())
        return true;
    return fi.size() % recordGroesse == 0;
}

void ErgaenzeBackslash(QString& ordner)
{
    // Appends '/', not a backslash; an empty folder stays empty, so folder plus name remains a
    // relative name.
    if (!ordner.isEmpty() && !ordner.endsWith('/'))
        ordner += '/';
}

void EntferneBackslash(QString& ordner)
{
    if (ordner.endsWith('/') || ordner.endsWith('\\'))
        ordner.chop(1);
}

bool IstSichererNamensteil(const QString& name)
{
    // Rejects empty names, "." and "..", and any name containing a slash, backslash, colon or
    // control character.
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (QChar c : name)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

QString VorhandenerDateiname(const QString& ordner, const QString& name)
{
    const QString voll = ordner + name;
    // An exact match wins first. Otherwise the folder is listed and the first entry equal ignoring
    // case is returned, so "KLASSEN.NTX" on disk is found for "Klassen.ntx". With no match the
    // requested name is returned, so a new file is created with it.
    if (QFileInfo::exists(voll))
        return name;
    const QDir dir(ordner.isEmpty() ? QStringLiteral(".") : ordner);
    const QStringList treffer =
        dir.entryList(QStringList{name}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& t : treffer)
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return name;
}

void SetzeAktuelleDatei(const QString& ordner, const QString& name)
{
    auto& g = G();
    g.AktuellerDateiname = name;
    g.AktuellerDateipfad = ordner;
}

QString BestimmeDatenVerzeichnis(const QString& programmOrdner)
{
    QString ordner = QDir::cleanPath(programmOrdner);
    // A program folder under /usr or /opt is replaced by the generic data location plus "Nautex".
    // The folder is created if missing and returned with a trailing slash.
    const bool systemOrdner = ordner.startsWith("/usr/") || ordner.startsWith("/opt/") || ordner == "/usr" ||
                              ordner == "/opt";
    if (systemOrdner)
        ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Nautex";
    QDir().mkpath(ordner);
    return ordner + '/';
}

bool LoescheVerzeichnisBaum(const QString& ordner)
{
    const QString daten = QDir(G().DatenVerzeichnis).canonicalPath();
    const QString ziel = QDir(ordner).canonicalPath();
    // Canonical paths resolve links and "..", so only a folder strictly inside the data folder is
    // removed. The data folder itself, anything outside it and a missing path (empty canonical
    // path) give false.
    if (daten.isEmpty() || ziel.isEmpty() || ziel == daten || !ziel.startsWith(daten + '/'))
        return false;
    return QDir(ziel).removeRecursively();
}

bool BrauchtSicherungskopie(const QString& ordner, const QString& basisname, const QString& endung)
{
    if (endung.compare(".ntx", Qt::CaseInsensitive) != 0)
        return false;
    if (QDir::cleanPath(ordner) != QDir::cleanPath(G().DatenVerzeichnis))
        return false;
    // Only .ntx files directly in the data folder get a backup, except the three listed index
    // files.
    return basisname != "MeldungsVerzeichnisse" && basisname != "AuswertungsVerzeichnisse" && basisname != "Endung";
}

bool ErstelleSicherungskopie(const QString& basisname)
{
    const QString dir = G().DatenVerzeichnis;
    const QString bak = dir + VorhandenerDateiname(dir, basisname + ".bak");
    const QString alt = dir + VorhandenerDateiname(dir, basisname + ".ntx");
    // The old backup is removed first, since link fails when the target exists.
    if (QFileInfo::exists(bak) && !QFile::remove(bak))
        return false;
    if (!QFileInfo::exists(alt))
        return true;
    // A hard link keeps the old file in place until the new one has been written completely.
    if (::link(QFile::encodeName(alt).constData(), QFile::encodeName(dir + basisname + ".bak").constData()) == 0)
        return true;
    // Copying is the fallback when the file system refuses a hard link.
    return QFile::copy(alt, dir + basisname + ".bak");
}

bool LeseRecordBytes(const QString& ordner, const QString& name, qint64 recordGroesse, QByteArray& daten,
                     OeffnenFehler modus)
{
    daten.clear();
    const QString echt = VorhandenerDateiname(ordner, name);
    // The requested name, not the spelling found on disk, is stored for messages.
    SetzeAktuelleDatei(ordner, name);
    QFile f(ordner + echt);
    if (!f.open(QIODevice::ReadOnly)) {
        const int err = errno;
        // Open failures are reported only in Meldung mode, while the format and read errors below
        // are always reported. A missing file is told apart from a missing folder by OeffnenCode.
        if (modus == OeffnenFehler::Meldung)
            ZeigeIOFehler(f.exists() ? IOCodeAusErrno(err) : OeffnenCode(ordner, ENOENT));
        return false;
    }
    if (!IstDateigroesseGueltig(f.fileName(), recordGroesse)) {
        ZeigeDateiFehler(DateiFehler::UngueltigesFormat);
        return false;
    }
    daten = f.readAll();
    // A read error or a size that is not a multiple of the record size leaves daten empty and
    // returns false.
    if (f.error() != QFileDevice::NoError || daten.size() % recordGroesse != 0) {
        daten.clear();
        ZeigeDateiFehler(DateiFehler::LeseFehler);
        return false;
    }
    return true;
}

SpeicherErgebnis SchreibeRecordBytes(const QString& ordner, const QString& basisname, const QString& endung,
                                     const QByteArray& bytes, bool mitSicherung, bool immerSchreiben)
{
    if (mitSicherung)
        ErstelleSicherungskopie(basisname);
    const QString name = VorhandenerDateiname(ordner, basisname + endung);
    SetzeAktuelleDatei(ordner, basisname + endung);
    const QString voll = ordner + name;
    // Empty data remove the file and return Leer without checking the removal; with immerSchreiben
    // an empty file is written instead.
    if (bytes.isEmpty() && !immerSchreiben) {
        QFile::remove(voll);
        return SpeicherErgebnis::Leer;
    }
    QSaveFile f(voll);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int err = errno;
        // With the folder present, an unmapped errno is shown as access denied; a missing folder
        // is reported as path not found.
        ZeigeIOFehler(QFileInfo(ordner.isEmpty() ? QStringLiteral(".") : ordner).isDir()
                          ? (IOCodeAusErrno(err) ? IOCodeAusErrno(err) : IOCode::ZugriffVerweigert)
                          : IOCode::PfadNichtGefunden);
        return SpeicherErgebnis::Fehler;
    }
    errno = 0;
    // QSaveFile writes to a temporary file and replaces the target only on commit. cancelWriting
    // drops the temporary file, so on failure the previous file stays as it was.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        const int err = errno;
        f.cancelWriting();
        const int code = IOCodeAusErrno(err);
        ZeigeIOFehler(code ? code : IOCode::SchreibFehler);
        return SpeicherErgebnis::Fehler;
    }
    return SpeicherErgebnis::Geschrieben;
}
