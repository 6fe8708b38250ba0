#pragma once

// The choices of the iCalendar option dialogs without widgets: the lead-time lists of a reminder
// and how a lead time is kept in one settings byte (count index + 10 × unit index).

#include <QStringList>
#include <utility>

// "1" … "9".
QStringList ErinnerungsAnzahlen();
// "Tag(e)", "Woche(n)", "Monat(e)".
QStringList ErinnerungsEinheiten();

// The settings byte of a lead time from the two item indexes.
int ErinnerungsCode(int anzahlIndex, int einheitIndex);
// The two item indexes of a settings byte (count first); a code beyond the lists gives 0 and 0.
std::pair<int, int> ErinnerungsIndizes(int code);

// The enabled states of one item row: the reminder box follows the item box, count, unit and the
// label "vorher" need both ticked.
struct ErinnerungsZeile {
    bool erinnerung = false;
    bool eingaben = false;
};
ErinnerungsZeile ErinnerungsZeileAktiv(bool eintrag, bool mitErinnerung);
