#pragma once

// The program's start and end: single instance, seams, data directory, the main window with the
// settings, the start password, the calendar-only mode, the message loop and the settings written
// back at the end. Returns the exit code.

#include <QString>
#include <QStringList>

struct StartParameter {
    QString programmOrdner; // the program's folder; empty: the folder of the program file
    QStringList argumente; // the command line without the program name
    QString sperrOrdner; // where the single-instance lock lives; empty: the user's runtime folder
    bool qtDienste = true; // message boxes, progress window and secret store of the desktop
    int startbildPauseMs = 150; // how long the start screen shows each load caption
};

int StarteProgramm(const StartParameter& parameter);
// With the command line of the running application.
int StarteProgramm();
