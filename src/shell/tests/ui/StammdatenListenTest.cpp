// The master-data list dialogs and the output dialog with the participant list: which commands
// the selection and the season allow, moving entries, the home-club group and the team marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "WarnungsWaechter.h"
#include "core/Global.h"
#include "shell/ui/AusgabeDialogMitMannschaftenListe.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/StammdatenStandardStammvereineDialog.h"
#include "shell/ui/StammdatenStandardUpDownDialog.h"
#include "shell/ui/TavoListen.h"

namespace {

// Two start rights are set up. The lists hold three entries, and index 0 is never named: only 1
// and 2 are used. The short forms SVN and SCS are what the club group shows.
void ZweiVereine()
{
    auto& g = G();
    g.AnzahlStartrechte = 2;
    g.Startrechte.assign(3, Str30 {});
    g.StartrechtKuerzel.assign(3, Str7 {});
    g.StartrechtMitDes.assign(3, false);
    g.Startrechte[1].setText("SV Nord");
    g.Startrechte[2].setText("SC Süd");
    g.StartrechtKuerzel[1].setText("SVN");
    g.StartrechtKuerzel[2].setText("SCS");
}

// Column 0 numbers the rows from 1, because the count is read before each item is added. The name
// goes to column 1.
void Fuelle(QTreeWidget* liste, const QStringList& namen)
{
    liste->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Name")});
    for (const QString& n : namen)
        new QTreeWidgetItem(liste, {QString::number(liste->topLevelItemCount() + 1), n});
}

// Column 1 of every top-level row, in display order, so sorting and moves can be compared as plain
// lists.
QStringList Namen(const QTreeWidget* liste)
{
    QStringList namen;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        namen << liste->topLevelItem(i)->text(1);
    return namen;
}

// The current item becomes the first row listed, not the top one: {3, 1} makes row 3 current.
// NoUpdate keeps that step from changing the selection made just before.
void Waehle(QTreeWidget* liste, std::initializer_list<int> zeilen)
{
    liste->clearSelection();
    for (int z : zeilen)
        liste->topLevelItem(z)->setSelected(true);
    if (zeilen.size() > 0)
        liste->setCurrentItem(liste->topLevelItem(*zeilen.begin()), 0, QItemSelectionModel::NoUpdate);
}

// An ordered list whose moves mark it as changed, as the concrete dialogs do.
class Reihenfolge final : public TStammdatenStandardUpDownDialog {
public:
    // Set by every move, and read back by the dialog through HasChanged.
    bool geaendert = false;
    bool HasChanged() override { return geaendert; }
    void ResetHasChanged() override { geaendert = false; }
    void MarkiereGeaendert() override { geaendert = true; }
};

// gespeichert starts at 0xff, so any later value shows that saving ran. vorgabe is the stored club
// mask the dialog reads, and gefuellt counts how often the list is refilled.
class Vereinsliste final : public TStammdatenStandardStammvereineDialog {
public:
    Byte gespeichert = 0xff;
    Byte vorgabe = 1;
    int gefuellt = 0;
    // The group value is narrowed to a Byte, as the stored field is.
    void SpeichereStammvereine() override { gespeichert = static_cast<Byte>(StammvereineGroup->Value()); }
    Byte GetStammvereine() override { return vorgabe; }
    void ListeFuellen() override
    {
        ++gefuellt;
        TStammdatenStandardStammvereineDialog::ListeFuellen();
    }
};

// The sort column and direction live in these fields instead of the settings, so the test can see
// what the dialog writes back on closing.
class Teilnehmer final : public TAusgabeDialogMitMannschaftenListe {
public:
    Byte spalte = 1;
    Byte richtung = 0;
    Byte GetSortierSpalte() override { return spalte; }
    Byte GetSortierRichtung() override { return richtung; }
    void SetSortierSpalte(Byte s) override { spalte = s; }
    void SetSortierRichtung(Byte r) override { richtung = r; }
};

class StammdatenListenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NeuerGlobalerZustand();
        G().meldungen = std::make_unique<AufzeichnendeMeldungen>();
    }
    // Activating the dialog lets the key clicks in these tests reach its list.
    static void Zeige(QDialog& dlg)
    {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
};

} // namespace

