/*
 * Lists every mailing list with its number of entries, and lets the user add, change or delete
 * lists while holding all changes in memory until saving. Both the lists and the common pool of
 * entries are loaded up front; each entry points to its list by `ListenID`. New lists and changed
 * lists pass through `TMailinglisteDialog`, whose entries are merged back into the pool
 * afterwards. Two flags record whether lists or entries changed, so `SpeichereDaten` writes only
 * the files that need it.
 */
#include "communication/ui/MailinglistenDialog.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "communication/MailAdressen.h"
#include "communication/ui/MailListenHilfen.h"
#include "communication/ui/MailinglisteDialog.h"
#include "core/Global.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

TMailinglistenDialog::TMailinglistenDialog(QWidget* parent)
    : TStammdatenStandardListDialog(parent)
{
    setObjectName(QStringLiteral("MailinglistenDialog"));
    setWindowTitle(QStringLiteral("Mailinglisten"));
    Listen.Laden();
    Eintraege.Laden();

    // The lists belong to no season.
    NurInAktuellerSaison = false;
    OnLoeschenBtn = [this](QObject*) { LoeschenBtnClick(); };
    // Column 0 has width 0 and only carries the list ID for `ListeVon`; the entry count column is
    // sorted as a number.
    RichteMailListeEin(StammdatenList,
        {{QString(), 0}, {QStringLiteral("Bezeichnung"), 350}, {QStringLiteral("Einträge"), 80, true, true}});
    StammdatenList->SetBeschriftung(std::make_unique<TMailinglistenBeschriftung>());
    StammdatenList->setMinimumSize(455, 300);
    Fuelle();
}

TMailinglistenDialog::~TMailinglistenDialog() = default;

// Returns null when the row's ID no longer names a loaded list.
MailingListeTyp* TMailinglistenDialog::ListeVon(const QTreeWidgetItem* item) const
{
    return Listen.FindID(static_cast<Word>(item->data(0, DatenRolle).toInt()));
}

// Counts each list's entries by scanning the whole pool once per list, so the row count stays
// right after any merge or removal.
void TMailinglistenDialog::Fuelle()
{
    StammdatenList->clear();
    for (const auto& l : Listen.Eintraege()) {
        int anzahl = 0;
        for (const auto& e : Eintraege.Eintraege())
            anzahl += e->ListenID == l->ID ? 1 : 0;
        auto* item = new QTreeWidgetItem(StammdatenList, {QString(), l->Bezeichnung.text(), QString::number(anzahl)});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The number is kept as data so that sorting puts 10 after 9 and not after 1.
        item->setData(2, ObjektRolle, anzahl);
        item->setData(0, DatenRolle, static_cast<int>(l->ID));
    }
    SortiereMailListe(StammdatenList, G().Einstellungen->SpalteMailinglisten, G().Einstellungen->RichtungMailinglisten);
    StammdatenList->AktualisiereStatusleiste();
}

void TMailinglistenDialog::ResetHasChanged()
{
    m_listenGeaendert = false;
    m_eintraegeGeaendert = false;
}

bool TMailinglistenDialog::ZeigeEditor(TMailinglisteDialog& editor)
{
    return editor.exec() == QDialog::Accepted;
}

void TMailinglistenDialog::NeuBtnClick()
{
    bool weiter = true;
    // With the setting `DialogOffenLassen` on, the editor opens again for another new list after
    // each OK; Cancel ends the loop.
    while (weiter) {
        MailingListeTyp neu = NullRecord<MailingListeTyp>();
        // The ID is drawn before the editor opens, because the editor gets the list's ID and name.
        neu.ID = Listen.NextID();
        TMailinglisteDialog editor(Listen, neu, this);
        if (!ZeigeEditor(editor))
            break;
        neu.Bezeichnung.setText(editor.BezeichnungEdit->text().trimmed());
        // Entries come back without a list, so each is tied to the new ID before it joins the
        // pool.
        for (auto& e : editor.Eintraege.Eintraege())
            e->ListenID = neu.ID;
        Listen.Add(neu);
        Eintraege.AddList(editor.Eintraege);
        m_listenGeaendert = true;
        m_eintraegeGeaendert = true;
        Fuelle();
        TStammdatenStandardListDialog::NeuBtnClick();
        weiter = G().Einstellungen->DialogOffenLassen;
    }
    AktualisiereButtons();
}

void TMailinglistenDialog::AendernBtnClick()
{
    const QList<QTreeWidgetItem*> gewaehlt = StammdatenList->selectedItems();
    if (gewaehlt.size() != 1)
        return;
    MailingListeTyp* liste = ListeVon(gewaehlt.first());
    if (!liste)
        return;
    // The entries leave the common list while they are edited and go back either way.
    const std::unique_ptr<TMailingEintraegeList> vorher = Eintraege.GetListe(liste->ID, true);
    TMailinglisteDialog editor(Listen, *liste, this);
    editor.Eintraege.AddList(*vorher);
    // OK without any change counts as cancel, and the untouched entries go back.
    if (ZeigeEditor(editor) && editor.HasChanged()) {
        liste->Bezeichnung.setText(editor.BezeichnungEdit->text().trimmed());
        Eintraege.AddList(editor.Eintraege);
        m_listenGeaendert = true;
        m_eintraegeGeaendert = true;
        Fuelle();
        TStammdatenStandardListDialog::AendernBtnClick();
    } else {
        Eintraege.AddList(*vorher);
    }
    AktualisiereButtons();
}

void TMailinglistenDialog::LoeschenBtnClick()
{
    const QList<QTreeWidgetItem*> gewaehlt = StammdatenList->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    if (G().Einstellungen->AbfrageLoeschen
        && !Meldungen().frage(
            MailinglistenLoeschFrage(static_cast<int>(gewaehlt.size()), Listen.Count(), gewaehlt.first()->text(1))))
        return;
    for (QTreeWidgetItem* item : gewaehlt) {
        MailingListeTyp* liste = ListeVon(item);
        if (!liste)
            continue;
        // Removing the list's entries from the pool marks entries changed only when there were
        // any, so deleting an empty list does not rewrite the entry file.
        if (!Eintraege.GetListe(liste->ID, true)->isEmpty())
            m_eintraegeGeaendert = true;
        Listen.Remove(liste);
        m_listenGeaendert = true;
    }
    Fuelle();
    AktualisiereButtons();
    TStammdatenStandardListDialog::LoeschenBtnClick();
}

void TMailinglistenDialog::SpeichereDaten()
{
    if (m_listenGeaendert)
        Listen.Speichern();
    if (m_eintraegeGeaendert)
        Eintraege.Speichern();
}

void TMailinglistenDialog::done(int ergebnis)
{
    // The sort column and direction are stored before the base class closes, so the next opening
    // sorts the same way.
    G().Einstellungen->SpalteMailinglisten = StammdatenList->ColumnToSort();
    G().Einstellungen->RichtungMailinglisten = StammdatenList->SortDir;
    TStammdatenStandardListDialog::done(ergebnis);
}

void BearbeiteMailinglisten(QWidget* owner)
{
    TMailinglistenDialog dlg(owner);
    dlg.exec();
}
