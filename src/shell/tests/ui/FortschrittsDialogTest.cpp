/*
 * Checks the progress dialog TProgressDialog directly and through the core's progress seam
 * TFortschrittsFenster. The tests cover percentages and limits, the reset on show, and cancelling,
 * which hides the window, sets G().AusgabeAbgebrochen and records an info message. SetUp installs
 * a recording message sink in a fresh global state and keeps a raw pointer to it, while the global
 * state keeps ownership.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/Global.h"
#include "shell/ui/FortschrittsDialog.h"

namespace {

class FortschrittsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
    }
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(FortschrittsDialogTest, PercentOfTheStepsDone)
{
    TProgressDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Fortschritt"));
    EXPECT_EQ(dlg.AbbrechenBtn->text(), QStringLiteral("Abbrechen"));
    dlg.show();
    dlg.BeschreibungLabel->setText(QStringLiteral("alt"));
    dlg.SetMaximum(7);
    EXPECT_EQ(dlg.BeschreibungLabel->text(), QString()); // emptied while visible
    EXPECT_EQ(dlg.ProgressBar1->maximum(), 7);
    dlg.SetProgress();
    dlg.SetProgress();
    dlg.SetProgress();
    // Three of seven steps is 42.86 percent, shown as 42%, so the value is cut off rather than
    // rounded.
    EXPECT_EQ(dlg.ProzentLabel->text(), QStringLiteral("42%"));
    EXPECT_EQ(dlg.ProgressBar1->value(), 3);
    // A counter past the maximum is held at 7, which shows 100%.
    dlg.SetCounter(99);
    EXPECT_EQ(dlg.Counter(), 7);
    EXPECT_EQ(dlg.ProzentLabel->text(), QStringLiteral("100%"));
}

TEST_F(FortschrittsDialogTest, NoStepsShowNoPercentage)
{
    TProgressDialog dlg;
    dlg.show();
    for (int maximum : {0, 1}) {
        dlg.SetMaximum(maximum);
        // Both 0 and 1 leave the bar's maximum at 1, while GetMaximum still returns the value that
        // was given.
        EXPECT_EQ(dlg.ProgressBar1->maximum(), 1) << maximum;
        EXPECT_EQ(dlg.GetMaximum(), maximum);
    }
    dlg.SetMaximum(0);
    dlg.ProzentLabel->clear();
    dlg.SetProgress();
    dlg.SetCounter(5);
    // With a maximum of 0, neither SetProgress nor SetCounter writes a percentage.
    EXPECT_EQ(dlg.ProzentLabel->text(), QString());
}

TEST_F(FortschrittsDialogTest, ShowingStartsFromZero)
{
    TProgressDialog dlg;
    dlg.SetMaximum(4);
    dlg.SetProgress();
    dlg.show();
    // show() resets both the maximum and the counter that were set before it.
    EXPECT_EQ(dlg.GetMaximum(), 0);
    EXPECT_EQ(dlg.Counter(), 0);
}

TEST_F(FortschrittsDialogTest, AbbrechenHidesTheWindowAndSetsTheFlag)
{
    TProgressDialog dlg;
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape); // no way out but the button
    EXPECT_TRUE(dlg.isVisible());
    dlg.AbbrechenBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(G().AusgabeAbgebrochen);
    EXPECT_EQ(meldungen->eintraege, QStringList{QStringLiteral("Info: Die Ausgabe wird abgebrochen!")});
}

// A long job as the program's jobs run: through the core's progress seam, testing the cancel flag
// before every step. `waehrendSchritt` runs inside step n, as the user's click would.
int LangerAuftrag(int schritte, int n, const std::function<void()>& waehrendSchritt)
{
    // Clearing the flag first keeps an earlier cancel from stopping this job.
    G().AusgabeAbgebrochen = false;
    Fortschritt().beginne(QStringLiteral("Lade Auswertungen"), schritte);
    int erledigt = 0;
    for (int i = 0; i < schritte; ++i) {
        Fortschritt().schritt(i, QStringLiteral("Schritt %1").arg(i + 1)); // the window handles its events
        // The step call runs before this test of the flag. A click queued during step n is
        // therefore delivered inside the next pass's step call, and the loop breaks before
        // counting that pass: with n = 3 the result is 3. With n = 0 the callback never runs,
        // because erledigt is at least 1 by the time it is compared.
        if (G().AusgabeAbgebrochen)
            break;
        ++erledigt;
        if (erledigt == n)
            waehrendSchritt();
    }
    Fortschritt().ende();
    return erledigt;
}

TEST_F(FortschrittsDialogTest, CancelStopsTheJobBeforeItsNextStep)
{
    auto fenster = std::make_unique<TFortschrittsFenster>();
    TFortschrittsFenster* seam = fenster.get();
    G().fortschritt = std::move(fenster);

    G().AusgabeAbgebrochen = false;
    Fortschritt().beginne(QStringLiteral("Lade"), 7);
    ASSERT_NE(seam->Dialog(), nullptr);
    EXPECT_TRUE(seam->Dialog()->isVisible());
    // Step index 3 of 7 shows 42%, the same as three completed steps.
    Fortschritt().schritt(3, QStringLiteral("Schritt 4"));
    EXPECT_EQ(seam->Dialog()->ProzentLabel->text(), QStringLiteral("42%"));
    EXPECT_EQ(seam->Dialog()->BeschreibungLabel->text(), QStringLiteral("Schritt 4"));
    Fortschritt().ende();
    EXPECT_EQ(seam->Dialog(), nullptr);

    // The click waits in the event queue until the job lets the window handle its events.
    const auto klick = [seam] {
        // The connection is queued, so the click runs only when the job's next step lets the
        // window handle its events, not inside the callback itself.
        QMetaObject::invokeMethod(seam->Dialog()->AbbrechenBtn, &QPushButton::click, Qt::QueuedConnection);
    };
    EXPECT_EQ(LangerAuftrag(7, 3, klick), 3);
    EXPECT_TRUE(G().AusgabeAbgebrochen);
    EXPECT_EQ(meldungen->eintraege, QStringList{QStringLiteral("Info: Die Ausgabe wird abgebrochen!")});
    EXPECT_EQ(seam->Dialog(), nullptr); // freed at the job's end

    // The next job clears the flag and runs to its end.
    meldungen->eintraege.clear();
    EXPECT_EQ(LangerAuftrag(7, 0, klick), 7);
    EXPECT_FALSE(G().AusgabeAbgebrochen);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

} // namespace
