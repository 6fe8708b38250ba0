/*
 * Returns the fixed program name and the build's NAUTEX_VERSION string.
 */
#include "shell/ShellInfo.h"

QString ProgrammName() { return QStringLiteral("Nautex"); }
QString ProgrammVersion() { return QStringLiteral(NAUTEX_VERSION); }
