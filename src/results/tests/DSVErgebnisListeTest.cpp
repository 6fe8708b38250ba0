/*
 * Feeds DSV result-list text through TProtokoll and checks what the import keeps for the own club:
 * the hand-over nodes with their splits, reaction times and relay members, the competition data,
 * the age groups and the event index. The keyword formats 6 and 7 and the block formats 5 and
 * below each get their own section, followed by a sweep over damaged input. Each test builds a
 * fresh TProtokoll and hands the text to lese, which yields the reader's message, empty when the
 * file was accepted. Results are then inspected through knoten, whose index 0 is the result read
 * last, because new results go in front.
 */
#include <gtest/gtest.h>

#include "core/Datum.h"
#include "results/Protokoll.h"
#include "results/tests/ProtokollTestHilfe.h"

namespace {

class DSVErgebnisListe : public ProtokollTestBasis {};

} // namespace

// ---- Formats 6 and 7 ----------------------------------------------------------------------------

TEST_F(DSVErgebnisListe, OwnClubIsFoundByNameOrNumber)
{
    TProtokoll p;
    // The four lines mix club names and numbers: Anna has a foreign name but the number 1234,
    // Berta the club name with another number, Carla neither, and Dora the club name with no
    // number at all.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral(
            "PNERGEBNIS:1;E;0;1;;Eins, Anna;1;11;W;2010;;TSV Anderswo;1234;00:01:01,00;;;;;;\n"
            "PNERGEBNIS:1;E;0;2;;Zwei, Berta;2;12;W;2010;;SV Musterstadt;0000;00:01:02,00;;;;;;\n"
            "PNERGEBNIS:1;E;0;3;;Drei, Carla;3;13;W;2010;;TSV Anderswo;9876;00:01:03,00;;;;;;\n"
            "PNERGEBNIS:1;E;0;4;;Vier, Dora;4;14;W;2010;;SV Musterstadt;;00:01:04,00;;;;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    const auto liste = knoten(p);
    // Only Carla is dropped, so either the name or the number alone is enough for a result to
    // count as the own club's.
    ASSERT_EQ(liste.size(), 3u);
    // The order is the reverse of the lines: Dora, read last, comes first.
    EXPECT_EQ(liste[0]->PDaten.Vorname.text(), "Dora");
    EXPECT_EQ(liste[1]->PDaten.Vorname.text(), "Berta");
    EXPECT_EQ(liste[2]->PDaten.Vorname.text(), "Anna");
    // A node matched by its number keeps the club name its own line gave.
    EXPECT_EQ(liste[2]->Mannschaftsname.text(), "TSV Anderswo");
}

TEST_F(DSVErgebnisListe, EmptyClubSettingsMatchNothing)
{
    // With both the name and the number of the own club cleared, the line's empty club fields must
    // not count as a match, so nothing is found and the message quotes an empty name.
    G().EigenerVerein.Name.clear();
    G().EigenerVerein.VereinsNummer.clear();
    TProtokoll p;
    const QString text =
        Dsv7Kopf() + QStringLiteral("PNERGEBNIS:1;E;0;1;;Eins, Anna;1;11;W;2010;;;;00:01:01,00;;;;;;\n");
    EXPECT_EQ(lese(p, text), "Es konnten keine auswertbaren Daten für den Verein \"\" gefunden werden!");
}

