/*
 * Tests the person procedures and TPersonenDialogDaten, the data behind the swimmer dialog:
 * duplicate detection by name, birth name and birth date, refusal of new or changed duplicates
 * without side effects, deleting a swimmer with their times, all-time bests, exclusion intervals
 * and result rows, reuse of the freed number, and the list's delete question, filter and counters.
 * Dialog tests first Laden the global person table, set Kontext().Editor to a lambda that edits
 * the record as a user would, then call Neu, Aendern or Loeschen. SpeichereDaten writes the files,
 * and these are compared byte for byte with the state before.
 */
#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "StammdatenTestHilfe.h"
#include "core/ErgebnisDateien.h"
#include "core/Zeitdateien.h"
#include "masterdata/PersonenDialogDaten.h"
#include "masterdata/PersonenProzeduren.h"

namespace {

class PersonenProzedurenTest : public StammdatenTest {
protected:
    // An editor that writes the given names and birth date into the record and reports OK.
    static AktivenEditor EditorMit(const QString& vorname, const QString& nachname, Word gebDatum)
    {
        // The texts are captured by value, so the returned editor outlives this call; Jahrgang is
        // derived from the birth date so year and date agree, sex 2 is set only when none is set,
        // and returning true reports the edit as confirmed.
        return [=](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
            p.Vorname.setText(vorname);
            p.Nachname.setText(nachname);
            p.GebDatum = gebDatum;
            p.Jahrgang.setText(JahrTextAusDatum(gebDatum));
            if (p.Geschlecht == 0)
                p.Geschlecht = 2;
            return true;
        };
    }
    void SpeicherePersonenDatei()
    {
        // Writes the global table as Personen.ntx, giving later Datei() reads a baseline to
        // compare against.
        ASSERT_EQ(SpeicherePersonen(G().DatenVerzeichnis, G().Personentabelle, G().MaxPersonenNr, ".ntx"),
            SpeicherErgebnis::Geschrieben);
    }
};

TEST_F(PersonenProzedurenTest, SucheGleichePersonComparesNamesBirthNameAndDateExactly)
{
    const Word geb = Tag(2012, 4, 1);
    Person(1, "Anna", "Meier", geb);
    auto& verheiratet = Person(2, "Berta", "Schulz", Tag(1990, 1, 1));
    verheiratet.Geburtsname.setText("Klein");
    verheiratet.GeburtsnameGueltigBis = Tag(2020, 6, 1);
    auto& ohneDatum = Person(3, "Clara", "Neu", Tag(1991, 1, 1));
    ohneDatum.Geburtsname.setText("Alt");

    struct Fall {
        QString vorname, nachname;
        Word geb;
        Word ausgenommen;
        Word erwartet;
    };
    const Fall faelle[] = {
        {"Anna", "Meier", geb, 0, 1}, {"Anna", "Meier", Tag(2012, 4, 2), 0, 0}, // other birth date
        {"Anna", "MEIER", geb, 0, 0}, // case counts
        {"Anna", "Meier", geb, 1, 0}, // the edited person itself
        {"Berta", "Klein", Tag(1990, 1, 1), 0, 2}, // birth name with its date
        {"Clara", "Alt", Tag(1991, 1, 1), 0, 0}, // birth name without a date
    };
    // Each case builds a fresh record; ausgenommen is a person number the search skips, and the
    // result is the matching person's number or 0.
    for (const Fall& f : faelle) {
        PersonenStammDatenTyp p {};
        p.Vorname.setText(f.vorname);
        p.Nachname.setText(f.nachname);
        p.GebDatum = f.geb;
        EXPECT_EQ(SucheGleichePerson(G().Personentabelle, p, G().MaxPersonenNr, f.ausgenommen), f.erwartet)
            << f.vorname.toStdString() << ' ' << f.nachname.toStdString();
    }
}

TEST_F(PersonenProzedurenTest, ANewDuplicateIsRefusedAndThePersonFileStaysUnchanged)
{
    const Word geb = Tag(2012, 4, 1);
    Person(1, "Anna", "Meier", geb);
    SpeicherePersonenDatei();
    // These bytes are the reference that shows nothing was written after the refused attempt.
    const QByteArray vorher = Datei("Personen.ntx");

    TPersonenDialogDaten daten;
    daten.Laden();
    daten.Kontext().Editor = EditorMit("Anna", "Meier", geb);
    Word nr = 99;
    // Anna already exists, so Neu fails, resets nr from 99 to 0 and reports the error;
    // MaxPersonenNr staying 1 shows that no new slot was taken.
    EXPECT_FALSE(daten.Neu(nr));
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Diese Person existiert schon!"});
    EXPECT_EQ(G().MaxPersonenNr, 1);
    EXPECT_TRUE(daten.SpeichereDaten());
    EXPECT_EQ(Datei("Personen.ntx"), vorher);
}

TEST_F(PersonenProzedurenTest, ARefusedChangeLeavesNoCorrectionNoMailingChangeAndNoFileChange)
{
    const Word geb = Tag(2012, 4, 1);
    Person(1, "Anna", "Meier", geb);
    Person(2, "Berta", "Schulz", Tag(2011, 2, 2));
    SpeicherePersonenDatei();
    const QByteArray vorher = Datei("Personen.ntx");

    TPersonenDialogDaten daten;
    daten.Laden();
    // The editor renames Berta into Anna, records a correction and adjusts the mailing lists.
    daten.Kontext().Editor = [&](PersonenStammDatenTyp& p, const AktivenEditorOptionen& o, AktivenKontext& k) {
        PDatenKorrekturTyp alt {};
        PersonZuKorrekturDaten(p, alt);
        EditorMit("Anna", "Meier", geb)(p, o, k);
        PDatenKorrekturTyp neu {};
        PersonZuKorrekturDaten(p, neu);
        o.FGeaendertePersonen->push_back(std::make_unique<TMeldungsKorrektur>(alt, neu));
        MailingEintragTyp e = NullRecord<MailingEintragTyp>();
        e.ListenID = 1;
        e.Vorname.setText("Anna");
        k.MailingListenEintraege->Add(e);
        *k.MailingListenEintraegeChanged = true;
        return true;
    };
    // Once the duplicate check fails, Aendern undoes everything the editor did: Berta keeps her
    // name, and the correction list, the mailing entries and their changed flag are empty again.
    EXPECT_FALSE(daten.Aendern(2));
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Diese Person existiert schon!"});
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 2)->Person.Vorname.text(), "Berta");
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 2)->Person.Nachname.text(), "Schulz");
    EXPECT_TRUE(daten.FGeaendertePersonen.empty());
    EXPECT_EQ(daten.MailingListenEintraege.Count(), 0);
    EXPECT_FALSE(daten.MailingListenEintraegeChanged);
    EXPECT_FALSE(daten.HasChanged());

    EXPECT_TRUE(daten.SpeichereDaten());
    EXPECT_EQ(Datei("Personen.ntx"), vorher);
    // With the mailing flag reset, saving writes no mailing-list file at all.
    EXPECT_FALSE(Existiert("MailinglistenEinträge.ntx"));
}

