/*
 * Lets the user mark seasons in a check list and writes the marks back into the caller's
 * CheckListe on OK. ZeigeWettkampfSaisonDialog builds the dialog, sets the caption before SetDaten
 * so the first status line uses it, runs it and returns the chosen output index. SetDaten keeps a
 * pointer to the caller's list and fills the check list from it, marking entries whose objekt is
 * non-zero. OkBtnClick checks the count, copies the marks back and only then closes.
 */
#include "shell/ui/WettkampfSaisonDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "shell/DialogZustand.h"
#include "shell/ui/TavoEinfacheControls.h"
#include "shell/ui/TavoListen.h"
#include "shell/ui/TavoSeiten.h"

TWettkampfSaisonDialog::TWettkampfSaisonDialog(QWidget* parent, bool mitHtml)
    : TAusgabeStandardDialogMitHTML(parent)
    , FMitHTML(mitHtml)
{
    setObjectName(QStringLiteral("WettkampfSaisonDialog"));
    setWindowTitle(QStringLiteral("Wettkampf-Saisons"));
    AusgabeRadio->SetItems(AusgabeEintraege(FMitHTML));
    AusgabeRadio->SetItemIndex(0);

    GroupBox1 = new TTavoGroupbox(QStringLiteral("Saisons"), Inhalt);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    SaisonListe = new TLabeledCheckListe(GroupBox1);
    SaisonListe->setObjectName(QStringLiteral("SaisonListe"));
    SaisonListe->StatusLabel()->setObjectName(QStringLiteral("StatusLabel"));
    SaisonListe->MitHaekchenMarkieren = G().Einstellungen->HaekchenMarkieren;
    // With Change set, the list counts as valid only while at least one season is marked.
    SaisonListe->SetIsValid([this](QWidget*) { return !Change || SaisonListe->AnzahlMarkiert() > 0; });
    SaisonListe->SetBeschriftung(std::make_unique<TWettkampfSaisonsCheckBeschriftung>());
    SaisonListe->setMinimumSize(260, 200);
    auto* gl = new QVBoxLayout(GroupBox1);
    gl->addWidget(SaisonListe, 1);
    // Room for the status line, which places itself under the list.
    gl->addSpacing(SaisonListe->StatusLabel()->sizeHint().height() + SaisonListe->LabelSpacing());
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBox1, 1);

    connect(SaisonListe, &TCheckListe::OnClickCheck, this, [this] { OnStandardChange(SaisonListe); });
    connect(SaisonListe, &TCheckListe::OnMenuClick, this, [this] { OnStandardChange(SaisonListe); });
    // The base OK connection is removed so that OkBtnClick alone decides whether the dialog
    // closes.
    disconnect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
}

TWettkampfSaisonDialog::~TWettkampfSaisonDialog() = default;

void TWettkampfSaisonDialog::SetDaten(CheckListe& auswahl, bool change, bool show, int maximum)
{
    // The caller's list must outlive the dialog, because OkBtnClick writes into it.
    Auswahl = &auswahl;
    Change = change;
    Show = show;
    Maximum = maximum;
    FuelleListe();
}

void TWettkampfSaisonDialog::FuelleListe()
{
    SaisonListe->clear();
    if (Auswahl)
        for (const CheckListenEintrag& e : *Auswahl)
            SaisonListe->NeuerEintrag(e.text, e.objekt != 0);
    SaisonListe->AktualisiereStatusleiste();
}

void TWettkampfSaisonDialog::SetBeschriftung(std::unique_ptr<TLabeledCheckListeBeschriftung> beschriftung)
{
    // A null caption leaves the list's current caption in place.
    if (beschriftung)
        SaisonListe->SetBeschriftung(std::move(beschriftung));
}

bool TWettkampfSaisonDialog::IstGesamtZulaessig()
{
    return !Change || SaisonListe->AnzahlMarkiert() > 0;
}

void TWettkampfSaisonDialog::FormShow()
{
    AusgabeRadio->setVisible(Show);
    TAusgabeStandardDialogMitHTML::FormShow();
}

void TWettkampfSaisonDialog::OkBtnClick()
{
    FCounter = SaisonListe->AnzahlMarkiert();
    if (FCounter == 0 && Change)
        return; // an empty choice keeps the dialog open
    // A negative Maximum means no limit. With Maximum 3 and four seasons marked, an error is shown
    // and the dialog stays open.
    if (Maximum >= 0 && FCounter > Maximum) {
        Meldungen().fehler(QStringLiteral("Es dürfen max. %1 Einträge gewählt werden!").arg(Maximum));
        return;
    }
    // The caller's list changes only when the dialog really closes with OK.
    ok = false;
    if (Auswahl) {
        // Runs only over rows present in both lists. ok ends true if at least one mark differs
        // from the entry's earlier objekt.
        for (int i = 0; i < SaisonListe->count() && i < Auswahl->size(); ++i) {
            const bool markiert = SaisonListe->Markiert(i);
            CheckListenEintrag& e = (*Auswahl)[i];
            ok = ok || markiert != (e.objekt != 0);
            e.objekt = markiert ? 1 : 0;
            e.angehakt = markiert;
        }
    }
    accept();
}

bool ZeigeWettkampfSaisonDialog(QWidget* owner, const QString& titel, CheckListe& auswahl, bool change, bool show,
    int maximum, int& ausgabe, std::unique_ptr<TLabeledCheckListeBeschriftung> beschriftung)
{
    TWettkampfSaisonDialog dlg(owner);
    if (!titel.isEmpty())
        dlg.setWindowTitle(titel);
    dlg.SetBeschriftung(std::move(beschriftung));
    dlg.SetDaten(auswahl, change, show, maximum);
    // On cancel, ausgabe is left untouched and the caller's list is unchanged.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    ausgabe = dlg.AusgabeRadio->ItemIndex();
    return true;
}
