#pragma once

// Clearing a best-time entry or a relay-class time to the empty time of its distance, as the
// season rework does before it puts the fastest remaining time back in.

#include "core/Rekorddaten.h"
#include "core/Zeitdateien.h"

// " 0:00,00" below distance 23, " 0:00:00,00" from 23 on, with "0" for the leading blank at the
// distances 18, 19, 27 and 40; date, place, competition and the simplified flag become 0.
void SetzeBestzeiteintragZurueck(PEintragTyp& eintrag, int strecke);
// Every byte cleared, then the time " 0:00,00" ("00:00,00" for 18, 19, 27 and 40, " 0:00:00,00"
// for distance 44).
void SetzeStaffelzeitZurueck(StaffelTyp& eintrag, int strecke);