TEST_F(PersonenProzedurenTest, AnAcceptedChangeKeepsTheEditorsCorrection)
{
    Person(1, "Anna", "Meier", Tag(2012, 4, 1));
    TPersonenDialogDaten daten;
    daten.Laden();
    daten.Kontext().Editor = [&](PersonenStammDatenTyp& p, const AktivenEditorOptionen& o, AktivenKontext&) {
        PDatenKorrekturTyp alt {};
        PersonZuKorrekturDaten(p, alt);
        p.Nachname.setText("Meyer");
        PDatenKorrekturTyp neu {};
        PersonZuKorrekturDaten(p, neu);
        o.FGeaendertePersonen->push_back(std::make_unique<TMeldungsKorrektur>(alt, neu));
        return true;
    };
    // No duplicate arises, so the correction pushed by the editor stays, the dialog counts as
    // changed and no message appears.
    EXPECT_TRUE(daten.Aendern(1));
    EXPECT_EQ(daten.FGeaendertePersonen.size(), 1u);
    EXPECT_TRUE(daten.HasChanged());
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

// A swimmer with times on all three courses, all-time bests and an exclusion interval is deleted;
// a new swimmer then gets the freed number, with or without a save in between.
class LoeschenUndNeuTest : public PersonenProzedurenTest, public ::testing::WithParamInterface<bool> { };

TEST_P(LoeschenUndNeuTest, ANewSwimmerWithTheFreedNumberInheritsNothing)
{
    // The parameter decides whether the deletion is saved before the new swimmer is created; both
    // ways must give the same result.
    const bool zwischendurchSpeichern = GetParam();
    Person(1, "Anna", "Meier", Tag(2012, 4, 1));
    Person(2, "Berta", "Schulz", Tag(2011, 2, 2));
    Person(3, "Dora", "Lang", Tag(2010, 3, 3));
    SpeicherePersonenDatei();
    const Word d = Tag(2026, 1, 10);
    const std::vector<PIDEintragTyp> zeiten {
        Zeit(1, true, 4, " 1:10,00", d),
        Zeit(2, true, 4, " 1:11,00", d), // 25 m
        Zeit(2, false, 4, " 1:12,00", d), // 50 m
        Zeit(2, false, 23, " 0:20:00,00", d), // open water
        Zeit(3, false, 23, " 0:21:00,00", d),
    };
    ASSERT_EQ(SpeichereZeiten(G().DatenVerzeichnis, ".ntx", zeiten), SpeicherErgebnis::Geschrieben);
    std::vector<EwigeBestzeitenTyp> ewige;
    for (const PIDEintragTyp& z : zeiten) {
        EwigeBestzeitenTyp e = NullRecord<EwigeBestzeitenTyp>();
        e.Daten = z.Daten;
        e.ID = z.ID;
        e.AK = 10;
        e.IstKurzBahn = z.IstKurzBahn;
        e.Strecke = z.Strecke;
        ewige.push_back(e);
    }
    ASSERT_EQ(SpeichereEwigeBestzeiten(G().DatenVerzeichnis, ".ntx", ewige), SpeicherErgebnis::Geschrieben);
    {
        TAusschlussIntervalleList intervalle;
        intervalle.Add(AusschlussIntervallTyp {1, 2, Tag(2025, 1, 1), Tag(2025, 12, 31)});
        intervalle.Add(AusschlussIntervallTyp {2, 1, Tag(2025, 1, 1), Tag(2025, 2, 1)});
        ASSERT_EQ(intervalle.Speichern(".ntx", G().DatenVerzeichnis), SpeicherErgebnis::Geschrieben);
    }
    // Loading attaches the stored times to the table; swimmer 2's open-water list is checked so
    // the deletion has something to remove.
    LadePersonenMitZeiten(".ntx");
    ASSERT_FALSE(PersonAusTabelle(G().Personentabelle, 2)->zeiten(false, 23).empty());

    TPersonenDialogDaten daten;
    daten.Laden();
    // Deleting takes swimmer 2 out of the table at once, before any save.
    daten.Loeschen({2});
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 2), nullptr);
    if (zwischendurchSpeichern) {
        ASSERT_TRUE(daten.SpeichereDaten());
    }
    daten.Kontext().Editor = EditorMit("Clara", "Neu", Tag(2013, 5, 5));
    Word nr = 0;
    // Neu receives number 2, the freed number.
    ASSERT_TRUE(daten.Neu(nr));
    EXPECT_EQ(nr, 2);
    ASSERT_TRUE(daten.SpeichereDaten());

    // The table is freed and reloaded, so the checks below see only what reached the files.
    GibPersonentabelleFrei(G().Personentabelle, G().MaxPersonenNr);
    LadePersonenMitZeiten(".ntx");
    const PersonenGesamtTyp* neu = PersonAusTabelle(G().Personentabelle, 2);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Person.Vorname.text(), "Clara");
    // No individual event on either course may hold a time for the new swimmer, and no all-time
    // best may carry over.
    for (int kurz = 0; kurz < 2; ++kurz)
        for (int s = ErsteEinzelStrecke; s <= LetzteEinzelStrecke; ++s)
            EXPECT_TRUE(neu->zeiten(kurz, s).empty()) << kurz << ' ' << s;
    EXPECT_TRUE(neu->EwigeBestzeiten.istLeer());
    TAusschlussIntervalleList intervalle;
    intervalle.Laden(".ntx", G().DatenVerzeichnis);
    EXPECT_FALSE(intervalle.IstAktiverAmDatumAusgeschlossen(2, Tag(2025, 6, 1)));
    EXPECT_TRUE(intervalle.IstAktiverAmDatumAusgeschlossen(1, Tag(2025, 1, 15)));
    // The others keep theirs.
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 1)->zeiten(true, 4).size(), 1u);
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 3)->zeiten(false, 23).size(), 1u);
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 3)->EwigeBestzeiten.anzahl(), 1u);
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneSpeichern, LoeschenUndNeuTest, ::testing::Bool());

