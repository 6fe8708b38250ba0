#pragma once

#include <QString>

// Program name and version as shown in titles and version lines.
QString ProgrammName();
QString ProgrammVersion();