// "Neu" needs an editable list, "Ändern" exactly one selected entry, and "Löschen" one or more.
// Buttons and menu items always agree. An archived season turns all three off only for lists
// marked NurInAktuellerSaison.
TEST_F(StammdatenListenTest, BefehleFolgenAuswahlUndSaison)
{
    struct Fall {
        bool aktuelleSaison;
        bool nurInAktuellerSaison;
        std::vector<int> auswahl;
        bool neu, aendern, loeschen;
    };
    const Fall faelle[] = {
        {true, true, {}, true, false, false}, {true, true, {1}, true, true, true},
        {true, true, {0, 2}, true, false, true},
        {false, true, {1}, false, false, false}, // an archived season is read only
        {false, false, {1}, true, true, true}, // a list that does not belong to a season
    };
    for (const Fall& f : faelle) {
        G().IstAktuelleSaison = f.aktuelleSaison;
        TStammdatenStandardListDialog dlg;
        dlg.NurInAktuellerSaison = f.nurInAktuellerSaison;
        Fuelle(dlg.StammdatenList, {"Anna", "Bert", "Carl"});
        Zeige(dlg);
        dlg.StammdatenList->clearSelection();
        for (int z : f.auswahl)
            dlg.StammdatenList->topLevelItem(z)->setSelected(true);
        // Labels each failure with the season and the selection size, since one loop checks every
        // case.
        const auto fall = testing::Message() << "Saison " << f.aktuelleSaison << ", " << f.auswahl.size() << " gewählt";
        EXPECT_EQ(dlg.NeuBtn->isEnabled(), f.neu) << fall;
        EXPECT_EQ(dlg.Neu1->isEnabled(), f.neu) << fall;
        EXPECT_EQ(dlg.AendernBtn->isEnabled(), f.aendern) << fall;
        EXPECT_EQ(dlg.Aendern1->isEnabled(), f.aendern) << fall;
        EXPECT_EQ(dlg.LoeschenBtn->isEnabled(), f.loeschen) << fall;
        EXPECT_EQ(dlg.Loeschen1->isEnabled(), f.loeschen) << fall;
    }
}

TEST_F(StammdatenListenTest, EntfTasteUndMarkierungen)
{
    WarnungsWaechter waechter;
    TStammdatenStandardListDialog dlg;
    Fuelle(dlg.StammdatenList, {"Carl", "Anna", "Bert"});
    int geloescht = 0;
    Zeige(dlg);
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"Anna", "Bert", "Carl"})); // sorted by column 1
    dlg.StammdatenList->setFocus();

    // Without a selection "Löschen" is off and the key does nothing; without a handler neither.
    dlg.OnLoeschenBtn = [&](QObject* sender) {
        EXPECT_EQ(sender, dlg.LoeschenBtn);
        ++geloescht;
    };
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Delete);
    EXPECT_EQ(geloescht, 0);
    Waehle(dlg.StammdatenList, {0});
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Delete);
    EXPECT_EQ(geloescht, 1);
    dlg.OnLoeschenBtn = nullptr;
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Delete);
    EXPECT_EQ(geloescht, 1);

    // Refreshes the enabled state of the mark items, as opening the menu would. Inverting with row
    // 0 selected leaves 2 of 3 selected, so "Ändern" turns off.
    dlg.PopupMenu1Popup();
    EXPECT_TRUE(dlg.MarkierungenSetzen1->isEnabled());
    EXPECT_TRUE(dlg.MarkierungenLoeschen1->isEnabled());
    EXPECT_TRUE(dlg.MarkierungenUmkehren1->isEnabled());
    dlg.MarkierungenUmkehren1->trigger();
    EXPECT_EQ(dlg.StammdatenList->AnzahlAusgewaehlt(), 2);
    EXPECT_FALSE(dlg.StammdatenList->topLevelItem(0)->isSelected());
    EXPECT_FALSE(dlg.AendernBtn->isEnabled());
    dlg.MarkierungenSetzen1->trigger();
    // Called again after each change so the item states match the new selection.
    dlg.PopupMenu1Popup();
    EXPECT_FALSE(dlg.MarkierungenSetzen1->isEnabled());
    EXPECT_FALSE(dlg.MarkierungenUmkehren1->isEnabled()); // every entry selected
    dlg.MarkierungenLoeschen1->trigger();
    dlg.PopupMenu1Popup();
    EXPECT_EQ(dlg.StammdatenList->AnzahlAusgewaehlt(), 0);
    EXPECT_FALSE(dlg.MarkierungenLoeschen1->isEnabled());
    EXPECT_FALSE(dlg.MarkierungenUmkehren1->isEnabled()); // no entry selected
    EXPECT_FALSE(dlg.LoeschenBtn->isEnabled());
    QStringList echte = waechter.meldungen();
    echte.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    EXPECT_EQ(echte, QStringList {});
}

