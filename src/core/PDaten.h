#pragma once

// The swimmer (or relay team) of a competition entry or relay member: a copy of the person's
// entry-relevant data kept in the competition's files. Kept apart from the competition files so
// that the person records can use it without pulling those in.

#include "core/Feldtypen.h"

#pragma pack(push, 1)

// The swimmer (or relay team) of an entry; the fields mean what the person record's fields mean.
struct PDatenTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Str6 PassNr;
    Str6 DBSID;
    Str5 IPCID;
    Str4 JahresLizenz;
    Str4 Von; // class bounds of a relay team
    Str4 Bis;
    Byte StartRecht;
    Byte Geschlecht;
    Byte Staatsangehoerigkeit[3];
    Bool8 Handicap;
    Byte Handicaps[3];
    Str20 Ausnahmen;
    Byte Mannschaft;
    Word Sportgesundheit;
    Byte DMSJGruppe;
};

#pragma pack(pop)

NAUTEX_RECORD_SIZE(PDatenTyp, 122);
NAUTEX_FIELD_AT(PDatenTyp, Vorname, 0);
NAUTEX_FIELD_AT(PDatenTyp, Nachname, 24);
NAUTEX_FIELD_AT(PDatenTyp, Jahrgang, 48);
NAUTEX_FIELD_AT(PDatenTyp, PassNr, 53);
NAUTEX_FIELD_AT(PDatenTyp, DBSID, 60);
NAUTEX_FIELD_AT(PDatenTyp, IPCID, 67);
NAUTEX_FIELD_AT(PDatenTyp, JahresLizenz, 73);
NAUTEX_FIELD_AT(PDatenTyp, Von, 78);
NAUTEX_FIELD_AT(PDatenTyp, Bis, 83);
NAUTEX_FIELD_AT(PDatenTyp, StartRecht, 88);
NAUTEX_FIELD_AT(PDatenTyp, Geschlecht, 89);
NAUTEX_FIELD_AT(PDatenTyp, Staatsangehoerigkeit, 90);
NAUTEX_FIELD_AT(PDatenTyp, Handicap, 93);
NAUTEX_FIELD_AT(PDatenTyp, Handicaps, 94);
NAUTEX_FIELD_AT(PDatenTyp, Ausnahmen, 97);
NAUTEX_FIELD_AT(PDatenTyp, Mannschaft, 118);
NAUTEX_FIELD_AT(PDatenTyp, Sportgesundheit, 119);
NAUTEX_FIELD_AT(PDatenTyp, DMSJGruppe, 121);

