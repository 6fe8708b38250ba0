/*
 * Unit tests for the Lenex exchange helpers. They cover the indented line builder and its UTF-8
 * output, XML escaping and entity decoding, and the attribute readers, which remove what they
 * read. They also cover conversions of swim times, reaction times, dates and clock times in both
 * directions, the code tables for status, stroke, course, round, gender and more, the nation codes
 * and the ordered event list. Several tests are tables fed through every reader, so a new code
 * needs a row with all its expected values. The fixture resets the global state before and after
 * each test because one test writes the club name into it.
 */
#include <gtest/gtest.h>

#include "core/Datum.h"
#include "core/Global.h"
#include "exchange/Lenex.h"
#include "exchange/LenexAttribute.h"
#include "exchange/LenexCodes.h"
#include "exchange/LenexEvents.h"

namespace {

class LenexTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps the club name set in DateiAnfangUndBytes from leaking into
    // later tests and keeps earlier tests from leaking into it.
    void SetUp() override { NeuerGlobalerZustand(); }
    void TearDown() override { NeuerGlobalerZustand(); }
};

} // namespace

// --- Line builder -----------------------------------------------------------------------------------

TEST_F(LenexTest, ZeilenbauerRuecktEinUndSchliesst)
{
    TLenex l;
    // A start tag opens an object; every line added while it is open is indented two blanks per
    // open object, and EndObjekt writes the closing tag from the start tag's element name.
    l.StartObjekt(QStringLiteral("<MEET name=\"A\" city=\"B\">"));
    l.AddAttribut(QStringLiteral("<POOL lanemin=\"1\" />"));
    l.EndObjekt();
    EXPECT_EQ(l.Zeilen(), QStringList({"<MEET name=\"A\" city=\"B\">", "  <POOL lanemin=\"1\" />", "</MEET>"}));
    EXPECT_FALSE(l.HatOffeneObjekte());
    l.EndObjekt(); // nothing open: nothing added
    EXPECT_EQ(l.Zeilen().size(), 3);
    l.StartObjekt(QStringLiteral("<SESSIONS>"));
    l.StartObjekt(QStringLiteral("<SESSION number=\"1\">"));
    // Einzug counts the open objects: SESSIONS and SESSION give 2.
    EXPECT_EQ(l.Einzug(), 2);
    // Objects are closed innermost first, each closing line at its start tag's indentation.
    l.EndeAlleObjekte();
    EXPECT_EQ(l.Zeilen().mid(3), QStringList({"<SESSIONS>", "  <SESSION number=\"1\">", "  </SESSION>", "</SESSIONS>"}));
}

