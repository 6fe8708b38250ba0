/*
 * Pins down the distance codes and everything derived from them. This covers the 44 numbered
 * standard distances, display and input forms, relay-time marks and long texts built from a
 * StreckenTyp. It also covers course letters, split-time slots, points-table indices and the
 * combo-box lists. A code is a stroke letter followed by the distance right-aligned, four
 * characters wide for single distances and six for relays, as in "S  50" or "L 4x100". Visibility,
 * display positions and display forms follow G().Einstellungen. By default, neither 25 m nor
 * open-water distances are offered.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Strecken.h"
#include "core/WettkampfDateien.h"

namespace {

class StreckenTest : public ::testing::Test {
protected:
    // Every test starts from a fresh global state, so settings one test changes do not carry into
    // the next.
    void SetUp() override { NeuerGlobalerZustand(); }
};

struct StandardFall {
    int nr;
    const char* code;
    int schwimmer;
    const char* laenge;
};

// The whole built-in table: the numbers index every time and record file.
const StandardFall StandardTabelle[] = {
    {1, "S  25", 1, "25"},
    {2, "S  50", 1, "50"},
    {3, "S 100", 1, "100"},
    {4, "S 200", 1, "200"},
    {5, "R  25", 1, "25"},
    {6, "R  50", 1, "50"},
    {7, "R 100", 1, "100"},
    {8, "R 200", 1, "200"},
    {9, "B  25", 1, "25"},
    {10, "B  50", 1, "50"},
    {11, "B 100", 1, "100"},
    {12, "B 200", 1, "200"},
    {13, "F  25", 1, "25"},
    {14, "F  50", 1, "50"},
    {15, "F 100", 1, "100"},
    {16, "F 200", 1, "200"},
    {17, "F 400", 1, "400"},
    {18, "F 800", 1, "800"},
    {19, "F1500", 1, "1500"},
    {20, "L 100", 1, "100"},
    {21, "L 200", 1, "200"},
    {22, "L 400", 1, "400"},
    {23, "F2500", 1, "2500"},
    {24, "F5000", 1, "5000"},
    {25, "F7500", 1, "7500"},
    {26, "F10000", 1, "10000"},
    {27, "F25000", 1, "25000"},
    {28, "S  4x25", 4, "25"},
    {29, "S  4x50", 4, "50"},
    {30, "S 4x100", 4, "100"},
    {31, "R  4x25", 4, "25"},
    {32, "R  4x50", 4, "50"},
    {33, "R 4x100", 4, "100"},
    {34, "B  4x25", 4, "25"},
    {35, "B  4x50", 4, "50"},
    {36, "B 4x100", 4, "100"},
    {37, "F  4x25", 4, "25"},
    {38, "F  4x50", 4, "50"},
    {39, "F 4x100", 4, "100"},
    {40, "F 4x200", 4, "200"},
    {41, "L  4x25", 4, "25"},
    {42, "L  4x50", 4, "50"},
    {43, "L 4x100", 4, "100"},
    {44, "F3x1250", 3, "1250"},
};

QSet<int> Menge(std::initializer_list<int> l)
{
    return QSet<int>(l.begin(), l.end());
}

TEST_F(StreckenTest, AlleStandardStreckenNachNummer)
{
    static_assert(std::size(StandardTabelle) == AnzahlStandardStrecken);
    // Category sets by number: the 25 m distances, the open-water ones (23 to 27 and 44), and the
    // long pool ones. The fixed-course set is the first two plus L 100 (20).
    const QSet<int> fuenfundzwanziger = Menge({1, 5, 9, 13, 28, 31, 34, 37, 41});
    const QSet<int> freiwasser = Menge({23, 24, 25, 26, 27, 44});
    const QSet<int> lange = Menge({18, 19, 27, 40});
    const QSet<int> festeBahn = fuenfundzwanziger + freiwasser + Menge({20});
    for (const auto& f : StandardTabelle) {
        SCOPED_TRACE(f.nr);
        const QString code = QString::fromLatin1(f.code);
        EXPECT_EQ(StandardStrecken(f.nr), code);
        EXPECT_EQ(StreckenIndexZuLagenStr(code), f.nr);
        // A trailing relay-time mark s leaves the number unchanged.
        EXPECT_EQ(StreckenIndexZuLagenStr(code + "s"), f.nr);
        EXPECT_EQ(IstEinzelStrecke(f.nr), f.nr <= 27);
        EXPECT_EQ(IstStaffelLagenStr(code), f.nr >= 28);
        // Single distances report one swimmer; relays report the count before the x.
        EXPECT_EQ(StaffelAnzahlAusLagenStr(code), f.schwimmer);
        EXPECT_EQ(StreckenLaengeAusLagenStr(code), QString::fromLatin1(f.laenge));
        EXPECT_EQ(Ist25erStrecke(f.nr), fuenfundzwanziger.contains(f.nr));
        EXPECT_EQ(IstFreiwasserStrecke(f.nr), freiwasser.contains(f.nr));
        EXPECT_EQ(IstLangeStrecke(f.nr), lange.contains(f.nr));
        EXPECT_EQ(HatFesteBahn(f.nr), festeBahn.contains(f.nr));
    }
    // Numbers outside 1 to 44 give an empty code.
    for (int nr : {-1, 0, 45, 1000})
        EXPECT_EQ(StandardStrecken(nr), QString()) << nr;
}

TEST_F(StreckenTest, UnbekannteCodesHabenKeineNummer)
{
    // Matching is exact, so each of these gives 0: a missing pad space, a lower-case letter, a
    // trailing space, an unknown stroke letter, or a relay not in the table (F 3x500).
    for (const char* code : {"", "F 100b", "F100", "f 100", "F 100 ", "X 100", "F 3x500"})
        EXPECT_EQ(StreckenIndexZuLagenStr(QString::fromLatin1(code)), 0) << code;
}

TEST_F(StreckenTest, SichtbarkeitFolgtDenEinstellungen)
{
    struct Fall {
        bool auch25, openWater;
        int sichtbar; // number of offered distances
    } faelle[] = {{false, false, 44 - 9 - 6}, {true, false, 44 - 6}, {false, true, 44 - 9}, {true, true, 44}};
    for (const auto& f : faelle) {
        G().Einstellungen->Auch25er = f.auch25;
        G().Einstellungen->AuchOpenWater = f.openWater;
        int n = 0;
        for (int nr = 1; nr <= 44; ++nr)
            n += IstStreckeSichtbar(nr) ? 1 : 0;
        EXPECT_EQ(n, f.sichtbar) << f.auch25 << f.openWater;
    }
}

TEST_F(StreckenTest, AnzeigePositionZaehltNurAngeboteneStrecken)
{
    // Positions count from 1 over the offered distances in number order; an unoffered one gives 0.
    // By default L 400 is 18th: the 27 single distances minus four 25 m and five open-water ones.
    // S  4x50 is 19th because S  4x25 is hidden.
    EXPECT_EQ(AnzeigePositionZuLagenStr("S  50"), 1);
    EXPECT_EQ(AnzeigePositionZuLagenStr("S  25"), 0); // not offered
    EXPECT_EQ(AnzeigePositionZuLagenStr("F2500"), 0);
    EXPECT_EQ(AnzeigePositionZuLagenStr("L 400"), 18);
    EXPECT_EQ(AnzeigePositionZuLagenStr("S  4x50"), 19);
    EXPECT_EQ(AnzeigePositionZuLagenStr("F 3x500"), 0);
    G().Einstellungen->Auch25er = true;
    // With 25 m distances on, S  25 takes position 1 and every later distance moves up by one.
    EXPECT_EQ(AnzeigePositionZuLagenStr("S  25"), 1);
    EXPECT_EQ(AnzeigePositionZuLagenStr("S  50"), 2);
    G().Einstellungen->Auch25er = false;
    G().Einstellungen->AuchOpenWater = true;
    EXPECT_EQ(AnzeigePositionZuLagenStr("F2500"), 19);
    // With open water on, F3x1250 comes after the 18 pool singles, the 5 open-water singles and
    // the 11 pool relays that are not 25 m, at 35.
    EXPECT_EQ(AnzeigePositionZuLagenStr("F3x1250"), 18 + 5 + 11 + 1);
}

TEST_F(StreckenTest, LagenUndAusuebungen)
{
    const char* namen[]
        = {"Schmetterling", "Rücken", "Brust", "Freistil", "Lagen", "Unbekannt", "Apnoe", "Immersion", "Oberfläche"};
    const QString liste = "-SRBFLUAIO";
    // The letter for stroke n is liste[n]; position 0 holds '-', which maps back to no stroke.
    for (int lage = 1; lage <= 9; ++lage) {
        EXPECT_EQ(LagenName(lage), QString::fromUtf8(namen[lage - 1]));
        EXPECT_EQ(LagenZeichen(lage), QString(liste[lage]));
        EXPECT_EQ(LagenNrAusZeichen(liste[lage]), lage);
    }
    // Numbers outside 1 to 9 give an empty name.
    EXPECT_EQ(LagenName(0), QString());
    EXPECT_EQ(LagenName(10), QString());
    EXPECT_EQ(LagenZeichen(255), QString());
    EXPECT_EQ(LagenNrAusZeichen(u'-'), 0);
    EXPECT_EQ(LagenNrAusZeichen(u'x'), 0);

    const char* uebungen[] = {"Ganze Lage", "Gleiten", "Beine", "Arme", "Start", "Wende", "Tauchen", "Sonstige"};
    // Exercise letters by number, with 0 as a space for the whole stroke.
    const QString zeichen = " gbaswt?";
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(AusuebungsName(i), QString::fromLatin1(uebungen[i]));
        EXPECT_EQ(AusuebungsZeichen(i), zeichen[i]);
    }
    // Exercise numbers past 7, such as 200 here and 9 further down, read as Sonstige with the
    // letter ?.
    EXPECT_EQ(AusuebungsName(200), "Sonstige");
    EXPECT_EQ(AusuebungsZeichen(200), u'?');

    // Sex names exist for 1 to 3; any other value gives an empty string.
    EXPECT_EQ(GeschlechtsName(1), "männlich");
    EXPECT_EQ(GeschlechtsName(2), "weiblich");
    EXPECT_EQ(GeschlechtsName(3), "gemischt");
    EXPECT_EQ(GeschlechtsName(0), QString());
    EXPECT_EQ(GeschlechtsName(4), QString());
}

TEST_F(StreckenTest, StaffelzeitKennung)
{
    struct Fall {
        const char* code;
        bool staffelzeit;
        const char* ohne;
        int schwimmer;
        const char* laenge;
    } faelle[] = {
        {"F 100s", true, "F 100", 1, "100"},
        {"L 4x100s", true, "L 4x100", 4, "100"},
        {"F 100", false, "F 100", 1, "100"},
        {"F10000s", true, "F10000", 1, "10000"},
        {"S  50bs", true, "S  50b", 1, "50b"},
        {"F 4*100", false, "F 4*100", 4, "100"},
        {"F 4X50s", true, "F 4X50", 4, "50"},
        {"", false, "", 1, ""},
    };
    // A trailing s marks a relay time. Removing it keeps any exercise letter before it, so S  50bs
    // has the length 50b. The swimmer count accepts x, X or * before the distance, and an empty
    // code counts one swimmer.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        const QString code = QString::fromLatin1(f.code);
        EXPECT_EQ(IstStaffelzeit(code), f.staffelzeit);
        EXPECT_EQ(LagenStrOhneKennung(code), QString::fromLatin1(f.ohne));
        EXPECT_EQ(StaffelAnzahlAusLagenStr(code), f.schwimmer);
        EXPECT_EQ(StreckenLaengeAusLagenStr(code), QString::fromLatin1(f.laenge));
        QString geaendert = code;
        EXPECT_EQ(EntferneStaffelzeitKennung(geaendert), f.staffelzeit);
        EXPECT_EQ(geaendert, QString::fromLatin1(f.ohne));
    }
    // Everything from the first "s" on goes.
    QString code = "F 100sxy";
    EXPECT_TRUE(EntferneStaffelzeitKennung(code));
    EXPECT_EQ(code, "F 100");
    // The count is the number right before the x, so two-digit counts work.
    EXPECT_EQ(StaffelAnzahlAusLagenStr("F3x1250"), 3);
    EXPECT_EQ(StaffelAnzahlAusLagenStr("F 4x200"), 4);
    EXPECT_EQ(StaffelAnzahlAusLagenStr("F10x200"), 10);
    EXPECT_EQ(StaffelAnzahlAusLagenStr("F  x200"), 0); // no number before "x"
}

TEST_F(StreckenTest, AnzeigeformMitUndOhneEinstellung)
{
    struct Fall {
        bool streckeZuerst;
        const char* code;
        int ausuebung;
        const char* anzeige;
    } faelle[] = {
        {false, "F1500", -1, "F1500"},
        {false, "F 100", -1, "F 100"},
        {false, "L 4x100", -1, "L 4x100"},
        {true, "F1500", -1, "1500F"},
        {true, "F 100", -1, "100 F"},
        {true, "B  50", -1, "50 B"},
        {true, "L 4x100", -1, "4x100L"},
        {true, "S  4x25", -1, "4x25S"},
        {true, "F 100s", -1, "100 Fs"},
        {true, "F10000", -1, "10000F"},
        {false, "F 100s", -1, "F 100s"},
        // Exercise letters: appended, or before the relay-time mark.
        {false, "F 100", 0, "F 100 "},
        {false, "F 100", 2, "F 100b"},
        {false, "F 100s", 2, "F 100bs"},
        {false, "F 100s", 0, "F 100s"},
        {true, "S  50", 3, "50 Sa"},
        {true, "F 100s", 1, "100 Fgs"},
        {false, "L 4x100s", 2, "L 4x100b"}, // only 7 characters are taken
        {false, "F 100 und mehr", -1, "F 100 u"},
    };
    // With StreckenBezeichnungen on, the distance field is trimmed and moved in front of the
    // letter. A space follows it only when it has fewer than four characters: 100 F and 50 B, but
    // 1500F and 4x100L. A relay-time mark stays last. Exercise -1 adds no letter, and 0 adds a
    // space except before an s mark. The code is cut to 7 characters before any exercise letter is
    // added.
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << " " << f.ausuebung << " " << f.streckeZuerst);
        G().Einstellungen->StreckenBezeichnungen = f.streckeZuerst;
        EXPECT_EQ(LagenStrAnzeige(QString::fromLatin1(f.code), f.ausuebung), QString::fromLatin1(f.anzeige));
    }
}

TEST_F(StreckenTest, EingabeformWirdGespeicherteForm)
{
    struct Fall {
        const char* eingabe;
        const char* code;
    } faelle[] = {
        {"100F", "F 100"},
        {"4x100L", "L 4x100"},
        {"50Bs", "B  50s"},
        {"1500F", "F1500"},
        {"100 F", "F 100"},
        {"4x25S", "S  4x25"},
        {"3x1250F", "F3x1250"},
        {"10000F", "F10000"},
        {"4X100F", "F 4X100"},
        {"4x100Ls", "L 4x100"}, // cut at 7
        {"F 100", "F 100"},
        {"F 100s", "F 100s"},
        {"", ""},
        {"Freistil 100", "Freisti"},
    };
    // LagenStrAusEingabe reverses the display form: a trailing stroke letter moves to the front
    // and the distance is right-aligned again, so 50Bs becomes B  50s. Stored codes pass
    // unchanged, and anything longer than 7 characters is cut.
    for (const auto& f : faelle)
        EXPECT_EQ(LagenStrAusEingabe(QString::fromLatin1(f.eingabe)), QString::fromLatin1(f.code)) << f.eingabe;

    // Every offered display form finds its way back to the stored code.
    G().Einstellungen->StreckenBezeichnungen = true;
    // Round trip of all 44 standard codes through the distance-first display form.
    for (int nr = 1; nr <= AnzahlStandardStrecken; ++nr)
        EXPECT_EQ(LagenStrAusEingabe(LagenStrAnzeige(StandardStrecken(nr))), StandardStrecken(nr)) << nr;
}

TEST_F(StreckenTest, Langtext)
{
    struct Fall {
        const char* code;
        int geschlecht;
        const char* text;
    } faelle[] = {
        {"F 100", 0, "100m Freistil"},
        {"L  4x50", 0, "4x50m Lagen"},
        {"100F", 0, "100m Freistil"},
        {"R 200", 1, "200m Rücken männlich"},
        {"B 4x100", 2, "4x100m Brust weiblich"},
        {"F 4x100", 3, "4x100m Freistil gemischt"},
        {"F 4x100", 4, "4x100m Freistil"},
        {"X 100", 0, "100m "},
        {"S 4x100", 3, "4x100m Schmetterling gemischt"},
        {"O10000", 3, "10000m Oberfläche gemischt"},
        {"S10x200", 3, "10x200m Schmetterling gemischt"}, // the longest possible: 30 characters
        {"", 1, ""},
    };
    // The long text is the distance with m, the stroke name, and the sex name for 1 to 3. Display
    // forms are accepted as input. An unknown stroke leaves only the distance with m and a space,
    // and an empty code gives an empty text.
    for (const auto& f : faelle)
        EXPECT_EQ(LagenStrLangtext(QString::fromLatin1(f.code), f.geschlecht), QString::fromUtf8(f.text)) << f.code;
}

// Bezeichnung holds the stroke number, Counter the number of swimmers and Ausuebung the exercise
// number.
StreckenTyp Strecke(int lage, const char* distanz, int schwimmer, int ausuebung = 0, int geschlecht = 1)
{
    StreckenTyp s {};
    s.Bezeichnung = static_cast<Byte>(lage);
    s.Strecke.setText(QString::fromLatin1(distanz));
    s.Counter = static_cast<Byte>(schwimmer);
    s.Ausuebung = static_cast<Byte>(ausuebung);
    s.Geschlecht = static_cast<Byte>(geschlecht);
    return s;
}

TEST_F(StreckenTest, CodesVonWettkaempfen)
{
    struct Fall {
        StreckenTyp strecke;
        const char *distanz, *code;
        int nr;
        const char *text, *textMitGeschlecht;
    } faelle[] = {
        {Strecke(2, "50", 1), "50", "R  50", 6, "50m Rücken", "50m Rücken männlich"},
        {Strecke(5, "100", 4, 0, 3), "4x100", "L 4x100", 43, "4x100m Lagen", "4x100m Lagen gemischt"},
        {Strecke(1, "50", 1, 2, 2), "50", "S  50b", 0, "50m Schmetterling Beine", "50m Schmetterling Beine weiblich"},
        {Strecke(4, "1500", 1), "1500", "F1500", 19, "1500m Freistil", "1500m Freistil männlich"},
        {Strecke(4, "1250", 3, 0, 3), "3x1250", "F3x1250", 44, "3x1250m Freistil", "3x1250m Freistil gemischt"},
        {Strecke(4, "10000", 1), "10000", "F10000", 26, "10000m Freistil", "10000m Freistil männlich"},
        {Strecke(4, "25", 10), "10x25", "F 10x25", 0, "10x25m Freistil", "10x25m Freistil männlich"},
        {Strecke(4, "100", 4, 4), "4x100", "F 4x100s", 0, "4x100m Freistil Start", "4x100m Freistil Start männlich"},
        {Strecke(3, "100", 1, 9), "100", "B 100?", 0, "100m Brust Sonstige", "100m Brust Sonstige männlich"},
        {Strecke(0, "100", 1, 0, 0), "100", "  100", 0, "100m ", "100m "},
        {Strecke(4, "100", 1, 0, 7), "100", "F 100", 15, "100m Freistil", "100m Freistil"},
        {Strecke(9, "100", 10, 1, 3), "10x100", "O10x100g", 0, "10x100m Oberfläche Gleiten",
            "10x100m Oberfläche Gleiten gemischt"},
    };
    // Example: Strecke(5, 100, 4, 0, 3) gives the distance text 4x100, the code L plus 4x100
    // right-aligned in six characters, and number 43. Any exercise letter makes the code one
    // outside the table, so its number is 0. Stroke 0 leaves the letter blank, and sex 7 adds no
    // suffix.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(DistanzText(f.strecke), QString::fromLatin1(f.distanz));
        EXPECT_EQ(LagenStrZuStrecke(f.strecke), QString::fromLatin1(f.code));
        EXPECT_EQ(StreckenIndexZuStrecke(f.strecke), f.nr);
        EXPECT_EQ(StreckenText(f.strecke, false), QString::fromUtf8(f.text));
        EXPECT_EQ(StreckenText(f.strecke, true), QString::fromUtf8(f.textMitGeschlecht));
        EXPECT_EQ(AnzahlSchwimmer(f.strecke), f.strecke.Counter);
    }
    // Cuts: the code at 8, the text at 40.
    EXPECT_EQ(LagenStrZuStrecke(Strecke(4, "100000", 12, 1)), "F12x1000");
    EXPECT_EQ(DistanzText(Strecke(1, "100000", 12)), "12x10000");
    // The full text has 41 characters and loses its last letter.
    EXPECT_EQ(StreckenText(Strecke(1, "10000", 12, 7, 3), true), "12x10000m Schmetterling Sonstige gemisch");
    EXPECT_EQ(StreckenText(Strecke(1, "10000", 12, 7, 3), true).size(), 40);

    EXPECT_FALSE(IstStaffelStrecke(0));
    EXPECT_FALSE(IstStaffelStrecke(1));
    EXPECT_TRUE(IstStaffelStrecke(2));
    EXPECT_TRUE(IstGanzeLage(0));
    EXPECT_FALSE(IstGanzeLage(1));
}

TEST_F(StreckenTest, Laufarten)
{
    const std::pair<char, const char*> faelle[] = {
        {'E', "Entscheidung"},
        {'V', "Vorlauf"},
        {'Z', "Zwischenlauf"},
        {'F', "Finallauf"},
        {'S', "Speziallauf"},
        {'e', ""},
        {'X', ""},
        {' ', ""},
    };
    // Only the five upper-case letters have names; lower case and any other character give an
    // empty text.
    for (const auto& [art, text] : faelle)
        EXPECT_EQ(WKArtBezeichnung(QChar(art)), QString::fromLatin1(text)) << art;
}

TEST_F(StreckenTest, Bahnen)
{
    struct Fall {
        char bahn;
        const char *text, *laenge, *bezeichnung;
        bool freiwasser, keineLangbahn;
    } faelle[] = {
        {'K', "25m", "25", "25m-Bahn", false, true},
        {'L', "50m", "50", "50m-Bahn", false, false},
        {'O', "Open", "FW", "Open", true, true},
        {'1', "16,6m", "16", "16m-Bahn", false, true},
        {'2', "20m", "20", "20m-Bahn", false, true},
        {'3', "33,3m", "33", "33m-Bahn", false, true},
        {'X', "?", "?", "?m-Bahn", false, true},
        {'k', "?", "?", "?m-Bahn", false, true},
    };
    // Course letters: K and L are pool courses, O is open water and 1 to 3 are the shorter pools.
    // Any other character, lower case included, reads as ?. Only L counts as a long course.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bahn);
        EXPECT_EQ(BahnText(QChar(f.bahn)), QString::fromLatin1(f.text));
        EXPECT_EQ(BahnLaenge(QChar(f.bahn)), QString::fromLatin1(f.laenge));
        EXPECT_EQ(BahnBezeichnung(QChar(f.bahn)), QString::fromLatin1(f.bezeichnung));
        EXPECT_EQ(IstFreiwasser(QChar(f.bahn)), f.freiwasser);
        EXPECT_EQ(IstKeineLangbahn(QChar(f.bahn)), f.keineLangbahn);
    }
    const char* index[]
        = {"", "25m-Bahn", "50m-Bahn", "25/50m-Bahn", "16,6m-Bahn", "20m-Bahn", "33,3m-Bahn", "?m-Bahn", ""};
    // Indices 1 to 7 name the course groups; 0 and 8 give an empty text.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(BahnBezeichnungZuIndex(i), QString::fromLatin1(index[i])) << i;
    EXPECT_EQ(BahnZeichen(true), u'K');
    EXPECT_EQ(BahnZeichen(false), u'L');

    QStringList gruppe {"25m-Bahn", "50m-Bahn"};
    // A second argument of 0 appends Open, and 1 appends Open Water.
    FuegeOpenWaterEin(gruppe, 0);
    FuegeOpenWaterEin(gruppe, 1);
    EXPECT_EQ(gruppe, QStringList({"25m-Bahn", "50m-Bahn", "Open", "Open Water"}));
}

TEST_F(StreckenTest, BahnComboFolgtDerStrecke)
{
    const QStringList zweiBahnen {"25m-Bahn", "50m-Bahn"};
    const QStringList mitOpen {"25m-Bahn", "50m-Bahn", "Open"};

    // The combo state is entries, selected index and enabled flag; PasseBahnComboAn returns
    // whether any of them changed.
    BahnComboZustand combo {zweiBahnen, 1, true};
    EXPECT_TRUE(PasseBahnComboAn(combo, 23)); // open water: label added and chosen
    EXPECT_EQ(combo.eintraege, mitOpen);
    EXPECT_EQ(combo.index, 2);
    EXPECT_FALSE(combo.aktiviert);

    // Distance 44 is also open water, so the combo stays as it is.
    EXPECT_FALSE(PasseBahnComboAn(combo, 44)); // already there and chosen
    EXPECT_EQ(combo.eintraege, mitOpen);

    EXPECT_TRUE(PasseBahnComboAn(combo, 15)); // pool distance: label removed, first course
    EXPECT_EQ(combo.eintraege, zweiBahnen);
    EXPECT_EQ(combo.index, 0);
    EXPECT_TRUE(combo.aktiviert);

    EXPECT_FALSE(PasseBahnComboAn(combo, 16));

    // Fixed-course numbers (the 25 m distances and L 100) disable the combo without adding Open.
    for (int fest : {1, 5, 9, 13, 20, 28, 41}) {
        BahnComboZustand c {zweiBahnen, 0, true};
        PasseBahnComboAn(c, fest);
        EXPECT_FALSE(c.aktiviert) << fest;
        EXPECT_EQ(c.eintraege, zweiBahnen);
    }

    // A selection moved back to the first course counts as a change.
    BahnComboZustand gewaehlt {zweiBahnen, 1, true};
    EXPECT_TRUE(PasseBahnComboAn(gewaehlt, 15));
    EXPECT_EQ(gewaehlt.index, 0);
}

TEST_F(StreckenTest, Zwischenzeiten)
{
    // Split-time distances in slot order: number 3 is slot 1, up to 18 as slot 7. Every other
    // number from 0 to 45 has slot 0.
    const int strecken[] = {3, 7, 11, 15, 16, 17, 18};
    for (int nr = 0; nr <= 45; ++nr) {
        int erwartet = 0;
        for (int i = 0; i < 7; ++i)
            if (strecken[i] == nr)
                erwartet = i + 1;
        EXPECT_EQ(ZwischenzeitIndex(nr), erwartet) << nr;
        EXPECT_EQ(IstZwischenzeitStrecke(nr, false), erwartet > 0) << nr;
        // With the second argument true, none of the numbers 0 to 45 counts as a split-time
        // distance.
        EXPECT_FALSE(IstZwischenzeitStrecke(nr, true)) << nr;
    }
    EXPECT_EQ(ZwischenzeitZeichen(true), u'Z');
    EXPECT_EQ(ZwischenzeitZeichen(false), u' ');

    PersonenStammDatenTyp person {};
    person.ZZeiten[1][3] = true; // short course, slot 4 (F 100)
    person.ZZeiten[0][6] = true; // long course, slot 7 (F 800)
    // The mark is Z only when the chosen course has the distance's slot set and the last argument
    // is false. A distance without a slot (19), or a course outside 0 and 1, gives a space.
    EXPECT_EQ(ZwischenzeitKennung(person, 15, 1, false), u'Z');
    EXPECT_EQ(ZwischenzeitKennung(person, 15, 0, false), u' ');
    EXPECT_EQ(ZwischenzeitKennung(person, 15, 1, true), u' ');
    EXPECT_EQ(ZwischenzeitKennung(person, 18, 0, false), u'Z');
    EXPECT_EQ(ZwischenzeitKennung(person, 19, 0, false), u' ');
    EXPECT_EQ(ZwischenzeitKennung(person, 15, 2, false), u' ');
    EXPECT_EQ(ZwischenzeitKennung(person, 15, -1, false), u' ');
}

TEST_F(StreckenTest, PunkteTabellenIndex)
{
    // Expected index per distance 1..27 for kinds 1, 2, 3.
    const int erwartet[3][28] = {
        {0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 0, 16, 17, 0, 0, 0, 0, 0},
        {0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0, 0, 0},
        {0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0, 0},
    };
    // Indices count the single distances that are not 25 m, with S 50 as 1. Kind 1 skips L 100 and
    // stops at L 400, kind 2 includes L 100, and kind 3 also has F2500 as 19. Kinds 0 and 4, and
    // relay number 28, give 0.
    for (int art = 1; art <= 3; ++art)
        for (int nr = 0; nr <= 27; ++nr)
            EXPECT_EQ(PunkteTabellenIndex(art, nr), erwartet[art - 1][nr]) << art << " " << nr;
    for (int nr = 1; nr <= 27; ++nr) {
        EXPECT_EQ(PunkteTabellenIndex(0, nr), 0);
        EXPECT_EQ(PunkteTabellenIndex(4, nr), 0);
    }
    EXPECT_EQ(PunkteTabellenIndex(1, 28), 0);
}

TEST_F(StreckenTest, StreckenSchluessel)
{
    // The hundreds give the course and the rest the distance: 115 is distance 15 on course 1.
    EXPECT_EQ(ZerlegeStreckenSchluessel(115).strecke, 15);
    EXPECT_EQ(ZerlegeStreckenSchluessel(115).bahn, 1);
    EXPECT_EQ(ZerlegeStreckenSchluessel(44).strecke, 44);
    EXPECT_EQ(ZerlegeStreckenSchluessel(44).bahn, 0);
}

TEST_F(StreckenTest, StreckenComboBietetEinzelstreckenAn)
{
    TextListe combo;
    // By default the combo gets the 18 offered single distances as stored codes, each with its
    // number as objekt.
    FuelleStreckenCombo(combo);
    ASSERT_EQ(combo.size(), 18); // 27 without the four 25 m and five open-water distances
    EXPECT_EQ(combo.first(), (TextListenEintrag {"S  50", 2}));
    EXPECT_EQ(combo.last(), (TextListenEintrag {"L 400", 22}));

    G().Einstellungen->Auch25er = true;
    G().Einstellungen->AuchOpenWater = true;
    G().Einstellungen->StreckenBezeichnungen = true;
    TextListe alle {{"vorher", 0}};
    // Entries are appended after what the list already holds. With StreckenBezeichnungen on the
    // display form is used, so S  25 reads 25 S.
    FuelleStreckenCombo(alle);
    ASSERT_EQ(alle.size(), 1 + 27);
    EXPECT_EQ(alle[1], (TextListenEintrag {"25 S", 1}));
    EXPECT_EQ(alle[19], (TextListenEintrag {"1500F", 19}));
    EXPECT_EQ(alle[27], (TextListenEintrag {"25000F", 27}));
}

TEST_F(StreckenTest, StaffelListeOpenWater)
{
    TextListe liste;
    // Open-water relays come from generated lengths, not from the standard table: 3 and 4 swimmers
    // over five lengths, all with objekt 0. This includes F3x1250, although it is standard number
    // 44.
    FuelleStaffelStreckenListe(liste, true, true);
    QStringList texte;
    for (const auto& e : liste) {
        texte << e.text;
        EXPECT_EQ(e.objekt, 0);
    }
    EXPECT_EQ(texte,
        QStringList({"F 3x500", "F 3x650", "F3x1000", "F3x1250", "F3x1500", "F 4x500", "F 4x650", "F4x1000", "F4x1250",
            "F4x1500"}));
}

TEST_F(StreckenTest, StaffelListeBecken)
{
    for (bool mit25 : {false, true}) {
        SCOPED_TRACE(mit25);
        // A text already in the list is not added again; the duplicate check below covers
        // generated entries too.
        TextListe liste {{"S 4x100", 0}}; // already there: not added again
        FuelleStaffelStreckenListe(liste, false, mit25);
        QSet<QString> texte;
        for (const auto& e : liste) {
            EXPECT_FALSE(texte.contains(e.text)) << e.text.toStdString();
            texte.insert(e.text);
        }
        EXPECT_EQ(texte.size(), liste.size());
        // Counting the preset entry, the list has 80 entries without 25 m distances and 108 with
        // them.
        EXPECT_EQ(liste.size(), mit25 ? 108 : 80);

        // Standard relays first, with their numbers; 44 is never offered here.
        QList<int> nummern;
        for (const auto& e : liste)
            if (e.objekt != 0)
                nummern << e.objekt;
        QList<int> erwartet;
        // The standard relays 28 to 43 come first in number order. S 4x100 (30) is left out
        // because it is already present, and so are the 25 m relays when those are off.
        for (int nr = 28; nr <= 43; ++nr)
            if (nr != 30 && (mit25 || !Ist25erStrecke(nr)))
                erwartet << nr;
        EXPECT_EQ(nummern, erwartet);
        // liste[1] is the first appended entry: S 4x25 (28), or S 4x50 (29) without 25 m
        // distances.
        EXPECT_EQ(liste[1].objekt, mit25 ? 28 : 29);

        // Generated entries carry objekt 0. Medley has no 6x100 or 4x200, and the open-water
        // length 3x1250 never appears in the pool list.
        EXPECT_EQ(texte.contains("S 8x100"), true);
        EXPECT_EQ(texte.contains("F10x200"), true);
        EXPECT_EQ(texte.contains("L16x100"), true);
        EXPECT_EQ(texte.contains("L 6x100"), false);
        EXPECT_EQ(texte.contains("L 4x200"), false);
        EXPECT_EQ(texte.contains("F 3x1250"), false);
        EXPECT_EQ(texte.contains("F3x1250"), false);
        EXPECT_EQ(texte.contains("B 16x25"), mit25);
    }
    // The last generated entry: medley, 100 m, 16 swimmers.
    TextListe liste;
    FuelleStaffelStreckenListe(liste, false, false);
    EXPECT_EQ(liste.last(), (TextListenEintrag {"L16x100", 0}));
}

} // namespace
