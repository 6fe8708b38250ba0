#pragma once

// The record-file layer: every data file is a plain sequence of fixed-size records without header.
// Loading reads the whole file once and checks its size; saving makes the one-level ".bak" copy
// where one is due and writes through a temporary file, so a failed write never leaves a
// half-written or truncated file behind.

#include <QByteArray>
#include <QString>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/Feldtypen.h"

// I/O codes as the messages know them (only the low byte counts).
namespace IOCode {
constexpr int DateiNichtGefunden = 2;
constexpr int PfadNichtGefunden = 3;
constexpr int ZugriffVerweigert = 5;
constexpr int LeseFehler = 100;
constexpr int SchreibFehler = 101; // disk full
constexpr int Schreibgeschuetzt = 150;
constexpr int NichtBereit = 152;
} // namespace IOCode

// Message kinds of the data-file layer.
namespace DateiFehler {
constexpr Byte DateiNichtGefunden = 1;
constexpr Byte PfadNichtGefunden = 2;
constexpr Byte LaufwerkNichtBereit = 3;
constexpr Byte KeinPlatz = 4;
constexpr Byte Schreibgeschuetzt = 5;
constexpr Byte UngueltigerDateiname = 9;
constexpr Byte UngueltigesFormat = 10;
constexpr Byte LeseFehler = 13;
} // namespace DateiFehler

// The text of a message kind for the current file (empty for kinds without a text).
QString DateiFehlerText(Byte art);
void ZeigeDateiFehler(Byte art);
void ZeigeIOFehler(int ioCode);
// The I/O code for the errno value of a failed file operation.
int IOCodeAusErrno(int err);

bool IstDateigroesseGueltig(const QString& pfad, qint64 recordGroesse);

// Folder texts end in "/" here; both helpers keep their names for the callers.
void ErgaenzeBackslash(QString& ordner);
void EntferneBackslash(QString& ordner);

// One safe name component: not empty, not "." or "..", no "/", "\", ":" or control characters.
bool IstSichererNamensteil(const QString& name);

// The name of an existing file in the folder that equals the name but for case (files copied from
// Windows may say "Personen.NTX"); the name itself when none or when it exists as it stands.
QString VorhandenerDateiname(const QString& ordner, const QString& name);

// Sets AktuellerDateiname/AktuellerDateipfad.
void SetzeAktuelleDatei(const QString& ordner, const QString& name);

// The data directory for a program file in `programmOrdner`: the user's data location
// ("~/.local/share/Nautex/") when the program lies inside a system folder (/usr, /opt), otherwise
// the program's own folder. The folder is created when missing. Ends in "/".
QString BestimmeDatenVerzeichnis(const QString& programmOrdner);

// Deletes a folder with its contents; only folders strictly inside the data directory.
bool LoescheVerzeichnisBaum(const QString& ordner);

// The one-level ".bak" copy of a live-season file of the data directory.
bool ErstelleSicherungskopie(const QString& basisname);

// A ".bak" copy is due for files of the live season in the data directory, except the three small
// index files.
bool BrauchtSicherungskopie(const QString& ordner, const QString& basisname, const QString& endung);

enum class OeffnenFehler {
    Still,   // nothing shown
    Meldung, // the I/O message
};

// Reads the whole file. False when it cannot be opened (message per mode) or when its size is not
// a whole multiple of the record size (message kind 10); then `daten` is empty.
bool LeseRecordBytes(const QString& ordner, const QString& name, qint64 recordGroesse, QByteArray& daten,
                     OeffnenFehler modus = OeffnenFehler::Meldung);

enum class SpeicherErgebnis { Geschrieben, Leer, Fehler };

// Writes `bytes` as the whole file. Empty data delete the file instead (result Leer) unless
// `immerSchreiben`; a ".bak" copy is made first when `mitSicherung`.
SpeicherErgebnis SchreibeRecordBytes(const QString& ordner, const QString& basisname, const QString& endung,
                                     const QByteArray& bytes, bool mitSicherung, bool immerSchreiben = false);

template <class T>
bool LadeRecordDatei(const QString& ordner, const QString& name, std::vector<T>& out,
                     OeffnenFehler modus = OeffnenFehler::Meldung)
{
    static_assert(std::is_trivially_copyable_v<T>);
    out.clear();
    QByteArray daten;
    if (!LeseRecordBytes(ordner, name, sizeof(T), daten, modus))
        return false;
    out.resize(static_cast<size_t>(daten.size()) / sizeof(T));
    if (!out.empty())
        std::memcpy(static_cast<void*>(out.data()), daten.constData(), out.size() * sizeof(T));
    return true;
}

template <class T>
QByteArray RecordsAlsBytes(const T* records, size_t anzahl)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return QByteArray(reinterpret_cast<const char*>(records), static_cast<qsizetype>(anzahl * sizeof(T)));
}

template <class T>
SpeicherErgebnis SpeichereRecordDatei(const QString& ordner, const QString& basisname, const QString& endung,
                                      const std::vector<T>& records)
{
    return SchreibeRecordBytes(ordner, basisname, endung, RecordsAlsBytes(records.data(), records.size()),
                               BrauchtSicherungskopie(ordner, basisname, endung));
}