TEST_F(DSVErgebnisListe, StatusPlaceAndPersonFields)
{
    TProtokoll p;
    // Each line tries another status code and another shape of the name and year fields; the list
    // ends reversed, so Anna is at index 5 and Sechs at index 0.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral(
            "PNERGEBNIS:1;E;0;0;DS;Eins, Anna;1;11;W;2010;;SV Musterstadt;1234;00:00:00,00;Frühstart;;;;;\n"
            "PNERGEBNIS:1;E;0;0;AB;Zwei;2;12;W;99;;SV Musterstadt;1234;;;;;;;\n"
            "PNERGEBNIS:1;E;0;0;AU;Drei Carla Maria;3;13;W;1;;SV Musterstadt;1234;;;;;;;\n"
            "PNERGEBNIS:1;E;0;0;NA;12Vier, Dora;4;14;W;02.03.2011;;SV Musterstadt;1234;;;;;;;\n"
            "PNERGEBNIS:1;E;0;0;ZU;Fünf, Erna;5;15;W;2010;;SV Musterstadt;1234;;;N;XYZ;;;\n"
            "PNERGEBNIS:1;E;0;0;??;Sechs, Fina;6;16;W;2010;;SV Musterstadt;1234;;;F;;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    const auto liste = knoten(p);
    ASSERT_EQ(liste.size(), 6u);
    const UebergabeTyp& anna = *liste[5];
    // DS gives status 2, and the place field 0 gives no placing; the zero time is still formatted.
    EXPECT_EQ(anna.Status, 2);
    EXPECT_EQ(anna.Platzierung, 0);
    EXPECT_EQ(anna.Zeit.text(), " 0:00,00");
    EXPECT_EQ(liste[4]->Status, 5);
    // A name without a comma goes whole into the first name, and the two-digit year 99 expands to
    // 1999.
    EXPECT_EQ(liste[4]->PDaten.Vorname.text(), "Zwei");
    EXPECT_TRUE(liste[4]->PDaten.Nachname.isEmpty());
    EXPECT_EQ(liste[4]->PDaten.Jahrgang.text(), "1999");
    EXPECT_EQ(liste[3]->Status, 4);
    // Without a comma but with blanks, the first word becomes the first name and the rest the
    // surname; a one-digit year is left empty.
    EXPECT_EQ(liste[3]->PDaten.Vorname.text(), "Drei");
    EXPECT_EQ(liste[3]->PDaten.Nachname.text(), "Carla Maria");
    EXPECT_TRUE(liste[3]->PDaten.Jahrgang.isEmpty());
    EXPECT_EQ(liste[2]->Status, 3);
    EXPECT_EQ(liste[2]->PDaten.Nachname.text(), "Vier"); // a leading number is cut off with its next character
    // A full date in the year field yields its year.
    EXPECT_EQ(liste[2]->PDaten.Jahrgang.text(), "2011");
    EXPECT_EQ(liste[1]->Status, 6);
    // For the ZU line, the N field gives ENM status 2, and the unknown nation code XYZ leaves the
    // first nation slot at 0.
    EXPECT_EQ(liste[1]->ENMStatus, 2);
    EXPECT_EQ(liste[1]->PDaten.Staatsangehoerigkeit[0], 0); // unknown nation code
    EXPECT_EQ(liste[0]->Status, 1);
    EXPECT_EQ(liste[0]->ENMStatus, 3);
    EXPECT_EQ(liste[0]->PDaten.StartRecht, 1);
}

TEST_F(DSVErgebnisListe, SplitTimesOnTheGridOnceEach)
{
    TProtokoll p;
    // Event 3 is 400 m, so splits lie on the 100 m grid; of the seven split lines, only the first
    // 100, the 300 and the blank-padded 200 survive, each distance once.
    const QString text =
        Dsv7Kopf() + QStringLiteral("WETTKAMPF:3;E;1;1;400;F;GL;W;SW;;;\n") +
        QStringLiteral("PNERGEBNIS:3;E;0;1;;Eins, Anna;1;11;W;2010;;SV Musterstadt;1234;00:04:40,00;;;;;;\n"
                       "PNZWISCHENZEIT:11;3;E;100;00:01:05,00;\n"
                       "PNZWISCHENZEIT:11;3;E;50;00:00:31,00;\n"   // off the 100 m grid above 200 m
                       "PNZWISCHENZEIT:11;3;E;300;00:03:30,00;\n"
                       "PNZWISCHENZEIT:11;3;E;100;00:01:06,00;\n"  // the same distance again
                       "PNZWISCHENZEIT:11;3;V;200;00:02:16,00;\n"  // another round
                       "PNZWISCHENZEIT:99;3;E;200;00:02:16,00;\n"  // unknown person
                       "PNZWISCHENZEIT:11;3;E; 200;00:02:15,00\n"); // blank and no final ";"
    ASSERT_EQ(lese(p, text), QString());
    const UebergabeTyp& k = p.Uebergabeliste().front();
    // Count is 1 for the result plus its 3 split nodes.
    EXPECT_EQ(k.Count, 4);
    ASSERT_EQ(k.Down.size(), 3u);
    // The splits run longest first: 300, 200, 100.
    EXPECT_EQ(k.Down[0].Laenge, 300);
    EXPECT_EQ(k.Down[1].Laenge, 200);
    // The blank before 200 and the missing final ';' do not stop the line from being read, and its
    // time replaces nothing because no other 200 m line of round E was kept.
    EXPECT_EQ(k.Down[1].Zeit.text(), " 2:15,00");
    EXPECT_EQ(k.Down[2].Laenge, 100);
    // The second 100 m line (1:06) is dropped; the first one read stays.
    EXPECT_EQ(k.Down[2].Zeit.text(), " 1:05,00");
    // Each split node carries the person id and the name of its result.
    EXPECT_EQ(k.Down[2].PersonID, 11);
    EXPECT_EQ(k.Down[2].PDaten.Nachname.text(), "Eins");
    // No reaction time was read, so the competition is not marked.
    EXPECT_FALSE(p.WKDaten().MitReaktionszeiten);
}

