/*
 * Tests EingabeZustand, the per-dialog state that decides when a change marker is shown, when OK
 * is enabled, how leaving a field and resetting work, and what closing does. It also tests free
 * helpers for title markers, mark menus, output choices, the team column text and drag-and-drop
 * reordering. Each test builds its own state; only MannschaftsSpalte needs a fresh global state.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/IDListen.h"
#include "shell/DialogZustand.h"

TEST(DialogZustand, MarkeNurNachDemErstenZeigen)
{
    EingabeZustand z;
    EXPECT_FALSE(z.MarkiereAenderung(true)); // set-up before the first show marks nothing
    EXPECT_FALSE(z.ChangeAngezeigt);
    // From here on MarkiereAenderung returns true only for a control that shows changes, and only
    // while no marker is shown yet.
    z.FIstSichtbar = true;
    EXPECT_FALSE(z.MarkiereAenderung(false)); // a control that does not show changes
    EXPECT_TRUE(z.MarkiereAenderung(true));
    EXPECT_TRUE(z.ChangeAngezeigt);
    EXPECT_FALSE(z.MarkiereAenderung(true)); // the marker is appended once
}

TEST(DialogZustand, OhneAbfrageBeendenMarkiertNie)
{
    EingabeZustand z;
    z.FIstSichtbar = true;
    // OhneAbfrageBeenden turns off both marking calls, even for a visible dialog.
    z.OhneAbfrageBeenden = true;
    EXPECT_FALSE(z.MarkiereAenderung(true));
    EXPECT_FALSE(z.MarkiereWennGeaendert(true));
}

TEST(DialogZustand, OkBrauchtGueltigkeitUndAenderung)
{
    struct Fall {
        bool gueltig, gesamt, geaendert, auchOhne, ok;
    };
    const Fall faelle[] = {
        {true, true, true, false, true},   {true, true, false, false, false}, {true, true, false, true, true},
        {false, true, true, false, false}, {true, false, true, true, false},
    };
    // The cases fit this rule: OK is enabled only when both validity flags hold and either a
    // change is shown or AuchOhneAenderung is set.
    for (const Fall& f : faelle) {
        EingabeZustand z;
        z.ChangeAngezeigt = f.geaendert;
        z.AuchOhneAenderung = f.auchOhne;
        EXPECT_EQ(z.OkAktiv(f.gueltig, f.gesamt), f.ok) << f.gueltig << f.gesamt << f.geaendert << f.auchOhne;
    }
}

TEST(DialogZustand, VerlassenVergleichtMitEintrittswert)
{
    EingabeZustand z;
    // PruefeVerlassen compares the value on entering with the value on leaving; equal values leave
    // HasChanged false.
    z.PruefeVerlassen("12", "12");
    EXPECT_FALSE(z.HasChanged());
    z.PruefeVerlassen("12", "13");
    EXPECT_TRUE(z.HasChanged());
    z.PruefeVerlassen("13", "13"); // once changed it stays changed
    EXPECT_TRUE(z.HasChanged());
}

TEST(DialogZustand, ZuruecksetzenEntferntMarkeNurWennSichtbar)
{
    EingabeZustand z;
    z.FIstSichtbar = true;
    z.MarkiereAenderung(true);
    z.FHasChanged = true;
    // Zuruecksetzen clears both the marker and the change flag and reports true; a second call
    // with nothing changed reports false.
    EXPECT_TRUE(z.Zuruecksetzen(z.HasChanged()));
    EXPECT_FALSE(z.ChangeAngezeigt);
    EXPECT_FALSE(z.FHasChanged);
    EXPECT_FALSE(z.Zuruecksetzen(z.HasChanged()));
}

TEST(DialogZustand, Schliessen)
{
    EingabeZustand z;
    // Without BeendenOK or OhneAbfrageBeenden only the pair (true, true) asks, and the other shown
    // pairs discard; either flag closes directly.
    EXPECT_EQ(z.Schliessen(true, true), SchliessenAktion::Fragen);
    EXPECT_EQ(z.Schliessen(true, false), SchliessenAktion::Verwerfen); // no question, still discarded
    EXPECT_EQ(z.Schliessen(false, true), SchliessenAktion::Verwerfen);
    z.BeendenOK = true;
    EXPECT_EQ(z.Schliessen(true, true), SchliessenAktion::Schliessen);
    z.BeendenOK = false;
    z.OhneAbfrageBeenden = true;
    EXPECT_EQ(z.Schliessen(true, true), SchliessenAktion::Schliessen);
    EXPECT_EQ(VerwerfenFrage(), QString("Änderungen wirklich verwerfen?"));
    EXPECT_EQ(StandardLoeschAbfrage(), QString("Eintrag wirklich löschen?"));
}

TEST(DialogZustand, AenderungsMarkeImTitel)
{
    EXPECT_EQ(MitAenderungsMarke("Aktiver"), QString("Aktiver *"));
    EXPECT_EQ(OhneAenderungsMarke("Aktiver *"), QString("Aktiver"));
    EXPECT_EQ(OhneAenderungsMarke("Aktiver"), QString("Aktiver")); // no marker: nothing cut
}

TEST(DialogZustand, MarkierungsMenue)
{
    // The first flag is set while some entry is unmarked, the second while some entry is marked,
    // and the third only when both hold. So 0 of 5 marked gives only the first flag, and 5 of 5
    // gives only the second.
    EXPECT_EQ(MarkierungsMenueFuer(0, 0), (MarkierungsMenue{false, false, false}));
    EXPECT_EQ(MarkierungsMenueFuer(0, 5), (MarkierungsMenue{true, false, false}));
    EXPECT_EQ(MarkierungsMenueFuer(3, 5), (MarkierungsMenue{true, true, true}));
    EXPECT_EQ(MarkierungsMenueFuer(5, 5), (MarkierungsMenue{false, true, false}));
    EXPECT_EQ(MannschaftsMarkierungsText("Jugend A", "löschen"),
              QString("Markierungen für Mannschaft \"Jugend A\" löschen"));
}

TEST(DialogZustand, StandardAusgabe)
{
    const QStringList e = AusgabeEintraege(false);
    EXPECT_EQ(e, (QStringList{"Monitor", "Drucker", "PDF", "TXT"}));
    EXPECT_EQ(AusgabeEintraege(true).last(), QString("HTML"));
    // Returns the index of the exact text in the list, or 0 when the text is missing or empty.
    EXPECT_EQ(StandardAusgabeIndex(e, "PDF"), 2);
    EXPECT_EQ(StandardAusgabeIndex(e, "Drucker"), 1);
    EXPECT_EQ(StandardAusgabeIndex(e, "HTML"), 0);
    EXPECT_EQ(StandardAusgabeIndex(e, "pdf"), 0); // exact text only
    EXPECT_EQ(StandardAusgabeIndex(e, ""), 0);
}

TEST(DialogZustand, MannschaftsSpalte)
{
    NeuerGlobalerZustand();
    MannschaftsTyp m{};
    m.Kuerzel.setText("JA");
    // With a team the column shows its Kuerzel; without one, the name decides between "?" and an
    // empty text.
    EXPECT_EQ(MannschaftsSpaltenText(&m, "Meier, Anna"), QString("JA"));
    EXPECT_EQ(MannschaftsSpaltenText(nullptr, "Meier, Anna"), QString("?"));
    EXPECT_EQ(MannschaftsSpaltenText(nullptr, "SV Musterstadt Mannschaft 1"), QString());
}

TEST(DialogZustand, ReihenfolgeNachDrop)
{
    struct Fall {
        int anzahl;
        std::vector<int> ausgewaehlt;
        int ziel;
        std::vector<int> ergebnis;
    };
    const Fall faelle[] = {
        {4, {2, 3}, 0, {2, 3, 0, 1}},  // two entries onto the first: at the top, in their order
        {4, {3, 2}, 0, {2, 3, 0, 1}},  // list order, not click order
        {4, {0}, -1, {1, 2, 3, 0}},    // no target: appended
        {4, {0, 2}, 3, {1, 0, 2, 3}},  // before the target
        {4, {1, 2}, 1, {0, 1, 2, 3}},  // onto a moved entry: the block keeps its order and place
        {4, {0, 3}, 3, {1, 2, 0, 3}},  // onto the last, itself moved: appended in order
        {3, {7, -1}, 0, {0, 1, 2}},    // indexes outside the list are ignored
        {0, {}, -1, {}},
    };
    // The result lists the old indexes in their new order.
    for (const Fall& f : faelle)
        EXPECT_EQ(ReihenfolgeNachDrop(f.anzahl, f.ausgewaehlt, f.ziel), f.ergebnis);
}

TEST(DialogZustand, VerschiebenMoeglich)
{
    EXPECT_FALSE(IstNachObenMoeglich(1, 0));
    EXPECT_TRUE(IstNachObenMoeglich(1, 1));
    EXPECT_FALSE(IstNachObenMoeglich(2, 1));
    EXPECT_TRUE(IstNachUntenMoeglich(1, 1, 3));
    EXPECT_FALSE(IstNachUntenMoeglich(1, 2, 3));
    EXPECT_FALSE(IstNachUntenMoeglich(0, -1, 3));
}
