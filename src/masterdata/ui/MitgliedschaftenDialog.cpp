/*
 * List dialog for membership kinds, backed by TMitgliedschaftenDaten loaded in the constructor.
 * Each row carries its kind's ID in column 0 under DatenRolle. Reading the IDs back from the rows
 * gives the screen order and the selection, which the data object uses to check and perform
 * deletions and to save. New, edit and delete change FDaten, then rebuild or rewrite rows and set
 * FChanged.
 */
#include "masterdata/ui/MitgliedschaftenDialog.h"

#include <QApplication>
#include <algorithm>

#include "core/Global.h"
#include "masterdata/MitgliedschaftenDaten.h"
#include "masterdata/ui/MitgliedschaftDialog.h"
#include "shell/Beschriftungen.h"
#include "shell/ui/TavoListen.h"

namespace {
// Column 0 is hidden and only carries the ID.
enum Spalte { SpalteVersteckt = 0, SpalteBezeichnung, SpalteBeitrag, SpalteAufnahme, SpalteAnzahl };
}

TMitgliedschaftenDialog::TMitgliedschaftenDialog(QWidget* parent)
    : TStammdatenStandardUpDownDialog(parent)
    , FDaten(std::make_unique<TMitgliedschaftenDaten>())
{
    setObjectName(QStringLiteral("TMitgliedschaftenDialog"));
    setWindowTitle(QStringLiteral("Mitgliedschaften bearbeiten"));
    FDaten->Laden();
    // The delete button runs this class's LoeschenBtnClick.
    OnLoeschenBtn = [this](QObject*) { LoeschenBtnClick(); };
    StammdatenList->SetBeschriftung(std::make_unique<TMitgliedschaftenBeschriftung>());
    StammdatenList->setHeaderLabels({QString(), QStringLiteral("Bezeichnung"), QStringLiteral("Beitrag"),
        QStringLiteral("Aufnahme"), QStringLiteral("Anzahl")});
    // The minimum width is 25 plus all widths: 25+0+240+65+90+65 = 485. Headers from Beitrag
    // onward are centred.
    const int breiten[] = {0, 240, 65, 90, 65};
    int summe = 25;
    for (int i = 0; i < 5; ++i) {
        StammdatenList->setColumnWidth(i, breiten[i]);
        summe += breiten[i];
        if (i >= SpalteBeitrag)
            StammdatenList->headerItem()->setTextAlignment(i, Qt::AlignHCenter);
    }
    StammdatenList->setColumnHidden(SpalteVersteckt, true);
    StammdatenList->setMinimumSize(summe, 260);
    ZeilenAufbauen();
}

TMitgliedschaftenDialog::~TMitgliedschaftenDialog() = default;

void TMitgliedschaftenDialog::SchreibeZeile(QTreeWidgetItem* z, const MitgliedschaftsTyp& kind)
{
    // The ID is stored as an int and cast back to Word when read.
    z->setData(0, DatenRolle, int(kind.ID));
    z->setText(SpalteBezeichnung, kind.Bezeichnung.text());
    z->setText(SpalteBeitrag, TMitgliedschaftenDaten::BetragMitWaehrung(kind.Beitrag).trimmed());
    z->setText(SpalteAufnahme, TMitgliedschaftenDaten::BetragMitWaehrung(kind.Aufnahmegebuehr).trimmed());
    // The count comes from the data object for this ID.
    z->setText(SpalteAnzahl, QString::number(FDaten->Anzahl(kind.ID)));
    for (int s : {SpalteBeitrag, SpalteAufnahme, SpalteAnzahl})
        z->setTextAlignment(s, Qt::AlignCenter);
}

void TMitgliedschaftenDialog::ZeilenAufbauen()
{
    // The rows keep the order shown: kinds already listed first, new ones after them.
    std::vector<Word> reihenfolge = Reihenfolge();
    // IDs in the data but not yet on screen are appended in data order.
    for (int i = 0; i < FDaten->Liste.Count(); ++i)
        if (std::find(reihenfolge.begin(), reihenfolge.end(), FDaten->Liste.ID(i)) == reihenfolge.end())
            reihenfolge.push_back(FDaten->Liste.ID(i));
    // The order must be read before clearing, or it would be lost. IDs no longer found by FindID
    // are dropped.
    StammdatenList->clear();
    for (Word id : reihenfolge)
        if (const MitgliedschaftsTyp* m = FDaten->Liste.FindID(id))
            SchreibeZeile(new QTreeWidgetItem(StammdatenList), *m);
    // Clearing removed the selection, so the buttons are refreshed.
    AktualisiereButtons();
}

