#pragma once

// ".lxf" archives: a zip holding one ".lef" file. Writers save the ".lef" and pack it; readers take
// the first ".lef" entry into memory, so nothing is written into or deleted from the user's folder.

#include <QByteArray>
#include <QString>
#include <optional>

class TLenex;
class TDateiEintraege;

struct LenexEintrag {
    QByteArray Inhalt; // the entry's bytes
    QString Name;      // the entry's plain name (no folder part), for messages only
};

// The first entry whose name ends in ".lef" (any case) of the archive's bytes; none when the bytes
// are no zip archive or hold no such entry.
std::optional<LenexEintrag> ErsterLenexEintrag(const QByteArray& archiv);
// The same for ordner + name. Without a ".lef" entry the error box
// "Die Datei "<name>" enthält keine LENEX-Datei!" is shown. Sets AktuellerDateiname to the entry's
// name.
std::optional<LenexEintrag> EntpackeLenexDatei(const QString& ordner, const QString& name);
// Loads a LENEX file into the line reader: a ".lxf" (any case) through EntpackeLenexDatei, any
// other file as it stands. False (after the error box) when an archive holds no ".lef"; a file that
// cannot be read raises EDateiNichtLesbar.
bool LadeLenexDatei(TDateiEintraege& datei, const QString& ordner, const QString& name);

// A zip archive holding `inhalt` under `eintragName`.
QByteArray PackeLenexDaten(const QByteArray& inhalt, const QString& eintragName);
// Packs ordner + lefName into the ".lxf" of the same base name in the same folder and deletes the
// ".lef". The ".lxf" name on success, empty on failure (the ".lef" then stays).
QString PackeLenexDatei(const QString& ordner, const QString& lefName);
// Saves the lines as ordner + basisname + ".lef" (UTF-8 with byte-order mark), packs it and deletes
// the ".lef". The ".lxf" name, empty on failure.
QString SpeichereLenexDatei(const TLenex& lenex, const QString& ordner, const QString& basisname);
