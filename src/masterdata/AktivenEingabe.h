#pragma once

// The rules behind the swimmer dialogs, without widgets: what the swimmer editor accepts, how its
// start-class combos follow each other, and the buttons of the swimmer list. (The list's filter,
// delete question and duplicate checks are those of PersonenDialogDaten.h and PersonenProzeduren.h.) Dates are day
// numbers (0 none, 65535 not a date); "heute" is passed in so that the rules can be tested against any day.

#include <QList>
#include <QString>
#include <initializer_list>

#include "core/Feldtypen.h"
#include "core/PersonenDaten.h"

// --- Swimmer editor ------------------------------------------------------------------------------

// Empty, or one of the given lengths (the ID fields: 6; IPC-ID 4 or 5; licence year 4).
bool IstLeerOderLaenge(const QString& text, std::initializer_list<int> laengen);

// A date was entered and is a date.
bool IstDatumEingetragen(Word datum);

// "gültig bis" of a birth name: present exactly when a birth name is; when present, not after today
// and more than 17 years (by years only) after the birth date.
bool IstGeburtsnameDatumGueltig(bool mitGeburtsname, Word datum, Word gebDatum, Word heute);
// Required and before today.
bool IstGeburtsdatumGueltig(Word datum, Word heute);
// Empty or after today.
bool IstSportgesundheitGueltig(Word datum, Word heute);
// Required and not before the birth date.
bool IstEintrittsdatumGueltig(Word eintritt, Word gebDatum);
// Empty or after the entry date.
bool IstAustrittsdatumGueltig(Word austritt, Word eintritt);
// Empty or not after today.
bool IstBeitragsdatumGueltig(Word datum, Word heute);

// An address is complete (street, country, place) or absent altogether; the postcode must fit its
// mask.
bool IstAdresseGueltig(const QString& strasse, int landIndex, bool plzGueltig, const QString& ort);

// The IBAN edit's text without the mask's blank character "_" and without blanks.
QString IBANOhneMaske(const QString& text);
// Empty, or a valid IBAN.
bool IstIBANEingabeGueltig(const QString& text);

// The start-class combos: how many classes each offers (values 0 .. n).
struct StartklassenBereiche {
    int s = 15;
    int sb = 9;
    int sm = 10;
};
StartklassenBereiche NormaleStartklassen();
StartklassenBereiche WeiteStartklassen();
// What choosing an S class does to the B and L combos.
struct StartklassenFolge {
    bool neuFuellen = false; // refill both with the ranges below
    bool weit = false;
    int sb = -1; // index to select; -1 keeps the current one
    int sm = -1;
};
StartklassenFolge FolgeDerSKlasse(int sIndex);
// B and L combos are enabled only while the box is ticked and the S class is at most 10.
inline bool SindBLKlassenAktiv(bool handicap, int sIndex)
{
    return handicap && sIndex <= 10;
}

// --- Swimmer list --------------------------------------------------------------------------------

// What the swimmer list needs to decide its buttons.
struct AktivenAuswahl {
    int ausgewaehlt = 0;
    bool eigeneMail = false; // some selected person has an own address
    bool mutterMail = false; // some selected person has the mother's address
    bool vaterMail = false; // some selected person has the father's address
    bool elternMail = false; // every selected person has both parents' addresses
};
struct AktivenKnoepfe {
    bool neu = false, aendern = false, loeschen = false;
    bool formulare = false;
    bool email = false, emailMutter = false, emailVater = false, emailEltern = false;
    bool vcard = false, icalendar = false;
    bool operator==(const AktivenKnoepfe&) const = default;
};
AktivenKnoepfe AktivenListenKnoepfe(
    const AktivenAuswahl& auswahl, bool aktuelleSaison, bool ansprechpartnerKomplett, bool mailMoeglich);
// Collects the mail facts of the given persons.
AktivenAuswahl AktivenAuswahlAus(const QList<const PersonenStammDatenTyp*>& personen);
