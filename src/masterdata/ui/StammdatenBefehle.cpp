/*
 * Registers the master-data menu commands by name, each as a lambda that opens its dialog over
 * NautexApp(). The two pairs for old times and proof options differ only in the bool they pass:
 * false for the swimmer command, true for the relay command. The matching dialogs are installed
 * before any command is registered.
 */
#include "masterdata/ui/StammdatenBefehle.h"

#include "masterdata/ui/MitgliedschaftenDialog.h"
#include "masterdata/ui/NachweiseUeberarbeitenDialog.h"
#include "masterdata/ui/PersonenDialog.h"
#include "masterdata/ui/StammdatenAbgleichDialoge.h"
#include "masterdata/ui/TrainingszeitenDialog.h"
#include "masterdata/ui/ZeitenLoeschenDialog.h"
#include "shell/ui/BefehlsRegister.h"
#include "shell/ui/NautexApp.h"

void RegistriereStammdatenBefehle()
{
    // Address changes and deletions are offered to namesakes only through the user's choice.
    RegistriereStammdatenAbgleich();
    RegistriereBefehl("AAktiveBearbeiten", [] { BearbeiteAktive(NautexApp()); });
    RegistriereBefehl("Mitgliedschaften1", [] { BearbeiteMitgliedschaften(NautexApp()); });
    RegistriereBefehl("Trainingszeiten1", [] { BearbeiteTrainingszeiten(NautexApp()); });
    RegistriereBefehl("AktiveAlteZeitenLoeschen1", [] { LoescheAlteSaisonZeiten(false, NautexApp()); });
    RegistriereBefehl("StaffelnAlteZeitenLoeschen1", [] { LoescheAlteSaisonZeiten(true, NautexApp()); });
    RegistriereBefehl("AktiveNachweisMoeglichkeitenUeberarbeiten", [] { UeberarbeiteNachweise(false, NautexApp()); });
    RegistriereBefehl("StaffelnNachweisMoeglichkeitenberarbeiten", [] { UeberarbeiteNachweise(true, NautexApp()); });
}
