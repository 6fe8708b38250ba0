/*
 * Checks the DSV7 result reader TProtokoll on text and fixture files: which files it accepts, what
 * competition data, own-club results, splits and relay members it hands over, and how values
 * beyond its capacities refuse the whole file. Reads go through the test base's lese and
 * leseBytes, which return the error text or an empty string; WKDaten and the hand-over list are
 * then inspected. The helper tests call the free functions and TProtokoll's static insertion
 * methods directly, without reading any file.
 */
#include <gtest/gtest.h>

#include "core/Datum.h"
#include "results/Protokoll.h"
#include "results/tests/ProtokollTestHilfe.h"

namespace {

// Adds nothing to the test base; the name groups the reader tests.
class Protokoll : public ProtokollTestBasis {};

// Returns an empty array when the file cannot be opened, which the tests catch with
// ASSERT_FALSE(isEmpty()).
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(NAUTEX_TEST_DATA_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// ---- Recognising the file -----------------------------------------------------------------------

TEST_F(Protokoll, FileWithoutFormatLineAndListWordIsRefused)
{
    TProtokoll p;
    // A VERANSTALTUNG line without FORMAT line or list word; the message names "x.dsv7", the name
    // lese uses when none is given.
    const QString text = QStringLiteral("VERANSTALTUNG:Testmeeting;Musterstadt;25;AUTOMATISCH;\n") +
                         EigenesErgebnis(1) + QStringLiteral("DATEIENDE\n");
    EXPECT_EQ(lese(p, text), "Falsches Format der Datei \"x.dsv7\"!");
    // A refused file hands over nothing, though a valid own result follows.
    EXPECT_TRUE(p.Uebergabeliste().empty());
}

TEST_F(Protokoll, ListWordWithoutFormatLineIsReadAsOldFormat)
{
    TProtokoll p;
    // Recognised by the word alone; without a FORMAT line the old format applies.
    EXPECT_EQ(lese(p, QStringLiteral("WETTKAMPFERGEBNISLISTE\nDATEIENDE\n")),
              "Es konnten keine auswertbaren Daten für den Verein \"SV Musterstadt\" gefunden werden!");
    // Without a FORMAT line the reader sets format 2; the file itself then yields no own data.
    EXPECT_EQ(p.Format(), 2);
}

TEST_F(Protokoll, OtherListsAndVersionsAreRefused)
{
    // Each line is followed by a valid own result: a different list type, versions 8 and 4, and an
    // empty version must all refuse the file, while versions 6 and 7 are accepted in other tests.
    const struct {
        const char* formatZeile;
    } faelle[] = {
        {"FORMAT:Wettkampfdefinitionsliste;7;"},
        {"FORMAT:Wettkampfergebnisliste;8;"},
        {"FORMAT:Wettkampfergebnisliste;4;"},
        {"FORMAT:Wettkampfergebnisliste;;"},
    };
    for (const auto& fall : faelle) {
        TProtokoll p;
        const QString text = QLatin1String(fall.formatZeile) + u'\n' + EigenesErgebnis(1);
        EXPECT_EQ(lese(p, text), "Falsches Format der Datei \"x.dsv7\"!") << fall.formatZeile;
        EXPECT_TRUE(p.Uebergabeliste().empty());
    }
}

TEST_F(Protokoll, CommentsAndBlanksBeforeTheFormatLineAndCapitalListNames)
{
    TProtokoll p;
    // Before the format line stand a comment and a blank line; the format line has a blank after
    // the colon and the list name in capitals, and the result line ends with a trailing comment.
    const QString text = QStringLiteral("(* erzeugt von einem anderen Programm *)\n\n"
                                        "FORMAT: WETTKAMPFERGEBNISLISTE;6;\n"
                                        "WETTKAMPF: 1;E;1;1;100;F;GL;W;SW;;;\n") +
                         QStringLiteral("PNERGEBNIS: 1;E;0;1;;Muster, Anna;123456;5;W;2010;;SV Musterstadt;1234;"
                                        "00:01:05,32;;; (* Jahrgang 2010 *)\n");
    EXPECT_EQ(lese(p, text), QString());
    // Version 6 is taken over as the format number.
    EXPECT_EQ(p.Format(), 6);
    ASSERT_EQ(p.Uebergabeliste().size(), 1u);
    EXPECT_EQ(p.Uebergabeliste().front().Zeit.text(), " 1:05,32");
}

TEST_F(Protokoll, LenexIsRecognisedByItsRootElement)
{
    TProtokoll p;
    // A LENEX document without clubs: the meet name is still read, and the outcome is the own
    // club's no-data error.
    const QString lenex = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<LENEX version=\"3.0\">\n<MEETS>\n<MEET name=\"Test\" />\n</MEETS>\n"
                                         "</LENEX>\n");
    EXPECT_EQ(lese(p, lenex, QStringLiteral("ergebnis.lef")),
              "Es konnten keine auswertbaren Daten für den Verein \"SV Musterstadt\" gefunden werden!");
    EXPECT_EQ(p.WKDaten().Wettkampf.text(), QStringLiteral("Test"));
    // A broken archive: the box has said so; nothing is read and nothing raised.
    G().meldungen = std::make_unique<AufzeichnendeMeldungen>();
    TProtokoll q;
    // Only four bytes under a .lxf name, not a readable archive: nothing is handed over.
    EXPECT_EQ(leseBytes(q, QByteArray("PK\x03\x04"), QStringLiteral("ergebnis.lxf")), QString());
    EXPECT_TRUE(q.Uebergabeliste().empty());
}

TEST_F(Protokoll, NoResultOfTheOwnClub)
{
    TProtokoll p;
    // Only another club's result; the own club named in the message has none.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral("PNERGEBNIS:1;E;0;1;;Fremd, Frieda;345678;103;W;2010;;TSV Anderswo;9876;00:01:07,00;;;;;;\n");
    EXPECT_EQ(lese(p, text), "Es konnten keine auswertbaren Daten für den Verein \"SV Musterstadt\" gefunden werden!");
}

TEST_F(Protokoll, NonNumericEventNumberIsASyntaxErrorWithItsLineNumber)
{
    TProtokoll p;
    // Line 12 defines an event whose number is no number; results read before it are not handed over.
    QString text = QStringLiteral("(* 1 *)\n(* 2 *)\nFORMAT:Wettkampfergebnisliste;7;\n"
                                  "VERANSTALTUNG:Testmeeting;Musterstadt;25;AUTOMATISCH;\n"
                                  "ABSCHNITT:1;01.03.2025;09:00;;\n"
                                  "WETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\n");
    text += EigenesErgebnis(1);
    text += QStringLiteral("(* 8 *)\n(* 9 *)\n(* 10 *)\n(* 11 *)\n");
    text += QStringLiteral("WETTKAMPF:X1;E;1;1;200;F;GL;W;SW;;;\n");
    text += EigenesErgebnis(2);
    EXPECT_EQ(lese(p, text), "Fehler in der Datei \"x.dsv7\" in Zeile 12!");
    // Results read before the faulty line are discarded with the rest.
    EXPECT_TRUE(p.Uebergabeliste().empty());
}

// ---- The competition data -----------------------------------------------------------------------

TEST_F(Protokoll, CompleteListGivesTheOwnResultsInReverseFileOrder)
{
    const QByteArray inhalt = Fixture("komplett.dsv7");
    ASSERT_FALSE(inhalt.isEmpty());
    TProtokoll p;
    ASSERT_EQ(leseBytes(p, inhalt), QString());

    const DatenTyp& d = p.WKDaten();
    EXPECT_EQ(d.Wettkampf.text(), "Frühjahrsmeeting");
    EXPECT_EQ(d.Ort.text(), "Musterstadt");
    EXPECT_EQ(d.Bahn, 'K');
    EXPECT_EQ(d.Timing, 3);
    // Two sessions; the meet date is the range of their dates, and a section not in the file gives
    // the zero date.
    EXPECT_EQ(d.Abschnitte, 2);
    EXPECT_EQ(AbschnittsDatum(d, 1), "01.03.2025");
    EXPECT_EQ(AbschnittsDatum(d, 2), "02.03.2025");
    EXPECT_EQ(AbschnittsDatum(d, 3), "00.00.0000");
    EXPECT_EQ(d.Datum.text(), DatumsBereichText("01.03.2025", "02.03.2025"));
    // First and last section are held as day numbers.
    EXPECT_EQ(d.ErsterAbschnitt, TagesNummer(QDate(2025, 3, 1)));
    EXPECT_EQ(d.LetzterAbschnitt, TagesNummer(QDate(2025, 3, 2)));
    EXPECT_EQ(d.Jahr.text(), "2025");
    EXPECT_EQ(d.Anzahl, 2);
    EXPECT_EQ(d.Strecken[1].LagenStr.text(), "F 100");
    EXPECT_EQ(d.Strecken[2].LagenStr.text(), "L 4x100");
    EXPECT_EQ(d.Strecken[2].Abschnitt, 2);
    // Row 0 is the "@" row that results of unknown events fall on.
    EXPECT_EQ(d.Strecken[0].LagenStr.text(), "@");
    EXPECT_TRUE(d.MitReaktionszeiten);

    // Three of the own club: the relay by name only, Berta by club number only, Anna by both.
    const auto liste = knoten(p);
    ASSERT_EQ(liste.size(), 3u);
    // The nodes come as relay, Berta, Anna.
    EXPECT_EQ(liste[0]->PDaten.Vorname.text(), "1. Mannschaft (M)");
    EXPECT_EQ(liste[1]->PDaten.Vorname.text(), "Berta");
    EXPECT_EQ(liste[1]->Mannschaftsname.text(), "SV Musterstadt e.V.");
    EXPECT_EQ(liste[2]->PDaten.Vorname.text(), "Anna");
    EXPECT_EQ(liste[2]->PDaten.Nachname.text(), "Muster");

    const UebergabeTyp& anna = *liste[2];
    EXPECT_EQ(anna.Zeit.text(), " 1:05,32");
    EXPECT_EQ(anna.Platzierung, 1);
    EXPECT_EQ(anna.Status, 1);
    EXPECT_EQ(anna.PersonID, 101);
    EXPECT_EQ(anna.WKNr, 1);
    EXPECT_EQ(anna.WKArt, 'E');
    EXPECT_EQ(anna.LagenStr.text(), "F 100");
    EXPECT_EQ(anna.Abschnitt, 1);
    EXPECT_EQ(anna.Datum, TagesNummer(QDate(2025, 3, 1)));
    EXPECT_EQ(anna.WKGeschlecht, 2);
    EXPECT_EQ(anna.PDaten.Von.text(), "2010");
    EXPECT_EQ(anna.PDaten.Bis.text(), "2011");
    EXPECT_EQ(anna.PDaten.PassNr.text(), "123456");
    EXPECT_EQ(anna.PDaten.Jahrgang.text(), "2010");
    // Nationality code 1 stands for GER, as Berta's values show.
    EXPECT_EQ(anna.PDaten.Staatsangehoerigkeit[0], 1);
    EXPECT_EQ(anna.ReaktionsZeit.text(), "+0,65");
    // One split plus the finish gives Count 2.
    EXPECT_EQ(anna.Count, 2);
    ASSERT_EQ(anna.Down.size(), 1u);
    EXPECT_TRUE(anna.Down[0].ZwischenZeit);
    EXPECT_EQ(anna.Down[0].Laenge, 50);
    EXPECT_EQ(anna.Down[0].Zeit.text(), " 0:31,10");

    const UebergabeTyp& berta = *liste[1];
    EXPECT_EQ(berta.ENMStatus, 1);
    EXPECT_EQ(berta.PDaten.Staatsangehoerigkeit[0], 7); // AUT
    EXPECT_EQ(berta.PDaten.Staatsangehoerigkeit[1], 1); // GER
    // Berta has no reaction time and keeps the default "+0,00" of a new record.
    EXPECT_EQ(berta.ReaktionsZeit.text(), "+0,00");
    EXPECT_TRUE(berta.Down.empty());

    // The relay: the lead-off split, then the members by start position; the split at the full
    // distance equals the final time and adds nothing.
    const UebergabeTyp& staffel = *liste[0];
    EXPECT_EQ(staffel.LagenStr.text(), "L 4x100");
    EXPECT_EQ(staffel.Zeit.text(), " 4:30,00");
    EXPECT_EQ(staffel.PersonID, 501);
    EXPECT_EQ(staffel.PDaten.Geschlecht, 1);
    EXPECT_EQ(staffel.PDaten.Von.text(), "0000");
    EXPECT_EQ(staffel.PDaten.Bis.text(), "9999");
    // One kept split plus the finish; the full-distance split is not counted.
    EXPECT_EQ(staffel.Count, 2);
    ASSERT_EQ(staffel.Down.size(), 3u);
    EXPECT_EQ(staffel.Down[0].Laenge, 100);
    // The lead-off split carries Startzeit.
    EXPECT_TRUE(staffel.Down[0].Startzeit);
    EXPECT_EQ(staffel.Down[1].PDaten.Nachname.text(), "Muster");
    EXPECT_EQ(staffel.Down[1].StaffelPosition, 1);
    // Members carry no distance text.
    EXPECT_TRUE(staffel.Down[1].LagenStr.isEmpty());
    EXPECT_EQ(staffel.Down[2].PDaten.Nachname.text(), "Beispiel");
    EXPECT_EQ(staffel.Down[2].StaffelPosition, 2);
    EXPECT_EQ(staffel.Down[2].ReaktionsZeit.text(), "+0,21");
}

TEST_F(Protokoll, UmlautsOfAWindows1252ClubListStayIntact)
{
    // A Windows-1252 fixture; the umlauts of place, meet and names must come out intact.
    const QByteArray inhalt = Fixture("verein_cp1252.dsv7");
    ASSERT_FALSE(inhalt.isEmpty());
    TProtokoll p;
    ASSERT_EQ(leseBytes(p, inhalt), QString());
    // The file is read as a club list.
    EXPECT_TRUE(p.IstVereinsliste());
    EXPECT_EQ(p.WKDaten().Ort.text(), "Köln");
    EXPECT_EQ(p.WKDaten().Wettkampf.text(), "Pokal der Stadt Köln");
    EXPECT_EQ(p.WKDaten().Bahn, 'L');
    EXPECT_EQ(p.WKDaten().Timing, 1);

    const auto liste = knoten(p);
    // Relay first, then the person.
    ASSERT_EQ(liste.size(), 2u);
    const UebergabeTyp& staffel = *liste[0];
    const UebergabeTyp& person = *liste[1];

    EXPECT_EQ(person.PDaten.Vorname.text(), "Jürgen");
    EXPECT_EQ(person.PDaten.Nachname.text(), "Müller");
    EXPECT_EQ(person.Mannschaftsname.text(), "SV Musterstadt");
    EXPECT_EQ(person.Platzierung, 2);
    EXPECT_EQ(person.Zeit.text(), " 2:45,10");
    EXPECT_EQ(person.PDaten.Von.text(), "2005");
    EXPECT_EQ(person.PDaten.Bis.text(), "2005");
    // Splits longest first; the second 100 m split is dropped and counted once.
    EXPECT_EQ(person.Count, 4);
    ASSERT_EQ(person.Down.size(), 3u);
    // Lengths descend: 150, 100, 50.
    EXPECT_EQ(person.Down[0].Laenge, 150);
    EXPECT_EQ(person.Down[1].Laenge, 100);
    EXPECT_EQ(person.Down[1].Zeit.text(), " 1:20,00");
    EXPECT_EQ(person.Down[2].Laenge, 50);

    EXPECT_EQ(staffel.PDaten.Vorname.text(), "1. Mannschaft (G)");
    EXPECT_EQ(staffel.StaffelID, 1);
    EXPECT_EQ(staffel.Platzierung, 3);
    EXPECT_EQ(staffel.Status, 1);
    // The splits stand in front of the members whatever order the file gives them in; the second
    // member at position 2 is dropped.
    ASSERT_EQ(staffel.Down.size(), 4u);
    EXPECT_EQ(staffel.Down[0].Laenge, 100);
    EXPECT_EQ(staffel.Down[1].Laenge, 50);
    // The 50 m split carries StaffelPosition 1.
    EXPECT_EQ(staffel.Down[1].StaffelPosition, 1);
    EXPECT_EQ(staffel.Down[2].PDaten.Vorname.text(), "Björn");
    EXPECT_EQ(staffel.Down[2].PDaten.Nachname.text(), "Weiß");
    EXPECT_EQ(staffel.Down[3].PDaten.Vorname.text(), "Änne");
    EXPECT_EQ(staffel.Down[3].PDaten.Nachname.text(), "Größe");
    // Two splits plus the finish.
    EXPECT_EQ(staffel.Count, 3);
}

TEST_F(Protokoll, ClubListOfAnotherClubStopsAtItsClubLine)
{
    TProtokoll p;
    // A club list whose VEREIN line names another club; its person and result are not taken and no
    // person is kept.
    const QString text = QStringLiteral("FORMAT:Vereinsergebnisliste;7;\n"
                                        "WETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\n"
                                        "VEREIN:TSV Anderswo;9876;5;GER;\n"
                                        "PERSON:Fremd, Frieda;345678;7;W;2010;;GER;;;\n"
                                        "PERSONENERGEBNIS:7;1;E;0;1;00:01:07,00;;;;\n");
    EXPECT_EQ(lese(p, text), "Es konnten keine auswertbaren Daten für den Verein \"SV Musterstadt\" gefunden werden!");
    EXPECT_TRUE(p.Personen().anzahl() == 0);
}

TEST_F(Protokoll, WithoutSectionsTheDatesStayUnknown)
{
    TProtokoll p;
    // No ABSCHNITT line at all.
    const QString text = QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\nWETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\n") +
                         EigenesErgebnis(1);
    ASSERT_EQ(lese(p, text), QString());
    const DatenTyp& d = p.WKDaten();
    // First and last section day keep their start values 65535 and 0, and the result's date is 0.
    EXPECT_EQ(d.ErsterAbschnitt, 65535);
    EXPECT_EQ(d.LetzterAbschnitt, 0);
    EXPECT_TRUE(d.Datum.isEmpty());
    EXPECT_EQ(AbschnittsDatum(d, 1), "00.00.0000");
    EXPECT_EQ(p.Uebergabeliste().front().Datum, 0);
}

TEST_F(Protokoll, ResultOfAnUndefinedEventLandsOnRowZero)
{
    TProtokoll p;
    // A result of event 7 with no WETTKAMPF line for it.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral("PNERGEBNIS:7;E;0;1;;Muster, Anna;123456;5;W;2010;;SV Musterstadt;1234;00:01:05,32;;;;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    const UebergabeTyp& k = p.Uebergabeliste().front();
    EXPECT_EQ(k.LagenStr.text(), "@");
    // Unlike a LENEX result of an unknown event, the DSV7 result keeps its event number 7 but
    // takes row 0 and section 0.
    EXPECT_EQ(k.WKNr, 7);
    EXPECT_EQ(k.Abschnitt, 0);
}

// ---- Capacities fed by the file ------------------------------------------------------------------

TEST_F(Protokoll, ValuesBeyondTheCapacitiesRefuseTheWholeFile)
{
    const QString vorspann = Dsv7Kopf() + EigenesErgebnis(1); // lines 1..6
    const struct {
        const char* name;
        QString zeilen; // from line 7 on
        // The line the error message must name.
        int zeile;
    } faelle[] = {
        {"section number 21", QStringLiteral("ABSCHNITT:21;02.03.2025;09:00;;\n"), 7},
        {"section number 0", QStringLiteral("ABSCHNITT:0;02.03.2025;09:00;;\n"), 7},
        {"event in section 21", QStringLiteral("WETTKAMPF:3;E;21;1;100;F;GL;W;SW;;;\n"), 7},
        {"event number 1000", QStringLiteral("WETTKAMPF:1000;E;1;1;100;F;GL;W;SW;;;\n"), 7},
        {"result of event 1000",
         QStringLiteral("PNERGEBNIS:1000;E;0;1;;Muster, Anna;1;9;W;2010;;SV Musterstadt;1234;00:01:00,00;;;;;;\n"), 7},
        {"17 swimmers per team", QStringLiteral("WETTKAMPF:3;E;1;17;50;F;GL;W;SW;;;\n"), 7},
        {"scoring class of event 0", QStringLiteral("WERTUNG:0;E;5;JG;2010;2011;W;x;\n"), 7},
        {"member at start position 19",
         QStringLiteral("STERGEBNIS:2;E;0;1;;1;501;SV Musterstadt;1234;00:02:00,00;;;;\n"
                        "STAFFELPERSON:501;2;E;Muster, Max;111111;19;M;2009;;;;;\n"),
         8},
        {"member at start position 0",
         QStringLiteral("STERGEBNIS:2;E;0;1;;1;501;SV Musterstadt;1234;00:02:00,00;;;;\n"
                        "STAFFELPERSON:501;2;E;Muster, Max;111111;0;M;2009;;;;;\n"),
         8},
        {"relay split at position 19",
         QStringLiteral("STERGEBNIS:2;E;0;1;;1;501;SV Musterstadt;1234;00:02:00,00;;;;\n"
                        "STZWISCHENZEIT:501;2;E;19;50;00:00:30,00;\n"),
         8},
    };
    for (const auto& fall : faelle) {
        TProtokoll p;
        EXPECT_EQ(lese(p, vorspann + fall.zeilen),
                  QStringLiteral("Fehler in der Datei \"x.dsv7\" in Zeile %1!").arg(fall.zeile))
            << fall.name;
        EXPECT_TRUE(p.Uebergabeliste().empty()) << fall.name;
    }
}

TEST_F(Protokoll, MoreThanTwentySectionsOrMoreThan255EventsAreRefused)
{
    QString abschnitte = QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\n");
    for (int i = 1; i <= 21; ++i)
        abschnitte += QStringLiteral("ABSCHNITT:%1;01.03.2025;09:00;;\n").arg(i <= 20 ? i : 20);
    TProtokoll p;
    EXPECT_EQ(lese(p, abschnitte), "Fehler in der Datei \"x.dsv7\" in Zeile 22!");

    QString wettkaempfe = QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\n");
    for (int i = 1; i <= 256; ++i)
        wettkaempfe += QStringLiteral("WETTKAMPF:%1;E;1;1;100;F;GL;W;SW;;;\n").arg(i);
    TProtokoll q;
    EXPECT_EQ(lese(q, wettkaempfe), "Fehler in der Datei \"x.dsv7\" in Zeile 257!");

    TProtokoll r;
    // chop cuts from the 256th event line to the end, leaving 255 events, which with an own result
    // are accepted.
    wettkaempfe.chop(wettkaempfe.size() - wettkaempfe.lastIndexOf(QLatin1String("WETTKAMPF:256")));
    EXPECT_EQ(lese(r, wettkaempfe + EigenesErgebnis(1)), QString());
    EXPECT_EQ(r.WKDaten().Anzahl, 255);
}

// ---- Hand-over records and list operations --------------------------------------------------------

TEST(ProtokollHilfen, DistanceCodesAndTimeTexts)
{
    // Letter then distance right-aligned: "F100" gives "F 100", "B50" gives "B  50", four digits
    // need no blank, relay distances likewise; empty stays empty.
    EXPECT_EQ(RichteStreckentextAus("F100"), "F 100");
    EXPECT_EQ(RichteStreckentextAus("B50"), "B  50");
    EXPECT_EQ(RichteStreckentextAus("F1500"), "F1500");
    EXPECT_EQ(RichteStreckentextAus("L4x100"), "L 4x100");
    EXPECT_EQ(RichteStreckentextAus("F4x50"), "F  4x50");
    EXPECT_EQ(RichteStreckentextAus(""), "");
    // A leading blank is added once; an already padded text is left as it is.
    EXPECT_EQ(ZeittextAuffuellen("1:05,32"), " 1:05,32");
    EXPECT_EQ(ZeittextAuffuellen("1:05:03,22"), " 1:05:03,22");
    EXPECT_EQ(ZeittextAuffuellen(" 1:05,32"), " 1:05,32");
}

TEST(ProtokollHilfen, TeamNamesGetTheirSexSuffix)
{
    // (M) is replaced by (W), sex 3 gives (G), and a name ending in "(A)" is kept unchanged.
    EXPECT_EQ(StaffelnameMitGeschlecht("1. Mannschaft", 1), "1. Mannschaft (M)");
    EXPECT_EQ(StaffelnameMitGeschlecht("1. Mannschaft (M)", 2), "1. Mannschaft (W)");
    EXPECT_EQ(StaffelnameMitGeschlecht("2. MANNSCHAFT", 3), "2. MANNSCHAFT (G)");
    EXPECT_EQ(StaffelnameMitGeschlecht("Team Nord (A)", 1), "Team Nord (A)");
}

TEST(ProtokollHilfen, CompetitionDataIsInitialisedRowByRow)
{
    auto d = std::make_unique<DatenTyp>();
    // 'O' gives rows Typ 2 and 'K' gives 0; each row's WKNr and Reihenfolge equal its index, row 0
    // is "@" and section dates start at the zero date.
    InitialisiereWettkampfdaten(*d, u'O');
    EXPECT_EQ(d->Nachweis, 1);
    EXPECT_EQ(d->Strecken[0].LagenStr.text(), "@");
    EXPECT_EQ(d->Strecken[999].WKNr, 999);
    EXPECT_EQ(d->Strecken[999].Reihenfolge, 999);
    EXPECT_EQ(d->Strecken[5].Typ, 2);
    EXPECT_EQ(d->Strecken[5].WKArt, 'E');
    EXPECT_EQ(AbschnittsDatum(*d, 20), "00.00.0000");
    InitialisiereWettkampfdaten(*d, u'K');
    EXPECT_EQ(d->Strecken[5].Typ, 0);
}

TEST(ProtokollHilfen, EventIndexKeepsItsOrder)
{
    EventListe liste;
    // The noted orders fit 100 times the fourth argument plus the third; entries are sorted by
    // order, and equal orders keep insertion order.
    FuegeEventEin(liste, 7, 2, 1, 10);   // order 102
    FuegeEventEin(liste, 5, 1, 1, 11);   // order 101
    FuegeEventEin(liste, 7, 2, 1, 12);   // order 102, behind the first
    FuegeEventEin(liste, 9, 1, 0, 13);   // order 1
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].EventID, 9);
    EXPECT_EQ(liste[1].EventID, 5);
    EXPECT_EQ(liste[2].StreckenID, 10);
    EXPECT_EQ(liste[3].StreckenID, 12);
    // Start values that FindeEvent must overwrite.
    Integer zeile = -1;
    Word order = 1;
    // Finds the first entry with event id 7 and returns its row 10 and order 102.
    EXPECT_TRUE(FindeEvent(liste, 7, zeile, order));
    EXPECT_EQ(zeile, 10);
    EXPECT_EQ(order, 102);
    // A miss returns false and sets both outputs to 0.
    EXPECT_FALSE(FindeEvent(liste, 8, zeile, order));
    EXPECT_EQ(zeile, 0);
    EXPECT_EQ(order, 0);
}

