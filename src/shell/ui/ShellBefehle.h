#pragma once

// Wires the shell's own commands into the main menu: settings, backup and restore, contact person
// and office, the automatic backup after the load and the background picture.
void RegistriereShellBefehle();
