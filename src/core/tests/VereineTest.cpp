/*
 * Tests the club, team, address, IBAN, mail-prerequisite and training-time helpers from
 * core/Vereine.h. The VereineTest fixture derives from DatenVerzeichnisTest; through it the tests
 * use the global state from G(), a data directory for saved team lists and contact files, and the
 * meldungen collector of messages. The static helpers start from NullRecord and set only the
 * fields a test reads. Tests that need several clubs call DreiVereine first; the others expect the
 * starting state to count a single club.
 */
#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QTemporaryDir>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/TabellenDateien.h"
#include "core/Vereine.h"

namespace {

class VereineTest : public DatenVerzeichnisTest {
protected:
    // Three clubs: "des SV Nord", "der TV Süd", "des SC West".
    static void DreiVereine()
    {
        // The club tables are indexed from 1, so four slots serve three clubs and slot 0 stays
        // unused. StartrechtMitDes chooses "des" over "der", so clubs 1 and 3 take "des".
        auto& g = G();
        g.AnzahlStartrechte = 3;
        g.Startrechte.assign(4, Str30{});
        g.StartrechtKuerzel.assign(4, Str7{});
        g.StartrechtMitDes = {false, true, false, true};
        const char* namen[] = {"SV Nord", "TV Süd", "SC West"};
        const char* kuerzel[] = {"SVN", "TVS", "SCW"};
        for (int v = 1; v <= 3; ++v) {
            g.Startrechte[size_t(v)].setText(QString::fromUtf8(namen[v - 1]));
            g.StartrechtKuerzel[size_t(v)].setText(kuerzel[v - 1]);
        }
    }

    // Anzeigen is always set, so only Melden differs between the teams built here.
    static MannschaftsTyp Mannschaft(Byte nr, const char* name, const char* kuerzel, bool melden)
    {
        auto m = NullRecord<MannschaftsTyp>();
        m.Nr = nr;
        m.Bezeichnung.setText(name);
        m.Kuerzel.setText(kuerzel);
        m.Melden = melden;
        m.Anzeigen = true;
        return m;
    }
    // Teams 1 and 3 are reported and team 2 is not; the reporting and selection tests rely on this
    // split.
    static void DreiMannschaften(TMannschaftenList& l)
    {
        l.Add(Mannschaft(1, "Leistung", "LG", true));
        l.Add(Mannschaft(2, "Breite", "BR", false));
        l.Add(Mannschaft(3, "Masters", "MA", true));
    }

    static AdressTyp Adresse(const char* strasse, Byte land, const char* plz, const char* ort)
    {
        auto a = NullRecord<AdressTyp>();
        a.Strasse.setText(QString::fromUtf8(strasse));
        a.Land = land;
        a.PLZ.setText(plz);
        a.Wohnort.setText(QString::fromUtf8(ort));
        return a;
    }

    static VereinsDatenTyp Kontakt(const char* vorname, const char* nachname, const char* mail)
    {
        auto k = NullRecord<VereinsDatenTyp>();
        k.Vorname.setText(vorname);
        k.Nachname.setText(nachname);
        k.EMail.setText(mail);
        return k;
    }

