#pragma once

// What every list file shares: the program's name and version texts, the frame of HTML pages, the
// output folder, the paths in the data directory and the names of output files.
//
// HTML pages are lists of text lines that the caller writes in Windows-1252 (the head declares
// "iso-8859-1"). Every text taken from data goes into a page through HTMLText, so that a title or a
// club name cannot add markup to the page.

#include <QString>
#include <QStringList>

#include "core/Dateinamen.h" // DateinameAusText

struct VereinsDatenTyp;

// --- Program name and version ------------------------------------------------------------------

QString ProgrammName();           // "Nautex"
QString ProgrammVersionsNummer(); // the version of this build, e.g. "2.3.7"
QString ProgrammVersion();        // Str20: "Nautex " + version
// The footer line of printed lists and text files: ProgrammVersion right-aligned in the width.
QString VersionsZeile(int breite);
// The same with " - Software für Schwimmvereine und Startgemeinschaften" behind the version.
QString VersionsZeileMitUntertitel(int breite);

// --- HTML --------------------------------------------------------------------------------------

// The text with & < > " written as character references.
QString HTMLText(const QString& text);

// The head lines from "<!DOCtype html>" to "<body>"; nothing at all with the setting HTMLAlsInclude.
// Title (up to 100 characters), program name (20), club name (40) and version (10) are cut, then
// escaped.
void SchreibeHTMLKopf(QStringList& zeilen, const QString& titel, const QString& programmName,
                      const QString& vereinsName, const QString& version);
// "<hr/>", "<center>", the line "erstellt am" with today's date and the program, "</center>", and
// without HTMLAlsInclude "</body>" and "</html>".
void SchreibeHTMLFuss(QStringList& zeilen);
// The link back to the anchor "ZURUECK" at the page's top: two lines and an empty line.
void SchreibeHTMLZurueckLink(QStringList& zeilen);
// Replaces the first n blanks, from the left, by "<br>"; every blank when n is 0.
void ErsetzeLeerzeichenDurchUmbruch(QString& html, int anzahl);

// --- Folders and paths ---------------------------------------------------------------------------

// The folder every list file is written to, ending in "/". The setting AusgabeVerzeichnis, when it is
// a relative folder (also a Windows folder with a leading backslash or a drive, from an old settings
// file), lies below the program's folder; empty it is the program's folder itself. The program's
// folder is the data directory's base: the program's own folder, or the user's data location for a
// program installed in a system folder. A missing folder is created; a failure shows later, when the
// file is written.
QString AusgabePfad();
// Data directory + name. Empty when the name (a folder or file name, often read from a record) is
// not one safe name component or no data directory is set.
QString DatenDateiPfad(const QString& name);
// The folder for temporary files, ending in "/".
QString TempVerzeichnis();

// The own club's name for output file names, with " (" + Kuerzel + ")" of the contact record when it
// has one; blanks removed, accented letters spelled out, made file-name safe.
QString VereinsnameFuerDateinamen(const VereinsDatenTyp* kontakt);
// Str40: "Neue" + "Vereinsrekorde" (kind 0) or "Altersklassenrekorde" (other kinds), with the ending
// when `mitEndung`.
QString NeueRekordeDateiname(int art, const QString& endung, bool mitEndung);
// Deletes the competition file `dateiname` and the same name with the extension ".wk" from the folder
// AktuellerDateipfad (relative to the data directory, or a folder inside it). Missing files, unsafe
// names and folders outside the data directory are ignored.
void LoescheAuswertungsDatei(const QString& dateiname);
