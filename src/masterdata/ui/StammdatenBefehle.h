#pragma once

// Wires the master-data commands into the main menu.
void RegistriereStammdatenBefehle();