TEST(ProtokollHilfen, HandOverRecordsAreResetAndInitialised)
{
    // A new record starts with reaction time "+0,00".
    UebergabeTyp s = NeuerUebergabeEintrag();
    EXPECT_EQ(s.ReaktionsZeit.text(), "+0,00");
    s.PDaten.Vorname = QStringLiteral("Anna");
    s.LagenStr = QStringLiteral("F 100");
    s.Zeit = QStringLiteral(" 1:05,32");
    s.WKNr = 4;
    s.StaffelPosition = 3;
    s.PDaten.Staatsangehoerigkeit[0] = 7;
    // The second and third arguments give place and sex; texts are emptied, numbers reset, and
    // Count 1, ZwischenZeit, nationality 1 and StartRecht 1 are set.
    UebergabeEintragInitialisieren(s, 2, 1);
    EXPECT_TRUE(s.PDaten.Vorname.isEmpty());
    EXPECT_TRUE(s.LagenStr.isEmpty());
    EXPECT_TRUE(s.Zeit.isEmpty());
    EXPECT_TRUE(s.ZwischenZeit);
    EXPECT_EQ(s.Platzierung, 2);
    EXPECT_EQ(s.PDaten.Geschlecht, 1);
    EXPECT_EQ(s.Count, 1);
    EXPECT_EQ(s.WKNr, 0);
    EXPECT_EQ(s.StaffelPosition, 0);
    EXPECT_EQ(s.PDaten.Staatsangehoerigkeit[0], 1);
    EXPECT_EQ(s.PDaten.StartRecht, 1);
}

