#pragma once

// The program's start: seams, data directory, settings, the chosen season, a new data set on first
// start, the load of the whole data set behind the start screen, the main window, and the settings
// written back at the end. Returns the exit code.
int StarteProgramm();
