#pragma once

// The club settings of the installation: the own club's identity (name, federation club number,
// regional association) and the clubs of the start community. They live in the settings file,
// section "Verein"; without them the program works for one unnamed club.

class TIniDatei;

// Leaves the program-wide clubs alone when the file has no section "Verein".
void LadeVereinsKonfiguration(const TIniDatei& ini);
void SpeichereVereinsKonfiguration(TIniDatei& ini);
