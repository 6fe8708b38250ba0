#pragma once

// Every competition the club enters keeps a copy of each swimmer's entry data in its entries and
// relay members. After a swimmer's master data changed, the editors record the change as a
// TMeldungsKorrektur; saving the persons hands the collected corrections to MeldungenUeberarbeiten,
// which updates the copies and moves or removes entries whose event or year class no longer fits.

#include <memory>
#include <vector>

#include "core/PersonenDaten.h"
#include "core/WettkampfDateien.h"

// One swimmer's entry data before and after a change.
class TMeldungsKorrektur {
public:
    TMeldungsKorrektur(const PDatenKorrekturTyp& alt, const PDatenKorrekturTyp& neu)
        : FAlt(alt)
        , FNeu(neu)
    {
    }
    PDatenKorrekturTyp FAlt;
    PDatenKorrekturTyp FNeu;
};

// The owning list of corrections that the editors fill.
using TMeldungsKorrekturListe = std::vector<std::unique_ptr<TMeldungsKorrektur>>;

// True when the entry-relevant data differ (names, year of birth, IDs, licence, start right, sex,
// nationalities, start classes, exceptions, team, sports-health date, birth name and its date).
bool IstKorrekturNoetig(const PDatenKorrekturTyp& alt, const PDatenKorrekturTyp& neu);

// What one competition's walk changed.
struct MeldungsAenderungen {
    bool meldungen = false; // an entry was touched
    bool staffelTeilnehmer = false; // a relay member was touched
    bool starts = false; // an entry moved or was removed
};

// The walk over the competitions of the club's entries list.
class TMeldungenUeberarbeiten {
public:
    // For each competition of "MeldungsVerzeichnisse.ntx" (records 1..n) whose first session is not
    // before the chosen season's start: applies every correction in list order and saves what changed.
    void Go(const TMeldungsKorrekturListe& liste);

    // Applies one correction to one loaded competition. `heute` decides which data an entry keeps.
    static void KorrekturAnwenden(const TMeldungsKorrektur& korrektur, const StammDatenTyp& stamm,
        const StreckenArrayTyp& strecken, Byte anzahl, StartanzahlArray& starts, MeldungsArrayTyp& listen,
        const JahrgangsArray& jahrgaenge, StaffelTeilnehmerListe& teilnehmer, Word heute,
        MeldungsAenderungen& aenderungen);
};

// Runs the walk when an active entries folder is set; otherwise does nothing. The list is neither
// changed nor freed.
void MeldungenUeberarbeiten(const TMeldungsKorrekturListe& liste);
