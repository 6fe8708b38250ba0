// LENEX result files read by the result reader: meet, sessions, events, the own club's athletes and
// relays with results, splits, relay positions, rankings and handicaps; the tolerance for what real
// producers write; and every real LENEX result file of the shared test data.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>
#include <tuple>

#include "core/Zeiten.h"
#include "exchange/LenexArchiv.h"
#include "results/LenexErgebnisse.h"
#include "results/Protokoll.h"
#include "results/tests/ProtokollTestHilfe.h"

namespace {

// Fixture for the LENEX reader tests: on top of the shared protocol test base it installs a
// message recorder as the global message sink, so a test can check which warnings and errors the
// reader showed through meldungen->eintraege.
class LenexErgebnisse : public ProtokollTestBasis {
protected:
    void SetUp() override
    {
        ProtokollTestBasis::SetUp();
        // The raw pointer is taken before the move; after std::move the unique_ptr m is empty, so
        // swapping these two lines would leave meldungen null.
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        G().meldungen = std::move(m);
    }
    // Non-owning; G().meldungen owns the recorder, so the pointer stays valid only while nothing
    // replaces that sink.
    AufzeichnendeMeldungen* meldungen = nullptr;
};

// Opens a LENEX document up to the MEET start tag. The meet name holds "&amp;" so the tests see
// entities decoded ("Testmeeting & Co"), and course LCM with timing AUTOMATIC come back as Bahn
// 'L' and Timing 3. Content and then Fuss must follow.
QString Kopf(const QString& version = QStringLiteral("3.0"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"%1\">\n<MEETS>\n"
                          "<MEET name=\"Testmeeting &amp; Co\" city=\"Musterstadt\" course=\"LCM\" timing=\"AUTOMATIC\">\n")
        .arg(version);
}
// Closes exactly the MEET, MEETS and LENEX elements that Kopf opens; every document here is Kopf()
// + body + Fuss.
const QString Fuss = QStringLiteral("</MEET>\n</MEETS>\n</LENEX>\n");

// One session with 100 m freestyle women (event 1, age groups 10-11 and open with rankings) and
// 200 m breaststroke women (event 2).
QString Sessions()
{
    // Result 101 is ranked twice, place 2 in the 10-11 group and place 7 in the group with agemin
    // -1, which is why one RESULT yields two hand-over nodes; event 2 has no rankings and no
    // round.
    return QStringLiteral(
        "<SESSIONS>\n<SESSION number=\"1\" date=\"2025-03-01\">\n<EVENTS>\n"
        "<EVENT eventid=\"1\" number=\"1\" gender=\"F\" round=\"TIM\">\n"
        "<SWIMSTYLE distance=\"100\" relaycount=\"1\" stroke=\"FREE\" />\n"
        "<AGEGROUPS>\n<AGEGROUP agegroupid=\"11\" agemin=\"10\" agemax=\"11\">\n"
        "<RANKINGS>\n<RANKING place=\"2\" resultid=\"101\" />\n</RANKINGS>\n</AGEGROUP>\n"
        "<AGEGROUP agegroupid=\"12\" agemin=\"-1\" agemax=\"-1\">\n"
        "<RANKINGS>\n<RANKING place=\"7\" resultid=\"101\" />\n</RANKINGS>\n</AGEGROUP>\n</AGEGROUPS>\n"
        "</EVENT>\n"
        "<EVENT eventid=\"2\" number=\"2\" gender=\"F\">\n"
        "<SWIMSTYLE distance=\"200\" relaycount=\"1\" stroke=\"BREAST\" />\n</EVENT>\n"
        "</EVENTS>\n</SESSION>\n</SESSIONS>\n");
}

// The own club with two athletes and five results, and another club.
QString Vereine()
{
    // Of the five own results, 101 carries a reaction time and one split, 102 is DSQ and 105 is
    // DNS with "NT" as its time; the single result of SC Anderswo must never be taken over.
    return QStringLiteral(
        "<CLUBS>\n<CLUB name=\"SV Musterstadt\" code=\"1234\" nation=\"GER\">\n<ATHLETES>\n"
        "<ATHLETE athleteid=\"7\" firstname=\"Anna\" lastname=\"Muster\" gender=\"F\" birthdate=\"2014-05-02\" "
        "license=\"123456\">\n<RESULTS>\n"
        "<RESULT resultid=\"101\" eventid=\"1\" swimtime=\"00:01:05.32\" reactiontime=\"+65\">\n"
        "<SPLITS>\n<SPLIT distance=\"50\" swimtime=\"00:00:31.10\" />\n</SPLITS>\n</RESULT>\n"
        "<RESULT resultid=\"102\" eventid=\"2\" swimtime=\"00:03:01.00\" status=\"DSQ\" />\n"
        "</RESULTS>\n</ATHLETE>\n"
        "<ATHLETE athleteid=\"8\" firstname=\"Berta\" lastname=\"Beispiel\" gender=\"F\" birthdate=\"2013-01-01\">\n"
        "<RESULTS>\n<RESULT resultid=\"103\" eventid=\"1\" swimtime=\"00:01:10.00\" />\n"
        "<RESULT resultid=\"104\" eventid=\"2\" swimtime=\"00:02:59.99\" />\n"
        "<RESULT resultid=\"105\" eventid=\"1\" swimtime=\"NT\" status=\"DNS\" />\n</RESULTS>\n</ATHLETE>\n"
        "</ATHLETES>\n</CLUB>\n"
        "<CLUB name=\"SC Anderswo\" code=\"9999\">\n<ATHLETES>\n"
        "<ATHLETE athleteid=\"9\" firstname=\"Carla\" lastname=\"Fremd\" gender=\"F\" birthdate=\"2012-01-01\">\n"
        "<RESULTS>\n<RESULT resultid=\"106\" eventid=\"1\" swimtime=\"00:01:00.00\" />\n</RESULTS>\n"
        "</ATHLETE>\n</ATHLETES>\n</CLUB>\n</CLUBS>\n");
}

// Result nodes (no splits or members) in file order.
std::vector<const UebergabeTyp*> Ergebnisse(const TProtokoll& p)
{
    // The hand-over list holds results newest first (the DSV7 tests call it reverse file order);
    // inserting each node at the front turns it back into file order, so e[0] is the first RESULT
    // in the file. Only top-level nodes are taken; splits and relay members stay in their Down
    // chains.
    std::vector<const UebergabeTyp*> v;
    for (const UebergabeTyp& k : p.Uebergabeliste())
        v.insert(v.begin(), &k);
    return v;
}

// A comparable picture of everything read.
QStringList Bild(const TProtokoll& p)
{
    // Flattens the meet data and every node into text lines so two reads compare with one
    // EXPECT_EQ; the list order is kept, so two forms must also agree on order.
    QStringList b;
    const DatenTyp& d = p.WKDaten();
    // The three-string arg fills %1 to %3; the two integer args then take %4 (number of event
    // rows) and %5 (number of sessions).
    b << QStringLiteral("%1|%2|%3|%4|%5").arg(d.Wettkampf.text(), d.Ort.text(), d.Datum.text()).arg(d.Anzahl).arg(d.Abschnitte);
    for (const UebergabeTyp& k : p.Uebergabeliste()) {
        // Chained arg calls fill the lowest free markers: four strings take %1 to %4, place %5,
        // status %6, the class bounds %7 and %8, and the size of the Down chain %9.
        QString z = QStringLiteral("%1 %2 %3 %4 %5 %6 %7-%8 %9")
                        .arg(k.PDaten.Vorname.text(), k.PDaten.Nachname.text(), k.LagenStr.text(), k.Zeit.text())
                        .arg(k.Platzierung)
                        .arg(k.Status)
                        .arg(k.PDaten.Von.text(), k.PDaten.Bis.text())
                        .arg(k.Down.size());
        b << z;
    }
    return b;
}

TEST_F(LenexErgebnisse, Lenex3ArchiveWithTwoOwnAthletesGivesItsResults)
{
    // One session with two events and both clubs, packed as "innen.lef" inside the archive, so the
    // reader must find the LENEX entry whatever its name.
    const QByteArray lef = (Kopf() + Sessions() + Vereine() + Fuss).toUtf8();
    schreibe(QStringLiteral("ergebnis.lxf"), PackeLenexDaten(lef, QStringLiteral("innen.lef")));
    TProtokoll p;
    p.ProtokolldateiAuswerten(ordnerPfad(), QStringLiteral("ergebnis.lxf"));
    const DatenTyp& d = p.WKDaten();
    EXPECT_EQ(d.Wettkampf.text(), QStringLiteral("Testmeeting & Co"));
    EXPECT_EQ(d.Ort.text(), QStringLiteral("Musterstadt"));
    // LCM is read as 'L'; the ISO session date 2025-03-01 becomes "01.03.2025" and its year goes
    // into Jahr.
    EXPECT_EQ(d.Bahn, 'L');
    EXPECT_EQ(d.Timing, 3);
    EXPECT_EQ(d.Datum.text(), QStringLiteral("01.03.2025"));
    EXPECT_EQ(d.Jahr.text(), QStringLiteral("2025"));
    EXPECT_EQ(d.Anzahl, 2);
    EXPECT_EQ(d.Strecken[1].LagenStr.text(), QStringLiteral("F 100"));
    EXPECT_EQ(d.Strecken[2].LagenStr.text(), QStringLiteral("B 200"));
    // Set because result 101 carries reactiontime "+65", shown in hundredths as "+0,65".
    EXPECT_TRUE(d.MitReaktionszeiten);

    // Result 101 is ranked in two age groups: two nodes, each with its place and class.
    const auto e = Ergebnisse(p);
    // Five own RESULT elements plus the second age-group copy of 101 give six nodes; e[2] is 102
    // (DSQ, status 2) and e[5] is 105 (DNS, status 3).
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0]->Platzierung, 2);
    EXPECT_EQ(e[0]->PDaten.Von.text(), QStringLiteral("10"));
    EXPECT_EQ(e[0]->PDaten.Bis.text(), QStringLiteral("11"));
    EXPECT_EQ(e[1]->Platzierung, 7);
    // The group with agemin -1 has no lower bound, so its class range stays empty.
    EXPECT_TRUE(e[1]->PDaten.Von.isEmpty());
    EXPECT_EQ(e[0]->Zeit.text(), QStringLiteral(" 1:05,32"));
    EXPECT_EQ(e[0]->ReaktionsZeit.text(), QStringLiteral("+0,65"));
    EXPECT_EQ(e[0]->Mannschaftsname.text(), QStringLiteral("SV Musterstadt"));
    EXPECT_EQ(e[0]->PDaten.Jahrgang.text(), QStringLiteral("2014"));
    EXPECT_EQ(e[0]->PDaten.PassNr.text(), QStringLiteral("123456"));
    EXPECT_EQ(e[0]->PDaten.Geschlecht, 2);
    // Count is kept splits plus one: the split at 50 is Position 1 on a 50 m grid and the 100 m
    // finish is Position 2.
    EXPECT_EQ(e[0]->Count, 2);
    ASSERT_EQ(e[0]->Down.size(), 1u);
    EXPECT_EQ(e[0]->Down[0].Zeit.text(), QStringLiteral(" 0:31,10"));
    EXPECT_EQ(e[0]->Down[0].Position, 1);
    EXPECT_EQ(e[0]->Position, 2);
    EXPECT_EQ(e[2]->Status, 2);
    EXPECT_EQ(e[5]->Status, 3);
    // Five RESULT elements of the own club, none of the other club's.
    for (const UebergabeTyp* k : e)
        EXPECT_NE(k->PDaten.Vorname.text(), QStringLiteral("Carla"));
    // Only the two own athletes enter the person list, not the other club's athlete.
    EXPECT_EQ(p.Personen().anzahl(), 2);
}

