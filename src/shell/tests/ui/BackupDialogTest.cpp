/*
 * Checks the backup dialog through its progress interface: beginne sets the bar's maximum, and
 * schritt moves the bar and replaces the file label. Showing the dialog must raise no Qt warning
 * except the offscreen size-hint notice. A second test expects PruefeAutomatischesBackup to return
 * false when backups are off, or when they are due but no backup folder is set.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "WarnungsWaechter.h"
#include "core/Global.h"
#include "shell/ui/BackupDialog.h"

namespace {

TEST(BackupDialog, ShowsProgressPerFile)
{
    NeuerGlobalerZustand();
    WarnungsWaechter waechter;
    TBackupDialog d;
    EXPECT_EQ(d.windowTitle(), "Nautex-Backup");
    EXPECT_EQ(d.DateinameLabel->text(), "Initialisiere Daten ...");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The calls go through the IFortschritt base, so the test sees the dialog only as a progress
    // sink. With beginne(…, 3) and then schritt(2, …), the bar reads 2 of 3.
    IFortschritt& f = d;
    f.beginne("Initialisiere Daten ...", 3);
    f.schritt(2, "Personen.ntx");
    EXPECT_EQ(d.ProgressBar->maximum(), 3);
    EXPECT_EQ(d.ProgressBar->value(), 2);
    EXPECT_EQ(d.DateinameLabel->text(), "Personen.ntx");
    f.schritt(3, "Backupdatei speichern ...");
    EXPECT_EQ(d.DateinameLabel->text(), "Backupdatei speichern ...");
    d.close();
    QStringList warnungen = waechter.meldungen();
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()")); // offscreen only
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(u'\n').toStdString();
}

TEST(BackupDialog, AutomaticBackupOffOrNotDueDoesNothing)
{
    NeuerGlobalerZustand();
    auto& e = *G().Einstellungen;
    e.Backup = false;
    EXPECT_FALSE(PruefeAutomatischesBackup(static_cast<QWidget*>(nullptr)));
    e.Backup = true;
    e.BackupPfad.clear(); // due, but no folder: skipped without a message
    EXPECT_FALSE(PruefeAutomatischesBackup(static_cast<QWidget*>(nullptr)));
}

} // namespace
