/*
 * Shows the mail log, with one row for each recipient of a sent mail, and lets the user delete
 * records, while new and change are hidden and reported as impossible. The log is loaded once in
 * the constructor, and each row holds the address of its log record, which deletion uses to remove
 * that record. A flag set by deletion is what `HasChanged` reports, and `SpeichereDaten` writes
 * the whole log. The chosen sort column and direction go back to the settings when the dialog
 * closes.
 */
#include "communication/ui/MailversandDialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "communication/MailProtokoll.h"
#include "communication/ui/MailListenHilfen.h"
#include "core/Global.h"
#include "shell/ui/TavoListen.h"

namespace {

// True when the primary screen is narrower than 1650 pixels or no screen is known; the wide text
// columns then shrink.
bool SchmalerBildschirm()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return !s || s->size().width() < 1650;
}

} // namespace

TMailversandDialog::TMailversandDialog(QWidget* parent)
    : TStammdatenStandardListDialog(parent)
{
    setObjectName(QStringLiteral("MailversandDialog"));
    setWindowTitle(QStringLiteral("Protokoll E-Mailversand"));
    for (QPushButton* b : {NeuBtn, AendernBtn})
        b->hide();
    for (QAction* a : {Neu1, Aendern1})
        a->setVisible(false);

    // The log belongs to no season.
    NurInAktuellerSaison = false;
    OnLoeschenBtn = [this](QObject*) { LoeschenBtnClick(); };
    const bool schmal = SchmalerBildschirm();
    RichteMailListeEin(StammdatenList,
        {{QString(), 0}, {QStringLiteral("Empfänger"), schmal ? 175 : 200},
            {QStringLiteral("E-Mail"), schmal ? 175 : 200}, {QStringLiteral("Typ"), 55, false, true},
            {QStringLiteral("Versandt am"), 100, true, true}, {QStringLiteral("Betreff"), schmal ? 435 : 500},
            {QStringLiteral("Dateianhänge"), schmal ? 300 : 475}});
    StammdatenList->SetBeschriftung(std::make_unique<TEMailProtokollEintraegeBeschriftung>());
    StammdatenList->setMinimumHeight(300);
    // The minimum width is the sum of the column widths plus 22 for the frame, capped at 1200 so
    // the dialog still fits the screen.
    int breite = 22;
    for (int i = 0; i < StammdatenList->columnCount(); ++i)
        breite += StammdatenList->columnWidth(i);
    StammdatenList->setMinimumWidth(std::min(breite, 1200));
    MailVersand.Laden(".ntx", G().DatenVerzeichnis);
    Fuelle();
}

void TMailversandDialog::Fuelle()
{
    StammdatenList->clear();
    for (int i = 0; i < MailVersand.Count(); ++i) {
        const MailVersandTyp& m = MailVersand[i];
        auto* item = new QTreeWidgetItem(StammdatenList);
        item->setText(1, m.Empfaenger.text());
        item->setText(2, m.MailAdresse.text());
        item->setText(3, MailTypText(m.Typ));
        // The type column sorts by its numeric type, not by its text.
        item->setData(3, ObjektRolle, static_cast<int>(m.Typ));
        item->setText(4, MailVersandZeitText(m.VersandtAm));
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        // Sorted by time: whole seconds are enough and fit the number comparison.
        item->setData(4, ObjektRolle, static_cast<qlonglong>(m.VersandtAm * 86400.0));
        item->setText(5, m.Betreff.text());
        item->setText(6, m.Dateianhaenge.text());
        // The row carries the record's address, so deletion finds the record without searching for
        // it.
        item->setData(0, DatenRolle, QVariant::fromValue(static_cast<const void*>(&m)));
    }
    SortiereMailListe(
        StammdatenList, G().Einstellungen->SpalteEMailProtokoll, G().Einstellungen->RichtungEMailProtokoll);
    StammdatenList->AktualisiereStatusleiste();
}

void TMailversandDialog::LoeschenBtnClick()
{
    const QList<QTreeWidgetItem*> gewaehlt = StammdatenList->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // The question names the first selected record as an example, next to the count of selected
    // records and the count of all records.
    const auto* erster = static_cast<const MailVersandTyp*>(gewaehlt.first()->data(0, DatenRolle).value<const void*>());
    if (G().Einstellungen->AbfrageLoeschen
        && !Meldungen().frage(
            MailProtokollLoeschFrage(static_cast<int>(gewaehlt.size()), MailVersand.Count(), *erster)))
        return;
    for (QTreeWidgetItem* item : gewaehlt) {
        // Each record leaves the log and its row is deleted directly, so the list is not refilled
        // and the user's selection and scroll position stay put.
        MailVersand.Remove(static_cast<const MailVersandTyp*>(item->data(0, DatenRolle).value<const void*>()));
        delete item;
    }
    m_geloescht = true;
    AktualisiereButtons();
    TStammdatenStandardListDialog::LoeschenBtnClick();
}

void TMailversandDialog::SpeichereDaten()
{
    // An empty log deletes the file.
    MailVersand.Speichern(".ntx");
}

void TMailversandDialog::done(int ergebnis)
{
    G().Einstellungen->SpalteEMailProtokoll = StammdatenList->ColumnToSort();
    G().Einstellungen->RichtungEMailProtokoll = StammdatenList->SortDir;
    TStammdatenStandardListDialog::done(ergebnis);
}

void ZeigeMailProtokoll(QWidget* owner)
{
    TMailversandDialog dlg(owner);
    dlg.exec();
}
