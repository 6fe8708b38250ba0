/*
 * Tests how a change to a swimmer's address or phone data is carried over to records of the same
 * name (coaches, judges, the office contact and mailing entries), how deleting a person also
 * removes the namesakes the user picks, and how that person's statistics are removed in every
 * season. The high-level path is TPersonenDialogDaten: Laden, then Aendern (which runs the Editor
 * hook, records one question and calls the AnpassenDialog hook), then SpeichereDaten, which writes
 * the touched lists. The lower-level steps run in a fixed order. ErzeugeAnpassungsListen builds
 * the rows, SucheAdressAbweichungen fills them, FrageAdressAnpassung asks,
 * UebernehmeAdressAenderungen writes, and GibAnpassungsListenFrei releases the rows. Deletion
 * follows the same pattern through ErzeugeLoeschListe, SucheGleichnamigePersonen,
 * FrageLoeschAbgleich and LoescheVerwalteteDaten. All of it runs on the fixture's temporary data
 * directory and answers questions from meldungen->antworten.
 */
#include "masterdata/StammdatenAbgleich.h"
#include "StammdatenTestHilfe.h"
#include "core/ErgebnisDateien.h"
#include "core/MailingListen.h"
#include "core/TabellenDateien.h"
#include "masterdata/PersonenDialogDaten.h"

