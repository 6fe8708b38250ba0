#pragma once

// The choice dialogs of the address propagation and the deletion of a person's other data, as the
// logic calls them: the question first, then the dialog; nothing is changed without the user's Yes
// and OK.

#include "masterdata/StammdatenAbgleich.h"
#include "shell/ui/AnsprechpartnerDialog.h"

class QWidget;

// TStammdatenAnpassenDialog and TStammdatenLoeschenDialog over the given owner (the active window
// when none is given).
AnpassungsAuswahl AnpassenDialogFuer(QWidget* owner = nullptr);
LoeschAuswahl LoeschenDialogFuer(QWidget* owner = nullptr);

// The contact person's or office's changed address, phone, mobile and e-mail address offered to the
// namesake swimmer, coach and judge (question, then TStammdatenAnpassenDialog); the result names
// the kinds that were changed.
AdressAbgleichErgebnis AdressAbgleichVereinsKontakt(
    QWidget* owner, const VereinsDatenTyp& datensatz, TTrainerList& trainer, TKampfrichterList& kampfrichter);

// Installs the two dialogs as the logic's defaults and the contact-person dialog's propagation.
// Called once at program start.
void RegistriereStammdatenAbgleich();
