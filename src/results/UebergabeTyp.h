#pragma once

// The hand-over node: one result of the own club as the result import collects it, with its split
// times and (for a relay) its members chained below it. The import builds a list of these nodes;
// the same record serves as the member record of a relay.

#include <list>
#include <vector>

#include "core/Feldtypen.h"
#include "core/PDaten.h"

struct UebergabeTyp {
    PDatenTyp PDaten{}; // swimmer, or the relay team (team name as first name)
    Str7 LagenStr{};    // distance code; empty for a relay member
    Str11 Zeit{};
    Str11 BestDifferenz{};
    char BestArt = 0;
    Byte VRArt = 0;
    Word Punkte = 0;
    Bool8 Startzeit{false}; // the lead-off swimmer's time of a relay
    char WKArt = 0;         // round letter
    Word Datum = 0;         // day number of the section date
    Byte Abschnitt = 0;
    Byte Platzierung = 0;
    Bool8 DatenOk{false};
    Bool8 ZwischenZeit{false}; // a split node (members of the old format carry it too)
    Byte Count = 0;            // on a result node: 1 plus its split nodes
    Byte Position = 0;         // slot of a split on the split grid; 0 when not given
    Byte WKGeschlecht = 0;     // the event's sex
    Byte Typ = 0;
    Byte Status = 0;
    Word WKNr = 0;
    Integer WertungID = 0;
    Integer PersonID = 0;
    Byte StaffelID = 0;
    Byte StaffelPosition = 0;
    Str5 ReaktionsZeit{};
    Word Reihenfolge = 0;
    Word Laenge = 0; // split distance in metres
    Byte Ausuebung = 0;
    Str50 Mannschaftsname{};
    Byte ENMStatus = 0;
    // Split nodes (longest first), then the members of a relay by start position.
    std::vector<UebergabeTyp> Down;
};

// The hand-over list in its documented order (the import puts each new result in front).
using UebergabeListe = std::list<UebergabeTyp>;