namespace {

// Builds an address from four fields. Every other member stays value-initialised, so two addresses
// made here differ only in street, country, postcode or place.
AdressTyp Adresse(const QString& strasse, Byte land, const QString& plz, const QString& ort)
{
    AdressTyp a {};
    a.Strasse.setText(strasse);
    a.Land = land;
    a.PLZ.setText(plz);
    a.Wohnort.setText(ort);
    return a;
}

// Builds a coach with a fixed old address and mobile number. The tests can then check whether a
// propagated value replaced these or left them alone.
TrainerTyp Trainer(Word nr, const QString& vorname, const QString& nachname)
{
    TrainerTyp t = NullRecord<TrainerTyp>();
    t.Nr = nr;
    t.Vorname.setText(vorname);
    t.Nachname.setText(nachname);
    t.Adresse = Adresse("Altweg 1", 1, "11111", "Altstadt");
    t.TMobil.setText("0170 1");
    return t;
}

class StammdatenAbgleichTest : public StammdatenTest { };

TEST_F(StammdatenAbgleichTest, ANewAddressIsOfferedToACoachOfTheSameNameAndSavedWhenAccepted)
{
    // Person 1 is the swimmer that Aendern(1) edits below.
    Person(1, "Anna", "Meier", Tag(1980, 1, 1));
    {
        // The block makes sure the coach file is written before TPersonenDialogDaten::Laden reads
        // it back from the data directory.
        TTrainerList trainer;
        trainer.Add(Trainer(7, "anna", "MEIER")); // the coach lookup ignores case
        ASSERT_EQ(trainer.Speichern(".ntx"), SpeicherErgebnis::Geschrieben);
    }
    const AdressTyp neu = Adresse("Neuweg 2", 1, "22222", "Neustadt");
    TPersonenDialogDaten daten;
    daten.Laden();
    // The hook changes only the address, as an edit in the editor would. Returning true reports
    // that the edit was accepted.
    daten.Kontext().Editor = [&](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
        p.Adresse = neu;
        return true;
    };
    // Each entry holds the four offered-cell flags of one present row, in the order address,
    // phone, mobile, e-mail.
    QList<std::array<bool, 4>> angeboten;
    daten.Kontext().AnpassenDialog = [&](TAnpassungsListen& t, const QString& name) {
        EXPECT_EQ(name, "Anna Meier");
        for (const auto& z : t.zeilen)
            if (z)
                angeboten << z->zellen;
        // The box text shows the coach's current value, not the new one. Country 1 is written as
        // "D-" before the postcode.
        EXPECT_EQ(AnpassungsBoxText(*t.zeilen[AbgleichTrainer], FeldAdresse), "Adresse: Altweg 1, D-11111 Altstadt");
        // The coach has no private phone, because Trainer never sets TPrivat, so the label has
        // nothing after it.
        EXPECT_EQ(AnpassungsBoxText(*t.zeilen[AbgleichTrainer], FeldTelefon), "Telefon: ");
        return true;
    };
    // One queued yes answers the single propagation question.
    meldungen->antworten = {true};
    ASSERT_TRUE(daten.Aendern(1));
    EXPECT_EQ(meldungen->eintraege,
        QStringList {"Frage: Sollen die veränderten Adress-Daten von \"Anna Meier\" auch in den anderen "
                     "Stammdaten geändert werden?"});
    ASSERT_EQ(angeboten.size(), 1);
    // Only the address cell is offered. The swimmer's phone, mobile and e-mail are empty, and
    // empty values are never offered.
    EXPECT_EQ(angeboten[0], (std::array<bool, 4> {true, false, false, false}));
    EXPECT_TRUE(daten.TrainerChanged);
    // Saving must write the coach list because TrainerChanged is set.
    ASSERT_TRUE(daten.SpeichereDaten());

    TTrainerList gespeichert;
    gespeichert.Laden(".ntx", G().DatenVerzeichnis);
    ASSERT_EQ(gespeichert.Count(), 1);
    EXPECT_TRUE(IstAdresseGleich(gespeichert[0].Adresse, neu));
    EXPECT_EQ(gespeichert[0].TMobil.text(), "0170 1"); // an empty mobile never erases
}

TEST_F(StammdatenAbgleichTest, DecliningTheQuestionChangesNothing)
{
    TTrainerList trainer;
    trainer.Add(Trainer(7, "Anna", "Meier"));
    // The fields are first name, last name, address, phone, mobile and e-mail. Only the address
    // differs from the coach's.
    AdressDaten d {"Anna", "Meier", Adresse("Neuweg 2", 1, "22222", "Neustadt"), {}, {}, {}};
    // Only the coach list is passed. No answer is queued, and the test expects one recorded
    // question and no change to the coach.
    const AnpassungsErgebnis e = PasseAdressenAn(AbgleichAktive, d, nullptr, nullptr, nullptr, &trainer, {});
    EXPECT_FALSE(e.trainer);
    EXPECT_EQ(trainer[0].Adresse.Strasse.text(), "Altweg 1");
    EXPECT_EQ(meldungen->eintraege.size(), 1);
}

TEST_F(StammdatenAbgleichTest, OnlyCompleteAddressesAndNonEmptyDifferentValuesAreOffered)
{
    // The target already has private phone "111" and mobile "0170 1" from Trainer, so equal values
    // can be tested.
    TrainerTyp ziel = Trainer(1, "A", "B");
    ziel.TPrivat.setText("111");
    struct Fall {
        AdressTyp adresse;
        QString telefon, mobil, eMail;
        std::array<bool, 4> erwartet;
    };
    // Case 1 has an empty postcode, so the address is incomplete and not offered. Case 2 matches
    // the target exactly. In case 3, the country differs (2 against 1) and so does the phone (112
    // against 111), the mobile is empty and the e-mail is new. In case 4, the address is empty
    // while mobile 0171 differs from 0170 1.
    const Fall faelle[] = {
        {Adresse("Neuweg 2", 1, "", "Neustadt"), "", "", "", {false, false, false, false}}, // no postcode
        {Adresse("Altweg 1", 1, "11111", "Altstadt"), "111", "", "", {false, false, false, false}}, // equal
        {Adresse("Altweg 1", 2, "11111", "Altstadt"), "112", "", "a@b.de", {true, true, false, true}},
        {AdressTyp {}, "", "0171", "", {false, false, true, false}},
    };
    for (const Fall& f : faelle) {
        AnpassungsZeile zeile;
        // The pointer order fixes the meaning of the four cells: address, phone, mobile, e-mail.
        zeile.ziel = AdressZiel {&ziel.Adresse, &ziel.TPrivat, &ziel.TMobil, &ziel.EMail};
        VergleicheAdressFelder(AdressDaten {"A", "B", f.adresse, f.telefon, f.mobil, f.eMail}, zeile);
        // Phone and mobile are printed to identify which case failed.
        EXPECT_EQ(zeile.zellen, f.erwartet) << f.telefon.toStdString() << f.mobil.toStdString();
    }
}

TEST_F(StammdatenAbgleichTest, SwimmersAreMatchedExactlyAndOnlyTheLowestNumberIsOffered)
{
    Person(2, "Anna", "Meier", Tag(1980, 1, 1));
    Person(3, "Anna", "Meier", Tag(1981, 1, 1));
    // Person 1 has the lowest number but differs in case. Unlike the coach lookup, swimmers must
    // match exactly, so only persons 2 and 3 qualify.
    Person(1, "anna", "meier", Tag(1982, 1, 1));
    std::unique_ptr<TAnpassungsListen> t;
    // The source kind AbgleichTrainer gets no row of its own, as the next line checks.
    ErzeugeAnpassungsListen(t, AbgleichTrainer);
    EXPECT_FALSE(t->zeilen[AbgleichTrainer].has_value());
    AdressDaten d {"Anna", "Meier", {}, "0123", {}, {}};
    // All other lists are null, so only the person table is searched. The new phone "0123" differs
    // from the empty one.
    ASSERT_TRUE(SucheAdressAbweichungen(d, *t, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(t->zeilen[AbgleichAktive].has_value());
    meldungen->antworten = {true};
    // The queued yes accepts. The empty last argument passes no dialog callback.
    ASSERT_TRUE(FrageAdressAnpassung("Anna", "Meier", *t, {}));
    UebernehmeAdressAenderungen(*t, d);
    // Of the exact matches 2 and 3, only the lower number 2 receives the phone.
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 2)->Person.Telefon[0].text(), "0123");
    EXPECT_TRUE(PersonAusTabelle(G().Personentabelle, 3)->Person.Telefon[0].isEmpty());
    EXPECT_TRUE(PersonAusTabelle(G().Personentabelle, 1)->Person.Telefon[0].isEmpty());
    // Releasing the rows also resets the owning pointer to null.
    GibAnpassungsListenFrei(t);
    EXPECT_EQ(t, nullptr);
}

TEST_F(StammdatenAbgleichTest, AnOfficeRecordChangedByThePropagationIsSaved)
{
    Person(1, "Anna", "Meier", Tag(1980, 1, 1));
    // LoescheVereinsDaten clears the record before the name is set. The false argument is used
    // again when loading, so both calls address the same stored record.
    VereinsDatenTyp buero {};
    LoescheVereinsDaten(buero);
    buero.Vorname.setText("Anna");
    buero.Nachname.setText("Meier");
    ASSERT_TRUE(SpeichereVereinsKontakt(buero, false));

    TPersonenDialogDaten daten;
    daten.Laden();
    daten.Kontext().Editor = [](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
        p.Telefon[0].setText("0555 1");
        return true;
    };
    meldungen->antworten = {true};
    // The queued yes accepts the propagation question raised by the phone change.
    ASSERT_TRUE(daten.Aendern(1));
    ASSERT_TRUE(daten.SpeichereDaten());
    VereinsDatenTyp gelesen {};
    ASSERT_TRUE(LadeVereinsKontakt(gelesen, false));
    // The swimmer's first phone ends up in the office record's private phone after SpeichereDaten.
    EXPECT_EQ(gelesen.TPrivat.text(), "0555 1");

    // Callers without a flag for the office save it at once.
    AktivenKontext k;
    // The context points at the office record read back above. With no change flag passed,
    // BearbeiteAktivenDaten writes it itself, which the reload below confirms.
    k.Geschaeftsstelle = &gelesen;
    k.Editor = [](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
        p.Mobil[0].setText("0160 9");
        return true;
    };
    meldungen->antworten = {true};
    ASSERT_TRUE(BearbeiteAktivenDaten(PersonAusTabelle(G().Personentabelle, 1)->Person, k, {}));
    VereinsDatenTyp nochmal {};
    ASSERT_TRUE(LadeVereinsKontakt(nochmal, false));
    EXPECT_EQ(nochmal.TMobil.text(), "0160 9");
}

TEST_F(StammdatenAbgleichTest, DeletingACoachOffersTheNamesakesAndDeletesWhatWasChosen)
{
    Person(4, "Anna", "Meier", Tag(1980, 1, 1));
    TTrainerList trainer;
    trainer.Add(Trainer(1, "Anna", "Meier"));
    TKampfrichterList kampfrichter;
    KampfrichterTyp k = NullRecord<KampfrichterTyp>();
    k.Nr = 3;
    // The judge's first name differs in case, yet the loop below expects the judge slot to be
    // filled, so judges match regardless of case.
    k.Vorname.setText("ANNA");
    k.Nachname.setText("Meier");
    kampfrichter.Add(k);
    TMailingEintraegeList mailing;
    MailingEintragTyp m = NullRecord<MailingEintragTyp>();
    m.Vorname.setText("Anna");
    m.Nachname.setText("Meier");
    mailing.Add(m);
    // A second mailing entry with "Meyer" must not match. Only one mailing entry is expected to be
    // found.
    m.Nachname.setText("Meyer");
    mailing.Add(m);

    auto tabelle = ErzeugeLoeschListe();
    // Marking the caller's own kind keeps the coach slot empty, so the coach being deleted is not
    // offered twice.
    tabelle->eigeneArt[SlotTrainer] = true;
    ASSERT_TRUE(SucheGleichnamigePersonen("Anna", "Meier", &trainer, *tabelle, &mailing, &kampfrichter));
    for (int s = 0; s < AnzahlLoeschSlots; ++s)
        EXPECT_EQ(tabelle->belegt(s), s != SlotTrainer) << s;
    EXPECT_EQ(tabelle->mailing.size(), 1u);

    meldungen->antworten = {true};
    // The callback plays the user's choice. Clearing the judge slot keeps the judge, and returning
    // true confirms.
    ASSERT_TRUE(FrageLoeschAbgleich("Anna", "Meier", *tabelle, [](TLoeschListe& t) {
        t.leere(SlotKampfrichter); // the user keeps the judge
        return true;
    }));
    EXPECT_EQ(meldungen->eintraege.last(),
        "Frage: Sollen die Daten von \"Anna Meier\" auch aus den anderen verwalteten Daten gelöscht werden?");
    QStringList loeschListe;
    // Person numbers deleted from the person table are returned as text. Here "4" is returned, and
    // slot 4 becomes empty.
    LoescheVerwalteteDaten(&trainer, &kampfrichter, &mailing, loeschListe, *tabelle);
    EXPECT_EQ(loeschListe, QStringList {"4"});
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 4), nullptr);
    EXPECT_EQ(trainer.Count(), 1); // the caller removes its own record
    // The judge survives because its slot was cleared before deletion.
    EXPECT_EQ(kampfrichter.Count(), 1);
    ASSERT_EQ(mailing.Count(), 1);
    EXPECT_EQ(mailing[0].Nachname.text(), "Meyer");
}

