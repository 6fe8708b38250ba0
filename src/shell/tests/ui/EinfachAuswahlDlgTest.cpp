/*
 * Checks the simple selection dialog TEinfachAuswahlDlg through its public widgets. The fixture
 * fills AuswahlListe with four rows in an order that is not sorted, mixes upper and lower case and
 * contains an umlaut. Each test then reads back the row order, the selection, the OK button and
 * the status label, and every order check comes after show(). SetUp builds a fresh global state
 * before each test, because the last test changes the row-colouring setting that the dialog reads.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/Global.h"
#include "shell/Beschriftungen.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/TavoListen.h"

namespace {

class EinfachAuswahlDlgTest : public ::testing::Test {
protected:
    void SetUp() override { NeuerGlobalerZustand(); }
    // Each row's Nr is the row count before insertion plus one, so Zander, Ärmel, adler and Otto
    // get 1 to 4 in this insertion order, which is neither alphabetical nor case-sorted.
    static void Fuelle(TEinfachAuswahlDlg& dlg)
    {
        dlg.AuswahlListe->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Name")});
        dlg.AuswahlListe->setColumnWidth(0, 40);
        dlg.AuswahlListe->setColumnWidth(1, 160);
        for (const char* name : {"Zander", "Ärmel", "adler", "Otto"})
            new QTreeWidgetItem(dlg.AuswahlListe,
                                {QString::number(dlg.AuswahlListe->topLevelItemCount() + 1), QString::fromUtf8(name)});
    }
    // Returns the name column of every top-level row in its current display order, so the result
    // reflects any sorting the dialog has done.
    static QStringList Namen(const TEinfachAuswahlDlg& dlg)
    {
        QStringList namen;
        for (int i = 0; i < dlg.AuswahlListe->topLevelItemCount(); ++i)
            namen << dlg.AuswahlListe->topLevelItem(i)->text(1);
        return namen;
    }
};

TEST_F(EinfachAuswahlDlgTest, OkOnlyWithASelection)
{
    TEinfachAuswahlDlg dlg;
    Fuelle(dlg);
    dlg.AuswahlListe->SetBeschriftung(std::make_unique<TAktivenEinfachBeschriftung>());
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Auswahl"));
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    EXPECT_EQ(dlg.StatusLabel->text(), QStringLiteral("4 Aktive, 0 Aktive ausgewählt"));
    // Sorted by column 1, umlauts spelled out and case ignored.
    EXPECT_EQ(Namen(dlg), (QStringList{"adler", QString::fromUtf8("Ärmel"), "Otto", "Zander"}));
    // The 200 is the sum of the two column widths set in Fuelle, 40 + 160.
    EXPECT_GE(dlg.width(), 21 + 200 + 10);

    // Index 2 of the sorted list adler, Ärmel, Otto, Zander is Otto. One selected row enables OK
    // and switches the label to the singular form.
    dlg.AuswahlListe->topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    EXPECT_EQ(dlg.StatusLabel->text(), QStringLiteral("4 Aktive, 1 Aktiver ausgewählt"));

    // A header click on the sorted column turns the order round.
    emit dlg.AuswahlListe->header()->sectionClicked(1);
    EXPECT_EQ(Namen(dlg), (QStringList{"Zander", "Otto", QString::fromUtf8("Ärmel"), "adler"}));
    // After the reversal Otto sits at index 1, and the selection has moved with its row rather
    // than staying at index 2.
    EXPECT_EQ(dlg.AuswahlListe->selectedItems().value(0)->text(1), "Otto");
}

TEST_F(EinfachAuswahlDlgTest, DoubleClickOnARowPressesOkButNotOnEmptySpace)
{
    TEinfachAuswahlDlg dlg;
    Fuelle(dlg);
    dlg.resize(300, 400);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QWidget* flaeche = dlg.AuswahlListe->viewport();
    // In a 400-pixel-high window, five pixels above the viewport's bottom lies below the four
    // rows. The ASSERT confirms that no item is there before the test relies on it.
    const QPoint leer(20, flaeche->height() - 5);
    ASSERT_EQ(dlg.AuswahlListe->itemAt(leer), nullptr);
    QTest::mouseDClick(flaeche, Qt::LeftButton, {}, leer);
    EXPECT_TRUE(dlg.isVisible());

    const QPoint zeile = dlg.AuswahlListe->visualItemRect(dlg.AuswahlListe->topLevelItem(1)).center();
    // The single click selects the row first. Index 1 after sorting is Ärmel, which the last check
    // confirms is still selected after the dialog accepts.
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, zeile);
    QTest::mouseDClick(flaeche, Qt::LeftButton, {}, zeile);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.AuswahlListe->selectedItems().value(0)->text(1), QString::fromUtf8("Ärmel"));
}

TEST_F(EinfachAuswahlDlgTest, ColumnsWithNumbersSortByThem)
{
    TEinfachAuswahlDlg dlg;
    dlg.AuswahlListe->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Datum")});
    // Column 1 shows only the last two digits with a dot ("4.", "10.", "5."), while ObjektRolle
    // holds the whole number. Sorting by text would give Winter, Herbst, Sommer, and sorting by
    // the stored numbers gives the expected Sommer, Herbst, Winter.
    const std::pair<const char*, int> zeilen[] = {{"Herbst", 20251004}, {"Winter", 20260110}, {"Sommer", 20250705}};
    for (const auto& [name, tag] : zeilen) {
        auto* z = new QTreeWidgetItem(dlg.AuswahlListe, {name, QString::number(tag % 100) + u'.'});
        // The UserRole values are 95, 89 and 94, which would put Winter first if column 0 sorted
        // by them.
        z->setData(0, Qt::UserRole, 99 - tag % 100); // the row's own object: no sort key
        z->setData(1, ObjektRolle, tag);
    }
    dlg.AuswahlListe->SetSpaltenTag(1, 1); // a numeric column
    dlg.AuswahlListe->SetColumnToSort(1);
    dlg.show();
    QStringList namen;
    for (int i = 0; i < 3; ++i)
        namen << dlg.AuswahlListe->topLevelItem(i)->text(0);
    EXPECT_EQ(namen, (QStringList{"Sommer", "Herbst", "Winter"}));
    emit dlg.AuswahlListe->header()->sectionClicked(0);
    // Column 0 sorts by its text, Herbst before Sommer and Winter, which shows its UserRole values
    // were not used.
    EXPECT_EQ(dlg.AuswahlListe->topLevelItem(0)->text(0), "Herbst");
}

TEST_F(EinfachAuswahlDlgTest, SortColumnGuardAndRowColouring)
{
    G().Einstellungen->ZeilenEinfaerben = true;
    TEinfachAuswahlDlg dlg;
    Fuelle(dlg);
    // The list has only two columns, so 9 is out of range; ColumnToSort reports 1 afterwards.
    dlg.AuswahlListe->SetColumnToSort(9);
    dlg.show();
    EXPECT_EQ(dlg.AuswahlListe->ColumnToSort(), 1);
    EXPECT_TRUE(dlg.AuswahlListe->Einfaerben());

    G().Einstellungen->ZeilenEinfaerben = false;
    TEinfachAuswahlDlg ohne;
    Fuelle(ohne);
    ohne.AuswahlListe->SetColumnToSort(-1); // the caller's order stays
    ohne.show();
    EXPECT_EQ(Namen(ohne), (QStringList{"Zander", QString::fromUtf8("Ärmel"), "adler", "Otto"}));
    EXPECT_FALSE(ohne.AuswahlListe->Einfaerben());
}

} // namespace
