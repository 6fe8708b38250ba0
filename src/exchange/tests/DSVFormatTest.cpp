/*
 * Checks the DSV line readers, code converters, class ranges and line writers against fixed lines.
 * The readers take the line by reference and cut off what they consume, so most cases check both
 * the returned value and the rest left in the line. Each test starts after NeuerGlobalerZustand,
 * and the VEREIN cases compare against club data they write into G() themselves. Rejected input is
 * checked through the message of the thrown EProtokollException.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Ausgabe.h"
#include "core/Global.h"
#include "exchange/DSVFormat.h"
#include "exchange/DateiEintraege.h"

namespace {

// Returns the message of an EProtokollException the call throws. A call that returns normally
// gives the marker text, so an expected exception that does not come fails the comparison with a
// readable value; other exception types pass through.
QString MeldungVon(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const EProtokollException& e) {
        return e.Message();
    }
    return QStringLiteral("<keine Ausnahme>");
}

class DSVFormatTest : public ::testing::Test {
protected:
    void SetUp() override { NeuerGlobalerZustand(); }
};

} // namespace

// --- Field readers --------------------------------------------------------------------------------

TEST_F(DSVFormatTest, ErstesUndWeitereFelder)
{
    // LeseDSVErstesFeld skips the key up to the colon and takes the first field. Each LeseDSVFeld
    // then takes the next field up to ';', trimmed, and removes it together with its separator.
    QString zeile = QStringLiteral("WETTKAMPF: 1; V; 1;");
    EXPECT_EQ(LeseDSVErstesFeld(zeile), "1");
    EXPECT_EQ(LeseDSVFeld(zeile), "V");
    EXPECT_EQ(LeseDSVFeld(zeile), "1");
    // After the third field the line is empty, its final ';' removed with it.
    EXPECT_EQ(zeile, "");
    // A field the line no longer has reads as empty.
    EXPECT_EQ(LeseDSVFeld(zeile), "");
}

TEST_F(DSVFormatTest, FelderFremderErzeuger)
{
    // No blank after the colon, a missing final ";", fewer fields than documented.
    QString zeile = QStringLiteral("STZWISCHENZEIT:22415;27;E;2;100;00:01:15,17");
    // Without a blank after the colon the first field still starts right after it.
    EXPECT_EQ(LeseDSVErstesFeld(zeile), "22415");
    for (const char* erwartet : {"27", "E", "2", "100"})
        EXPECT_EQ(LeseDSVFeld(zeile), erwartet);
    // The last field has no ';' after it: the reader takes the rest of the line and leaves the
    // line empty.
    EXPECT_EQ(LeseDSVFeld(zeile), "00:01:15,17");
    EXPECT_EQ(zeile, "");
    EXPECT_EQ(LeseDSVFeld(zeile), "");

    // Blanks around a single field are trimmed, inner blanks stay.
    QString eins = QStringLiteral("VERANSTALTER:  Schwimmbezirk Dresden e.V.  ");
    EXPECT_EQ(LeseDSVErstesFeld(eins), "Schwimmbezirk Dresden e.V.");
    EXPECT_EQ(eins, "");

    QString ohneDoppelpunkt = QStringLiteral("DATEIENDE");
    EXPECT_EQ(LeseDSVErstesFeld(ohneDoppelpunkt), "");
}

TEST_F(DSVFormatTest, FeldNachDoppelpunktUndErstesFeld)
{
    struct Fall {
        const char* zeile;
        const char* nachDoppelpunkt;
        const char* erstesFeld;
    };
    // DSVFeldNachDoppelpunkt takes the text between the colon and the first ';', trimmed, and is
    // empty when there is no colon or a ';' comes first. DSVErstesFeld takes everything before the
    // first ';', key included, trimmed.
    const Fall faelle[] = {
        {"ABSCHNITT: 1 ;28.03.2026;09:30;;", "1", "ABSCHNITT: 1"},
        {"ABSCHNITT:;x;", "", "ABSCHNITT:"},
        {"a;b:c;", "", "a"},
        {"ohne Trenner", "", "ohne Trenner"},
        {"KEY: wert ohne Semikolon ", "wert ohne Semikolon", "KEY: wert ohne Semikolon"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(DSVFeldNachDoppelpunkt(QString::fromLatin1(f.zeile)), f.nachDoppelpunkt) << f.zeile;
        EXPECT_EQ(DSVErstesFeld(QString::fromLatin1(f.zeile)), f.erstesFeld) << f.zeile;
    }
}

TEST_F(DSVFormatTest, FelderUeberspringen)
{
    // Skipping five fields leaves only the sixth field and its ';'.
    QString zeile = QStringLiteral("PNERGEBNIS: 1;E;1003;1;;Levin, Emma;");
    UeberspringeDSVFelder(zeile, 5);
    EXPECT_EQ(zeile, "Levin, Emma;");
    // Asking for more fields than are left empties the line; a line without any ';' stays as it
    // is.
    UeberspringeDSVFelder(zeile, 3);
    EXPECT_EQ(zeile, "");
    QString ohne = QStringLiteral("nichts zu tun");
    UeberspringeDSVFelder(ohne, 2);
    EXPECT_EQ(ohne, "nichts zu tun");
}

TEST_F(DSVFormatTest, Zahlen)
{
    bool ok = true;
    // DSVZahl trims before converting. Text that is not a whole number, or empty, gives the
    // default and sets the flag to false: "4x2" is not read as 4. A minus sign is accepted.
    EXPECT_EQ(DSVZahl(u" 42 "), 42);
    EXPECT_EQ(DSVZahl(u"4x2", 7, &ok), 7);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DSVZahl(u"", 0, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DSVZahl(u"-3", 0, &ok), -3);
    EXPECT_TRUE(ok);
}

// --- FORMAT line ------------------------------------------------------------------------------------

TEST_F(DSVFormatTest, FormatzeileSetztVersionUndUtf8)
{
    TDateiEintraege datei;
    // The file's name is what the rejection message quotes.
    datei.LadenAusDaten("", "x.dsv7");
    struct Fall {
        const char* zeile;
        const char16_t* erwartet;
        int version;
        bool vereinsliste;
    };
    // The expected name "ergebnisliste" accepts both Wettkampf- and Vereinsergebnisliste in any
    // case, and only the Verein one sets vereinsliste. Every recognised line sets utf8 and erkannt
    // and takes the version from the second field.
    const Fall faelle[] = {
        {"FORMAT: Wettkampfdefinitionsliste; 7;", u"Wettkampfdefinitionsliste", 7, false},
        {"FORMAT:Wettkampfergebnisliste;6;", u"ergebnisliste", 6, false},
        {"FORMAT: Vereinsergebnisliste;5;", u"ergebnisliste", 5, true},
        {"FORMAT: WETTKAMPFERGEBNISLISTE;7;", u"ergebnisliste", 7, false},      // capitals
        {"\xEF\xBB\xBF FORMAT: VEREINSERGEBNISLISTE ; 7", u"ergebnisliste", 7, true}, // text before, no ";"
    };
    for (const Fall& f : faelle) {
        QString zeile = QString::fromUtf8(f.zeile);
        bool utf8 = false, vereinsliste = false, erkannt = false;
        // version starts at 2 so each case shows the line's number was written.
        int version = 2;
        LeseDSVFormatZeile(zeile, f.erwartet, datei, utf8, vereinsliste, erkannt, version);
        EXPECT_TRUE(utf8) << f.zeile;
        EXPECT_TRUE(erkannt) << f.zeile;
        EXPECT_EQ(vereinsliste, f.vereinsliste) << f.zeile;
        EXPECT_EQ(version, f.version) << f.zeile;
    }
}

TEST_F(DSVFormatTest, FormatzeileNurMitVersionsnummerOderOhneFormat)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("", "x.dsv7");
    bool utf8 = false, vereinsliste = false, erkannt = false;
    int version = 2;
    // A FORMAT line with only a number sets the version but counts as neither recognised nor
    // UTF-8.
    QString zeile = QStringLiteral("FORMAT: 6;");
    LeseDSVFormatZeile(zeile, u"ergebnisliste", datei, utf8, vereinsliste, erkannt, version);
    EXPECT_EQ(version, 6);
    EXPECT_FALSE(utf8 || vereinsliste || erkannt);

    // A line whose key is not FORMAT is left untouched, even with "Format:" in its text, and
    // changes none of the outputs.
    QString andere = QStringLiteral("VERANSTALTUNG: Format: Test;Ort;25;");
    LeseDSVFormatZeile(andere, u"ergebnisliste", datei, utf8, vereinsliste, erkannt, version);
    EXPECT_EQ(andere, "VERANSTALTUNG: Format: Test;Ort;25;");
    EXPECT_EQ(version, 6);
    EXPECT_FALSE(utf8 || vereinsliste || erkannt);
}

TEST_F(DSVFormatTest, FalscheListeOderVersionWirdAbgelehnt)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("", "x.dsv7");
    // Rejected: a list name other than the expected one, versions 8 and 4 (5 to 7 pass above), an
    // empty or non-numeric version, and a bare number 8.
    const char* faelle[][2] = {
        {"FORMAT: Vereinsmeldeliste; 7;", "Wettkampfdefinitionsliste"},
        {"FORMAT: Wettkampfergebnisliste; 7;", "Wettkampfdefinitionsliste"},
        {"FORMAT: Wettkampfergebnisliste;8;", "ergebnisliste"},
        {"FORMAT: Wettkampfergebnisliste;4;", "ergebnisliste"},
        {"FORMAT: Wettkampfergebnisliste;;", "ergebnisliste"},
        {"FORMAT: Wettkampfergebnisliste;sieben;", "ergebnisliste"},
        {"FORMAT: 8;", "ergebnisliste"},
    };
    for (const auto& f : faelle) {
        QString zeile = QString::fromLatin1(f[0]);
        bool utf8 = false, vereinsliste = false, erkannt = false;
        int version = 2;
        EXPECT_EQ(MeldungVon([&] {
                      LeseDSVFormatZeile(zeile, QString::fromLatin1(f[1]), datei, utf8, vereinsliste, erkannt, version);
                  }),
                  QStringLiteral("Falsches Format der Datei \"x.dsv7\"!"))
            << f[0];
    }
}

// --- VEREIN line ------------------------------------------------------------------------------------

TEST_F(DSVFormatTest, VereinszeileUndEigenerVerein)
{
    // The line is matched against this club name, club number and state association 13.
    G().EigenerVerein.Name = QStringLiteral("SV Würzburg 05");
    G().EigenerVerein.VereinsNummer = QStringLiteral("1234");
    G().Landesverband = 13;
    struct Fall {
        const char* zeile;
        int version;
        const char* name;
        const char* nummer;
        const char* verband;
        bool eigener;
    };
    // From version 6 on the fields are name; number; association, and the club is the own one when
    // number and association match, whatever the name. Version 5 reads number and association only
    // behind "Nr:" and "LV:", else they stay empty. Version 4 matches by name even with
    // association 12. Names are cut to 30 characters.
    const Fall faelle[] = {
        {"VEREIN: SV Würzburg 05;1234;13;GER;", 7, "SV Würzburg 05", "1234", "13", true},
        {"VEREIN:Anderer Name;1234;13;", 6, "Anderer Name", "1234", "13", true}, // by number, not name
        {"VEREIN: SV Würzburg 05;1234;12;", 7, "SV Würzburg 05", "1234", "12", false},
        {"VEREIN: SV Würzburg 05;4321;13;", 7, "SV Würzburg 05", "4321", "13", false},
        {"VEREIN: SV Würzburg 05;1234;", 7, "SV Würzburg 05", "1234", "", false}, // 987 for no number
        {"VEREIN: SV Würzburg 05; Nr: 1234; LV: 13;", 5, "SV Würzburg 05", "1234", "13", true},
        {"VEREIN: SV Würzburg 05; 1234; 13;", 5, "SV Würzburg 05", "", "", false},
        {"VEREIN: SV Würzburg 05; 1234; LV: 13;", 5, "SV Würzburg 05", "", "13", false},
        {"VEREIN: SV Würzburg 05; LV: 12;", 4, "SV Würzburg 05", "", "12", true}, // by name
        {"VEREIN: Schwimmverein mit einem sehr langen Namen;1234;13;", 7, "Schwimmverein mit einem sehr l", "1234",
         "13", true},
    };
    for (const Fall& f : faelle) {
        QString zeile = QString::fromUtf8(f.zeile);
        QString name, nummer, verband;
        EXPECT_EQ(LeseDSVVereinszeile(zeile, f.version, name, nummer, verband), f.eigener) << f.zeile;
        EXPECT_EQ(name, QString::fromUtf8(f.name)) << f.zeile;
        EXPECT_EQ(nummer, f.nummer) << f.zeile;
        EXPECT_EQ(verband, f.verband) << f.zeile;
    }

    G().Landesverband = 0;
    G().EigenerVerein.VereinsNummer.clear();
    QString keinVerband = QStringLiteral("VEREIN: X;;;");
    QString n, nr, v;
    EXPECT_FALSE(LeseDSVVereinszeile(keinVerband, 7, n, nr, v)); // 987 never equals 0
}

// --- Times and dates --------------------------------------------------------------------------------

TEST_F(DSVFormatTest, DSVZeitUndZurueck)
{
    // DSVZeit pads the data model's " m:ss,hh" or " h:mm:ss,hh" to the file's two-digit
    // "hh:mm:ss,hh".
    EXPECT_EQ(DSVZeit(" 1:05,32"), "00:01:05,32");
    EXPECT_EQ(DSVZeit(" 1:05:03,22"), "01:05:03,22");
    EXPECT_EQ(DSVZeit("12:00,00"), "00:12:00,00");
    EXPECT_EQ(DSVZeit(" 0:00,00"), "00:00:00,00");

    // ZeitAusDSVZeit goes back: with mitStunden the hour stays, without it the hour is dropped and
    // the minutes are blank-padded to two places, so "00:01:05,32" gives " 0:01:05,32" or "
    // 1:05,32".
    EXPECT_EQ(ZeitAusDSVZeit("00:01:05,32", false), " 1:05,32");
    EXPECT_EQ(ZeitAusDSVZeit("01:05:03,22", true), " 1:05:03,22");
    EXPECT_EQ(ZeitAusDSVZeit("00:12:00,00", false), "12:00,00");
    EXPECT_EQ(ZeitAusDSVZeit("00:00:00,00", false), " 0:00,00");
    EXPECT_EQ(ZeitAusDSVZeit("00:01:05,32", true), " 0:01:05,32");
    // Producers that leave out the hours or the leading zeros still give the right time.
    EXPECT_EQ(ZeitAusDSVZeit("01:05,32", false), " 1:05,32");
    EXPECT_EQ(ZeitAusDSVZeit("1:05,32", false), " 1:05,32");
    EXPECT_EQ(ZeitAusDSVZeit("38,62", false), " 0:38,62");
    EXPECT_EQ(ZeitAusDSVZeit("1:05:03,22", true), " 1:05:03,22");
    EXPECT_EQ(ZeitAusDSVZeit("", false), "");

    // The sign is dropped: "-0,03" gives the same field as a positive 0,03 would.
    EXPECT_EQ(DSVZeitAusReaktionszeit("+0,65"), "00:00:00,65");
    EXPECT_EQ(DSVZeitAusReaktionszeit("-0,03"), "00:00:00,03");
}

TEST_F(DSVFormatTest, ZeitfeldDesAltenFormats)
{
    struct Fall {
        const char* zeile;
        bool mitStunden;
        const char* erwartet;
    };
    // The old time field: "h" marks hours and missing hundredths become ",00"; "-" and "_" mean
    // zero; a leading zero becomes a blank ("05:22,10" gives " 5:22,10"); a character that is not
    // a digit becomes a blank ("12:05,3x" gives "12:05,3 ").
    const Fall faelle[] = {
        {"1:05,32;", false, " 1:05,32"},
        {"1h05:22;", false, " 1:05:22,00"},
        {"1h05:22,10;", false, " 1:05:22,10"},
        {"-;", false, " 0:00,00"},
        {"_;", true, " 0:00,00"},
        {"1:05,32;", true, " 0:01:05,32"},
        {"12:05,32;", true, " 0:12:05,32"},
        {"12:05,3x;", false, "12:05,3 "},
        {"05:22,10;", false, " 5:22,10"},
        {"1:05,32", false, " 1:05,32"}, // without final ";"
    };
    for (const Fall& f : faelle) {
        QString zeile = QString::fromLatin1(f.zeile);
        EXPECT_EQ(LeseZeitFeld(zeile, false, f.mitStunden), f.erwartet) << f.zeile;
        EXPECT_EQ(zeile, "") << f.zeile;
    }
    QString ersteZeile = QStringLiteral("ZEIT: 2:01,55; 1:00,00;");
    // With the second argument true the key up to the colon is skipped first; the next call then
    // takes the following field, its leading blank trimmed.
    EXPECT_EQ(LeseZeitFeld(ersteZeile, true, false), " 2:01,55");
    EXPECT_EQ(LeseZeitFeld(ersteZeile, false, false), " 1:00,00");
    // A field without separator does not hang and reads as a padded text.
    QString leer = QStringLiteral(";");
    // Eight blanks, the width of " m:ss,hh".
    EXPECT_EQ(LeseZeitFeld(leer, false, false), "        ");
}

TEST_F(DSVFormatTest, Datumsangaben)
{
    // ErgaenzeDSVDatum stops at ';', pads day and month to two digits and writes 00 for an empty
    // part; "" stays "". IsoDatumAusDatum reorders to year-month-day.
    EXPECT_EQ(ErgaenzeDSVDatum("1.2.2024;"), "01.02.2024");
    EXPECT_EQ(ErgaenzeDSVDatum("28.03.2026"), "28.03.2026");
    EXPECT_EQ(ErgaenzeDSVDatum(".3.2026"), "00.03.2026");
    EXPECT_EQ(ErgaenzeDSVDatum("7..2026;x"), "07.00.2026");
    EXPECT_EQ(ErgaenzeDSVDatum(""), "");
    EXPECT_EQ(IsoDatumAusDatum("01.02.2024"), "2024-02-01");
}

// --- File names -------------------------------------------------------------------------------------

TEST_F(DSVFormatTest, Dateinamensteile)
{
    // The file-name parts keep at most 8 or 16 characters after dropping blanks and characters not
    // allowed in file names: umlauts and ß become two letters and "/" becomes "-". The last case
    // cuts 72 characters to 16.
    EXPECT_EQ(DateinamenTeil8("Schwimmfest Über-Lingen"), "Schwimmf");
    EXPECT_EQ(DateinamenTeil16("Schwimmfest Über-Lingen"), "SchwimmfestUeber");
    EXPECT_EQ(DateinamenTeil16("A/B: \"C\" <D>?*|\\E"), "A-BCDE");
    EXPECT_EQ(DateinamenTeil8("Großer Preis"), "GrosserP");
    EXPECT_EQ(DateinamenTeil16(QString(70, u'x') + "yz"), QString(16, u'x'));
}

// --- Codes ------------------------------------------------------------------------------------------

TEST_F(DSVFormatTest, BahnenUndZeitmessung)
{
    // DSVBahn maps each lane letter to its length; an unknown letter such as "Q" gives "X", like
    // "X" itself.
    const std::pair<char, const char*> bahnen[] = {{'K', "25"}, {'L', "50"}, {'O', "FW"}, {'1', "16"},
                                                   {'2', "20"}, {'3', "33"}, {'X', "X"}, {'Q', "X"}};
    for (const auto& [buchstabe, laenge] : bahnen)
        EXPECT_EQ(DSVBahn(QChar::fromLatin1(buchstabe)), laenge) << buchstabe;

    // BahnAusLaenge trims (" 50" gives L) and maps a length without a letter of its own, the empty
    // one included, to O, as for "FW".
    const std::pair<const char16_t*, char16_t> laengen[] = {{u"25", u'K'}, {u" 50", u'L'}, {u"16", u'1'},
                                                            {u"20", u'2'},  {u"33", u'3'}, {u"FW", u'O'},
                                                            {u"100", u'O'}, {u"", u'O'}};
    for (const auto& [laenge, buchstabe] : laengen)
        EXPECT_EQ(BahnAusLaenge(laenge), QChar(buchstabe));

    // TimingAusText matches only the exact capitals; any other spelling and empty give 0.
    EXPECT_EQ(TimingAusText(u"HANDZEIT"), 1);
    EXPECT_EQ(TimingAusText(u"HALBAUTOMATISCH"), 2);
    EXPECT_EQ(TimingAusText(u"AUTOMATISCH"), 3);
    EXPECT_EQ(TimingAusText(u"Automatisch"), 0);
    EXPECT_EQ(TimingAusText(u""), 0);
}

TEST_F(DSVFormatTest, CodesDerFelder)
{
    // The exercise codes GL to TA give 0 to 6 and X gives 7; lower case and an empty field both
    // give 0.
    QString zeile = QStringLiteral("GL;GB;BE;AR;ST;WE;TA;X;gl;;");
    for (int erwartet : {0, 1, 2, 3, 4, 5, 6, 7, 0, 0})
        EXPECT_EQ(LeseAusuebungFeld(zeile), erwartet);

    // Trimmed (" W " gives 2); D, two letters and an empty field give 0.
    QString geschlecht = QStringLiteral("M; W ;X;D;MW;;");
    for (int erwartet : {1, 2, 3, 0, 0, 0})
        EXPECT_EQ(LeseGeschlechtFeld(geschlecht), erwartet);

    // A, E, F, N, V and Z are kept; an unknown letter and an empty field give E, and "Vorlauf"
    // gives V.
    QString runden = QStringLiteral("A;E;F;N;V;Z;Q;;Vorlauf;");
    for (char16_t erwartet : {u'A', u'E', u'F', u'N', u'V', u'Z', u'E', u'E', u'V'})
        EXPECT_EQ(LeseWKArtFeld(runden), QChar(erwartet));

    // The code's position in the list, 7 for an unknown code; with the flag true an unknown code
    // gives 0 instead.
    const std::pair<const char16_t*, int> kategorien[] = {{u"SW", 0}, {u"MS", 1}, {u"FS", 2}, {u"KG", 3},
                                                          {u"XX", 4}, {u"EW", 5}, {u"PA", 6}, {u"QQ", 7}};
    for (const auto& [kuerzel, nummer] : kategorien) {
        EXPECT_EQ(BestenlistenZuordnungAusKuerzel(kuerzel, false), nummer);
        EXPECT_EQ(BestenlistenZuordnungAusKuerzel(kuerzel, true), nummer == 7 ? 0 : nummer);
    }

    // Trimmed; E, N and F give 1 to 3, everything else 0.
    EXPECT_EQ(ENMStatusAusKuerzel(u"E"), 1);
    EXPECT_EQ(ENMStatusAusKuerzel(u"N"), 2);
    EXPECT_EQ(ENMStatusAusKuerzel(u" F "), 3);
    EXPECT_EQ(ENMStatusAusKuerzel(u""), 0);
    EXPECT_EQ(ENMStatusAusKuerzel(u"X"), 0);
}

TEST_F(DSVFormatTest, LangstreckeOderFreiwasser)
{
    // F2500 and F10000 count on the pool courses, F1500 and F 400 do not; on course O even F 400
    // counts; an empty name never does.
    EXPECT_FALSE(IstLangstreckeOderFreiwasser("F1500", u'L'));
    EXPECT_TRUE(IstLangstreckeOderFreiwasser("F2500", u'L'));
    EXPECT_TRUE(IstLangstreckeOderFreiwasser("F10000", u'K'));
    EXPECT_FALSE(IstLangstreckeOderFreiwasser("F 400", u'K'));
    EXPECT_TRUE(IstLangstreckeOderFreiwasser("F 400", u'O'));
    EXPECT_FALSE(IstLangstreckeOderFreiwasser("F 4x100", u'L'));
    EXPECT_FALSE(IstLangstreckeOderFreiwasser("", u'L'));
}

// --- Classes ----------------------------------------------------------------------------------------

TEST_F(DSVFormatTest, Wertungsklassen)
{
    struct Fall {
        const char* felder;
        int jahr;
        bool staffel;
        bool umrechnen;
        const char* von;
        const char* bis;
    };
    // AK ages become birth years of the competition year: 30 in 2024 gives 1990 to 1994, "30+" has
    // no lower year. For relays the ages stay ages, "160+" reaching 199 and a single 360 reaching
    // 999. JG years pass through, but 0 and 1900 become 0000 and an upper year at or after the
    // competition year becomes 9999. With umrechnen JG years become ages: 2010 to 2012 in 2024
    // gives 12 to 14.
    const Fall faelle[] = {
        {"AK; 30; ;", 2024, false, false, "1990", "1994"},
        {"AK; 30+; ;", 2024, false, false, "0000", "1994"},
        {"AK; A; A;", 2024, false, false, "2007", "2008"},
        {"AK; A; B;", 2024, false, false, "2007", "2010"},
        {"AK; J; 9999;", 2024, false, false, "2005", "9999"},
        {"AK;95;;", 2026, false, false, "1927", "1931"},
        {"AK; 160+; ;", 2026, true, false, "160", "199"},
        {"AK; 100; 119;", 2026, true, false, "100", "119"},
        {"AK; 360; ;", 2026, true, false, "360", "999"},
        {"JG; 2010; 2011;", 2024, false, false, "2010", "2011"},
        {"JG; 2010; ;", 2024, false, false, "2010", "2010"},
        {"JG;0;2016;", 2026, false, false, "0000", "2016"},
        {"JG; 1900; 2010;", 2024, false, false, "0000", "2010"},
        {"JG; 2012; 2030;", 2026, false, false, "2012", "9999"},
        {"JG; 2012; 2026;", 2026, false, false, "2012", "9999"},
        {"JG; ; ;", 2024, false, false, "0000", "9999"},
        {"JG; A; B;", 2024, false, false, "A", "B"},
        {"JG; 2010; 2012;", 2024, false, true, "12", "14"},
        {"JG; 2010; ;", 2024, false, true, "14", "14"},
        {"JG; 0; 2012;", 2024, false, true, "12", ""},
        {"JG; ; ;", 2024, false, true, "", ""},
        {"", 2024, false, false, "0000", "9999"}, // fields missing
    };
    for (const Fall& f : faelle) {
        QString zeile = QString::fromLatin1(f.felder);
        // Both outputs start as "alt" so each case shows they are always written.
        QString von = QStringLiteral("alt"), bis = QStringLiteral("alt");
        LeseDSVWertungsklasse(zeile, f.jahr, f.staffel, f.umrechnen, von, bis);
        EXPECT_EQ(von, f.von) << f.felder;
        EXPECT_EQ(bis, f.bis) << f.felder;
        EXPECT_EQ(zeile, "") << f.felder;
    }
}

// --- Written lines ----------------------------------------------------------------------------------

TEST_F(DSVFormatTest, ZeilenGeschriebenerDateien)
{
    // Written lines carry the program version. DSVZeile joins the fields with "; ", ends with ";"
    // and writes an empty field as a single blank.
    const QString version = ProgrammVersionsNummer();
    EXPECT_FALSE(version.isEmpty());
    EXPECT_EQ(DSVProgrammVersion(), version);
    EXPECT_EQ(DSVKommentarKopf("Vereinsmeldeliste"), "(*  Nautex " + version + " - Vereinsmeldeliste  *)");
    EXPECT_EQ(DSVErzeugerZeile(), "ERZEUGER: Nautex; " + version + "; info@nautex.de;");
    EXPECT_EQ(DSVFormatZeile("Vereinsergebnisliste", 7), "FORMAT: Vereinsergebnisliste; 7;");
    EXPECT_EQ(DSVZeile("ABSCHNITT", {"1", "01.02.2024", "", "09:00"}), "ABSCHNITT: 1; 01.02.2024; ; 09:00;");
    EXPECT_EQ(QString::fromLatin1(DSVDateiEnde), "DATEIENDE");

    // What is written reads back field for field.
    QString zeile = DSVZeile("PNERGEBNIS", {"1", "E", "", "Müller, Jörg"});
    EXPECT_EQ(LeseDSVErstesFeld(zeile), "1");
    EXPECT_EQ(LeseDSVFeld(zeile), "E");
    // The field written as a blank reads back empty, and the comma inside the name stays in its
    // field.
    EXPECT_EQ(LeseDSVFeld(zeile), "");
    EXPECT_EQ(LeseDSVFeld(zeile), "Müller, Jörg");
}
