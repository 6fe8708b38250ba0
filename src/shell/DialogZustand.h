#pragma once

// The widget-free part of the dialog bases: change marker, OK rule, close decision, the marking
// menus of lists and the reordering of list entries. The dialogs keep one EingabeZustand each and
// ask it what to do; the widgets only carry the result out.

#include <QString>
#include <QStringList>
#include <vector>

#include "shell/Eingabepruefung.h" // MarkierungsMenue

struct MannschaftsTyp;

// The marker appended to the caption at the first change.
inline constexpr const char* AenderungsMarke = " *";

QString MitAenderungsMarke(const QString& caption);
// Drops the last two characters (the marker) when the caption ends in "*"; else unchanged.
QString OhneAenderungsMarke(const QString& caption);

// What closing an input dialog without OK does.
enum class SchliessenAktion {
    Schliessen, // closed through OK or without question: nothing is thrown away here
    Fragen,     // ask "Änderungen wirklich verwerfen?" first
    Verwerfen,  // reset the change state and throw the changes away, then close
};

class EingabeZustand {
public:
    // Public flags of the input dialogs, all false at creation.
    bool ChangeAngezeigt = false;
    bool BeendenOK = false;
    bool OhneAbfrageBeenden = false;
    bool AuchOhneAenderung = false;

    bool FIstSichtbar = false; // nothing is marked or checked before the first show
    bool FHasChanged = false;  // a control's value differs from its value on entry

    bool HasChanged() const { return FHasChanged || ChangeAngezeigt; }

    // A change event: true when the marker must be appended now (it is then counted as shown).
    // senderZeigtAenderung is the sender's GetAenderungAnzeigen (true for controls without it).
    bool MarkiereAenderung(bool senderZeigtAenderung);

    // Master-data dialogs mark through SetCaption once their own flag says changed.
    bool MarkiereWennGeaendert(bool hasChanged);

    // Leaving a control: compares its value now with the one on entry.
    void PruefeVerlassen(const QString& alterEintrag, const QString& neuerEintrag);

    // Resets the change state; true when the marker must be removed from the caption.
    bool Zuruecksetzen(bool hasChanged);

    // OK of an input dialog: valid, form-level valid and changed (or allowed without a change).
    bool OkAktiv(bool eingabenGueltig, bool gesamtZulaessig) const;

    // Closing without OK, with the dialog's HasChanged and the setting AbfrageAbbrechen.
    SchliessenAktion Schliessen(bool hasChanged, bool abfrageAbbrechen) const;
};

// The question asked before changes are thrown away.
QString VerwerfenFrage();
// The base text of the delete question.
QString StandardLoeschAbfrage();

// Enabled states of the three marking commands of a list, by marked and total entries.
MarkierungsMenue MarkierungsMenueFuer(int markiert, int anzahl);

// "Markierungen für Mannschaft "name" setzen" and the like; aktion is "setzen", "löschen" or
// "umkehren".
QString MannschaftsMarkierungsText(const QString& mannschaft, const QString& aktion);

// Text of the "Mannschaft" column of a candidate: the team's short code; without a known team
// nothing for a relay entry and "?" for anything else.
QString MannschaftsSpaltenText(const MannschaftsTyp* mannschaft, const QString& anzeigeName);

// Index of the item whose text equals the setting StandardAusgabe; 0 when none does.
int StandardAusgabeIndex(const QStringList& eintraege, const QString& standardAusgabe);

// The output choices of the output dialogs, indexes as the entry procedures use them.
QStringList AusgabeEintraege(bool mitHtml);

// New order of a list after dropping the selected entries on the entry at index ziel (−1: below
// the last entry). Each selected entry, in list order, moves to just before the target; the result
// lists the old indexes in their new order.
std::vector<int> ReihenfolgeNachDrop(int anzahl, const std::vector<int>& ausgewaehlt, int ziel);

// Whether the move buttons of an ordered list may act (exactly one entry selected).
bool IstNachObenMoeglich(int anzahlAusgewaehlt, int index);
bool IstNachUntenMoeglich(int anzahlAusgewaehlt, int index, int anzahl);
