// Every dialog of the shell, constructed, filled a little and shown offscreen: any Qt warning fails
// the test. Abstract dialog bases are shown through the smallest subclass that makes them whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "WarnungsWaechter.h"
#include "core/Global.h"
#include "shell/ui/AusgabeDialog.h"
#include "shell/ui/AusgabeDialogMitMannschaftenListe.h"
#include "shell/ui/DruckVorschauDialog.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/EingabeStandardDialog.h"
#include "shell/ui/FortschrittsDialog.h"
#include "shell/ui/InfoBox.h"
#include "shell/ui/SplashScreenDialog.h"
#include "shell/ui/StammdatenStandardListDialog.h"
#include "shell/ui/StammdatenStandardStammvereineDialog.h"
#include "shell/ui/StammdatenStandardUpDownDialog.h"
#include "shell/ui/TavoListen.h"
#include "shell/ui/WettkampfSaisonDialog.h"

namespace {

// Makes the abstract club-dialog base whole: saving does nothing and the club value is the fixed
// wert, 3.
class Stammvereine final : public TStammdatenStandardStammvereineDialog {
public:
    Byte wert = 3;
    void SpeichereStammvereine() override { }
    Byte GetStammvereine() override { return wert; }
};

// Makes the team-list output base whole with a fixed sort of column 1, direction 0; both setters
// discard what they receive.
class Teilnehmer final : public TAusgabeDialogMitMannschaftenListe {
public:
    Byte GetSortierSpalte() override { return 1; }
    Byte GetSortierRichtung() override { return 0; }
    void SetSortierSpalte(Byte) override { }
    void SetSortierRichtung(Byte) override { }
};

// Two columns and two rows, so list dialogs are shown with content. Each new item is given the
// tree as parent, which inserts it and lets the tree own it.
void ZweiZeilen(QTreeWidget* liste)
{
    liste->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Name")});
    new QTreeWidgetItem(liste, {QStringLiteral("1"), QStringLiteral("Eins")});
    new QTreeWidgetItem(liste, {QStringLiteral("2"), QStringLiteral("Zwei")});
}

// One factory for the three list-based entries: it builds D, fills its StammdatenList and returns
// it as a QWidget.
template <class D> std::unique_ptr<QWidget> MitListe()
{
    auto d = std::make_unique<D>();
    ZweiZeilen(d->StammdatenList);
    return d;
}

TEST(DialogeSmoke, DialogsShowWithoutWarnings)
{
    NeuerGlobalerZustand();
    // Two clubs, so that the club group is shown.
    auto& g = G();
    // The count says 2, but each vector holds 3 entries; entries 1 and 2 get the short names and
    // entry 0 keeps its default.
    g.AnzahlStartrechte = 2;
    g.Startrechte.assign(3, Str30 {});
    g.StartrechtKuerzel.assign(3, Str7 {});
    g.StartrechtMitDes.assign(3, false);
    g.StartrechtKuerzel[1].setText("SVN");
    g.StartrechtKuerzel[2].setText("SCS");
    WarnungsWaechter waechter;
    // Each pair holds the class name that inherits() must confirm and a factory. Because
    // inherits() also accepts base classes, the test subclasses pass under their base names.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> fenster = {
        {"TStandardDialog", [] { return std::make_unique<TStandardDialog>(); }},
        {"TStandardBasisDialog", [] { return std::make_unique<TStandardBasisDialog>(); }},
        {"TEingabeStandardDialog", [] { return std::make_unique<TEingabeStandardDialog>(); }},
        {"TStammdatenStandardDialog", [] { return std::make_unique<TStammdatenStandardDialog>(); }},
        {"TStammdatenStandardListDialog", [] { return MitListe<TStammdatenStandardListDialog>(); }},
        {"TStammdatenStandardStammvereineDialog", [] { return MitListe<Stammvereine>(); }},
        {"TStammdatenStandardUpDownDialog", [] { return MitListe<TStammdatenStandardUpDownDialog>(); }},
        {"TAusgabeStandardDialog", [] { return std::make_unique<TAusgabeStandardDialog>(); }},
        {"TAusgabeStandardDialogMitHTML", [] { return std::make_unique<TAusgabeStandardDialogMitHTML>(); }},
        {"TAusgabeDialogMitMannschaftenListe",
            [] {
                auto d = std::make_unique<Teilnehmer>();
                d->FuegePersonHinzu(QStringLiteral("Niemand"), 1);
                d->AktivenListeFuellen();
                return d;
            }},
        {"TWettkampfSaisonDialog",
            [] {
                // Static, so the list lives until program end, past the dialog that receives it.
                static CheckListe auswahl {{QStringLiteral("Saison 2025"), 1, true}};
                auto d = std::make_unique<TWettkampfSaisonDialog>(nullptr, true);
                d->SetDaten(auswahl, true, true, -1);
                return d;
            }},
        {"TDruckVorschauDialog",
            [] {
                // The preview gets a finished job before it is shown: begin, one text, EndDoc,
                // then ZeigeSeiten.
                auto d = std::make_unique<TDruckVorschauDialog>();
                d->BeginPreview(QStringLiteral("Probe"), TPrinterOrientation::poPortrait, true);
                d->PrintPreview().DruckeText(100, 100, QStringLiteral("Probe"));
                d->PrintPreview().EndDoc();
                d->ZeigeSeiten();
                return d;
            }},
        {"TProgressDialog", [] { return std::make_unique<TProgressDialog>(); }},
        {"TEinfachAuswahlDlg",
            [] {
                auto d = std::make_unique<TEinfachAuswahlDlg>();
                ZweiZeilen(d->AuswahlListe);
                return d;
            }},
        {"TSplashScreenDialog", [] { return std::make_unique<TSplashScreenDialog>(); }},
        {"TAboutBox", [] { return std::make_unique<TAboutBox>(); }},
    };
    // The offscreen platform reports that it cannot pass size limits on; no fault of a dialog.
    const auto echte = [&waechter] {
        QStringList w = waechter.meldungen();
        w.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
        return w;
    };
    // For each dialog the warning count is taken first. The dialog must then be exposed, render a
    // non-null grab and leave the count unchanged after close, so a failure names the dialog that
    // caused it.
    for (const auto& [name, erzeuge] : fenster) {
        const auto vorher = echte().size();
        auto w = erzeuge();
        EXPECT_TRUE(w->inherits(name)) << name;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get())) << name;
        // Runs the events queued by show, so warnings they raise are charged to this dialog.
        QApplication::processEvents();
        EXPECT_FALSE(w->grab().isNull()) << name;
        w->close();
        EXPECT_EQ(echte().size(), vorher) << name << ": " << echte().join(u'\n').toStdString();
    }
    // Also catches warnings raised before the first dialog, which the per-dialog differences
    // cannot see.
    EXPECT_TRUE(echte().isEmpty()) << echte().join(u'\n').toStdString();
}

} // namespace
