#pragma once

// LENEX files as the program writes them: built line by line, each line indented by the nesting of
// the elements still open, then saved as UTF-8 ".lef" and packed into a ".lxf" (LenexArchiv.h).
// Attribute values are escaped with MaskiereXML on writing and unescaped on reading.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/Feldtypen.h"

class TLenex {
public:
    TLenex() = default;

    // Opens an element: its tag (the line up to its first blank, plus ">") is pushed, the line is
    // appended behind 2 * Einzug blanks and Einzug grows by one.
    void StartObjekt(const QString& zeile);
    // Closes the innermost open element ("</TAG>" one level out); nothing when none is open.
    void EndObjekt();
    // Closes every element still open, the root last.
    void EndeAlleObjekte();
    // A complete (self-closing) element line at the current level.
    void AddAttribut(const QString& zeile);
    // A line as it stands, without indentation (the XML declaration).
    void Add(const QString& zeile) { FZeilen.append(zeile); }

    const QStringList& Zeilen() const { return FZeilen; }
    Byte Einzug() const { return FEinzug; }
    bool HatOffeneObjekte() const { return !FObjekte.empty(); }
    // The file's bytes: UTF-8 byte-order mark, then the lines, each ended by CR LF.
    QByteArray AlsUtf8() const;

private:
    QStringList FZeilen;
    Byte FEinzug = 0;
    std::vector<QString> FObjekte; // the open tags such as "<MEET>", innermost last
};

// The fixed lines every written file starts with.
void LenexXMLKopf(TLenex& lenex);                           // <?xml version="1.0" encoding="UTF-8"?>
void LenexWurzelElement(TLenex& lenex, int versionsIndex);  // 0: LENEX 2.0, 1: LENEX 3.0; opened
void LenexConstructorElement(TLenex& lenex);                // CONSTRUCTOR opened
void LenexContactElement(TLenex& lenex);                    // CONTACT, then CONSTRUCTOR closed
// The four above in order for the chosen version.
void LenexDateiAnfang(TLenex& lenex, int versionsIndex);

// "&" first, then "<", ">", double quote and "'" as entities.
QString MaskiereXML(const QString& text);
// One pass from left to right: the five named entities and decimal or hexadecimal character
// references ("&#228;", "&#xE4;") become their character; a character outside Windows-1252
// becomes "?", one below 0x20 a blank. A reference with no valid number is removed; "&" that
// starts nothing known (also "&#" without ";") stays as it is.
QString EntferneXMLMaskierung(const QString& text);
// 'NAME.en="TEXT" ' with the transliterated text when the transliteration changes it, else empty.
QString LenexEnAttribut(const QString& text, const QString& attribut);