TEST_F(LenexTest, DateiAnfangUndBytes)
{
    // Quotes and an ampersand in the club name check that the header escapes the registration
    // value (see the CONSTRUCTOR line below).
    G().EigenerVerein.Name = QStringLiteral("SV \"Nixe\" & Co");
    // Index 0 writes a version 2.0 header and index 1 a version 3.0 header; everything else is
    // expected to be the same.
    for (int index : {0, 1}) {
        TLenex l;
        LenexDateiAnfang(l, index);
        l.EndeAlleObjekte();
        const QStringList& z = l.Zeilen();
        // Six lines: the XML declaration, LENEX, CONSTRUCTOR, the CONTACT nested inside it, and
        // the two closing tags added by EndeAlleObjekte.
        ASSERT_EQ(z.size(), 6);
        EXPECT_EQ(z[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        EXPECT_EQ(z[1], index == 0 ? "<LENEX version=\"2.0\" >" : "<LENEX version=\"3.0\" >");
        EXPECT_TRUE(z[2].startsWith("  <CONSTRUCTOR name=\"Nautex\" version=\"")) << z[2].toStdString();
        EXPECT_TRUE(z[2].contains("registration=\"SV &quot;Nixe&quot; &amp; Co\"")) << z[2].toStdString();
        EXPECT_TRUE(z[3].startsWith("    <CONTACT name=\"Nautex\" ")) << z[3].toStdString();
        EXPECT_TRUE(z[3].endsWith("/>"));
        EXPECT_EQ(z[4], "  </CONSTRUCTOR>");
        EXPECT_EQ(z[5], "</LENEX>");
        // AlsUtf8 puts the UTF-8 byte-order mark in front and ends every line, the last one
        // included, with CR LF.
        const QByteArray bytes = l.AlsUtf8();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LENEX "));
        EXPECT_TRUE(bytes.endsWith("</LENEX>\r\n"));
    }
}

// --- Escaping ---------------------------------------------------------------------------------------

TEST_F(LenexTest, Maskierung)
{
    // Escaping does not recognise entities that are already there, so the ampersand of "&lt;" is
    // escaped again.
    EXPECT_EQ(MaskiereXML("&lt;"), "&amp;lt;");
    EXPECT_EQ(MaskiereXML("a<b>\"c\" & 'd'"), "a&lt;b&gt;&quot;c&quot; &amp; &apos;d&apos;");
    const struct {
        const char* ein;
        const char16_t* aus;
    } faelle[] = {
        {"&amp;lt;", u"&lt;"},           // one pass: "&amp;" is not resolved twice
        {"&amp;#228;", u"&#228;"},
        {"&lt;&gt;&quot;&apos;&amp;", u"<>\"'&"},
        {"M&#252;ller", u"Müller"},
        {"M&#xFC;ller &#XFC;", u"Müller ü"},
        {"&#8364; &#x20AC;", u"€ €"},    // Unicode, held by Windows-1252
        {"&#150;", u"?"},                // U+0096 is no Windows-1252 character
        {"&#x41F;&#1080;", u"??"},       // Cyrillic
        {"a&#10;b&#9;c", u"a b c"},      // control characters become blanks
        {"a&#abc;b", u"ab"},             // no number: removed
        {"a&#12b", u"a&#12b"},           // no ";": stays
        {"a & b &unknown;", u"a & b &unknown;"},
        {"&#99999999999;", u"?"},
    };
    // Decoding is one pass over the text. Numeric references may be decimal or hexadecimal with x
    // or X, and a character outside Windows-1252 becomes "?". Control characters become blanks,
    // and a reference without digits is dropped. A reference without ";" and an unknown named
    // entity stay as they are.
    for (const auto& f : faelle)
        EXPECT_EQ(EntferneXMLMaskierung(QString::fromUtf8(f.ein)), QString::fromUtf16(f.aus)) << f.ein;
    // Escaping and then decoding gives back the original text for all five special characters.
    EXPECT_EQ(EntferneXMLMaskierung(MaskiereXML("<&\"'>x")), "<&\"'>x");
}

TEST_F(LenexTest, TransliterierterZwilling)
{
    // The ".en" twin holds the transliteration ("ü" to "ue") with a trailing blank, and it is
    // written only when that transliteration differs from the name; "Meyer" gives an empty string.
    EXPECT_EQ(LenexEnAttribut(QStringLiteral("Müller"), "lastname"), "lastname.en=\"Mueller\" ");
    EXPECT_EQ(LenexEnAttribut(QStringLiteral("Meyer"), "lastname"), "");
}

// --- Attribute readers --------------------------------------------------------------------------

TEST_F(LenexTest, AttributWirdGelesenUndEntfernt)
{
    QString z = QStringLiteral("<ATHLETE athleteid=\"5\" lastname=\" M&#252;ller &amp; S&ouml;hne \" gender=\"F\" />");
    // The value is trimmed and its known entities are decoded, while "&ouml;" is not among them
    // and stays. The attribute is then cut out of the string.
    EXPECT_EQ(LeseAttribut(z, "lastname"), QStringLiteral("Müller & S&ouml;hne"));
    EXPECT_EQ(LeseAttribut(z, "lastname"), ""); // read only once
    EXPECT_EQ(LeseZahlAttribut(z, "athleteid"), 5);
    // A missing attribute reads as 0, and so does a value that is not wholly a number (the "12a"
    // case below).
    EXPECT_EQ(LeseZahlAttribut(z, "missing"), 0);
    EXPECT_TRUE(HatAttribut(z, "gender"));
    EXPECT_EQ(LeseGeschlechtAttribut(z, "gender"), 2);
    // Each removed attribute leaves its separating blank behind, hence four blanks in front of
    // "/>".
    EXPECT_EQ(z, "<ATHLETE    />");
    QString keineZahl = QStringLiteral("<X n=\"12a\" />");
    EXPECT_EQ(LeseZahlAttribut(keineZahl, "n"), 0);
}

TEST_F(LenexTest, LaengererNameMitGleichemEndeWirdUebergangen)
{
    // "date" must not be taken from "birthdate"; both stay readable in either order.
    QString z = QStringLiteral("<ATHLETE birthdate=\"2001-02-03\" date=\"2024-05-06\" gender=\"M\">");
    // ISO dates come back as day.month.year text.
    EXPECT_EQ(LeseDatumTextAttribut(z, "date"), "06.05.2024");
    EXPECT_EQ(LeseDatumTextAttribut(z, "birthdate"), "03.02.2001");
    // A name that appears inside another attribute's quoted value is not matched; the real
    // attribute after it is found.
    QString y = QStringLiteral("<X name=\"a date=&quot;x\" date=\"2024-05-06\"/>");
    EXPECT_EQ(LeseAttribut(y, "date"), "2024-05-06");
    QString w = QStringLiteral("<X birthdate=\"2001-02-03\"/>");
    // Only a whole attribute name matches, so asking for "date" finds nothing in "birthdate".
    EXPECT_EQ(LeseAttribut(w, "date"), "");
}

TEST_F(LenexTest, Zeiten)
{
    const struct {
        const char* wert;
        bool stunden;
        const char* zeit;
    } faelle[] = {
        {"00:01:05.32", false, " 1:05,32"},  {"00:01:05.32", true, " 0:01:05,32"},
        {"01:05:03.22", false, " 1:05:03,22"}, {"00:12:00.00", false, "12:00,00"},
        {"NT", false, " 0:00,00"},           {"NT", true, " 0:00:00,00"},
        {"00:00:00.00", false, " 0:00,00"},  {"00:00:28.5", false, " 0:28,50"},
        {"unsinn", false, " 0:00,00"},        {"00:61:00.00", false, " 0:00,00"},
    };
    // Swim times come back with a decimal comma and minutes padded with a blank to two places.
    // Hours appear when requested or when non-zero (" 1:05:03,22"), and a one-digit fraction is
    // filled up (".5" to ",50"). "NT", nonsense and 61 minutes all give a zero time.
    for (const auto& f : faelle) {
        QString z = QStringLiteral("<RESULT swimtime=\"%1\" />").arg(QLatin1String(f.wert));
        EXPECT_EQ(LeseZeitAttribut(z, "swimtime", f.stunden), f.zeit) << f.wert;
    }
    QString ohne = QStringLiteral("<RESULT />");
    // A missing attribute gives an empty string, unlike "NT", which gives a zero time.
    EXPECT_EQ(LeseZeitAttribut(ohne, "swimtime"), "");
    EXPECT_EQ(LenexZeit(" 1:05,32"), "00:01:05.32");
    EXPECT_EQ(LenexZeit(" 1:05:03,22"), "01:05:03.22");
    // Lenex times always carry hours and two fraction digits: "12:00,0 " becomes "00:12:00.00".
    EXPECT_EQ(LenexZeit("12:00,0 "), "00:12:00.00");
    // A zero time and the edit masks' empty forms are all written as "NT".
    for (const char* keine : {"", " 0:00,00", "  :  ,  ", "--:--,--", "__:__,__"})
        EXPECT_EQ(LenexZeit(QLatin1String(keine)), "NT") << keine;
    // Round trip of what the reader gives.
    for (const char* zeit : {" 1:05,32", "59:59,99", " 2:03:04,05"}) {
        // Writing with LenexZeit and reading back gives the same text, for times with and without
        // hours.
        QString z = QStringLiteral("<R t=\"%1\" />").arg(LenexZeit(QLatin1String(zeit)));
        EXPECT_EQ(LeseZeitAttribut(z, "t"), zeit);
    }
}

TEST_F(LenexTest, ReaktionszeitenUhrzeitenUndDaten)
{
    const struct {
        const char* wert;
        const char* text;
    } reaktion[] = {{"+65", "+0,65"}, {"-3", "-0,03"}, {"65", "+0,65"}, {"+123", "+1,23"},
                    {"NT", "+0,00"}, {"", "+0,00"}, {"0.65", "+0,00"}};
    // Reaction times are hundredths with a sign; a value without a sign counts as positive (65
    // gives +0,65). "NT", an empty value and a decimal point all give +0,00.
    for (const auto& f : reaktion)
        EXPECT_EQ(ReaktionszeitAusLenex(QLatin1String(f.wert)), f.text) << f.wert;
    QString ohne = QStringLiteral("<X/>");
    // Unlike swim times, a missing reaction time reads as +0,00 and not as an empty string.
    EXPECT_EQ(LeseReaktionszeitAttribut(ohne, "reactiontime"), "+0,00");
    EXPECT_EQ(LenexReaktionszeit("+0,65"), "+65");
    EXPECT_EQ(LenexReaktionszeit("-0,03"), "-3");
    EXPECT_EQ(LenexReaktionszeit("+1,23"), "+123");
    // A zero or empty reaction time is written as "0" without a sign.
    EXPECT_EQ(LenexReaktionszeit("+0,00"), "0");
    EXPECT_EQ(LenexReaktionszeit(""), "0");

    QString z = QStringLiteral("<SESSION daytime=\"09:30:00\" date=\"2025-02-02T00:00:00\" />");
    EXPECT_EQ(LeseUhrzeitAttribut(z, "daytime"), "09:30");
    // A time part after "T" is ignored; LeseDatumAttribut gives the same day number as
    // DatumAusText.
    EXPECT_EQ(LeseDatumAttribut(z, "date"), DatumAusText("02.02.2025"));
    QString leer = QStringLiteral("<X date=\"\" />");
    EXPECT_EQ(LeseDatumAttribut(leer, "date"), 0);
    // Month 13 (and an incomplete date) gives an empty text.
    EXPECT_EQ(DatumTextAusLenex("2024-13"), "");
    EXPECT_EQ(LenexDatum(DatumAusText("06.05.2024")), "2024-05-06");
    // Day number 0 is written as an all-zero date.
    EXPECT_EQ(LenexDatum(0), "0000-00-00");
    EXPECT_EQ(LenexDatumAusText("06.05.2024"), "2024-05-06");
    QString kurz = QStringLiteral("06.05.24");
    // A two-digit year is completed the same way ErgaenzeJahrhundert does it.
    ErgaenzeJahrhundert(kurz);
    EXPECT_EQ(LenexDatumAusText("06.05.24"), LenexDatumAusText(kurz));
    // The hour is padded with a zero, whether it comes with a leading blank or without one.
    EXPECT_EQ(LenexUhrzeit(" 9:30"), "09:30");
    EXPECT_EQ(LenexUhrzeit("9:30"), "09:30");
    EXPECT_EQ(LenexUhrzeit("14:05"), "14:05");
}

// --- Code tables --------------------------------------------------------------------------------

TEST_F(LenexTest, CodeTabellenLesen)
{
    // Every code is fed to all six readers, so each row also shows the defaults for codes outside
    // a table: status 1, stroke 6 with 'U', course 'X', round 'E' and event type 'E'. "SICK" reads
    // as DNF's 4, "SCM25" gives 'X', and GER.RES sets the round to 'N' but leaves the event type
    // at 'E'.
    const struct {
        const char* wert;
        int status, lage;
        char lagenbuchstabe, bahn, runde, wkart;
    } faelle[] = {
        {"", 1, 6, 'U', 'X', 'E', 'E'},         {"DSQ", 2, 6, 'U', 'X', 'E', 'E'},
        {"DNS", 3, 6, 'U', 'X', 'E', 'E'},      {"DNF", 4, 6, 'U', 'X', 'E', 'E'},
        {"WDR", 5, 6, 'U', 'X', 'E', 'E'},      {"EXH", 6, 6, 'U', 'X', 'E', 'E'},
        {"SICK", 4, 6, 'U', 'X', 'E', 'E'},     {"XYZ", 1, 6, 'U', 'X', 'E', 'E'},
        {"SUI.RED10", 1, 6, 'U', 'X', 'E', 'E'}, {"FLY", 1, 1, 'S', 'X', 'E', 'E'},
        {"BACK", 1, 2, 'R', 'X', 'E', 'E'},     {"BREAST", 1, 3, 'B', 'X', 'E', 'E'},
        {"FREE", 1, 4, 'F', 'X', 'E', 'E'},     {"MEDLEY", 1, 5, 'L', 'X', 'E', 'E'},
        {"UNKNOWN", 1, 6, 'U', 'X', 'E', 'E'},  {"APNEA", 1, 7, 'U', 'X', 'E', 'E'},
        {"IMMERSION", 1, 8, 'U', 'X', 'E', 'E'}, {"SURFACE", 1, 9, 'U', 'X', 'E', 'E'},
        {"SCM", 1, 6, 'U', 'K', 'E', 'E'},      {"LCM", 1, 6, 'U', 'L', 'E', 'E'},
        {"OPEN", 1, 6, 'U', 'O', 'E', 'E'},     {"SCM16", 1, 6, 'U', '1', 'E', 'E'},
        {"SCM20", 1, 6, 'U', '2', 'E', 'E'},    {"SCM33", 1, 6, 'U', '3', 'E', 'E'},
        {"SCM25", 1, 6, 'U', 'X', 'E', 'E'},    {"TIM", 1, 6, 'U', 'X', 'E', 'E'},
        {"FHT", 1, 6, 'U', 'X', 'E', 'E'},      {"FIN", 1, 6, 'U', 'X', 'F', 'F'},
        {"SOP", 1, 6, 'U', 'X', 'A', 'Z'},      {"SOQ", 1, 6, 'U', 'X', 'A', 'Z'},
        {"SOS", 1, 6, 'U', 'X', 'A', 'Z'},      {"GER.RES", 1, 6, 'U', 'X', 'N', 'E'},
        {"PRE", 1, 6, 'U', 'X', 'V', 'V'},      {"SEM", 1, 6, 'U', 'X', 'Z', 'Z'},
        {"QUA", 1, 6, 'U', 'X', 'Z', 'Z'},
    };
    for (const auto& f : faelle) {
        const QString w = QLatin1String(f.wert);
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(StatusAusLenex(w), f.status);
        EXPECT_EQ(LageAusLenex(w), f.lage);
        EXPECT_EQ(LagenbuchstabeAusLenex(w), f.lagenbuchstabe);
        EXPECT_EQ(BahnAusLenex(w), f.bahn);
        EXPECT_EQ(RundeAusLenex(w), f.runde);
        EXPECT_EQ(WKArtAusLenex(w), f.wkart);
    }
    // Through the attribute readers, also a missing attribute.
    QString z = QStringLiteral("<RESULT status=\"DSQ\" stroke=\"BACK\" course=\"LCM\" round=\"FIN\" />");
    EXPECT_EQ(LeseStatusAttribut(z, "status"), 2);
    EXPECT_EQ(LeseLageAttribut(z, "stroke"), 2);
    EXPECT_EQ(LeseBahnAttribut(z, "course"), 'L');
    EXPECT_EQ(LeseRundeAttribut(z, "round"), 'F');
    // The readers removed their attributes above, so reading again gives the defaults.
    EXPECT_EQ(LeseStatusAttribut(z, "status"), 1);
    EXPECT_EQ(LeseRundeAttribut(z, "round"), 'E');
    // The round attribute is already gone, so the event type falls back to 'E'.
    EXPECT_EQ(LeseWKArtAttribut(z, "round"), 'E');
    // Missing gender and type attributes give '-' and 0.
    EXPECT_EQ(LeseGeschlechtsbuchstabeAttribut(z, "gender"), '-');
    EXPECT_EQ(LeseVeranstaltungsartAttribut(z, "type"), 0);

    // Defaults here are gender 0 with '-', timing 0, event type 2, technique 0, handicap 0 and
    // age-date type 0. Handicap classes 1 to 14 read as their number, "15" does not, and GER.AB
    // and GER.GB both read as 15.
    const struct {
        const char* wert;
        int geschlecht;
        char buchstabe;
        int timing, art, technik, handicap, agedate;
    } weitere[] = {
        {"M", 1, 'M', 0, 2, 0, 0, 0},         {"F", 2, 'W', 0, 2, 0, 0, 0},
        {"X", 3, 'G', 0, 2, 0, 0, 0},         {"A", 3, 'G', 0, 2, 0, 0, 0},
        {"AUTOMATIC", 0, '-', 3, 2, 0, 0, 0}, {"MANUAL1", 0, '-', 1, 2, 0, 0, 0},
        {"MANUAL3", 0, '-', 2, 2, 0, 0, 0},   {"SEMIAUTOMATIC", 0, '-', 0, 2, 0, 0, 0},
        {"MASTERS", 0, '-', 0, 1, 0, 0, 0},   {"HANDICAP", 0, '-', 0, 3, 0, 0, 0},
        {"GLIDE", 0, '-', 0, 2, 1, 0, 0},     {"DIVE", 0, '-', 0, 2, 6, 0, 0},
        {"?", 0, '-', 0, 2, 7, 0, 0},         {"7", 0, '-', 0, 2, 0, 7, 0},
        {"14", 0, '-', 0, 2, 0, 14, 0},       {"15", 0, '-', 0, 2, 0, 0, 0},
        {"GER.AB", 0, '-', 0, 2, 0, 15, 0},   {"GER.GB", 0, '-', 0, 2, 0, 15, 0},
        {"GER.XY", 0, '-', 0, 2, 0, 0, 0},    {"DATE", 0, '-', 0, 2, 0, 0, 1},
        {"POR", 0, '-', 0, 2, 0, 0, 2},       {"CAN.FNQ", 0, '-', 0, 2, 0, 0, 3},
        {"LUX", 0, '-', 0, 2, 0, 0, 4},       {"YEAR", 0, '-', 0, 2, 0, 0, 0},
    };
    for (const auto& f : weitere) {
        const QString w = QLatin1String(f.wert);
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(GeschlechtAusLenex(w), f.geschlecht);
        EXPECT_EQ(GeschlechtsbuchstabeAusLenex(w), f.buchstabe);
        EXPECT_EQ(TimingAusLenex(w), f.timing);
        EXPECT_EQ(VeranstaltungsartAusLenex(w), f.art);
        EXPECT_EQ(TechnikAusLenex(w), f.technik);
        EXPECT_EQ(HandicapAusLenex(w), f.handicap);
        EXPECT_EQ(AgedateTypAusLenex(w), f.agedate);
    }
}

TEST_F(LenexTest, WerteSchreiben)
{
    // Writers return an empty string for values without a code, such as course 'X'.
    EXPECT_EQ(LenexBahn('K'), "SCM");
    EXPECT_EQ(LenexBahn('3'), "SCM33");
    EXPECT_EQ(LenexBahn('X'), "");
    EXPECT_EQ(LenexGeschlecht(2), "F");
    EXPECT_EQ(LenexGeschlecht(0), "");
    // The mixed gender 3 is written as "X" when the second argument is true and as "A" otherwise.
    EXPECT_EQ(LenexEventGeschlecht(3, false), "A");
    EXPECT_EQ(LenexEventGeschlecht(3, true), "X");
    EXPECT_EQ(LenexEventGeschlecht(1, false), "M");
    // Stroke indices 1 to 9 survive writing and reading back.
    for (int i = 0; i <= 9; ++i) {
        QString z = QStringLiteral("<E stroke=\"%1\" />").arg(LenexLage(i));
        if (i > 0) {
            EXPECT_EQ(LeseLageAttribut(z, "stroke"), i);
        }
    }
    EXPECT_EQ(LenexLage(0), "");
    EXPECT_EQ(LenexLage(10), "");
    EXPECT_EQ(LagenIndexAusBuchstabe('S'), 1);
    EXPECT_EQ(LagenIndexAusBuchstabe('U'), 6);
    EXPECT_EQ(LagenIndexAusBuchstabe('Z'), 0);
    EXPECT_EQ(LenexLage(LagenIndexAusBuchstabe('L')), "MEDLEY");
    // Statuses 0, 1 and 7 have no code; 2 to 6 round-trip through StatusAusLenex.
    for (int s = 0; s <= 7; ++s)
        EXPECT_EQ(LenexStatus(s), QStringList({"", "", "DSQ", "DNS", "DNF", "WDR", "EXH", ""})[s]);
    for (int s = 2; s <= 6; ++s)
        EXPECT_EQ(StatusAusLenex(LenexStatus(s)), s);
    EXPECT_EQ(LenexTiming(1), "MANUAL1");
    EXPECT_EQ(LenexTiming(3), "AUTOMATIC");
    EXPECT_EQ(LenexTiming(4), "");
    EXPECT_EQ(LenexVeranstaltungsart(1), "MASTERS");
    EXPECT_EQ(LenexVeranstaltungsart(2), "");
    EXPECT_EQ(LenexTechnik(7), "?");
    EXPECT_EQ(LenexTechnik(0), "");
    EXPECT_EQ(LenexAgedateTyp(3), "CAN.FNQ");
    // Class 15 is written as "GER.AB", and 0 as "?".
    EXPECT_EQ(HandicapKlasseText(9), "9");
    EXPECT_EQ(HandicapKlasseText(15), "GER.AB");
    EXPECT_EQ(HandicapKlasseText(0), "?");
    // Classes of 0 are left out, the exception text is escaped, and with nothing set only the bare
    // element remains.
    EXPECT_EQ(LenexHandicapElement(11, 0, 12, ""), "<HANDICAP free=\"11\" medley=\"12\" />");
    EXPECT_EQ(LenexHandicapElement(0, 15, 0, "1<2"), "<HANDICAP breast=\"GER.AB\" exception=\"1&lt;2\" />");
    EXPECT_EQ(LenexHandicapElement(0, 0, 0, ""), "<HANDICAP />");
}

TEST_F(LenexTest, Nationen)
{
    EXPECT_EQ(LenexNation(1), "GER");
    EXPECT_EQ(LenexNation(8), "CZE");
    EXPECT_EQ(LenexNation(53), "EGY");
    EXPECT_EQ(LenexNation(0), "");
    EXPECT_EQ(LenexNation(54), "");
    EXPECT_EQ(LenexNation(27), "SVK");
    EXPECT_EQ(NationAusLenex("SVK"), 32);
    EXPECT_EQ(NationAusLenex("SLO"), 33);
    // Codes are matched without regard to case; unknown and empty codes give 0.
    EXPECT_EQ(NationAusLenex("ger"), 1);
    EXPECT_EQ(NationAusLenex("USA"), 0);
    EXPECT_EQ(NationAusLenex(""), 0);
    // Index 27 is written as "SVK", but "SVK" reads as 32, so index 27 cannot round-trip and is
    // skipped.
    for (int i = 1; i <= AnzahlNationen; ++i) {
        if (i == 27)
            continue;
        QString z = QStringLiteral("<A nation=\"%1\" />").arg(LenexNation(i));
        EXPECT_EQ(LeseNationAttribut(z, "nation"), i) << i;
    }
}

// --- Event list ---------------------------------------------------------------------------------

TEST_F(LenexTest, EventListe)
{
    // Entries are kept sorted by their order; an entry whose order equals an existing one goes
    // behind it.
    EventListe liste;
    FuegeEventEin(liste, 7, 2, 1, 10);
    FuegeEventEin(liste, 5, 1, 1, 11);
    FuegeEventEin(liste, 8, 2, 1, 12);
    FuegeEventEin(liste, 9, 1, 0, 13);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].EventID, 9);
    EXPECT_EQ(liste[1].EventID, 5);
    EXPECT_EQ(liste[2].EventID, 7);
    EXPECT_EQ(liste[3].EventID, 8); // behind the entry of equal order
    Integer zeile = -1;
    Word order = 1;
    // A hit gives the entry's row (12) and its order, 102 for the arguments 2 and 1.
    EXPECT_TRUE(FindeEvent(liste, 8, zeile, order));
    EXPECT_EQ(zeile, 12);
    EXPECT_EQ(order, 102);
    // A miss sets both outputs to 0.
    EXPECT_FALSE(FindeEvent(liste, 4, zeile, order));
    EXPECT_EQ(zeile, 0);
    EXPECT_EQ(order, 0);
}