TEST_F(LenexErgebnisse, FormsOfTheSameFileReadTheSame)
{
    TProtokoll referenz;
    // The reference is read from text through the test base's reader; an empty returned string
    // means no error.
    ASSERT_EQ(lese(referenz, Kopf() + Sessions() + Vereine() + Fuss, QStringLiteral("a.lef")), QString());
    const QStringList erwartet = Bild(referenz);

    // Rewrites athlete 7's start tag with single quotes and line breaks between attributes; the
    // values stay the same, so the picture must not change.
    QString gewickelt = Vereine();
    gewickelt.replace(QStringLiteral("<ATHLETE athleteid=\"7\" firstname=\"Anna\" "),
                      QStringLiteral("<ATHLETE athleteid='7'\n     firstname='Anna'\n  "));
    QString anfang = Sessions() + Vereine();
    const QString vereineZuerst = Vereine() + Sessions();
    QString mitBlanks = anfang;
    mitBlanks.replace(QStringLiteral("</CLUB>"), QStringLiteral("</CLUB >"));
    // Four forms: wrapped attributes, clubs before sessions, a blank inside the closing CLUB tag,
    // and the whole document on one line with every newline removed.
    const QStringList formen = {Kopf() + Sessions() + gewickelt + Fuss, Kopf() + vereineZuerst + Fuss,
                                Kopf() + mitBlanks + Fuss,
                                QString(Kopf() + Sessions() + Vereine() + Fuss).replace(u'\n', QString())};
    for (const QString& form : formen) {
        TProtokoll p;
        // Messages of the previous form are cleared so any warning belongs to the form that caused
        // it.
        meldungen->eintraege.clear();
        ASSERT_EQ(lese(p, form, QStringLiteral("b.lef")), QString()) << form.toStdString();
        EXPECT_EQ(Bild(p), erwartet) << form.toStdString();
        EXPECT_EQ(p.WKDaten().Abschnitte, 1); // the second pass does not count sessions again
    }
    // The same content packed reads identically.
    TProtokoll gepackt;
    // The same document written as an archive must produce the identical picture, so packing
    // changes nothing the reader keeps.
    schreibe(QStringLiteral("c.lxf"), PackeLenexDaten((Kopf() + Sessions() + Vereine() + Fuss).toUtf8(),
                                                      QStringLiteral("c.lef")));
    gepackt.ProtokolldateiAuswerten(ordnerPfad(), QStringLiteral("c.lxf"));
    EXPECT_EQ(Bild(gepackt), erwartet);
}

