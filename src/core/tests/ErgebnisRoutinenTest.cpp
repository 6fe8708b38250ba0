/*
 * Checks the helpers behind result lists and their printed texts. They cover where a result or
 * relay result goes when inserted, taking relay members out of a member list and putting them
 * back, sorting season times, and the split-time cut-off. Further tests cover record marks and
 * titles that depend on whether periods are years or seasons, section schedule lines, checks on
 * section data and entries, and the team championship line-up rules. Each test starts from a fresh
 * global state whose messages go into meldungen and whose data directory is a temporary folder;
 * TearDown resets the globals again so that no setting leaks into the next test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/DMSEinrichtung.h"
#include "core/Datum.h"
#include "core/ErgebnisRoutinen.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/Rekorddaten.h"
#include "core/Texte.h"

namespace {

// Turns UTF-8 literals with umlauts into QString for expected texts.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

class ErgebnisRoutinenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // meldungen keeps only a raw pointer; the global state owns the object, so the pointer is
        // valid until the state is replaced in TearDown.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        // Ends in a slash because tests build folders by appending names, as in DatenVerzeichnis +
        // "DMS1/".
        g.DatenVerzeichnis = dir.path() + "/";
    }
    void TearDown() override { NeuerGlobalerZustand(); }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

// A result; relay results carry the team name in `Vorname` and a relay code.
PErgebnisTyp Ergebnis(Word nr, const char* vorname, Word reihenfolge, const char* nachname = "Meier",
    const char* jahrgang = "2010", bool staffel = false, const char* von = "", const char* bis = "")
{
    PErgebnisTyp e;
    e.Daten.Vorname.setText(vorname);
    e.Daten.Nachname.setText(nachname);
    e.Daten.Jahrgang.setText(jahrgang);
    e.Daten.LagenStr.setText(staffel ? "F 4x100" : "F 100");
    e.Daten.Von.setText(von);
    e.Daten.Bis.setText(bis);
    e.Daten.Reihenfolge = reihenfolge;
    e.InterneNr = nr;
    return e;
}

// A relay result with no surname or year and, by default, the class 80 to 99.
PErgebnisTyp Staffel(Word nr, const char* team, Word reihenfolge, const char* von = "80", const char* bis = "99")
{
    return Ergebnis(nr, team, reihenfolge, "", "", true, von, bis);
}

// Internal numbers in list order, so a test can compare a whole order at once.
QList<int> Nummern(const ErgebnisListe& l)
{
    QList<int> r;
    for (const auto& e : l)
        r << e->InterneNr;
    return r;
}

TEST_F(ErgebnisRoutinenTest, ResultsOfOnePersonOrTeamStayTogetherInOrder)
{
    ErgebnisListe l;
    PErgebnisTyp* erste = FuegeErgebnisEin(l, Ergebnis(1, "Hans", 2));
    EXPECT_EQ(erste, l.front().get());
    FuegeErgebnisEin(l, Ergebnis(2, "Eva", 1, "Abel")); // a new person goes to the end
    FuegeErgebnisEin(l, Ergebnis(3, "Hans", 1)); // lower: in front of Hans's results
    FuegeErgebnisEin(l, Ergebnis(4, "Hans", 2)); // equal: in front of the equal one
    FuegeErgebnisEin(l, Ergebnis(5, "Hans", 9)); // higher than all: behind Hans's last
    FuegeErgebnisEin(l, Ergebnis(6, "Hans", 1, "Meier", "2011")); // another year: another person
    EXPECT_EQ(Nummern(l), (QList<int> {3, 4, 1, 5, 2, 6}));

    FuegeErgebnisEin(l, Staffel(10, "SG Mannschaft", 5)); // a new team goes to the front
    FuegeErgebnisEin(l, Staffel(11, "SG Mannschaft", 7)); // the same team, higher: behind it
    FuegeErgebnisEin(l, Staffel(12, "SG Mannschaft", 5)); // equal: in front
    FuegeErgebnisEin(l, Staffel(13, "SG Mannschaft", 3));
    FuegeErgebnisEin(l, Staffel(14, "SG Mannschaft", 1, "100", "119")); // other class: another team
    // Trace: team 10 goes in front of everything; 11 (7) goes behind 10; 12 (5) goes in front of
    // the equal 10; 13 (3) goes in front of 12. 14 has class 100 to 119, so it is a new team at
    // the very front.
    EXPECT_EQ(Nummern(l), (QList<int> {14, 13, 12, 10, 11, 3, 4, 1, 5, 2, 6}));

    // The list owns copies.
    EXPECT_EQ(l.size(), 11u);
    // The unary plus turns the small integer type into int, so a failure prints a number.
    EXPECT_EQ(+l[1]->Daten.Reihenfolge, 3);
}

TEST_F(ErgebnisRoutinenTest, OnlyRelayResultsAtTheHeadCountForANewTeam)
{
    ErgebnisListe l;
    FuegeErgebnisEin(l, Ergebnis(1, "Hans", 1));
    l.push_back(std::make_unique<PErgebnisTyp>(Staffel(2, "SG Mannschaft", 1)));
    const PErgebnisTyp neu = Staffel(3, "SG Mannschaft", 2);
    // Relay 2 sits behind Hans, not at the head, so the same team counts as new. Once 3 leads the
    // list it no longer does, and a different upper bound (98) makes it new again.
    EXPECT_TRUE(IstNeueStaffelMannschaft(l, neu, "80", "99"));
    FuegeErgebnisEin(l, neu);
    EXPECT_EQ(Nummern(l), (QList<int> {3, 1, 2}));
    EXPECT_FALSE(IstNeueStaffelMannschaft(l, neu, "80", "99"));
    EXPECT_TRUE(IstNeueStaffelMannschaft(l, neu, "80", "98"));
}

TEST_F(ErgebnisRoutinenTest, ResultBelongsToPerson)
{
    const PErgebnisTyp einzel = Ergebnis(1, "Hans", 1, "Meier", "2010");
    EXPECT_TRUE(GehoertErgebnisZuPerson(einzel, "Hans", "Meier", "", "", "2010"));
    EXPECT_TRUE(GehoertErgebnisZuPerson(einzel, "Hans", "Meier", "x", "y", "2010")); // classes do not count
    EXPECT_FALSE(GehoertErgebnisZuPerson(einzel, "Hans", "Meyer", "", "", "2010"));
    EXPECT_FALSE(GehoertErgebnisZuPerson(einzel, "Hans", "Meier", "", "", "2011"));
    // Names are compared case-sensitively.
    EXPECT_FALSE(GehoertErgebnisZuPerson(einzel, "hans", "Meier", "", "", "2010"));
    const PErgebnisTyp staffel = Staffel(2, "SG Mannschaft", 1);
    // For a relay only the team name and class count: the two class arguments are matched against
    // Bis and then Von, while surname and year are ignored.
    EXPECT_TRUE(GehoertErgebnisZuPerson(staffel, "SG Mannschaft", "x", "99", "80", "1999"));
    EXPECT_FALSE(GehoertErgebnisZuPerson(staffel, "SG Mannschaft", "", "99", "81", ""));
}

StaffelTeilnehmerTyp Mitglied(const char* name, Word wk, Byte team, Byte position, const char* von = "80",
    const char* bis = "99", Byte handicap = 0)
{
    // Starts from a zeroed record, so fields not set here compare equal.
    StaffelTeilnehmerTyp t = NullRecord<StaffelTeilnehmerTyp>();
    t.PDaten.Vorname.setText(name);
    t.PDaten.Von.setText(von);
    t.PDaten.Bis.setText(bis);
    t.WK = wk;
    t.StaffelMannschaft = team;
    t.Position = position;
    t.Handicap = handicap;
    return t;
}

QString Namen(const StaffelTeilnehmerListe& l)
{
    QString r;
    for (const auto& t : l)
        r += t.PDaten.Vorname.text();
    return r;
}

StaffelTeilnehmerListe Mitgliederliste()
{
    // Events 1 to 3. In event 2, team 1 has c (position 1), d (position 0) and e (position 2),
    // then f of team 2, then g of team 1 again.
    return {Mitglied("a", 1, 1, 1), Mitglied("b", 2, 2, 1), Mitglied("c", 2, 1, 1), Mitglied("d", 2, 1, 0),
        Mitglied("e", 2, 1, 2), Mitglied("f", 2, 2, 2), Mitglied("g", 2, 1, 3), Mitglied("h", 3, 1, 1)};
}

TEST_F(ErgebnisRoutinenTest, TakingOneTeamOutOfTheMemberList)
{
    StaffelTeilnehmerListe l = Mitgliederliste();
    // Substitutes stay without the flag; the first member of another team ends the team.
    EXPECT_EQ(Namen(EntnehmeStaffelTeilnehmer(l, 2, 1, false, "99", "80", 0)), "ce");
    EXPECT_EQ(Namen(l), "abdfgh");

    l = Mitgliederliste();
    // With the flag, d at position 0 is taken too, giving cde, and the rest stay in order.
    EXPECT_EQ(Namen(EntnehmeStaffelTeilnehmer(l, 2, 1, true, "99", "80", 0)), "cde");
    EXPECT_EQ(Namen(l), "abfgh");

    // Another class, sport-class kind or event: nothing is taken.
    for (auto [wk, von, handicap] : {std::tuple {2, "81", 0}, std::tuple {2, "80", 1}, std::tuple {4, "80", 0}}) {
        l = Mitgliederliste();
        EXPECT_TRUE(EntnehmeStaffelTeilnehmer(l, static_cast<Word>(wk), 1, true, "99", von, static_cast<Byte>(handicap))
                        .empty());
        EXPECT_EQ(Namen(l), "abcdefgh");
    }
}

TEST_F(ErgebnisRoutinenTest, PuttingMembersBack)
{
    // Into an empty list in array order.
    StaffelTeilnehmerListe l;
    std::vector<std::optional<StaffelTeilnehmerTyp>> zwei {Mitglied("x", 2, 1, 1), Mitglied("y", 2, 1, 2)};
    // An empty list takes the first count entries in array order.
    FuegeStaffelTeilnehmerEin(l, zwei, 2);
    EXPECT_EQ(Namen(l), "xy");

    // Behind the last member of an event not above theirs; a member without name is dropped.
    l = {Mitglied("a", 1, 1, 1), Mitglied("b", 2, 2, 1), Mitglied("c", 3, 1, 1)};
    std::vector<std::optional<StaffelTeilnehmerTyp>> drei {
        Mitglied("m", 2, 1, 1), Mitglied("", 2, 1, 2), Mitglied("n", 2, 1, 3)};
    // b is the last member of event 2, so m and n go after it and before c. The nameless entry is
    // dropped and its optional emptied, while the others keep their values.
    FuegeStaffelTeilnehmerEin(l, drei, 3);
    EXPECT_EQ(Namen(l), "abmnc");
    EXPECT_FALSE(drei[1].has_value());
    EXPECT_TRUE(drei[0].has_value());

    // A list whose first member has a higher event gets them in front; the count limits the array.
    l = {Mitglied("c", 3, 1, 1)};
    FuegeStaffelTeilnehmerEin(l, zwei, 1);
    EXPECT_EQ(Namen(l), "xc");
    // A count above the array's size uses both entries; they go behind the x already there, the
    // last member of an event not above 2.
    FuegeStaffelTeilnehmerEin(l, zwei, 99);
    EXPECT_EQ(Namen(l), "xxyc");

    // A chain of more than 16 members goes back whole.
    StaffelTeilnehmerListe kette;
    for (int i = 0; i < 18; ++i)
        kette.push_back(Mitglied("k", 2, 1, static_cast<Byte>(i + 1)));
    l = {Mitglied("a", 1, 1, 1), Mitglied("c", 3, 1, 1)};
    FuegeStaffelTeilnehmerKetteEin(l, kette);
    EXPECT_EQ(Namen(l), "a" + QString(18, u'k') + "c");
}

TEST_F(ErgebnisRoutinenTest, SeasonTimesSortedByPersonAndDistance)
{
    std::vector<PIDEintragTyp> l;
    auto zeit = [](Word id, Byte strecke, Word marke) {
        PIDEintragTyp z = NullRecord<PIDEintragTyp>();
        z.ID = id;
        z.Strecke = strecke;
        z.Daten.Datum = marke;
        return z;
    };
    // The expected order sorts by ID, then by distance, keeping insertion order for equal keys:
    // (2,1) gives 6, (2,7) gives 2, (5,1) gives 3, (5,3) gives 1 then 4, and (9,1) gives 5. Datum
    // only tags each entry.
    for (auto z : {zeit(5, 3, 1), zeit(2, 7, 2), zeit(5, 1, 3), zeit(5, 3, 4), zeit(9, 1, 5), zeit(2, 1, 6)})
        FuegeZeitSortiertEin(l, z);
    QList<int> marken;
    for (const auto& z : l)
        marken << z.Daten.Datum;
    EXPECT_EQ(marken, (QList<int> {6, 2, 3, 1, 4, 5}));
}

TEST_F(ErgebnisRoutinenTest, SplitTimesBeforeTheCutOffAlwaysCount)
{
    // 41640 is the day shown as 01.01.2014; only days before it count as before the cut-off.
    EXPECT_TRUE(IstVorZwischenzeitenStichtag(41639));
    EXPECT_FALSE(IstVorZwischenzeitenStichtag(41640));
    EXPECT_EQ(DatumAlsText(41640), "01.01.2014");

    PIDEintragTyp z = NullRecord<PIDEintragTyp>();
    z.Daten.Datum = 45000;
    // A time that is not a split counts. A split from 45000 counts only with the second argument
    // true, while one from 41000, before the cut-off, counts either way.
    EXPECT_TRUE(IstZeitVerwendbar(z, false));
    z.IstZwischenZeit = true;
    EXPECT_FALSE(IstZeitVerwendbar(z, false));
    EXPECT_TRUE(IstZeitVerwendbar(z, true));
    z.Daten.Datum = 41000;
    EXPECT_TRUE(IstZeitVerwendbar(z, false));
}

TEST_F(ErgebnisRoutinenTest, MarksAndTitlesFollowYearsOrSeasons)
{
    // Codes 1 and 2 differ by kind of period, 3 to 6 are the same in both, and 0, 7 and 255 give
    // nothing.
    const char* jahre[] = {"", "JBZE", "JBZ", "AKRE", "AKR", "VRE", "VR", ""};
    const char* saisons[] = {"", "SBZE", "SBZ", "AKRE", "AKR", "VRE", "VR", ""};
    for (Byte s = 0; s < 8; ++s)
        EXPECT_EQ(RekordStatusKuerzel(s), jahre[s]) << int(s);
    EXPECT_EQ(RekordStatusKuerzel(255), "");
    EXPECT_EQ(VereinsrekordlistenTitel(false), "Vereinsjahresbestzeiten");
    EXPECT_EQ(BestzeitlistenTitel(false), "Jahresbestzeiten");
    EXPECT_EQ(StaffelrekordlistenTitel(false), "Staffeljahresbestzeiten");
    EXPECT_EQ(UnbekannterZeitraumText(), "Unbekanntes Jahr:");

    // Switching the setting to seasons changes the marks, the titles for false and the
    // unknown-period text.
    G().Einstellungen->ZeitraumIstSaison = true;
    for (Byte s = 0; s < 8; ++s)
        EXPECT_EQ(RekordStatusKuerzel(s), saisons[s]) << int(s);
    EXPECT_EQ(VereinsrekordlistenTitel(false), "Vereinssaisonbestzeiten");
    EXPECT_EQ(BestzeitlistenTitel(false), "Saisonbestzeiten");
    EXPECT_EQ(StaffelrekordlistenTitel(false), "Staffelsaisonbestzeiten");
    EXPECT_EQ(UnbekannterZeitraumText(), "Unbekannte Saison:");

    EXPECT_EQ(VereinsrekordlistenTitel(true), "Vereinsrekorde");
    EXPECT_EQ(BestzeitlistenTitel(true), "Ewige Bestzeiten");
    EXPECT_EQ(StaffelrekordlistenTitel(true), "Staffelrekorde");
}

TEST_F(ErgebnisRoutinenTest, RecordTitlesNameTheirClass)
{
    // Class 3 and sex index 1 (weiblich) go into the title; without loaded tables the class name
    // in brackets is empty.
    EXPECT_EQ(AltersklassenrekordeTitel(3, 1), U("Altersklassenrekorde weiblich ()")); // no tables loaded
    G().AltersklassenrekordTabellen.resize(2);
    G().AltersklassenrekordTabellen[1] = std::make_unique<AltersklassenRekordArrayTyp>();
    G().AltersklassenrekordTabellen[1]->klasse(3).Name.setText("Jugend B");
    EXPECT_EQ(AltersklassenrekordeTitel(3, 1), U("Altersklassenrekorde weiblich (Jugend B)"));
    EXPECT_EQ(AltersklassenrekordeTitel(3, 0), U("Altersklassenrekorde männlich (Jugend B)"));
    // Sex index 2 reads gemischt and points past the two loaded tables, so the name is empty
    // again.
    EXPECT_EQ(AltersklassenrekordeTitel(30, 2), U("Altersklassenrekorde gemischt ()"));

    EXPECT_EQ(StaffelrekordeTitel(true, 2, 2), "Staffel-Vereinsrekorde gemischt");
    G().StaffelDaten = std::make_unique<StaffelTabelle>();
    Staffelklasse& k = G().StaffelDaten->klasse(2);
    k.Name.setText("Masters");
    k.Von.setText("80");
    k.Bis.setText("99");
    // Class 3 has bounds but no name, so, like class 16, it adds no bracket.
    G().StaffelDaten->klasse(3).Von.setText("100"); // a class without name is not defined
    G().Einstellungen->Staffelbezeichnungen = true;
    // With Staffelbezeichnungen set, the bracket holds the class bounds as well; without it, only
    // the name.
    EXPECT_EQ(StaffelrekordeTitel(true, 2, 2), "Staffel-Vereinsrekorde gemischt [Masters (80-99)]");
    EXPECT_EQ(StaffelrekordeTitel(false, 0, 2), U("Vereins-Staffel männlich [Masters (80-99)]"));
    EXPECT_EQ(StaffelrekordeTitel(false, 0, 3), U("Vereins-Staffel männlich"));
    EXPECT_EQ(StaffelrekordeTitel(false, 0, 16), U("Vereins-Staffel männlich"));
    G().Einstellungen->Staffelbezeichnungen = false;
    EXPECT_EQ(StaffelrekordeTitel(false, 1, 2), "Vereins-Staffel weiblich [Masters]");
    // Index 2, gemischt, maps to the value 3.
    EXPECT_EQ(GeschlechtAusIndex(2), 3);
}

TEST_F(ErgebnisRoutinenTest, PlacesAndStates)
{
    // Place 0 prints as dashes; any other place prints as its number with a dot.
    EXPECT_EQ(PlatzText(0), "--.");
    EXPECT_EQ(PlatzText(12), "12.");
    EXPECT_EQ(PlatzText(255), "255.");
    const char* erwartet[] = {"", "7.", "Disq", "NaSt", "Aufg", "Abgm", "AW.", ""};
    // Status 1 prints the place, 2 to 6 print fixed abbreviations, and 0 and 7 print nothing.
    for (Byte s = 0; s < 8; ++s)
        EXPECT_EQ(PlatzOderStatusText(s, 7), erwartet[s]) << int(s);
}

TEST_F(ErgebnisRoutinenTest, SectionLines)
{
    AbschnittsArray a;
    InitialisiereAbschnitte(a);
    a[0].Datum = TagesNummer(QDate(2024, 3, 16)); // a Saturday
    a[0].Abfahrt.setText("07:30");
    a[0].Einlass.setText("08:00");
    a[0].KariSitzung.setText("08:15");
    a[0].Beginn.setText("09:00");
    QStringList zeilen;
    // The first line holds the section number, the weekday with date and the departure at fixed
    // columns. Each further time gets its own line indented by 58 spaces, and an empty line ends
    // the block; the last argument true lets the judges' meeting appear.
    SchreibeAbschnittsZeilen(a[0], 1, zeilen, true);
    const QString rand = Leerzeichen(58);
    EXPECT_EQ(zeilen,
        (QStringList {
            "  Abschnitt 1:" + Leerzeichen(12) + "Samstag, 16.03.2024" + Leerzeichen(13) + "Abfahrt: 07:30 Uhr",
            rand + "Einlass: 08:00 Uhr", rand + "KaRi-S.: 08:15 Uhr", rand + "Beginn : 09:00 Uhr", ""}));

    // A break, no departure, no entry time, and the judges' meeting only when asked for.
    a[1].Datum = a[0].Datum;
    a[1].KariSitzung.setText("12:00");
    a[1].Beginn.setText("01:30");
    a[1].IstPause = true;
    zeilen.clear();
    // A break shows its length in Std in place of the start time. Empty departure and entry give
    // no lines, and with false the judges' meeting is left out although it is set.
    SchreibeAbschnittsZeilen(a[1], 2, zeilen, false);
    EXPECT_EQ(zeilen,
        (QStringList {"  Abschnitt 2:" + Leerzeichen(12) + "Samstag, 16.03.2024", rand + "Pause  : 01:30 Std", ""}));
}

TEST_F(ErgebnisRoutinenTest, SectionDataComplete)
{
    AbschnittsArray a;
    InitialisiereAbschnitte(a);
    // Zero sections, or any count below zero, count as complete; with three sections dated, asking
    // for four fails.
    EXPECT_TRUE(HatJederAbschnittDatum(a, 0));
    EXPECT_FALSE(HatJederAbschnittDatum(a, 1));
    a[0].Datum = 45000;
    a[1].Datum = 45000;
    a[2].Datum = 45001;
    EXPECT_TRUE(HatJederAbschnittDatum(a, 3));
    EXPECT_FALSE(HatJederAbschnittDatum(a, 4));
    EXPECT_TRUE(HatJederAbschnittDatum(a, -5));
    EXPECT_FALSE(HatJederAbschnittDatum(a, 99)); // looks at the 20 sections only

    EXPECT_FALSE(SindAbschnittsDatenVollstaendig(a, 3));
    a[0].Einlass.setText("08:00");
    a[0].Beginn.setText("09:00");
    a[1].Beginn.setText("14:00"); // later the same day: no entry time needed
    a[2].Beginn.setText("09:00");
    EXPECT_FALSE(SindAbschnittsDatenVollstaendig(a, 3)); // a new day needs its entry time
    a[2].Einlass.setText("08:00");
    EXPECT_TRUE(SindAbschnittsDatenVollstaendig(a, 3));
    // A start of 00:00 counts as missing; checking only the first section still passes.
    a[1].Beginn.setText("00:00");
    EXPECT_FALSE(SindAbschnittsDatenVollstaendig(a, 3));
    EXPECT_TRUE(SindAbschnittsDatenVollstaendig(a, 1));
}

TEST_F(ErgebnisRoutinenTest, EntriesWithNames)
{
    MeldungsArrayTyp listen;
    NeueMeldungslisten(listen);
    MeldungsTyp leer;
    listen[2].push_back(leer);
    // Entries without a first name do not count, so the empty entry in list 2 still gives false.
    EXPECT_FALSE(HatMeldungen(listen, 5));
    MeldungsTyp m;
    m.Daten.Daten.Vorname.setText("Hans");
    listen[0].push_back(m); // list 0 is the editor's template
    listen[6].push_back(m);
    // The count bounds which lists are searched: Hans in list 6 is found only for counts from 6
    // up. A very large count is cut to the lists present, and an empty array gives false.
    EXPECT_FALSE(HatMeldungen(listen, 5));
    EXPECT_TRUE(HatMeldungen(listen, 6));
    EXPECT_TRUE(HatMeldungen(listen, 100000));
    EXPECT_FALSE(HatMeldungen(MeldungsArrayTyp {}, 5));
}

TEST_F(ErgebnisRoutinenTest, ATeamChampionshipTakesALineUpWhileItHasNoEntries)
{
    MeldungsVerzeichnisTyp wk = StandardMeldungsVerzeichnis();
    wk.WKArt = WKArtenTyp::DMS;
    wk.Verzeichnis.setText("DMS1");
    const QString ordner = G().DatenVerzeichnis + "DMS1/";
    ASSERT_TRUE(QDir().mkpath(ordner));

    // Without entries file nothing can be loaded.
    EXPECT_FALSE(HatVeranstaltungKeineMeldungen(wk));
    EXPECT_FALSE(KannAufstellungAufnehmen(wk));

    // The empty line-up alone (no events file) holds no names.
    MeldungsArrayTyp listen;
    ErzeugeLeereDMSAufstellung(listen, true);
    // An empty line-up file counts as no entries, so the competition may take a line-up.
    ASSERT_EQ(SpeichereMeldungen(listen, 68, ordner), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(HatVeranstaltungKeineMeldungen(wk));
    EXPECT_TRUE(KannAufstellungAufnehmen(wk));

    // A name in the line-up: only a team flag lets it take one.
    listen[68].front().Daten.Daten.Vorname.setText("Hans");
    ASSERT_EQ(SpeichereMeldungen(listen, 68, ordner), SpeicherErgebnis::Geschrieben);
    EXPECT_FALSE(HatVeranstaltungKeineMeldungen(wk));
    EXPECT_FALSE(KannAufstellungAufnehmen(wk));
    // Team[1] set allows a line-up even though entries exist.
    wk.Team[1] = true;
    EXPECT_TRUE(KannAufstellungAufnehmen(wk));

    // No folder, or a folder name that is no single safe name.
    MeldungsVerzeichnisTyp ohne = wk;
    ohne.Verzeichnis.clear();
    // No folder, or a folder with a parent step, makes both checks fail.
    EXPECT_FALSE(KannAufstellungAufnehmen(ohne));
    ohne.Verzeichnis.setText("../DMS1");
    ohne.Team[1] = false;
    EXPECT_FALSE(HatVeranstaltungKeineMeldungen(ohne));

    MeldungsVerzeichnisArray alle {};
    alle[0] = wk; // record 0, the active competition, is not counted
    alle[1] = wk; // team flag set
    alle[2] = wk;
    alle[2].Team[1] = false; // has entries
    alle[3] = StandardMeldungsVerzeichnis();
    alle[3].WKArt = WKArtenTyp::DMS; // no folder
    alle[4] = wk;
    alle[4].WKArt = WKArtenTyp::DMSM;
    // Records 1 to 4 are counted: the DMS ones are 1, 2 and 3. With the flag true only those able
    // to take a line-up count, which leaves record 1; record 4, the only DMSM, qualifies too. A
    // count above the array is cut to its size.
    EXPECT_EQ(AnzahlVeranstaltungenDerArt(alle, 4, WKArtenTyp::DMS, false), 3);
    EXPECT_EQ(AnzahlVeranstaltungenDerArt(alle, 4, WKArtenTyp::DMS, true), 1);
    EXPECT_EQ(AnzahlVeranstaltungenDerArt(alle, 4, WKArtenTyp::DMSM, true), 1);
    EXPECT_EQ(AnzahlVeranstaltungenDerArt(alle, 1000, WKArtenTyp::DMS, false), 3);
}

TEST_F(ErgebnisRoutinenTest, NameTableCombo)
{
    BezeichnungsTabelle t(OrtsBezeichnungen);
    const std::pair<Word, const char*> namen[] = {{1, "Zwickau"}, {2, "aachen"}, {3, "Berlin"}, {5, "Dresden"}};
    for (auto [nr, name] : namen)
        t.setze({nr, MakeStr<23>(name)});
    TextListe combo;
    FuelleBezeichnungsCombo(combo, t, 3);
    // Only numbers up to 3 are taken, sorted by name ignoring case, each with its number; 65535
    // takes all four, with Dresden third.
    EXPECT_EQ(combo, (TextListe {{"aachen", 2}, {"Berlin", 3}, {"Zwickau", 1}}));
    combo.clear();
    FuelleBezeichnungsCombo(combo, t, 65535);
    EXPECT_EQ(combo.size(), 4);
    EXPECT_EQ(combo[2], (TextListenEintrag {"Dresden", 5}));
}

TEST_F(ErgebnisRoutinenTest, FurtherTextsAndCodes)
{
    EXPECT_EQ(FreigabeTitel(0), "Freigabebescheinigung");
    EXPECT_EQ(FreigabeTitel(1), "Freigabeverweigerung");
    EXPECT_EQ(SchwimmerDesJahresKategorie(2, 0), "Erwachsene weiblich");
    EXPECT_EQ(SchwimmerDesJahresKategorie(1, 1), U("Jugend männlich"));
    EXPECT_EQ(SchwimmerDesJahresKategorie(3, 2), "Nachwuchs gemischt");
    const std::tuple<int, int, int> codes[] = {{0, 0, 0}, {15, 5, 1}, {28, 8, 2}, {29, 0, 0}, {-3, 0, 0}};
    // Codes 0 to 28 split into units and tens, so 15 gives 5 and 1 and 28 gives 8 and 2; 29 and
    // negative codes give 0 and 0.
    for (auto [code, rest, zehner] : codes)
        EXPECT_EQ(ZerlegeErinnerungscode(code), std::pair(rest, zehner)) << code;
}

} // namespace
