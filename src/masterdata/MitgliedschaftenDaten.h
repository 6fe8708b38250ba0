#pragma once

// The membership kinds as their list dialog edits them: the kinds of the chosen season, how many
// swimmers hold each kind, and the rules for new, delete and save.

#include <QString>
#include <map>
#include <vector>

#include "core/IDListen.h"

inline constexpr int MaxMitgliedschaften = 50;

class TMitgliedschaftenDaten {
public:
    // Loads the kinds of the chosen season and counts, for every loaded person whose `Mitgliedschaft`
    // names an existing kind, one use of that kind.
    void Laden();
    void ZaehleNutzung();
    // Uses of the kind; 0 for an unknown ID.
    int Anzahl(Word id) const;

    // "Neu" while fewer than 50 kinds are listed and the chosen season is the live one.
    bool IstNeuMoeglich() const;
    // "Löschen" with at least one selected kind, in the live season, when no swimmer holds any of them.
    bool IstLoeschenMoeglich(const std::vector<Word>& ids) const;

    // A zeroed record with the smallest free ID.
    MitgliedschaftsTyp NeueMitgliedschaft() const;
    // Adds the kind (with a counter 0); false when the list is full.
    bool Hinzufuegen(const MitgliedschaftsTyp& kind);
    // Removes the kinds that have no uses.
    void Loeschen(const std::vector<Word>& ids);

    // "Wollen Sie wirklich die Mitgliedschaft \"Name\" löschen?", "… alle Mitgliedschaften löschen?",
    // "… 2 Mitgliedschaften löschen?".
    QString LoeschAbfrageString(const std::vector<Word>& ids) const;

    // Saves the kinds in the given (displayed) order with the chosen season's ending; the IDs stay.
    bool Speichern(const std::vector<Word>& reihenfolge) const;

    // "12,50 €".
    static QString BetragMitWaehrung(Integer cent);

    TMitgliedschaftenList Liste;

private:
    std::map<Word, int> zaehler_;
};
