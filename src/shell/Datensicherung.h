#pragma once

// Backup and restore of the data directory in one zip archive, "Nautex-Backup.ntx".
//
// The archive holds the data files of every season lying directly in the data directory ("*." and
// the season's ending, for each season of "Jahre.ntx") and the result files of every listed result
// folder ("<folder>/*.wk*", for records 1.. of "AuswertungsVerzeichnisse.ntx"), each under its name
// relative to the data directory with "/" as separator. Nothing else: no competition folders, no
// settings or secrets file, never the archive itself.
//
// Writing goes to a temporary file that replaces the archive only when complete; the archive is
// then read back and compared before `BackupDatum` moves. A restore takes only entries that fit
// the patterns, refuses archives with unsafe names, unpacks into a staging folder inside the data
// directory and moves the files into place only when every entry was read; a failure leaves the
// data directory as it was.
//
// No windows here: questions and messages go through Meldungen(), progress through IFortschritt.

#include <QString>
#include <QStringList>

#include "core/Feldtypen.h"

class IFortschritt;
struct EinstellungsTyp;

inline constexpr char BackupDateiName[] = "Nautex-Backup.ntx";

// The patterns for the current data directory, in order: "*.<ending>" per season of "Jahre.ntx",
// then "<folder>/*.wk*" per result folder 1..n. A list that cannot be read gives no patterns (its
// wrong size shows the file layer's message); folder names that are not one safe name are skipped.
QStringList BackupMuster();

// Whether a relative name ("/" or "\" as separator) fits one of the patterns (case ignored, as on
// the file systems the data come from).
bool PasstZuBackupMuster(const QString& name, const QStringList& muster);

// The files of the data directory that fit the patterns, as relative names with "/", each once,
// pattern by pattern and sorted by name within a pattern. Symbolic links are left out, and so is
// `ausgenommen` (a relative name, case ignored).
QStringList BackupDateien(
    const QString& datenVerzeichnis, const QStringList& muster, const QString& ausgenommen = QString());

// Whether the automatic backup is due today: on, and today minus the interval after the last
// backup day (whole numbers, no wrap-around). Interval 7 after day D: due from D + 8 on.
bool IstAutomatischesBackupFaellig(bool backup, int intervall, Word backupDatum, Word heute);

// Writes the archive into `zielOrdner`. Manual mode writes a fresh archive of every matching
// file. Automatic mode keeps the entries of an existing archive and adds or replaces the files
// that are new to it or were changed on or after the day of the last backup. Sets
// `BackupDatum` to today only after the written archive was read back and found complete; on
// failure shows an error and returns false.
bool ErstelleDatensicherung(const QString& zielOrdner, bool automatisch, IFortschritt& fortschritt);

// At start-up: runs the automatic backup into `BackupPfad` when it is due; an empty path skips
// it silently. True when a backup was written.
bool PruefeAutomatischesBackup(IFortschritt& fortschritt);

// Restores the archive of `quellOrdner`: checks it, asks the two questions, unpacks and moves the
// files into place, then reloads the season data set. False when nothing was changed (refused,
// answered No, or failed; every failure is reported).
bool SpieleDatensicherungEin(const QString& quellOrdner, IFortschritt& fortschritt);

// The questions asked before a restore.
QString EinspielenErsteFrage();
QString EinspielenZweiteFrage();