TEST_F(DSVErgebnisListe, ReactionTimesFromSplitZeroAndReactionLines)
{
    TProtokoll p;
    // Person 11 (Anna) gets a split at distance 0, person 12 (Berta) a reaction line, and person
    // 13 matches no result.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral("PNERGEBNIS:1;E;0;1;;Eins, Anna;1;11;W;2010;;SV Musterstadt;1234;00:01:04,00;;;;;;\n"
                       "PNERGEBNIS:1;E;0;2;;Zwei, Berta;2;12;W;2010;;SV Musterstadt;1234;00:01:05,00;;;;;;\n"
                       "PNZWISCHENZEIT:11;1;E;0;00:00:00,71;\n"
                       "PNREAKTION:12;1;E;-;00:00:00,03;\n"
                       "PNREAKTION:13;1;E;+;00:00:00,55;\n");
    ASSERT_EQ(lese(p, text), QString());
    const auto liste = knoten(p);
    // A split at 0 m is taken as the reaction time with a plus sign and does not become a split
    // node, so Count stays 1.
    EXPECT_EQ(liste[1]->ReaktionsZeit.text(), "+0,71");
    EXPECT_TRUE(liste[1]->Down.empty());
    EXPECT_EQ(liste[1]->Count, 1);
    // The sign field of the reaction line is kept: - with 0,03 gives -0,03.
    EXPECT_EQ(liste[0]->ReaktionsZeit.text(), "-0,03");
    // A non-zero reaction time marks the competition as having reaction times.
    EXPECT_TRUE(p.WKDaten().MitReaktionszeiten);
}

TEST_F(DSVErgebnisListe, ZeroReactionTimeDoesNotMarkTheCompetition)
{
    TProtokoll p;
    const QString text = Dsv7Kopf() + EigenesErgebnis(11) + QStringLiteral("PNREAKTION:11;1;E;+;00:00:00,00;\n");
    ASSERT_EQ(lese(p, text), QString());
    // A zero reaction time is still stored as +0,00, but unlike 0,03 or 0,71 it leaves the
    // competition flag off.
    EXPECT_EQ(p.Uebergabeliste().front().ReaktionsZeit.text(), "+0,00");
    EXPECT_FALSE(p.WKDaten().MitReaktionszeiten);
}

TEST_F(DSVErgebnisListe, RelayMembersSplitsAndChangeOvers)
{
    TProtokoll p;
    // Only relay 77 belongs to the own club: relay 88 and its member Fritz drop out, as does Nick
    // of the unknown relay 55. Dirk repeats start position 2, which Paul already holds.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral("STERGEBNIS:2;E;0;1;;2;77;SV Musterstadt;1234;00:02:00,00;;;;\n"
                       "STERGEBNIS:2;E;0;2;;1;88;TSV Anderswo;9876;00:02:01,00;;;;\n"
                       "STAFFELPERSON:77;2;E;Eins, Max;1;1;M;2009;;GER;;;\n"
                       "STAFFELPERSON:77;2;E;Drei, Moritz;3;3;M;2009;;;;;\n"
                       "STAFFELPERSON:77;2;E;Zwei, Paul;2;2;M;2009;;;;;\n"
                       "STAFFELPERSON:77;2;E;Doppel, Dirk;9;2;M;2009;;;;;\n"
                       "STAFFELPERSON:88;2;E;Fremd, Fritz;4;1;M;2009;;;;;\n"
                       "STAFFELPERSON:55;2;E;Niemand, Nick;5;1;M;2009;;;;;\n"
                       "STZWISCHENZEIT:77;2;E;1;50;00:00:29,00;\n"
                       "STZWISCHENZEIT:77;2;E;2;100;00:00:59,00;\n"
                       "STZWISCHENZEIT:77;2;E;4;200;00:02:00,00;\n"
                       "STZWISCHENZEIT:77;2;E;3;0;00:00:00,18;\n"
                       "STABLOESE:77;2;E;2;-;00:00:00,04;\n"
                       "STABLOESE:77;2;E;9;+;00:00:00,30;\n");
    ASSERT_EQ(lese(p, text), QString());
    ASSERT_EQ(p.Uebergabeliste().size(), 1u);
    const UebergabeTyp& st = p.Uebergabeliste().front();
    // The relay node's first name is built from the team number 2, and its surname stays empty.
    EXPECT_EQ(st.PDaten.Vorname.text(), "2. Mannschaft (M)");
    EXPECT_TRUE(st.PDaten.Nachname.isEmpty());
    EXPECT_EQ(st.LagenStr.text(), "F  4x50");
    // Count 3 is the result plus the 50 m and 100 m splits; the 200 m split, which equals the
    // final time 2:00,00, is not kept.
    EXPECT_EQ(st.Count, 3);
    // Down holds the two splits first and then three members, because Dirk's repeated position 2
    // is not added.
    ASSERT_EQ(st.Down.size(), 5u);
    // The splits again run longest first.
    EXPECT_EQ(st.Down[0].Laenge, 100);
    EXPECT_FALSE(st.Down[0].Startzeit);
    EXPECT_EQ(st.Down[1].Laenge, 50);
    EXPECT_TRUE(st.Down[1].Startzeit); // the lead-off swimmer's time
    EXPECT_TRUE(st.Down[1].ZwischenZeit);
    // Members follow by start position 1, 2, 3, whatever order their lines came in; Max's nation
    // GER gives the slot value 1.
    EXPECT_EQ(st.Down[2].PDaten.Vorname.text(), "Max");
    EXPECT_EQ(st.Down[2].PDaten.Staatsangehoerigkeit[0], 1);
    EXPECT_EQ(st.Down[3].PDaten.Vorname.text(), "Paul");
    // The change-over line for 2 lands on Paul, while the one for 9 finds no kept member.
    EXPECT_EQ(st.Down[3].ReaktionsZeit.text(), "-0,04");
    EXPECT_EQ(st.Down[4].PDaten.Vorname.text(), "Moritz");
    // The 0 m split tagged 3 becomes the reaction time of the third member, with a plus sign.
    EXPECT_EQ(st.Down[4].ReaktionsZeit.text(), "+0,18");
    // Member nodes carry no distance code and no time of their own, only the event number.
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(st.Down[static_cast<size_t>(i)].LagenStr.isEmpty());
        EXPECT_TRUE(st.Down[static_cast<size_t>(i)].Zeit.isEmpty());
        EXPECT_EQ(st.Down[static_cast<size_t>(i)].WKNr, 2);
    }
    EXPECT_TRUE(p.WKDaten().MitReaktionszeiten);
}

