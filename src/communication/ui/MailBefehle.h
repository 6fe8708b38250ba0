#pragma once

// Wires the mail commands into the main menu and the settings dialog's test mail.
void RegistriereMailBefehle();