TEST_F(LenexErgebnisse, SelfClosingOwnClubNeverTakesTheNextClubsResults)
{
    QString vereine = Vereine();
    const qsizetype a = vereine.indexOf(QStringLiteral("<CLUB name=\"SV Musterstadt\""));
    const qsizetype b = vereine.indexOf(QStringLiteral("<CLUB name=\"SC Anderswo\""));
    // Replaces everything from the own club's start tag up to the other club's start tag with a
    // self-closing own club, so it has no athletes and the next CLUB element follows at once.
    vereine.replace(a, b - a, QStringLiteral("<CLUB name=\"SV Musterstadt\" code=\"1234\" />\n"));
    TProtokoll p;
    // Carla's result would be found if the reader stayed inside the own club after its empty
    // element; the expected outcome is the no-data error instead.
    EXPECT_EQ(lese(p, Kopf() + Sessions() + vereine + Fuss, QStringLiteral("d.lef")),
              QStringLiteral("Es konnten keine auswertbaren Daten für den Verein \"SV Musterstadt\" gefunden werden!"));
}

TEST_F(LenexErgebnisse, Lenex2FileWithPlacesRelaysAndEventsOpenToBothSexes)
{
    // LENEX 2.0 with meet type MASTERS; neither event carries a gender, and the relay result has
    // three splits and only three of four positions filled.
    const QString text = Kopf(QStringLiteral("2.0")).replace(QStringLiteral("timing="), QStringLiteral("type=\"MASTERS\" timing=")) +
                         QStringLiteral(
                             "<SESSIONS>\n<SESSION number=\"1\" date=\"2024-11-09\">\n<EVENTS>\n"
                             "<EVENT eventid=\"5\" number=\"3\">\n<SWIMSTYLE distance=\"100\" relaycount=\"4\" stroke=\"MEDLEY\" />\n</EVENT>\n"
                             "<EVENT eventid=\"6\" number=\"4\">\n<SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"FLY\" />\n</EVENT>\n"
                             "</EVENTS>\n</SESSION>\n</SESSIONS>\n<CLUBS>\n<CLUB name=\"SV Musterstadt\">\n<ATHLETES>\n"
                             "<ATHLETE athleteid=\"1\" firstname=\"Max\" lastname=\"Muster\" gender=\"M\" birthdate=\"1980-01-01\">\n"
                             "<RESULTS>\n<RESULT eventid=\"6\" place=\"3\" swimtime=\"00:00:29.50\" />\n</RESULTS>\n</ATHLETE>\n"
                             "<ATHLETE athleteid=\"2\" firstname=\"Moritz\" lastname=\"Muster\" gender=\"M\" birthdate=\"1981-01-01\" />\n"
                             "<ATHLETE athleteid=\"3\" firstname=\"Paul\" lastname=\"Muster\" gender=\"M\" birthdate=\"1982-01-01\" />\n"
                             "</ATHLETES>\n<RELAYS>\n<RELAY number=\"2\" gender=\"M\" agetotalmin=\"160\" agetotalmax=\"199\">\n<RESULTS>\n"
                             "<RESULT eventid=\"5\" place=\"1\" swimtime=\"00:04:40.00\">\n<SPLITS>\n"
                             "<SPLIT distance=\"50\" swimtime=\"00:00:35.00\" />\n<SPLIT distance=\"100\" swimtime=\"00:01:10.00\" />\n"
                             "<SPLIT distance=\"300\" swimtime=\"00:03:30.00\" />\n</SPLITS>\n<RELAYPOSITIONS>\n"
                             "<RELAYPOSITION athleteid=\"1\" number=\"1\" reactiontime=\"+70\" />\n"
                             "<RELAYPOSITION athleteid=\"2\" number=\"2\" />\n<RELAYPOSITION athleteid=\"3\" number=\"3\" />\n"
                             "</RELAYPOSITIONS>\n</RESULT>\n</RESULTS>\n</RELAY>\n</RELAYS>\n</CLUB>\n</CLUBS>\n") +
                         Fuss;
    TProtokoll p;
    ASSERT_EQ(lese(p, text, QStringLiteral("l2.lef")), QString());
    const DatenTyp& d = p.WKDaten();
    // MASTERS is read as meet type 1, and the result node carries the same Typ.
    EXPECT_EQ(d.Typ, 1);
    // The individual event without gender became a men's row and a women's row.
    ASSERT_EQ(d.Anzahl, 3);
    EXPECT_EQ(d.Strecken[1].LagenStr.text(), QStringLiteral("L 4x100"));
    EXPECT_EQ(d.Strecken[1].Geschl, 3);
    EXPECT_EQ(d.Strecken[2].Geschl, 1);
    EXPECT_EQ(d.Strecken[3].Geschl, 2);
    // A two-digit distance gets one more blank, as RichteStreckentextAus shows in the DSV7 tests
    // ("B50" gives "B  50").
    EXPECT_EQ(d.Strecken[3].LagenStr.text(), QStringLiteral("S  50"));
    const auto e = Ergebnisse(p);
    ASSERT_EQ(e.size(), 2u);
    // Max is male, so his result lands on row 2, the men's copy of event 4; WKNr here is the row,
    // not the file's event number.
    EXPECT_EQ(e[0]->WKNr, 2); // the men's row
    EXPECT_EQ(e[0]->Platzierung, 3);
    EXPECT_EQ(e[0]->Typ, 1);
    // The relay: grid 100, total 400; the split at 50 is dropped; a fourth, empty member.
    const UebergabeTyp& st = *e[1];
    // The team name is built from the relay number, and the suffix (G) follows the event row's
    // Geschl 3 even though the RELAY element says gender M.
    EXPECT_EQ(st.PDaten.Vorname.text(), QStringLiteral("2. Mannschaft (G)"));
    // The relay's class is its age total range, 160 to 199.
    EXPECT_EQ(st.PDaten.Von.text(), QStringLiteral("160"));
    // A 4x100 relay on a 100 m grid has its finish at Position 4; its splits at 300 and 100 m
    // become Positions 3 and 1.
    EXPECT_EQ(st.Position, 4);
    EXPECT_EQ(st.Count, 3);
    // Two kept splits, then four members in start order; position 4, absent from the file, is
    // filled with an empty member without name or distance.
    ASSERT_EQ(st.Down.size(), 6u);
    EXPECT_EQ(st.Down[0].Position, 3);
    EXPECT_EQ(st.Down[1].Position, 1);
    EXPECT_EQ(st.Down[2].PDaten.Vorname.text(), QStringLiteral("Max"));
    EXPECT_EQ(st.Down[2].ReaktionsZeit.text(), QStringLiteral("+0,70"));
    // The start member carries the reaction time of its RELAYPOSITION and is flagged Startzeit.
    EXPECT_TRUE(st.Down[2].Startzeit);
    EXPECT_EQ(st.Down[4].StaffelPosition, 3);
    EXPECT_TRUE(st.Down[5].PDaten.Vorname.isEmpty());
    EXPECT_EQ(st.Down[5].StaffelPosition, 4);
    EXPECT_TRUE(st.Down[5].LagenStr.isEmpty());
}