TEST(ProtokollHilfen, ResultsGoBehindTheRunOfTheSamePerson)
{
    // Records differ only in first name, event and distance.
    const auto satz = [](const char* vorname, const char* lagen, int nr) {
        UebergabeTyp s = NeuerUebergabeEintrag();
        s.PDaten.Vorname = QString::fromLatin1(vorname);
        s.PDaten.Nachname = QStringLiteral("Muster");
        s.LagenStr = QString::fromLatin1(lagen);
        s.WKNr = static_cast<Word>(nr);
        return s;
    };
    UebergabeListe liste;
    // Anna 1, Berta 1, then Anna 2 and 3 go behind Anna's run and before Berta: final order 1, 2,
    // 3, 1.
    FuegeNachPersonEin(liste, satz("Anna", "F 100", 1));
    FuegeNachPersonEin(liste, satz("Berta", "F 100", 1));
    FuegeNachPersonEin(liste, satz("Anna", "B 100", 2));
    FuegeNachPersonEin(liste, satz("Anna", "R 100", 3));
    std::vector<int> nummern;
    for (const UebergabeTyp& k : liste)
        nummern.push_back(k.WKNr);
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3, 1}));

    UebergabeListe staffeln;
    UebergabeTyp a = satz("1. Mannschaft", "F 4x50", 5);
    a.PDaten.Von = QStringLiteral("0000");
    a.PDaten.Bis = QStringLiteral("9999");
    staffeln.push_back(a);
    // Same class as a leading relay in the list: not a new team; another class is.
    EXPECT_FALSE(IstNeueMannschaft(staffeln, a, "0000", "9999"));
    EXPECT_TRUE(IstNeueMannschaft(staffeln, a, "2010", "2011"));
    // A person at the head hides the relay behind it.
    staffeln.push_front(satz("Anna", "F 100", 1));
    EXPECT_TRUE(IstNeueMannschaft(staffeln, a, "0000", "9999")); // only the leading relays count
}

