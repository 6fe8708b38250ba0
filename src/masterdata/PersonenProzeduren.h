#pragma once

// The person procedures: the one way in which the swimmer list, the teams, the club overview, the
// calendar and the result hand-over create, edit and delete swimmers. The swimmer editor itself is a
// dialog; it reaches this logic as the function `AktivenKontext::Editor`, so the procedures open no
// window of their own.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/PersonenDaten.h"
#include "core/TabellenDateien.h"
#include "masterdata/MeldungenUeberarbeiten.h"
#include "masterdata/StammdatenAbgleich.h"

struct AktivenKontext;

// The editor's switches (the table of the callers: sex and team changeable, OK without change) and
// the list that receives the editor's TMeldungsKorrektur.
struct AktivenEditorOptionen {
    bool GeschlechtAendern = true;
    bool MannschaftAendern = true;
    bool AuchOhneAenderung = false;
    TMeldungsKorrekturListe* FGeaendertePersonen = nullptr;
};

// Shows the swimmer editor for the record with the context's lists; true on OK, when the record
// holds the new values (and the editor may have appended a correction and adjusted the mailing
// lists, setting *MailingListenEintraegeChanged).
using AktivenEditor = std::function<bool(
    PersonenStammDatenTyp& person, const AktivenEditorOptionen& optionen, AktivenKontext& kontext)>;

// What the callers own and hand through: the loaded lists, the changed flags they save by, and the
// dialogs. Null pointers mean "not loaded" (the propagation then finds no candidate of that kind).
struct AktivenKontext {
    TMannschaftenList* Mannschaften = nullptr;
    TTrainingszeitenList* Trainingszeiten = nullptr;
    TMitgliedschaftenList* Mitgliedschaften = nullptr;
    TMailingEintraegeList* MailingListenEintraege = nullptr;
    VereinsDatenTyp* Geschaeftsstelle = nullptr;
    VereinsDatenTyp* Vereinsdaten = nullptr; // the contact person
    TKampfrichterList* Kampfrichter = nullptr;
    TTrainerList* Trainer = nullptr;

    bool* MailingListenEintraegeChanged = nullptr;
    bool* AnsprechpartnerChanged = nullptr;
    bool* KampfrichterChanged = nullptr;
    bool* TrainerChanged = nullptr;
    // Set when the propagation changed the office record; without a flag the office is saved at once.
    bool* GeschaeftsstelleChanged = nullptr;

    AktivenEditor Editor;
    AnpassungsAuswahl AnpassenDialog; // TStammdatenAnpassenDialog; null: the installed default
    LoeschAuswahl LoeschenDialog; // TStammdatenLoeschenDialog; null: the installed default
};

// The message of a refused duplicate.
inline constexpr char PersonExistiertSchon[] = "Diese Person existiert schon!";

// The first person number 1..anzahl whose slot holds a person with exactly the record's first name,
// the same last name (or, while the stored person has a `GeburtsnameGueltigBis`, a birth name equal
// to the record's last name) and the same birth date, other than `ausgenommen`; 0 when none.
Word SucheGleichePerson(
    const PersonenTabelleTyp& tabelle, const PersonenStammDatenTyp& person, Word anzahl, Word ausgenommen);

// Edits one swimmer: runs the editor and, on OK, offers the new address, phone, mobile and e-mail to
// the namesakes among office, contact person, judges and coaches, setting the context's flags of what
// changed. True exactly when the editor ended with OK; the record changes only then.
bool BearbeiteAktivenDaten(
    PersonenStammDatenTyp& person, AktivenKontext& kontext, const AktivenEditorOptionen& optionen);

// Edits a swimmer of the person table and refuses the result when it equals another person
// (SucheGleichePerson excluding its own number): then the master data, the mailing-list entries and
// their flag are restored, no correction is kept, nothing is propagated and "Diese Person existiert
// schon!" is shown. True when the change was kept.
bool AendereAktiven(Word nr, AktivenKontext& kontext, const AktivenEditorOptionen& optionen);

// Creates a swimmer. The caller presets the record's `Mannschaft` and `Geschlecht` (0 when unknown).
// After the editor's OK a duplicate is refused as above; otherwise the record gets the first free
// person number (`No`), is stored in the person table with no season times and no all-time bests, and
// the address is propagated. True when the person was stored.
bool NeuerAktiver(
    PersonenStammDatenTyp& person, AktivenKontext& kontext, bool geschlechtAendern, bool mannschaftAendern);

// Before deleting a swimmer: offers to delete the namesakes (coach, judge, mailing-list entries) and
// the swimmer's entry statistics and results, and deletes what was chosen. The returned table says
// which slots were used (all empty when the user declined); the caller frees it.
std::unique_ptr<TLoeschListe> LoescheAktivenAbgleich(const PersonenStammDatenTyp& person, TTrainerList* trainer,
    TKampfrichterList* kampfrichter, QStringList& loeschListe, TMailingEintraegeList* mailingListenEintraege,
    const LoeschAuswahl& auswahl);

// To be called, when the persons are saved, with the numbers of every swimmer deleted since the last
// save (by the list, the propagation, the club overview or a merge): removes their season times and
// all-time bests of every course (25 m, 50 m and open water) and their exclusion intervals, so that a
// new swimmer who gets such a number inherits nothing. The list is cleared.
void LoescheDatenGeloeschterAktiver(QStringList& loeschListe);

// The person of another number whose ID equals the non-empty ID text; 0 when none (number order).
Word PassNrVergebenAn(const QString& passNr, Word eigeneNr);
// "Die ID \"123456\" ist schon bei \"Name (Jahrgang)\" eingetragen!".
QString PassNrVergebenText(const PersonenStammDatenTyp& andere);