// This list keeps the stored order. A move needs exactly one entry, and not at the edge it would
// move past. Each move marks the dialog changed: the title gets " *" and OK and Übernehmen turn
// on.
TEST_F(StammdatenListenTest, NachObenUndNachUnten)
{
    Reihenfolge dlg;
    dlg.setWindowTitle("Mannschaften");
    Fuelle(dlg.StammdatenList, {"C", "A", "B"});
    Zeige(dlg);
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"C", "A", "B"})); // the stored order, not sorted
    EXPECT_FALSE(dlg.NachObenBtn->isEnabled());
    EXPECT_FALSE(dlg.NachUntenBtn->isEnabled());

    Waehle(dlg.StammdatenList, {0});
    EXPECT_FALSE(dlg.NachObenBtn->isEnabled()); // the first entry
    EXPECT_TRUE(dlg.NachUntenBtn->isEnabled());
    EXPECT_TRUE(dlg.NachUnten1->isEnabled());
    dlg.NachUntenBtn->click();
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"A", "C", "B"}));
    EXPECT_TRUE(dlg.StammdatenList->topLevelItem(1)->isSelected());
    EXPECT_EQ(dlg.windowTitle(), "Mannschaften *");
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    EXPECT_TRUE(dlg.UebernehmenBtn->isEnabled());

    // "+" moves down, "-" up, from the list.
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Plus);
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"A", "B", "C"}));
    EXPECT_FALSE(dlg.NachUntenBtn->isEnabled()); // the last entry
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Plus);
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"A", "B", "C"}));
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Minus);
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Minus);
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"C", "A", "B"}));

    // Two selected: no move.
    Waehle(dlg.StammdatenList, {1, 2});
    EXPECT_FALSE(dlg.NachObenBtn->isEnabled());
    EXPECT_FALSE(dlg.NachUntenBtn->isEnabled());
    // Changing the selection keeps the change mark.
    EXPECT_EQ(dlg.windowTitle(), "Mannschaften *");
}

// Rows 3 and 1 dropped onto row 0 land before it in list order (B before D), not in selection
// order: B D A C. A null target puts the entry at the end.
TEST_F(StammdatenListenTest, ZweiGezogeneEintraegeAufDenErsten)
{
    Reihenfolge dlg;
    Fuelle(dlg.StammdatenList, {"A", "B", "C", "D"});
    Zeige(dlg);
    Waehle(dlg.StammdatenList, {3, 1});
    dlg.ListeAblegen(dlg.StammdatenList->topLevelItem(0));
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"B", "D", "A", "C"}));
    EXPECT_TRUE(dlg.geaendert);
    Waehle(dlg.StammdatenList, {0});
    dlg.ListeAblegen(nullptr); // dropped below the last entry
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"D", "A", "C", "B"}));
}

// In an archived season the buttons, the "-" key, the menu command and a drop all leave the order
// and the change flag alone.
TEST_F(StammdatenListenTest, InArchivierterSaisonKeineVerschiebung)
{
    G().IstAktuelleSaison = false;
    Reihenfolge dlg;
    Fuelle(dlg.StammdatenList, {"A", "B", "C"});
    Zeige(dlg);
    Waehle(dlg.StammdatenList, {1});
    EXPECT_FALSE(dlg.NachObenBtn->isEnabled());
    EXPECT_FALSE(dlg.NachUntenBtn->isEnabled());
    QTest::keyClick(dlg.StammdatenList, Qt::Key_Minus);
    dlg.NachOben1Click();
    dlg.ListeAblegen(dlg.StammdatenList->topLevelItem(0));
    EXPECT_EQ(Namen(dlg.StammdatenList), (QStringList {"A", "B", "C"}));
    EXPECT_FALSE(dlg.geaendert);
}