TEST_F(LenexErgebnisse, SplitGridOfLongDistances)
{
    // Each case gives a distance, the split distances written into the file, and the Positions
    // expected in the Down chain.
    struct Fall {
        int distanz;
        QStringList splits;
        std::vector<int> positionen; // kept split positions, longest first
    };
    // 1500 m: 50 and 1450 do not fit a 100 m grid and are dropped, 1400 and 100 stay as 14 and 1;
    // 800 m keeps 700 and 100 as 7 and 1; 200 m keeps 150, 100 and 50 on a 50 m grid as 3, 2 and 1
    // and drops 25.
    const std::vector<Fall> faelle = {
        {1500, {"50", "100", "1400", "1450"}, {14, 1}},
        {800, {"50", "100", "700"}, {7, 1}},
        {200, {"50", "100", "150", "25"}, {3, 2, 1}},
    };
    for (const Fall& f : faelle) {
        QString splits;
        for (const QString& s : f.splits)
            splits += QStringLiteral("<SPLIT distance=\"%1\" swimtime=\"00:00:30.00\" />\n").arg(s);
        // Session and event have no number and the athlete only an id; the single result must
        // still be read with its splits.
        const QString text =
            Kopf() +
            QStringLiteral("<SESSIONS>\n<SESSION date=\"2025-03-01\">\n<EVENTS>\n<EVENT eventid=\"1\" gender=\"M\">\n"
                           "<SWIMSTYLE distance=\"%1\" relaycount=\"1\" stroke=\"FREE\" />\n</EVENT>\n</EVENTS>\n</SESSION>\n"
                           "</SESSIONS>\n<CLUBS>\n<CLUB code=\"1234\" name=\"X\">\n<ATHLETES>\n<ATHLETE athleteid=\"1\">\n"
                           "<RESULTS>\n<RESULT eventid=\"1\" swimtime=\"00:18:00.00\">\n<SPLITS>\n")
                .arg(f.distanz) +
            splits + QStringLiteral("</SPLITS>\n</RESULT>\n</RESULTS>\n</ATHLETE>\n</ATHLETES>\n</CLUB>\n</CLUBS>\n") + Fuss;
        TProtokoll p;
        ASSERT_EQ(lese(p, text, QStringLiteral("s.lef")), QString());
        const auto e = Ergebnisse(p);
        ASSERT_EQ(e.size(), 1u);
        std::vector<int> positionen;
        for (const UebergabeTyp& k : e[0]->Down)
            positionen.push_back(k.Position);
        EXPECT_EQ(positionen, f.positionen) << f.distanz;
        // The finish adds one to the kept splits, as in the first test.
        EXPECT_EQ(e[0]->Count, f.positionen.size() + 1);
    }
}