TEST(ProtokollHilfen, SplitsAndMembersKeepTheirPlacesInTheChain)
{
    UebergabeTyp ergebnis = NeuerUebergabeEintrag();
    const auto split = [](int laenge) {
        UebergabeTyp s = NeuerUebergabeEintrag();
        s.LagenStr = QStringLiteral("F 4x100");
        s.Laenge = static_cast<Word>(laenge);
        s.ZwischenZeit = true;
        return s;
    };
    const auto mitglied = [](int position) {
        UebergabeTyp s = NeuerUebergabeEintrag();
        s.StaffelPosition = static_cast<Byte>(position);
        return s;
    };
    // Members and splits are added in mixed order.
    EXPECT_TRUE(TProtokoll::FuegeStaffelteilnehmerEin(ergebnis, mitglied(2)));
    EXPECT_TRUE(TProtokoll::FuegeZwischenzeitEin(ergebnis, split(100)));
    EXPECT_TRUE(TProtokoll::FuegeStaffelteilnehmerEin(ergebnis, mitglied(1)));
    EXPECT_TRUE(TProtokoll::FuegeZwischenzeitEin(ergebnis, split(300)));
    EXPECT_TRUE(TProtokoll::FuegeZwischenzeitEin(ergebnis, split(200)));
    // A second split at 200 and a second member at position 1 are refused with false and change
    // nothing.
    EXPECT_FALSE(TProtokoll::FuegeZwischenzeitEin(ergebnis, split(200)));
    EXPECT_FALSE(TProtokoll::FuegeStaffelteilnehmerEin(ergebnis, mitglied(1)));
    ASSERT_EQ(ergebnis.Down.size(), 5u);
    // Splits by descending length come first, then members by ascending position.
    EXPECT_EQ(ergebnis.Down[0].Laenge, 300);
    EXPECT_EQ(ergebnis.Down[1].Laenge, 200);
    EXPECT_EQ(ergebnis.Down[2].Laenge, 100);
    EXPECT_EQ(ergebnis.Down[3].StaffelPosition, 1);
    EXPECT_EQ(ergebnis.Down[4].StaffelPosition, 2);
}

TEST(ProtokollHilfen, PersonListKeepsTheFirstEntryOfAnId)
{
    PersonenListe liste;
    PDatenTyp a{};
    a.Vorname = QStringLiteral("Anna");
    PDatenTyp b{};
    b.Vorname = QStringLiteral("Berta");
    // The first record for id 5 is kept; the second returns false.
    EXPECT_TRUE(liste.merke(a, 5));
    EXPECT_FALSE(liste.merke(b, 5));
    ASSERT_NE(SucheListenperson(liste, 5), nullptr);
    EXPECT_EQ(SucheListenperson(liste, 5)->Vorname.text(), "Anna");
    // An unknown id gives nullptr.
    EXPECT_EQ(SucheListenperson(liste, 6), nullptr);
}
