/*
 * Exercises the person routines that work on the global state. Each test starts from a fresh state
 * whose data folder is a temporary directory and whose messages go to a recorder; the person table
 * starts with one empty slot. The Person helper fills table slots the way a load would and keeps
 * MaxPersonenNr at the highest number it was given. Tests then call the routines and check the
 * table, the records passed in, the returned lists and the recorded messages. Covered are search
 * by names or registration number, copying person data into entries, combo choices, optimisation
 * slots, free indexes, loading with times, filtered and sorted lists, comparisons, nation codes,
 * the relay record rule, the old-season prompt and the freeing routines.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Global.h"
#include "core/PersonenRoutinen.h"
#include "core/Zeitdateien.h"

namespace {

// The test literals hold umlauts as UTF-8. Converting them explicitly keeps those characters
// intact when they are compared with QStrings.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

class PersonenRoutinenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder's ownership moves into the global state, while meldungen keeps a raw
        // pointer to it. That pointer stays valid until TearDown replaces the state.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        // The folder ends with a slash because file names are appended to it directly.
        g.DatenVerzeichnis = dir.path() + "/";
        g.Personentabelle.resize(1);
    }
    // Replacing the state stops persons, settings flags and the confirmation flag set in one test
    // from reaching the next.
    void TearDown() override { NeuerGlobalerZustand(); }

    // A new person in slot nr of the person table.
    static PersonenStammDatenTyp& Person(
        Word nr, const char* vorname, const char* nachname, const char* jahrgang, Byte geschlecht = 1)
    {
        auto& tabelle = G().Personentabelle;
        // Grows the table to nr + 1 slots; for nr 5 on a table of size 1 that gives 6.
        if (tabelle.size() <= nr)
            tabelle.resize(nr + 1u);
        auto p = std::make_unique<PersonenGesamtTyp>();
        InitialisierePerson(p->Person, 0, geschlecht);
        p->Person.No = nr;
        p->Person.Vorname.setText(U(vorname));
        p->Person.Nachname.setText(U(nachname));
        p->Person.Jahrgang.setText(jahrgang);
        tabelle[nr] = std::move(p);
        // Never lowers the highest number, so adding 2 after 4 keeps 4.
        G().MaxPersonenNr = std::max<Word>(G().MaxPersonenNr, nr);
        // The returned reference stays valid after later calls grow the table, because growing
        // moves only the unique_ptrs and not the records they own.
        return tabelle[nr]->Person;
    }

    static QStringList Texte(const TextListe& l)
    {
        QStringList r;
        for (const auto& e : l)
            r << e.text;
        return r;
    }
    static QList<int> Objekte(const TextListe& l)
    {
        QList<int> r;
        for (const auto& e : l)
            r << e.objekt;
        return r;
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

// SuchePerson without refreshing.
Word Finde(QString vorname, QString nachname, QString jahrgang, QString passNr = {})
{
    QString ipcid, dbsid;
    Byte startrecht = 0;
    return SuchePerson(vorname, nachname, jahrgang, false, startrecht, ipcid, dbsid, passNr);
}

TEST_F(PersonenRoutinenTest, FindsByNameYearOrRegistrationNumber)
{
    Person(1, "Anna", "Abel", "2009");
    // eva is used after later Person calls have resized the table, which works because of the
    // stable storage described above.
    PersonenStammDatenTyp& eva = Person(3, "Eva", "Schulz", "2008", 2);
    eva.Geburtsname.setText("Meier");
    eva.PassNr.setText("123456");
    eva.DBSID.setText("D1");
    eva.IPCID.setText("I1");
    eva.Startrecht = 2;
    Person(4, "Eva", "Schulz", "2008", 2); // a later twin is never found

    EXPECT_EQ(Finde("Eva", "Schulz", "2008"), 3);
    EXPECT_EQ(Finde("eva", "Schulz", "2008"), 0); // exact texts
    EXPECT_EQ(Finde("Eva", "Schulz", "2007"), 0);
    // The birth name counts only while the record has a date up to which it was valid.
    EXPECT_EQ(Finde("Eva", "Meier", "2008"), 0);
    eva.GeburtsnameGueltigBis = 44000;
    EXPECT_EQ(Finde("Eva", "Meier", "2008"), 3);

    // The registration number finds the person whatever the names; zeros are no number.
    EXPECT_EQ(Finde("Kurt", "X", "1999", "123456"), 3);
    // "000000" is treated as no number, so the search by it finds nobody, and Otto's names do not
    // match Y Z either.
    Person(5, "Otto", "Null", "2000").PassNr.setText("000000");
    EXPECT_EQ(Finde("Y", "Z", "2000", "000000"), 0);

    // With refresh true, a hit by registration number writes person 3's names, year, ids and
    // Startrecht back into the variables passed in.
    QString vorname = "A", nachname = "B", jahrgang = "1", ipcid, dbsid, passNr = "123456";
    Byte startrecht = 0;
    EXPECT_EQ(SuchePerson(vorname, nachname, jahrgang, true, startrecht, ipcid, dbsid, passNr), 3);
    EXPECT_EQ(vorname, "Eva");
    EXPECT_EQ(nachname, "Schulz");
    EXPECT_EQ(jahrgang, "2008");
    EXPECT_EQ(dbsid, "D1");
    EXPECT_EQ(ipcid, "I1");
    EXPECT_EQ(startrecht, 2);
}

TEST_F(PersonenRoutinenTest, EntryDataFindTheirPerson)
{
    PersonenStammDatenTyp& p = Person(2, "Hans", "Meier", "2010");
    p.PassNr.setText("555555");
    p.Mannschaft = 4;
    p.Handicap = true;
    p.Handicaps[1] = 7;
    p.Sportgesundheit = 45000;

    PDatenTyp d = NullRecord<PDatenTyp>();
    d.Vorname.setText("Hans");
    d.Nachname.setText("Meier");
    d.Jahrgang.setText("2010");
    // These entry-only fields must be cleared once a person is found.
    d.Von.setText("80");
    d.DMSJGruppe = 3;
    bool gefunden = false;
    // The match on names and year returns 2 and copies the person's registration number, group,
    // handicaps and sport health date into d.
    EXPECT_EQ(SuchePersonZuPDaten(d, gefunden), 2);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(d.PassNr.text(), "555555");
    EXPECT_EQ(d.Mannschaft, 4);
    EXPECT_EQ(d.Handicaps[1], 7);
    // The unary plus reads the packed field by value before comparing.
    EXPECT_EQ(+d.Sportgesundheit, 45000);
    EXPECT_TRUE(d.Von.isEmpty());
    EXPECT_EQ(d.DMSJGruppe, 0);

    PDatenTyp fremd = NullRecord<PDatenTyp>();
    fremd.Vorname.setText("Kurt");
    fremd.PassNr.setText("555555");
    // The registration number alone is enough. The entry's first name is then overwritten with the
    // person's.
    EXPECT_EQ(SuchePersonZuPDaten(fremd, gefunden), 2);
    EXPECT_EQ(fremd.Vorname.text(), "Hans");

    PDatenTyp niemand = NullRecord<PDatenTyp>();
    niemand.Vorname.setText("Kurt");
    // Without a match the result is 0, gefunden is false, and the entry keeps its own name.
    EXPECT_EQ(SuchePersonZuPDaten(niemand, gefunden), 0);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(niemand.Vorname.text(), "Kurt");

    // A relay team is never looked up.
    PDatenTyp team = NullRecord<PDatenTyp>();
    team.Vorname.setText("1. Mannschaft");
    team.Nachname.setText("Meier");
    team.Geschlecht = 2;
    // The first name "1. Mannschaft" makes the result 65535 without a search. gefunden is true
    // when Geschlecht is 2 and false when it is 3.
    EXPECT_EQ(SuchePersonZuPDaten(team, gefunden), 65535);
    EXPECT_TRUE(gefunden);
    team.Geschlecht = 3;
    EXPECT_EQ(SuchePersonZuPDaten(team, gefunden), 65535);
    EXPECT_FALSE(gefunden);
}

TEST_F(PersonenRoutinenTest, PersonComboChoices)
{
    Person(2, "Hans", "Meier", "2010").Staatsangehoerigkeit[1] = 7;
    PDatenTyp d = NullRecord<PDatenTyp>();
    d.Vorname.setText("alt");

    // A choice is an index plus an optional entry. Index 2 without an entry copies person 2,
    // including the nationality array, into d.
    EXPECT_EQ(PDatenAusPersonenCombo({2, nullptr}, d), 2);
    EXPECT_EQ(d.Vorname.text(), "Hans");
    EXPECT_EQ(d.Staatsangehoerigkeit[1], 7);

    PDatenTyp meldung = NullRecord<PDatenTyp>();
    meldung.Vorname.setText("Gast");
    meldung.Von.setText("20");
    // With an entry given, the entry itself is copied, fields such as Von included, and the result
    // is 0.
    EXPECT_EQ(PDatenAusPersonenCombo({0, &meldung}, d), 0);
    EXPECT_EQ(d.Vorname.text(), "Gast");
    EXPECT_EQ(d.Von.text(), "20");

    // Slots 0, 1 and 3 are empty and 70000 lies beyond the table. In each case the result is 0 and
    // d is cleared.
    for (int index : {0, 1, 3, 70000}) {
        EXPECT_EQ(PDatenAusPersonenCombo({index, nullptr}, d), 0) << index;
        EXPECT_TRUE(d.Vorname.isEmpty()) << index;
    }
}

TEST_F(PersonenRoutinenTest, CorrectionDataCopyThePersonAndClearTheRest)
{
    PersonenStammDatenTyp p;
    // The 0x41 fill gives every field of the person a visible non-zero value.
    std::memset(static_cast<void*>(&p), 0x41, sizeof p);
    p.Vorname.setText("Hans");
    p.Geburtsname.setText("Alt");
    p.GeburtsnameGueltigBis = 40000;
    PDatenKorrekturTyp k;
    // The 0x7F fill means any part of k left untouched would differ from both the person and a
    // null record.
    std::memset(static_cast<void*>(&k), 0x7F, sizeof k);
    PersonZuKorrekturDaten(p, k);
    EXPECT_EQ(k.PDaten.Vorname.text(), "Hans");
    EXPECT_EQ(k.PDaten.PassNr.bytes(), p.PassNr.bytes());
    EXPECT_EQ(+k.PDaten.Sportgesundheit, +p.Sportgesundheit);
    EXPECT_EQ(k.Geburtsname.text(), "Alt");
    EXPECT_EQ(k.GeburtsnameGueltigBis, 40000);
    const PDatenTyp null = NullRecord<PDatenTyp>();
    // Von and Bis equal a null record byte for byte, so they were reset rather than carried over
    // from k's fill.
    EXPECT_EQ(std::memcmp(&k.PDaten.Von, &null.Von, sizeof null.Von), 0);
    EXPECT_EQ(std::memcmp(&k.PDaten.Bis, &null.Bis, sizeof null.Bis), 0);
    EXPECT_EQ(k.PDaten.DMSJGruppe, 0);
}

TEST_F(PersonenRoutinenTest, OptimisationTimeSlots)
{
    PersonenStammDatenTyp& p = Person(1, "Hans", "Meier", "2010");
    EintragTyp e = NullRecord<EintragTyp>();
    // The leading zero is stored as a space: "05:12,30" reads back as " 5:12,30".
    e.Zeit.setText("05:12,30");
    e.gut = false;
    e.Fixiert = true;
    // Distance 18 on the short pool goes to OptimierungsZeiten[17], one below the distance. The
    // gut and Fixiert flags come along.
    SetzeOptimierungszeit(p, 18, true, e);
    EXPECT_EQ(p.OptimierungsZeiten[17].Zeit.text(), " 5:12,30");
    EXPECT_FALSE(p.OptimierungsZeiten[17].gut);
    EXPECT_TRUE(p.OptimierungsZeiten[17].Fixiert);
    SetzeOptimierungszeit(p, 1, false, e);
    EXPECT_EQ(p.LangbahnOptimierungszeiten[0].Zeit.text(), " 5:12,30");

    // Distance 12 on the long pool maps to LangbahnOptimierungszeiten[11].
    EXPECT_EQ(OptimierungszeitFeld(p, 12, false), &p.LangbahnOptimierungszeiten[11]);
    // Short-pool distances 0 and 19 and long-pool distances 13 and -1 have no slot, so the valid
    // ranges seen here are 1 to 18 short and up to 12 long.
    for (auto [n, kurz] : {std::pair {0, true}, std::pair {19, true}, std::pair {13, false}, std::pair {-1, false}})
        EXPECT_EQ(OptimierungszeitFeld(p, n, kurz), nullptr) << n;
    const PersonenStammDatenTyp vorher = p;
    SetzeOptimierungszeit(p, 13, false, e); // no such slot: nothing written
    // The whole record is compared, so not a single byte may change.
    EXPECT_EQ(std::memcmp(&vorher, &p, sizeof p), 0);
}

TEST_F(PersonenRoutinenTest, FreeIndexFillsGapsThenGrows)
{
    // Six slots with 1 to 5 filled. Slot 0 stays empty but is never handed out as free.
    PersonenTabelleTyp tabelle(6);
    for (int i = 1; i <= 5; ++i)
        tabelle[static_cast<size_t>(i)] = std::make_unique<PersonenGesamtTyp>();
    Word anzahl = 5;
    // With no gap in 1 to 5, the next number 6 is returned, the count becomes 6 and the table
    // grows to at least 7 slots.
    EXPECT_EQ(ErmittleFreienIndex(tabelle, anzahl), 6);
    EXPECT_EQ(anzahl, 6);
    EXPECT_GE(tabelle.size(), 7u);

    tabelle[3].reset();
    // A gap is reused before growing, and the count stays 6.
    EXPECT_EQ(ErmittleFreienIndex(tabelle, anzahl), 3);
    EXPECT_EQ(anzahl, 6);

    PersonenTabelleTyp leer;
    Word null = 0;
    // An empty table gets number 1, a count of 1 and two slots.
    EXPECT_EQ(ErmittleFreienIndex(leer, null), 1);
    EXPECT_EQ(null, 1);
    EXPECT_EQ(leer.size(), 2u);
}

TEST_F(PersonenRoutinenTest, PersonsLoadWithTheirTimes)
{
    Person(2, "Hans", "Meier", "2010");
    Person(4, "Eva", "Abel", "2011", 2);
    Word max = G().MaxPersonenNr;
    // Writes the person file under the season extension .a24. The time and all-time best files
    // that follow use the same extension, and each record's ID is the person number it belongs to.
    ASSERT_EQ(SpeicherePersonen(G().DatenVerzeichnis, G().Personentabelle, max, ".a24"), SpeicherErgebnis::Geschrieben);
    PIDEintragTyp z = NullRecord<PIDEintragTyp>();
    z.Daten.Zeit.setText(" 1:05,00");
    z.ID = 4;
    z.Strecke = 3;
    ASSERT_EQ(SpeichereZeiten(G().DatenVerzeichnis, ".a24", {z}), SpeicherErgebnis::Geschrieben);
    EwigeBestzeitenTyp ewig = NullRecord<EwigeBestzeitenTyp>();
    ewig.Daten.Zeit.setText(" 1:01,00");
    ewig.ID = 2;
    ewig.AK = 5;
    ewig.Strecke = 7;
    ASSERT_EQ(SpeichereEwigeBestzeiten(G().DatenVerzeichnis, ".a24", {ewig}), SpeicherErgebnis::Geschrieben);

    // Emptying the table first means the load below must rebuild everything from the files.
    GibPersonentabelleFrei(G().Personentabelle, G().MaxPersonenNr);
    LadePersonenMitZeiten(".a24");
    EXPECT_EQ(G().MaxPersonenNr, 4);
    ASSERT_NE(PersonAusTabelle(G().Personentabelle, 4), nullptr);
    // Person 4's time lands in the list for the false flag and distance 3. Person 2's all-time
    // best is filed under age class 5, long pool, distance 7.
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 4)->zeiten(false, 3).size(), 1u);
    EXPECT_NE(PersonAusTabelle(G().Personentabelle, 2)->EwigeBestzeiten.eintrag(5, false, 7), nullptr);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // A season without files loads quietly into an empty table.
    LadePersonenMitZeiten(".zz1");
    EXPECT_EQ(G().MaxPersonenNr, 0);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(PersonenRoutinenTest, ComboListOfPersonsFiltersAndSorts)
{
    // Sexes are 2, 2, 1, 1, 2 and 3. Anna is in group 3, Bert has nationality 7, Carl is inactive,
    // Dora has Startrecht 2 and Emil is in group 60.
    Person(1, "Zoe", "zander", "2010", 2);
    Person(2, "Anna", "Abel", "2012", 2).Mannschaft = 3;
    Person(3, "Bert", "Bauer", "2011", 1).Staatsangehoerigkeit[0] = 7;
    Person(4, "Carl", "Cramer", "2009", 1).Aktiv = false;
    Person(5, "Dora", "Dahl", "2010", 2).Startrecht = 2;
    Person(6, "Emil", "Ernst", "2010", 3).Mannschaft = 60; // a group no list can mark
    // Surname-first with a comma gives entries like "Abel, Anna (2012)". Each entry's object is
    // the person number.
    G().Einstellungen->SortierungNachname = true;
    G().Einstellungen->MitKomma = true;

    // Everybody male or female or mixed, active and inactive, all clubs.
    TextListe alle = ErstellePersonenListe(7, 1, true, "9999", "0000", nullptr, false, false, true);
    EXPECT_EQ(Texte(alle),
        (QStringList {"Abel, Anna (2012)", "Bauer, Bert (2011)", "Cramer, Carl (2009)", "Dahl, Dora (2010)",
            "Ernst, Emil (2010)", "zander, Zoe (2010)"}));
    EXPECT_EQ(Objekte(alle), (QList<int> {2, 3, 4, 5, 6, 1}));

    // Women only, active only, club 2, with an empty first line.
    TextListe frauen = ErstellePersonenListe(2, 2, true, "9999", "0000", nullptr, true, false, false);
    // Of the three women, only Dora is left; she differs from Zoe by her Startrecht of 2.
    EXPECT_EQ(Texte(frauen), (QStringList {"", "Dahl, Dora (2010)"}));

    // Years of birth compared as texts, both bounds included.
    EXPECT_EQ(Objekte(ErstellePersonenListe(7, 1, true, "2011", "2010", nullptr, false, false, true)),
        (QList<int> {3, 5, 6, 1}));

    // Records only by German swimmers: the Austrian is left out unless nationality is ignored.
    G().Einstellungen->RekordeNurDurchDeutscheAktive = true;
    // Mask 1 selects the two men. Bert, whose nationality is 7, is dropped, and the eighth
    // argument true brings him back.
    EXPECT_EQ(
        Objekte(ErstellePersonenListe(1, 1, true, "9999", "0000", nullptr, false, false, true)), (QList<int> {4}));
    EXPECT_EQ(
        Objekte(ErstellePersonenListe(1, 1, true, "9999", "0000", nullptr, false, true, true)), (QList<int> {3, 4}));
    G().Einstellungen->RekordeNurDurchDeutscheAktive = false;

    // With a group list: group 0 always, group 3 only when marked.
    MannschaftsArray gruppen {};
    EXPECT_EQ(Objekte(ErstellePersonenListe(7, 1, true, "9999", "0000", &gruppen, false, false, true)),
        (QList<int> {3, 4, 5, 1}));
    gruppen[2] = true;
    EXPECT_EQ(Objekte(ErstellePersonenListe(7, 1, true, "9999", "0000", &gruppen, false, false, true)),
        (QList<int> {2, 3, 4, 5, 1}));

    // The group list of groups: only marked groups, the sex mask as bits.
    EXPECT_EQ(Objekte(ErstellePersonenListeFuerGruppen(7, 1, true, gruppen, true)), (QList<int> {2}));
    EXPECT_TRUE(ErstellePersonenListeFuerGruppen(1, 1, true, gruppen, true).isEmpty());
    EXPECT_TRUE(ErstellePersonenListeFuerGruppen(2, 1, false, gruppen, true).isEmpty());
}

TEST_F(PersonenRoutinenTest, PrintedListsSortByTheirCriterion)
{
    G().Einstellungen->SortierungNachname = true;
    // Müller and abel are in group 2, Muff is in group 1, and Zander is inactive and in group 0.
    Person(1, "Hans", "Müller", "2010").Mannschaft = 2;
    Person(2, "Hans", "Muff", "2010").Mannschaft = 1;
    Person(3, "Hans", "abel", "2010").Mannschaft = 2;
    Person(4, "Hans", "Zander", "2010").Aktiv = false;
    auto nummern = [](const std::vector<PersonenGesamtTyp*>& l) {
        QList<int> r;
        for (const auto* p : l)
            r << p->Person.No;
        return r;
    };
    const auto& t = G().Personentabelle;

    // Umlauts spelled out ("Mueller" before "Muff"), capitals before small letters.
    EXPECT_EQ(nummern(ErstelleSortiertePersonenliste(t, 4, false, 1, SortierungName, nullptr)), (QList<int> {1, 2, 3}));
    // With true, the inactive Zander is included and sorts among the capitalised names.
    EXPECT_EQ(
        nummern(ErstelleSortiertePersonenliste(t, 4, true, 1, SortierungName, nullptr)), (QList<int> {1, 2, 4, 3}));
    // Sorting by group first puts Muff of group 1 ahead of the two group-2 persons.
    EXPECT_EQ(
        nummern(ErstelleSortiertePersonenliste(t, 4, false, 1, SortierungGruppeName, nullptr)), (QList<int> {2, 1, 3}));
    // Only persons of marked groups, so none of group 0.
    MannschaftsArray gruppen {};
    // gruppen[1] marks group 2, so only Müller and abel remain.
    gruppen[1] = true;
    EXPECT_EQ(nummern(ErstelleSortiertePersonenliste(t, 4, true, 1, SortierungName, &gruppen)), (QList<int> {1, 3}));
    // The count limits the persons looked at.
    EXPECT_EQ(nummern(ErstelleSortiertePersonenliste(t, 2, true, 1, SortierungName, nullptr)), (QList<int> {1, 2}));
}

TEST_F(PersonenRoutinenTest, ExchangeSortKeepsItsOrderOfEqualNames)
{
    Person(1, "Hans", "Meier", "2010");
    Person(2, "Hans", "Meier", "2011");
    Person(3, "Anna", "Abel", "2010");
    std::vector<PersonenGesamtTyp*> l
        = ErstelleSortiertePersonenliste(G().Personentabelle, 3, true, 1, SortierungName, nullptr);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0]->Person.No, 3);
    EXPECT_EQ(l[1]->Person.No, 2);
    EXPECT_EQ(l[2]->Person.No, 1);
}

TEST_F(PersonenRoutinenTest, ComparisonCriteria)
{
    // a is smaller than b in every date field and holds membership number "9" against "10". Every
    // criterion tried, including the unknown ones 0 and 99, puts a strictly first and never a
    // before itself.
    PersonenStammDatenTyp a = NullRecord<PersonenStammDatenTyp>();
    PersonenStammDatenTyp b = NullRecord<PersonenStammDatenTyp>();
    a.GebDatum = 2;
    a.Sportgesundheit = 2;
    a.EintrittsDatum = 2;
    a.Mitgliedschaft = 2;
    a.BeitragGezahltAm = 2;
    a.MitgliedsNr.setText("9");
    b.MitgliedsNr.setText("10");
    for (int k : {3, 4, 5, 6, 7, 8, 0, 99}) {
        EXPECT_TRUE(VergleichePersonen(a, b, k)) << k;
        EXPECT_FALSE(VergleichePersonen(b, a, k)) << k;
        EXPECT_FALSE(VergleichePersonen(a, a, k)) << k;
    }
    // Startrecht 1 fits 5 and 3 fits 3, but 2 does not fit 3.
    EXPECT_TRUE(PasstZumStartrecht(1, 5));
    EXPECT_TRUE(PasstZumStartrecht(3, 3));
    EXPECT_FALSE(PasstZumStartrecht(2, 3));
}

TEST_F(PersonenRoutinenTest, NationCodes)
{
    // Unknown codes give index 0. Index 0 and indexes beyond the table, such as 54 and 255, give
    // an empty code.
    EXPECT_EQ(NationIndex("SLO"), 27);
    EXPECT_EQ(NationIndex("XYZ"), 0);
    EXPECT_EQ(NationIndex("GER"), 1);
    EXPECT_EQ(NationIndex("EGY"), 53);
    EXPECT_EQ(NationenKuerzel(10), "DEN");
    EXPECT_EQ(NationenKuerzel(0), "");
    EXPECT_EQ(NationenKuerzel(54), "");
    EXPECT_EQ(NationenKuerzel(255), "");

    // With true the list has 52 entries, GER with index 1 first and the rest sorted by code; with
    // false the 51 entries leave GER out.
    const TextListe mit = NationenListe(true);
    const QStringList codes = Texte(mit);
    EXPECT_EQ(mit.size(), 52);
    EXPECT_EQ(mit.first(), (TextListenEintrag {"GER", 1}));
    EXPECT_EQ(codes.count("SLO"), 1);
    EXPECT_EQ(codes.count("SVK"), 1);
    EXPECT_EQ(mit[codes.indexOf("SLO")].objekt, 27);
    QStringList rest = codes.mid(1);
    QStringList sortiert = rest;
    sortiert.sort();
    EXPECT_EQ(rest, sortiert);
    EXPECT_EQ(NationenListe(false).size(), 51);
    EXPECT_FALSE(Texte(NationenListe(false)).contains("GER"));

    Byte s[3] = {5, 6, 7};
    // Setting a nationality writes it to the first place and clears the other two.
    SetzeStaatsangehoerigkeit(s, 12);
    EXPECT_EQ(s[0], 12);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[2], 0);
    EXPECT_FALSE(HatDeutscheStaatsangehoerigkeit(s));
    s[2] = 1;
    // A German entry in any of the three places counts, here in the last one.
    EXPECT_TRUE(HatDeutscheStaatsangehoerigkeit(s));
}

TEST_F(PersonenRoutinenTest, RelayRecordsByGermanSwimmersOnly)
{
    Person(1, "Hans", "Meier", "2010");
    // Piet's nationality is 2, so he is not German.
    Person(2, "Piet", "Jansen", "2010").Staatsangehoerigkeit[0] = 2;
    SNamensTyp t[4] = {};
    t[0].Vorname.setText("Hans");
    t[0].Nachname.setText("Meier");
    t[0].Jahrgang.setText("2010");
    t[1].Vorname.setText("Gast"); // not in the table: does not count
    t[2].Vorname.setText("Piet");
    t[2].Nachname.setText("Jansen");
    t[2].Jahrgang.setText("2010");

    // Without the setting the team qualifies. With it, Piet blocks the record. Once his year no
    // longer matches the table, he is not found and counts no more, like the guest.
    EXPECT_TRUE(IstStaffelRekordberechtigt(t));
    G().Einstellungen->RekordeNurDurchDeutscheAktive = true;
    EXPECT_FALSE(IstStaffelRekordberechtigt(t));
    t[2].Jahrgang.setText("2011");
    EXPECT_TRUE(IstStaffelRekordberechtigt(t));
}

TEST_F(PersonenRoutinenTest, OldSeasonNeedsConfirmation)
{
    const char* woerter[] = {"Änderung", "Übernahme", "Auswertung"};
    for (int aktion = 0; aktion < 3; ++aktion) {
        meldungen->eintraege.clear();
        // The one queued answer is true for actions 0 and 2 and false for action 1. Action 1 also
        // starts with the confirmation flag already set.
        meldungen->antworten = {aktion != 1};
        G().AlteSaisonBestaetigt = aktion == 1;
        // The question is asked in every case; the result and the new flag both follow the answer,
        // even when the flag was set before.
        EXPECT_EQ(BestaetigeNichtAktuelleSaison(aktion), aktion != 1);
        EXPECT_EQ(G().AlteSaisonBestaetigt, aktion != 1);
        EXPECT_EQ(meldungen->eintraege,
            QStringList {U("Frage: Dies ist nicht die aktuelle Saison!\r\rWollen Sie trotzdem die ")
                + U(woerter[aktion]) + U(" durchführen?")});
    }
}

TEST_F(PersonenRoutinenTest, FreeingEmptiesAndResetsCounts)
{
    Person(3, "Hans", "Meier", "2010");
    G().Personentabelle[3]->zeiten(true, 5).push_back(NullRecord<PIDEintragTyp>());
    // Only the person's time lists are emptied; the person stays in the table.
    GibPersonenZeitlistenFrei(*G().Personentabelle[3]);
    EXPECT_TRUE(G().Personentabelle[3]->zeiten(true, 5).empty());
    // Freeing removes every slot, not just the persons, and resets the highest number to 0. Slot 0
    // then yields nullptr without failing.
    GibPersonentabelleFrei(G().Personentabelle, G().MaxPersonenNr);
    EXPECT_TRUE(G().Personentabelle.empty());
    EXPECT_EQ(G().MaxPersonenNr, 0);
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 0), nullptr);

    MeldungsArrayTyp listen;
    NeueMeldungslisten(listen);
    for (int i : {0, 2, 3})
        listen[static_cast<size_t>(i)].push_back(MeldungsTyp {});
    // The limit 2 clears lists 0 to 2 inclusive and leaves list 3 alone.
    GibMeldungslistenFrei(listen, 2);
    EXPECT_TRUE(listen[0].empty());
    EXPECT_TRUE(listen[2].empty());
    EXPECT_EQ(listen[3].size(), 1u);
    GibMeldungslistenFrei(listen, 5000); // beyond the table: no harm
    EXPECT_TRUE(listen[3].empty());

    StammDatenTyp stamm {};
    stamm.Wettkampf.setText("Pokal");
    StreckenArrayTyp strecken;
    NeueStreckenArray(strecken);
    StartanzahlArray starts;
    NeueStartAnzahlen(starts);
    Byte anzahl = 12;
    listen[7].push_back(MeldungsTyp {});
    // Clears the event name and empties the distances, start counts and entry lists completely,
    // and sets the count to 0.
    GibVeranstaltungsdatenFrei(stamm, strecken, starts, anzahl, &listen);
    EXPECT_TRUE(stamm.Wettkampf.isEmpty());
    EXPECT_TRUE(strecken.empty());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(listen.empty());
    EXPECT_EQ(anzahl, 0);

    NeueRekordeListen neu;
    neu[0].resize(3);
    neu[0][1].push_back(NewRekordTyp {});
    neu[1].resize(3);
    // Every inner list is emptied together with the outer ones.
    GibNeueRekordeListenFrei(neu);
    EXPECT_TRUE(neu[0].empty());
    EXPECT_TRUE(neu[1].empty());

    std::vector<std::unique_ptr<int>> zeiger;
    zeiger.push_back(std::make_unique<int>(1));
    zeiger.push_back(std::make_unique<int>(2));
    // A count of 10, beyond the two elements present, still just empties the vector.
    GibZeigerFeldFrei(zeiger, 10);
    EXPECT_TRUE(zeiger.empty());

    auto staffel = std::make_unique<StaffelTabelle>();
    staffel->zeiten(2, true, 44).push_back(NullRecord<PStaffelEintragTyp>());
    GibStaffellistenFrei(*staffel);
    // Freeing the relay tables empties a list that was filled through zeiten.
    EXPECT_TRUE(staffel->zeiten(2, true, 44).empty());
}

} // namespace
