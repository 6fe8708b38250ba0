/*
 * Registers three menu commands by name, each opening its mail window with NautexApp() as owner,
 * and gives the settings dialog the function that opens its test mail for the contact person it
 * holds.
 */
#include "communication/ui/MailBefehle.h"

#include "communication/ui/EMailDialog.h"
#include "communication/ui/MailinglistenDialog.h"
#include "communication/ui/MailversandDialog.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/NautexApp.h"
#include "shell/ui/OptionenDialog.h"

void RegistriereMailBefehle()
{
    RegistriereBefehl("AEMail", [] { ErstelleEMail(NautexApp()); });
    RegistriereBefehl("MailProtokoll", [] { ZeigeMailProtokoll(NautexApp()); });
    RegistriereBefehl("Mailinglisten1", [] { BearbeiteMailinglisten(NautexApp()); });
    // The result of ErstelleTestMail is dropped; the contact is passed by address and is only used
    // during the call.
    TOptionenDialog::SetzeTestMailFunktion(
        [](QWidget* owner, const VereinsDatenTyp& ansprechpartner) { ErstelleTestMail(owner, &ansprechpartner); });
}