TEST_F(StammdatenAbgleichTest, StatisticsOfTheDeletedPersonGoInEverySeason)
{
    // Two seasons are registered, with endings "ntx" and "025". The statistics files below use the
    // same endings with a leading dot.
    std::vector<JahrTyp> jahre(2);
    jahre[0].Endung.setText("ntx");
    jahre[1].Endung.setText("025");
    ASSERT_TRUE(SpeichereJahre(jahre));
    auto person = [](const char* vorname, const char* jahrgang) {
        MeldungsStatistikPersonTyp r = NullRecord<MeldungsStatistikPersonTyp>();
        r.Vorname.setText(vorname);
        r.Nachname.setText("Meier");
        r.Jahrgang.setText(jahrgang);
        return r;
    };
    auto kari = [](const char* vorname) {
        MeldungsStatistikKampfrichterTyp r = NullRecord<MeldungsStatistikKampfrichterTyp>();
        r.Vorname.setText(vorname);
        r.Nachname.setText("Meier");
        return r;
    };
    // Each season gets the same two swimmers, who differ only in year of birth, and two judges.
    for (const char* endung : {".ntx", ".025"}) {
        ASSERT_TRUE(SpeichereMeldungsstatistikPersonen({person("Anna", "2012"), person("Anna", "2011")}, endung));
        ASSERT_TRUE(SpeichereMeldungsstatistikKampfrichter({kari("Anna"), kari("Hans")}, endung));
    }
    // Swimmer statistics match on first name, last name and year of birth, so only the 2012 entry
    // goes.
    EXPECT_TRUE(LoescheMeldungsStatistikenPerson(LoeschPerson {"Anna", "Meier", "2012"}));
    // An empty year of birth is passed for judges. The test expects the judge entries to be
    // removed by name alone.
    EXPECT_TRUE(LoescheKampfrichterStatistikenPerson(LoeschPerson {"Anna", "Meier", {}}));
    for (const char* endung : {".ntx", ".025"}) {
        MeldungsStatistikPersonenListe p;
        ASSERT_TRUE(LadeMeldungsstatistikPersonen(p, endung));
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].Jahrgang.text(), "2011");
        MeldungsStatistikKampfrichterListe k;
        ASSERT_TRUE(LadeMeldungsstatistikKampfrichter(k, endung));
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].Vorname.text(), "Hans");
    }
}

} // namespace
