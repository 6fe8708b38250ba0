#pragma once

// The club's weekly training schedule as the schedule dialog edits it: one slot list per weekday,
// and every flag array (persons, teams, coaches) kept in step when slots are inserted, moved (also
// to another weekday) or deleted. A weekday holds at most 10 slots.

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

#include "core/IDListen.h"

inline constexpr int MaxTrainingsProTag = 10;

// Flag operations on one weekday d (1..7) of a 70-flag array; positions are slot numbers 1..10.
// Insert an unflagged slot at the position: the day's flags from there up to 9 move one up, the flag
// at 10 is dropped.
void FuegeTrainingsFlagEin(std::span<Bool8, AnzahlTrainingsFlags> flags, int tag, int position);
// Remove the slot's flag: the day's flags above it move one down, position 10 becomes unflagged.
void EntferneTrainingsFlag(std::span<Bool8, AnzahlTrainingsFlags> flags, int tag, int position);
// Move the slot's flag from one position to another; the flags in between close up.
void VerschiebeTrainingsFlag(std::span<Bool8, AnzahlTrainingsFlags> flags, int tag, int von, int nach);

// The record the "Neu" dialog starts from: the day, begin, end and departure "00:00", water training.
TrainingszeitTyp NeuesTraining(int wochentag);

class TTrainingszeitenDaten {
public:
    // Loads the chosen season's slots into the seven day lists (file order) and its teams and coaches.
    void Laden();

    TTrainingszeitenList& Tag(int wochentag) { return Tage[size_t(wochentag - 1)]; }
    const TTrainingszeitenList& Tag(int wochentag) const { return Tage[size_t(wochentag - 1)]; }

    // "Neu" is allowed while the day has fewer than 10 slots.
    bool IstNeuMoeglich(int wochentag) const;

    // Inserts a new slot on its `Wochentag` at the place of its begin time; every flag array gets an
    // unflagged slot there. Refused (message) when that day already has 10 slots.
    bool NeuEinfuegen(const TrainingszeitTyp& slot);

    // Stores the edited values of the slot at list position `position` of the day. A changed begin or
    // end re-sorts the slot within its day; a changed weekday moves it to that day's list (refused
    // with a message when that day is full); the flags of every holder move with the slot.
    bool Aendern(int wochentag, int position, const TrainingszeitTyp& neu);

    // Deletes the slots at these list positions of the day (worked from the last to the first).
    void Loeschen(int wochentag, std::vector<int> positionen);

    // "Wollen Sie wirklich das Training (18:00 - 19:30) am Mo. löschen?" and the variants for several.
    QString LoeschAbfrageString(int wochentag, const std::vector<int>& positionen) const;

    // Every distinct place, resp. meeting point, of the week's slots (for the slot dialog's combos).
    QStringList Orte() const;
    QStringList Treffpunkte() const;

    // Saves the slots (Monday to Sunday) and the teams, coaches and persons whose flags changed.
    bool Speichern();
    // Closing without saving: the persons are loaded again when their flags were changed in memory.
    void Verwerfen();

    bool Changed = false;
    bool PersonenChanged = false;
    bool MannschaftenChanged = false;
    bool TrainerChanged = false;

    std::array<TTrainingszeitenList, 7> Tage;
    TMannschaftenList Mannschaften;
    TTrainerList Trainer;

private:
    // Applies the operation to every flag array and marks the kinds whose flags changed.
    template <class Op> void fuerAlleFlags(Op op);
    void einfuegen(const TrainingszeitTyp& slot);
};

// Rules of the slot dialog: begin and end are valid when the other is not a valid time of day or
// the begin lies before the end; an enabled departure must be entered and lie before the begin.
bool IstTrainingsZeitraumGueltig(const QString& beginn, const QString& ende);
bool IstAbfahrtGueltig(const QString& abfahrt, const QString& beginn);