// Builds one fixed-size result row that is appended raw to the competition's result file; only
// name, year, status and Anzahl are set.
PErgebnis Ergebnis(const QString& vorname, const QString& nachname, const QString& jahrgang, Byte status)
{
    PErgebnis r;
    std::memset(static_cast<void*>(&r), 0x5A, sizeof r); // unused bytes must survive as they are
    r.Vorname.setText(vorname);
    r.Nachname.setText(nachname);
    r.Jahrgang.setText(jahrgang);
    r.Status = status;
    r.Anzahl = 1;
    return r;
}

TEST_F(PersonenProzedurenTest, DeletingASwimmerRemovesOnlyItsResultRowsAndKeepsEveryOtherStatus)
{
    Person(1, "Anna", "Meier", Tag(2012, 4, 1));
    Person(2, "Berta", "Schulz", Tag(2011, 2, 2));
    // Slot 1 of the evaluation directories names Erg2026 and is saved with count 1, so the
    // deletion looks into that folder.
    SubDirArray verzeichnisse(2, VerzeichnisEintragVorgabe());
    verzeichnisse[1].Verzeichnis.setText("Erg2026");
    ASSERT_TRUE(SpeichereAuswertungsVerzeichnisse(verzeichnisse, 1));
    QDir(dir.path()).mkdir("Erg2026");
    // A zero-filled header of WKDatenTyp's size lies next to the result file WK1.wk.
    QFile kopf(dir.filePath("Erg2026/WK1.wkd"));
    ASSERT_TRUE(kopf.open(QIODevice::WriteOnly));
    kopf.write(QByteArray(sizeof(WKDatenTyp), '\0'));
    kopf.close();

    // These rows must stay: Anna with two statuses, Dora, and a Berta Schulz with another birth
    // year, which shows that the birth year is part of the match.
    const PErgebnis behalten[] = {Ergebnis("Anna", "Meier", "2012", 0), Ergebnis("Anna", "Meier", "2012", 6),
        Ergebnis("Dora", "Lang", "2010", 7), Ergebnis("Berta", "Schulz", "2010", 1)};
    QByteArray datei;
    QByteArray erwartet;
    auto anhaengen = [](QByteArray& b, const PErgebnis& r) { b.append(reinterpret_cast<const char*>(&r), sizeof r); };
    // Berta's own rows, with statuses 1 and 3, sit first and last, so rows are removed at both
    // ends of the file.
    anhaengen(datei, Ergebnis("Berta", "Schulz", "2011", 1));
    for (const PErgebnis& r : behalten) {
        anhaengen(datei, r);
        anhaengen(erwartet, r);
    }
    anhaengen(datei, Ergebnis("Berta", "Schulz", "2011", 3));
    const QString pfad = dir.filePath("Erg2026/WK1.wk");
    QFile wk(pfad);
    ASSERT_TRUE(wk.open(QIODevice::WriteOnly));
    wk.write(datei);
    wk.close();
    // An old modification time is set, so the check at the end shows the rewritten file keeps its
    // time.
    const QDateTime alt(QDate(2024, 5, 1), QTime(10, 0));
    ASSERT_TRUE(wk.open(QIODevice::ReadWrite));
    wk.setFileTime(alt, QFileDevice::FileModificationTime);
    wk.close();

    TPersonenDialogDaten daten;
    daten.Laden();
    // The one queued answer says yes to the question about deleting from the other managed data
    // too.
    meldungen->antworten = {true};
    daten.Loeschen({2});
    EXPECT_TRUE(meldungen->eintraege.contains(
        "Frage: Sollen die Daten von \"Berta Schulz\" auch aus den anderen verwalteten Daten gelöscht werden?"));
    // The file must equal exactly the kept rows in their order, filler bytes included.
    EXPECT_EQ(Datei("Erg2026/WK1.wk"), erwartet);
    EXPECT_EQ(QFileInfo(pfad).lastModified(), alt);
}

} // namespace

