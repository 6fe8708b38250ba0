/*
 * Keeps the import's event list sorted by Order = nummer + 100 * rundenwert, inserting each entry
 * at the point a binary search finds, and finds a file's event id by a linear scan. Example: event
 * 5 with round value 2 gets order 205.
 */
#include "exchange/LenexEvents.h"

#include <algorithm>

void FuegeEventEin(EventListe& liste, Integer eventID, Integer nummer, Integer rundenwert, Integer streckenIndex)
{
    EventTyp e;
    e.EventID = eventID;
    e.StreckenID = streckenIndex;
    e.Order = nummer + 100 * rundenwert;
    const auto pos = std::upper_bound(liste.begin(), liste.end(), e.Order,
                                      [](Integer order, const EventTyp& x) { return order < x.Order; });
    liste.insert(pos, std::move(e));
}

bool FindeEvent(const EventListe& liste, Integer eventID, Integer& streckenID, Word& order)
{
    for (const EventTyp& e : liste) {
        if (e.EventID == eventID) {
            streckenID = e.StreckenID;
            order = static_cast<Word>(e.Order);
            return true;
        }
    }
    streckenID = 0;
    order = 0;
    return false;
}
