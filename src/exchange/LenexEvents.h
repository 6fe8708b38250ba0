#pragma once

// The event list an import builds from the EVENT elements of a file: it ties the file's event ids
// to the rows of the competition's event table, kept sorted by order.

#include <vector>

#include "core/Feldtypen.h"

struct EventTyp {
    Integer Order = 0;
    Integer EventID = 0;    // event id of the file
    Integer StreckenID = 0; // row in the competition's event table
    Integer WertungID = 0;
    std::vector<Word> TimeStandards; // time-standard list ids
};
using EventListe = std::vector<EventTyp>;

// Order = nummer + 100 * rundenwert; inserted behind the entries of equal order.
void FuegeEventEin(EventListe& liste, Integer eventID, Integer nummer, Integer rundenwert, Integer streckenIndex);
// The first entry (by order) with the event id: its row and order (cut to 16 bits); false with 0
// and 0 when there is none.
bool FindeEvent(const EventListe& liste, Integer eventID, Integer& streckenID, Word& order);