TEST_F(LenexErgebnisse, WhatCannotBeTakenInIsReported)
{
    // A national status with a valid time, a status that is none, a result of an unknown event and
    // a result without a time: all are kept, and the notes say what happened.
    const QString text = Kopf() + Sessions() +
                         QStringLiteral("<CLUBS>\n<CLUB name=\"SV Musterstadt\">\n<ATHLETES>\n<ATHLETE athleteid=\"1\">\n<RESULTS>\n"
                                        "<RESULT eventid=\"1\" status=\"SUI.RED10\" swimtime=\"00:01:07.36\" />\n"
                                        "<RESULT eventid=\"2\" status=\"OFFICIAL\" swimtime=\"02:59.99\" />\n"
                                        "<RESULT eventid=\"77\" swimtime=\"00:00:40.00\" />\n"
                                        "<RESULT eventid=\"1\" swimtime=\"00:00:00.00\" />\n"
                                        "</RESULTS>\n</ATHLETE>\n</ATHLETES>\n</CLUB>\n</CLUBS>\n") +
                         Fuss;
    // The second result also has a time without the hour field, "02:59.99", which must still come
    // out as " 2:59,99".
    TProtokoll p;
    ASSERT_EQ(lese(p, text, QStringLiteral("h.lef")), QString());
    const auto e = Ergebnisse(p);
    ASSERT_EQ(e.size(), 4u);
    // A status the reader does not know as a result status leaves the result valid (status 1) with
    // its time.
    EXPECT_EQ(e[0]->Status, 1);
    EXPECT_EQ(e[0]->Zeit.text(), QStringLiteral(" 1:07,36"));
    EXPECT_EQ(e[1]->Zeit.text(), QStringLiteral(" 2:59,99"));
    // A result of event 77, which no EVENT describes, gets event number 0 and falls on the "@" row
    // zero.
    EXPECT_EQ(e[2]->WKNr, 0);
    EXPECT_EQ(e[2]->LagenStr.text(), QStringLiteral("@"));
    EXPECT_FALSE(IstZeitEingetragen(e[3]->Zeit.text()));
    // One note per unknown status with its count, then the unknown-event count, then the
    // missing-time count, in that order.
    EXPECT_EQ(p.Hinweise(),
              QStringList({QStringLiteral("Der Status \"SUI.RED10\" ist kein Ergebnisstatus; 1 Ergebnis(se) damit wurden als gültig übernommen."),
                           QStringLiteral("Der Status \"OFFICIAL\" ist kein Ergebnisstatus; 1 Ergebnis(se) damit wurden als gültig übernommen."),
                           QStringLiteral("%1 Ergebnis(se) verweisen auf einen Wettkampf, den die Datei nicht beschreibt; sie wurden ohne Strecke übernommen.").arg(1),
                           QStringLiteral("1 Ergebnis(se) ohne geschwommene Zeit (\"NT\" oder \"00:00:00.00\") wurden ohne Zeit übernommen.")}));
    // All notes go out as a single warning that names the file and then lists them.
    ASSERT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_TRUE(meldungen->eintraege[0].startsWith(
        QStringLiteral("Warnung: Beim Lesen der Datei \"h.lef\" wurde nicht alles übernommen:\nDer Status")));

    // Entries exported before the meet: no time at all.
    QString meldedatei = Kopf() + Sessions() + Vereine() + Fuss;
    // Every swimtime of the standard document is set to zero, as in entries written before a meet.
    meldedatei.replace(QRegularExpression(QStringLiteral("swimtime=\"[^\"]*\"")), QStringLiteral("swimtime=\"00:00:00.00\""));
    TProtokoll m;
    ASSERT_EQ(lese(m, meldedatei, QStringLiteral("m.lef")), QString());
    // When none of the own club's results has a time, this note stands alone instead of the
    // per-result missing-time note.
    EXPECT_EQ(m.Hinweise(), QStringList(QStringLiteral(
                                "Die Datei enthält für den Verein keine geschwommenen Zeiten; sie wurde wohl vor dem Wettkampf erstellt.")));
}

