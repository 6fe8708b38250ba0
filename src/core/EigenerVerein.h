#pragma once

// The own club's identity as exchange files carry it: written into entry, result and record files
// and compared with the clubs of imported files. Configuration data of the installation (the club
// settings); for a start community the first club stands for the club. The number of the own
// club's regional association is `Landesverband` of the program-wide state.

#include <QString>

struct EigenerVereinTyp {
    QString Name;          // club name as the federation knows it
    QString VereinsNummer; // club number of the national federation, 4 characters
};
