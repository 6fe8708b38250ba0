/*
 * Drives the standard input, master-data and output dialogs with Qt Test key clicks. It checks the
 * title change marker, the OK and Apply buttons, focus moves, close questions and the output
 * preselection. Each test starts from fresh global state with a recording message sink, so any
 * question a dialog asks shows up as a text entry and is answered from a prepared list. Dialogs
 * are shown and activated before typing, because the tests expect edits made while a dialog is
 * hidden not to mark it. Settings in G().Einstellungen are written before a dialog is built
 * wherever the dialog reads them at construction, such as MitReturn for the default button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "WarnungsWaechter.h"
#include "core/Global.h"
#include "shell/ui/AusgabeDialog.h"
#include "shell/ui/EingabeStandardDialog.h"
#include "shell/ui/StammdatenStandardDialog.h"
#include "shell/ui/TavoControls.h"

namespace {

// A small input dialog: a name that must not be empty, a number, a memo and a box whose change
// does not mark the dialog.
class TestEingabeDialog : public TEingabeStandardDialog {
public:
    TestEingabeDialog()
    {
        setWindowTitle(QStringLiteral("Aktiver"));
        auto* l = new QVBoxLayout(Inhalt);
        NameEdit = new TTavoEdit(Inhalt);
        NameEdit->setObjectName(QStringLiteral("NameEdit"));
        // The check trims the text first, so a name made only of blanks counts as invalid just
        // like an empty one.
        NameEdit->SetIsValid([this](QWidget*) { return !NameEdit->text().trimmed().isEmpty(); });
        ZahlEdit = new TZahlenEdit(Inhalt);
        ZahlEdit->setObjectName(QStringLiteral("ZahlEdit"));
        Memo = new TTavoMemo(Inhalt);
        Memo->setObjectName(QStringLiteral("Memo"));
        StilleBox = new TTavoCheck(QStringLiteral("ohne Marke"), Inhalt);
        // Turning change display off is what keeps a tick in this box from adding the title
        // marker, as the second test checks.
        StilleBox->SetAenderungAnzeigen(false);
        for (QWidget* w : std::initializer_list<QWidget*>{NameEdit, ZahlEdit, Memo, StilleBox})
            l->addWidget(w);
        // Set while the dialog is still hidden; the tests expect the title to stay unmarked and OK
        // to stay off after this.
        NameEdit->setText(QStringLiteral("Meier"));
    }
    // Counts discards so tests can tell whether a cancel really dropped the changes; it stays 0
    // when the close question is answered No.
    void AenderungenVerwerfen() override { ++verworfen; }

    TTavoEdit* NameEdit;
    TZahlenEdit* ZahlEdit;
    TTavoMemo* Memo;
    TTavoCheck* StilleBox;
    int verworfen = 0;
};

// Master-data dialog whose change state is a plain flag the test sets by hand; saving only counts,
// so the Apply and OK paths can be told apart by the count.
class TestStammdatenDialog : public TStammdatenStandardDialog {
public:
    bool geaendert = false;
    int gespeichert = 0;
    bool HasChanged() override { return geaendert; }
    void ResetHasChanged() override { geaendert = false; }
    void SpeichereDaten() override { ++gespeichert; }
};

class StandardDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NeuerGlobalerZustand();
        // Questions and errors go to this recording sink, so they are captured as text instead of
        // being shown to a user.
        G().meldungen = std::make_unique<AufzeichnendeMeldungen>();
    }
    // The downcast holds only after SetUp has installed the recording sink.
    AufzeichnendeMeldungen& meldungen() { return static_cast<AufzeichnendeMeldungen&>(Meldungen()); }

    static void Zeige(QDialog& dlg)
    {
        dlg.show();
        dlg.activateWindow();
        // An ASSERT in a void helper only returns from the helper, so the calling test goes on
        // even after a failed activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
};

TEST_F(StandardDialogTest, TippenZeigtMarkeUndOkNurBeiGueltigkeit)
{
    TestEingabeDialog dlg;
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), QString("Aktiver"));
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // nothing changed yet

    dlg.NameEdit->setFocus();
    QTest::keyClick(dlg.NameEdit, Qt::Key_End);
    // Typing at the end turns "Meier" into "Meierr", which marks the title with " *" and enables
    // OK because the name is still valid.
    QTest::keyClicks(dlg.NameEdit, "r");
    EXPECT_EQ(dlg.windowTitle(), QString("Aktiver *"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled());

    dlg.NameEdit->clear(); // invalid: OK off, the marker stays once
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    QTest::keyClicks(dlg.NameEdit, "X");
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    EXPECT_EQ(dlg.windowTitle(), QString("Aktiver *"));
}

TEST_F(StandardDialogTest, VorDemZeigenUndStilleControlsMarkierenNicht)
{
    TestEingabeDialog dlg;
    dlg.NameEdit->setText(QStringLiteral("Schulz")); // set-up of a hidden dialog
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), QString("Aktiver"));
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    // The silent box changes without touching the title or the shown-change flag.
    dlg.StilleBox->setChecked(true);
    EXPECT_EQ(dlg.windowTitle(), QString("Aktiver"));
    EXPECT_FALSE(dlg.Zustand.ChangeAngezeigt);
}

TEST_F(StandardDialogTest, AuchOhneAenderung)
{
    TestEingabeDialog dlg;
    // With AuchOhneAenderung, OK is on before any change, but validity still gates it.
    dlg.Zustand.AuchOhneAenderung = true;
    Zeige(dlg);
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    dlg.NameEdit->clear();
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
}

TEST_F(StandardDialogTest, TabUndShiftTabUndMemo)
{
    TestEingabeDialog dlg;
    Zeige(dlg);
    dlg.NameEdit->setFocus();
    QTest::keyClick(dlg.NameEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.ZahlEdit);
    QTest::keyClick(dlg.ZahlEdit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dlg.NameEdit);
    dlg.Memo->setFocus();
    QTest::keyClick(dlg.Memo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Memo); // the memo keeps Tab
    // AktivControl follows the focus, and PreviousControl names the control focused before it: the
    // name edit, which got the focus back by Shift+Tab.
    EXPECT_EQ(dlg.AktivControl, dlg.Memo);
    EXPECT_EQ(dlg.PreviousControl, dlg.NameEdit);
}

TEST_F(StandardDialogTest, ReturnMitUndOhneMitReturn)
{
    {
        // Written before construction, because the dialog is expected to pick the default button
        // when it is built.
        G().Einstellungen->MitReturn = true;
        TestEingabeDialog dlg;
        EXPECT_FALSE(dlg.OkBtn->isDefault());
        Zeige(dlg);
        dlg.NameEdit->setFocus();
        QTest::keyClicks(dlg.NameEdit, "x");
        // With MitReturn, Return moves the focus on like Tab and the dialog stays open.
        QTest::keyClick(dlg.NameEdit, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.ZahlEdit);
        EXPECT_TRUE(dlg.isVisible());
    }
    {
        G().Einstellungen->MitReturn = false;
        TestEingabeDialog dlg;
        EXPECT_TRUE(dlg.OkBtn->isDefault());
        Zeige(dlg);
        dlg.ZahlEdit->setFocus();
        // "007" becomes "7" only when the field is left; Return accepts the dialog, and that leave
        // check runs first and records a change.
        QTest::keyClicks(dlg.ZahlEdit, "007");
        QTest::keyClick(dlg.ZahlEdit, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(dlg.Zustand.BeendenOK);
        EXPECT_EQ(dlg.ZahlEdit->text(), QString("7")); // the leave check ran
        EXPECT_TRUE(dlg.Zustand.FHasChanged);
    }
}

TEST_F(StandardDialogTest, EscapeUndSchliessfrage)
{
    G().Einstellungen->AbfrageAbbrechen = true;
    TestEingabeDialog dlg;
    Zeige(dlg);
    dlg.NameEdit->setFocus();
    QTest::keyClick(dlg.NameEdit, Qt::Key_Escape, Qt::ShiftModifier); // nothing
    EXPECT_TRUE(dlg.isVisible());

    QTest::keyClicks(dlg.NameEdit, "x");
    // The recording sink answers the next question from this list; false stands for No.
    meldungen().antworten = {false};
    QTest::keyClick(dlg.NameEdit, Qt::Key_Escape);
    EXPECT_EQ(meldungen().eintraege, QStringList{"Frage: Änderungen wirklich verwerfen?"});
    EXPECT_TRUE(dlg.isVisible()); // No keeps it open
    // The cancel state stays set after the No answer, and nothing was discarded.
    EXPECT_TRUE(dlg.IstAbbruch);
    EXPECT_EQ(dlg.verworfen, 0);

    meldungen().antworten = {true};
    dlg.close(); // the close box asks as well
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.verworfen, 1);
    // Discarding also removes the change marker from the title.
    EXPECT_EQ(dlg.windowTitle(), QString("Aktiver"));
}

TEST_F(StandardDialogTest, OhneAbfrageAbbrechenWirdVerworfen)
{
    TestEingabeDialog dlg;
    Zeige(dlg);
    QTest::keyClicks(dlg.NameEdit, "x");
    // With the fresh settings from SetUp, cancelling asks nothing and discards exactly once.
    dlg.AbbruchBtn->click();
    EXPECT_TRUE(meldungen().eintraege.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.verworfen, 1);
}

TEST_F(StandardDialogTest, UngueltigesControlAufVerstecktemTab)
{
    G().Einstellungen->EingabeShowValid = true;
    TestEingabeDialog dlg;
    auto* seiten = new TTavoPageControl(dlg.Inhalt);
    dlg.Inhalt->layout()->addWidget(seiten);
    seiten->addTab(new QWidget, QStringLiteral("Allgemein"));
    auto* versteckt = new QWidget;
    // The required edit sits on the second tab, which is never opened, so only hiding the tab
    // itself lifts its block on OK.
    auto* pflicht = new TTavoEdit(versteckt);
    pflicht->SetIsValid([pflicht](QWidget*) { return !pflicht->text().isEmpty(); });
    seiten->addTab(versteckt, QStringLiteral("Adresse"));
    dlg.Zustand.AuchOhneAenderung = true;
    Zeige(dlg);
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // the tab is visible: blocks OK and is marked
    // IstZulaessig is expected false at index 1, the index of the address tab.
    EXPECT_FALSE(dlg.IstZulaessig.at(1));
    seiten->setTabVisible(1, false);
    // Hiding a tab is not expected to refresh OK on its own, so the test asks for the refresh.
    dlg.AktualisiereOkButton();
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
}

TEST_F(StandardDialogTest, StammdatenSpeichernUndLoeschfrage)
{
    TestStammdatenDialog dlg;
    dlg.setWindowTitle(QStringLiteral("Trainer"));
    Zeige(dlg);
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    EXPECT_FALSE(dlg.UebernehmenBtn->isEnabled());
    dlg.geaendert = true;
    // NeuBtnClick reads HasChanged, forced true here, then marks the title and enables Apply.
    dlg.NeuBtnClick();
    EXPECT_EQ(dlg.windowTitle(), QString("Trainer *"));
    EXPECT_TRUE(dlg.UebernehmenBtn->isEnabled());
    // Apply saves once, clears the change state through ResetHasChanged and turns both buttons
    // off.
    dlg.UebernehmenBtn->click();
    EXPECT_EQ(dlg.gespeichert, 1);
    EXPECT_EQ(dlg.windowTitle(), QString("Trainer"));
    EXPECT_FALSE(dlg.UebernehmenBtn->isEnabled());
    EXPECT_FALSE(dlg.OkBtn->isEnabled());

    EXPECT_TRUE(dlg.LoeschenAbfrage()); // setting off: no question
    EXPECT_TRUE(meldungen().eintraege.isEmpty());
    G().Einstellungen->AbfrageLoeschen = true;
    meldungen().antworten = {false};
    EXPECT_FALSE(dlg.LoeschenAbfrage());
    EXPECT_EQ(meldungen().eintraege, QStringList{"Frage: Eintrag wirklich löschen?"});

    dlg.geaendert = true;
    // OK is enabled by hand because Apply left it off; clicking it saves a second time and accepts
    // the dialog.
    dlg.OkBtn->setEnabled(true);
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.gespeichert, 2);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(StandardDialogTest, AusgabeVorauswahl)
{
    struct Fall {
        const char* standard;
        bool mitHtml;
        int index;
    };
    // Each case pairs a StandardAusgabe text and the HTML option with the expected radio index;
    // unknown text, and HTML without the HTML option, both fall back to index 0.
    for (const Fall& f : {Fall{"PDF", false, 2}, Fall{"Drucker", false, 1}, Fall{"Unsinn", false, 0},
                          Fall{"HTML", true, 4}, Fall{"HTML", false, 0}}) {
        G().Einstellungen->StandardAusgabe = QString::fromLatin1(f.standard);
        TAusgabeStandardDialog dlg(nullptr, f.mitHtml);
        Zeige(dlg);
        EXPECT_EQ(dlg.AusgabeRadio->ItemIndex(), f.index) << f.standard;
        EXPECT_TRUE(dlg.OkBtn->isEnabled());
    }
}

TEST_F(StandardDialogTest, SmokeOhneQtWarnungen)
{
    // Collects Qt warnings for its whole lifetime and is read only after the dialogs are
    // destroyed, so warnings raised during teardown count too.
    WarnungsWaechter waechter;
    {
        TestEingabeDialog a;
        TestStammdatenDialog b;
        TAusgabeStandardDialog c;
        TAusgabeStandardDialogMitHTML d;
        for (QDialog* dlg : std::initializer_list<QDialog*>{&a, &b, &c, &d}) {
            dlg->show();
            QApplication::processEvents();
            // As a side effect, writes one screenshot file per dialog class.
            dlg->grab().save(QStringLiteral("/tmp/dialoge-%1.png").arg(dlg->metaObject()->className()));
            dlg->hide();
        }
    }
    // The offscreen platform itself reports that it cannot pass size limits on; that is no fault of
    // a dialog.
    QStringList warnungen = waechter.meldungen();
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join("\n").toStdString();
}

} // namespace
