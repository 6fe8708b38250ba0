#pragma once

// The program-wide state: one instance, reached through G(). Tests start from a fresh one with
// NeuerGlobalerZustand(). Nothing else in the program is global.

#include <QString>
#include <memory>

#include "core/Seams.h"

struct GlobalerZustand {
    // Seams to the user interface.
    std::unique_ptr<IMeldungen> meldungen = std::make_unique<KonsolenMeldungen>();
    std::unique_ptr<IFortschritt> fortschritt = std::make_unique<StilleFortschritt>();
    std::unique_ptr<IUhr> uhr = std::make_unique<SystemUhr>();

    // Data-file layer.
    QString DatenVerzeichnis;     // ends in "/"
    QString AktuellerDateiname;   // name of the file being read or written
    QString AktuellerDateipfad;   // its folder, ending in "/"

    // Program-wide flags.
    bool KalenderStartModus = false;
    bool LoginFehlgeschlagen = false;
    bool AusgabeAbgebrochen = false; // cancel flag of long jobs
};

GlobalerZustand& G();

// Replaces the program-wide state by a fresh one (tests, and the program's end).
GlobalerZustand& NeuerGlobalerZustand();

// Shortcuts to the seams.
inline IMeldungen& Meldungen() { return *G().meldungen; }
inline IFortschritt& Fortschritt() { return *G().fortschritt; }
inline QDate Heute() { return G().uhr->heute(); }
inline QDateTime Jetzt() { return G().uhr->jetzt(); }
