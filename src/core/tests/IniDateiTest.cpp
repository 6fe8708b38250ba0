/*
 * Tests TIniDatei, the INI reader and writer. Text comes in through setzeText or a file path and
 * is read with leseText, leseZahl and leseBool, which match section and key names ignoring case.
 * schreibe* and loesche* change it, and alsBytes or speichern turn it back into bytes. Unchanged
 * text must come back byte for byte, and writes must keep comments and line order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/IniDatei.h"

// Values are trimmed and their quotes dropped, so the quoted name with a trailing blank reads back
// bare. schluessel gives the key names in their original case and file order.
TEST(IniDatei, ReadsSectionsAndKeysIgnoringCase)
{
    TIniDatei ini;
    ini.setzeText("; Kommentar\r\n[Allgemein]\r\nSortierungNachname=1\r\nName = \"Hans Meier\" \r\n"
                  "Zahl=abc\r\n\r\n[E-Mail]\r\nServer=smtp.example.org\r\n");
    EXPECT_TRUE(ini.leseBool("allgemein", "sortierungnachname", false));
    EXPECT_EQ(ini.leseText("ALLGEMEIN", "Name"), "Hans Meier");
    EXPECT_EQ(ini.leseZahl("Allgemein", "Zahl", 7), 7);           // not a number: default
    EXPECT_EQ(ini.leseZahl("Allgemein", "Fehlt", 3), 3);          // missing key
    EXPECT_FALSE(ini.leseBool("Allgemein", "Zahl", false));       // not a number: default
    EXPECT_EQ(ini.leseText("e-mail", "SERVER"), "smtp.example.org");
    EXPECT_EQ(ini.schluessel("Allgemein"), (QStringList{"SortierungNachname", "Name", "Zahl"}));
}

// The first check shows that parsing alone changes no byte, blank lines and comments included. An
// existing key is overwritten in place and keeps its own spelling "x". A new key goes to the end
// of its section, before the blank line. A new section is added at the end of the text, and a line
// break inside a value becomes a blank.
TEST(IniDatei, WritingKeepsOrderCommentsAndAddsNewKeysToTheirSection)
{
    TIniDatei ini;
    const QByteArray vorher = "; Kopf\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n";
    ini.setzeText(vorher);
    EXPECT_EQ(ini.alsBytes(), vorher);
    ini.schreibeZahl("a", "X", 5);
    ini.schreibeBool("A", "neu", true);
    ini.schreibeText("C", "z", "zeile1\nzeile2");
    EXPECT_EQ(ini.alsBytes(), QByteArray("; Kopf\r\n[A]\r\nx=5\r\nneu=1\r\n\r\n[B]\r\ny=2\r\n[C]\r\nz=zeile1 zeile2\r\n"));
}

// The expected bytes hold one byte per umlaut and per euro sign, so the file is not UTF-8. A fresh
// object reading it with an upper-case section name shows that decoding and case folding fit
// together.
TEST(IniDatei, UmlautsAreWindows1252OnDisk)
{
    QTemporaryDir dir;
    const QString pfad = dir.path() + "/Nautex.ini";
    TIniDatei ini(pfad);
    ini.schreibeText(QString::fromUtf8("Größe"), QString::fromUtf8("Schlüssel"), QString::fromUtf8("Wert ä€"));
    ASSERT_TRUE(ini.speichern());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Gr\xF6\xDF" "e]\r\nSchl\xFCssel=Wert \xE4\x80\r\n"));
    TIniDatei wieder(pfad);
    EXPECT_EQ(wieder.leseText(QString::fromUtf8("GRÖßE"), QString::fromUtf8("schlüssel")),
              QString::fromUtf8("Wert ä€"));
}

// Deleting a section takes its header and all its keys with it.
TEST(IniDatei, DeletesKeysAndSections)
{
    TIniDatei ini;
    ini.setzeText("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    ini.loescheSchluessel("a", "X");
    ini.loescheAbschnitt("b");
    EXPECT_EQ(ini.alsBytes(), QByteArray("[A]\r\ny=2\r\n"));
    EXPECT_FALSE(ini.hatAbschnitt("B"));
}
