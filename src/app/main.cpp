/*
 * Starts the windowed program: the memory setting is applied before QApplication exists, the
 * application gets its name, each part registers its menu commands, and StarteProgramm runs and
 * returns the exit code.
 */
#include <QApplication>

#include "core/Ausgabe.h"
#include "core/Speicherverwaltung.h"
#include "communication/ui/MailBefehle.h"
#include "masterdata/ui/StammdatenBefehle.h"
#include "shell/ui/Programmstart.h"
#include "shell/ui/ShellBefehle.h"

int main(int argc, char** argv)
{
    BehalteFreigegebenenSpeicher();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgrammName());
    // Each part of the program makes its menu commands work.
    RegistriereShellBefehle();
    RegistriereMailBefehle();
    RegistriereStammdatenBefehle();
    return StarteProgramm();
}
