/*
 * Tests the input checks used by edit fields. They cover character sets and a key filter, and the
 * texts that numbers, times, dates and money amounts get on leaving a field. They also cover the
 * mail check, the translation of classic edit masks into Qt input masks, tab caption padding, and
 * the layout and menu rules for check groups. The character checks run as a parameterized table;
 * each row names the function that builds the set, the text and the expected result. The other
 * tests call pure functions directly.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Seams.h"
#include "shell/Eingabepruefung.h"

namespace {

// One table row: a label for failure output, the function that builds the character set, the text,
// and whether every character of it is allowed.
struct ZeichenFall {
    const char* name;
    ZeichenMenge (*menge)();
    QString text;
    bool gueltig;
};

class EingabepruefungZeichen : public ::testing::TestWithParam<ZeichenFall> {};

TEST_P(EingabepruefungZeichen, PrueftJedesZeichen)
{
    const ZeichenFall& f = GetParam();
    // An empty text passes, since it has no character to reject.
    EXPECT_EQ(SindAlleZeichenZulaessig(f.menge(), f.text), f.gueltig) << f.name << " [" << f.text.toStdString() << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, EingabepruefungZeichen,
    ::testing::Values(ZeichenFall{"Zahl", ZahlenZeichen, "0123456789", true},
                      ZeichenFall{"Zahl", ZahlenZeichen, "12a", false},
                      ZeichenFall{"Zahl", ZahlenZeichen, "", true},
                      ZeichenFall{"Mail", MailZeichen, "Jürgen.Groß-x_1@verein.de", true},
                      ZeichenFall{"Mail", MailZeichen, "a b@c.de", false},
                      ZeichenFall{"Telefon", TelefonZeichen, "+49 (030) 123-45/6", true},
                      ZeichenFall{"Telefon", TelefonZeichen, "030.1234", false},
                      ZeichenFall{"Name", NameZeichen, "O'Neil-Müller Jr.", true},
                      ZeichenFall{"Name", NameZeichen, "A/B", false},
                      ZeichenFall{"NameSchraeg", NameMitSchraegstrichZeichen, "A/B", true},
                      ZeichenFall{"Datei", DateiZeichen, "Bestenliste 2024 (Herren)_ä.txt", true},
                      ZeichenFall{"Datei", DateiZeichen, "a/b", false},
                      ZeichenFall{"Datei", DateiZeichen, "c:x", false},
                      ZeichenFall{"Datei", DateiZeichen, "a\\b", false},
                      ZeichenFall{"Datei", DateiZeichen, "a|b", false},
                      ZeichenFall{"Datei", DateiZeichen, "\"a\"", false},
                      ZeichenFall{"Verzeichnis", VerzeichnisDateiZeichen, "C:\\Daten\\x", true},
                      ZeichenFall{"Verzeichnis", VerzeichnisDateiZeichen, "a*", false},
                      ZeichenFall{"Verzeichnis", VerzeichnisDateiZeichen, "a?", false},
                      ZeichenFall{"DatumString", DatumStringZeichen, "01.02.2020-3/4", true},
                      ZeichenFall{"DatumString", DatumStringZeichen, "1 2", false},
                      ZeichenFall{"Exceptions", ExceptionsZeichen, "AB+[12] kw", true},
                      ZeichenFall{"Exceptions", ExceptionsZeichen, "C", false},
                      // Beyond code 255 nothing is allowed, not even by its low byte ("Ł" is 0x141).
                      ZeichenFall{"Name", NameZeichen, QString(QChar(0x141)), false}));

TEST(EingabepruefungTastenfilter, LaesstNurErlaubteTastenDurch)
{
    const ZeichenMenge zahl = ZahlenZeichen();
    const ZeichenMenge telefon = TelefonZeichen();
    // Editing and cursor keys pass for any set, but Up, Down and Insert do not.
    EXPECT_TRUE(IstTasteZulaessig(zahl, Tastencode::Backspace, false));
    for (int t : {Tastencode::Ende, Tastencode::Pos1, Tastencode::Links, Tastencode::Rechts, Tastencode::Entf})
        EXPECT_TRUE(IstTasteZulaessig(zahl, t, false)) << t;
    EXPECT_FALSE(IstTasteZulaessig(zahl, Tastencode::Hoch, false));
    EXPECT_FALSE(IstTasteZulaessig(zahl, Tastencode::Runter, false));
    EXPECT_FALSE(IstTasteZulaessig(zahl, Tastencode::Einfg, false));
    // With the control flag only C, V and X pass, so the usual copy, paste and cut shortcuts work
    // in a number field while others such as A stay blocked.
    EXPECT_FALSE(IstTasteZulaessig(zahl, 'C', false));
    EXPECT_TRUE(IstTasteZulaessig(zahl, 'C', true));
    EXPECT_TRUE(IstTasteZulaessig(zahl, 'V', true));
    EXPECT_TRUE(IstTasteZulaessig(zahl, 'X', true));
    EXPECT_FALSE(IstTasteZulaessig(zahl, 'A', true));
    // "(" has the code of the arrow down key.
    EXPECT_TRUE(IstTasteZulaessig(telefon, Tastencode::Runter, false));
    EXPECT_FALSE(IstTasteZulaessig(telefon, Tastencode::Hoch, false));

    // IstGetipptesZeichenZulaessig judges typed characters; the euro sign lies above code 255 and
    // is rejected.
    EXPECT_TRUE(IstGetipptesZeichenZulaessig(zahl, QChar(3))); // control characters pass
    EXPECT_FALSE(IstGetipptesZeichenZulaessig(zahl, u'a'));
    EXPECT_FALSE(IstGetipptesZeichenZulaessig(MailZeichen(), QChar(0x20AC)));
}

TEST(EingabepruefungZahlen, TextUndVerlassen)
{
    const struct {
        QString text;
        Integer wert;
        QString nachVerlassen;
    } faelle[] = {
        {"007", 7, "7"}, {"abc", 0, "0"}, {"", 0, ""}, {"  12", 12, "12"}, {"12 ", 0, "0"},
        {"-5", -5, "-5"}, {"99999999999", 0, "0"},
    };
    // ZahlAusText accepts leading blanks but not trailing ones, and a non-numeric or overflowing
    // text gives 0. On leaving with true the text is replaced by that number; with false it stays
    // as typed, and an empty text stays empty.
    for (const auto& f : faelle) {
        EXPECT_EQ(ZahlAusText(f.text), f.wert) << f.text.toStdString();
        EXPECT_EQ(ZahlenExitText(f.text, true), f.nachVerlassen) << f.text.toStdString();
        EXPECT_EQ(ZahlenExitText(f.text, false), f.text);
    }
    EXPECT_EQ(PruefeZahlBereich(4, 5, 10), BereichsFehler::UnterMinimum);
    EXPECT_EQ(PruefeZahlBereich(11, 5, 10), BereichsFehler::UeberMaximum);
    EXPECT_EQ(PruefeZahlBereich(5, 5, 10), BereichsFehler::Keiner);
    EXPECT_EQ(ZahlBereichsMeldung(BereichsFehler::UnterMinimum, 5, 10), "Der Wert darf nicht kleiner als 5 sein.");
    EXPECT_EQ(ZahlBereichsMeldung(BereichsFehler::UeberMaximum, 5, 10), "Der Wert darf nicht größer als 10 sein.");
}

TEST(EingabepruefungZeiten, FormatUndVerlassen)
{
    // Minutes and seconds must be below 60 and hours below 24. Reaction and difference times need
    // a leading sign instead of a blank.
    EXPECT_FALSE(IstZeitEditGueltig(" 1:60,00"));
    EXPECT_TRUE(IstZeitEditGueltig(" 1:59,99"));
    EXPECT_TRUE(IstZeitEditGueltig(" 0:00,00"));
    EXPECT_FALSE(IstZeitEditGueltig("60:00,00"));
    EXPECT_TRUE(IstZeitEditGueltig("23:59:59,99"));
    EXPECT_FALSE(IstZeitEditGueltig("24:00:00,00"));
    EXPECT_TRUE(IstUhrzeitEditGueltig("23:59"));
    EXPECT_FALSE(IstUhrzeitEditGueltig("24:00"));
    EXPECT_TRUE(IstReaktionsZeitEditGueltig("+0,45"));
    EXPECT_FALSE(IstReaktionsZeitEditGueltig(" 0,45"));
    EXPECT_TRUE(IstDifferenzZeitEditGueltig("+1:05,23"));
    EXPECT_FALSE(IstDifferenzZeitEditGueltig(" 1:05,23"));

    // On leaving, a leading zero of the first field becomes a blank, except in the all-zero text,
    // which counts as nothing entered.
    EXPECT_EQ(ZeitExitText("05:00,00"), " 5:00,00");
    EXPECT_EQ(ZeitExitText("00:00,00"), "00:00,00"); // nothing entered
    EXPECT_EQ(ZeitExitText(" 0:00,00"), " 0:00,00");
    EXPECT_EQ(ZeitExitText("10:00,00"), "10:00,00");

    // Bounds are compared as times, and an empty bound is not checked.
    EXPECT_EQ(PruefeZeitBereich(" 0:59,00", " 1:00,00", " 2:00,00"), BereichsFehler::UnterMinimum);
    EXPECT_EQ(PruefeZeitBereich(" 2:00,01", " 1:00,00", " 2:00,00"), BereichsFehler::UeberMaximum);
    EXPECT_EQ(PruefeZeitBereich(" 1:30,00", " 1:00,00", " 2:00,00"), BereichsFehler::Keiner);
    EXPECT_EQ(PruefeZeitBereich(" 9:00,00", " 0:00,00", ""), BereichsFehler::Keiner); // no bounds
    EXPECT_EQ(ZeitBereichsMeldung(BereichsFehler::UnterMinimum, " 1:00,00", ""),
              "Die Zeit darf nicht kleiner als 1:00,00 sein.");
}

TEST(EingabepruefungDatum, FormatUndBereich)
{
    NeuerGlobalerZustand();
    // An impossible day fails even when the empty date is allowed; "00.00.0000" passes only when
    // the second argument allows it.
    EXPECT_FALSE(IstDatumEditGueltig("31.02.2020", false));
    EXPECT_FALSE(IstDatumEditGueltig("31.02.2020", true));
    EXPECT_TRUE(IstDatumEditGueltig("29.02.2020", false));
    EXPECT_FALSE(IstDatumEditGueltig("00.00.0000", false));
    EXPECT_TRUE(IstDatumEditGueltig("00.00.0000", true));
    // PruefeDatumBereich takes day numbers and includes both bounds.
    EXPECT_EQ(PruefeDatumBereich(10, 11, 20), BereichsFehler::UnterMinimum);
    EXPECT_EQ(PruefeDatumBereich(21, 11, 20), BereichsFehler::UeberMaximum);
    EXPECT_EQ(PruefeDatumBereich(20, 11, 20), BereichsFehler::Keiner);
}

TEST(EingabepruefungGeld, FuehrendeNullenWerdenLeer)
{
    const struct {
        QString text, ergebnis;
    } faelle[] = {
        {"007,50", "  7,50"}, {"000,50", "  0,50"}, {"+05,00", "+ 5,00"}, {"-00,10", "- 0,10"},
        {"100,00", "100,00"}, {"0001234", "0001234"}, {"0012,345", "  12,34"}, {"0 0,50", "  0,50"},
    };
    // Leading zeros of the integer part become blanks and a sign stays in front. A third decimal
    // is cut, so "0012,345" gives "  12,34", and a text without a comma is kept as it is.
    for (const auto& f : faelle)
        EXPECT_EQ(GeldExitText(f.text), f.ergebnis) << f.text.toStdString();
}

TEST(EingabepruefungMail, LeerOderGueltig)
{
    // An empty address is allowed; the shown cases refuse a text without "@" and one with no dot
    // after it.
    EXPECT_TRUE(MailAdresseZulaessig(""));
    EXPECT_TRUE(MailAdresseZulaessig("trainer@verein.de"));
    EXPECT_FALSE(MailAdresseZulaessig("trainer@verein"));
    EXPECT_FALSE(MailAdresseZulaessig("trainer"));
}

TEST(EingabepruefungMasken, KlassischeMaskenWerdenUebersetzt)
{
    // The classic mask's parts are separated by ";". Digit places become "x", "/" becomes ".", and
    // the third part sets the blank character. positionen keeps the classic mask character of each
    // place, with a null character for separators.
    const EingabeMaske datum = UebersetzeMaske("!99/99/9999;1;0");
    EXPECT_EQ(datum.qtMaske, "xx.xx.xxxx;0");
    EXPECT_EQ(datum.positionen.size(), 10);
    EXPECT_TRUE(datum.positionen[2].isNull());
    EXPECT_EQ(datum.positionen[0], u'9');

    // "#" becomes "x" like "9", "0" becomes Qt's "9", and an empty third part gives "_". An
    // escaped "\9" stays literal, and "X", which Qt reads as a mask character, is escaped.
    EXPECT_EQ(UebersetzeMaske(" 9:99,99;1;0").qtMaske, " x:xx,xx;0");
    EXPECT_EQ(UebersetzeMaske("#9:99;1;0").qtMaske, "xx:xx;0");
    EXPECT_EQ(UebersetzeMaske("00;1;_").qtMaske, "99;_");
    EXPECT_EQ(UebersetzeMaske("9 \\9X;1;").qtMaske, "x \\9\\X;_");
    // Qt masks (the core's postcode masks) stay as they are.
    EXPECT_EQ(UebersetzeMaske("9999 >AA;_").qtMaske, "9999 >AA;_");
    EXPECT_TRUE(UebersetzeMaske("99999;_").positionen.isEmpty());
    EXPECT_TRUE(UebersetzeMaske("").qtMaske.isEmpty());

    // "9" accepts a blank but no letter, "0" refuses a blank, and "#" accepts a sign.
    EXPECT_TRUE(PasstZuMaskenZeichen(u'9', u' '));
    EXPECT_FALSE(PasstZuMaskenZeichen(u'9', u'a'));
    EXPECT_FALSE(PasstZuMaskenZeichen(u'0', u' '));
    EXPECT_TRUE(PasstZuMaskenZeichen(u'#', u'-'));
}

TEST(EingabepruefungSeiten, BeschriftungWirdAufgefuellt)
{
    // Short captions such as "Start" stay unchanged; longer ones get the same number of blanks on
    // both sides, 10 each for 90 characters.
    EXPECT_EQ(SeitenBeschriftung("Allgemeines"), " Allgemeines "); // 11 characters: 1 blank
    EXPECT_EQ(SeitenBeschriftung("Adressdaten1"), "  Adressdaten1  "); // 12 characters: 2 blanks
    EXPECT_EQ(SeitenBeschriftung("Start"), "Start");
    EXPECT_EQ(SeitenBeschriftung(QString(90, u'x')), QString(10, u' ') + QString(90, u'x') + QString(10, u' '));
}

TEST(EingabepruefungCheckGroupRegeln, SpaltenUndLage)
{
    // The column count is clamped to the range 1 to 16.
    EXPECT_EQ(BegrenzteSpalten(0), 1);
    EXPECT_EQ(BegrenzteSpalten(17), 16);
    EXPECT_EQ(BegrenzteSpalten(3), 3);

    // 7 boxes in 3 columns: 3 rows, columns filled top to bottom.
    const int spalte[7] = {0, 0, 0, 1, 1, 1, 2};
    const int zeile[7] = {0, 1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 7; ++i) {
        const CheckGroupLage l = CheckGroupBoxLage(i, 7, 3, 310, 100, 15, false);
        EXPECT_EQ(l.breite, 100);
        // Columns start 8 from the left edge and lie one width of 100 apart, so box 6 in column 2
        // gets 208.
        EXPECT_EQ(l.links, spalte[i] * 100 + 8) << i;
        // free height 80, row height 26, offset (80 mod 3) / 2 + 15 + 1 = 17
        EXPECT_EQ(l.hoehe, 26);
        EXPECT_EQ(l.oben, zeile[i] * 26 + 17) << i;
    }
    // With the last flag set, the first box is placed from the right edge instead: 310 - 8 - 100 =
    // 202.
    EXPECT_EQ(CheckGroupBoxLage(0, 7, 3, 310, 100, 15, true).links, 310 - 8 - 100);
}

TEST(EingabepruefungMarkierungsmenues, WasFreigegebenIst)
{
    // The first argument is a bit set of checked boxes and the second the box count. 5 has bits 0
    // and 2 set, so 3 boxes hold both checked and unchecked ones; all 32 bits set with 32 boxes
    // counts as fully checked.
    EXPECT_EQ(CheckGroupMarkierungsMenue(0, 3), (MarkierungsMenue{true, false, false}));
    EXPECT_EQ(CheckGroupMarkierungsMenue(7, 3), (MarkierungsMenue{false, true, false}));
    EXPECT_EQ(CheckGroupMarkierungsMenue(5, 3), (MarkierungsMenue{true, true, true}));
    EXPECT_EQ(CheckGroupMarkierungsMenue(0xFFFFFFFFu, 32), (MarkierungsMenue{false, true, false}));
    // The same rule by count of checked boxes: 0, 1 and 2 of 2.
    EXPECT_EQ(GroupboxMarkierungsMenue(2, 0), (MarkierungsMenue{true, false, false}));
    EXPECT_EQ(GroupboxMarkierungsMenue(2, 1), (MarkierungsMenue{true, true, true}));
    EXPECT_EQ(GroupboxMarkierungsMenue(2, 2), (MarkierungsMenue{false, true, false}));

    EXPECT_FALSE(GroupboxBietetPopup(1, 1, true));   // one check box and an edit
    EXPECT_FALSE(GroupboxBietetPopup(2, 1, false));  // two boxes, an edit, not despite others
    EXPECT_TRUE(GroupboxBietetPopup(2, 1, true));
    EXPECT_TRUE(GroupboxBietetPopup(2, 0, false));
}

} // namespace