std::vector<Word> TMitgliedschaftenDialog::Reihenfolge() const
{
    std::vector<Word> ids;
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i)
        ids.push_back(static_cast<Word>(StammdatenList->topLevelItem(i)->data(0, DatenRolle).toInt()));
    return ids;
}

std::vector<Word> TMitgliedschaftenDialog::AusgewaehlteIDs() const
{
    std::vector<Word> ids;
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* z = StammdatenList->topLevelItem(i); z->isSelected())
            ids.push_back(static_cast<Word>(z->data(0, DatenRolle).toInt()));
    return ids;
}

bool TMitgliedschaftenDialog::IstNeuMoeglich()
{
    return FDaten->IstNeuMoeglich();
}

bool TMitgliedschaftenDialog::IstLoeschenMoeglich()
{
    // Deletion needs both the base check and the data check on the selected IDs.
    return TStammdatenStandardUpDownDialog::IstLoeschenMoeglich() && FDaten->IstLoeschenMoeglich(AusgewaehlteIDs());
}

void TMitgliedschaftenDialog::NeuBtnClick()
{
    bool weiter = IstNeuMoeglich();
    // Repeats only while each add succeeded, DialogOffenLassen is set and a new kind is still
    // possible. Cancel or a failed Hinzufuegen stops the loop, and every pass starts from a fresh
    // kind.
    while (weiter) {
        MitgliedschaftsTyp kind = FDaten->NeueMitgliedschaft();
        const bool ok = BearbeiteMitgliedschaft(kind, this) && FDaten->Hinzufuegen(kind);
        if (ok) {
            FChanged = true;
            ZeilenAufbauen();
        }
        weiter = ok && G().Einstellungen->DialogOffenLassen && IstNeuMoeglich();
    }
    TStammdatenStandardUpDownDialog::NeuBtnClick();
}

void TMitgliedschaftenDialog::AendernBtnClick()
{
    // value(0) gives null when nothing is selected; otherwise the first selected row is used.
    QTreeWidgetItem* z = StammdatenList->selectedItems().value(0);
    if (!IstAendernMoeglich() || !z)
        return;
    MitgliedschaftsTyp* kind = FDaten->Liste.FindID(static_cast<Word>(z->data(0, DatenRolle).toInt()));
    // The kind is edited in place in the data list, so only its row is rewritten.
    if (kind && BearbeiteMitgliedschaft(*kind, this)) {
        FChanged = true;
        SchreibeZeile(z, *kind);
    }
    TStammdatenStandardUpDownDialog::AendernBtnClick();
}

QString TMitgliedschaftenDialog::LoeschAbfrageString()
{
    return FDaten->LoeschAbfrageString(AusgewaehlteIDs());
}

void TMitgliedschaftenDialog::LoeschenBtnClick()
{
    if (!IstLoeschenMoeglich() || !LoeschenAbfrage())
        return;
    // The data are deleted first, from the selected IDs; the rows are then deleted from a copied
    // selection list, and deleting an item removes it from the tree.
    FDaten->Loeschen(AusgewaehlteIDs());
    const QList<QTreeWidgetItem*> zeilen = StammdatenList->selectedItems();
    for (QTreeWidgetItem* z : zeilen)
        delete z;
    FChanged = true;
    AktualisiereButtons();
    TStammdatenStandardUpDownDialog::LoeschenBtnClick();
}

void TMitgliedschaftenDialog::SpeichereDaten()
{
    // The file order follows the screen order.
    FDaten->Speichern(Reihenfolge());
}

void BearbeiteMitgliedschaften(QWidget* owner)
{
    // Without an owner, the active window becomes the parent.
    TMitgliedschaftenDialog dlg(owner ? owner : QApplication::activeWindow());
    dlg.exec();
}
