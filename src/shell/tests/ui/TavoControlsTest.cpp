/*
 * Tests the Tavo control classes: masked time, date and money edits, filtered text edits, combo
 * groups that share a pool of names, a check group that holds its state as a bit set, simple
 * controls, tab pages and group boxes. The fixture resets global state, records the messages
 * controls raise and installs a Qt message handler, so any Qt warning or critical message during a
 * test fails it in TearDown. Fenster places a control next to a second line edit in an active
 * window, so a test can move the focus away and trigger the control's leave handling. Validity is
 * read through HasValidState and the red marking through IstRotGefaerbt.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Seams.h"
#include "shell/ui/TavoControls.h"

namespace {

// Fails the test on any Qt warning while the controls are built and used.
class TavoControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // Keep a raw pointer before moving ownership into the global state; it stays valid while
        // G() holds the sink.
        meldungen = m.get();
        G().meldungen = std::move(m);
        // A static list, because the handler is a captureless lambda that converts to a plain
        // function pointer and cannot reach the fixture.
        s_warnungen.clear();
        // qInstallMessageHandler returns the previous handler, which TearDown puts back.
        s_alt = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            // The offscreen platform's own notice about window size hints is not ours.
            if (typ != QtDebugMsg && typ != QtInfoMsg && !text.contains("propagateSizeHints"))
                s_warnungen << text;
        });
    }
    void TearDown() override
    {
        // Restored before checking, so later tests do not report into this list.
        qInstallMessageHandler(s_alt);
        EXPECT_TRUE(s_warnungen.isEmpty()) << s_warnungen.join("\n").toStdString();
    }

    AufzeichnendeMeldungen* meldungen = nullptr;
    static inline QStringList s_warnungen;
    static inline QtMessageHandler s_alt = nullptr;
};

// Two controls in a window, so that the focus can leave the first one.
struct Fenster {
    QWidget w;
    // The default member initializer runs before the constructor body, so the second edit already
    // exists inside w when the control is added.
    QLineEdit* anderes = new QLineEdit(&w);
    explicit Fenster(QWidget* control)
    {
        // Reparenting hands ownership to w, which is why tests create their controls with new and
        // never delete them.
        control->setParent(&w);
        control->move(0, 0);
        anderes->move(0, 40);
        w.resize(300, 100);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void verlasse(QWidget* control)
    {
        // Focusing the control and then the other edit, both with a Tab reason, makes the control
        // lose focus as if left by Tab; processEvents lets the queued leave handling run.
        control->setFocus(Qt::TabFocusReason);
        anderes->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(TavoControlsTest, ZeitEditVerweigertSechzigSekunden)
{
    auto* zeit = new TZeitEdit;
    // The last field is the blank character, which is why the empty edit shows zeros.
    zeit->SetEditMask(" 9:99,99;1;0");
    Fenster f(zeit);
    EXPECT_EQ(zeit->text(), " 0:00,00");
    zeit->setFocus();
    zeit->setCursorPosition(0);
    // Typed from position 0, "16000" skips the leading literal and yields " 1:60,00", and 60
    // seconds must be rejected.
    QTest::keyClicks(zeit, "16000");
    EXPECT_EQ(zeit->text(), " 1:60,00");
    EXPECT_FALSE(zeit->Validate());
    // Checked with the argument true, after which the test expects the red colouring.
    EXPECT_FALSE(zeit->HasValidState(true));
    EXPECT_TRUE(IstRotGefaerbt(zeit));

    zeit->setText(" 1:59,00");
    EXPECT_TRUE(zeit->HasValidState(true));
    EXPECT_FALSE(IstRotGefaerbt(zeit));
    // Letters have no place in a digit place.
    zeit->setCursorPosition(0);
    QTest::keyClicks(zeit, "a");
    EXPECT_EQ(zeit->text(), " 1:59,00");
}

TEST_F(TavoControlsTest, ZeitEditNormalisiertUndPrueftBereich)
{
    auto* zeit = new TZeitEdit;
    zeit->SetEditMask("99:99,99;1;0");
    Fenster f(zeit);
    zeit->setText("05:00,00");
    // Leaving turns a leading zero in the minutes into a blank, so "05" becomes " 5".
    f.verlasse(zeit);
    EXPECT_EQ(zeit->text(), " 5:00,00");

    zeit->setText("00:00,00");
    f.verlasse(zeit);
    EXPECT_EQ(zeit->text(), "00:00,00"); // nothing entered

    // Setting a minimum switches Testen on as well.
    zeit->SetMinZeit(" 1:00,00");
    EXPECT_TRUE(zeit->Testen);
    zeit->setText("00:30,00");
    f.verlasse(zeit);
    // Leaving with a time below the minimum records an error; after queued events run, the focus
    // is back in the edit.
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Die Zeit darf nicht kleiner als 1:00,00 sein."});
    QApplication::processEvents();
    EXPECT_TRUE(zeit->hasFocus());

    // A time with an hours part makes Langzeit report true.
    zeit->SetEditZeit(" 1:05:23,45");
    EXPECT_TRUE(zeit->Langzeit());
}

TEST_F(TavoControlsTest, DatumEditPrueftKalenderUndLeer)
{
    TDatumEdit datum;
    EXPECT_EQ(datum.text(), "00.00.0000");
    EXPECT_FALSE(datum.HasValidState(false)); // empty is invalid
    datum.AuchLeer = true;
    EXPECT_TRUE(datum.HasValidState(false));

    datum.setText("31.02.2020");
    EXPECT_EQ(datum.text(), "31.02.2020");
    EXPECT_FALSE(datum.HasValidState(true));
    EXPECT_TRUE(IstRotGefaerbt(&datum));
    datum.setEnabled(false); // a disabled edit is valid whatever it holds
    EXPECT_TRUE(datum.HasValidState(true));
    EXPECT_FALSE(IstRotGefaerbt(&datum));
    datum.setEnabled(true);

    datum.setText("10.10.2000");
    EXPECT_EQ(datum.text(), "10.10.2000"); // zeros survive although "0" is the blank character
    EXPECT_TRUE(datum.HasValidState(true));
    const Word tag = datum.DatumValue();
    EXPECT_EQ(datum.DatumString(), "10.10.2000");
    // DatumValue is a day number in a Word, so adding 1 gives the next day; 0 clears the edit back
    // to the blank mask.
    datum.SetDatumValue(static_cast<Word>(tag + 1));
    EXPECT_EQ(datum.text(), "11.10.2000");
    datum.SetDatumValue(0);
    EXPECT_EQ(datum.text(), "00.00.0000");
}

TEST_F(TavoControlsTest, DatumEditBereichNurUeberDenDialog)
{
    auto* datum = new TDatumEdit;
    Fenster f(datum);
    datum->setText("01.01.2020");
    datum->MinDatum = static_cast<Word>(DatumAusText("02.01.2020"));
    datum->MaxDatum = 65534;
    datum->Testen = true;
    // Testen is on and 01.01.2020 lies before the minimum, yet leaving alone records nothing.
    f.verlasse(datum);
    EXPECT_TRUE(meldungen->eintraege.isEmpty()); // its own leave event does not check
    // Only the explicit exit handler, as a dialog would call it, runs the range check.
    datum->OnDatumExit();
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Das Datum darf nicht vor dem 02.01.2020 liegen."});
}

TEST_F(TavoControlsTest, PLZEditWirdAuchDeaktiviertGeprueft)
{
    TPLZEdit plz;
    plz.SetIsValid([](QWidget*) { return false; });
    plz.setEnabled(false);
    // The disabled postcode edit still runs its external check, while the disabled money edit
    // counts as valid, like the disabled date edit and check box elsewhere.
    EXPECT_FALSE(plz.HasValidState(true));
    TGeldEdit geld;
    geld.SetIsValid([](QWidget*) { return false; });
    geld.setEnabled(false);
    EXPECT_TRUE(geld.HasValidState(true));
}

TEST_F(TavoControlsTest, GeldEditBlanktFuehrendeNullen)
{
    auto* geld = new TGeldEdit;
    geld->SetEditMask("999,99;1;0");
    Fenster f(geld);
    geld->setText("007,50");
    // With '0' as the blank character, leaving blanks the leading zeros, so "007,50" becomes "
    // 7,50".
    f.verlasse(geld);
    EXPECT_EQ(geld->text(), "  7,50");
}

TEST_F(TavoControlsTest, ZahlenEditFiltertUndNormalisiert)
{
    auto* zahl = new TZahlenEdit;
    Fenster f(zahl);
    zahl->setFocus();
    QTest::keyClicks(zahl, "0a7");
    // The letter is filtered out while typing, but the leading zero stays until the edit is left.
    EXPECT_EQ(zahl->text(), "07");
    f.verlasse(zahl);
    EXPECT_EQ(zahl->text(), "7");

    zahl->setText("x1");
    // Text that is not a number reads as 0 and becomes "0" when the edit is left.
    EXPECT_EQ(zahl->Value(), 0);
    EXPECT_TRUE(zahl->HasValidState(true)); // no own check
    f.verlasse(zahl);
    EXPECT_EQ(zahl->text(), "0");

    zahl->Minimum = 5;
    zahl->Maximum = 10;
    zahl->Testen = true;
    // 11 lies above Maximum 10, so leaving with Testen on reports the upper bound.
    zahl->SetValue(11);
    f.verlasse(zahl);
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Der Wert darf nicht größer als 10 sein."});
}

TEST_F(TavoControlsTest, TastenfilterMitStrgUndPfeilen)
{
    auto* zahl = new TZahlenEdit;
    Fenster f(zahl);
    zahl->setText("123");
    zahl->setFocus();
    zahl->selectAll();
    QTest::keyClick(zahl, Qt::Key_C, Qt::ControlModifier);
    QApplication::clipboard()->setText("123"); // the offscreen clipboard may not keep the copy
    zahl->setCursorPosition(3);
    QTest::keyClick(zahl, Qt::Key_V, Qt::ControlModifier);
    // Pasting at position 3 appends the copied "123".
    EXPECT_EQ(zahl->text(), "123123");
    zahl->setCursorPosition(2);
    QTest::keyClick(zahl, Qt::Key_Left);
    EXPECT_EQ(zahl->cursorPosition(), 1);
    QTest::keyClick(zahl, Qt::Key_End); // passes
    EXPECT_EQ(zahl->cursorPosition(), 6);
    zahl->setCursorPosition(2);
    QTest::keyClick(zahl, Qt::Key_Down); // suppressed: the line edit would go to the end
    EXPECT_EQ(zahl->cursorPosition(), 2);

    // Ctrl+A is no copy, cut or paste and "A" is no digit: the number edit ignores it ...
    zahl->setCursorPosition(2);
    QTest::keyClick(zahl, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(zahl->hasSelectedText());
    // ... while in the mail edit "A" is allowed, so the key does its usual work.
    auto* mail = new TMailEdit(&f.w);
    mail->setText("a@b.de");
    mail->setFocus();
    QTest::keyClick(mail, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(mail->selectedText(), "a@b.de");
}

TEST_F(TavoControlsTest, EingeschraenkteEdits)
{
    auto* ex = new TExceptionsEdit;
    Fenster f(ex);
    ex->setFocus();
    QTest::keyClicks(ex, "abcw1");
    // Letters are raised to capitals, 'c' is refused and 'w' is kept, as "abcw1" turning into
    // "ABW1" shows.
    EXPECT_EQ(ex->text(), "ABW1");

    auto* datei = new TDateiEdit(&f.w);
    datei->setFocus();
    QTest::keyClicks(datei, "a/b:c\\d e");
    // Slash, colon and backslash are dropped from a file name, while the blank is kept.
    EXPECT_EQ(datei->text(), "abcd e");
    auto* verz = new TVerzeichnisDateiEdit(&f.w);
    verz->setFocus();
    QTest::keyClicks(verz, "C:\\x*?");
    // The path edit keeps the drive colon and the backslash but drops the wildcards.
    EXPECT_EQ(verz->text(), "C:\\x");

    TMailEdit mail;
    // Empty counts as valid; by these cases an address needs a dot in the part after the @.
    EXPECT_TRUE(mail.HasValidState(true));
    mail.setText("a@verein");
    EXPECT_FALSE(mail.HasValidState(true));
    mail.setText("a@verein.de");
    EXPECT_TRUE(mail.HasValidState(true));

    TNameEdit name;
    name.setText("Anna/Maria"); // pasted text is checked
    EXPECT_FALSE(name.HasValidState(false));
    TNameMitSchraegstrichEdit name2;
    name2.setText("Anna/Maria");
    EXPECT_TRUE(name2.HasValidState(false));

    // The external check is asked only when the own check holds.
    int gefragt = 0;
    name.SetIsValid([&](QWidget*) { ++gefragt; return true; });
    EXPECT_FALSE(name.HasValidState(false));
    EXPECT_EQ(gefragt, 0);
    name.setText("Anna");
    EXPECT_TRUE(name.HasValidState(false));
    EXPECT_EQ(gefragt, 1);
}

TEST_F(TavoControlsTest, EditTrimmtBeimVerlassen)
{
    auto* edit = new TTavoEdit;
    Fenster f(edit);
    edit->setText("  Hallo Welt ");
    f.verlasse(edit);
    EXPECT_EQ(edit->text(), "Hallo Welt");
    edit->Trimmen = false;
    edit->setText(" x ");
    f.verlasse(edit);
    EXPECT_EQ(edit->text(), " x ");
    // A dialog that takes over the leave event runs the handler itself.
    edit->Trimmen = true;
    // With its own exit handler off, leaving does no trimming and only emits verlassen once.
    edit->SetEigenerExitHandler(false);
    int verlassen = 0;
    QObject::connect(edit, &TTavoEdit::verlassen, [&] { ++verlassen; });
    f.verlasse(edit);
    EXPECT_EQ(edit->text(), " x ");
    EXPECT_EQ(verlassen, 1);
}

// --- combos ---------------------------------------------------------------------------------------------

TEST_F(TavoControlsTest, StaffelCombosTauschenNamen)
{
    const QStringList namen{"Bauer", "Adam", "Dorn", "Clausen", "Ernst"};
    // Four combos each get all five names with data 1 to 5 in insertion order, and each lists the
    // other three as siblings.
    TStaffelTeilnehmerCombo c[4];
    for (auto& combo : c)
        for (int i = 0; i < namen.size(); ++i)
            combo.AddItem(namen[i], i + 1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (i != j)
                c[i].AddCombo(&c[j]);
    EXPECT_EQ(c[0].itemText(0), "Adam"); // sorted
    // ComboListe holds the three siblings.
    EXPECT_EQ(c[0].ComboListe().size(), 3);

    c[1].setCurrentIndex(c[1].findText("Clausen"));
    // Leaving a combo takes its chosen name out of every sibling.
    c[1].OnComboExit();
    c[0].setCurrentIndex(c[0].findText("Adam"));
    c[0].OnComboExit();
    EXPECT_EQ(c[0].AktuellerEintrag(), "Adam");
    // Adam was added second, so its data is 2.
    EXPECT_EQ(c[0].Objekt().toInt(), 2);
    for (int j = 1; j < 4; ++j)
        EXPECT_EQ(c[j].findText("Adam"), -1) << j;
    EXPECT_EQ(c[1].currentText(), "Clausen"); // the sibling keeps its own choice
    EXPECT_EQ(c[0].findText("Clausen"), -1);

    // Another name in combo 1: "Adam" comes back to the others, "Dorn" leaves them.
    c[0].setCurrentIndex(c[0].findText("Dorn"));
    c[0].OnComboExit();
    for (int j = 1; j < 4; ++j) {
        EXPECT_GE(c[j].findText("Adam"), 0) << j;
        EXPECT_EQ(c[j].findText("Dorn"), -1) << j;
        EXPECT_EQ(c[j].itemText(0), "Adam") << j; // back in its sorted place
        EXPECT_EQ(c[j].itemData(c[j].findText("Adam")).toInt(), 2);
    }
    EXPECT_EQ(c[1].currentText(), "Clausen");
    // c[2] never had a choice of its own.
    EXPECT_EQ(c[2].currentIndex(), -1);
}

TEST_F(TavoControlsTest, DMSCombosFragenVorDemTausch)
{
    TDMSTeilnehmerCombo a, b;
    for (const char* n : {"Adam", "Bauer", "Clausen"}) {
        a.AddItem(n);
        b.AddItem(n);
    }
    a.AddCombo(&b);
    b.AddCombo(&a);
    bool loeschenErlaubt = false;
    // CanDelete on the receiving combo is asked before the sender's choice is removed from it.
    b.CanDelete = [&](TDMSTeilnehmerCombo* sender, TDMSTeilnehmerCombo* empfaenger) {
        EXPECT_EQ(sender, &a);
        EXPECT_EQ(empfaenger, &b);
        return loeschenErlaubt;
    };
    a.setCurrentIndex(0);
    a.OnComboExit();
    EXPECT_GE(b.findText("Adam"), 0); // b refused
    loeschenErlaubt = true;
    a.setCurrentIndex(1);
    a.OnComboExit();
    EXPECT_EQ(b.findText("Bauer"), -1);
    // Moving a from Adam to Bauer gives Adam back to b.
    EXPECT_GE(b.findText("Adam"), 0);

    // CanInsert on the sender now refuses to give its old choice back, so Bauer stays missing in
    // b, while Clausen is removed because CanDelete still allows it.
    a.CanInsert = [](TDMSTeilnehmerCombo*, TDMSTeilnehmerCombo*, const QString&) { return false; };
    a.setCurrentIndex(a.findText("Clausen"));
    a.OnComboExit();
    EXPECT_EQ(b.findText("Bauer"), -1); // not given back
    EXPECT_EQ(b.findText("Clausen"), -1);
}

TEST_F(TavoControlsTest, ComboTrimmtUndPrueft)
{
    TTavoCombo combo;
    combo.setEditable(true);
    combo.setEditText("  Ort ");
    combo.OnComboExit();
    EXPECT_EQ(combo.currentText(), "Ort");
    // The check reads the current text, and a hidden combo counts as valid whatever it holds.
    combo.SetIsValid([](QWidget* w) { return !static_cast<QComboBox*>(w)->currentText().isEmpty(); });
    EXPECT_TRUE(combo.HasValidState(true));
    combo.setEditText("");
    EXPECT_FALSE(combo.HasValidState(true));
    EXPECT_TRUE(IstRotGefaerbt(&combo));
    combo.hide();
    EXPECT_TRUE(combo.HasValidState(true));
}

// --- check group ----------------------------------------------------------------------------------------

TEST_F(TavoControlsTest, CheckGroupWertAlsBitmenge)
{
    TCheckGroup gruppe;
    QStringList items;
    for (int i = 0; i < 33; ++i)
        items << QString("Punkt %1").arg(i);
    // 33 items are passed but 32 buttons are expected, one per bit of the unsigned value.
    gruppe.SetItems(items);
    EXPECT_EQ(gruppe.ButtonCount(), 32);
    // 0x80000001 sets bit 0 and bit 31, and bit 31 is the last box.
    gruppe.SetValue(0x80000001u);
    EXPECT_TRUE(gruppe.GetButtons(31)->isChecked());
    EXPECT_EQ(gruppe.Value(), 0x80000001u);

    gruppe.SetItems({"A", "B", "C", "D", "E", "F", "G"});
    EXPECT_EQ(gruppe.ButtonCount(), 7);
    gruppe.SetValue(0xFF);
    // SetValue replaces rather than adds: after 0xFF and then 5, only boxes 0 and 2 are ticked.
    gruppe.SetValue(5);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(gruppe.GetButtons(i)->isChecked(), i == 0 || i == 2) << i;
    EXPECT_EQ(gruppe.Value(), 5u);
    // Each button's Tag is its index.
    EXPECT_EQ(Tag(gruppe.GetButtons(6)), 6);

    gruppe.resize(310, 100);
    // Seven boxes in three columns fill top to bottom, so boxes 0 to 2 form the first column and
    // box 3 starts the second in the top row.
    gruppe.SetColumns(3);
    EXPECT_EQ(gruppe.GetButtons(2)->x(), gruppe.GetButtons(0)->x());
    EXPECT_GT(gruppe.GetButtons(3)->x(), gruppe.GetButtons(2)->x());
    EXPECT_EQ(gruppe.GetButtons(3)->y(), gruppe.GetButtons(0)->y());
    EXPECT_GT(gruppe.GetButtons(6)->x(), gruppe.GetButtons(5)->x());
    // The column count is capped at 16.
    gruppe.SetColumns(99);
    EXPECT_EQ(gruppe.Columns(), 16);
}

TEST_F(TavoControlsTest, CheckGroupKlickUndMarkierungen)
{
    TCheckGroup gruppe;
    gruppe.SetItems({"A", "B", "C"});
    int klicks = 0, menue = 0;
    QObject::connect(&gruppe, &TCustomCheckGroup::OnClick, [&] { ++klicks; });
    QObject::connect(&gruppe, &TCheckGroup::OnMenuClick, [&] { ++menue; });
    // Clicking box 1 sets bit 1, giving the value 2.
    gruppe.GetButtons(1)->click();
    EXPECT_EQ(gruppe.IndexClicked(), 1);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(gruppe.Value(), 2u);

    gruppe.SetValue(1);
    gruppe.GetButtons(0)->setEnabled(false);
    EXPECT_FALSE(gruppe.AlleChecksEnabled());
    // Inverting with box 0 disabled and ticked turns boxes 1 and 2 on and leaves box 0, giving 7;
    // it emits one menu signal and no click signal.
    gruppe.MarkierungenUmkehren();
    EXPECT_EQ(gruppe.Value(), 7u); // the disabled ticked box stays ticked
    EXPECT_EQ(klicks, 1);           // no click events meanwhile
    EXPECT_EQ(menue, 1);
    gruppe.MarkierungenLoeschen();
    // Clearing leaves the disabled ticked box on, so the value is 1.
    EXPECT_EQ(gruppe.Value(), 1u);

    gruppe.AktualisiereMenue();
    const QList<QAction*> a = gruppe.MyPopupMenu()->actions();
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[0]->text(), "Markierungen setzen");
    EXPECT_EQ(a[1]->text(), "Markierungen löschen");
    EXPECT_EQ(a[2]->text(), "Markierungen umkehren");
    EXPECT_TRUE(a[0]->isEnabled());
    EXPECT_TRUE(a[1]->isEnabled());
    EXPECT_TRUE(a[2]->isEnabled());
    gruppe.SetPopupMenueAnzeigen(false);
    // Turning the popup off removes the context menu entirely.
    EXPECT_EQ(gruppe.contextMenuPolicy(), Qt::NoContextMenu);

    gruppe.setEnabled(false);
    gruppe.setEnabled(true);
    EXPECT_TRUE(gruppe.AlleChecksEnabled()); // enabling the group enables every box

    gruppe.SetIsValid([](QWidget* w) { return static_cast<TCheckGroup*>(w)->Value() != 0; });
    gruppe.SetValue(0);
    EXPECT_FALSE(gruppe.HasValidState(true));
    // With an empty value, the first box is expected to be painted red.
    EXPECT_TRUE(IstRotGefaerbt(gruppe.GetButtons(0)));
    gruppe.SetValue(4);
    EXPECT_TRUE(gruppe.HasValidState(true));
    EXPECT_FALSE(IstRotGefaerbt(gruppe.GetButtons(0)));
}

// --- simple controls, pages, group box ------------------------------------------------------------------

TEST_F(TavoControlsTest, EinfacheControls)
{
    TTavoCheck check("Aktiv");
    TTavoRadioButton radio("Ja");
    TTavoMemo memo;
    TTavoRadioGroup gruppe;
    gruppe.SetItems({"Monitor", "Drucker", "PDF"});
    gruppe.SetItemIndex(2);
    EXPECT_EQ(gruppe.ItemIndex(), 2);
    gruppe.SetItemIndex(-1);
    EXPECT_EQ(gruppe.ItemIndex(), -1);
    // All four controls share IIsValidInterface; change display starts on, and each is valid
    // without an external check.
    IIsValidInterface* alle[] = {&check, &radio, &memo, &gruppe};
    for (IIsValidInterface* c : alle) {
        EXPECT_TRUE(c->GetAenderungAnzeigen());
        c->SetAenderungAnzeigen(false);
        EXPECT_FALSE(c->GetAenderungAnzeigen());
        EXPECT_TRUE(c->HasValidState(true));
    }
    check.SetIsValid([](QWidget*) { return false; });
    EXPECT_FALSE(check.HasValidState(true));
    EXPECT_TRUE(IstRotGefaerbt(&check));
    check.setEnabled(false);
    EXPECT_TRUE(check.HasValidState(true));
    EXPECT_FALSE(IstRotGefaerbt(&check));
}

TEST_F(TavoControlsTest, PageControlMarkiertUngueltigeSeiten)
{
    TTavoPageControl seiten;
    auto* a = new QWidget;
    auto* b = new QWidget;
    seiten.addTab(a, "Adressdaten1");
    seiten.addTab(b, "Start");
    // Once SetShowIsValid is on, the page tagged 1 is expected red and the page tagged 0 is not.
    SetTag(a, 1);
    SetTag(b, 0);
    EXPECT_FALSE(seiten.IstSeiteRot(1)); // only while validity is shown
    seiten.SetShowIsValid(true);
    EXPECT_FALSE(seiten.IstSeiteRot(0));
    EXPECT_TRUE(seiten.IstSeiteRot(1));

    seiten.UpdateCaptions();
    // The invalid page's caption gets two blanks on each side, and a second call does not pad it
    // again.
    seiten.UpdateCaptions(); // padded once
    EXPECT_EQ(seiten.tabText(0), "  Adressdaten1  ");
    EXPECT_EQ(seiten.tabText(1), "Start");

    seiten.resize(300, 120);
    seiten.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seiten));
    const QImage bild = seiten.grab().toImage();
    const QRect r = seiten.tabBar()->tabRect(1);
    // A point 4 pixels inside the invalid tab's corner is expected in UngueltigFarbe.
    const QPoint innen = seiten.tabBar()->mapTo(&seiten, r.topLeft() + QPoint(4, 4));
    EXPECT_EQ(bild.pixelColor(innen), UngueltigFarbe());
    const QPoint gueltig = seiten.tabBar()->mapTo(&seiten, seiten.tabBar()->tabRect(0).topLeft() + QPoint(4, 4));
    EXPECT_NE(bild.pixelColor(gueltig), UngueltigFarbe());
}

TEST_F(TavoControlsTest, GroupboxBietetPopupNurMitZweiCheckboxen)
{
    QWidget fenster;
    auto* box = new TTavoGroupbox("Optionen", &fenster);
    auto* c1 = new QCheckBox("Eins", box);
    new QLineEdit(box);
    new QLabel("Text", box);
    box->ErmittleCheckboxen();
    EXPECT_FALSE(box->BietetPopup()); // one check box and an edit

    auto* c2 = new QCheckBox("Zwei", box);
    // With two check boxes but other controls present, the popup is offered only when
    // PopupTrotzAndererControls is set.
    box->PopupTrotzAndererControls = false;
    box->ErmittleCheckboxen();
    EXPECT_FALSE(box->BietetPopup());
    box->PopupTrotzAndererControls = true;
    // UpdateAutoPopup re-evaluates the popup after the flag has changed.
    box->UpdateAutoPopup();
    EXPECT_TRUE(box->BietetPopup());
    EXPECT_EQ(box->Checkboxen(), (QList<QCheckBox*>{c1, c2}));

    int geklickt = 0, menue = 0;
    QObject::connect(c2, &QCheckBox::clicked, [&] { ++geklickt; });
    QObject::connect(box, &TTavoGroupbox::OnMenuClick, [&] { ++menue; });
    c1->setChecked(true);
    box->ShowMenu();
    // With one box ticked, the third menu action is expected enabled.
    EXPECT_TRUE(box->MyPopupMenu()->actions()[2]->isEnabled());
    // Marking all ticks c2, counted once on its clicked signal, and emits one menu signal.
    box->AlleMarkierenClick();
    EXPECT_TRUE(c2->isChecked());
    EXPECT_EQ(geklickt, 1);
    EXPECT_EQ(menue, 1);
    c1->setEnabled(false);
    // Inverting leaves the disabled c1 ticked and clears c2.
    box->MarkierungUmkehrenClick();
    EXPECT_TRUE(c1->isChecked());
    EXPECT_FALSE(c2->isChecked());
}

} // namespace

namespace {

TEST_F(TavoControlsTest, JedesControlEntstehtOhneWarnung)
{
    QWidget fenster;
    auto* raster = new QGridLayout(&fenster);
    auto* datum = new TDatumEdit;
    auto* zeit = new TZeitEdit;
    zeit->SetEditMask(" 9:99,99;1;0");
    auto* geld = new TGeldEdit;
    geld->SetEditMask("999,99;1;0");
    auto* gruppe = new TCheckGroup;
    gruppe->setTitle("Tage");
    gruppe->SetItems({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"});
    gruppe->SetColumns(3);
    gruppe->setMinimumSize(240, 90);
    gruppe->SetValue(5);
    QWidget* controls[] = {datum, zeit, new TDifferenzZeitEdit, new TUhrzeitEdit, new TReaktionsZeitEdit, geld,
                           new TPLZEdit, new TZahlenEdit, new TMailEdit, new TTelefonEdit, new TNameEdit,
                           new TNameMitSchraegstrichEdit, new TDateiEdit, new TVerzeichnisDateiEdit,
                           new TDatumStringEdit, new TExceptionsEdit, new TTavoCombo, new TStaffelTeilnehmerCombo,
                           new TDMSTeilnehmerCombo, new TTavoCheck("Aktiv"), new TTavoRadioButton("Ja"),
                           new TTavoMemo, new TTavoRadioGroup, new TTavoTabControl, new TTavoGroupbox("Optionen")};
    int i = 0;
    for (QWidget* c : controls) {
        // Nine rows per column, so the controls fill three columns, and the check group spans the
        // row below them.
        raster->addWidget(c, i % 9, i / 9);
        ++i;
    }
    raster->addWidget(gruppe, 9, 0, 1, 3);
    // An invalid time is set and checked, so the red colouring is painted as well.
    zeit->setText(" 1:60,00");
    zeit->HasValidState(true);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_FALSE(fenster.grab().isNull());
}

} // namespace
