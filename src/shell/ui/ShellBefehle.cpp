#include "shell/ui/ShellBefehle.h"

#include <QLabel>
#include <QPixmap>

#include "core/Global.h"
#include "shell/Hintergrundbild.h"
#include "shell/ui/AnsprechpartnerDialog.h"
#include "shell/ui/BackupDialog.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/NautexApp.h"
#include "shell/ui/OptionenDialog.h"

namespace {

void ZeigeHintergrundbild()
{
    TNautexApp* fenster = NautexApp();
    if (!fenster || !fenster->HintergrundBild)
        return;
    const EinstellungsTyp& e = *G().Einstellungen;
    const QImage bild = LadeHintergrundbild(e.BildDatei);
    QLabel* flaeche = fenster->HintergrundBild;
    flaeche->setPixmap(bild.isNull() ? QPixmap()
                                     : QPixmap::fromImage(HintergrundbildFuerFlaeche(bild, flaeche->size(), e.Anpassen)));
}

} // namespace

void RegistriereShellBefehle()
{
    RegistriereBefehl("AEinstellungen", [] {
        if (BearbeiteEinstellungen(NautexApp()))
            ZeigeHintergrundbild();
    });
    RegistriereBefehl("DatenSichern1", [] { SichereDaten(true, false, NautexApp()); });
    RegistriereBefehl("DatenEinspielen1", [] { SichereDaten(false, false, NautexApp()); });
    RegistriereBefehl("AutomatischesBackup", [] { PruefeAutomatischesBackup(NautexApp()); });
    RegistriereBefehl("Ansprechpartner1", [] { BearbeiteAnsprechpartner(1, NautexApp()); });
    RegistriereBefehl("Geschaeftsstelle1", [] { BearbeiteAnsprechpartner(0, NautexApp()); });
    RegistriereBefehl("LadeHintergrundbild", ZeigeHintergrundbild);
}
