/*
 * Edits first name, last name and address of one mailing list entry. Each field is marked valid
 * when its trimmed text is not empty, and OK additionally needs the trimmed address to pass
 * IstEMailGueltig.
 */
#include "communication/ui/MailingAdresseDialog.h"

#include <QFormLayout>

#include "core/Texte.h"
#include "shell/ui/TavoControls.h"

TMailingAdresseDialog::TMailingAdresseDialog(QWidget* parent)
    : TEingabeStandardDialog(parent)
{
    setObjectName(QStringLiteral("MailingAdresseDialog"));
    setWindowTitle(QStringLiteral("Mailing-Adresse"));
    VornameEdit = new TTavoEdit(Inhalt);
    VornameEdit->setObjectName(QStringLiteral("VornameEdit"));
    VornameEdit->setMaxLength(23);
    NachnameEdit = new TTavoEdit(Inhalt);
    NachnameEdit->setObjectName(QStringLiteral("NachnameEdit"));
    NachnameEdit->setMaxLength(23);
    EMailEdit = new TMailEdit(Inhalt);
    EMailEdit->setObjectName(QStringLiteral("EMailEdit"));
    EMailEdit->setMaxLength(45);
    // The cast lets the mail field join the list of TTavoEdit pointers; each validity lambda
    // captures its own field.
    for (TTavoEdit* e : {VornameEdit, NachnameEdit, static_cast<TTavoEdit*>(EMailEdit)})
        e->SetIsValid([e](QWidget*) { return !e->text().trimmed().isEmpty(); });
    auto* form = new QFormLayout(Inhalt);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Vorname"), VornameEdit);
    form->addRow(QStringLiteral("Nachname"), NachnameEdit);
    form->addRow(QStringLiteral("E-Mail"), EMailEdit);
    EMailEdit->setMinimumWidth(300);
}

// Stricter than the field marks: the address must be a valid mail address, not just non-empty.
bool TMailingAdresseDialog::IstGesamtZulaessig()
{
    return !VornameEdit->text().trimmed().isEmpty() && !NachnameEdit->text().trimmed().isEmpty()
        && IstEMailGueltig(EMailEdit->text().trimmed());
}
