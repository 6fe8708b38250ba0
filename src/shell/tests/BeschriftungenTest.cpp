/*
 * Checks the status-line texts that the caption classes build for a BeschriftungsListenModell
 * filled row by row. Each caption is attached to a list with SetzeListe, and the test then
 * compares GetGesamtAnzahlString, GetAuswahlString or GetStatusleisteString with the expected
 * German text. Rows carry ausgewaehlt and markiert flags, a daten value and an objekte vector
 * whose columns feed the extra counts and fees. Some captions also read counters passed to their
 * constructors, or the global state behind G(), which SetUp renews before each test. Table-driven
 * tests cover the plain noun captions for 0, 1 and 3 rows, and the others trace one extra each:
 * sex and activity splits, per-club parts, fees and currencies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/TabellenDateien.h"
#include "shell/Beschriftungen.h"

namespace {

class BeschriftungenTest : public ::testing::Test {
protected:
    // Runs before every test, so the clubs set by ZweiVereine and the AuchDivers setting changed
    // in one test start again from NeuerGlobalerZustand in the next.
    void SetUp() override { NeuerGlobalerZustand(); }

    // Rows "z0", "z1", …; the first `ausgewaehlt` selected and the first `markiert` checked.
    static void Fuelle(BeschriftungsListenModell& liste, int zeilen, int ausgewaehlt = 0, int markiert = 0)
    {
        // Clearing first lets one list be refilled between checks while the same caption stays
        // attached. For example, Fuelle(liste, 3, 2) after Fuelle(liste, 1, 1) leaves exactly
        // three rows with two selected.
        liste.zeilen.clear();
        for (int i = 0; i < zeilen; ++i) {
            // The reference from Neu is used only before the next call to Neu, so it never
            // outlives the row it names.
            auto& z = liste.Neu(QStringLiteral("z%1").arg(i));
            z.ausgewaehlt = i < ausgewaehlt;
            z.markiert = i < markiert;
        }
    }

    // Sets up two clubs so that the per-club parts of the Aktiven and Meldungen captions appear.
    // The arrays hold AnzahlStartrechte + 1 entries and are filled from index 1, so a row's club
    // number 1 or 2 selects SV Nord/SVN or SC Süd/SCS.
    static void ZweiVereine()
    {
        auto& g = G();
        g.AnzahlStartrechte = 2;
        g.Startrechte.assign(3, Str30 {});
        g.StartrechtKuerzel.assign(3, Str7 {});
        g.StartrechtMitDes.assign(3, false);
        g.Startrechte[1].setText(QStringLiteral("SV Nord"));
        g.Startrechte[2].setText(QStringLiteral("SC Süd"));
        g.StartrechtKuerzel[1].setText(QStringLiteral("SVN"));
        g.StartrechtKuerzel[2].setText(QStringLiteral("SCS"));
    }
};

// Every noun-only caption class with its singular and plural; the texts for 0, 1 and 3 rows follow
// from them.
struct NomenFall {
    // Name passed to SCOPED_TRACE, so a failing expectation names the caption class it came from.
    const char* klasse;
    // Builds a fresh caption for each case, so no caption state carries over from one case to the
    // next.
    std::function<std::unique_ptr<TTavoLabeledListViewBeschriftung>()> neu;
    QString singular;
    QString plural;
    // When true, the status line is only the total text. When false, it is the total text followed
    // by ", " and the selection text.
    bool nurGesamt;
};

// Wraps make_unique of a default-constructible caption class. Classes that need constructor
// arguments use their own lambda in the table instead.
template <class T> std::function<std::unique_ptr<TTavoLabeledListViewBeschriftung>()> Fabrik()
{
    return [] { return std::make_unique<T>(); };
}

// For each plain noun caption, the table entry alone fixes every text. A count of exactly 1 takes
// the singular, and 0 or 3 take the plural. The type name always equals the plural.
TEST_F(BeschriftungenTest, ListViewNomenFuerNullEinsUndViele)
{
    const std::vector<NomenFall> faelle = {
        {"TAktivenEinfachBeschriftung", Fabrik<TAktivenEinfachBeschriftung>(), "Aktiver", "Aktive", false},
        {"TTrainerBeschriftung", Fabrik<TTrainerBeschriftung>(), "Trainer", "Trainer", false},
        {"TKampfrichterBeschriftung", Fabrik<TKampfrichterBeschriftung>(), "Kampfrichter", "Kampfrichter", false},
        {"TTrainingszeitenEinfachBeschriftung", Fabrik<TTrainingszeitenEinfachBeschriftung>(), "Trainingszeit",
            "Trainingszeiten", false},
        {"TMitgliedschaftenBeschriftung", Fabrik<TMitgliedschaftenBeschriftung>(), "Mitgliedschaft", "Mitgliedschaften",
            false},
        {"TMannschaftenBeschriftung", Fabrik<TMannschaftenBeschriftung>(), "Mannschaft", "Mannschaften", false},
        {"TMailinglistenBeschriftung", Fabrik<TMailinglistenBeschriftung>(), "Mailingliste", "Mailinglisten", false},
        {"TMailinglisteBeschriftung", Fabrik<TMailinglisteBeschriftung>(), "Mail-Adresse", "Mail-Adressen", false},
        {"TKalenderEintraegeBeschriftung", Fabrik<TKalenderEintraegeBeschriftung>(), "Kalendereintrag",
            "Kalendereinträge", false},
        {"TKaderTabellenBeschriftung", Fabrik<TKaderTabellenBeschriftung>(), "Kader", "Kader", false},
        {"TStaffelklassenBeschriftung", Fabrik<TStaffelklassenBeschriftung>(), "Staffelklasse", "Staffelklassen",
            false},
        {"TJahrgangsklassenBeschriftung", Fabrik<TJahrgangsklassenBeschriftung>(), "Jahrgangsklasse",
            "Jahrgangsklassen", false},
        {"TVeranstaltungenBeschriftung", Fabrik<TVeranstaltungenBeschriftung>(), "Veranstaltung", "Veranstaltungen",
            false},
        {"TMeldungenEinfachBeschriftung", Fabrik<TMeldungenEinfachBeschriftung>(), "Meldung", "Meldungen", false},
        {"TEmpfaengerBeschriftung", Fabrik<TEmpfaengerBeschriftung>(), "Empfänger", "Empfänger", false},
        {"TDateienBeschriftung", Fabrik<TDateienBeschriftung>(), "Datei", "Dateien", false},
        {"TEMailAuswahlBeschreibung", Fabrik<TEMailAuswahlBeschreibung>(), "E-Mail-Adresse", "E-Mail-Adressen", false},
        {"TNeueVereinsRekordeBeschriftung", Fabrik<TNeueVereinsRekordeBeschriftung>(), "Vereinsrekord",
            "Vereinsrekorde", false},
        {"TNeueAltersklassenRekordeBeschriftung", Fabrik<TNeueAltersklassenRekordeBeschriftung>(),
            "Altersklassenrekord", "Altersklassenrekorde", false},
        {"TEMailProtokollEintraegeBeschriftung", Fabrik<TEMailProtokollEintraegeBeschriftung>(),
            "E-Mailversand-Protokolleintrag", "E-Mailversand-Protokolleinträge", false},
        {"TAusschlussIntervalleBeschriftung", Fabrik<TAusschlussIntervalleBeschriftung>(), "Ausschluss-Intervall",
            "Ausschluss-Intervalle", false},
        {"TAbschnitteBeschriftung", Fabrik<TAbschnitteBeschriftung>(), "Abschnitt", "Abschnitte", true},
        {"TKalenderBeschriftung", Fabrik<TKalenderBeschriftung>(), "Kalendereintrag", "Kalendereinträge", true},
        {"TSaisonBeschriftung", Fabrik<TSaisonBeschriftung>(), "WK-Saison", "WK-Saisons", true},
        {"TUnterverzeichnisBeschriftung", Fabrik<TUnterverzeichnisBeschriftung>(), "Auswertungs-Verzeichnis",
            "Auswertungs-Verzeichnisse", true},
        {"TAdressenBeschriftung", Fabrik<TAdressenBeschriftung>(), "Adresse", "Adressen", true},
        {"TPersonenBeschriftung", Fabrik<TPersonenBeschriftung>(), "Person", "Personen", true},
        {"TMastersDMSVeranstaltungenBeschriftung", Fabrik<TMastersDMSVeranstaltungenBeschriftung>(),
            "Masters-DMS-Veranstaltung", "Masters-DMS-Veranstaltungen", true},
        {"TAktivenRekordBeschriftung", Fabrik<TAktivenRekordBeschriftung>(), "Aktiver", "Aktive", true},
        {"TSingleTrainerBeschriftung", Fabrik<TSingleTrainerBeschriftung>(), "Trainer", "Trainer", true},
        {"TSingleKampfrichterBeschriftung", Fabrik<TSingleKampfrichterBeschriftung>(), "Kampfrichter", "Kampfrichter",
            true},
        {"TPflichtzeitenBeschriftung(true)", [] { return std::make_unique<TPflichtzeitenBeschriftung>(true); },
            "Pflichtzeit", "Pflichtzeiten", false},
        {"TPflichtzeitenBeschriftung(false)", [] { return std::make_unique<TPflichtzeitenBeschriftung>(false); },
            "Jahrgangsklasse", "Jahrgangsklassen", false},
        {"TStreckenBeschriftung", [] { return std::make_unique<TStreckenBeschriftung>(false); }, "Strecke", "Strecken",
            true},
    };
    // One list is shared by every case. Fuelle clears it before each count, so the rows left by
    // one case do not reach the next.
    BeschriftungsListenModell liste;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klasse);
        auto b = f.neu();
        b->SetzeListe(&liste);
        EXPECT_EQ(b->GetSingularBezeichnung(), f.singular);
        EXPECT_EQ(b->GetPluralBezeichnung(), f.plural);
        // The type name is compared with the plural even where the plural matches the singular, as
        // for Trainer or Kader.
        EXPECT_EQ(b->GetTypenBezeichnung(), f.plural);
        // The total and the selection choose their nouns on their own. With 3 rows and 2 selected,
        // both use the plural: "3 Aktive" and "2 Aktive ausgewählt".
        const struct {
            int zeilen, ausgewaehlt;
            QString gesamt, auswahl;
        } mengen[] = {
            {0, 0, "0 " + f.plural, "0 " + f.plural + " ausgewählt"},
            {1, 1, "1 " + f.singular, "1 " + f.singular + " ausgewählt"},
            {3, 2, "3 " + f.plural, "2 " + f.plural + " ausgewählt"},
        };
        for (const auto& m : mengen) {
            Fuelle(liste, m.zeilen, m.ausgewaehlt);
            EXPECT_EQ(b->GetGesamtAnzahlString(), m.gesamt);
            // Builds the expected line from the total and selection texts, using nurGesamt to
            // decide whether the selection part is appended.
            EXPECT_EQ(b->GetStatusleisteString(), f.nurGesamt ? m.gesamt : m.gesamt + ", " + m.auswahl);
        }
    }
}

// One worked example of the table rule, for a single selected Aktiver and then for an empty list.
TEST_F(BeschriftungenTest, ListViewBeispielEinAktiverAusgewaehlt)
{
    BeschriftungsListenModell liste;
    Fuelle(liste, 1, 1);
    TAktivenEinfachBeschriftung b;
    b.SetzeListe(&liste);
    EXPECT_EQ(b.GetStatusleisteString(), "1 Aktiver, 1 Aktiver ausgewählt");
    Fuelle(liste, 0);
    EXPECT_EQ(b.GetStatusleisteString(), "0 Aktive, 0 Aktive ausgewählt");
}

// Captions that were never given a list behave as if it had no rows. The counter below reports one
// male active, yet no bracket part appears with zero rows.
TEST_F(BeschriftungenTest, OhneListeKeineZeilen)
{
    TMannschaftenCheckBeschriftung c;
    EXPECT_EQ(c.GetStatusleisteString(), "0 von 0 Mannschaften ausgewählt");
    AktivenZaehler z {{1, 0, 0}, 1, 0};
    TAktivenBeschriftung a(z);
    EXPECT_EQ(a.GetStatusleisteString(), "0 Aktive, 0 Aktive ausgewählt");
}

// Like NomenFall, but for check-list captions. Their line reads "<checked> von <rows> <noun>",
// where the noun is the singular only when there is exactly one row.
struct CheckFall {
    const char* klasse;
    std::function<std::unique_ptr<TLabeledCheckListeBeschriftung>()> neu;
    QString singular;
    QString plural;
    // When true, the trailing " ausgewählt" is left off the line.
    bool kurz;
};

template <class T> std::function<std::unique_ptr<TLabeledCheckListeBeschriftung>()> CheckFabrik()
{
    return [] { return std::make_unique<T>(); };
}

// Walks each check-list caption through 0 rows, 1 unchecked row, 1 checked row and 3 rows with 2
// checked. Only the row total picks the noun: "0 von 1 Mannschaft" is singular although nothing is
// checked.
TEST_F(BeschriftungenTest, CheckListenNomenFuerNullEinsUndViele)
{
    const std::vector<CheckFall> faelle = {
        {"TAktivenCheckBeschriftung", CheckFabrik<TAktivenCheckBeschriftung>(), "Aktiven", "Aktiven", false},
        {"TMannschaftenCheckBeschriftung", CheckFabrik<TMannschaftenCheckBeschriftung>(), "Mannschaft", "Mannschaften",
            false},
        {"TMannschaftenCheckKurzBeschriftung", CheckFabrik<TMannschaftenCheckKurzBeschriftung>(), "Mannschaft",
            "Mannschaften", true},
        {"TTrainerCheckBeschriftung", CheckFabrik<TTrainerCheckBeschriftung>(), "Trainer", "Trainern", false},
        {"TKampfrichterCheckBeschriftung", CheckFabrik<TKampfrichterCheckBeschriftung>(), "Kampfrichter",
            "Kampfrichtern", false},
        {"TAltersklassenrekordeKurzBeschriftung", CheckFabrik<TAltersklassenrekordeKurzBeschriftung>(), "Alterskl.",
            "Alterskl.", false},
        {"TAltersklassenrekordeHistorieKurzBeschriftung", CheckFabrik<TAltersklassenrekordeHistorieKurzBeschriftung>(),
            "Altersklassen", "Altersklassen", true},
        {"TZeitbezugCheckBeschriftung", CheckFabrik<TZeitbezugCheckBeschriftung>(), "Alterskl.", "Alterskl.", false},
        {"TAbschnitteCheckKurzBeschriftung", CheckFabrik<TAbschnitteCheckKurzBeschriftung>(), "Abschnitt",
            "Abschnitten", true},
        {"TWettkampfSaisonsCheckBeschriftung", CheckFabrik<TWettkampfSaisonsCheckBeschriftung>(), "Wettkampf-Saison",
            "Wettkampf-Saisons", false},
        {"TWKSaisonsCheckBeschriftung", CheckFabrik<TWKSaisonsCheckBeschriftung>(), "WK-Saison", "WK-Saisons", false},
        {"TJahrgangsklassenCheckBeschriftung", CheckFabrik<TJahrgangsklassenCheckBeschriftung>(), "Jahrgangsklasse",
            "Jahrgangsklassen", false},
        {"TVerzeichnisCheckBezeichnung", CheckFabrik<TVerzeichnisCheckBezeichnung>(), "Verzeichnis", "Verzeichnissen",
            false},
        {"TTeilnehmerCheckBeschreibung", CheckFabrik<TTeilnehmerCheckBeschreibung>(), "Teilnehmer", "Teilnehmern",
            false},
        {"TStreckenCheckKurzBeschriftung", CheckFabrik<TStreckenCheckKurzBeschriftung>(), "Strecke", "Strecken", true},
        {"TKaderCheckBeschriftung", CheckFabrik<TKaderCheckBeschriftung>(), "Kader", "Kadern", false},
        {"TJahrgaengeCheckBeschriftung", CheckFabrik<TJahrgaengeCheckBeschriftung>(), "Jahrgang", "Jahrgängen", true},
        {"TEigeneListenCheckBeschriftung", CheckFabrik<TEigeneListenCheckBeschriftung>(), "Eigenen Liste",
            "Eigenen Listen", false},
        {"TJahrgangsklassenCheckKurzBeschriftung", CheckFabrik<TJahrgangsklassenCheckKurzBeschriftung>(),
            "Jahrgangsklasse", "Jahrgangsklassen", true},
        {"TVereineCheckBeschriftung", CheckFabrik<TVereineCheckBeschriftung>(), "Verein", "Vereinen", false},
        {"TOptionenCheckBeschriftung", CheckFabrik<TOptionenCheckBeschriftung>(), "Option", "Optionen", false},
        {"TAnsprechparterCheckBeschriftung", CheckFabrik<TAnsprechparterCheckBeschriftung>(), "Ansprechpartner",
            "Ansprechpartnern", false},
        {"TGeschaeftsfuehrerCheckBeschriftung", CheckFabrik<TGeschaeftsfuehrerCheckBeschriftung>(), "Geschäftsführer",
            "Geschäftsführern", false},
        {"TElternAdressenCheckBeschriftung", CheckFabrik<TElternAdressenCheckBeschriftung>(), "Eltern-Mail-Adresse",
            "Eltern-Mail-Adressen", false},
        {"TAktivenAdressenCheckBeschriftung", CheckFabrik<TAktivenAdressenCheckBeschriftung>(), "Aktiven-Mail-Adresse",
            "Aktiven-Mail-Adressen", false},
        {"TTrainerAdressenCheckBeschriftung", CheckFabrik<TTrainerAdressenCheckBeschriftung>(), "Trainer-Mail-Adresse",
            "Trainer-Mail-Adressen", false},
        {"TKampfrichterAdressenCheckBeschriftung", CheckFabrik<TKampfrichterAdressenCheckBeschriftung>(),
            "Kampfrichter-Mail-Adresse", "Kampfrichter-Mail-Adressen", false},
        {"TAdressenCheckBeschriftung", CheckFabrik<TAdressenCheckBeschriftung>(), "Mail-Adresse", "Mail-Adressen",
            false},
    };
    BeschriftungsListenModell liste;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klasse);
        auto b = f.neu();
        b->SetzeListe(&liste);
        // A default QString appends nothing, so the short captions end right after the noun.
        const QString ende = f.kurz ? QString() : QStringLiteral(" ausgewählt");
        Fuelle(liste, 0);
        EXPECT_EQ(b->GetStatusleisteString(), "0 von 0 " + f.plural + ende);
        Fuelle(liste, 1, 0, 0);
        EXPECT_EQ(b->GetStatusleisteString(), "0 von 1 " + f.singular + ende);
        Fuelle(liste, 1, 0, 1);
        EXPECT_EQ(b->GetStatusleisteString(), "1 von 1 " + f.singular + ende);
        Fuelle(liste, 3, 0, 2);
        EXPECT_EQ(b->GetStatusleisteString(), "2 von 3 " + f.plural + ende);
    }
}

// If markiertZaehler is set on the list, the checked count comes from it and not from the rows'
// flags. Here no row is checked, yet the line reads "2 von 5".
TEST_F(BeschriftungenTest, CheckListeZaehltMitDemZaehlerDerListe)
{
    BeschriftungsListenModell liste;
    Fuelle(liste, 5, 0, 0);
    liste.markiertZaehler = 2;
    TTrainerCheckBeschriftung b;
    b.SetzeListe(&liste);
    EXPECT_EQ(b.GetStatusleisteString(), "2 von 5 Trainern ausgewählt");

    TMannschaftenCheckBeschriftung m;
    m.SetzeListe(&liste);
    Fuelle(liste, 1);
    // Fuelle does not touch markiertZaehler, so it is set back to 0 by hand before checking the
    // one-row texts.
    liste.markiertZaehler = 0;
    EXPECT_EQ(m.GetStatusleisteString(), "0 von 1 Mannschaft ausgewählt");
    TStreckenCheckKurzBeschriftung s;
    s.SetzeListe(&liste);
    // The short caption gives the same count as the long one, only without " ausgewählt".
    EXPECT_EQ(s.GetStatusleisteString(), "0 von 1 Strecke");
}

// A listbox caption counts the selected rows (ausgewaehlt) rather than the checked ones, and takes
// its noun from the row total. One selected row out of four therefore reads "1 von 4
// Mail-Adressen".
TEST_F(BeschriftungenTest, ListboxWaehltDasWortNachDerZeilenzahl)
{
    BeschriftungsListenModell liste;
    TAdressenListboxBeschriftung b;
    b.SetzeListe(&liste);
    Fuelle(liste, 0);
    EXPECT_EQ(b.GetStatusleisteString(), "0 von 0 Mail-Adressen ausgewählt");
    Fuelle(liste, 1, 1);
    EXPECT_EQ(b.GetStatusleisteString(), "1 von 1 Mail-Adresse ausgewählt");
    Fuelle(liste, 4, 1);
    EXPECT_EQ(b.GetStatusleisteString(), "1 von 4 Mail-Adressen ausgewählt");
}

// These captions take the total from the list's rows but the selection from a counter owned by the
// dialog. They hold on to that counter and read it at call time, so it must outlive them.
TEST_F(BeschriftungenTest, AuswahlNachZaehlerDesDialogs)
{
    BeschriftungsListenModell liste;
    Fuelle(liste, 4, 4); // selected rows do not matter, the dialog's counter does
    Word markiert = 1;
    Byte einheiten = 3;
    Word mit = 2, ohne = 1;

    TAktivenImportExportBeschriftung import(markiert);
    TTrainingszeitenBeschriftung training(einheiten);
    TTeilnehmerBeschriftung teilnehmer(markiert);
    TStaffelnBeschriftung staffeln(markiert);
    TAbmeldungenBeschriftung abmeldungen(markiert);
    TMeldungenAktualisierenBeschriftung aktualisieren(markiert);
    TMeldungenStartkartenBeschriftung startkarten(markiert);
    TRekordeUeberpruefenBeschriftung rekorde(markiert);
    // The mit and ohne counters add the bracket "[2 mit Teilnahme, 1 ohne Teilnahme]" after the
    // selection text.
    TDMSJMannschaftenBeschriftung dmsj(markiert, mit, ohne);
    TMannschaftenMeldungenBeschriftung kombinationen(markiert);
    // Attaches all ten captions to the same list, so each one reports 4 rows as its total.
    for (TTavoLabeledListViewBeschriftung* b :
        std::initializer_list<TTavoLabeledListViewBeschriftung*> {&import, &training, &teilnehmer, &staffeln,
            &abmeldungen, &aktualisieren, &startkarten, &rekorde, &dmsj, &kombinationen})
        b->SetzeListe(&liste);

    EXPECT_EQ(import.GetStatusleisteString(), "4 Aktive, 1 Aktiver ausgewählt");
    EXPECT_EQ(training.GetStatusleisteString(), "4 Trainingszeiten, 3 Trainingszeiten ausgewählt");
    EXPECT_EQ(teilnehmer.GetStatusleisteString(), "4 Teilnehmer, 1 Teilnehmer ausgewählt");
    EXPECT_EQ(staffeln.GetStatusleisteString(), "4 Staffeln, 1 Staffel ausgewählt");
    EXPECT_EQ(abmeldungen.GetStatusleisteString(), "4 Abmeldungen, 1 Abmeldung ausgewählt");
    EXPECT_EQ(aktualisieren.GetStatusleisteString(), "4 Meldungen, 1 Meldung ausgewählt");
    // Only the selection text is compared for this caption.
    EXPECT_EQ(startkarten.GetAuswahlString(), "1 Meldung ausgewählt");
    EXPECT_EQ(rekorde.GetStatusleisteString(), "4 Ergebnisse, 1 Ergebnis ausgewählt");
    EXPECT_EQ(dmsj.GetStatusleisteString(),
        "4 DMS-J Mannschaften, 1 DMS-J Mannschaft ausgewählt [2 mit Teilnahme, 1 ohne Teilnahme]");
    // This caption shows just the dialog's count followed by "gewählt", with no total part.
    EXPECT_EQ(kombinationen.GetStatusleisteString(), "1 Kombination gewählt");

    // Changing the variable after construction changes the text, which shows the captions read the
    // counter each time. A count of 0 then switches to the plural noun.
    markiert = 0; // the line follows the dialog's counter
    EXPECT_EQ(import.GetAuswahlString(), "0 Aktive ausgewählt");
    EXPECT_EQ(dmsj.GetAuswahlString(), "0 DMS-J Mannschaften ausgewählt");
    EXPECT_EQ(kombinationen.GetStatusleisteString(), "0 Kombinationen gewählt");
}

// The bracket shows the counter's sex and activity split, while the leading number is the row
// count. Twelve rows with counter 7/5 and 10/2 read "12 Aktive [7 männlich, 5 weiblich / 10 aktiv,
// 2 inaktiv]".
TEST_F(BeschriftungenTest, AktivenStatuszeileNachGeschlechtUndAktivitaet)
{
    BeschriftungsListenModell liste;
    // The caption keeps a reference to z, so later assignments to z change its texts without
    // building it again.
    AktivenZaehler z;
    TAktivenBeschriftung b(z);
    b.SetzeListe(&liste);
    EXPECT_EQ(b.GetStatusleisteString(), "0 Aktive, 0 Aktive ausgewählt"); // no brackets when empty

    Fuelle(liste, 12, 3);
    z.Geschlecht = {7, 5, 0};
    z.Aktive = 10;
    z.Inaktive = 2;
    EXPECT_EQ(
        b.GetStatusleisteString(), "12 Aktive [7 männlich, 5 weiblich / 10 aktiv, 2 inaktiv], 3 Aktive ausgewählt");

    Fuelle(liste, 1, 0);
    z = {{0, 0, 1}, 1, 0}; // sex 3 counts in the total but is listed only while allowed
    EXPECT_EQ(b.GetGesamtAnzahlString(), "1 Aktiver [0 männlich, 0 weiblich / 1 aktiv, 0 inaktiv]");
    // Switching this setting on adds "1 divers" from the third Geschlecht slot to the list of
    // sexes.
    G().Einstellungen->AuchDivers = true;
    EXPECT_EQ(b.GetGesamtAnzahlString(), "1 Aktiver [0 männlich, 0 weiblich, 1 divers / 1 aktiv, 0 inaktiv]");

    // Same total text as TAktivenBeschriftung, with no selection part after it.
    TAktivenOhneSelektionBeschriftung ohne(z);
    ohne.SetzeListe(&liste);
    EXPECT_EQ(ohne.GetStatusleisteString(), "1 Aktiver [0 männlich, 0 weiblich, 1 divers / 1 aktiv, 0 inaktiv]");
}

// A per-club part "(SVN: 2, SCS: 1)" appears only when more than one club is set up and at least
// two of the clubs have rows. Each row's club number is read from objekte[5].
TEST_F(BeschriftungenTest, AktivenMitStammvereinNurBeiMehrerenVereinenMitZeilen)
{
    BeschriftungsListenModell liste;
    // Fills objekte up to index 5 so the club column exists. The earlier columns stay empty.
    auto zeile = [&](int verein) {
        auto& r = liste.Neu(QStringLiteral("x"));
        r.objekte = {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(verein)};
    };
    AktivenZaehler z {{2, 1, 0}, 3, 0};
    TAktivenMitStammvereinBeschriftung b(z);
    b.SetzeListe(&liste);
    zeile(1);
    zeile(2);
    zeile(1);
    // One club: no per-club part.
    EXPECT_EQ(b.GetGesamtAnzahlString(), "3 Aktive [2 männlich, 1 weiblich / 3 aktiv, 0 inaktiv]");

    // With two clubs, the rows with club 1 give SVN: 2 and the row with club 2 gives SCS: 1.
    ZweiVereine();
    EXPECT_EQ(b.GetGesamtAnzahlString(), "3 Aktive [2 männlich, 1 weiblich / 3 aktiv, 0 inaktiv (SVN: 2, SCS: 1)]");

    liste.zeilen.clear();
    zeile(2);
    zeile(7); // a club number outside the clubs counts nowhere
    z = {{1, 1, 0}, 2, 0};
    // Only club 2 is left with a row, so the per-club part is dropped although two clubs are set
    // up.
    EXPECT_EQ(b.GetGesamtAnzahlString(), "2 Aktive [1 männlich, 1 weiblich / 2 aktiv, 0 inaktiv]");
}

// A result row of the evaluation list.
PErgebnisTyp Ergebnis(
    const char* vorname, const char* nachname, int geschlecht, const char* lagen, int status, int rekord = 0)
{
    // Builds a result with a fixed age range Von 80 to Bis 99. The names, sex, stroke text, status
    // and record kind come from the arguments.
    PErgebnisTyp e;
    e.Daten.Vorname.setText(QString::fromUtf8(vorname));
    e.Daten.Nachname.setText(QString::fromUtf8(nachname));
    e.Daten.Geschlecht = static_cast<Byte>(geschlecht);
    e.Daten.LagenStr.setText(QString::fromUtf8(lagen));
    e.Daten.Status = static_cast<Byte>(status);
    e.Daten.VRArt = static_cast<Byte>(rekord);
    e.Daten.Von.setText(QStringLiteral("80"));
    e.Daten.Bis.setText(QStringLiteral("99"));
    return e;
}

// Five results split into 3 male and 2 female. Each sex is broken into three summands. Tom's two
// rows and the team row put one into each male summand, while both of Anna's rows fall into the
// first female one. The same first and last name count as one Teilnehmer, and the row named "1.
// Mannschaft" counts as one Staffel. The two non-zero record kinds give one AKR and one VR.
TEST_F(BeschriftungenTest, EinzelAuswertungZaehltGeschlechterTeilnehmerRekordeUndStatus)
{
    std::vector<PErgebnisTyp> e = {
        Ergebnis("Anna", "Berg", 2, "F 100", 1, 4), Ergebnis("Anna", "Berg", 2, "R 100", 2),
        Ergebnis("Tom", "Kurz", 1, "B  50", 1, 6), Ergebnis("1. Mannschaft", "", 1, "F4x100", 1),
        Ergebnis("Tom", "Kurz", 1, "F 100s", 3), // a relay leg: its state is not counted
    };
    // The rows hold pointers into e, so e must stay unchanged and alive while the caption reads
    // them.
    BeschriftungsListenModell liste;
    for (const auto& x : e)
        liste.Neu().daten = QVariant::fromValue(&x);

    TEinzelAuswertungBeschriftung b(false);
    b.SetzeListe(&liste);
    EXPECT_EQ(b.GetGesamtAnzahlString(),
        "5 Ergebnisse [3 männlich ( 1 + 1 + 1 ), 2 weiblich ( 2 + 0 + 0 ) / 2 Teilnehmer, 1 Staffel / 1 AKR, 1 VR"
        " / 1 Disq.]");
    // Besides the text, the caption exposes the distinct swimmers and relays it found: Anna Berg
    // and Tom Kurz, and one relay.
    EXPECT_EQ(b.Schwimmer().size(), 2);
    EXPECT_EQ(b.Staffeln().size(), 1);

    TEinzelAuswertungBeschriftung erster(true); // no records for the first entry
    // Keeps only Anna's freestyle row. Her record kind is not reported, and this text also has no
    // summands or status part.
    liste.zeilen.resize(1);
    erster.SetzeListe(&liste);
    EXPECT_EQ(erster.GetGesamtAnzahlString(), "1 Ergebnis [1 weiblich / 1 Teilnehmer]");
    liste.zeilen.clear();
    // With no rows, only the count remains, and both the bracket and the swimmer set are empty.
    EXPECT_EQ(erster.GetGesamtAnzahlString(), "0 Ergebnisse");
    EXPECT_TRUE(erster.Schwimmer().isEmpty());
}

// objekte[1] holds a value per event, and the bracket lists how many events have each known value.
// For 2, 1, 2, 3, 99 the bracket shows one 25m, two 50m and one Open, while 99 appears in no
// group. The total still counts all 5 rows.
TEST_F(BeschriftungenTest, VeranstaltungenNachBahnen)
{
    BeschriftungsListenModell liste;
    TVeranstaltungenMitBahnlaengenBeschriftung b(1);
    b.SetzeListe(&liste);
    EXPECT_EQ(b.GetGesamtAnzahlString(), "0 Veranstaltungen");
    for (int bahn : {2, 1, 2, 3, 99})
        liste.Neu().objekte = {QVariant(), QVariant(bahn)};
    EXPECT_EQ(b.GetGesamtAnzahlString(), "5 Veranstaltungen [1x25m-Bahn, 2x50m-Bahn, 1xOpen]");
}

// Each row points at a MeldungsStatistikTyp, and the amounts are summed per currency. Currency 2
// adds up to 1250 + 50 = 1300 and shows as "13,00 CHF". EUR is listed as 0,00 although no row uses
// it.
TEST_F(BeschriftungenTest, VeranstaltungenMitMeldegeldZeigtEuroImmer)
{
    BeschriftungsListenModell liste;
    TVeranstaltungenMitMeldegeldBeschriftung b;
    b.SetzeListe(&liste);
    // The rows hold pointers into wk, so wk must not be resized while the caption is attached.
    std::vector<MeldungsStatistikTyp> wk(4);
    wk[0].Waehrung = 2;
    wk[0].GesamtBetrag = 1250;
    wk[1].Waehrung = 2;
    wk[1].GesamtBetrag = 50;
    wk[2].Waehrung = 12; // no such currency: skipped
    wk[2].GesamtBetrag = 999;
    wk[3].Waehrung = 9;
    // 10000000 in hundredths prints as 100000,00, with no rounding and no thousands separator.
    wk[3].GesamtBetrag = 10000000; // beyond eight characters, still exact
    for (const auto& w : wk)
        liste.Neu().objekte = {QVariant::fromValue(&w)};
    EXPECT_EQ(b.GetGesamtAnzahlString(), "4 Veranstaltungen [0,00 EUR, 13,00 CHF, 100000,00 CAD]");
}

// Only checked rows add fees. The flag selects the column: false sums objekte[4] (550 + 700 =
// 1250, so 12,50) and true sums objekte[3] (100 + 200 = 300, so 3,00). The unchecked middle row is
// skipped.
TEST_F(BeschriftungenTest, MeldegeldDerMarkiertenZeilen)
{
    BeschriftungsListenModell liste;
    auto zeile = [&](bool markiert, int geld3, int geld4) {
        auto& r = liste.Neu();
        r.markiert = markiert;
        r.objekte = {0, 0, 0, geld3, geld4};
    };
    zeile(true, 100, 550);
    zeile(false, 100, 700);
    zeile(true, 200, 700);
    // The selection count comes from this variable, not from the checked rows. Here both happen to
    // be 2.
    Word anzahl = 2;
    TMeldungsVorschlaegeBeschriftung einzel(anzahl, QStringLiteral("EUR"), false);
    TMeldungsVorschlaegeBeschriftung staffel(anzahl, QStringLiteral("EUR"), true);
    einzel.SetzeListe(&liste);
    staffel.SetzeListe(&liste);
    EXPECT_EQ(einzel.GetStatusleisteString(), "3 Vorschläge, 2 Vorschläge ausgewählt [12,50 EUR Meldegeld]");
    EXPECT_EQ(staffel.GetAuswahlString(), "2 Vorschläge ausgewählt [3,00 EUR Meldegeld]");

    TTeilnehmerMeldungenBeschriftung strecken(anzahl, QStringLiteral("CHF"), 4, false);
    strecken.SetzeListe(&liste);
    EXPECT_EQ(strecken.GetAuswahlString(), "2 WK-Strecken ausgewählt [12,50 CHF Meldegeld]");
    // The cent total is also kept in FMeldegeld: 1250 for objekte[4].
    EXPECT_EQ(strecken.FMeldegeld, 1250);
    anzahl = 1;
    TMannschaftMeldungenBeschriftung mannschaft(anzahl, QStringLiteral("EUR"), 4, true);
    mannschaft.SetzeListe(&liste);
    // With anzahl 1 the selection is singular, while the fee still sums both checked rows'
    // objekte[3] to 300.
    EXPECT_EQ(mannschaft.GetStatusleisteString(), "3 Aktive, 1 Aktiver ausgewählt [3,00 EUR Meldegeld]");
    EXPECT_EQ(mannschaft.FMeldegeld, 300);
}

// objekte[2] holds a row's entries, objekte[3] its fee and objekte[4] its club. The number in
// front sums the entries, while the noun follows the row count, so one row with zero entries reads
// "0 Meldung".
TEST_F(BeschriftungenTest, MeldungenEinerVeranstaltung)
{
    BeschriftungsListenModell liste;
    auto zeile = [&](const char* name, int meldungen, int geld, int verein) {
        auto& r = liste.Neu(QString::fromUtf8(name));
        r.objekte = {0, 0, meldungen, geld, verein};
    };
    TMeldungenBeschriftung b(true, true, QStringLiteral("EUR"));
    b.SetzeListe(&liste);
    zeile("Berg, Anna", 0, 0, 1);
    EXPECT_EQ(b.GetGesamtAnzahlString(), "0 Meldung"); // the noun follows the rows, the number the entries

    zeile("Kurz, Tom", 1, 500, 2);
    zeile("1. Mannschaft", 1, 1200, 2);
    // Row 0 now has 2 entries and 800. Together with Tom (1, 500) and the team row (1, 1200) that
    // gives 4 entries. Three of them are individual and one, from the row named "1. Mannschaft",
    // is a relay. The fees add up to 2500, shown as 25,00 EUR, and there are 3 Teilnehmer. The
    // selection text counts the one selected row.
    liste.zeilen[0].objekte[2] = 2;
    liste.zeilen[0].objekte[3] = 800;
    liste.zeilen[1].ausgewaehlt = true;
    EXPECT_EQ(b.GetStatusleisteString(),
        "4 Meldungen [3 Einzelmeldungen, 1 Staffelmeldung, 3 Teilnehmer, 25,00 EUR Meldegeld], 1 Teilnehmer "
        "ausgewählt");

    ZweiVereine();
    // Sets the club column, which adds per-club fees: SVN gets Anna's 800 (8,00), SCS gets 500 +
    // 1200 (17,00).
    liste.vereinsSpalte = 4;
    EXPECT_EQ(b.GetGesamtAnzahlString(),
        "4 Meldungen [3 Einzelmeldungen, 1 Staffelmeldung, 3 Teilnehmer, 25,00 EUR "
        "Meldegeld (SVN:8,00 EUR, SCS:17,00 EUR)]");

    // With the second flag false the relay count is left out, but the total of 4 still includes
    // the relay entry.
    TMeldungenBeschriftung nurEinzel(true, false, QStringLiteral("EUR"));
    nurEinzel.SetzeListe(&liste);
    // -1 turns the per-club fee part off again for this caption.
    liste.vereinsSpalte = -1;
    EXPECT_EQ(nurEinzel.GetGesamtAnzahlString(), "4 Meldungen [3 Einzelmeldungen, 3 Teilnehmer, 25,00 EUR Meldegeld]");
}

// The total part splits all rows into individual and relay proposals. The selection part does the
// same for the checked rows and adds their fees from objekte[4].
TEST_F(BeschriftungenTest, GesamtMeldungsvorschlaege)
{
    BeschriftungsListenModell liste;
    TGesamtMeldungenVorschlaegeBeschriftung b(true, true, QStringLiteral("EUR"));
    b.SetzeListe(&liste);
    EXPECT_EQ(b.GetStatusleisteString(), "0 Meldungsvorschläge, 0 Meldungsvorschläge ausgewählt");
    const char* namen[] = {"A", "B", "C", "1. Mannschaft", "2. Mannschaft", "D"};
    // Rows A, B, C and the two teams are checked, and D is not. That gives 3 individual and 2
    // relay among the checked rows, with 5 × 250 = 1250 shown as 12,50 EUR.
    for (int i = 0; i < 6; ++i) {
        auto& r = liste.Neu(QString::fromUtf8(namen[i]));
        r.markiert = i < 5;
        r.objekte = {0, 0, 0, 0, 250};
    }
    EXPECT_EQ(b.GetStatusleisteString(),
        "6 Meldungsvorschläge [4 Einzelmeldungen, 2 Staffelmeldungen], 5 Meldungsvorschläge [3 Einzelmeldungen, 2 "
        "Staffelmeldungen, 12,50 EUR Meldegeld] ausgewählt");
    // Keeps only row A: one individual proposal, 0 relays and 2,50 EUR. The relay part still shows
    // even at zero.
    liste.zeilen.resize(1);
    EXPECT_EQ(b.GetStatusleisteString(),
        "1 Meldungsvorschlag [1 Einzelmeldung, 0 Staffelmeldungen], 1 Meldungsvorschlag [1 Einzelmeldung, 0 "
        "Staffelmeldungen, 2,50 EUR Meldegeld] ausgewählt");
}

TEST_F(BeschriftungenTest, WeitereZusaetze)
{
    BeschriftungsListenModell liste;
    Fuelle(liste, 2, 1);

    TStaffelOptimierungsAlternativenBeschriftung alternativen(1); // the given number, not the rows
    alternativen.SetzeListe(&liste);
    // The constructor's 1 picks the words, and the two rows in the list are ignored.
    EXPECT_EQ(alternativen.GetStatusleisteString(), "1 mögliche Ergebnis");

    TZeitenAuswahlBeschriftung zeiten(3, 1, true);
    zeiten.SetzeListe(&liste);
    // With the flag set, the bracket reports the two numbers given to the constructor as allowed
    // and not allowed evidence. The leading 2 is the row count.
    EXPECT_EQ(zeiten.GetStatusleisteString(), "2 Ergebnisse [3 als Nachweis zulässig, 1 als Nachweis unzulässig]");
    TZeitenAuswahlBeschriftung ohneFlag(3, 1, false);
    ohneFlag.SetzeListe(&liste);
    EXPECT_EQ(ohneFlag.GetStatusleisteString(), "2 Ergebnisse");

    // With true, this caption adds a selection part, which it lacks when built with false as in
    // the noun table.
    TStreckenBeschriftung manuell(true);
    manuell.SetzeListe(&liste);
    EXPECT_EQ(manuell.GetStatusleisteString(), "2 Strecken, 1 Strecke ausgewählt");

    // objekte[1] holds each row's sex code. One row with 0 and two with 1 read "1 männlich / 2
    // weiblich".
    liste.zeilen[0].objekte = {QVariant(), QVariant(0)};
    liste.zeilen[1].objekte = {QVariant(), QVariant(1)};
    liste.Neu().objekte = {QVariant(), QVariant(1)};
    TKaderTabelleBeschriftung kader;
    kader.SetzeListe(&liste);
    EXPECT_EQ(kader.GetStatusleisteString(), "3 Altersklassen [1 männlich / 2 weiblich], 1 Altersklasse ausgewählt");
    liste.zeilen.clear();
    // With no rows, the sex bracket stays in place with both counts at 0.
    EXPECT_EQ(kader.GetGesamtAnzahlString(), "0 Altersklassen [0 männlich / 0 weiblich]");
}

// BetragText prints hundredths as units, a comma and exactly two digits, keeps the minus sign and
// uses no thousands separator. WaehrungsKuerzel returns an empty text for codes it does not know,
// shown here for 0 and 10.
TEST(Betrag, TextMitZweiNachkommastellen)
{
    EXPECT_EQ(BetragText(0), "0,00");
    EXPECT_EQ(BetragText(5), "0,05");
    EXPECT_EQ(BetragText(-1250), "-12,50");
    EXPECT_EQ(BetragText(123456789), "1234567,89");
    EXPECT_EQ(WaehrungsKuerzel(1), "EUR");
    EXPECT_EQ(WaehrungsKuerzel(9), "CAD");
    EXPECT_EQ(WaehrungsKuerzel(0), "");
    EXPECT_EQ(WaehrungsKuerzel(10), "");
}

} // namespace