namespace {

TEST_F(PersonenProzedurenTest, TheListAsksByNameAllOrCountAndFiltersByStateAndSex)
{
    const auto& anna = Person(1, "Anna", "Meier", Tag(2012, 4, 1), 2);
    // One selected person is named with the birth year, a selection of all says all, and any other
    // size gives the count.
    EXPECT_EQ(TPersonenDialogDaten::LoeschAbfrageString(1, 10, &anna),
        "Wollen Sie wirklich die Daten von \"Anna Meier (2012)\" löschen?");
    EXPECT_EQ(TPersonenDialogDaten::LoeschAbfrageString(10, 10, nullptr),
        "Wollen Sie wirklich die Daten von allen Aktiven löschen?");
    EXPECT_EQ(TPersonenDialogDaten::LoeschAbfrageString(3, 10, nullptr),
        "Wollen Sie wirklich die Daten von 3 Aktiven löschen?");

    // A default filter shows Anna; switching off slot 1 of geschlecht or switching off aktive
    // hides her.
    AktivenFilter f;
    EXPECT_TRUE(TPersonenDialogDaten::IstSichtbar(anna, f));
    f.geschlecht[1] = false;
    EXPECT_FALSE(TPersonenDialogDaten::IstSichtbar(anna, f));
    f.geschlecht[1] = true;
    f.aktive = false;
    EXPECT_FALSE(TPersonenDialogDaten::IstSichtbar(anna, f));

    AktivenDatenZaehler z {};
    // Counting the same person with +1 and then -1 brings every counter back to zero.
    TPersonenDialogDaten::Zaehle(anna, z, +1);
    EXPECT_EQ(z, (AktivenDatenZaehler {0, 1, 0, 1, 0}));
    TPersonenDialogDaten::Zaehle(anna, z, -1);
    EXPECT_EQ(z, (AktivenDatenZaehler {}));
}

} // namespace