// The group value is a club bit mask: 2 ticks only club 2, and clicking the first box adds club 1,
// giving 3. Every click refills the list. With no box ticked the state is invalid. The stored
// value is written on Abbruch too, as 1 shows.
TEST_F(StammdatenListenTest, StammvereineGruppeFuelltUndSpeichert)
{
    ZweiVereine();
    Vereinsliste dlg;
    dlg.vorgabe = 2; // club 2
    Fuelle(dlg.StammdatenList, {"Anna"});
    Zeige(dlg);
    TCheckGroup* g = dlg.StammvereineGroup;
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->title(), "Vereine");
    EXPECT_EQ(g->Items(), (QStringList {"SVN", "SCS"}));
    EXPECT_EQ(g->Value(), 2u);
    EXPECT_FALSE(dlg.IstStammvereinGewaehlt(1));
    EXPECT_TRUE(dlg.IstStammvereinGewaehlt(2));
    EXPECT_TRUE(g->HasValidState(false));

    const int vorher = dlg.gefuellt;
    g->GetButtons(0)->click();
    EXPECT_EQ(dlg.gefuellt, vorher + 1);
    EXPECT_EQ(g->Value(), 3u);
    g->MarkierungenLoeschen();
    EXPECT_FALSE(g->HasValidState(false)); // at least one club must be chosen
    g->GetButtons(0)->click();
    dlg.AbbruchBtn->click();
    EXPECT_EQ(dlg.gespeichert, 1);
}

// Without ZweiVereine and with mask 0 the group is hidden, and club 1 still counts as chosen.
TEST_F(StammdatenListenTest, EinVereinOhneGruppe)
{
    Vereinsliste dlg;
    dlg.vorgabe = 0;
    Zeige(dlg);
    EXPECT_FALSE(dlg.StammvereineGroup->isVisible());
    EXPECT_TRUE(dlg.IstStammvereinGewaehlt(1));
}

