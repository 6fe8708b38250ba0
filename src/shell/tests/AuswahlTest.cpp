/*
 * Tests the selection helpers of Auswahl.h: they turn in-memory tables of events, persons,
 * trainers, judges, club contacts and evaluation folders into rows for choosing, check a folder
 * against a list of file names, and report when nothing was found. Each test starts from a fresh
 * global state whose message sink records texts, so a message can be compared as a string. The
 * builders below give every person and trainer fixed birth dates, phone numbers and mail
 * addresses, which the contact test then expects to find in its rows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/TabellenDateien.h"
#include "core/WeitereRecords.h"
#include "shell/Auswahl.h"

namespace {

// The defaults make a complete German address; an empty postcode, as used for Bert below, makes it
// incomplete so that it drops out of the address rows.
AdressTyp Adresse(const QString& strasse, const QString& plz = "12345", const QString& ort = "Berlin",
                  Byte land = Deutschland)
{
    AdressTyp a{};
    a.Strasse.setText(strasse);
    a.Land = land;
    a.PLZ.setText(plz);
    a.Wohnort.setText(ort);
    return a;
}

// The table grows to nr + 1 entries only when it is shorter, so numbers that are skipped, such as
// 3 in the mask test, stay empty slots that the helpers must pass over.
void SetzePerson(PersonenTabelleTyp& tabelle, int nr, const QString& vorname, const QString& nachname,
                 Byte geschlecht, bool aktiv, const AdressTyp& adresse = {})
{
    if (tabelle.size() <= size_t(nr))
        tabelle.resize(size_t(nr) + 1);
    auto p = std::make_unique<PersonenGesamtTyp>();
    p->Person.No = Word(nr);
    p->Person.Vorname.setText(vorname);
    p->Person.Nachname.setText(nachname);
    p->Person.Jahrgang.setText("2010");
    p->Person.Geschlecht = geschlecht;
    p->Person.Aktiv = aktiv;
    p->Person.Adresse = adresse;
    // Birth date 4000 and the first phone, mobile and mail entries are the values the contact test
    // expects in an active's row.
    p->Person.GebDatum = 4000;
    p->Person.Telefon[0].setText("030 1");
    p->Person.Mobil[0].setText("0170 1");
    p->Person.EigeneEMail[0].setText("a@b.de");
    tabelle[size_t(nr)] = std::move(p);
}

// The fixed phone "089 2" is what the contact test expects as a trainer row's telephone.
TrainerTyp Trainer(const QString& vorname, const QString& nachname, const AdressTyp& adresse)
{
    TrainerTyp t{};
    t.Vorname.setText(vorname);
    t.Nachname.setText(nachname);
    t.Adresse = adresse;
    t.GebDatum = 1234;
    t.TPrivat.setText("089 2");
    t.TMobil.setText("0171 2");
    t.EMail.setText("t@v.de");
    return t;
}

class AuswahlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh global state per test keeps settings and messages of earlier tests out; the
        // recorder replaces the message sink, which is why meldungen() may cast Meldungen() back
        // to it.
        NeuerGlobalerZustand();
        G().meldungen = std::make_unique<AufzeichnendeMeldungen>();
    }
    AufzeichnendeMeldungen& meldungen() { return static_cast<AufzeichnendeMeldungen&>(Meldungen()); }
};

} // namespace

// Events are read from slot 1 up to the given count, and the preselection is the row position of
// the active folder, not its slot: "WK2" in slot 2 gives row 1, and an unknown folder gives -1.
TEST_F(AuswahlTest, VeranstaltungenMitVorauswahlDesAktivenVerzeichnisses)
{
    MeldungsVerzeichnisArray liste{};
    const char* namen[] = {"", "Frühjahr", "Sommer", "Herbst"};
    for (int i = 1; i <= 3; ++i) {
        liste[size_t(i)].Wettkampf.setText(namen[i]);
        liste[size_t(i)].Datum.setText(QString("0%1.05.2026").arg(i));
        liste[size_t(i)].Verzeichnis.setText(QString("WK%1").arg(i));
        liste[size_t(i)].ErsterAbschnitt = Word(100 + i);
    }
    const VeranstaltungsAuswahl a = VeranstaltungsZeilen(liste, 3, "WK2");
    ASSERT_EQ(a.zeilen.size(), 3u);
    EXPECT_EQ(a.vorauswahl, 1);
    EXPECT_EQ(a.zeilen[1].nr, 2);
    EXPECT_EQ(a.zeilen[0].bezeichnung, "Frühjahr");
    EXPECT_EQ(a.zeilen[2].datum, "03.05.2026");
    EXPECT_EQ(a.zeilen[2].ersterTag, 103);

    EXPECT_EQ(VeranstaltungsZeilen(liste, 3, "Anderes").vorauswahl, -1);
    EXPECT_TRUE(VeranstaltungsZeilen(liste, 0, "WK2").zeilen.empty());
    // A count beyond the index (from a damaged file) stops at its last record.
    EXPECT_EQ(VeranstaltungsZeilen(liste, 5000, "").zeilen.size(), size_t(MeldungsVerzeichnisPlaetze - 1));
}

// The mask selects by Geschlecht: 3 takes both values, 2 only persons with 2 (Anna, Cora), 1 only
// Bert, and 0 nobody. Inactive Cora appears only when inactives are wanted, and a count of 10
// beyond the table still lists only filled slots.
TEST_F(AuswahlTest, PersonenNachGeschlechtsmaskeUndAktivitaet)
{
    PersonenTabelleTyp t(1);
    SetzePerson(t, 1, "Anna", "Alt", 2, true);
    SetzePerson(t, 2, "Bert", "Bach", 1, true);
    SetzePerson(t, 4, "Cora", "Cent", 2, false);
    struct Fall {
        int maske;
        bool mitInaktiven;
        std::vector<int> erwartet;
    } faelle[] = {{3, false, {1, 2}}, {3, true, {1, 2, 4}}, {2, true, {1, 4}}, {1, false, {2}}, {0, true, {}}};
    for (const Fall& f : faelle) {
        std::vector<int> nr;
        for (const auto& z : PersonenAuswahlZeilen(t, 10, f.maske, f.mitInaktiven))
            nr.push_back(z.index);
        EXPECT_EQ(nr, f.erwartet) << "Maske " << f.maske;
    }
    // A count of 2 limits the rows to persons 1 and 2, so Bert is the second row.
    const auto z = PersonenAuswahlZeilen(t, 2, 3, false);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].vorname, "Bert");
    EXPECT_EQ(z[1].nachname, "Bach");
    EXPECT_EQ(z[1].jahrgang, "2010");
}

// Anna and trainer Tom share one address, so it appears once, under the active's name; Bert's
// incomplete address is left out, and the second contact, a copy of the first, adds no row.
// Without a second contact the rows are the same three.
TEST_F(AuswahlTest, GemeinsameAdresseNurEinmalMitDenNamenDesAktiven)
{
    PersonenTabelleTyp t(1);
    const AdressTyp gemeinsam = Adresse("Hauptstr. 1");
    SetzePerson(t, 1, "Anna", "Alt", 2, true, gemeinsam);
    SetzePerson(t, 2, "Bert", "Bach", 1, true, Adresse("Weg 2", "")); // no postcode: incomplete
    TTrainerList trainer;
    trainer.Add(Trainer("Tom", "Trainer", gemeinsam));
    trainer.Add(Trainer("Tina", "Trainer", Adresse("Hauptstr. 1", "12345", "Berlin", Oesterreich)));
    TKampfrichterList kampfrichter;
    VereinsDatenTyp kontakt{};
    kontakt.Vorname.setText("Karl");
    kontakt.Nachname.setText("Kontakt");
    kontakt.Adresse = Adresse("Ring 3");
    VereinsDatenTyp zweiter = kontakt;

    const AdressZeilen z = AdressAuswahlZeilen(t, 2, trainer, kampfrichter, kontakt, &zweiter);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].vorname, "Anna");
    EXPECT_EQ(z[0].nachname, "Alt");
    EXPECT_EQ(z[1].vorname, "Tina"); // another country is another address
    EXPECT_EQ(z[2].nachname, "Kontakt");
    EXPECT_TRUE(IstAdresseInListe(z, gemeinsam));
    // A postcode differing by one digit is not the shared address.
    EXPECT_FALSE(IstAdresseInListe(z, Adresse("Hauptstr. 1", "12346")));
    EXPECT_EQ(AdressAuswahlZeilen(t, 2, trainer, kampfrichter, kontakt, nullptr).size(), 3u);
}

// Trainer Anna Alt has the same name as the active and is not listed again, so row 1 is Tom. The
// first contact has no surname and is left out, while the second, with only a surname, is listed;
// contacts carry no birth date, hence 0.
TEST_F(AuswahlTest, PersonFuerAdresseJeNameEinmalUndKontakteNurMitNachname)
{
    PersonenTabelleTyp t(1);
    SetzePerson(t, 1, "Anna", "Alt", 2, false, Adresse("Hauptstr. 1"));
    TTrainerList trainer;
    trainer.Add(Trainer("Anna", "Alt", Adresse("Anderswo 9"))); // same name: not listed again
    trainer.Add(Trainer("Tom", "Trainer", Adresse("Weg 2")));
    TKampfrichterList kampfrichter;
    KampfrichterTyp k{};
    k.Vorname.setText("Kurt");
    k.Nachname.setText("Richter");
    k.GebDatum = 99;
    k.TMobil.setText("0172 3");
    kampfrichter.Add(k);
    VereinsDatenTyp kontakt{};
    kontakt.Vorname.setText("Karl");
    VereinsDatenTyp zweiter{};
    zweiter.Nachname.setText("Büro");
    zweiter.EMail.setText("buero@v.de");

    const PersonFuerAdresseZeilen z = PersonFuerAdresseAuswahlZeilen(t, 1, trainer, kampfrichter, kontakt, &zweiter);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].art, ArtAktiver);
    EXPECT_EQ(z[0].daten.adresse.Strasse.text(), "Hauptstr. 1");
    EXPECT_EQ(z[0].daten.gebDatum, 4000);
    EXPECT_EQ(z[0].daten.telefon, "030 1");
    EXPECT_EQ(z[0].daten.mobil, "0170 1");
    EXPECT_EQ(z[0].daten.email, "a@b.de");
    EXPECT_EQ(z[1].art, ArtTrainer);
    EXPECT_EQ(z[1].daten.telefon, "089 2");
    EXPECT_EQ(z[2].art, ArtKampfrichter);
    EXPECT_EQ(z[2].daten.mobil, "0172 3");
    EXPECT_EQ(z[2].daten.gebDatum, 99);
    EXPECT_EQ(z[3].art, ArtZweiterKontakt);
    EXPECT_EQ(z[3].daten.email, "buero@v.de");
    EXPECT_EQ(z[3].daten.gebDatum, 0);
}

// Each shown folder becomes a checklist entry with objekt 1, a hidden one with 0; taking the marks
// back writes Anzeigen only for the first n folders.
TEST_F(AuswahlTest, VerzeichnisMarkenHinUndZurueck)
{
    SubDirArray liste(MaxAuswertungsverzeichnisse + 1, VerzeichnisEintragVorgabe());
    liste[1].Bezeichnung.setText("Saison 2025");
    liste[2].Bezeichnung.setText("Saison 2026");
    liste[2].Anzeigen = false;
    const CheckListe a = VerzeichnisAuswahlListe(liste, 2);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0], (CheckListenEintrag{"Saison 2025", 1, true}));
    EXPECT_EQ(a[1], (CheckListenEintrag{"Saison 2026", 0, false}));

    CheckListe neu = a;
    neu[0].objekt = 0;
    neu[1].objekt = 1;
    EXPECT_EQ(UebernehmeVerzeichnisMarken(liste, 2, neu), 1);
    EXPECT_FALSE(liste[1].Anzeigen);
    EXPECT_TRUE(liste[2].Anzeigen);
    EXPECT_TRUE(liste[3].Anzeigen); // beyond n: untouched
    // Counts beyond the list or the marks never write past them.
    EXPECT_EQ(VerzeichnisAuswahlListe(liste, 500).size(), MaxAuswertungsverzeichnisse);
    EXPECT_EQ(UebernehmeVerzeichnisMarken(liste, 500, neu), 1);
}

// The folder holds one empty file, Personen.NTX. An empty name list matches in both modes; with
// IstAnd every name must exist, otherwise one suffices, and a name reaching out of the folder with
// "../" does not match.
TEST_F(AuswahlTest, VerzeichnisPasstNachDateiliste)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.path() + "/Personen.NTX");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString ordner = dir.path() + "/";
    struct Fall {
        QStringList dateien;
        bool istAnd;
        bool erwartet;
    } faelle[] = {
        {{}, true, true},
        {{}, false, true},
        {{"Personen.ntx"}, true, true}, // case ignored, as for files copied from Windows
        {{"Personen.ntx", "Trainer.ntx"}, true, false},
        {{"Personen.ntx", "Trainer.ntx"}, false, true},
        {{"Trainer.ntx"}, false, false},
        {{"../Personen.NTX"}, false, false},
    };
    for (const Fall& fall : faelle) {
        SelectDirTyp s;
        s.Dateinamen = fall.dateien;
        s.IstAnd = fall.istAnd;
        EXPECT_EQ(IstVerzeichnisPassend(ordner, s), fall.erwartet) << fall.dateien.join(",").toStdString();
    }
}

// The message is recorded with the "Fehler: " prefix in front of its text.
TEST_F(AuswahlTest, MeldungKeineErgebnisse)
{
    MeldungKeineErgebnisse();
    EXPECT_EQ(meldungen().eintraege, QStringList{"Fehler: Es wurden keine entsprechenden Ergebnisse gefunden!"});
}