TEST_F(DSVErgebnisListe, ScoringClassesGiveTheYearRange)
{
    TProtokoll p;
    // Scoring classes 5 and 6 belong to event 1 and class 7 to the relay event 2, while the X line
    // has a text event number; the third person result names class 9, which is never defined.
    const QString text =
        Dsv7Kopf() +
        QStringLiteral("WERTUNG:1;E;5;AK;30;;W;AK 30;\n"
                       "WERTUNG:1;E;6;AK;A;A;;Jugend A;\n"
                       "WERTUNG:2;E;7;AK;80+;;;Masters 80;\n"
                       "WERTUNG:X;E;8;JG;2010;;;ohne Wettkampf;\n"
                       "PNERGEBNIS:1;E;5;1;;Eins, Anna;1;11;W;1993;;SV Musterstadt;1234;00:01:04,00;;;;;;\n"
                       "PNERGEBNIS:1;E;6;1;;Zwei, Berta;2;12;W;2008;;SV Musterstadt;1234;00:01:05,00;;;;;;\n"
                       "PNERGEBNIS:1;E;9;1;;Drei, Carla;3;13;W;2008;;SV Musterstadt;1234;00:01:06,00;;;;;;\n"
                       "STERGEBNIS:2;E;7;1;;1;77;SV Musterstadt;1234;00:02:00,00;;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    const auto liste = knoten(p);
    ASSERT_EQ(liste.size(), 4u);
    // Age class 30 turns into a range of five birth years, 1991 to 1995.
    EXPECT_EQ(liste[3]->PDaten.Von.text(), "1991");
    EXPECT_EQ(liste[3]->PDaten.Bis.text(), "1995");
    // The letter class A gives two birth years.
    EXPECT_EQ(liste[2]->PDaten.Von.text(), "2008");
    EXPECT_EQ(liste[2]->PDaten.Bis.text(), "2009");
    // An undefined scoring class leaves the range empty.
    EXPECT_TRUE(liste[1]->PDaten.Von.isEmpty());
    EXPECT_TRUE(liste[1]->PDaten.Bis.isEmpty());
    // The relay class 80+ keeps ages instead of years, from 80 up to 99.
    EXPECT_EQ(liste[0]->PDaten.Von.text(), "80");
    EXPECT_EQ(liste[0]->PDaten.Bis.text(), "99");

    // Each WERTUNG line adds one age group, including the one with a text event number.
    ASSERT_EQ(p.AgeGroups().size(), 4u);
    EXPECT_EQ(p.AgeGroups().front().EventID, 0); // newest first; a text event number reads as 0
    EXPECT_EQ(p.AgeGroups()[2].Geschlecht, 2);    // empty sex: the event's
    // An explicit W gives 2 as well.
    EXPECT_EQ(p.AgeGroups()[3].Geschlecht, 2);
}

TEST_F(DSVErgebnisListe, EventDefinitionsOfFormat7)
{
    TProtokoll p;
    // Two sections, then three event lines that try a lower-case stroke letter, a text running
    // number, a relay count, round Q and an unknown category code.
    const QString text = QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\n"
                                        "ABSCHNITT:1;01.03.2025;09:00;;\n"
                                        "ABSCHNITT:2;01.03.2025;15:00;;\n"
                                        "WETTKAMPF:7;V;2;;50;s;BE;M;MS;;;\n"
                                        "WETTKAMPF:8;F;2;x;1500;F;TA;W;ZZ;;;\n"
                                        "WETTKAMPF:9;Q;1;4;100;X;GL;X;PA;;;\n") +
                         QStringLiteral("PNERGEBNIS:8;F;0;1;;Eins, Anna;1;11;W;2010;;SV Musterstadt;1234;"
                                        "00:17:01,00;;;;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    const DatenTyp& d = p.WKDaten();
    ASSERT_EQ(d.Anzahl, 3);
    // The code is the upper-cased stroke letter plus the distance right-aligned to four places; BE
    // gives Ausuebung 2, M sex 1 and MS type 1.
    EXPECT_EQ(d.Strecken[1].LagenStr.text(), "S  50");
    EXPECT_EQ(d.Strecken[1].WKArt, 'V');
    EXPECT_EQ(d.Strecken[1].Abschnitt, 2);
    EXPECT_EQ(d.Strecken[1].Ausuebung, 2);
    EXPECT_EQ(d.Strecken[1].Geschl, 1);
    EXPECT_EQ(d.Strecken[1].Typ, 1);
    EXPECT_EQ(d.Strecken[2].LagenStr.text(), "F1500");
    // TA gives Ausuebung 6, while the unknown ZZ leaves type 0.
    EXPECT_EQ(d.Strecken[2].Ausuebung, 6);
    EXPECT_EQ(d.Strecken[2].Typ, 0); // unknown category
    // With a relay count of 4, stroke X gives U, followed by 4x100 right-aligned to six places.
    EXPECT_EQ(d.Strecken[3].LagenStr.text(), "U 4x100");
    // Round Q is stored as E, sex X as 3 and PA as type 6.
    EXPECT_EQ(d.Strecken[3].WKArt, 'E');
    EXPECT_EQ(d.Strecken[3].Geschl, 3);
    EXPECT_EQ(d.Strecken[3].Typ, 6);
    // Reihenfolge matches the event's place among the event lines read, here the third.
    EXPECT_EQ(d.Strecken[3].Reihenfolge, 3);
    // The event index orders by running number plus 100 per section read.
    ASSERT_EQ(p.Events().size(), 3u);
    EXPECT_EQ(p.Events()[0].Order, 201);
    const UebergabeTyp& k = p.Uebergabeliste().front();
    // The result node copies distance code, round, order and Ausuebung from the definition of
    // event 8.
    EXPECT_EQ(k.LagenStr.text(), "F1500");
    EXPECT_EQ(k.WKArt, 'F');
    EXPECT_EQ(k.Reihenfolge, 2);
    EXPECT_EQ(k.Ausuebung, 6);
}

TEST_F(DSVErgebnisListe, BrokenEventLineAndOpenWaterTimes)
{
    TProtokoll p;
    // The VERANSTALTUNG line is broken after its name, and the fields on the next line must still
    // be read as part of it.
    const QString text = QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\n"
                                        "VERANSTALTUNG:Seeschwimmen;\n"
                                        "Badesee;FW;HALBAUTOMATISCH;\n"
                                        "WETTKAMPF:1;E;1;1;5000;F;GL;W;SW;;;\n"
                                        "PNERGEBNIS:1;E;0;1;;Eins, Anna;1;11;W;2010;;SV Musterstadt;1234;"
                                        "01:05:03,22;;;;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    EXPECT_EQ(p.WKDaten().Ort.text(), "Badesee");
    // FW as the pool type gives 'O' and marks the competition as open water; HALBAUTOMATISCH gives
    // timing 2.
    EXPECT_EQ(p.WKDaten().Bahn, 'O');
    EXPECT_EQ(p.WKDaten().Timing, 2);
    EXPECT_TRUE(p.IstOpenWater());
    // A time of one hour or more keeps its hour part.
    EXPECT_EQ(p.Uebergabeliste().front().Zeit.text(), " 1:05:03,22");
}

TEST_F(DSVErgebnisListe, Format6HasNoNationFields)
{
    TProtokoll p;
    // These format 6 lines have a blank after the keyword, and the result line ends three fields
    // earlier, without the nation fields.
    const QString text =
        QStringLiteral("FORMAT:Wettkampfergebnisliste;6;\n"
                       "WETTKAMPF: 1;E;1;1;100;F;GL;W;SW;;;\n"
                       "PNERGEBNIS: 1;E;0;1;;Eins, Anna;1;11;W;2010;;SV Musterstadt;1234;00:01:04,00;;;\n");
    ASSERT_EQ(lese(p, text), QString());
    const UebergabeTyp& k = p.Uebergabeliste().front();
    // Without nation fields the first slot still gets 1, the value an explicit GER gave in the
    // relay test, and the second slot stays 0.
    EXPECT_EQ(k.PDaten.Staatsangehoerigkeit[0], 1);
    EXPECT_EQ(k.PDaten.Staatsangehoerigkeit[1], 0);
}

TEST_F(DSVErgebnisListe, ClubListNeedsItsClubLine)
{
    TProtokoll p;
    // This is a format 7 club list without a VEREIN line, so the PERSON and PERSONENERGEBNIS lines
    // have no club to match.
    const QString text = QStringLiteral("FORMAT:Vereinsergebnisliste;7;\n"
                                        "WETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\n"
                                        "PERSON:Eins, Anna;1;7;W;2010;;;;;\n"
                                        "PERSONENERGEBNIS:7;1;E;0;1;00:01:07,00;;;;\n");
    // The message quotes the own club's name from the settings.
    EXPECT_EQ(lese(p, text), "Es konnten keine auswertbaren Daten für den Verein \"SV Musterstadt\" gefunden werden!");
}

// ---- Format 5 and below ---------------------------------------------------------------------------

TEST_F(DSVErgebnisListe, OldEventDefinitions)
{
    TProtokoll p;
    // Format 5 events pack distance, stroke and sex into one field in several spellings: with 4*
    // or 4X, with leading zeros, with blanks, and in lower case.
    const QString text = QStringLiteral("FORMAT:Wettkampfergebnisliste;5;\n"
                                        "WETTKAMPF:1;E;1;4*100 F W;x;MS;\n"
                                        "WETTKAMPF:2;V;1;0100BM;x;;\n"
                                        "WETTKAMPF:3;E;1;4X050LX;x;;\n"
                                        "WETTKAMPF:4;E;1;50XW;x;;\n"
                                        "WETTKAMPF:5;E;1;200Sw;x;;\n") +
                         QStringLiteral("WK:1;E;\n1;1;AK:20-29;SV Musterstadt;1234;4:00,00;\n");
    ASSERT_EQ(lese(p, text), QString());
    const DatenTyp& d = p.WKDaten();
    ASSERT_EQ(d.Anzahl, 5);
    // W gives sex 2, and MS in the last field gives type 1.
    EXPECT_EQ(d.Strecken[1].LagenStr.text(), "F 4x100");
    EXPECT_EQ(d.Strecken[1].Geschl, 2);
    EXPECT_EQ(d.Strecken[1].Typ, 1);
    // The leading zero is dropped, and M gives sex 1.
    EXPECT_EQ(d.Strecken[2].LagenStr.text(), "B 100");
    EXPECT_EQ(d.Strecken[2].Geschl, 1);
    EXPECT_EQ(d.Strecken[2].WKArt, 'V');
    EXPECT_EQ(d.Strecken[3].LagenStr.text(), "L  4x50");
    // X as the sex gives 3, and 050 is written as 50 in the code.
    EXPECT_EQ(d.Strecken[3].Geschl, 3);
    // In 50XW the X is read as the stroke, giving U, and W as the sex.
    EXPECT_EQ(d.Strecken[4].LagenStr.text(), "U  50");
    EXPECT_EQ(d.Strecken[5].Geschl, 0); // a lower-case sex letter
}

TEST_F(DSVErgebnisListe, OldEventWithoutSexLetterIsASyntaxError)
{
    TProtokoll p;
    EXPECT_EQ(lese(p, QStringLiteral("FORMAT:Wettkampfergebnisliste;5;\nWETTKAMPF:1;E;1;100F;x;;\n")),
              "Fehler in der Datei \"x.dsv7\" in Zeile 2!");
}

TEST_F(DSVErgebnisListe, OldCompleteListWithIndividualAndRelayBlocks)
{
    TProtokoll p;
    // A section date with a two-digit year, then WK blocks for a 100 m, a 400 m and a 4x100 m
    // event. Each row gives placing or status, person fields, club and number, then its times, the
    // last being the final time; relay rows are followed by their member lines.
    const QString text = QStringLiteral("FORMAT:Wettkampfergebnisliste;5;\n"
                                        "VERANSTALTUNG:Altes Meeting;Altstadt;25;AUTOMATISCH;\n"
                                        "ABSCHNITT:1;10.05.03;10:00;\n"
                                        "WETTKAMPF:1;E;1;100FW;x;SW;\n"
                                        "WETTKAMPF:2;E;1;4*100FW;x;SW;\n"
                                        "WETTKAMPF:3;E;1;400FW;x;SW;\n"
                                        "WK:1;E;\n"
                                        "1;Muster, Anna;123456;W;1990;;SV Musterstadt;1234;0:31,10;1:05,32;\n"
                                        "2;Fremd, Frieda;;W;1991;;TSV Anderswo;9876;1:06,00;\n"
                                        "DS;Beispiel, Berta;;W;1991;;SV Musterstadt;1234;-;\n"
                                        "WK:3;E;\n"
                                        "1;Muster, Anna;123456;W;1990;;SV Musterstadt;1234;0:00,70;1:05,00;2:15,00;3:25,00;"
                                        "4:35,00;\n"
                                        "WK:2;E;\n"
                                        "1;1;AK:40-49;SV Musterstadt;1234;1:00,00;2:00,00;3:00,00;4:20,00;\n"
                                        "Muster, Anna;123456;W;1990;;\n"
                                        "Beispiel, Berta;234567;W;1991;;\n"
                                        "2;1;AK:40-49;TSV Anderswo;9876;4:30,00;\n"
                                        "Fremd, Frieda;;W;1991;;\n"
                                        "DATEIENDE\n");
    ASSERT_EQ(lese(p, text), QString());
    // The two-digit year 03 is read as 2003.
    EXPECT_EQ(AbschnittsDatum(p.WKDaten(), 1), "10.05.2003");
    const auto liste = knoten(p);
    // Frieda and the foreign relay are dropped, leaving four nodes, with the relay, read last,
    // first.
    ASSERT_EQ(liste.size(), 4u);

    const UebergabeTyp& staffel = *liste[0];
    EXPECT_EQ(staffel.PDaten.Vorname.text(), "1. Mannschaft (W)");
    // AK:40-49 gives the range as the ages 40 and 49.
    EXPECT_EQ(staffel.PDaten.Von.text(), "40");
    EXPECT_EQ(staffel.PDaten.Bis.text(), "49");
    EXPECT_EQ(staffel.Mannschaftsname.text(), "SV Musterstadt");
    EXPECT_EQ(staffel.WKNr, 2); // the row number in the old format
    // Of the four times, 4:20,00 is the final time, and 3:00,00 and 2:00,00 become splits.
    EXPECT_EQ(staffel.Zeit.text(), " 4:20,00");
    EXPECT_EQ(staffel.Count, 3); // the first of four times is not used for a relay of 100 m legs
    EXPECT_EQ(staffel.StaffelID, 1);
    // Down holds two splits, then four member slots, of which only two are filled.
    ASSERT_EQ(staffel.Down.size(), 6u);
    EXPECT_EQ(staffel.Down[0].Zeit.text(), " 3:00,00");
    EXPECT_EQ(staffel.Down[1].Zeit.text(), " 2:00,00");
    EXPECT_EQ(staffel.Down[2].PDaten.Vorname.text(), "Anna");
    EXPECT_EQ(staffel.Down[3].PDaten.Vorname.text(), "Berta");
    EXPECT_TRUE(staffel.Down[4].PDaten.Vorname.isEmpty()); // members up to the four legs
    EXPECT_TRUE(staffel.Down[5].LagenStr.isEmpty());
    EXPECT_TRUE(staffel.Down[5].ZwischenZeit);

    const UebergabeTyp& lang = *liste[1];
    EXPECT_EQ(lang.LagenStr.text(), "F 400");
    EXPECT_EQ(lang.Count, 4); // the first of five times (a reaction time) is not used
    EXPECT_EQ(lang.Zeit.text(), " 4:35,00");
    // The last time is the final time, and the middle three become splits, longest first.
    ASSERT_EQ(lang.Down.size(), 3u);
    EXPECT_EQ(lang.Down[0].Zeit.text(), " 3:25,00");
    EXPECT_EQ(lang.Down[2].Zeit.text(), " 1:05,00");

    EXPECT_EQ(liste[2]->Status, 2);
    // The DS row with the time - gets status 2 and a zero time.
    EXPECT_EQ(liste[2]->Zeit.text(), " 0:00,00");

    const UebergabeTyp& anna = *liste[3];
    EXPECT_EQ(anna.PDaten.Nachname.text(), "Muster");
    EXPECT_EQ(anna.PDaten.Jahrgang.text(), "1990");
    EXPECT_EQ(anna.Zeit.text(), " 1:05,32");
    EXPECT_EQ(anna.Platzierung, 1);
    // With two times, the first is a split and the second the final time.
    EXPECT_EQ(anna.Count, 2);
    ASSERT_EQ(anna.Down.size(), 1u);
    EXPECT_EQ(anna.Down[0].Zeit.text(), " 0:31,10");
    // The date is the day number of section 1's date.
    EXPECT_EQ(anna.Datum, TagesNummer(QDate(2003, 5, 10)));
}

TEST_F(DSVErgebnisListe, OldClubListReadBlockByBlock)
{
    TProtokoll p;
    // In this format 5 club list, the VEREIN line sets the club, and each PNERGEBNIS or STERGEBNIS
    // line opens a person or a relay whose results are the WK lines below it. The WK:X line, with
    // its text event number, yields no node.
    const QString text = QStringLiteral("FORMAT:Vereinsergebnisliste;5;\n"
                                        "VERANSTALTUNG:Altes Meeting;Altstadt;25;AUTOMATISCH;\n"
                                        "ABSCHNITT:1;10.05.2003;10:00;\n"
                                        "WETTKAMPF:1;E;1;100FW;x;SW;\n"
                                        "WETTKAMPF:2;E;1;4*100FW;x;SW;\n"
                                        "VEREIN:SV Musterstadt;Nummer:1234;Verband:5;\n"
                                        "PNERGEBNIS:Muster, Anna;123456;W;1990;;\n"
                                        "WK:1;E;1;0:31,10;1:05,32;\n"
                                        "WK:X;E;1;1:00,00;\n"
                                        "STERGEBNIS:Team I;AK:40-49;\n"
                                        "WK:2;E;1;1:00,00;2:00,00;3:00,00;4:20,00;\n"
                                        "Muster, Anna;123456;W;1990;;\n"
                                        "DATEIENDE\n");
    ASSERT_EQ(lese(p, text), QString());
    const auto liste = knoten(p);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->PDaten.Vorname.text(), "Team I. Mannschaft (W)");
    EXPECT_EQ(liste[0]->PDaten.Von.text(), "40");
    ASSERT_EQ(liste[0]->Down.size(), 6u);
    EXPECT_EQ(liste[0]->Down[2].PDaten.Nachname.text(), "Muster");
    EXPECT_EQ(liste[1]->PDaten.Vorname.text(), "Anna");
    EXPECT_EQ(liste[1]->Zeit.text(), " 1:05,32");
    // The club name comes from the VEREIN line, as the PNERGEBNIS line has none.
    EXPECT_EQ(liste[1]->Mannschaftsname.text(), "SV Musterstadt");
}