// With these settings names read "Nachname, Vorname (Jahrgang)". The team column shows the short
// form, "?" for unknown team 9, and nothing for the relay entry with team 0. Per-team counts are
// keyed by the team's full name.
TEST_F(StammdatenListenTest, TeilnehmerMitMannschaftenUndMarkierungen)
{
    WarnungsWaechter waechter;
    G().Einstellungen->SortierungNachname = true;
    G().Einstellungen->MitKomma = true;
    G().Einstellungen->Grossbuchstaben = false;
    Teilnehmer dlg;
    MannschaftsTyp m {};
    m.Nr = 1;
    m.Bezeichnung.setText("Leistungsgruppe");
    m.Kuerzel.setText("LG");
    dlg.FMannschaften.Add(m);
    auto meldung = [](const char* vorname, const char* nachname, Byte mannschaft) {
        MeldungsDatenTyp md {};
        md.Daten.Vorname.setText(vorname);
        md.Daten.Nachname.setText(nachname);
        md.Daten.Jahrgang.setText("2012");
        md.Daten.Mannschaft = mannschaft;
        return md;
    };
    const char* lg[] = {"Eva", "Dora", "Cleo", "Bea", "Ada"};
    for (const char* v : lg)
        dlg.FuegeMeldungHinzu(v, meldung(v, "Meer", 1));
    dlg.FuegeMeldungHinzu("Fritz", meldung("Fritz", "Fluss", 9)); // unknown team
    dlg.FuegeMeldungHinzu("Mannschaft", meldung("1. Mannschaft", "", 0)); // a relay entry
    dlg.AktivenListeFuellen();
    TTavoLabeledListView* l = dlg.AktivenListe;
    ASSERT_EQ(l->topLevelItemCount(), 7);
    EXPECT_EQ(l->headerItem()->text(1), "Name");
    EXPECT_EQ(l->headerItem()->text(2), "Mannschaft");
    EXPECT_EQ(dlg.FAnzahlProMannschaft.value("Leistungsgruppe"), 5);
    // Checked while hidden: not counted yet.
    l->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dlg.FAnzahlMarkiert, 0);
    l->topLevelItem(0)->setCheckState(0, Qt::Unchecked);

    Zeige(dlg);
    std::map<QString, QString> spalte;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        spalte[l->topLevelItem(i)->text(1)] = l->topLevelItem(i)->text(2);
    EXPECT_EQ(spalte["Meer, Ada (2012)"], "LG");
    EXPECT_EQ(spalte["Fluss, Fritz (2012)"], "?");
    // Sorting by name puts the relay entry first; trimmed because the cell may carry padding.
    EXPECT_EQ(l->topLevelItem(0)->text(1).trimmed(), "1. Mannschaft"); // sorted by name
    EXPECT_EQ(l->topLevelItem(0)->text(2), "");
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // nothing marked

    // Three of the five team members marked.
    int markiert = 0;
    for (int i = 0; i < l->topLevelItemCount() && markiert < 3; ++i)
        if (l->topLevelItem(i)->text(2) == "LG") {
            l->topLevelItem(i)->setCheckState(0, Qt::Checked);
            ++markiert;
        }
    EXPECT_EQ(dlg.FAnzahlMarkiert, 3);
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    EXPECT_EQ(l->StatusLabel()->text(), "7 Teilnehmer, 3 Teilnehmer ausgewählt");

    QTreeWidgetItem* lgZeile = nullptr;
    for (int i = 0; i < l->topLevelItemCount() && !lgZeile; ++i)
        if (l->topLevelItem(i)->text(2) == "LG")
            lgZeile = l->topLevelItem(i);
    l->setCurrentItem(lgZeile);
    // The team commands name the current row's team. Once all 5 members are marked, "setzen" and
    // "umkehren" turn off for that team.
    dlg.PopupMenuPopup();
    EXPECT_EQ(dlg.MarkierungenfuerMannschaftSetzen->text(), "Markierungen für Mannschaft \"Leistungsgruppe\" setzen");
    EXPECT_TRUE(dlg.MarkierungenfuerMannschaftSetzen->isVisible());
    EXPECT_TRUE(dlg.MarkierungenfuerMannschaftSetzen->isEnabled());
    EXPECT_TRUE(dlg.MarkierungenfuerMannschaftLoeschen->isEnabled());
    EXPECT_TRUE(dlg.MarkierungenfuerMannschaftUmkehren->isEnabled());
    dlg.MarkierungenfuerMannschaftSetzen->trigger();
    EXPECT_EQ(dlg.FAnzahlMarkiert, 5);
    dlg.PopupMenuPopup();
    EXPECT_FALSE(dlg.MarkierungenfuerMannschaftSetzen->isEnabled());
    EXPECT_TRUE(dlg.MarkierungenfuerMannschaftLoeschen->isEnabled());
    EXPECT_FALSE(dlg.MarkierungenfuerMannschaftUmkehren->isEnabled());
    EXPECT_TRUE(dlg.AlleMarkieren->isEnabled());
    EXPECT_TRUE(dlg.MarkierungUmkehren->isEnabled());

    // The inversion covers the whole list: 5 of 7 marked becomes 2.
    dlg.MarkierungUmkehren->trigger(); // the other two
    EXPECT_EQ(dlg.FAnzahlMarkiert, 2);
    dlg.AlleLoschen->trigger();
    EXPECT_EQ(dlg.FAnzahlMarkiert, 0);
    EXPECT_FALSE(dlg.OkBtn->isEnabled());

    // An entry without a team offers no team commands.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(2) == "?")
            l->setCurrentItem(l->topLevelItem(i));
    dlg.PopupMenuPopup();
    EXPECT_FALSE(dlg.MarkierungenfuerMannschaftSetzen->isVisible());

    // The sort state goes back through the dialog's settings when it closes.
    emit l->header()->sectionClicked(1);
    dlg.AbbruchBtn->click();
    EXPECT_EQ(dlg.spalte, 1);
    EXPECT_EQ(dlg.richtung, 1);
    QStringList echte = waechter.meldungen();
    echte.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    EXPECT_EQ(echte, QStringList {});
}
