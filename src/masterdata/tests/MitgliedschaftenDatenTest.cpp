/*
 * Tests TMitgliedschaftenDaten, the editable list of membership kinds: adding up to a fixed limit,
 * counting how many persons use each kind, refusing to delete kinds that are in use, the delete
 * confirmation texts, reuse of freed IDs and saving in a given order. Persons come from the
 * fixture's Person helper.
 */
#include "masterdata/MitgliedschaftenDaten.h"
#include "StammdatenTestHilfe.h"

namespace {

class MitgliedschaftenDatenTest : public StammdatenTest {
protected:
    // Builds a kind from an empty record; the fee is held in cents, as BetragMitWaehrung turns
    // 12050 into 120,50.
    MitgliedschaftsTyp Art(Word id, const char* name, Integer beitrag)
    {
        MitgliedschaftsTyp m = NullRecord<MitgliedschaftsTyp>();
        m.ID = id;
        m.Bezeichnung.setText(name);
        m.Beitrag = beitrag;
        return m;
    }
};

TEST_F(MitgliedschaftenDatenTest, AKindInUseCannotBeDeletedAndFreedIDsAreGivenAgain)
{
    Person(1, "Anna", "Meier", Tag(2012, 4, 1)).Mitgliedschaft = 1;
    Person(2, "Berta", "Schulz", Tag(2011, 1, 1)).Mitgliedschaft = 9; // no such kind: counted nowhere
    TMitgliedschaftenDaten daten;
    for (Word id : {1, 2, 3})
        ASSERT_TRUE(daten.Hinzufuegen(Art(id, id == 1 ? "Aktiv" : "Passiv", 12050)));
    daten.ZaehleNutzung();
    EXPECT_EQ(daten.Anzahl(1), 1);
    EXPECT_EQ(daten.Anzahl(9), 0);
    // One kind in use anywhere in the selection blocks the whole delete.
    EXPECT_FALSE(daten.IstLoeschenMoeglich({1, 2}));
    EXPECT_TRUE(daten.IstLoeschenMoeglich({2}));
    EXPECT_EQ(daten.LoeschAbfrageString({1}), "Wollen Sie wirklich die Mitgliedschaft \"Aktiv\" löschen?");
    EXPECT_EQ(daten.LoeschAbfrageString({1, 2, 3}), "Wollen Sie wirklich alle Mitgliedschaften löschen?");
    EXPECT_EQ(daten.LoeschAbfrageString({2, 3}), "Wollen Sie wirklich 2 Mitgliedschaften löschen?");
    daten.Loeschen({2});
    // The freed ID 2 is handed out again instead of the next higher 4.
    EXPECT_EQ(daten.NeueMitgliedschaft().ID, 2);
    EXPECT_EQ(TMitgliedschaftenDaten::BetragMitWaehrung(12050), "120,50 €");
    EXPECT_EQ(daten.Liste.GetMitgliedschaftString(9), "?");
}

TEST_F(MitgliedschaftenDatenTest, FiftyKindsAreTheLimitAndSavingKeepsTheShownOrderAndIDs)
{
    TMitgliedschaftenDaten daten;
    // MaxMitgliedschaften kinds fill the list, so one more is refused.
    for (Word id = 1; id <= MaxMitgliedschaften; ++id)
        ASSERT_TRUE(daten.Hinzufuegen(Art(id, "Art", 0)));
    EXPECT_FALSE(daten.IstNeuMoeglich());
    EXPECT_FALSE(daten.Hinzufuegen(Art(51, "zu viel", 0)));

    TMitgliedschaftenDaten klein;
    klein.Hinzufuegen(Art(1, "Erste", 100));
    klein.Hinzufuegen(Art(2, "Zweite", 200));
    EXPECT_TRUE(klein.IstNeuMoeglich());
    // The argument gives the IDs in the shown order; the saved file then lists ID 2 first, and
    // each name stays with its ID.
    ASSERT_TRUE(klein.Speichern({2, 1}));
    TMitgliedschaftenDaten geladen;
    geladen.Laden();
    ASSERT_EQ(geladen.Liste.Count(), 2);
    EXPECT_EQ(geladen.Liste[0].ID, 2);
    EXPECT_EQ(geladen.Liste[1].Bezeichnung.text(), "Erste");
}

} // namespace
