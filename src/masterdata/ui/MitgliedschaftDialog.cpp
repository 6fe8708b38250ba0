/*
 * Edits one membership kind. The constructor fills a three-row grid from the kind's name, fee and
 * admission fee, and OkBtnClick writes the values back only when the base dialog accepted and
 * something changed. The dialog holds a reference to the kind, so the kind must outlive it.
 * BearbeiteMitgliedschaft runs the dialog modally.
 */
#include "masterdata/ui/MitgliedschaftDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/IDListen.h"
#include "core/Texte.h"
#include "masterdata/ui/DialogHilfen.h"
#include "shell/ui/TavoEdits.h"

namespace {

// Makes a money edit: the text comes from the cent value via BetragAlsText with 6, and the fixed
// width fits "000000,000" plus 12 pixels.
TGeldEdit* NeuesGeldEdit(QWidget* parent, const char* name, Integer cent)
{
    auto* e = new TGeldEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->SetEditMask(QStringLiteral("#####0,00;1;0"));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(BetragAlsText(cent, 6));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000,000")) + 12);
    return e;
}

} // namespace

TMitgliedschaftDialog::TMitgliedschaftDialog(MitgliedschaftsTyp& kind, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , FKind(kind)
{
    setObjectName(QStringLiteral("TMitgliedschaftDialog"));
    setWindowTitle(QStringLiteral("Mitgliedschaft"));
    auto* g = new QGridLayout(Inhalt);
    g->setContentsMargins(0, 0, 0, 0);
    BezeichnungEdit = new TTavoEdit(Inhalt);
    BezeichnungEdit->setObjectName(QStringLiteral("BezeichnungEdit"));
    BezeichnungEdit->setMaxLength(40);
    BezeichnungEdit->setMinimumWidth(BezeichnungEdit->fontMetrics().averageCharWidth() * 40);
    BezeichnungEdit->setText(kind.Bezeichnung.text());
    // The name counts as valid only when it is not empty after trimming.
    BezeichnungEdit->SetIsValid([this](QWidget*) { return !BezeichnungEdit->text().trimmed().isEmpty(); });
    BeitragEdit = NeuesGeldEdit(Inhalt, "BeitragEdit", kind.Beitrag);
    AufnahmeGebuehrEdit = NeuesGeldEdit(Inhalt, "AufnahmeGebuehrEdit", kind.Aufnahmegebuehr);
    // The name spans columns 1 and 2, while the money rows keep column 2 for their € label; column
    // 2 takes the spare width.
    ZeileMitLabel(g, 0, 0, QStringLiteral("Bezeichnung"), BezeichnungEdit, 2);
    ZeileMitLabel(g, 1, 0, QStringLiteral("Beitrag"), BeitragEdit);
    g->addWidget(new QLabel(QStringLiteral("€"), Inhalt), 1, 2);
    ZeileMitLabel(g, 2, 0, QStringLiteral("Aufnahmegebühr"), AufnahmeGebuehrEdit);
    g->addWidget(new QLabel(QStringLiteral("€"), Inhalt), 2, 2);
    g->setColumnStretch(2, 1);
}

void TMitgliedschaftDialog::OkBtnClick()
{
    TEingabeStandardDialog::OkBtnClick();
    // The base class decides acceptance, so the result is checked only after it has run.
    if (result() == QDialog::Accepted && HasChanged()) {
        // The name is trimmed and cut to 40 characters, the same limit as the edit's maximum
        // length.
        FKind.Bezeichnung.setText(BezeichnungEdit->text().trimmed().left(40));
        FKind.Beitrag = BetragAusText(BeitragEdit->text());
        FKind.Aufnahmegebuehr = BetragAusText(AufnahmeGebuehrEdit->text());
    }
}

// True only when the dialog was accepted; the kind may already hold new values at that point.
bool BearbeiteMitgliedschaft(MitgliedschaftsTyp& kind, QWidget* parent)
{
    TMitgliedschaftDialog dlg(kind, parent);
    return dlg.exec() == QDialog::Accepted;
}
