#include <QApplication>

#include "core/Ausgabe.h"
#include "shell/ui/Programmstart.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgrammName());
    return StarteProgramm();
}
