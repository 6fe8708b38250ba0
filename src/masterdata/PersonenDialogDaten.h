#pragma once

// The data behind the swimmer list "Aktive" (TPersonenDialog): the lists it loads for the editor,
// the flags of what must be saved, the numbers of deleted swimmers and the collected entry
// corrections; with the list's new, change, delete, save and discard steps. The dialog owns one
// instance and mirrors its rows from the person table.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/TabellenDateien.h"
#include "masterdata/MeldungenUeberarbeiten.h"
#include "masterdata/PersonenProzeduren.h"

// The list's filter groups: "Anzeigen" (active, inactive), "Geschlecht" (sex 1..3) and "Vereine"
// (bit c - 1 for club c).
struct AktivenFilter {
    bool aktive = true;
    bool inaktive = true;
    std::array<bool, 3> geschlecht {true, true, true};
    unsigned vereine = ~0u;
};

// Status-line counters: rows shown of sex 1, 2, 3, rows shown active, rows shown inactive.
using AktivenDatenZaehler = std::array<Word, 5>;

class TPersonenDialogDaten {
public:
    // Loads teams, training times, coaches and judges of the chosen season, the contact person, the
    // office, the mailing-list entries and the membership kinds (live ending); clears the flags.
    void Laden();

    // A person is shown when the item of its state is checked, its sex is allowed and checked and,
    // with several clubs and a start right, its club is checked.
    static bool IstSichtbar(const PersonenStammDatenTyp& person, const AktivenFilter& filter);
    static void Zaehle(const PersonenStammDatenTyp& person, AktivenDatenZaehler& zaehler, int delta);

    // "Neu": a new swimmer with the given team and sex preset; its number in `nr`. True when stored.
    bool Neu(Word& nr, Byte mannschaft = 0, Byte geschlecht = 0);
    // "Ändern": edits the swimmer; a duplicate is refused and leaves nothing behind. True when kept.
    bool Aendern(Word nr);
    // "Löschen": the persons in selection order (worked from the last to the first): the namesakes'
    // data as chosen, then the swimmer leaves the person table. Stored times and exclusion intervals
    // go when the data are saved.
    void Loeschen(const std::vector<Word>& nummern);
    // "Wollen Sie wirklich die Daten von ... löschen?" for the selection.
    static QString LoeschAbfrageString(int ausgewaehlt, int zeilen, const PersonenStammDatenTyp* einzige);

    // OK and "Speichern": times and intervals of deleted swimmers, the person file, the other
    // changed files, then the entry corrections. True when nothing failed to save.
    bool SpeichereDaten();
    // Closing without saving: the person table is loaded again from the file.
    void AenderungenVerwerfen();
    bool HasChanged() const { return PersonenChanged; }
    void ResetHasChanged() { PersonenChanged = false; }

    // The context handed to the person procedures; its editor and dialogs are set by the dialog.
    AktivenKontext& Kontext() { return kontext_; }

    TMannschaftenList Mannschaften;
    TTrainingszeitenList Trainingszeiten;
    TTrainerList Trainer;
    TKampfrichterList Kampfrichter;
    VereinsDatenTyp Vereinsdaten {};
    VereinsDatenTyp Geschaeftsstelle {};
    TMailingEintraegeList MailingListenEintraege;
    TMitgliedschaftenList Mitgliedschaften;
    QStringList PersonenLoeschListe;
    TMeldungsKorrekturListe FGeaendertePersonen;
    bool PersonenChanged = false;
    bool TrainerChanged = false;
    bool KampfrichterChanged = false;
    bool AnsprechpartnerChanged = false;
    bool MailingListenEintraegeChanged = false;
    bool GeschaeftsstelleChanged = false;

private:
    AktivenKontext kontext_;
    void verbindeKontext();
};
