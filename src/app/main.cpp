#include <QApplication>

#include "shell/ui/NautexApp.h"
#include "shell/ShellInfo.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgrammName());
    TNautexApp fenster;
    fenster.show();
    return QApplication::exec();
}