    // Day and index together form the key that TrainingszeitSchluessel builds, and art selects the
    // type text shown in the list.
    static TrainingszeitTyp Training(Byte tag, Byte index, Byte art, const char* beginn, const char* ende,
                                     const char* ort)
    {
        auto t = NullRecord<TrainingszeitTyp>();
        t.Wochentag = tag;
        t.Index = index;
        t.TrainingsArt = art;
        t.Beginn.setText(beginn);
        t.Ende.setText(ende);
        t.Ort.setText(ort);
        return t;
    }
};

// --- Clubs ---------------------------------------------------------------------------------------

TEST_F(VereineTest, VereinsComboWaehltDefaultVereinOderDenLetzten)
{
    DreiVereine();
    // The combo index equals DefaultVerein when that is a valid index, and is the last entry
    // otherwise: 5 gives 2, and 1 gives 1.
    G().Einstellungen->DefaultVerein = 5;
    VereinsComboZustand combo;
    FuelleVereinsCombo(combo);
    EXPECT_EQ(combo.eintraege, QStringList({"SV Nord", "TV Süd", "SC West"}));
    EXPECT_EQ(combo.index, 2);
    EXPECT_TRUE(combo.aktiviert);

    G().Einstellungen->DefaultVerein = 1;
    VereinsComboZustand zweiter;
    FuelleVereinsCombo(zweiter);
    EXPECT_EQ(zweiter.index, 1);
}

TEST_F(VereineTest, VereinsComboMitEinemVereinGesperrt)
{
    G().Startrechte[1].setText("SV Nord");
    // With a single club the combo is disabled at index 0, whatever DefaultVerein says.
    G().Einstellungen->DefaultVerein = 3;
    VereinsComboZustand combo;
    FuelleVereinsCombo(combo);
    EXPECT_EQ(combo.eintraege, QStringList({"SV Nord"}));
    EXPECT_EQ(combo.index, 0);
    EXPECT_FALSE(combo.aktiviert);
}

TEST_F(VereineTest, VereinsCheckGroup)
{
    DreiVereine();
    VereinsCheckGroupZustand gruppe;
    // The second argument becomes the group's value. With three clubs the group is shown.
    FuelleVereinsCheckGroup(gruppe, 5);
    EXPECT_EQ(gruppe.eintraege, QStringList({"SVN", "TVS", "SCW"}));
    EXPECT_TRUE(gruppe.sichtbar);
    EXPECT_EQ(gruppe.wert, 5);
    EXPECT_EQ(gruppe.hoehe, 81);

    // After the reset only one club is counted, so the group is hidden and lower.
    NeuerGlobalerZustand();
    VereinsCheckGroupZustand einer;
    FuelleVereinsCheckGroup(einer, 1);
    EXPECT_FALSE(einer.sichtbar);
    EXPECT_EQ(einer.hoehe, 27);
}

TEST_F(VereineTest, ZuVieleVereineGemeldetLiestNichtHinterDieTabellen)
{
    DreiVereine();
    // Lookups stay within the table sizes: names and short forms beyond them give "", the article
    // falls back to "der", and the record index to 1.
    G().AnzahlStartrechte = 9; // more than the tables hold
    VereinsComboZustand combo;
    FuelleVereinsCombo(combo);
    EXPECT_EQ(combo.eintraege.size(), 3);
    EXPECT_EQ(VereinsnameZuNummer(5), "");
    EXPECT_EQ(VereinsKuerzelZuNummer(4), "");
    EXPECT_EQ(ArtikelDesVereins(7), "der");
    EXPECT_EQ(RekordVereinsIndex(7), 1);
}

TEST_F(VereineTest, ArtikelUndNameMitArtikel)
{
    DreiVereine();
    // Club 0 and clubs without the flag take "der".
    EXPECT_EQ(ArtikelDesVereins(1), "des");
    EXPECT_EQ(ArtikelDesVereins(2), "der");
    EXPECT_EQ(ArtikelDesVereins(0), "der");
    EXPECT_EQ(VereinsnameMitArtikel(1), "des SV Nord");
    EXPECT_EQ(VereinsnameMitArtikel(2), "der TV Süd");
    G().Startrechte[3].setText(QString(30, 'x'));
    // A name of the full 30 characters is kept whole behind the article.
    EXPECT_EQ(VereinsnameMitArtikel(3), "des " + QString(30, 'x'));
}

TEST_F(VereineTest, RekordVereinsIndex)
{
    DreiVereine();
    // With RekordeFuerSG set, or with only one club, every club maps to record index 1. Otherwise
    // the club number is kept, and 0 becomes 1.
    G().Einstellungen->RekordeFuerSG = false;
    EXPECT_EQ(RekordVereinsIndex(2), 2);
    EXPECT_EQ(RekordVereinsIndex(0), 1);
    G().Einstellungen->RekordeFuerSG = true;
    EXPECT_EQ(RekordVereinsIndex(2), 1);
    G().Einstellungen->RekordeFuerSG = false;
    G().AnzahlStartrechte = 1;
    EXPECT_EQ(RekordVereinsIndex(2), 1);
}

TEST_F(VereineTest, Landesverband)
{
    // Without an argument the global Landesverband is used; 0 and numbers outside 1 to 18 give an
    // empty name.
    EXPECT_EQ(LandesverbandName(), "");
    G().Landesverband = 12;
    EXPECT_EQ(LandesverbandName(), "Sächsischer Schwimm-Verband");
    EXPECT_EQ(LandesverbandName(1), "Badischer Schwimm-Verband");
    EXPECT_EQ(LandesverbandName(14), "Schleswig-Holsteinischer Schwimm-Verband");
    EXPECT_EQ(LandesverbandName(18), "Schwimmverband Württemberg");
    EXPECT_EQ(LandesverbandName(19), "");
    EXPECT_EQ(LandesverbandName(-1), "");
}

// --- Teams ---------------------------------------------------------------------------------------

TEST_F(VereineTest, MannschaftsKuerzelListe)
{
    TMannschaftenList l;
    MannschaftsArray flags{};
    // The short forms of the flagged teams are joined by commas, and flags with no team behind
    // them are ignored. No teams or no flags give an empty text, and all teams flagged gives
    // "alle".
    EXPECT_EQ(MannschaftsKuerzelListe(l, flags), "");
    DreiMannschaften(l);
    EXPECT_EQ(MannschaftsKuerzelListe(l, flags), "");
    flags[0] = true;
    flags[2] = true;
    flags[3] = true; // beyond the list: no team there
    EXPECT_EQ(MannschaftsKuerzelListe(l, flags), "LG,MA");
    flags[1] = true;
    EXPECT_EQ(MannschaftsKuerzelListe(l, flags), "alle");
}

TEST_F(VereineTest, MannschaftsNummernListe)
{
    TMannschaftenList l;
    l.Add(Mannschaft(4, "A", "A", false));
    l.Add(Mannschaft(7, "B", "B", false));
    // Each team number as text is paired with the team's position counted from 1.
    EXPECT_EQ(MannschaftsNummernListe(l), TextListe({{"4", 1}, {"7", 2}}));
}

TEST_F(VereineTest, TrainerJeMannschaft)
{
    TMannschaftenList l;
    DreiMannschaften(l);
    TTrainerList trainer;
    auto a = NullRecord<TrainerTyp>();
    a.IstMannschaftsTrainer[0] = true;
    a.IstMannschaftsTrainer[2] = true;
    a.IstMannschaftsTrainer[10] = true; // no team at position 11
    auto b = NullRecord<TrainerTyp>();
    b.IstMannschaftsTrainer[2] = true;
    trainer.Add(a);
    trainer.Add(b);
    std::array<Word, 51> anzahl;
    // Filling with 9 shows that every entry is reset before counting. Flag position p counts into
    // entry p + 1, and flags at positions without a team are not counted.
    anzahl.fill(9);
    ZaehleTrainerJeMannschaft(trainer, l, anzahl);
    std::array<Word, 51> erwartet{};
    erwartet[1] = 1;
    erwartet[3] = 2;
    EXPECT_EQ(anzahl, erwartet);
}

TEST_F(VereineTest, MannschaftsChecklisteUndZustaende)
{
    TMannschaftenList l;
    DreiMannschaften(l);
    MannschaftsArray flags{};
    flags[1] = true;
    CheckListe liste{{"alt", 9, true}};
    // The old items are replaced by one item per team, numbered from 1 and ticked from the flag at
    // position number - 1. The return value is the number of ticked items.
    EXPECT_EQ(FuelleMannschaftsCheckliste(liste, l, flags), 1);
    EXPECT_EQ(liste, CheckListe({{"Leistung", 1, false}, {"Breite", 2, true}, {"Masters", 3, false}}));

    liste[0].angehakt = true;
    MannschaftsArray gelesen{};
    gelesen[5] = true;
    // Each item's state goes into the flag at its position. Flags beyond the items keep their
    // value, and writing stops at the end of a shorter array.
    LiesCheckZustaende(liste, gelesen);
    EXPECT_TRUE(gelesen[0] && gelesen[1] && !gelesen[2]);
    EXPECT_TRUE(gelesen[5]); // beyond the items: left as it was

    std::array<Bool8, 2> kurz{};
    LiesCheckZustaende(liste, kurz); // more items than flags
    EXPECT_TRUE(kurz[0] && kurz[1]);
}

TEST_F(VereineTest, MannschaftenAusDemDatenverzeichnis)
{
    TMannschaftenList l;
    DreiMannschaften(l);
    // The extension argument chooses the file in the data directory, and the loaders below read
    // the same file back.
    ASSERT_EQ(l.Speichern(".ntx"), SpeicherErgebnis::Geschrieben);
    TMannschaftenList alt;
    alt.Add(Mannschaft(1, "Vorjahr", "VJ", true));
    ASSERT_EQ(alt.Speichern(".n25"), SpeicherErgebnis::Geschrieben);

    TextListe melde{{"vorher", 0}};
    // Only teams with Melden are appended, as "name [short form]" with the team number, behind the
    // entries already there.
    FuelleMeldeMannschaften(melde);
    EXPECT_EQ(melde, TextListe({{"vorher", 0}, {"Leistung [LG]", 1}, {"Masters [MA]", 3}}));

    // Loading from another file must leave the current file name and path as they were, which the
    // checks after the load confirm.
    SetzeAktuelleDatei("/irgendwo/", "Personen.ntx");
    MannschaftsArray flags{};
    flags[0] = true;
    CheckListe liste;
    EXPECT_EQ(LadeMannschaftsCheckliste(liste, flags, ".n25"), 1);
    EXPECT_EQ(liste, CheckListe({{"Vorjahr", 1, true}}));
    EXPECT_EQ(G().AktuellerDateiname, "Personen.ntx");
    EXPECT_EQ(G().AktuellerDateipfad, "/irgendwo/");

    // Items are ticked by the named property, and the return value counts them: two teams are
    // reported and all three are shown.
    EXPECT_EQ(LadeMannschaftsAuswahl(liste, TMannschaftenList::EigenschaftMelden, ".ntx"), 2);
    EXPECT_EQ(liste, CheckListe({{"Leistung", 1, true}, {"Breite", 2, false}, {"Masters", 3, true}}));
    EXPECT_EQ(LadeMannschaftsAuswahl(liste, TMannschaftenList::EigenschaftAnzeigen, ".ntx"), 3);

    // No file: an empty list, no message.
    EXPECT_EQ(LadeMannschaftsCheckliste(liste, flags, ".n20"), 0);
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

// --- Addresses -------------------------------------------------------------------------------------

TEST_F(VereineTest, AdressTexte)
{
    const AdressTyp voll = Adresse("Hauptstr. 1", Deutschland, "12345", "Köln");
    EXPECT_TRUE(IstAdresseVollstaendig(voll));
    // The postcode gets the country code and a hyphen in front of it, and the one-line form joins
    // the street, that postcode and the place.
    EXPECT_EQ(PLZMitLaenderkennung(voll), "D-12345");
    EXPECT_EQ(PLZUndOrt(voll), "D-12345 Köln");
    EXPECT_EQ(AdresseEinzeilig(voll), "Hauptstr. 1, D-12345 Köln");

    EXPECT_EQ(PLZMitLaenderkennung(Adresse("", Schweiz, "8000", "Zürich")), "CH-8000");
    // A seven-digit postcode stays whole.
    EXPECT_EQ(PLZMitLaenderkennung(Adresse("", Tschechien, "1234567", "")), "CZ-1234567");

    // Without postcode everything is empty, even with a country.
    const AdressTyp ohnePLZ = Adresse("Hauptstr. 1", Deutschland, "", "Köln");
    EXPECT_FALSE(IstAdresseVollstaendig(ohnePLZ));
    EXPECT_EQ(PLZMitLaenderkennung(ohnePLZ), "");
    EXPECT_EQ(PLZUndOrt(ohnePLZ), "");
    EXPECT_EQ(AdresseEinzeilig(ohnePLZ), "");

    // Without a country (or with a value that names none) the postcode stands alone.
    EXPECT_EQ(PLZMitLaenderkennung(Adresse("", KeinLand, "12345", "")), "12345");
    EXPECT_EQ(PLZMitLaenderkennung(Adresse("", 200, "12345", "")), "12345");

    // A complete address needs a street, a valid country, a postcode and a place; the country
    // value 11 fails as well.
    EXPECT_FALSE(IstAdresseVollstaendig(Adresse("", Deutschland, "12345", "Köln")));
    EXPECT_FALSE(IstAdresseVollstaendig(Adresse("Hauptstr. 1", KeinLand, "12345", "Köln")));
    EXPECT_FALSE(IstAdresseVollstaendig(Adresse("Hauptstr. 1", 11, "12345", "Köln")));
    EXPECT_FALSE(IstAdresseVollstaendig(Adresse("Hauptstr. 1", Deutschland, "12345", "")));
}

TEST_F(VereineTest, OrteFuerDieWohnortCombo)
{
    QStringList orte;
    // Empty names and names equal to an entry when case is ignored, umlauts included, are skipped,
    // and longer names are cut to 30 characters.
    FuegeOrtInComboEin(orte, "Köln");
    FuegeOrtInComboEin(orte, "");
    FuegeOrtInComboEin(orte, "KÖLN");
    FuegeOrtInComboEin(orte, QString(35, 'x'));
    EXPECT_EQ(orte, QStringList({"Köln", QString(30, 'x')}));

    TTrainerList trainer;
    auto t = NullRecord<TrainerTyp>();
    t.Adresse.Wohnort.setText("Bonn");
    trainer.Add(t);
    TKampfrichterList kampfrichter;
    auto k = NullRecord<KampfrichterTyp>();
    k.Adresse.Wohnort.setText("Aachen");
    kampfrichter.Add(k);
    k.Adresse.Wohnort.setText("bonn");
    kampfrichter.Add(k);
    auto& g = G();
    g.Personentabelle.resize(4);
    g.Personentabelle[2] = std::make_unique<PersonenGesamtTyp>();
    g.Personentabelle[2]->Person.No = 2;
    g.Personentabelle[2]->Person.Adresse.Wohnort.setText("Düren");
    // MaxPersonenNr bounds the scan over the person table, and empty slots are skipped.
    g.MaxPersonenNr = 3; // slots 1 and 3 are empty
    VereinsDatenTyp ansprechpartner = Kontakt("A", "B", "");
    ansprechpartner.Adresse.Wohnort.setText("Jülich");
    VereinsDatenTyp geschaeftsstelle = Kontakt("C", "D", "");
    geschaeftsstelle.Adresse.Wohnort.setText("Aachen");

    QStringList combo;
    // Places are collected from the trainers, then the judges, the persons, the contact person and
    // the business office; "bonn" and the second "Aachen" are dropped as duplicates when case is
    // ignored.
    FuelleWohnortCombo(combo, trainer, kampfrichter, ansprechpartner, geschaeftsstelle);
    EXPECT_EQ(combo, QStringList({"Bonn", "Aachen", "Düren", "Jülich"}));
}

TEST_F(VereineTest, PLZMaske)
{
    struct Fall {
        int index;
        const char* maske;
        int breite;
    };
    // The index selects a mask and a field width. Indexes without a mask, and -1, give an empty
    // mask and width 40.
    const Fall faelle[] = {
        {0, "", 40},          {1, "99999;_", 40}, {4, "99999;_", 40}, {2, "9999 >AA;_", 50},
        {3, "9999;_", 30},    {6, "9999;_", 30},  {10, "9999;_", 30}, {-1, "", 40},
    };
    for (const Fall& f : faelle) {
        const PLZMaske m = SetzePLZMaske(f.index, "1234 AB 99999");
        EXPECT_EQ(m.maske, f.maske) << f.index;
        EXPECT_EQ(m.breite, f.breite) << f.index;
        // Whatever the mask, the shown text is cut to its first 10 characters.
        EXPECT_EQ(m.text, "1234 AB 99") << f.index;
    }
}

// --- IBAN ------------------------------------------------------------------------------------------

TEST_F(VereineTest, IBANPruefung)
{
    // Blanks are removed before the check; after that only capital letters and digits pass, and
    // the remainder from IBANRest must be 1.
    EXPECT_TRUE(IstIBANGueltig("DE89 3704 0044 0532 0130 00"));
    EXPECT_TRUE(IstIBANGueltig("DE89370400440532013000"));
    EXPECT_TRUE(IstIBANGueltig("GB82 WEST 1234 5698 7654 32"));
    EXPECT_TRUE(IstIBANGueltig("NL91ABNA0417164300"));

    EXPECT_FALSE(IstIBANGueltig("DE89 3704 0044 0532 0131 00")); // one digit changed
    EXPECT_FALSE(IstIBANGueltig("DE88 3704 0044 0532 0130 00"));
    EXPECT_FALSE(IstIBANGueltig("de89 3704 0044 0532 0130 00")); // country code in small letters
    EXPECT_FALSE(IstIBANGueltig("GB82 west 1234 5698 7654 32"));
    EXPECT_FALSE(IstIBANGueltig(""));
    EXPECT_FALSE(IstIBANGueltig("DE89-3704-0044-0532-0130-00"));

    // The first four characters move to the end, each letter becomes its two-digit number from A =
    // 10, and the remainder mod 97 is returned. For "DE891" that gives 1131489, and 1131489 mod 97
    // is 81.
    EXPECT_EQ(IBANRest("DE89370400440532013000"), 1);
    EXPECT_EQ(IBANRest("DE89 3704 0044 0532 0130 00"), 0); // blanks only go in IstIBANGueltig
    EXPECT_EQ(IBANRest("DE00370400440532013000"), 9);      // 98 - 89: the check digits were 00
    // Texts of four characters or fewer, or of more than 34, give 0.
    EXPECT_EQ(IBANRest("DE89"), 0);
    EXPECT_EQ(IBANRest("DE891"), 81);
    EXPECT_EQ(IBANRest(QString(35, '1')), 0);
    // The longest text: 34 capitals make 68 digits, far beyond 64 bits without the reductions.
    EXPECT_EQ(IBANRest(QString(34, 'Z')), 63);
}

// --- Mail prerequisites ------------------------------------------------------------------------

TEST_F(VereineTest, AddHint)
{
    struct Fall {
        bool ok;
        const char* vorher;
        bool anhaengen;
        const char* grund;
        const char* nachher;
    };
    // When ok is false, a non-empty reason is appended on a new line, or replaces the list when
    // anhaengen is false or the list is empty. When ok is true, the list is cleared only if
    // anhaengen is false and the reason is not empty. An empty reason never changes the list.
    const Fall faelle[] = {
        {false, "", true, "A", "A"},     {false, "X", true, "A", "X\nA"}, {false, "X", false, "A", "A"},
        {true, "X", false, "A", ""},     {true, "X", true, "A", "X"},     {false, "X", true, "", "X"},
        {true, "X", false, "", "X"},
    };
    for (const Fall& f : faelle) {
        QString liste = f.vorher;
        AddHint(f.ok, liste, f.anhaengen, f.grund);
        EXPECT_EQ(liste, f.nachher) << f.ok << f.vorher << f.anhaengen << f.grund;
    }
}

TEST_F(VereineTest, MailEinstellungen)
{
    auto& e = *G().Einstellungen;
    e.Servername = "smtp.example.de";
    e.Serverport = "587";
    e.Username = "verein";
    e.Passwort = "geheim";
    EXPECT_TRUE(HatMailEinstellungen());
    // Each setting is cleared in turn and then restored, which shows that every one of the four is
    // required on its own.
    for (QString* feld : {&e.Servername, &e.Serverport, &e.Username, &e.Passwort}) {
        const QString alt = *feld;
        feld->clear();
        EXPECT_FALSE(HatMailEinstellungen());
        *feld = alt;
    }
}

TEST_F(VereineTest, KontaktVollstaendig)
{
    // The second argument of SpeichereVereinsKontakt selects the contact person (true) or the
    // business office (false), and each check reads its own saved contact back.
    EXPECT_FALSE(IstAnsprechpartnerVollstaendig()); // no file
    ASSERT_TRUE(SpeichereVereinsKontakt(Kontakt("Hans", "Meier", "hans@example.de"), true));
    EXPECT_TRUE(IstAnsprechpartnerVollstaendig());
    EXPECT_FALSE(IstGeschaeftsstelleVollstaendig());

    ASSERT_TRUE(SpeichereVereinsKontakt(Kontakt("Post", "", "post@example.de"), false));
    EXPECT_TRUE(IstGeschaeftsstelleVollstaendig());
    // The name is built first name first, which gives nothing without a first name.
    ASSERT_TRUE(SpeichereVereinsKontakt(Kontakt("", "Meier", "post@example.de"), false));
    EXPECT_FALSE(IstGeschaeftsstelleVollstaendig());
    // An e-mail address without a top-level part fails the e-mail check, so the contact is not
    // complete.
    ASSERT_TRUE(SpeichereVereinsKontakt(Kontakt("Hans", "Meier", "hans@example"), true));
    EXPECT_FALSE(IstAnsprechpartnerVollstaendig());
    // None of the saves or checks produced a message.
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(VereineTest, PruefeMailVoraussetzungen)
{
    QString hinweis;
    EXPECT_FALSE(PruefeMailVoraussetzungen(hinweis));
    // Each missing prerequisite adds its own line, and an existing hint is kept, with the new
    // lines appended behind it.
    EXPECT_EQ(hinweis, "Es liegen keine Mail-Einstellungen vor!\nEs liegen keine Daten des Ansprechpartners vor!");
    EXPECT_FALSE(IstMailVersandMoeglich());

    auto& e = *G().Einstellungen;
    e.Servername = "smtp.example.de";
    e.Serverport = "465";
    e.Username = "verein";
    e.Passwort = "geheim";
    hinweis = "Vorher";
    EXPECT_FALSE(PruefeMailVoraussetzungen(hinweis));
    EXPECT_EQ(hinweis, "Vorher\nEs liegen keine Daten des Ansprechpartners vor!");
    EXPECT_FALSE(IstMailVersandMoeglich());

    ASSERT_TRUE(SpeichereVereinsKontakt(Kontakt("Hans", "Meier", "hans@example.de"), true));
    hinweis.clear();
    EXPECT_TRUE(PruefeMailVoraussetzungen(hinweis));
    EXPECT_EQ(hinweis, "");
    EXPECT_TRUE(IstMailVersandMoeglich());
}

// --- Training times ------------------------------------------------------------------------------

TEST_F(VereineTest, TrainingszeitSchluesselUndFlagIndex)
{
    // The key is day times 100 plus slot: 3 and 5 give 305.
    EXPECT_EQ(TrainingszeitSchluessel(3, 5), 305);
    EXPECT_EQ(TrainingszeitSchluessel(7, 10), 710);
    // The flag index is (day - 1) * 10 + (slot - 1): 305 gives 24, and 710 gives 69. Days outside
    // 1 to 7 and slots outside 1 to 10 give -1, as for 100, 111, 801 and 5.
    EXPECT_EQ(TrainingsFlagIndexAusSchluessel(305), 24);
    EXPECT_EQ(TrainingsFlagIndexAusSchluessel(101), 0);
    EXPECT_EQ(TrainingsFlagIndexAusSchluessel(710), 69);
    for (Word schluessel : {0, 100, 111, 801, 5, 65535})
        EXPECT_EQ(TrainingsFlagIndexAusSchluessel(schluessel), -1) << schluessel;
}

TEST_F(VereineTest, TrainingszeitenListeEinrichten)
{
    // The place column is added only on request. zeilenEinfaerben follows the setting in
    // Einstellungen.
    const auto ohne = RichteTrainingszeitenListeEin(false);
    const QList<ListenSpalte> erwartet{{"", 20, SpaltenAusrichtung::Links},
                                       {"Tag", 60, SpaltenAusrichtung::Rechts},
                                       {"Beginn", 80, SpaltenAusrichtung::Zentriert},
                                       {"Ende", 80, SpaltenAusrichtung::Zentriert},
                                       {"Typ", 127, SpaltenAusrichtung::Links}};
    EXPECT_EQ(ohne.spalten, erwartet);
    EXPECT_FALSE(ohne.zeilenEinfaerben);

    G().Einstellungen->ZeilenEinfaerben = true;
    const auto mit = RichteTrainingszeitenListeEin(true);
    EXPECT_EQ(mit.spalten.mid(0, 5), erwartet);
    ASSERT_EQ(mit.spalten.size(), 6);
    EXPECT_EQ(mit.spalten[5], (ListenSpalte{"Ort", 180, SpaltenAusrichtung::Links}));
    EXPECT_TRUE(mit.zeilenEinfaerben);
}

TEST_F(VereineTest, TrainingszeitenListeFuellenUndZuruecklesen)
{
    TTrainingszeitenList zeiten;
    zeiten.Add(Training(4, 1, 3, "17:00", "18:00", "Halle"));
    zeiten.Add(Training(1, 2, 2, "19:30", "20:00", "Kraftraum"));
    zeiten.Add(Training(1, 1, 1, "18:00", "19:30", "Bad"));
    std::array<Bool8, AnzahlTrainingsFlags> flags{};
    flags[1] = true;  // Monday, slot 2
    flags[30] = true; // Thursday, slot 1

    TrainingszeitenZeilen zeilen{TrainingszeitenZeile{}};
    // The old row is replaced, the rows are sorted by key, each row is ticked through the flag
    // index of its key, and TrainingsArt picks the type text. The return value counts the ticked
    // rows, and the place stays empty unless requested.
    EXPECT_EQ(FuelleTrainingszeitenListe(zeilen, flags, zeiten, false), 2);
    const TrainingszeitenZeilen erwartet{
        {false, 101, "Mo.", 1, "18:00", "19:30", "Wassertraining", 1, ""},
        {true, 102, "Mo.", 1, "19:30", "20:00", "Krafttraining", 2, ""},
        {true, 401, "Do.", 4, "17:00", "18:00", "Trockentraining", 3, ""},
    };
    EXPECT_EQ(zeilen, erwartet);

    FuelleTrainingszeitenListe(zeilen, flags, zeiten, true);
    EXPECT_EQ(zeilen[2].ort, "Halle");

    // The user ticks Monday slot 1 and clears Thursday; Wednesday slot 5 comes from elsewhere.
    zeilen[0].angehakt = true;
    zeilen[2].angehakt = false;
    zeilen.append({true, 305, "Mi.", 3, "", "", "", 0, ""});
    zeilen.append({true, 999, "?", 9, "", "", "", 0, ""}); // names no slot
    std::array<Bool8, AnzahlTrainingsFlags> neu;
    neu.fill(true);
    // All flags are cleared first, then each ticked row sets the flag at its key's index, and key
    // 999 is skipped. Monday slot 1 gives flag 0, Monday slot 2 gives flag 1, and 305 gives flag
    // 24.
    TrainingszeitenAusListe(&zeilen, neu);
    std::array<Bool8, AnzahlTrainingsFlags> soll{};
    soll[0] = true;
    soll[1] = true;
    soll[24] = true;
    EXPECT_TRUE(std::equal(neu.begin(), neu.end(), soll.begin(), [](Bool8 a, Bool8 b) { return bool(a) == bool(b); }));

    // Without a list every flag ends up cleared.
    TrainingszeitenAusListe(nullptr, neu);
    EXPECT_TRUE(std::none_of(neu.begin(), neu.end(), [](Bool8 b) { return bool(b); }));
}

TEST_F(VereineTest, TrainingszeitenSortierungNachTagUndSpalte)
{
    const TrainingszeitenZeile mo{false, 102, "Mo.", 1, "19:30", "20:00", "Krafttraining", 2, "Bad"};
    const TrainingszeitenZeile mo2{true, 101, "Mo.", 1, "18:00", "21:00", "Wassertraining", 1, "Aula"};
    const TrainingszeitenZeile di{true, 201, "Di.", 2, "07:00", "08:00", "Krafttraining", 2, "Aula"};
    // For every column the day decides first, and equal rows compare as 0.
    for (int spalte = SpalteHaken; spalte <= SpalteOrt; ++spalte) {
        EXPECT_LT(VergleicheTrainingszeiten(mo, di, spalte), 0) << spalte; // the day always first
        EXPECT_GT(VergleicheTrainingszeiten(di, mo2, spalte), 0) << spalte;
        EXPECT_EQ(VergleicheTrainingszeiten(mo, mo, spalte), 0) << spalte;
    }
    // Within a day the chosen column decides: mo begins later, ends earlier, has the smaller type
    // and the later place, and as an unticked row it sorts behind the ticked mo2.
    EXPECT_GT(VergleicheTrainingszeiten(mo, mo2, SpalteBeginn), 0);
    EXPECT_LT(VergleicheTrainingszeiten(mo, mo2, SpalteEnde), 0);
    EXPECT_LT(VergleicheTrainingszeiten(mo, mo2, SpalteTyp), 0);
    EXPECT_GT(VergleicheTrainingszeiten(mo, mo2, SpalteOrt), 0);
    EXPECT_GT(VergleicheTrainingszeiten(mo, mo2, SpalteHaken), 0); // ticked rows first
}

} // namespace