TEST_F(LenexErgebnisse, HandicapBehindTheResultsReachesThem)
{
    // HANDICAP stands after RESULTS inside the athlete, so the reader must still apply it to the
    // result read before.
    const QString text = Kopf() + Sessions() +
                         QStringLiteral("<CLUBS>\n<CLUB name=\"SV Musterstadt\">\n<ATHLETES>\n<ATHLETE athleteid=\"1\" firstname=\"H\">\n"
                                        "<RESULTS>\n<RESULT eventid=\"1\" swimtime=\"00:01:30.00\" />\n</RESULTS>\n"
                                        "<HANDICAP free=\"9\" breast=\"GER.AB\" medley=\"8\" exception=\"A\" />\n"
                                        "</ATHLETE>\n</ATHLETES>\n</CLUB>\n</CLUBS>\n") +
                         Fuss;
    TProtokoll p;
    ASSERT_EQ(lese(p, text, QStringLiteral("hc.lef")), QString());
    EXPECT_TRUE(p.WKDaten().MitHandicaps);
    const auto e = Ergebnisse(p);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0]->PDaten.Handicap);
    // Handicaps[0] takes free and Handicaps[2] medley as written; the national value "GER.AB" for
    // breast is expected as 15 in Handicaps[1], and the exception letter is kept.
    EXPECT_EQ(e[0]->PDaten.Handicaps[0], 9);
    EXPECT_EQ(e[0]->PDaten.Handicaps[1], 15);
    EXPECT_EQ(e[0]->PDaten.Ausnahmen.text(), QStringLiteral("A"));
    // The person list entry found by athlete id 1 carries the handicaps too.
    ASSERT_NE(p.Personen().suche(1), nullptr);
    EXPECT_EQ(p.Personen().suche(1)->Handicaps[2], 8);
}

