#pragma once

// The season data set: choosing the data directory at start, loading the whole set of the chosen
// season in its fixed order, reloading it after changes and freeing it.

#include <QString>

// The start screen, when there is one: it shows each load caption for a moment.
class ILadeAnzeige {
public:
    virtual ~ILadeAnzeige() = default;
    virtual void zeige(const QString& beschriftung) = 0;
};

struct LadeErgebnis {
    bool programmEnde = false; // a fatal file was missing or damaged: end after the sequence
    bool hatAktive = false;    // MaxPersonenNr != 0: best-time and ranking buttons enabled
};

// Runs once at start: data directory, active competition and active result directory.
void InitialisiereDatenVerzeichnis(const QString& programmOrdner);

// A data directory without any ".ntx" file is a new installation.
bool IstNeueInstallation();

// Creates the files that the load treats as fatal, with empty or default contents: the club records
// of each club, the relay classes, the age-group records, empty place and competition names and the
// season list with the live season; also the points tables and control times that have defaults.
bool LegeNeuenDatenbestandAn();

// Loads the season data set of the chosen season. The points tables and control times are loaded
// only with a start screen (they are kept over a reload).
LadeErgebnis LadeAlleDaten(ILadeAnzeige* startbild);
LadeErgebnis LadeAlleDatenNeu();
void GibSaisonDatenFrei();
