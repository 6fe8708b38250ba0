/*
 * Exercises the list controls in TavoListen: the status label that sits under a list and follows
 * its position, enabled and visible state and parent; check lists with their marking menu;
 * validity checks with red colouring; and the sortable list view with its column tags, comparator
 * slots, row tinting and optional club column. SetUp gives each test a fresh global state. Some
 * tests then set club data or sorting settings in G() to steer the behaviour under test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "WarnungsWaechter.h"
#include "core/Global.h"
#include "shell/ui/TavoListen.h"

namespace {

class TavoListenTest : public ::testing::Test {
protected:
    // Resets the global state so that club counts and settings changed by one test do not leak
    // into the next.
    void SetUp() override { NeuerGlobalerZustand(); }

    // Sets up two clubs numbered 1 and 2. Index 0 of each array is left empty, so the arrays hold
    // AnzahlStartrechte + 1 entries.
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

    // A list view with columns "Name", "Vorname", "Zahl"; rows (caption, sub-item 0, number object of
    // sub-item 1).
    static void Fuelle(TTavoListView& liste, const std::vector<std::tuple<QString, QString, int>>& zeilen)
    {
        liste.setColumnCount(3);
        liste.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Zahl")});
        liste.SetSpaltenTag(2, 1); // numbers
        for (const auto& [name, vorname, zahl] : zeilen) {
            auto* z = new QTreeWidgetItem(&liste, {name, vorname, QString::number(zahl)});
            // Keeps the number as the object of column 2 as well as its text.
            z->setData(2, ObjektRolle, zahl);
        }
    }

    // Captions of the top-level rows in display order, used to check sort results.
    static QStringList Namen(const TTavoListView& liste)
    {
        QStringList n;
        for (int i = 0; i < liste.topLevelItemCount(); ++i)
            n << liste.topLevelItem(i)->text(0);
        return n;
    }
};

TEST_F(TavoListenTest, ControlsErscheinenOhneWarnungen)
{
    WarnungsWaechter waechter;
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* check = new TLabeledCheckListe(&fenster);
    auto* box = new TLabeledListbox(&fenster);
    auto* view = new TTavoLabeledListView(&fenster);
    auto* einfach = new TCheckListe(&fenster);
    // The spacing under each control leaves room for its status label, which is a sibling widget
    // placed below the control rather than an item in the layout.
    for (QWidget* w : std::initializer_list<QWidget*> {check, box, view, einfach}) {
        layout->addWidget(w);
        layout->addSpacing(24);
    }
    EXPECT_EQ(check->objectName(), "TLabeledCheckListe");
    EXPECT_EQ(box->objectName(), "TLabeledListbox");
    EXPECT_EQ(view->objectName(), "TTavoLabeledListView");
    EXPECT_EQ(einfach->objectName(), "TCheckListe");

    // Bernd and Eva start checked, which gives the "2 von 5" count checked below.
    check->SetBeschriftung(std::make_unique<TTrainerCheckBeschriftung>());
    for (const char* n : {"Anna", "Bernd", "Carla", "Dieter", "Eva"})
        check->NeuerEintrag(QString::fromUtf8(n), std::string_view(n) == "Bernd" || std::string_view(n) == "Eva");
    box->SetBeschriftung(std::make_unique<TAdressenListboxBeschriftung>());
    box->addItems({QStringLiteral("a@b.de"), QStringLiteral("c@d.de")});
    view->SetBeschriftung(std::make_unique<TAktivenEinfachBeschriftung>());
    view->SetEinfaerben(true);
    Fuelle(*view, {{"Meier", "Hans", 3}, {"Ärger", "Anna", 1}, {"Zander", "Ute", 2}});
    // On a fresh view LastSorted is already 0, so this click sorts the name column descending.
    view->OnColumnClick(0);
    fenster.resize(420, 620);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QApplication::processEvents();
    // Saves a screenshot of the window; the test does not compare it with anything.
    fenster.grab().save(QStringLiteral("/tmp/tavolisten.png"));

    EXPECT_EQ(check->StatusLabel()->text(), "2 von 5 Trainern ausgewählt");
    EXPECT_EQ(box->StatusLabel()->text(), "0 von 2 Mail-Adressen ausgewählt");
    // Row count first, then the selection count; nothing is selected here.
    EXPECT_EQ(view->StatusLabel()->text(), "3 Aktive, 0 Aktive ausgewählt");
    EXPECT_TRUE(check->StatusLabel()->isVisible());
    EXPECT_EQ(check->StatusLabel()->parentWidget(), &fenster);
    // The label sits at the control's left edge, 3 pixels below it when no spacing is set.
    // geometry().bottom() is the last pixel row, hence the + 1.
    EXPECT_EQ(check->StatusLabel()->pos(), QPoint(check->x(), check->geometry().bottom() + 1 + 3));
    QStringList warnungen = waechter.meldungen();
    // The offscreen platform's own note about top-level windows, not a fault of the controls.
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(u'\n').toStdString();
}

TEST_F(TavoListenTest, StatusLabelFolgtDemControl)
{
    QWidget fenster;
    auto* liste = new TLabeledCheckListe(&fenster);
    liste->setGeometry(10, 20, 100, 80);
    liste->SetLabelSpacing(5);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    TTavoBoundLabel* label = liste->StatusLabel();
    // With y 20 and height 80 the bottom row is 99, and 99 + 1 + spacing 5 gives 105.
    EXPECT_EQ(label->pos(), QPoint(10, 105));
    liste->move(30, 40);
    // After the move to y 40: 40 + 80 + 5 = 125.
    EXPECT_EQ(label->pos(), QPoint(30, 125));
    liste->resize(100, 50);
    // With height 50: 40 + 50 + 5 = 95, so resizing moves the label too.
    EXPECT_EQ(label->pos(), QPoint(30, 95));
    liste->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    liste->hide();
    EXPECT_FALSE(label->isVisible());
    liste->show();
    EXPECT_TRUE(label->isVisible());
    // SetzeLinks changes only the x position; y stays at 95.
    label->SetzeLinks(7);
    EXPECT_EQ(label->pos(), QPoint(7, 95));

    QWidget anderes;
    // Reparenting the list takes the label along to the new parent.
    liste->setParent(&anderes);
    EXPECT_EQ(label->parentWidget(), &anderes);
    delete liste; // the label goes with its list
    EXPECT_TRUE(anderes.findChildren<TTavoBoundLabel*>().isEmpty());
}

TEST_F(TavoListenTest, CheckListeZaehltKlicksUndHaekchen)
{
    QWidget fenster;
    auto* liste = new TLabeledCheckListe(&fenster);
    liste->setGeometry(0, 0, 200, 150);
    liste->SetBeschriftung(std::make_unique<TMannschaftenCheckBeschriftung>());
    liste->NeuerEintrag(QStringLiteral("Erste"));
    // One entry uses the singular form.
    EXPECT_EQ(liste->StatusLabel()->text(), "0 von 1 Mannschaft ausgewählt");
    liste->NeuerEintrag(QStringLiteral("Zweite"));
    liste->NeuerEintrag(QStringLiteral("Dritte"));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    int checkKlicks = 0;
    // Counts only the clicks that reach OnClickCheck.
    QObject::connect(liste, &TCheckListe::OnClickCheck, [&] { ++checkKlicks; });

    // A click on the text toggles only with MitHaekchenMarkieren.
    const QRect r1 = liste->visualItemRect(liste->item(1));
    // 40 pixels right of the item centre hits the text, not the check box.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r1.center() + QPoint(40, 0));
    EXPECT_FALSE(liste->Markiert(1));
    liste->MitHaekchenMarkieren = true;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r1.center() + QPoint(40, 0));
    EXPECT_TRUE(liste->Markiert(1));
    // Only the click that toggled emitted OnClickCheck.
    EXPECT_EQ(checkKlicks, 1);
    EXPECT_EQ(liste->StatusLabel()->text(), "1 von 3 Mannschaften ausgewählt");

    // A click on the box toggles once, not a second time through the click that follows.
    const QRect r2 = liste->visualItemRect(liste->item(2));
    // 10 pixels from the row's left edge hits the check box.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(r2.left() + 10, r2.center().y()));
    EXPECT_TRUE(liste->Markiert(2));
    EXPECT_EQ(liste->AnzahlMarkiert(), 2);
    // The first and last marked rows are 1 and 2.
    EXPECT_EQ(liste->GetFirstIndex(), 1);
    EXPECT_EQ(liste->GetLastIndex(), 2);
    EXPECT_EQ(liste->StatusLabel()->text(), "2 von 3 Mannschaften ausgewählt");
}

TEST_F(TavoListenTest, MarkierungsMenue)
{
    TLabeledCheckListe liste;
    liste.SetBeschriftung(std::make_unique<TAktivenCheckBeschriftung>());
    int menueKlicks = 0;
    QObject::connect(&liste, &TCheckListe::OnMenuClick, [&] { ++menueKlicks; });
    EXPECT_EQ(liste.MyPopupMenu()->actions().size(), 3);
    EXPECT_EQ(liste.SetzenAktion()->text(), "Markierungen setzen");
    EXPECT_EQ(liste.LoeschenAktion()->text(), "Markierungen löschen");
    EXPECT_EQ(liste.UmkehrenAktion()->text(), "Markierungen umkehren");

    liste.AktualisiereMenue(); // no item: nothing to do
    EXPECT_FALSE(liste.SetzenAktion()->isEnabled());
    EXPECT_FALSE(liste.LoeschenAktion()->isEnabled());
    EXPECT_FALSE(liste.UmkehrenAktion()->isEnabled());

    liste.NeuerEintrag(QStringLiteral("a"), true);
    liste.NeuerEintrag(QStringLiteral("b"));
    liste.NeuerEintrag(QStringLiteral("c"));
    liste.AktualisiereMenue();
    EXPECT_TRUE(liste.SetzenAktion()->isEnabled());
    EXPECT_TRUE(liste.LoeschenAktion()->isEnabled());
    EXPECT_TRUE(liste.UmkehrenAktion()->isEnabled());

    // Inverting unmarks "a" and marks "b" and "c".
    liste.UmkehrenAktion()->trigger();
    EXPECT_EQ(liste.AnzahlMarkiert(), 2);
    EXPECT_FALSE(liste.Markiert(0));
    EXPECT_EQ(liste.StatusLabel()->text(), "2 von 3 Aktiven ausgewählt");
    liste.SetzenAktion()->trigger();
    EXPECT_EQ(liste.AnzahlMarkiert(), 3);
    liste.AktualisiereMenue(); // every item marked
    // With every item marked, set and invert are disabled and only clear stays enabled.
    EXPECT_FALSE(liste.SetzenAktion()->isEnabled());
    EXPECT_TRUE(liste.LoeschenAktion()->isEnabled());
    EXPECT_FALSE(liste.UmkehrenAktion()->isEnabled());
    liste.LoeschenAktion()->trigger();
    EXPECT_EQ(liste.GetFirstIndex(), -1);
    EXPECT_EQ(liste.StatusLabel()->text(), "0 von 3 Aktiven ausgewählt");
    // Each of the three triggered actions emitted OnMenuClick once.
    EXPECT_EQ(menueKlicks, 3);
}

TEST_F(TavoListenTest, GueltigkeitUndFarbe)
{
    QWidget fenster;
    auto* liste = new TTavoLabeledListView(&fenster);
    fenster.show();
    EXPECT_TRUE(liste->HasValidState(true)); // no check installed
    bool ok = false;
    liste->SetIsValid([&](QWidget* sender) {
        EXPECT_EQ(sender, liste);
        return ok;
    });
    // The argument decides the colouring: false only checks, while true also paints an invalid
    // list red.
    EXPECT_FALSE(liste->HasValidState(false));
    EXPECT_FALSE(IstRotGefaerbt(liste));
    EXPECT_FALSE(liste->HasValidState(true));
    EXPECT_TRUE(IstRotGefaerbt(liste));
    liste->setEnabled(false); // a disabled list is valid
    EXPECT_TRUE(liste->HasValidState(true));
    // Becoming valid removes the red again.
    EXPECT_FALSE(IstRotGefaerbt(liste));

    TCheckListe check;
    check.SetIsValid([](QWidget*) { return false; });
    EXPECT_FALSE(check.HasValidState(true));
    check.hide();
    check.setVisible(false);
    // A hidden list counts as valid even when its check fails.
    EXPECT_TRUE(check.HasValidState(true));
    EXPECT_TRUE(check.GetAenderungAnzeigen());
    check.SetAenderungAnzeigen(false);
    EXPECT_FALSE(check.GetAenderungAnzeigen());
    // TCheckListe can be reached as IIsValidInterface through dynamic_cast from a QWidget pointer.
    EXPECT_NE(dynamic_cast<IIsValidInterface*>(static_cast<QWidget*>(&check)), nullptr);
}

TEST_F(TavoListenTest, SortierungUeberKopfklicks)
{
    TTavoListView liste;
    Fuelle(liste, {{"Meier", "Hans", 3}, {"ärger", "Anna", 10}, {"Zander", "Ute", 2}, {"Aerger", "Bea", 1}});
    // A fresh view sorts by column 1 and holds column 0 as the one last sorted.
    EXPECT_EQ(liste.ColumnToSort(), 1);
    EXPECT_EQ(liste.LastSorted, 0);

    liste.OnColumnClick(0); // the column last sorted: the direction flips
    EXPECT_EQ(liste.SortDir, 1);
    EXPECT_EQ(Namen(liste), QStringList({"Zander", "Meier", "ärger", "Aerger"})); // "ärger" equals "Aerger"
    liste.OnColumnClick(0); // twice on the same column: ascending again
    EXPECT_EQ(liste.SortDir, 0);
    // Equal names keep their insertion order in both directions: "ärger" was added before
    // "Aerger".
    EXPECT_EQ(Namen(liste), QStringList({"ärger", "Aerger", "Meier", "Zander"}));

    liste.OnColumnClick(2); // another column always starts ascending; its Tag 1 compares numbers
    EXPECT_EQ(liste.SortDir, 0);
    EXPECT_EQ(liste.SortTyp, 1);
    EXPECT_EQ(liste.SortierteSpalte(), 2);
    // Ascending by number gives 1, 2, 3, 10. A text comparison would put 10 before 2.
    EXPECT_EQ(Namen(liste), QStringList({"Aerger", "Zander", "Meier", "ärger"}));
    liste.OnColumnClick(2);
    // The second click on the same column reverses the order.
    EXPECT_EQ(Namen(liste), QStringList({"ärger", "Meier", "Zander", "Aerger"}));

    liste.OnColumnClick(1); // Tag 0: text of sub-item 0
    // Ascending by first name gives Anna, Bea, Hans, Ute, because a new column starts ascending.
    EXPECT_EQ(Namen(liste), QStringList({"ärger", "Aerger", "Meier", "Zander"}));

    // An out-of-range column is clamped to the last one, 2. The value -1 is kept and makes
    // OnCompare return 0.
    liste.SetColumnToSort(9);
    EXPECT_EQ(liste.ColumnToSort(), 2);
    liste.SetColumnToSort(-1);
    EXPECT_EQ(liste.ColumnToSort(), -1);
    EXPECT_EQ(liste.OnCompare(liste.topLevelItem(0), liste.topLevelItem(1)), 0);
    TTavoListView leer;
    leer.setColumnCount(0);
    // With no columns, the clamp yields 0.
    leer.SetColumnToSort(4);
    EXPECT_EQ(leer.ColumnToSort(), 0);
}

TEST_F(TavoListenTest, VergleichsFunktionenUndSlots)
{
    TTavoListView liste;
    // Slots 0 to 2 hold comparators from the start, slot 3 stays empty until the owner sets one,
    // and slot 11 lies outside the range.
    EXPECT_TRUE(liste.GetFunktion(0));
    EXPECT_TRUE(liste.GetFunktion(2));
    EXPECT_FALSE(liste.GetFunktion(3));
    EXPECT_FALSE(liste.GetFunktion(11));
    liste.SetFunktion(11, VergleicheMarkierung); // ignored
    EXPECT_FALSE(liste.GetFunktion(11));

    // A column with Tag 2 uses the owner's comparator in slot 3; a missing one counts as equal.
    Fuelle(liste, {{"b", "x", 1}, {"a", "y", 2}});
    liste.SetSpaltenTag(1, 2);
    // With Tag 2 and slot 3 still empty, both rows compare equal and keep their order.
    liste.OnColumnClick(1);
    EXPECT_EQ(Namen(liste), QStringList({"b", "a"}));
    liste.topLevelItem(0)->setCheckState(0, Qt::Checked);
    liste.topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    liste.SetFunktion(3, VergleicheMarkierung);
    // Clicking the same column again flips the sort to descending.
    liste.OnColumnClick(1);
    EXPECT_EQ(liste.SortDir, 1);
    EXPECT_EQ(Namen(liste), QStringList({"b", "a"})); // marked first when descending
    liste.OnColumnClick(1);
    EXPECT_EQ(Namen(liste), QStringList({"a", "b"}));

    // Names in the order of the setting: sub-items 0 and 1 hold last and first name.
    QTreeWidgetItem p1({QString(), QStringLiteral("Meier"), QStringLiteral("Anna")});
    QTreeWidgetItem p2({QString(), QStringLiteral("Adam"), QStringLiteral("Zoe")});
    // GegenEinstellung takes the opposite order to NachEinstellung, and switching the setting
    // swaps which sub-item leads.
    G().Einstellungen->SortierungNachname = false;
    EXPECT_LT(VergleicheNameGegenEinstellung(&p1, &p2, 0, 0), 0); // sub-item 1 first: Anna before Zoe
    EXPECT_GT(VergleicheNameNachEinstellung(&p1, &p2, 0, 0), 0); // sub-item 0 first: Meier after Adam
    G().Einstellungen->SortierungNachname = true;
    EXPECT_GT(VergleicheNameGegenEinstellung(&p1, &p2, 0, 0), 0);
    // The same pair with third argument 1 gives the opposite sign.
    EXPECT_LT(VergleicheNameGegenEinstellung(&p1, &p2, 1, 0), 0);
}

TEST_F(TavoListenTest, ZeilenNurMitEinfaerbenGrau)
{
    TTavoListView liste;
    // Without SetEinfaerben no row gets a colour.
    EXPECT_FALSE(liste.ZeilenFarbe(1).isValid());
    liste.SetEinfaerben(true);
    EXPECT_FALSE(liste.ZeilenFarbe(0).isValid());
    // Odd rows are grey; even rows return an invalid colour, which leaves the default.
    EXPECT_EQ(liste.ZeilenFarbe(1), QColor(210, 210, 210));
    EXPECT_FALSE(liste.ZeilenFarbe(2).isValid());
    EXPECT_EQ(liste.ZeilenFarbe(5), QColor(210, 210, 210));
    liste.SetEinfaerben(false);
    EXPECT_FALSE(liste.ZeilenFarbe(5).isValid());
    // The first header section has a fixed width.
    EXPECT_EQ(liste.header()->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(TavoListenTest, VereinsSpalteNurBeiMehrerenVereinen)
{
    TTavoLabeledListView liste;
    liste.setColumnCount(3);
    // The fresh global state has no two clubs yet, so the column is not added.
    liste.VereinsSpalteEinfuegen();
    EXPECT_EQ(liste.columnCount(), 3);
    EXPECT_EQ(liste.VereinsSpalte(), -1);
    auto* z = new QTreeWidgetItem(&liste, {QStringLiteral("x")});
    liste.StammvereinEinfuegen(z, 2, 1);
    // Without a club column, nothing is written into column 3.
    EXPECT_EQ(z->text(3), "");

    ZweiVereine();
    liste.VereinsSpalteEinfuegen();
    ASSERT_EQ(liste.columnCount(), 4);
    EXPECT_EQ(liste.headerItem()->text(3), "Verein");
    EXPECT_EQ(liste.columnWidth(3), 70);
    // VereinsSpalte counts sub-items, so column 3 is sub-item 2, in line with Fuelle's column 2
    // being sub-item 1.
    EXPECT_EQ(liste.VereinsSpalte(), 2);
    EXPECT_TRUE(liste.GetFunktion(3)); // the first empty slot
    EXPECT_EQ(liste.SpaltenTag(3), 2);
    liste.StammvereinEinfuegen(z, 2, 2);
    // Short name of club 2, taken from StartrechtKuerzel[2].
    EXPECT_EQ(z->text(3), "SCS");
    // The club number is kept as the object of sub-item 2 in row 0.
    EXPECT_EQ(liste.SpaltenObjekt(0, 2).toInt(), 2);

    // Sorting by the club column: club number, then name.
    auto* a = new QTreeWidgetItem(&liste, {QStringLiteral("y"), QStringLiteral("B"), QStringLiteral("b")});
    auto* b = new QTreeWidgetItem(&liste, {QStringLiteral("w"), QStringLiteral("A"), QStringLiteral("a")});
    liste.StammvereinEinfuegen(a, 2, 1);
    liste.StammvereinEinfuegen(b, 2, 1);
    liste.OnColumnClick(3);
    EXPECT_EQ(liste.topLevelItem(0), b);
    EXPECT_EQ(liste.topLevelItem(1), a);
    // b and a (club 1) come before z (club 2), and b precedes a by name.
    EXPECT_EQ(liste.topLevelItem(2), z);
}

TEST_F(TavoListenTest, StatuszeileDerListViewFolgtAuswahlUndZeilen)
{
    TTavoLabeledListView liste;
    liste.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With no labelling set, the label stays empty.
    EXPECT_EQ(liste.StatusLabel()->text(), "");
    liste.SetBeschriftung(std::make_unique<TAktivenEinfachBeschriftung>());
    EXPECT_EQ(liste.Beschriftung()->Liste(), &liste);
    auto* z = new QTreeWidgetItem(&liste, {QStringLiteral("Meier")});
    // Adding a row updates the label at once, with singular forms for a count of one.
    EXPECT_EQ(liste.StatusLabel()->text(), "1 Aktiver, 0 Aktive ausgewählt");
    z->setSelected(true);
    EXPECT_EQ(liste.StatusLabel()->text(), "1 Aktiver, 1 Aktiver ausgewählt");
    // LoescheStatusleiste empties the text until the next update.
    liste.LoescheStatusleiste();
    EXPECT_EQ(liste.StatusLabel()->text(), "");
    liste.AktualisiereStatusleiste();
    EXPECT_EQ(liste.StatusLabel()->text(), "1 Aktiver, 1 Aktiver ausgewählt");
    // Removing the labelling empties the label.
    liste.SetBeschriftung(nullptr);
    EXPECT_EQ(liste.StatusLabel()->text(), "");

    TLabeledListbox box;
    box.setSelectionMode(QAbstractItemView::MultiSelection);
    box.SetBeschriftung(std::make_unique<TAdressenListboxBeschriftung>());
    box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    box.item(1)->setSelected(true);
    // The list box counts selected items against all of its items.
    EXPECT_EQ(box.StatusLabel()->text(), "1 von 3 Mail-Adressen ausgewählt");
}

TEST_F(TavoListenTest, SortierBilder)
{
    // Every image checked below is 9 by 5 pixels.
    const auto& bilder = SortierBilder();
    for (const QImage& b : bilder)
        EXPECT_EQ(b.size(), QSize(9, 5));
    // Down: full width at the top; up: full width at the bottom.
    EXPECT_NE(qAlpha(bilder[0].pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(bilder[0].pixel(0, 4)), 0);
    EXPECT_NE(qAlpha(bilder[1].pixel(0, 4)), 0);
    EXPECT_EQ(qAlpha(bilder[1].pixel(0, 0)), 0);
    // Column 4 is the middle of the 9 columns, where the tip of the up arrow touches the top row.
    EXPECT_NE(qAlpha(bilder[1].pixel(4, 0)), 0);
}

} // namespace