TEST_F(DSVErgebnisListe, OldResultWithMoreThanSixteenTimesIsASyntaxError)
{
    TProtokoll p;
    // One row carries 17 times after the person fields, one more than sixteen.
    QString zeile = QStringLiteral("1;Muster, Anna;1;W;1990;;SV Musterstadt;1234;");
    for (int i = 1; i <= 17; ++i)
        zeile += QStringLiteral("%1:00,00;").arg(i);
    const QString text = QStringLiteral("FORMAT:Wettkampfergebnisliste;5;\n"
                                        "WETTKAMPF:1;E;1;1500FW;x;SW;\nWK:1;E;\n") +
                         zeile + u'\n';
    EXPECT_EQ(lese(p, text), "Fehler in der Datei \"x.dsv7\" in Zeile 4!");
}

// ---- Damaged files --------------------------------------------------------------------------------

TEST_F(DSVErgebnisListe, LinesCutAnywhereNeverBreakTheReader)
{
    // Every line of a modern and an old list cut at every third character: the reader either reads
    // the file or refuses it with one of its messages.
    QFile f(QStringLiteral(NAUTEX_TEST_DATA_DIR "/komplett.dsv7"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString modern = QString::fromUtf8(f.readAll());
    // A format 5 list with both block kinds, whose relay row ends in a text field where a time
    // would stand.
    const QString alt = QStringLiteral("FORMAT:Wettkampfergebnisliste;5;\n"
                                       "ABSCHNITT:1;10.05.2003;10:00;\n"
                                       "WETTKAMPF:1;E;1;100FW;x;SW;\n"
                                       "WETTKAMPF:2;E;1;4*100FW;x;SW;\n"
                                       "WK:1;E;\n"
                                       "1;Muster, Anna;123456;W;1990;;SV Musterstadt;1234;0:31,10;1:05,32;\n"
                                       "WK:2;E;\n"
                                       "1;1;AK:40-49;SV Musterstadt;1234;1:00,00;2:00,00;DSBEM: spät;\n"
                                       "Muster, Anna;123456;W;1990;;\n"
                                       "DATEIENDE\n");
    int gelesen = 0;
    for (const QString& text : {modern, alt}) {
        const QStringList zeilen = text.split(u'\n');
        for (int i = 0; i < zeilen.size(); ++i) {
            // Cuts fall at 0, 3, 6 and so on; a cut at 0 leaves the line empty, and an empty line,
            // such as the one after the final newline, gets no cut at all.
            for (int schnitt = 0; schnitt < zeilen[i].size(); schnitt += 3) {
                // Only line i is cut while all other lines stay whole, and each variant gets a
                // fresh TProtokoll, so no state carries over.
                QStringList kaputt = zeilen;
                kaputt[i] = kaputt[i].left(schnitt);
                TProtokoll p;
                try {
                    p.ProtokolldatenAuswerten(kaputt.join(u'\n').toUtf8(), QStringLiteral("x.dsv7"));
                    ++gelesen;
                } catch (const EProtokollException& e) {
                    // A refusal must carry one of the reader's three messages and leave the
                    // hand-over list empty, so no partial result survives an error.
                    EXPECT_TRUE(e.Message().startsWith(QLatin1String("Fehler in der Datei")) ||
                                e.Message().startsWith(QLatin1String("Falsches Format")) ||
                                e.Message().startsWith(QLatin1String("Es konnten keine")))
                        << e.Message().toStdString();
                    EXPECT_TRUE(p.Uebergabeliste().empty());
                }
            }
        }
    }
    // At least one variant must still be read through, so the sweep cannot pass by refusing every
    // input.
    EXPECT_GT(gelesen, 0);
}
