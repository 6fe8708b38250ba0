/*
 * Provides the shared button column and context menu of master-data dialogs and the change
 * tracking around saving. The context menu entries forward to the same handlers as the buttons,
 * and those handlers only refresh the change marker. UebernehmenBtn follows OkBtn's enabled state.
 * Saving goes through the virtual SpeichereDaten, either on "Speichern", which keeps the dialog
 * open and resets the change state, or on OK, which closes it.
 */
#include "shell/ui/StammdatenStandardDialog.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"

TStammdatenStandardDialog::TStammdatenStandardDialog(QWidget* parent) : TEingabeStandardBasisDialog(parent)
{
    // EingabeShowValid is read once, at construction.
    FShowIsValid = G().Einstellungen->EingabeShowValid;
    auto knopf = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Not auto-default, so Return in a field does not press one of these buttons.
        b->setAutoDefault(false);
        SeitenLeiste->addWidget(b);
        return b;
    };
    NeuBtn = knopf(QStringLiteral("Neu"), "NeuBtn");
    AendernBtn = knopf(QStringLiteral("Ändern"), "AendernBtn");
    LoeschenBtn = knopf(QStringLiteral("Löschen"), "LoeschenBtn");
    SeitenLeiste->addStretch(1);
    UebernehmenBtn = knopf(QStringLiteral("Speichern"), "UebernehmenBtn");
    // They start disabled; the concrete dialog enables them.
    for (QPushButton* b : {NeuBtn, AendernBtn, LoeschenBtn})
        b->setEnabled(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Aendern1 = PopupMenu1->addAction(QStringLiteral("Ändern"));
    Aendern1->setObjectName(QStringLiteral("Aendern1"));
    Loeschen1 = PopupMenu1->addAction(QStringLiteral("Löschen"));
    Loeschen1->setObjectName(QStringLiteral("Loeschen1"));
    Neu1 = PopupMenu1->addAction(QStringLiteral("Neu"));
    Neu1->setObjectName(QStringLiteral("Neu1"));

    connect(NeuBtn, &QPushButton::clicked, this, [this] { NeuBtnClick(); });
    connect(AendernBtn, &QPushButton::clicked, this, [this] { AendernBtnClick(); });
    connect(LoeschenBtn, &QPushButton::clicked, this, [this] { LoeschenBtnClick(); });
    connect(Neu1, &QAction::triggered, this, [this] { Neu1Click(); });
    connect(Aendern1, &QAction::triggered, this, [this] { Aendern1Click(); });
    connect(Loeschen1, &QAction::triggered, this, [this] { Loeschen1Click(); });
    connect(UebernehmenBtn, &QPushButton::clicked, this, [this] { UebernehmenBtnClick(); });
}

void TStammdatenStandardDialog::FormShow()
{
    TEingabeStandardBasisDialog::FormShow();
    // Nothing has changed when the dialog opens, so neither OK nor Speichern can be pressed yet;
    // this runs after the base FormShow so it overrides what that set.
    OkBtn->setEnabled(false);
    UebernehmenBtn->setEnabled(false);
}

void TStammdatenStandardDialog::AktualisiereOkButton()
{
    TEingabeStandardBasisDialog::AktualisiereOkButton();
    UebernehmenBtn->setEnabled(OkBtn->isEnabled());
}

QString TStammdatenStandardDialog::LoeschAbfrageString()
{
    return StandardLoeschAbfrage();
}

bool TStammdatenStandardDialog::LoeschenAbfrage()
{
    // With the question turned off in the settings, deleting goes ahead without asking.
    if (!G().Einstellungen->AbfrageLoeschen)
        return true;
    return Meldungen().frage(LoeschAbfrageString());
}

void TStammdatenStandardDialog::SetCaption()
{
    // Marker and buttons are refreshed only when MarkiereWennGeaendert reports something to mark.
    if (Zustand.MarkiereWennGeaendert(HasChanged())) {
        ZeigeAenderungsMarke();
        AktualisiereOkButton();
    }
}

void TStammdatenStandardDialog::NeuBtnClick()
{
    SetCaption();
}

void TStammdatenStandardDialog::AendernBtnClick()
{
    SetCaption();
}

void TStammdatenStandardDialog::LoeschenBtnClick()
{
    SetCaption();
}

void TStammdatenStandardDialog::UebernehmenBtnClick()
{
    // Saves only when there is a change and it was marked. The buttons are disabled before saving,
    // and afterwards the marker and change state are reset so the dialog looks unchanged.
    // AktualisiereOkButton runs in every case to set both buttons from the resulting state.
    if (HasChanged() && Zustand.ChangeAngezeigt) {
        OkBtn->setEnabled(false);
        UebernehmenBtn->setEnabled(false);
        SpeichereDaten();
        EntferneAenderungsMarke();
        ResetHasChanged();
        Zustand.ChangeAngezeigt = false;
    }
    AktualisiereOkButton();
}

void TStammdatenStandardDialog::OkBtnClick()
{
    // BeendenOK is set even without a change, and accept closes the dialog whether or not anything
    // was saved.
    Zustand.BeendenOK = true;
    if (HasChanged()) {
        OkBtn->setEnabled(false);
        UebernehmenBtn->setEnabled(false);
        SpeichereDaten();
    }
    accept();
}
