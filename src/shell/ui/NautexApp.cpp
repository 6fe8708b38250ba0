#include "shell/ui/NautexApp.h"

#include "shell/ShellInfo.h"

TNautexApp::TNautexApp(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("NautexApp");
    setWindowTitle(ProgrammName());
    resize(1024, 700);
}
