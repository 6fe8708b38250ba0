// Every window of the print channel, the progress display and the selection dialog, constructed and
// shown offscreen: any Qt warning fails the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "core/Global.h"
#include "shell/ui/DruckVorschauDialog.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/FortschrittsDialog.h"
#include "WarnungsWaechter.h"

namespace {

TEST(DruckDialogeSmoke, DialogsShowWithoutWarnings)
{
    NeuerGlobalerZustand();
    WarnungsWaechter waechter;
    // The keys are the exact objectName each window must carry. This is stricter than inherits()
    // and has no T prefix.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> fenster = {
        {"DruckVorschauDialog",
         [] {
             auto d = std::make_unique<TDruckVorschauDialog>();
             d->BeginPreview(QStringLiteral("Probe"), TPrinterOrientation::poPortrait, true);
             d->PrintPreview().DruckeText(100, 100, QStringLiteral("Probe"));
             d->PrintPreview().EndDoc();
             d->ZeigeSeiten();
             return d;
         }},
        {"ProgressDialog", [] { return std::make_unique<TProgressDialog>(); }},
        {"EinfachAuswahlDlg",
         [] {
             auto d = std::make_unique<TEinfachAuswahlDlg>();
             // One column and one row, so the selection list is not empty when shown.
             d->AuswahlListe->setHeaderLabels({QStringLiteral("Name")});
             new QTreeWidgetItem(d->AuswahlListe, {QStringLiteral("Eins")});
             return d;
         }},
    };
    // The count before each window is compared after it closes, so a new warning is reported with
    // that window's name.
    for (const auto& [name, erzeuge] : fenster) {
        const auto vorher = waechter.meldungen().size();
        auto w = erzeuge();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get())) << name;
        // Lets the events queued by show run before grab renders the window.
        QApplication::processEvents();
        EXPECT_FALSE(w->grab().isNull()) << name;
        w->close();
        EXPECT_EQ(waechter.meldungen().size(), vorher) << name << ": " << waechter.meldungen().join(u'\n').toStdString();
    }
    // Nothing is filtered here: the whole run must leave the count at zero.
    EXPECT_TRUE(waechter.meldungen().isEmpty()) << waechter.meldungen().join(u'\n').toStdString();
}

} // namespace