TEST_F(LenexErgebnisse, ArchiveWithoutLenexFileEndsTheImport)
{
    // The archive holds only a text file and no LENEX entry.
    schreibe(QStringLiteral("leer.lxf"), PackeLenexDaten("nichts", QStringLiteral("liesmich.txt")));
    TProtokoll p;
    // Reading must end without an exception, hand over nothing and report exactly one error naming
    // the archive.
    EXPECT_NO_THROW(p.ProtokolldateiAuswerten(ordnerPfad(), QStringLiteral("leer.lxf")));
    EXPECT_TRUE(p.Uebergabeliste().empty());
    EXPECT_EQ(meldungen->eintraege, QStringList(QStringLiteral("Fehler: Die Datei \"leer.lxf\" enthält keine LENEX-Datei!")));
}

TEST_F(LenexErgebnisse, FixtureWithRelayBeforeSessionsAndClubsSplitInTwo)
{
    QFile f(QStringLiteral(NAUTEX_TEST_DATA_DIR "/lenex3_zwei_vereine.lef"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TProtokoll p;
    ASSERT_EQ(leseBytes(p, f.readAll(), QStringLiteral("lenex3_zwei_vereine.lef")), QString());
    // The fixture is expected to give two sessions, a date text beginning with day "07" and three
    // results.
    EXPECT_EQ(p.WKDaten().Abschnitte, 2);
    EXPECT_EQ(p.WKDaten().Datum.text().left(2), QStringLiteral("07"));
    EXPECT_EQ(Ergebnisse(p).size(), 3u);
}

// ---- Real files ---------------------------------------------------------------------------------

QString EchteDaten() { return QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real"); }

// One club as the reader would see it: its name converted like the reader's, its code as written,
// and how many athlete and relay results it holds.
struct Verein {
    QString name;
    QString code;
    int ergebnisse = 0;
};

// Counts the RESULT elements of the athletes and relays of every club with a plain XML pass.
QList<Verein> ZaehleVereine(const QByteArray& lef)
{
    // A plain QXmlStreamReader pass, independent of the reader under test, so its counts serve as
    // expected values.
    QList<Verein> vereine;
    QXmlStreamReader x(lef);
    // inVerein is the index of the open CLUB in vereine, or -1 outside one; tiefeVerein is the
    // depth at which that CLUB started.
    int inVerein = -1;
    int tiefe = 0;
    int tiefeVerein = 0;
    // Stack of open element names, used to check an element's direct parent and grandparent.
    QStringList stapel;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++tiefe;
            const QString n = x.name().toString();
            stapel << n;
            // Only a CLUB whose parent is CLUBS counts as a club.
            if (n == u"CLUB" && stapel.size() >= 2 && stapel[stapel.size() - 2] == u"CLUBS") {
                // The reader sees names in Windows-1252 ("?" for what it cannot hold), cut to 50.
                vereine << Verein{Cp1252::decode(Cp1252::encode(x.attributes().value(QStringLiteral("name")).toString().trimmed())).left(50), x.attributes().value(QStringLiteral("code")).toString(), 0};
                inVerein = static_cast<int>(vereine.size()) - 1;
                tiefeVerein = tiefe;
            } else if (n == u"RESULT" && inVerein >= 0 && stapel.size() >= 3 && stapel[stapel.size() - 2] == u"RESULTS" &&
                       (stapel[stapel.size() - 3] == u"ATHLETE" || stapel[stapel.size() - 3] == u"RELAY")) {
                // Only a RESULT directly inside RESULTS of an ATHLETE or RELAY is counted; a
                // RESULT anywhere else is not.
                ++vereine[inVerein].ergebnisse;
            }
        } else if (x.isEndElement()) {
            // The depth is compared before the decrement, so it equals the depth of the matching
            // start tag; a self-closing CLUB also gets its end event, so the index is cleared at
            // once and the next club's results never go to it.
            if (tiefe == tiefeVerein)
                inVerein = -1;
            --tiefe;
            stapel.removeLast();
        }
    }
    return vereine;
}

TEST_F(LenexErgebnisse, EveryRealResultFileBringsTheChosenClubsResults)
{
    // Skipped, not failed, when the shared real files are absent.
    if (!QDir(EchteDaten()).exists())
        GTEST_SKIP() << "The shared real-world LENEX files are not there (" << EchteDaten().toStdString() << ")";
    int gelesen = 0;
    // Both plain .lef and archived .lxf files are searched in all subfolders.
    QDirIterator it(EchteDaten(), {QStringLiteral("*.lef"), QStringLiteral("*.lxf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray roh = f.readAll();
        QByteArray lef = roh;
        // For an archive only its first LENEX entry is counted; the reader itself is given the raw
        // archive bytes.
        if (pfad.endsWith(QLatin1String(".lxf"))) {
            const auto eintrag = ErsterLenexEintrag(roh);
            ASSERT_TRUE(eintrag.has_value()) << pfad.toStdString();
            lef = eintrag->Inhalt;
        }
        const QList<Verein> vereine = ZaehleVereine(lef);
        // The club with the most results whose name no other club has.
        const Verein* gewaehlt = nullptr;
        // The chosen club has the most results among clubs whose name occurs only once; on a tie
        // the earlier club stays. Files without such a club are skipped.
        for (const Verein& v : vereine) {
            int gleichnamig = 0;
            for (const Verein& w : vereine)
                gleichnamig += w.name == v.name ? 1 : 0;
            if (gleichnamig == 1 && v.ergebnisse > 0 && (!gewaehlt || v.ergebnisse > gewaehlt->ergebnisse))
                gewaehlt = &v;
        }
        if (!gewaehlt)
            continue; // no result file
        SCOPED_TRACE(pfad.toStdString());
        // The own club is written into the global settings before reading, where the reader looks
        // for it.
        G().EigenerVerein.Name = gewaehlt->name;
        // Names outside Windows-1252 cannot be the own club's name; the club's code then finds it.
        int gleicherCode = 0;
        for (const Verein& v : vereine)
            gleicherCode += v.code.left(6) == gewaehlt->code.left(6) ? 1 : 0;
        G().EigenerVerein.VereinsNummer = (gleicherCode == 1 && !gewaehlt->code.isEmpty()) ? gewaehlt->code.left(6) : QString();
        TProtokoll p;
        const QString fehler = leseBytes(p, roh, QFileInfo(pfad).fileName());
        ASSERT_EQ(fehler, QString());
        // One node per RESULT element; a LENEX 3 result ranked in several age groups brings copies
        // that differ only in place and class.
        std::set<std::tuple<Integer, Word, char, int, QString, int, QString>> verschieden;
        // Age-group copies agree in every member of the tuple, so the set holds one entry per
        // RESULT element.
        for (const UebergabeTyp& k : p.Uebergabeliste())
            verschieden.insert({k.PersonID, k.WKNr, k.WKArt, k.StaffelID, k.Zeit.text(), k.Status, k.ReaktionsZeit.text()});
        int ergebnisse = 0;
        // The expected count adds every club the reader would take as its own: same name, or same
        // six-character code when a number was set.
        for (const Verein& v : vereine)
            if (v.name == gewaehlt->name ||
                (!G().EigenerVerein.VereinsNummer.isEmpty() && v.code.left(6) == G().EigenerVerein.VereinsNummer))
                ergebnisse += v.ergebnisse;
        EXPECT_EQ(static_cast<int>(verschieden.size()), ergebnisse) << gewaehlt->name.toStdString();
        // The full list may exceed the count by the age-group copies.
        EXPECT_GE(static_cast<int>(p.Uebergabeliste().size()), ergebnisse);
        ++gelesen;
    }
    // At least four real files must have been read, so a nearly empty folder does not pass
    // silently.
    EXPECT_GE(gelesen, 4);
}

} // namespace
